/*
 * Runs the moment that marks a new player level on the map. Watch compares the profile's level
 * with the process-wide mark and, once nothing else is open, hands the whole range of gained
 * levels to Celebrate, which fills the texts, picks a glide target and restarts the clock. Update
 * advances that clock, moves the camera out and back, and calls Finish when the time is up. A tap
 * only moves the clock forward, so a shortened moment ends through Finish too.
 */
#include "game/meta/LevelUpPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/data/LocationData.h"
#include "game/data/PlayerData.h"
#include "game/data/ShopData.h"
#include "game/meta/MapLocation.h"
#include "game/meta/MapScene.h"
#include "game/services/TheAudio.h"
#include "game/services/Vibration.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* kSound = "sfx_heist_success";
constexpr float kVolume = 0.8f;

// Eases in and out: 0.25 gives 0.0625 * 2.5 = 0.15625, and 0.5 gives 0.5. The clamp lets Update
// pass times beyond the glide, which then count as 1.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

void LevelUpPanel::NoteLevelBefore(int32_t level) {
    // Only the unset mark is replaced. A later call leaves it alone, so levels gained since the
    // last celebration still count as new.
    if (celebrated_level < 0) {
        celebrated_level = level;
    }
}

std::vector<std::string> LevelUpPanel::Openings(int32_t from, int32_t to) {
    std::vector<std::string> out;
    const auto opens = [from, to](int32_t level) { return level >= from && level <= to; };
    for (const LocationData* l : LocationData::GetAll()) {
        if (l && opens(l->player_level_required)) {
            out.push_back(l->title);
        }
    }
    for (const ShopData* s : ShopData::GetAll()) {
        if (s && opens(s->level_required)) {
            out.push_back(s->title);
        }
    }
    return out;
}

// Takes the first match in the live places' creation order, not the one with the lowest required
// level.
MapLocation* LevelUpPanel::NewPlace(int32_t from, int32_t to) {
    for (MapLocation* m : MapLocation::location_list) {
        if (m->location && m->location->player_level_required >= from &&
            m->location->player_level_required <= to) {
            return m;
        }
    }
    return nullptr;
}

void LevelUpPanel::OnCreate() {
    UIPanel::OnCreate();
    Claim();
}

void LevelUpPanel::OnDestroy() {
    Release();
}

void LevelUpPanel::Celebrate(int32_t from, int32_t to) {
    if (title) {
        title->text = "LEVEL " + std::to_string(to) + "!";
    }
    const MapLocation* where = NewPlace(from, to);
    if (place) {
        place->text = where ? "New place: " + where->location->title : "";
    }
    if (opens) {
        std::string list;
        for (const std::string& name : Openings(from, to)) {
            // The place text already names this title, so it is left out of the list.
            if (where && name == where->location->title) {
                continue;
            }
            list += (list.empty() ? "Now in the shop: " : ", ") + name;
        }
        opens->text = list;
    }
    gliding_ = where && view;
    if (gliding_) {
        // Home is read only once, so a celebration begun with the camera away from its place
        // cannot take that spot for home.
        if (!have_home_) {
            home_ = view->position();
            have_home_ = true;
        }
        // Straight over the place, looking the same way, from nearer.
        target_ = where->transform().position() + (home_ - look_at) * zoom;
    }
    elapsed_ = 0.0f;
    Show(false);
    if (TheAudio* audio = TheAudio::Get()) {
        audio->PlaySound("celebrate", kSound, kVolume, false);
    }
    Vibration::TriggerSuccess();
}

void LevelUpPanel::OnClick() {
    if (IsVisible()) {
        // Jumps to where the way back begins, 3.6 - 0.8 = 2.8 seconds. The max keeps a tap during
        // the last 0.8 seconds from turning the clock back.
        elapsed_ = std::max(elapsed_, kShowSeconds - kGlideSeconds);
    }
}

void LevelUpPanel::Finish() {
    Hide(false);
    if (view && have_home_) {
        view->SetPosition(home_);
    }
    gliding_ = false;
}

void LevelUpPanel::Update() {
    UIPanel::Update();
    if (!IsVisible()) {
        return;
    }
    elapsed_ += world().time().unscaledDeltaTime();
    if (gliding_ && view) {
        const float in = Smooth(elapsed_ / kGlideSeconds);
        const float out = Smooth((kShowSeconds - elapsed_) / kGlideSeconds);
        // The smaller of the two curves rules: at 0.4 s the camera is halfway out, from 0.8 to 2.8
        // s it rests at the target, and at 3.2 s it is halfway home.
        view->SetPosition(glm::mix(home_, target_, std::min(in, out)));
    }
    if (elapsed_ >= kShowSeconds) {
        Finish();
    }
}

void LevelUpPanel::Watch() {
    const PlayerData* p = PlayerData::Get();
    if (!p) {
        return;
    }
    NoteLevelBefore(p->player_level);
    // One moment at a time, and never over a panel the player is looking at.
    if (p->player_level <= celebrated_level || MapScene::IsUIOpen()) {
        return;
    }
    // With a mark of 4 and a player now at 6, this celebrates 5 to 6 in one go. The mark moves
    // before Celebrate, so the next frame does not start it again.
    const int32_t from = celebrated_level + 1;
    celebrated_level = p->player_level;
    Celebrate(from, p->player_level);
}

} // namespace game
