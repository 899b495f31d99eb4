#!/usr/bin/env bash
# The contact sheet's composer lays two real screenshots out side by side with
# their labels; a shot it cannot read (missing, not a PNG) is crossed out in its
# cell while the rest still draw, and the exit code says a shot went missing.
set -euo pipefail
sheet=$(dirname "$SAVETOOL")/contactsheet
export SDL_VIDEODRIVER=offscreen
"$GETAWAY" --headless --size 108x192 --seconds 1 --seed 1 --data-dir "$WORK/d1" --screenshot "$WORK/a.png" >/dev/null
"$GETAWAY" --headless --size 108x192 --seconds 1 --seed 1 --scene Run_Trial --data-dir "$WORK/d2" --screenshot "$WORK/b.png" >/dev/null
"$sheet" --cell 108x192 "$WORK/sheet.png" "start=$WORK/a.png" "trial=$WORK/b.png" | tee "$WORK/out"
grep -q "2 shots (0 missing), 228 x 211" "$WORK/out"
echo "not a picture" >"$WORK/broken.png"
if "$sheet" "$WORK/sheet2.png" "start=$WORK/a.png" "broken=$WORK/broken.png" "gone=$WORK/none.png" 2>"$WORK/err"; then
    echo "a sheet with unreadable shots passed as whole"
    exit 1
fi
cat "$WORK/err"
grep -q "broken:" "$WORK/err"
grep -q "gone:" "$WORK/err"
[ -s "$WORK/sheet2.png" ]
for bad in "--cell 0x0 o.png a=b.png" "o.png nolabel" "o.png"; do
    # shellcheck disable=SC2086
    if "$sheet" $bad 2>/dev/null; then
        echo "contactsheet accepted: $bad"
        exit 1
    fi
done
echo "contact sheet: shots laid out with labels; unreadable ones crossed out and reported"
