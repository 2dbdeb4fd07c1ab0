#!/usr/bin/env bash
# setup_test.sh SETUP: runs the setup script in a tree of its own whose package list names a package that is not
# installed, as a user who is not root on a system without sudo. It must stop saying what to do instead, and with
# VESPRY_SKIP_SETUP=1 install nothing and go on.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$1" "$work/tree/scripts/setup.sh"
missing=vespry-no-such-package
echo "$missing" >"$work/tree/packages.txt"
# Every command of this system but sudo.
IFS=: read -ra folders <<<"$PATH"
for folder in "${folders[@]}"; do
    for tool in "$folder"/*; do
        name=${tool##*/}
        [[ $name == sudo || -e $work/bin/$name || ! -x $tool ]] || ln -s "$tool" "$work/bin/$name"
    done
done
chmod -R a+rX "$work"

# This user, or nobody when this is root.
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
setup() {
    "${as_user[@]}" "$work/bin/env" -i PATH="$work/bin" "$@" bash "$work/tree/scripts/setup.sh" 2>&1
}

fail() {
    printf 'setup_test: %s\n%s\n' "$1" "$2" >&2
    exit 1
}

status=0
said=$(setup) || status=$?
((status == 1)) || fail "it ended with $status, not 1" "$said"
# Without apt it can only name the packages; with it, it says how to get the rights to install them.
expected=("$missing" "VESPRY_SKIP_SETUP=1" "no apt")
if command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; then
    expected[2]="as root"
fi
for words in "${expected[@]}"; do
    [[ $said == *"$words"* ]] || fail "it did not say \"$words\"" "$said"
done
[[ $said != *"not found"* ]] || fail "it called what is not there" "$said"

status=0
said=$(setup VESPRY_SKIP_SETUP=1) || status=$?
if ((status != 0)) || [[ -n $said ]]; then
    fail "with VESPRY_SKIP_SETUP=1 it ended with $status" "$said"
fi
echo "setup_test: passed"
