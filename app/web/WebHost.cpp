#include "web/WebHost.h"

#include "engine/services/Services.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <system_error>
#include <utility>

namespace {

// The page's side of the profile (web/shell/getaway-page.js): a file in the
// profile folder changed, so the folder goes to IndexedDB.
EM_JS(void, getaway_profile_changed, (), {
    if (Module.getawayProfileChanged)
        Module.getawayProfileChanged();
});

// The page's measure of load to first frame (bench/web reads it).
EM_JS(void, getaway_first_frame, (), {
    if (Module.getawayFirstFrame)
        Module.getawayFirstFrame();
});

EM_JS(void, getaway_run_ended, (int code), {
    if (Module.getawayRunEnded)
        Module.getawayRunEnded(code);
});

EM_BOOL OnContextLost(int, const void*, void* app) {
    static_cast<App*>(app)->DrawingLost();
    // Saying it is handled is what lets the browser give the context back.
    return EM_TRUE;
}

EM_BOOL OnContextRestored(int, const void*, void* app) {
    static_cast<App*>(app)->DrawingRestored();
    return EM_TRUE;
}

} // namespace

int WebHost::Start(std::unique_ptr<App> app, std::filesystem::path data_dir) {
    if (auto code = app->Start()) {
        RunEnded(*code);
        return *code;
    }
    // Lives as long as the page: the browser calls into it every frame.
    auto* host = new WebHost();
    host->app_ = std::move(app);
    engine::Services::SetHaptics(&host->haptics_);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(data_dir, ec)) {
        host->watched_.push_back({entry.path(), -1});
    }
    host->watched_.push_back({data_dir, -1});
    host->ProfileChanged();
    emscripten_set_webglcontextlost_callback("#canvas", host->app_.get(), EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback("#canvas", host->app_.get(), EM_FALSE,
                                                 OnContextRestored);
    // 0 frames a second: the browser's own frame rate, with no frames while
    // the page is hidden.
    emscripten_set_main_loop_arg(&WebHost::Frame, host, 0, EM_FALSE);
    return 0;
}

void WebHost::Frame(void* self) {
    static_cast<WebHost*>(self)->OneFrame();
}

void WebHost::OneFrame() {
    if (!app_) {
        return;
    }
    const bool more = app_->Step();
    if (!first_frame_told_) {
        first_frame_told_ = true;
        getaway_first_frame();
    }
    if (ProfileChanged()) {
        getaway_profile_changed();
    }
    if (!more) {
        emscripten_cancel_main_loop();
        const int code = app_->Finish();
        app_.reset();
        // Finishing writes what was left to write.
        if (ProfileChanged()) {
            getaway_profile_changed();
        }
        RunEnded(code);
    }
}

void WebHost::RunEnded(int code) {
    getaway_run_ended(code);
}

bool WebHost::ProfileChanged() {
    // New files (a first save, a moved-aside unreadable one) show in the
    // folder's own stamp; each known file by its time and size.
    bool changed = false;
    std::error_code ec;
    const std::filesystem::path folder =
        watched_.empty() ? std::filesystem::path() : watched_.back().path;
    for (Watched& w : watched_) {
        int64_t stamp = -1;
        if (std::filesystem::exists(w.path, ec)) {
            const auto time = std::filesystem::last_write_time(w.path, ec);
            const auto size = std::filesystem::is_directory(w.path, ec)
                                  ? 0
                                  : std::filesystem::file_size(w.path, ec);
            stamp = static_cast<int64_t>(time.time_since_epoch().count()) * 31 +
                    static_cast<int64_t>(size);
        }
        if (stamp != w.stamp) {
            changed = changed || w.stamp != -1 || stamp != -1;
            w.stamp = stamp;
        }
    }
    if (changed && !folder.empty()) {
        // Pick up files that appeared since.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            bool known = false;
            for (const Watched& w : watched_) {
                known = known || w.path == entry.path();
            }
            if (!known) {
                watched_.insert(watched_.end() - 1, {entry.path(), -1});
            }
        }
    }
    return changed;
}
