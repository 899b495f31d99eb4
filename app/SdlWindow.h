#pragma once

#include <SDL.h>

#include <string>

// The game's window and its OpenGL ES 3.0 context. SDL's video subsystem must
// be up before Open and stay up until the window is gone.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens a resizable window (hidden if asked, for pictures nobody watches)
    // with its context current. On failure returns false with SDL's reason.
    bool Open(const char* title, int width, int height, bool vsync, bool hidden,
              std::string& error);

    void ToggleFullscreen();
    void Swap() { SDL_GL_SwapWindow(window_); }

    // In the units SDL reports the mouse in.
    void WindowSize(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
    // Of the picture, in pixels.
    void DrawableSize(int& width, int& height) const;

    SDL_Window* handle() const { return window_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};
