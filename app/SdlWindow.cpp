#include "SdlWindow.h"

SdlWindow::~SdlWindow() {
    // The context goes first because it belongs to the window; the tests skip what was not
    // created.
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

bool SdlWindow::Open(const char* title, int width, int height, bool vsync, bool hidden,
                     std::string& error) {
    // What a phone offers: OpenGL ES 3.0 with a depth buffer.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
#if defined(__EMSCRIPTEN__)
    // A page's canvas takes its size from the page and draws at the screen's
    // own pixels (the page caps the ratio, see web/page/getaway-page.js), so
    // text is as crisp as the phone can show it.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    if (vsync && SDL_GL_SetSwapInterval(1) != 0) {
        // Not every driver can wait for the display; the game then runs unpaced
        // rather than not at all.
        SDL_GL_SetSwapInterval(0);
    } else if (!vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    return true;
}

void SdlWindow::ToggleFullscreen() {
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts as
    // full and toggles back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}
