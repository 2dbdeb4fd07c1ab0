#!/usr/bin/env bash
# Installs whatever is missing of packages.txt, and npm, which fetches the illustrations and the typeface.
# With VESPRY_SKIP_SETUP=1 it leaves the system alone, for whoever has installed them another way.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ -z ${VESPRY_SKIP_SETUP:-} ]] || exit 0

mapfile -t packages < <(sed -E '/^\s*(#|$)/d' packages.txt)
# Debian's npm conflicts with a Node.js installed in any other way, so it is asked for only where there is none.
command -v npm >/dev/null || packages+=(npm)

# Says why this script can't install them, what to do instead, and which they are; and stops.
stop_with() {
    printf '%s\n' "$1" "$2 then run again with VESPRY_SKIP_SETUP=1:" >&2
    echo "  ${*:3}" >&2
    exit 1
}

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    stop_with "This system has no apt." "Install its equivalents of these Debian packages," "${packages[@]}"
fi

installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
    command -v sudo >/dev/null ||
        stop_with "Installing the missing packages needs root, and this system has no sudo." \
            "Run the same command again as root, or install them as root and" "${missing[@]}"
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
