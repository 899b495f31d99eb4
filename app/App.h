#pragma once

#include "AppOptions.h"
#include "EventPrinter.h"
#include "FrameStats.h"
#include "GameClock.h"
#include "InputPlayer.h"
#include "InputScript.h"
#include "Recorder.h"

#include "autoplay/Autoplay.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

class GlesRenderer;

// One run of the game: sets up the services, the world and its content, then
// runs frames in a window or headless until it is told to stop.
//
// A frame is one call to Step, so whoever owns the loop can drive it: Run's
// own loop on a desktop, or a browser's frame callback, which must return to
// the page after every frame for it to draw and hand in touches.
class App {
public:
    using Registrar = std::function<void(engine::World&)>;

    // `registrar` adds the scenes and templates the world can load.
    App(AppOptions options, Registrar registrar, std::ostream& out, std::ostream& err);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The process exit code: 0 when the run ended normally, 1 when it could not
    // start or finish, 2 when its inputs (script, folders, output paths) were
    // unusable, 3 when the bot got stuck, kExitUnsaved when the player's
    // progress could not be saved. Start, Step until it says the run is over,
    // Finish.
    int Run();
    static constexpr int kExitUnsaved = 4;

    // Sets the run up: nothing when it is ready to step, else the exit code
    // of a run that could not start (and then there is nothing to finish).
    std::optional<int> Start();
    // Plays one frame (or, in the background, none); false once the run is
    // over. Headless, every call is a frame of fixed length.
    bool Step();
    // Ends a started run, closing its window, sound and files, and gives the
    // exit code.
    int Finish();
    // The window is away (minimised, hidden, the page in the background):
    // steps play no frames until it is back.
    bool Suspended() const;
    // The GL context was lost (a browser may take it back at any time):
    // frames hold still until it is restored, and then the renderer starts
    // again in the new one.
    void DrawingLost();
    void DrawingRestored();

    // Asks a running loop to stop after the frame in progress (signal-safe).
    static void RequestStop();

private:
    struct Running;
    struct Screen;

    bool StepHeadless(engine::World& world);
    // Opens the window, its renderer and sound; false with a message when
    // there is no display.
    bool OpenScreen();
    bool StepWindowed(engine::World& world);
    int CloseScreen(engine::World& world);
    bool Finished(const engine::World& world) const;
    // F5, or a script's reload: the design assets and tuning afresh from disk,
    // or a report of why not. Gives the reload as it went, for a recording;
    // says so when a recorded one went otherwise.
    InputScript::Event ReloadDesign(const InputScript::Event& asked, engine::World& world);
    // Plays this frame's input and settles its length (a replay's own, or
    // `dt`); false when a replay has no frames left.
    bool BeforeStep(engine::World& world, float& dt);
    // False when the run should stop: the bot is stuck.
    bool AfterStep(double started, float dt);
    // One action given to the game, whoever gives it.
    void Play(const InputScript::Event& e, engine::World& world);

    // Where the run starts: the seed, clock and scene (or level) from the
    // flags, else from the script's header, else fresh ones.
    void SettleStart();
    // Starts in the level (--level's, or the script's), through the same
    // travel the map uses; false, with a message, when the assets hold no
    // such level.
    bool EnterLevel();
    // A replay starts from the data folder's files as they were recorded;
    // false (with a message) when the folder holds others.
    bool PrepareDataFolder(const std::filesystem::path& dir);
    std::optional<std::string> StartRecording(const std::filesystem::path& dir);
    void WarnOnOtherBuild() const;
    // In a window, sets the game's clock back to the real one when they drift.
    void KeepClockTrue(engine::World& world);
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
    InputPlayer hands_;
    bool tap_up_pending_ = false; // a script's tap lifts the finger the frame after
    Recorder recorder_;
    uint32_t seed_ = 0;
    engine::DateTime start_clock_;
    std::string scene_;
    std::string level_; // entered instead of scene_ when not empty
    std::optional<autoplay::Autoplay> bot_;
    std::vector<autoplay::Hand> bot_hands_;
    GameClock* clock_ = nullptr;               // the run's, while it runs
    double clock_time_ = 0.0;                  // game time at the start of the frame being played
    static constexpr double kRetryEvery = 5.0; // seconds of game time between retries
    double notifications_retry_at_ = 0.0;
    // Declared last: what a run holds points at the members above.
    std::unique_ptr<Running> running_;
    std::unique_ptr<Screen> screen_; // the window's, while there is one
};
