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
        window = std::make_unique<SdlWindow>();
        renderer = std::make_unique<GlesRenderer>();
        if (!window->Open("test", width, height, false, true, error) ||
            !renderer->Init(error, font_warning)) {
            renderer.reset();
            window.reset();
        }
    }

    void Close() {
        renderer.reset();
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};
