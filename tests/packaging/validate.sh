#!/usr/bin/env bash
# Runs one of the desktop validators on a file; a validator that is not
# installed skips the test (scripts/dev installs them all).
set -uo pipefail
kind=$1
file=$2
skip() { echo "$1 is not installed (Debian package $2): skipped"; exit 77; }

case "$kind" in
desktop)
    command -v desktop-file-validate >/dev/null || skip desktop-file-validate desktop-file-utils
    output=$(desktop-file-validate "$file" 2>&1)
    ;;
appstream)
    command -v appstreamcli >/dev/null || skip appstreamcli appstream
    # Pedantic: anything beyond an info fails.
    output=$(appstreamcli validate --no-net --pedantic --no-color "$file" 2>&1)
    status=$?
    echo "$output"
    [ $status -eq 0 ] && ! grep -q '^[EW]:' <<<"$output" && exit 0
    exit 1
    ;;
man)
    command -v man >/dev/null || skip man man-db
    output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    ;;
*)
    echo "unknown validator $kind" >&2
    exit 2
    ;;
esac
status=$?
[ -n "$output" ] && echo "$output"
[ $status -eq 0 ] && [ -z "$output" ]
