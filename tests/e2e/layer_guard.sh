#!/usr/bin/env bash
# The build's layer check passes the real tree and stops at each include that
# points up a layer, naming the file and what it includes.
set -euo pipefail
cmake -DROOT="$REPO" -P "$REPO/cmake/LayerCheck.cmake"
echo "the source tree keeps its layers"

# one tree per case: file, its include line, whether the check must refuse it
n=0
while IFS='|' read -r file line refused; do
    tree="$WORK/tree$((++n))"
    mkdir -p "$tree/$(dirname "$file")"
    printf '#pragma once\n%s\n' "$line" >"$tree/$file"
    if cmake -DROOT="$tree" -P "$REPO/cmake/LayerCheck.cmake" >"$WORK/out" 2>&1; then
        got=no
    else
        got=yes
    fi
    if [ "$got" != "$refused" ]; then
        echo "$file with $line: refused=$got, wanted $refused" >&2
        cat "$WORK/out" >&2
        exit 1
    fi
    if [ "$refused" = yes ]; then
        grep -q "$file: includes" "$WORK/out"
    fi
    echo "$file with $line: refused=$got"
done <<'CASES'
engine/core/A.h|#include "game/core/TheGame.h"|yes
engine/ui/B.cpp|#include "content/ContentRegistry.h"|yes
engine/render/C.h|  #  include <app/App.h>|yes
engine/core/D.h|#include "../game/core/TheGame.h"|yes
engine/core/E.h|#include "engine/core/World.h"|no
engine/core/F.h|#include <vector>|no
game/core/G.h|#include "content/ContentRegistry.h"|yes
game/core/H.cpp|#include "app/App.h"|yes
game/core/I.h|#include "engine/core/World.h"|no
game/core/J.h|#include "game/data/LevelData.h"|no
content/scenes/K.cpp|#include "app/App.h"|yes
content/scenes/L.cpp|#include "game/core/TheGame.h"|no
game/core/K.h|#include "autoplay/Autoplay.h"|yes
autoplay/L.cpp|#include "app/InputPlayer.h"|yes
autoplay/M.h|#include "content/ContentRegistry.h"|no
CASES
