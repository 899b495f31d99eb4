#!/usr/bin/env bash
# The save tool refuses, with a message saying why and without touching the
# profile, every input it cannot make a loadable profile of.
set -euo pipefail
fresh=$REPO/tests/fixtures/save/fresh.gd
"$SAVETOOL" dump "$fresh" >fresh.json
cp "$fresh" profile.gd
sed 's/"cash":0/"cash":0,"cash":5/' fresh.json >repeated.json
# Twenty thousand scores under long names: a profile past what the game reads.
awk 'BEGIN { RS = "\"levels_score\":\\[\\]" }
     NR == 1 { printf "%s\"levels_score\":[", $0
               for (i = 0; i < 20000; i++)
                   printf "%s[\"a_level_name_long_enough_to_fill_a_profile_quickly_%d\",1]", (i ? "," : ""), i
               printf "]" }
     NR == 2 { printf "%s", $0 }' fresh.json >huge.json
mkdir folder.json folder.gd

refused() { # expected message, savetool arguments...
    local expect=$1
    shift
    if out=$("$SAVETOOL" "$@" 2>&1); then
        echo "FAIL: savetool $* was accepted"
        exit 1
    fi
    echo "savetool $*: $out"
    grep -qF -- "$expect" <<<"$out" || { echo "FAIL: expected '$expect'"; exit 1; }
    cmp profile.gd "$fresh"
}
refused "missing.json does not exist" write missing.json profile.gd
refused "folder.json is a folder, not a file" write folder.json profile.gd
refused 'member "cash" appears twice' write repeated.json profile.gd
refused "the profile has grown too big to save" write huge.json profile.gd
refused "folder.gd is a folder" write fresh.json folder.gd
refused "folder.gd is a folder, not a file" dump folder.gd
refused "missing.gd does not exist" check missing.gd

# What it accepts, it writes as the game's own file.
"$SAVETOOL" write fresh.json written.gd
cmp written.gd "$fresh"
echo "a good dump writes back byte for byte"
