#!/usr/bin/env bash
# Installs a build as a user's machine gets it and checks the result:
#   cmake --install puts each built program, its desktop entry and icon (and
#   Vardex's AppStream metadata) in place and nothing else of the build; the
#   validators accept them; cpack builds the Debian package with its library
#   dependencies found; apt installs it, and every installed program starts.
# The package is removed again at the end.
#   packaging/check-install.sh [BUILD-FOLDER]    (default: build, as ./setup.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
tools=(desktop-file-utils appstream dpkg-dev file)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

fail() { echo "check-install: $*" >&2; exit 1; }

programs=()
for p in vardex lismera dravok benmor stelvan ferrow; do
  [ -x "$build/$p/$p" ] && programs+=("$p")
done
[ ${#programs[@]} -gt 0 ] || fail "no program built in $build"
echo "check-install: programs ${programs[*]}"

expected_files() {
  for p in "${programs[@]}"; do
    echo "usr/bin/$p"
    echo "usr/share/applications/$p.desktop"
    echo "usr/share/icons/hicolor/scalable/apps/$p.svg"
  done
  [[ " ${programs[*]} " == *" vardex "* ]] && echo "usr/share/metainfo/cn.bridgecalc.vardex.metainfo.xml"
  return 0
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null
diff <(expected_files | sort) <(cd "$stage" && find . -type f | sed 's|^\./||' | sort) ||
  fail "cmake --install installs other files than the programs, their desktop entries and icons"
desktop-file-validate "$stage"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.xml
appstreamcli validate-tree --no-net "$stage"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/bridge-calculators_*.deb | head -n 1)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6printsupport6 libzip4 libstdc++6 libxlsxwriter4; do
  [[ "$depends" == *"$lib"* ]] || fail "the package does not depend on $lib: $depends"
done

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
trap 'rm -rf "$stage"; DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq bridge-calculators >/dev/null' EXIT
while read -r file; do
  [ -e "/$file" ] || fail "the package did not install /$file"
done < <(expected_files)
for p in "${programs[@]}"; do
  desktop-file-validate "/usr/share/applications/$p.desktop"
  # A program that starts keeps running until it is stopped.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 "/usr/bin/$p" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 124 ] || fail "/usr/bin/$p did not start (status $status)"
done
echo "check-install: installed, validated, packaged ($(basename "$deb")) and started"
