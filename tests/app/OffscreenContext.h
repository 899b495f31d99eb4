#pragma once

#include "GlesRenderer.h"
#include "SdlWindow.h"

#include <SDL.h>

#include <memory>
#include <string>

// A hidden window with a GLES 3 context through SDL's offscreen driver, shared
// by a test suite. Where the machine cannot make one, `error` says why, and
// tests skip rather than pass without drawing.
struct OffscreenContext {
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlesRenderer> renderer;
    std::string error;
    std::string font_warning;

    bool ok() const { return error.empty(); }

    void Open(int width, int height) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("SDL offscreen video: ") + SDL_GetError();
            return;
        }
        // Video and the GL driver stay up for the rest of the test process.
        // Unloaded between tests, Mesa drops the pointers to what it allocated
        // for good, and the sanitizer build's leak checker reports that.
        static const bool pinned =
            SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
        (void)pinned;
        window = std::make_unique<SdlWindow>();
        renderer = std::make_unique<GlesRenderer>();
        if (!window->Open("test", width, height, false, true, error) ||
            !renderer->Init(error, font_warning)) {
            renderer.reset();
            window.reset();
        }
    }

    // A renderer keeps the last frame it drew and draws the next from it; a
    // suite that shares the context gives each test a renderer of its own, so
    // each draws its first frame as a process of its own would.
    void RenewRenderer() {
        renderer = std::make_unique<GlesRenderer>();
        if (!renderer->Init(error, font_warning)) {
            renderer.reset();
        }
    }

    void Close() {
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};
