#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree:
# the programs answer on the command line, the desktop files pass their
# validators, and an installed grosiwo writes only under the user's XDG
# folders, starting from the installation's default settings.
#   install_test.sh <build folder>
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/usr"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"

[ "$("$prefix/bin/grosiwo" --version)" = "grosiwo 6.0.6" ] || fail "grosiwo --version"
[ "$("$prefix/bin/verozize" --version)" = "verozize 2.0" ] || fail "verozize --version"
status=0; "$prefix/bin/grosiwo" --nieznana 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "grosiwo with an unknown option ended with $status"
[ ! -e "$prefix/bin/grosiwo.portable" ] || fail "the portable marker was installed"

for file in applications/grosiwo.desktop applications/verozize.desktop \
            mime/packages/grosiwo.xml metainfo/pl.grosiwo.Grosiwo.metainfo.xml grosiwo/grosiwo.ini grosiwo/porady.dat \
            grosiwo/profile_importu/3-obciazenia-uznania.ini \
            icons/hicolor/scalable/apps/grosiwo.svg icons/hicolor/scalable/apps/verozize.svg \
            icons/hicolor/scalable/mimetypes/application-x-grosiwo-database.svg \
            icons/hicolor/16x16/apps/grosiwo.png icons/hicolor/256x256/mimetypes/application-x-grosiwo-database.png \
            grosiwo/dokumentacja/instrukcja.pdf man/man1/grosiwo.1.gz man/man1/verozize.1.gz; do
  [ -f "$share/$file" ] || fail "not installed: $file"
done
cmp -s "$build/dokumentacja/instrukcja.pdf" "$share/grosiwo/dokumentacja/instrukcja.pdf" ||
  fail "the installed manual is not the one built"
# The HTTP client and the printing are modules under <prefix>/lib, loaded at
# their first use; the executable itself pulls in neither Qt Network nor Qt
# Print Support.
for module in libgrosiwo_http.so libgrosiwo_print.so; do
  [ -n "$(find "$prefix/lib" -path "*/grosiwo/$module")" ] || fail "not installed: $module"
done
for qt in libQt6Network libQt6PrintSupport; do
  ! readelf -d "$prefix/bin/grosiwo" | grep -q "$qt" || fail "grosiwo links $qt"
done
for page in "$share"/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
desktop-file-validate "$share/applications/grosiwo.desktop" "$share/applications/verozize.desktop"
appstreamcli validate --no-net "$share/metainfo/pl.grosiwo.Grosiwo.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate"

# An installed grosiwo started for a moment: it waits at its first question,
# having set up the user's folders.
before=$(find "$prefix" -printf '%p %s %T@\n' | sort)
mkdir "$tmp/home" "$tmp/work"
(cd "$tmp/work" && HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
  QT_QPA_PLATFORM=offscreen timeout 3 "$prefix/bin/grosiwo" >/dev/null 2>&1) || true
cmp -s "$tmp/config/grosiwo/grosiwo.ini" "$share/grosiwo/grosiwo.ini" ||
  fail "the user's settings did not start from the installation's"
[ -d "$tmp/data/grosiwo" ] || fail "no data folder under XDG_DATA_HOME"
[ "$(find "$prefix" -printf '%p %s %T@\n' | sort)" = "$before" ] || fail "grosiwo wrote into its installation"
[ -z "$(ls -A "$tmp/work")" ] || fail "grosiwo wrote into the working folder"
echo "installed tree checked"
