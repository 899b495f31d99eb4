#pragma once

#include "game/data/AssetStore.h"

#include <vector>

namespace engine {
class World;
}

namespace content {

// A designer's quick loop (F5 in the window): the design assets and the
// templates' tuning are read again from disk and the scene in play restarts
// with them. A broken file, or one naming a template, scene, sound or sprite
// the game does not have, changes nothing: the content loaded before stays
// in use and the problems are shown on screen, with file and field.
class DesignReload {
public:
    static constexpr const char* kReportName = "DesignReloadReport";
    static constexpr float kReportSeconds = 20.0f;

    // Reloads, re-registers the tuned templates and restarts the active
    // scene; or, when any file has a problem, keeps everything as it was and
    // returns the problems.
    static std::vector<game::AssetProblem> Run(engine::World& world);

    // Puts the problems over the scene, above every panel, for a while.
    static void Report(engine::World& world, const std::vector<game::AssetProblem>& problems);
};

} // namespace content
