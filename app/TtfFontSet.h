#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

// The interface's fonts through SDL2_ttf, opened on demand per name and size.
// The default font is Debian's DejaVu Sans; "bold" is its bold face, and any
// other name is looked for as <name>.ttf in the same folder before falling back
// to the default.
class TtfFontSet {
public:
    TtfFontSet() = default;
    ~TtfFontSet();
    TtfFontSet(const TtfFontSet&) = delete;
    TtfFontSet& operator=(const TtfFontSet&) = delete;

    // False, with the reason, when the library or the default font is missing.
    bool Init(std::string& error);
    // Null when the font cannot be opened at that size.
    TTF_Font* Get(const std::string& name, int size);

private:
    std::string PathFor(const std::string& name) const;

    bool ttf_up_ = false;
    std::string folder_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};
