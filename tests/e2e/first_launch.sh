#!/usr/bin/env bash
# A first launch goes from the start screen straight into the first
# introductory level and tells analytics so.
set -euo pipefail
events=$("$GETAWAY" --headless --seconds 10 --events --data-dir "$WORK/data")
echo "$events"
grep -qx "scene Start" <<<"$events"
grep -qx "scene Run_City" <<<"$events"
grep -qx "analytics progression_start intro_1" <<<"$events"
grep -q '"kind":"progression_start","name":"intro_1"' "$WORK/data/analytics.jsonl"
echo "first launch: start screen, then intro_1 on Run_City, logged to analytics"
