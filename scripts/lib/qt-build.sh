# Qt cross-built from Debian's source once, into a cache folder of its own, and kept:
#
#   cached_qt_build FOLDER LOCK DESCRIPTION PACKAGE VERSION PREPARE -- CMAKE-OPTION...
#
# prints FOLDER/prefix, the folder Qt is installed in; that is all it writes on stdout, the
# rest goes to stderr. A FOLDER with a `done` file in it holds a finished build and is used as
# it is. Otherwise the build first takes LOCK, so that a second run waits for the first and
# then uses its result; fetches Debian's source of PACKAGE at VERSION into the cache FOLDER
# lies in (scripts/lib/debian-source.sh); makes FOLDER and runs PREPARE, a command of the
# calling script's for what else the build needs, in the script's own shell so that it may
# export variables (`:` for nothing); and then configures Qt with CMAKE-OPTION... (the install
# prefix is added), builds and installs it, writing the log to FOLDER/build.log. A build that
# was stopped half-way goes on where it stopped. DESCRIPTION names the build in the messages:
# "Qt 6.8.2 for Windows".
#
# Sourced by the scripts that cross-build Qt (scripts/windows-qt), from the
# repository's root.

# shellcheck source=scripts/lib/debian-source.sh
. scripts/lib/debian-source.sh

cached_qt_build() {
  if [ $# -lt 7 ] || [ "$7" != -- ]; then
    echo "usage: cached_qt_build FOLDER LOCK DESCRIPTION PACKAGE VERSION PREPARE --" \
      "CMAKE-OPTION..." >&2
    return 2
  fi
  local folder=$1 lock=$2 description=$3 package=$4 version=$5 prepare=$6
  shift 7
  local prefix=$folder/prefix

  if [ -f "$folder/done" ]; then
    echo "$prefix"
    return 0
  fi

  # One build at a time: a second run waits for the first and then uses its result.
  exec 9>"$lock"
  flock 9
  if [ -f "$folder/done" ]; then
    echo "$prefix"
    return 0
  fi

  local qt_source
  qt_source=$(debian_source "$package" "$version" "$(dirname "$folder")")

  # A build that was stopped half-way goes on where it stopped.
  mkdir -p "$folder"
  "$prepare"
  [ -f "$folder/started" ] || date +%s >"$folder/started"
  local log=$folder/build.log
  echo "Cross-building $description into $folder (log: $log)" >&2
  if ! {
    {
      [ -f "$folder/build/CMakeCache.txt" ] ||
        nice -n 19 cmake -S "$qt_source" -B "$folder/build" -G Ninja \
          -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
    } && nice -n 19 cmake --build "$folder/build" --parallel "$(nproc)" &&
      cmake --install "$folder/build"
  } >>"$log" 2>&1; then
    grep -B2 -A12 '^FAILED:' "$log" | tail -n 40 >&2 || tail -n 40 "$log" >&2
    echo "Cross-building $description failed; the whole log is $log" >&2
    return 1
  fi
  echo "Qt built in $(( ($(date +%s) - $(cat "$folder/started")) / 60 )) min" | tee -a "$log" >&2
  rm -rf "$folder/build"
  touch "$folder/done"
  echo "$prefix"
}
