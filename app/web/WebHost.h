#pragma once

#include "App.h"
#include "web/WebHaptics.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Runs the game in a browser page. A page may not block, so the game's loop
// is the browser's: each animation frame calls one step of the run. The
// page (web/shell/) keeps the profile folder in IndexedDB; the host tells it
// whenever a file there has changed, so it reaches IndexedDB at once, and
// hands the page the run's exit code when it ends.
class WebHost {
public:
    // Starts the run; when it cannot start, gives its exit code, else hands
    // the frames to the browser and returns 0 at once, the run going on.
    static int Start(std::unique_ptr<App> app, std::filesystem::path data_dir);
    // Tells the page the run is over with `code` (nothing outside a page).
    static void RunEnded(int code);

private:
    struct Watched {
        std::filesystem::path path;
        int64_t stamp = -1; // modification time and size; -1 while absent
    };

    static void Frame(void* self);
    void OneFrame();
    // True when a file in the profile changed since the last look.
    bool ProfileChanged();

    std::unique_ptr<App> app_;
    WebHaptics haptics_;
    std::vector<Watched> watched_;
    bool first_frame_told_ = false;
};
