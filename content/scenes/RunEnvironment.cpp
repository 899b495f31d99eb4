/*
 * Loads the streets a run can happen on and checks what their files say. One table ties the file's
 * keys to struct members; Parse runs it first, then turns the dressing's name into its enum value
 * and checks the rules that span several fields or another asset. Mistakes go to the parser as
 * problems and parsing carries on, so several can be reported for one street. The run scene
 * builder registers a scene per street and looks the street up again by scene name when building.
 */
#include "content/scenes/RunEnvironment.h"

#include "content/tuning/TemplateTuning.h"
#include "game/data/FieldTable.h"
#include "game/data/LevelData.h"

namespace content {

namespace {

using D = RunEnvironment::Dressing;

struct DressingName {
    const char* name;
    D dressing;
};
// A dressing can be named in a file only if it has a row here. The names are repeated in the
// field's help text and in Parse's message, so all three change together.
constexpr DressingName kDressings[] = {{"none", D::None},   {"buildings", D::Buildings},
                                       {"mesas", D::Mesas}, {"containers", D::Containers},
                                       {"pines", D::Pines}, {"mountains", D::Mountains}};

} // namespace

const std::vector<const RunEnvironment*>& RunEnvironment::All() {
    return game::AssetStore::FolderAt<RunEnvironment>(TemplateTuning::Root(), kFolder);
}

// Compares names exactly and returns the first match in All's order; a later street with the same
// scene name is not reached. An unknown name gives nullptr.
const RunEnvironment* RunEnvironment::Find(std::string_view scene) {
    for (const RunEnvironment* e : All()) {
        if (scene == e->scene) {
            return e;
        }
    }
    return nullptr;
}

const game::FieldTable<RunEnvironment>& RunEnvironment::Fields() {
    using E = RunEnvironment;
    // Built on the first call and shared from then on; it holds member pointers, not values, so
    // one table serves every street.
    static const auto table =
        game::FieldTable<E>()
            .Add("scene", &E::scene, "the run scene's name, as levels name it", {.required = true})
            .Add("test_level", &E::test_level,
                 "the level (a Levels asset) played when the scene is opened directly",
                 {.required = true})
            .Add("story", &E::story, "the news banner's line as the run opens")
            .Add("sky", &E::sky, "the sky, and the haze the far course fades into")
            .Add("ground", &E::ground, "everything beyond the road")
            .Add("verge", &E::verge, "the strips the officers run up")
            .Add("road", &E::road, "the road")
            .Add("kerb", &E::kerb, "the kerbs")
            .Add("edge_line", &E::edge_line, "the lines along the road's edges")
            .Add("centre_dash", &E::centre_dash, "the dashes down the middle")
            .Add("dressing", &E::dressing_name,
                 "what lines the course beyond the props: buildings, mesas, containers, pines, "
                 "mountains (the pines' mountains alone), or none (the props alone)")
            .Add("palette", &E::palette,
                 "the dressing's five colours (buildings: any five; mesas: three rocks, two "
                 "unused; containers: four boxes, the crane; pines: three greens, one unused, "
                 "the mountains; mountains: four unused, the mountains); none needs none")
            .Add("props", &E::props,
                 "rows of models along the road, each a `models` list (one picked per place), "
                 "`spacing` along the course (units) and `stagger` (how far a place may stray, "
                 "in spacings, up to 0.5), `chance` a place has one, `side` (both, "
                 "left, right), `distance` from the road's middle and `scale` (each the least "
                 "and the most), `turn` (degrees either way) and `mirror` (on the right, as "
                 "authored for the left); props stand off the road and are only looked at")
            .Add("snow", &E::snow, "white caps on the dressing")
            .Add("fog_start", &E::fog_start, "where the haze begins",
                 {.min = 0.0, .max = 2000.0, .units = "units ahead"})
            .Add("fog_end", &E::fog_end, "where the haze hides all; 0: no haze",
                 {.min = 0.0, .max = 2000.0, .units = "units ahead"});
    return table;
}

void RunEnvironment::Parse(game::AssetParser& in, RunEnvironment& out) {
    Fields().Parse(in, out);
    bool known = false;
    for (const DressingName& d : kDressings) {
        if (out.dressing_name == d.name) {
            out.dressing = d.dressing;
            known = true;
        }
    }
    // An unknown name leaves out.dressing as it was, Buildings in a fresh street, so the palette
    // check below still applies.
    if (!known) {
        in.Problem("dressing", "'" + out.dressing_name +
                                   "' is not a dressing (none, buildings, mesas, containers, "
                                   "pines, mountains)");
    }
    if (out.dressing != D::None && out.palette.size() != kPaletteSize) {
        in.Problem("palette", "has " + std::to_string(out.palette.size()) +
                                  " colours; the dressing picks from exactly 5");
        // Brings the palette to five either way: three colours gain two greys, seven lose the last
        // two. Code picking colours by slot can then count on five.
        out.palette.resize(kPaletteSize, Rgb{128, 128, 128});
    }
    // A fog_end of 0 means no haze, so the start is not checked. Otherwise equal distances are
    // reported too: 300 and 300 fails, 299 and 300 passes.
    if (out.fog_end > 0.0f && out.fog_start >= out.fog_end) {
        in.Problem("fog_start", "is not before fog_end: the haze would start where it ends");
    }
    if (!out.test_level.empty() && !game::AssetStore::Find<game::LevelData>(out.test_level)) {
        in.Problem("test_level", "refers to '" + out.test_level + "', which is not in " +
                                     game::LevelData::kFolder + "/");
    }
}

} // namespace content
