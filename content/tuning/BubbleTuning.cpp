/*
 * Turns a bubble's tuning file into checked values and its `effect` word into the enum the game
 * uses. One table of words and effects serves both Parse, which refuses a word missing from it,
 * and Effect, which looks the word up. The list in Effects and the help text of the field are
 * written by hand, so a new effect has to be added there too.
 */
#include "content/tuning/BubbleTuning.h"

#include "content/tuning/TuningChecks.h"
#include "game/data/FieldTable.h"
#include "game/data/ModelData.h"

#include <array>
#include <utility>

namespace content {

namespace {

using game::BubbleEffect;

// Only cash, jet and helicopter change how the pop itself goes (pay the value;
// come in high behind the hero, one flyer at a time); the rest let go of what
// `release` names where the bubble was.
constexpr std::array<std::pair<const char*, BubbleEffect>, 6> kEffects{{
    {"cash", BubbleEffect::Money},
    {"bomb", BubbleEffect::Bomb},
    {"bodyguards", BubbleEffect::Guards},
    {"bull", BubbleEffect::Toro},
    {"jet", BubbleEffect::Jet},
    {"helicopter", BubbleEffect::Helico},
}};

} // namespace

// Takes the first entry whose word matches exactly, case included: "bull" passes three entries and
// returns Toro.
BubbleEffect BubbleTuning::Effect() const {
    for (const auto& [word, e] : kEffects) {
        if (effect == word) {
            return e;
        }
    }
    // Reached only when `effect` was set without going through Parse, which replaces unknown
    // words.
    return BubbleEffect::Money;
}

const char* BubbleTuning::Effects() {
    return "cash, bomb, bodyguards, bull, jet or helicopter";
}

const game::FieldTable<BubbleTuning>& BubbleTuning::Fields() {
    using C = BubbleTuning;
    static const auto table =
        game::FieldTable<C>()
            .Add("effect", &C::effect,
                 "what a pop does: cash, bomb, bodyguards, bull, jet or helicopter (jet and "
                 "helicopter come in high behind the hero, one flyer at a time)")
            .Add("colour", &C::colour, "colour at its heart: red, green, blue from 0 to 255")
            .Add("release", &C::release, "what it lets go of when popped; nothing when empty",
                 {.names = game::NameKind::Template})
            .Add("value", &C::value, "cash a cash bubble pays")
            .Add("icon", &C::icon,
                 "the model at its heart, from the design's models, so the player sees what it "
                 "holds; a plain ball of its colour when none");
    return table;
}

// The table fills `out` first, since the checks below read and mend what it wrote.
void BubbleTuning::Parse(game::AssetParser& in, BubbleTuning& out) {
    Fields().Parse(in, out);
    bool known = false;
    for (const auto& [word, e] : kEffects) {
        known = known || out.effect == word;
    }
    if (!known) {
        // The message quotes the bad word, so it must be built before the next line overwrites it.
        in.Problem("effect", "'" + out.effect + "' is not an effect: " + Effects());
        out.effect = "cash";
    }
    TuningChecks::Colour(in, "colour", out.colour);
    if (out.value < 0) {
        in.Problem("value", "is below 0; a pop would take cash away");
        out.value = 0;
    }
}

} // namespace content
