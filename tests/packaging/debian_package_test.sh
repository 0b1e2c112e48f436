#!/usr/bin/env bash
# Makes the Debian package with cpack and checks it with lintian: no errors,
# no warnings beyond the ones listed below, and dependencies that
# dpkg-shlibdeps computed (Qt among them).
set -euo pipefail
build=$1
out=$2

for tool in lintian dpkg-shlibdeps dpkg-deb; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

rm -rf "$out"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
package=$(ls "$out"/redizi_*.deb)

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
grep -q 'libqt6widgets6' <<<"$depends" || { echo "FAILED: Qt is missing from Depends"; exit 1; }

# Kept warnings, each for a reason:
#   none: the two tags the package overrides are explained in packaging/lintian-overrides.
lintian --fail-on error,warning --tag-display-limit 0 "$package"
