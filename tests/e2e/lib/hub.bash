# Shared by the hub's end-to-end runs: a profile past the introduction written
# with savetool, and the fixed wall clock the runs play at.
CLOCK=2026-12-24T09:45:25
NOW_TICKS=639337023250000000 # $CLOCK in 100 ns ticks since year 1
HOUR_TICKS=36000000000

# hub_profile PLAYER_LEVEL STARS CASH REACHED_MAP REACHED_MANSION LAST_REWARD_TICKS PROGRESS PURCHASES
# PROGRESS and PURCHASES are JSON lists of [key, count] pairs.
hub_profile() {
    mkdir -p "$WORK/data"
    cat >"$WORK/profile.json" <<JSON
{"saved_games":[["player",{"version":"0.12","last_save":{"ticks":$6,"kind":2},"level":2,
"player_level":$1,"cash":$3,"star":$2,"reached_map":$4,"reached_mansion":$5,"audio_on":true,
"vibration_on":true,"last_reward":{"ticks":$6,"kind":2},"levels_score":[],
"locations_progress":$7,"abilities":[],"shop_purchases":$8}]],"last_save":"player"}
JSON
    "$SAVETOOL" write "$WORK/profile.json" "$WORK/data/saved_data.gd"
}

# hub_play SECONDS [INPUT] [more flags]: a launch from the start screen.
hub_play() {
    local seconds=$1 input=${2:-}
    shift 2 || shift $#
    local args=(--headless --seconds "$seconds" --seed 1 --events --clock "$CLOCK"
        --data-dir "$WORK/data")
    [ -n "$input" ] && args+=(--input "$REPO/tests/scripts/$input")
    "$GETAWAY" "${args[@]}" "$@"
}

hub_dump() {
    "$SAVETOOL" dump "$WORK/data/saved_data.gd"
}
