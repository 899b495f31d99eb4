#!/usr/bin/env bash
# The game reads its content from --content DIR or from beside itself, and one
# that names no content folder says so and stops.
set -euo pipefail
# A copy of the game with its own content, whose first level has another id:
# that id in the events shows which content the game read.
mkdir -p "$WORK/game"
cp "$GETAWAY" "$WORK/game/getaway"
cp -r "$REPO/content/assets" "$WORK/game/assets"
sed -i 's/"level_id": *"intro_1"/"level_id": "copied_intro"/' "$WORK/game/assets/Levels/intro_1.json"
grep -q copied_intro "$WORK/game/assets/Levels/intro_1.json"

events=$("$GETAWAY" --headless --seconds 2 --events --data-dir "$WORK/given" --content "$WORK/game")
grep -qx "analytics progression_start copied_intro" <<<"$events"
echo "--content DIR: the game played the content in DIR"

mkdir "$WORK/game/content"
mv "$WORK/game/assets" "$WORK/game/content/assets"
events=$("$WORK/game/getaway" --headless --seconds 2 --events --data-dir "$WORK/beside")
grep -qx "analytics progression_start copied_intro" <<<"$events"
echo "a copied game plays the content folder beside it"

# The installed layout: the program in bin/, its content in share/getaway/.
cmake --install "$(dirname "$GETAWAY")/.." --prefix "$WORK/installed" --component game >/dev/null
sed -i 's/"level_id": *"intro_1"/"level_id": "installed_intro"/' \
    "$WORK/installed/share/getaway/content/assets/Levels/intro_1.json"
events=$("$WORK/installed/bin/getaway" --headless --seconds 2 --events --data-dir "$WORK/inst")
grep -qx "analytics progression_start installed_intro" <<<"$events"
echo "an installed game plays the content installed with it"

for dir in "$WORK/nowhere" "$WORK/game"; do
    if "$GETAWAY" --headless --seconds 1 --data-dir "$WORK/bad" --content "$dir" 2>"$WORK/err"; then
        echo "a game given $dir as its content folder ran" >&2
        exit 1
    fi
    grep -q "is not a content folder" "$WORK/err"
    cat "$WORK/err"
done
