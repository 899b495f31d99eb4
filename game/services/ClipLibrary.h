#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// The game's sounds by name, as the design assets name them ("sfx_busted",
// "music_chase_1"). Content fills it when it registers; the names in assets are
// looked up here when they are played. It lives for the process, like the
// catalogues.
class ClipLibrary {
public:
    static void Register(const std::string& name, engine::AudioClipRef clip);
    // The clip of that name, or null.
    static engine::AudioClipRef Get(const std::string& name);
    static bool Has(const std::string& name) { return clips_.contains(name); }
    // Every clip, for a front end that makes their samples ahead of use.
    static std::vector<engine::AudioClipRef> All();
    static void Clear() { clips_.clear(); }

private:
    static inline std::map<std::string, engine::AudioClipRef> clips_;
};

} // namespace game
