/*
 * Drives the run's HUD by polling: each Update reads the level, game, hero and camera and writes
 * their values into whichever widgets are set. The HUD starts transparent under the breaking news
 * and the two swap once, when the camera intro is over. Ability slots are filled in order by
 * AddAbilityButton, pressed by key through PressSlot, and faded by SeeThroughSlots where they
 * cover an opponent. StreetView reports the part of the screen that the visible HUD leaves free.
 */
#include "game/core/GameplayUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AbilityButtonGame.h"
#include "game/core/PlayerCharacter.h"
#include "game/core/PlayerControls.h"
#include "game/core/TheCamera.h"
#include "game/core/TheGame.h"
#include "game/core/TheLevel.h"
#include "game/data/AbilityData.h"
#include "game/data/LevelData.h"
#include "game/opponents/BodyGuard.h"
#include "game/opponents/Helico.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "game/opponents/Toro.h"
#include "game/ui/IconBar.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/RollValueFX.h"
#include "game/ui/UIPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

namespace {
std::string UpperCase(std::string s) {
    // Works byte by byte; the unsigned char parameter matters because toupper is undefined for
    // negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
} // namespace

// Starts from the whole screen and only ever shrinks: the top widgets lower max.y and the ability
// buttons pull in max.x. Hidden widgets take no space, so the result changes as they come and go.
engine::Rect GameplayUI::StreetView() const {
    const engine::Vec2 screen = world().input().screenSize();
    engine::Rect view{{0.0f, 0.0f}, screen};
    const auto below = [&](const engine::Component* c) {
        const auto* rect = c ? c->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (rect && c->gameObject().activeInHierarchy()) {
            // Screen y grows upward, so a widget's min.y is its lower edge. On a screen 1080 high,
            // widgets with lower edges at 1000 and 960 leave the view ending at 960, whatever
            // their order.
            view.max.y = std::min(view.max.y, rect->screenRect().min.y);
        }
    };
    below(level_txt);
    below(distance_bar);
    below(cash_icon);
    below(star_txt);
    below(zorbel_bar);
    below(life_bar);
    // The first level's hint stands under the top bar while it shows.
    if (show_tuto == 1 && tutorial1 && tutorial1->IsVisible()) {
        // The hint's direct children are measured, not the panel's own rectangle.
        for (const engine::Transform* part : tutorial1->transform().children()) {
            below(part->gameObject().GetComponent<engine::RectTransform>());
        }
    }
    if (button_group && button_group->activeInHierarchy()) {
        for (const AbilityButtonGame* b : ability_btns) {
            const auto* rect = b ? b->gameObject().GetComponent<engine::RectTransform>() : nullptr;
            if (rect && b->gameObject().activeInHierarchy()) {
                view.max.x = std::min(view.max.x, rect->screenRect().min.x);
            }
        }
    }
    return view;
}

namespace {

// Whether a figure standing at `feet` shows inside `r`: its feet, middle or
// head, as the camera sees them.
bool Behind(const engine::Camera& cam, const engine::Vec3& feet, const engine::Rect& r) {
    for (const float up : {0.0f, 1.0f, 2.0f}) {
        const engine::Vec3 s = cam.WorldToScreenPoint(feet + engine::math::kUp * up);
        // The depth test comes first because a point behind the camera can still project to
        // coordinates inside the rectangle.
        if (s.z > 0.0f && s.x >= r.min.x && s.x <= r.max.x && s.y >= r.min.y && s.y <= r.max.y) {
            return true;
        }
    }
    return false;
}

} // namespace

// Fades each slot by itself toward kSeeThrough while an opponent stands behind it, and back to
// opaque otherwise. A slot needs both an AlphaGroup and a RectTransform to take part.
void GameplayUI::SeeThroughSlots(float dt) {
    const engine::Camera* cam = TheCamera::GetCamera();
    for (AbilityButtonGame* b : ability_btns) {
        auto* group = b ? b->gameObject().GetComponent<engine::AlphaGroup>() : nullptr;
        const auto* rect = b ? b->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!group || !rect) {
            continue;
        }
        bool covers = false;
        // Without a camera, or while the slot is hidden, nothing counts as covered and the slot
        // drifts back to full alpha.
        if (cam && b->gameObject().activeInHierarchy()) {
            const engine::Rect r = rect->screenRect();
            const auto any = [&](const auto& list) {
                for (const auto* figure : list) {
                    if (!covers && Behind(*cam, figure->transform().position(), r)) {
                        covers = true;
                    }
                }
            };
            any(Police::GetAll());
            any(PoliceCar::GetAll());
            any(BodyGuard::GetAll());
            any(Toro::GetAll());
        }
        const float goal = covers ? kSeeThrough : 1.0f;
        const float a = group->alpha();
        // Moves by at most one step and stops exactly on the goal: with a step of 0.1 and a goal
        // of 1, 0.85 goes to 0.95 and then to 1, not 1.05.
        group->SetAlpha(a < goal ? std::min(goal, a + kSeeThroughRate * dt)
                                 : std::max(goal, a - kSeeThroughRate * dt));
    }
}

void GameplayUI::OnCreate() {
    Claim();
    if (gameplay_ui) {
        gameplay_ui->SetAlpha(0.0f);
    }
    if (breaking_news) {
        breaking_news->SetAlpha(1.0f);
    }
}

void GameplayUI::OnDestroy() {
    Release();
}

void GameplayUI::Start() {
    const LevelData* level = TheLevel::GetLevel();
    if (!level) {
        return;
    }
    // The tutorial number is taken once here, whereas the title and the goal distance are read
    // again each frame.
    show_tuto = level->show_tuto;
    if (cash_txt) {
        cash_txt->SetValueInstant(0);
    }
}

void GameplayUI::Update() {
    const LevelData* level = TheLevel::GetLevel();
    TheGame* game = TheGame::Get();
    if (!level || !game) {
        return;
    }
    PlayerCharacter* hero = PlayerCharacter::Get();
    TheCamera* camera = TheCamera::Get();
    // With no camera there is no intro to wait for, so the HUD appears at once.
    const bool intro = camera && camera->IsCameraIntro();

    if (level_txt) {
        level_txt->text = UpperCase(level->title);
    }
    if (distance_bar) {
        // The hero runs on past the line while the escape plays; the count
        // stops at the goal.
        distance_bar->value = hero ? std::min(hero->GetDistance(), level->win_distance) : 0.0f;
        distance_bar->value_max = level->win_distance;
    }
    ShowLives(hero, world().time().deltaTime());
    // What the run has picked up, from nothing: the reward is not his yet.
    if (cash_txt) {
        cash_txt->target_value = game->GetCashCollected();
    }
    if (star_txt) {
        star_txt->text = std::to_string(game->GetStarCollected());
    }
    if (zorbel_bar) {
        zorbel_bar->value = game->GetZorbelCollected();
        zorbel_bar->max_value = kZorbelMax;
    }
    // An ended run has no pause to offer, so its button does not sit there
    // refusing taps.
    if (menu_button) {
        menu_button->SetActive(!game->HasEnded());
    }
    if (countdown_txt) {
        const int32_t count = game->CountShown();
        countdown_txt->gameObject().SetActive(count > 0);
        countdown_txt->text = std::to_string(count);
    }
    const bool jet = game->IsJetMode();
    if (jet_title) {
        jet_title->gameObject().SetActive(jet);
    }
    if (button_group) {
        button_group->SetActive(!jet);
    }
    if (joystick_center) {
        if (PlayerControls* controls = PlayerControls::Get()) {
            joystick_center->anchored_position =
                engine::Vec2(controls->move.x * kKnobTravel, controls->move.y * kKnobTravel);
        }
    }
    // One-way switch: a later intro would hide the steering hints but not bring the breaking news
    // back.
    if (!started && !intro) {
        started = true;
        if (breaking_news) {
            breaking_news->SetAlpha(0.0f);
        }
        if (gameplay_ui) {
            gameplay_ui->SetAlpha(1.0f);
        }
    }
    // The hint shows while the finger is up, so it never covers what the
    // player is steering towards.
    const bool hint = !world().input().mouseHeld() && !intro && !game->HasEnded();
    // The helicopter's word stands where the steering hint does: while it is
    // up, the steering hint waits.
    const bool told = helicopter_hint && helicopter_hint->IsVisible();
    if (show_tuto == 1 && tutorial1) {
        tutorial1->SetVisible(hint);
    } else if (show_tuto == 2 && tutorial2) {
        tutorial2->SetVisible(hint && !told);
    }

    // Runs after `told` was read, so the second tutorial responds to a change in this hint on the
    // next frame at the earliest.
    ShowHelicopterHint(*level, world().time().deltaTime());
    SeeThroughSlots(world().time().deltaTime());

    const engine::Input& in = world().input();
    // Both keys share one test, so pressing them in the same frame fires the first slot once.
    if (in.keyWentDown(engine::Key::Space) || in.keyWentDown(engine::Key::Num1)) {
        PressSlot(0);
    }
    if (in.keyWentDown(engine::Key::Num2)) {
        PressSlot(1);
    }
    if (in.keyWentDown(engine::Key::Num3)) {
        PressSlot(2);
    }
}

void GameplayUI::ShowHelicopterHint(const LevelData& level, float dt) {
    if (!helicopter_hint || level.helicopter_hint.empty()) {
        return;
    }
    const Helico* helico = Helico::Get();
    // Told once in the life of this HUD: a helicopter that becomes active again does not repeat
    // the hint.
    if (!helicopter_told_ && helico && helico->IsActive()) {
        helicopter_told_ = true;
        helicopter_hint_left_ = kHelicopterHintSeconds;
        if (helicopter_hint_txt) {
            helicopter_hint_txt->text = level.helicopter_hint;
        }
        helicopter_hint->Show(false);
    }
    // On scaled time, so a pause does not eat the reading time.
    if (helicopter_hint_left_ > 0.0f) {
        helicopter_hint_left_ -= dt;
        // The enclosing test stops passing once the time is used up, so Hide is called a single
        // time.
        if (helicopter_hint_left_ <= 0.0f) {
            helicopter_hint->Hide(false);
        }
    }
}

void GameplayUI::ShowLives(const PlayerCharacter* hero, float dt) {
    if (!hero) {
        return;
    }
    if (life_bar) {
        life_bar->max_value = hero->life;
        // With 3 lives and 1 tackle the bar shows 2; tackles beyond the last life keep it at 0.
        life_bar->value = std::max(0, hero->life - hero->tackle_count);
    }
    // A tackle, or the blow that ends the run, reddens the screen.
    const int32_t hits = hero->tackle_count + (hero->IsDead() ? 1 : 0);
    if (hits > tackles_seen_) {
        flash_ = kFlashAlpha;
    }
    // Stored even when the count has dropped; keeping the old maximum would swallow the flash of
    // the next tackle.
    tackles_seen_ = hits;
    flash_ = std::max(0.0f, flash_ - kFlashFade * dt);
    if (tackle_flash) {
        tackle_flash->colour.a = flash_;
        // The image is switched off at zero alpha rather than left drawing an invisible overlay.
        tackle_flash->SetEnabled(flash_ > 0.0f);
    }
}

void GameplayUI::PressSlot(size_t slot) {
    // Keys skip the button's own refusal: a key fires even while cooling down.
    // A held run takes nothing, though: the hands are on the menu or the count.
    if (const TheGame* game = TheGame::Get(); game && game->IsPaused()) {
        return;
    }
    // A free slot holds no ability, so its key does nothing.
    if (slot < ability_btns.size() && ability_btns[slot] && ability_btns[slot]->ability) {
        ability_btns[slot]->OnClick();
    }
}

void GameplayUI::AddAbilityButton(AbilityType type, int32_t level) {
    // A repeated grant is ignored: the button keeps its first level and its running cooldown.
    if (HasAbilityButton(type)) {
        return;
    }
    const AbilityData* entry = AbilityData::Get(type);
    if (!entry || !entry->activate_ability) {
        return;
    }
    // Slots are handed out from index 0 upward and not reclaimed here. With three buttons, a
    // fourth ability gets none and the call simply returns.
    if (ability_index < static_cast<int32_t>(ability_btns.size())) {
        if (AbilityButtonGame* b = ability_btns[static_cast<size_t>(ability_index)]) {
            b->SetAbility(entry, level);
        }
        ++ability_index;
    }
}

// Null means that no slot holds the ability, so callers must check the result.
AbilityButtonGame* GameplayUI::GetAbilityButton(AbilityType type) const {
    for (AbilityButtonGame* b : ability_btns) {
        if (b && b->ability && b->ability->type == type) {
            return b;
        }
    }
    return nullptr;
}

} // namespace game
