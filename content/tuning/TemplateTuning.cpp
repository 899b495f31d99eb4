#include "content/tuning/TemplateTuning.h"

#include "content/tuning/HeroTuning.h"
#include "content/tuning/OfficerTuning.h"
#include "content/tuning/PoliceCarTuning.h"
#include "game/data/AssetDocs.h"

namespace content {

void TemplateTuning::LoadAll() {
    Names<OfficerTuning>();
    Names<PoliceCarTuning>();
    Names<HeroTuning>();
}

std::string TemplateTuning::FieldsMarkdown() {
    std::string out = "\n# Template tuning fields\n\n"
                      "Each file tunes the template of its name; a new file with a `base` makes a "
                      "new template, a variant of the one it names.\n";
    game::AssetDocs::Section<OfficerTuning>(out, "Officers on foot",
                                            "One file per officer template.");
    game::AssetDocs::Section<PoliceCarTuning>(out, "Police cars", "One file per car template.");
    game::AssetDocs::Section<HeroTuning>(out, "The hero", "Exactly one file, `Hero.json`.");
    return out;
}

} // namespace content
