#!/usr/bin/env bash
# Installs the build into a staging folder and runs the installed programs
# from there: the engine tool, and a headless batch of the program that must
# find its templates in share/redizi/ and write into the folder it ran from.
set -euo pipefail
build=$1
stage=$2
version=$3

fail() { echo "FAILED: $*" >&2; exit 1; }

rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
usr=$stage/usr

for file in bin/redizi bin/redizi-engine libexec/redizi/hoister \
            share/redizi/TEMPLATE/Web.tpl share/redizi/Help/help.html share/redizi/English.lng \
            share/applications/org.example.redizi.desktop share/metainfo/org.example.redizi.metainfo.xml \
            share/mime/packages/org.example.redizi.xml \
            share/icons/hicolor/scalable/apps/org.example.redizi.svg \
            share/man/man6/redizi.6.gz share/man/man6/redizi-engine.6.gz share/man/man8/hoister.8.gz; do
    [ -e "$usr/$file" ] || fail "$file is not installed"
done

# The engine tool.
puzzle=53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79
solution=534678912672195348198342567859761423426853791713924856961537284287419635345286179
answer=$(echo "$puzzle" | "$usr/bin/redizi-engine" solve)
[ "$answer" = "1	$solution" ] || fail "redizi-engine solve printed '$answer'"
[ "$("$usr/bin/redizi-engine" --version)" = "redizi-engine $version" ] || fail "redizi-engine --version"
[ "$("$usr/bin/redizi" --version)" = "redizi $version" ] || fail "redizi --version"

# A user of their own, without a display, in a folder of their own.
home=$stage/home
work=$stage/work
mkdir -p "$home" "$work"
shipped=$(cd "$usr/share/redizi" && find . | sort)
run_redizi() {
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home/.local/share" \
        XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$stage" timeout 120 "$usr/bin/redizi" "$@")
}
run_redizi /c:1 /f:page.htm /t:Web.tpl /l:1 || fail "the batch through the installed template failed"
grep -qi "<html" "$work/page.htm" || fail "page.htm was not written through the Web template"
run_redizi /c:2 /f:out /l:2 || fail "the text batch failed"
[ "$(grep -c '^+---+---+---+' "$work/out.txt")" = 8 ] || fail "out.txt does not hold two puzzles"
[ -e "$home/.local/share/ZEVO/ReDiZi/ReDiZi.ini" ] || fail "the settings did not go to the user's folder"
[ "$(cd "$usr/share/redizi" && find . | sort)" = "$shipped" ] || fail "the run wrote into share/redizi"
# hoister, a helper under libexec/, points a stale program entry at bin/.
registry=$stage/registry.ini
printf '%s\nPath=/nowhere\n' '[SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\ReDiZi.exe]' >"$registry"
env -u DISPLAY -u WAYLAND_DISPLAY REDIZI_REGISTRY="$registry" "$usr/libexec/redizi/hoister" 2>/dev/null ||
    fail "hoister failed"
grep -qx "Path=$(realpath "$usr/bin")" "$registry" || fail "hoister wrote $(grep Path= "$registry")"
echo "staged install works from $usr"
