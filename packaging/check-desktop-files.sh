#!/usr/bin/env bash
# Checks the desktop integration of a build tree, installed into a temporary prefix:
# desktop-file-validate on the desktop entry, appstreamcli validate --no-net on the AppStream
# metadata, the file types (well-formed XML that update-mime-database takes, and GIO then tells
# *.plr, *.plx and a document without its extension apart), the names the files share, and a
# double-click on a document (gio open) starting the editor's command line with the file.
#
#   check-desktop-files.sh BUILD_DIR
#
# Exit code 0 when every check passed, 1 when one failed, 77 when a tool it needs is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
build_dir=$(cd "$1" && pwd)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

for tool in desktop-file-validate appstreamcli xmllint update-mime-database update-desktop-database gio; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

id=org.pellor.PellorConfig
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
mime="$prefix/share/mime/packages/pellorconfig.xml"

desktop-file-validate "$desktop" && pass "desktop-file-validate" || fail "desktop-file-validate $desktop"
appstreamcli validate --no-net "$metainfo" && pass "appstreamcli validate --no-net" ||
  fail "appstreamcli validate $metainfo"
xmllint --noout "$mime" && pass "the file types are well-formed XML" || fail "xmllint $mime"

# The names the files share: launchable, icon, file types.
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" &&
  pass "AppStream names the desktop entry" || fail "the AppStream launchable is not $id.desktop"
grep -qx "Icon=$id" "$desktop" && pass "the desktop entry names the icon" || fail "Icon= is not $id"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] && pass "the icon is installed" ||
  fail "no icon $id.svg"
for type in application/x-pellorconfig-document application/x-pellorconfig-controller; do
  grep -q "^MimeType=.*$type;" "$desktop" && pass "the desktop entry opens $type" ||
    fail "MimeType= lacks $type"
  grep -q "<mime-type type=\"$type\">" "$mime" && pass "$type is defined" || fail "$type is not defined"
  grep -q "<mediatype>$type</mediatype>" "$metainfo" && pass "AppStream provides $type" ||
    fail "AppStream does not provide $type"
done
grep -q '<image>https://' "$metainfo" && pass "screenshots are web addresses" ||
  fail "screenshots must be https addresses"
grep -q "$build_dir\|$source_dir" "$desktop" "$metainfo" "$mime" &&
  fail "an installed desktop file names the build or source folder" || true

# The file types as the desktop sees them, through shared-mime-info and GIO. A stand-in
# PellorConfig on the PATH (the entry's TryExec) records the arguments it is started with.
mkdir -p "$work/stand-in"
cat >"$work/stand-in/PellorConfig" <<STANDIN
#!/bin/sh
for a in "\$@"; do printf '%s\n' "\$a"; done >"$work/arguments"
STANDIN
chmod +x "$work/stand-in/PellorConfig"
export PATH="$work/stand-in:$PATH"
export XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config" HOME="$work/home"
export XDG_DATA_DIRS="$prefix/share:/usr/share"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$HOME"
update-mime-database "$prefix/share/mime" 2>"$work/mime.log" ||
  { cat "$work/mime.log"; fail "update-mime-database refused the file types"; }
[ -s "$work/mime.log" ] && { cat "$work/mime.log"; fail "update-mime-database warned"; }
update-desktop-database "$prefix/share/applications"
fixture="$source_dir/tests/core/document/fixtures/shift_jis.plr"
mkdir -p "$work/files"
cp "$fixture" "$work/files/plant.plr"
cp "$fixture" "$work/files/plant-without-extension"
printf '<?xml version="1.0"?>\n<INode Object="True" Type="clsPellorController" Name="RC1"/>\n' \
  >"$work/files/rc1.plx"
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for case in "plant.plr application/x-pellorconfig-document" \
            "plant-without-extension application/x-pellorconfig-document" \
            "rc1.plx application/x-pellorconfig-controller"; do
  set -- $case
  got=$(content_type "$work/files/$1")
  [ "$got" = "$2" ] && pass "$1 is $2" || fail "$1 is '$got', expected $2"
done
gio mime application/x-pellorconfig-document >"$work/handlers" 2>&1 || true
grep -q "$id.desktop" "$work/handlers" && pass "the editor is registered for documents" ||
  { cat "$work/handlers"; fail "the editor is not registered for documents"; }

# A double-click: GIO runs the entry's Exec line.
cp "$fixture" "$work/files/plant with spaces.plr"
gio open "$work/files/plant with spaces.plr" 2>"$work/open.log" || true
for _ in $(seq 50); do [ -s "$work/arguments" ] && break; sleep 0.1; done
if [ "$(cat "$work/arguments" 2>/dev/null)" = "$work/files/plant with spaces.plr" ]; then
  pass "a double-click runs PellorConfig with the file as its only argument"
else
  cat "$work/open.log"
  fail "a double-click ran PellorConfig with: $(cat "$work/arguments" 2>/dev/null || echo nothing)"
fi

if [ $failures -gt 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "All desktop checks passed"
