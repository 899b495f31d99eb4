#!/usr/bin/env bash
# With no input the first introductory level's robber is caught: the level is
# reported as failed, and a lost run pays nothing and saves nothing.
set -euo pipefail
events=$("$GETAWAY" --headless --seconds 90 --seed 1 --events --data-dir "$WORK/data")
echo "$events" | grep analytics
grep -qx "analytics progression_complete intro_1 score 0" <<<"$events"
grep -qx "analytics design level_failed_intro_1" <<<"$events"
grep -q '"kind":"design","name":"level_failed_intro_1"' "$WORK/data/analytics.jsonl"
[ ! -e "$WORK/data/saved_data.gd" ]
echo "caught robber: intro_1 failed with score 0 and no save file"
