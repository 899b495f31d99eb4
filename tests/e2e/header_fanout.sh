#!/usr/bin/env bash
# scripts/header-fanout reads the build's dependency records: the core
# component header is in every unit that includes it directly and in every
# unit that includes the behaviour header (which includes it), in fewer units
# than the build has, and a header nothing includes is in none.
set -euo pipefail
build=$(cd "$(dirname "$GETAWAY")/.." && pwd)
out=$(BUILD="$build" "$REPO/scripts/header-fanout" engine/core/Component.h engine/core/Behaviour.h \
    tests/e2e/no_such_header.h)
echo "$out"
read -r seen _ units _ <<<"$(sed -n 1p <<<"$out")"
read -r behaviour _ <<<"$(sed -n 2p <<<"$out")"
read -r none _ <<<"$(sed -n 3p <<<"$out")"
direct=$(grep -rl --include='*.cpp' '#include "engine/core/Component.h"' \
    "$REPO"/{engine,game,content,autoplay,app,tools,tests,bench} | wc -l)
if [ "$seen" -lt "$direct" ] || [ "$seen" -lt "$behaviour" ] || [ "$behaviour" -eq 0 ] ||
    [ "$seen" -ge "$units" ]; then
    echo "Component.h: $seen of $units units, Behaviour.h $behaviour, $direct sources include it directly" >&2
    exit 1
fi
if [ "$none" -ne 0 ]; then
    echo "a header no unit includes was counted in $none units" >&2
    exit 1
fi
if BUILD="$WORK/none" "$REPO/scripts/header-fanout" >/dev/null 2>"$WORK/err"; then
    echo "a missing build tree was not refused" >&2
    exit 1
fi
grep -q "no build in" "$WORK/err"
echo "Component.h is in $seen of $units units, Behaviour.h in $behaviour"
