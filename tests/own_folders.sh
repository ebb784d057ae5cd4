# Folders of one's own for what a test starts. Sourced by tests/own_folders (which runs a
# command in a fresh set of them) and by scripts that start a whole session for several
# tests (scripts/windows's Wine session).
#
# own_folders FOLDER: makes FOLDER/runtime (mode 700, as XDG_RUNTIME_DIR must be) and
# FOLDER/home, and points HOME, XDG_RUNTIME_DIR and the XDG folders of caches, settings, data
# and state at them, so that every program started from here on keeps its sockets (the
# accessibility bus, dconf's, PipeWire's, a Wayland compositor's), its caches (fontconfig's,
# Mesa's shader cache, the accessibility bus's socket where no runtime folder is set), its
# settings (KWin's, mutter's, GTK's and dconf's) and its data (Wine's menus and the folders
# a Wine prefix links to) there, apart from any other test's and from the user's own. No
# session bus is inherited: what needs one starts its own. The caller removes FOLDER.
own_folders() {
  local folder=$1
  mkdir -p "$folder"
  chmod 700 "$folder"
  mkdir -m 700 "$folder/runtime" "$folder/home"
  export HOME=$folder/home
  export XDG_RUNTIME_DIR=$folder/runtime
  export XDG_CACHE_HOME=$HOME/.cache
  export XDG_CONFIG_HOME=$HOME/.config
  export XDG_DATA_HOME=$HOME/.local/share
  export XDG_STATE_HOME=$HOME/.local/state
  mkdir -p "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME"
  unset DBUS_SESSION_BUS_ADDRESS
}
