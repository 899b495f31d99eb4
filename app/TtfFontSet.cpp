/*
 * Finds, opens and caches the interface fonts by name and size. Init has to succeed in starting
 * the library before Get can open anything, and the fonts stay open until the set is destroyed.
 */
#include "TtfFontSet.h"

#include <filesystem>

namespace {
constexpr const char* kRegular = "DejaVuSans";
constexpr const char* kBold = "DejaVuSans-Bold";
} // namespace

TtfFontSet::~TtfFontSet() {
    // Fonts must be closed before TTF_Quit; null entries are remembered failures.
    for (auto& [key, font] : open_) {
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (ttf_up_) {
        TTF_Quit();
    }
}

bool TtfFontSet::Init(std::string& error) {
    // A repeated Init does not start the library again, which keeps it matched with the single
    // TTF_Quit.
    if (!ttf_up_) {
        if (TTF_Init() != 0) {
            error = std::string("SDL2_ttf: ") + TTF_GetError();
            return false;
        }
        ttf_up_ = true;
    }
    folder_ = GETAWAY_FONT_DIR;
    std::error_code ec;
    if (!std::filesystem::exists(PathFor(""), ec)) {
        error = "the interface font " + PathFor("") +
                " is missing (Debian package fonts-dejavu-core); texts will not show";
        return false;
    }
    return true;
}

std::string TtfFontSet::PathFor(const std::string& name) const {
    std::string file = kRegular;
    if (name == "bold") {
        file = kBold;
    } else if (!name.empty() && name.find('/') == std::string::npos &&
               name.find("..") == std::string::npos) {
        // Names with a slash or ".." do not get here, so the lookup stays inside the folder.
        std::error_code ec;
        if (std::filesystem::exists(folder_ + "/" + name + ".ttf", ec)) {
            file = name;
        }
    }
    return folder_ + "/" + file + ".ttf";
}

TTF_Font* TtfFontSet::Get(const std::string& name, int size) {
    // The key is the requested name, so two unknown names each open their own copy of the regular
    // face.
    const auto key = std::make_pair(name, size);
    if (const auto it = open_.find(key); it != open_.end()) {
        return it->second;
    }
    TTF_Font* font = ttf_up_ ? TTF_OpenFont(PathFor(name).c_str(), size) : nullptr;
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    open_[key] = font; // a failure is remembered too, so it is not retried every frame
    return font;
}
