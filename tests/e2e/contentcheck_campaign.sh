#!/usr/bin/env bash
# contentcheck refuses, with file, line and field, each fault that once went
# through as "content OK": a place that can never open, one easier than the
# one before, a level in two places, values outside their range, a misspelt
# heist setting, a key given twice, a missing file, places on top of each other,
# a model name no file in Models/ has.
set -euo pipefail

# Each case: a description, a sed edit applied to one file, and what the
# report must say.
check() {
    local what=$1 file=$2 edit=$3 says=$4
    rm -rf "$WORK/case"
    mkdir -p "$WORK/case"
    cp -r "$REPO/content/assets" "$WORK/case/assets"
    if [ "$edit" = "delete" ]; then
        rm "$WORK/case/assets/$file"
    else
        sed -i "$edit" "$WORK/case/assets/$file"
    fi
    if "$CONTENTCHECK" "$WORK/case" >"$WORK/out" 2>&1; then
        echo "contentcheck accepted $what" >&2
        exit 1
    fi
    if ! grep -qE "$says" "$WORK/out"; then
        echo "contentcheck on $what did not say: $says" >&2
        cat "$WORK/out" >&2
        exit 1
    fi
}

check "a place that needs more stars than the campaign gives" Locations/snow.json \
    's/"player_level_required": 10/"player_level_required": 14/' \
    "Locations/snow.json:4: field 'player_level_required': is 14, .* reach only player level .*: it can never open"
check "a place easier than the one before" Levels/forest_1.json \
    's/"win_distance": [0-9]*/"win_distance": 10/' \
    "Locations/forest.json:[0-9]+: field 'levels': are no harder on average than those of docks"
check "a level in two places" Locations/desert.json 's/"desert_1"/"city_2"/' \
    "Locations/desert.json:[0-9]+: field 'levels\[0\]': 'city_2' is also a level of city"
check "a chance of 1.7" Levels/city_2.json 's/^{/{ "truck_probability": 1.7,/' \
    "Levels/city_2.json:1: field 'truck_probability': is 1.7: must be from 0 to 1 \(a chance\)"
check "a negative price" ShopItems/sofa.json 's/"cost": [0-9]*/"cost": -5/' \
    "ShopItems/sofa.json:[0-9]+: field 'cost': is -5: must be from 0 to 100000000 cash"
check "a negative reward" Levels/city_1.json 's/"cash_reward": [0-9]*/"cash_reward": -100/' \
    "field 'cash_reward': is -100: must be from 0"
check "a win distance of 1e308" Levels/city_1.json 's/"win_distance": [0-9.]*/"win_distance": 1e308/' \
    "Levels/city_1.json:[0-9]+: field 'win_distance': is inf: must be from 10 to 100000 units"
check "a hero speed of 1e300" Hero/Hero.json 's/"move_speed": [0-9.]*/"move_speed": 1e300/' \
    "Hero/Hero.json:2: field 'move_speed': is inf: must be from 0.5 to 60 units a second"
check "difficulty 9" Levels/city_1.json 's/"difficulty": [0-9]*/"difficulty": 9/' \
    "field 'difficulty': is 9: must be from 0 to 5 marks"
check "a misspelt puzzle_param" Levels/city_1.json 's/"puzzle_param": "[a-z]*"/"puzzle_param": "jewl"/' \
    "Levels/city_1.json:[0-9]+: field 'puzzle_param': 'jewl' is not a setting of Puzzle_Art \(painting, jewel\)"
check "a key given twice" Levels/city_1.json 's/^{/{ "title": "Twice",/' \
    "Levels/city_1.json: is not valid JSON: line [0-9]+, column [0-9]+: key \"title\" is given twice in one object \(first on line 1\)"
check "a missing Hero.json" Hero/Hero.json delete "Hero/Hero.json: is missing"
check "a missing GlobalData.json" Global/GlobalData.json delete "Global/GlobalData.json: is missing"
check "a missing model the map asks for by name" Models/place_shop.json delete \
    "Models/place_shop.json: is missing"
check "a missing ride" Vehicles/hero_scooter.json delete "Vehicles/hero_scooter.json: is missing"
check "a place on top of another" Locations/forest.json 's/"map_position": \[[^]]*\]/"map_position": [-1, -22.5]/' \
    "Locations/(forest|snow).json:[0-9]+: field 'map_position': stands at .* places need 8 units"
check "a furnishing of an item the shop lacks" Furnishings/sofa.json 's/"item": "sofa"/"item": "sofaa"/' \
    "Furnishings/sofa.json:2: field 'item': refers to 'sofaa', which is not in ShopItems/"
check "a place without a model" Locations/docks.json 's/"model": "[a-z_]*",//' \
    "Locations/docks.json: field 'model': is missing: the map would show it as a generic town"
check "a police car of a misspelt model" PoliceCars/police_car.json \
    's/"model": "police_car"/"model": "police_cra"/' \
    "PoliceCars/police_car.json:[0-9]+: field 'model': refers to 'police_cra', which is not in Models/"
check "a bubble of a misspelt icon" Bubbles/bubble_bomb.json 's/"bubble_icon_bomb"/"bubble_icon_bom"/' \
    "Bubbles/bubble_bomb.json:[0-9]+: field 'icon': refers to 'bubble_icon_bom', which is not in Models/"
check "a ride of a misspelt model" Vehicles/hero_car.json 's/"open_car"/"open_cra"/' \
    "Vehicles/hero_car.json:[0-9]+: field 'model': refers to 'open_cra', which is not in Models/"
check "a street's prop of a misspelt model" Streets/desert.json 's/"saguaro"/"sagauro"/' \
    "Streets/desert.json:[0-9]+: field 'props\[[0-9]+\]\.models\[0\]': refers to 'sagauro', which is not in Models/"
check "a row of props on the road" Streets/city.json 's/"distance": \[5.4, 5.4\]/"distance": [2, 5.4]/' \
    "Streets/city.json:[0-9]+: field 'props\[0\]\.distance\[0\]': is 2: must be a number from 5 to 400 units"
echo "each broken campaign was refused with file, line and field"
