#pragma once

#include "AppOptions.h"
#include "EventPrinter.h"
#include "FrameStats.h"
#include "InputScript.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class World;
}

class GlesRenderer;

// One run of the game: sets up the services, the world and its content, then
// runs the frame loop in a window or headless until it is told to stop.
class App {
public:
    using Registrar = std::function<void(engine::World&)>;

    // `registrar` adds the scenes and templates the world can load.
    App(AppOptions options, Registrar registrar, std::ostream& out, std::ostream& err);

    // The process exit code: 0 when the run ended normally, 1 when it could not
    // start or finish, 2 when its inputs (script, folders) were unusable.
    int Run();

    // Asks a running loop to stop after the frame in progress (signal-safe).
    static void RequestStop();

private:
    int RunHeadless(engine::World& world);
    int RunWindowed(engine::World& world);
    bool Finished(const engine::World& world) const;
    // F5: the design assets and tuning afresh from disk, or a report of why not.
    void ReloadDesign(engine::World& world);
    void BeforeStep(engine::World& world);
    // Draws the world as it stands into a hidden offscreen window and writes it.
    bool OffscreenScreenshot(const engine::World& world);
    bool WriteScreenshot(int width, int height);

    AppOptions options_;
    Registrar registrar_;
    std::ostream& out_;
    std::ostream& err_;
    EventPrinter events_;
    FrameStats stats_;
    std::optional<InputScript> script_;
};
