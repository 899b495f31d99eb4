/*
 * Runs the same job over the tuning types one by one: loading them, asking whether a name is a
 * template, checking the names their fields hold, and writing their documentation. The types are
 * written out in each function, as there is no shared list to loop over. A new tuning type
 * therefore has to be added by hand in each function that applies to it, and the lists differ on
 * purpose for the hero and the streets.
 */
#include "content/tuning/TemplateTuning.h"

#include "content/scenes/RunEnvironment.h"
#include "content/tuning/BodyguardTuning.h"
#include "content/tuning/BubbleTuning.h"
#include "content/tuning/BullTuning.h"
#include "content/tuning/HelicopterTuning.h"
#include "content/tuning/HeroTuning.h"
#include "content/tuning/JetTuning.h"
#include "content/tuning/MissileTuning.h"
#include "content/tuning/OfficerTuning.h"
#include "content/tuning/PoliceCarTuning.h"
#include "content/tuning/VehicleTuning.h"
#include "game/data/AssetDocs.h"

namespace content {

// The returned lists of names are dropped; the calls are made for the work of getting them. This
// list has all eleven types, streets included.
void TemplateTuning::LoadAll() {
    Names<OfficerTuning>();
    Names<PoliceCarTuning>();
    Names<HeroTuning>();
    Names<HelicopterTuning>();
    Names<JetTuning>();
    Names<BodyguardTuning>();
    Names<BullTuning>();
    Names<MissileTuning>();
    Names<BubbleTuning>();
    Names<VehicleTuning>();
    Names<RunEnvironment>();
}

namespace {

// Compares whole names, case included, by a plain walk through the list for `T`.
template <typename T> bool Holds(const std::string& name) {
    const auto& names = TemplateTuning::Names<T>();
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

// Stops at the first type that holds the name. HeroTuning and RunEnvironment are not asked, so a
// name found only among those gives false.
bool TemplateTuning::MakesTemplate(const std::string& name) {
    // The hero's folder tunes the one hero; every other folder's files are
    // templates of their names.
    return Holds<OfficerTuning>(name) || Holds<PoliceCarTuning>(name) ||
           Holds<HelicopterTuning>(name) || Holds<JetTuning>(name) ||
           Holds<BodyguardTuning>(name) || Holds<BullTuning>(name) || Holds<MissileTuning>(name) ||
           Holds<BubbleTuning>(name) || Holds<VehicleTuning>(name);
}

// Every call adds to the same `out`, so problems from all the types listed come back together, not
// just the first. Streets are not among them. `known` is what decides whether a name exists, so it
// has to be ready before this is called.
std::vector<game::AssetProblem> TemplateTuning::CheckNames(const game::NameLookup& known) {
    std::vector<game::AssetProblem> out;
    game::CheckNamesIn<OfficerTuning>(Root(), known, out);
    game::CheckNamesIn<PoliceCarTuning>(Root(), known, out);
    game::CheckNamesIn<HeroTuning>(Root(), known, out);
    game::CheckNamesIn<HelicopterTuning>(Root(), known, out);
    game::CheckNamesIn<JetTuning>(Root(), known, out);
    game::CheckNamesIn<BodyguardTuning>(Root(), known, out);
    game::CheckNamesIn<BullTuning>(Root(), known, out);
    game::CheckNamesIn<MissileTuning>(Root(), known, out);
    game::CheckNamesIn<BubbleTuning>(Root(), known, out);
    game::CheckNamesIn<VehicleTuning>(Root(), known, out);
    return out;
}

// Sections appear in the order of the calls. The field rows come from the types themselves, while
// the titles and the notes on files are written here and need changing by hand when a folder's
// rules change.
std::string TemplateTuning::FieldsMarkdown() {
    std::string out = "\n# Template tuning fields\n\n"
                      "Each file tunes the template of its name; a new file with a `base` makes a "
                      "new template, a variant of the one it names. A field that names a "
                      "template says what that one spawns, so a variant may spawn another "
                      "variant. A name the game does not register is reported with file and "
                      "field by `contentcheck` and when the game starts (which then spawns the "
                      "field's default), and refuses a reload (F5).\n";
    game::AssetDocs::Section<OfficerTuning>(out, "Officers on foot",
                                            "One file per officer template.");
    game::AssetDocs::Section<PoliceCarTuning>(out, "Police cars", "One file per car template.");
    game::AssetDocs::Section<HeroTuning>(out, "The hero", "Exactly one file, `Hero.json`.");
    game::AssetDocs::Section<HelicopterTuning>(out, "Police helicopters",
                                               "One file per helicopter template.");
    game::AssetDocs::Section<JetTuning>(out, "Jets", "One file per jet template.");
    game::AssetDocs::Section<BodyguardTuning>(out, "Bodyguard groups",
                                              "One file per group template.");
    game::AssetDocs::Section<BullTuning>(out, "Bulls", "One file per bull template.");
    game::AssetDocs::Section<MissileTuning>(out, "Helicopter missiles",
                                            "One file per missile template.");
    game::AssetDocs::Section<BubbleTuning>(out, "Bubbles",
                                           "One file per bubble template; levels name them in "
                                           "`bubbles`.");
    game::AssetDocs::Section<RunEnvironment>(
        out, "Streets",
        "One file per street a run can happen on; its `scene` is registered as a run scene, "
        "which levels name.");
    game::AssetDocs::Section<VehicleTuning>(out, "The hero's rides",
                                            "One file per ride template; `GameData` names the "
                                            "scooter and the car a run grants.");
    return out;
}

} // namespace content
