/*
 * Keeps one process-wide map from names to clips, filled by Register and read by the other
 * methods.
 */
#include "game/services/ClipLibrary.h"

namespace game {

void ClipLibrary::Register(const std::string& name, engine::AudioClipRef clip) {
    // Null clips are ignored, so a name that Has reports always gives a clip from Get. Registering
    // a name again replaces its clip.
    if (clip) {
        clips_[name] = std::move(clip);
    }
}

engine::AudioClipRef ClipLibrary::Get(const std::string& name) {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<engine::AudioClipRef> ClipLibrary::All() {
    std::vector<engine::AudioClipRef> all;
    all.reserve(clips_.size());
    for (const auto& entry : clips_) {
        all.push_back(entry.second);
    }
    return all;
}

} // namespace game
