#pragma once

#include <unordered_map>

namespace autoplay {

// What a player has noticed: a thing counts once it has been in sight for
// the reaction time, and is forgotten when it has been out of sight a moment,
// so that a car that slips behind the HUD and out again is new once more.
class Attention {
public:
    explicit Attention(double reaction = 0.0) : reaction_(reaction) {}

    // `thing` is in sight at `now`: true once it has been for the reaction time.
    bool Noticed(const void* thing, double now);
    // Forgets what has been out of sight since long enough before `now`.
    void Forget(double now);

private:
    struct Seen {
        double first = 0.0;
        double last = 0.0;
    };
    double reaction_;
    double forgotten_at_ = 0.0;
    std::unordered_map<const void*, Seen> seen_;
};

} // namespace autoplay
