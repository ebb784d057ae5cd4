# Debian's source of a package, fetched once with apt-get source into the cache and kept:
#
#   debian_source PACKAGE VERSION CACHE   prints the unpacked source's folder
#
# Where apt's sources name no source archive, one is added in a file of its own beside the
# system's, for the archive apt already takes the machine's packages from (scripts/
# debian-archive). Sourced by scripts/lib/qt-build.sh, for the scripts that cross-build Qt
# (scripts/windows-qt), from the repository's root.

debian_source() {
  local package=$1 version=$2 cache=$3
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  local sources_file=/etc/apt/sources.list.d/tovrane-deb-src.sources
  if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local codename archive
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    archive=$(scripts/debian-archive | sed -n 1p)
    echo "Adding Debian's source archive for apt-get source: $sources_file" >&2
    "${sudo[@]}" tee "$sources_file" >/dev/null <<SOURCES
Types: deb-src
URIs: $archive
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq >&2
  fi
  local dir=$cache/src/$package-$version
  if [ ! -f "$dir/done" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    echo "Fetching Debian's $package $version source into $dir" >&2
    (cd "$dir" && apt-get source -qq "$package=$version" >&2)
    touch "$dir/done"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -n 1
}
