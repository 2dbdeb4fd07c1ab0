#!/usr/bin/env bash
# Installs whatever is missing of packages.txt, and npm, which fetches the illustrations and the typeface.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages < <(sed -E '/^\s*(#|$)/d' packages.txt)
# Debian's npm conflicts with a Node.js installed in any other way, so it is asked for only where there is none.
command -v npm >/dev/null || packages+=(npm)

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    if [[ -z ${VESPRY_SKIP_SETUP:-} ]]; then
        echo "This system has no apt. Install its equivalents of these Debian packages," >&2
        echo "then run again with VESPRY_SKIP_SETUP=1:" >&2
        echo "  ${packages[*]}" >&2
        exit 1
    fi
    exit 0
fi

installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
