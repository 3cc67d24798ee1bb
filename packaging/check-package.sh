#!/usr/bin/env bash
# Checks a Debian package of PellorConfig: its control data and dependencies, its contents
# against package-contents.txt (owners, modes, required and allowed files), lintian (no
# errors), the desktop files it installs, and the programs run from the package unpacked into
# a temporary root.
#
#   check-package.sh DEB            check that package
#   check-package.sh --build DIR    make the package of build tree DIR first (cpack) and check it
#
# Exit code 0 when every check passed, 1 when one failed, 77 when a tool it needs is missing
# (the test is then reported as skipped).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

for tool in dpkg-deb lintian desktop-file-validate appstreamcli man; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ "${1:-}" = "--build" ]; then
  build_dir=$(cd "$2" && pwd)
  if [ ! -f "$build_dir/CPackConfig.cmake" ]; then
    echo "SKIP: $build_dir has no CPackConfig.cmake (not configured)"
    exit 77
  fi
  echo "Making the package of $build_dir"
  # gzip: quicker than xz for a throwaway package of the (large) test build.
  (cd "$work" && cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" \
      -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
  deb=$(ls "$work"/out/*.deb)
else
  deb=$1
fi
[ -f "$deb" ] || { echo "FAIL: no package $deb"; exit 1; }
echo "Checking $deb ($(stat -c %s "$deb") bytes)"

# Control data.
field() { dpkg-deb -f "$deb" "$1"; }
version=$(field Version)
[ "$(field Package)" = pellorconfig ] && pass "package name" || fail "package name $(field Package)"
[ "$(field Architecture)" = amd64 ] && pass "architecture" || fail "architecture $(field Architecture)"
[ "$(basename "$deb")" = "pellorconfig_${version}_amd64.deb" ] && pass "file name $(basename "$deb")" ||
  fail "file name $(basename "$deb"), expected pellorconfig_${version}_amd64.deb"
depends=$(field Depends)
for library in libqt6core6 libqt6widgets6 libqt6network6 libxml2 libqscintilla2-qt6 qt6-qpa-plugins; do
  [[ "$depends" == *"$library"* ]] && pass "depends on $library" || fail "Depends lacks $library: $depends"
done
controls=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$controls" = "control md5sums " ] && pass "no maintainer scripts" || fail "control files: $controls"

# Contents.
dpkg-deb -c "$deb" >"$work/contents"
echo "Contents: $(grep -vc '^d' "$work/contents") files"
awk '{print $1, $2, $6}' "$work/contents" | sed 's| \./| |' >"$work/listing"
while read -r mode owner path; do
  [ "$owner" = root/root ] || fail "$path is owned by $owner"
  case "$mode" in
    d*) [ "$mode" = drwxr-xr-x ] || fail "folder $path has mode $mode" ;;
    *) case "$path" in
         usr/bin/*) [ "$mode" = -rwxr-xr-x ] || fail "$path has mode $mode" ;;
         *) [ "$mode" = -rw-r--r-- ] || fail "$path has mode $mode" ;;
       esac ;;
  esac
done <"$work/listing"
files=$(awk '$1 !~ /^d/ {print $3}' "$work/listing")
grep -v '^#' "$here/package-contents.txt" | grep -v '/$' | while read -r required; do
  grep -qxF "$required" <<<"$files" || echo "$required"
done >"$work/missing"
[ -s "$work/missing" ] && fail "missing from the package: $(tr '\n' ' ' <"$work/missing")" ||
  pass "every required file is in the package"
allowed_folders=$(grep -v '^#' "$here/package-contents.txt" | grep '/$' || true)
while read -r path; do
  grep -v '^#' "$here/package-contents.txt" | grep -qxF "$path" && continue
  ok=no
  for folder in $allowed_folders; do [[ "$path" == "$folder"* ]] && ok=yes; done
  [ $ok = yes ] || fail "unexpected file in the package: $path"
done <<<"$files"

# lintian: errors fail, everything else is shown.
lintian --tag-display-limit 0 -I "$deb" >"$work/lintian" 2>&1 || true
cat "$work/lintian"
grep -q '^E: ' "$work/lintian" && fail "lintian reports errors" || pass "lintian: no errors"

# Unpacked into a temporary root: the programs run from there and find their files.
root="$work/root"
dpkg-deb -x "$deb" "$root"
out=$("$root/usr/bin/plrtool" --version) && [ "$out" = "plrtool $version" ] &&
  pass "plrtool --version: $out" || fail "plrtool --version gave '$out'"
out=$("$root/usr/bin/PellorConfig" --version) && [ "$out" = "PellorConfig $version" ] &&
  pass "PellorConfig --version: $out" || fail "PellorConfig --version gave '$out'"
"$root/usr/bin/PellorConfig" --help | grep -q '^Usage: PellorConfig \[VARIANT\] \[FILE\]' &&
  pass "PellorConfig --help" || fail "PellorConfig --help"
# plrtool check reads its texts from the installed language files.
set +e
check=$("$root/usr/bin/plrtool" check "$source_dir/tests/core/document/fixtures/shift_jis.plr" 2>&1)
code=$?
set -e
[ $code -le 1 ] && pass "plrtool check from the package finds its language file (exit $code)" ||
  fail "plrtool check from the package: exit $code: $check"

# Without its data folder, a program says which file it misses and where it looked.
mv "$root/usr/share/pellorconfig" "$root/usr/share/pellorconfig.moved"
set +e
check=$("$root/usr/bin/plrtool" check "$source_dir/tests/core/document/fixtures/shift_jis.plr" 2>&1)
code=$?
set -e
[ $code -eq 2 ] && [[ "$check" == *"LangRes/LangRes_1033.qm is missing: looked for "*"/usr/share/pellorconfig/LangRes/LangRes_1033.qm"* ]] &&
  pass "without its language file plrtool names it" || fail "without its language file: exit $code: $check"
mv "$root/usr/share/pellorconfig.moved" "$root/usr/share/pellorconfig"

# The desktop files as installed.
desktop-file-validate "$root/usr/share/applications/org.pellor.PellorConfig.desktop" &&
  pass "desktop-file-validate" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.pellor.PellorConfig.metainfo.xml" &&
  pass "appstreamcli validate" || fail "appstreamcli validate"
for page in PellorConfig plrtool; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] && pass "man page $page renders without warnings" || fail "man page $page: $warnings"
done

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All package checks passed"
