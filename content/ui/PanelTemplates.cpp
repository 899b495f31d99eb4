/*
 * Puts together the curtain, the greeting, the daily gift and the settings. Each builder makes the
 * panel component on a root object and lays an image over that root; all but the curtain then add
 * a box with the texts and buttons inside it. Parts that a panel has to change later are stored in
 * its fields as they are made. Buttons call back through a captured raw pointer, so the panel has
 * to be made before them and live as long as they do. Only the greeting has a second layout for a
 * landscape window.
 */
#include "content/ui/PanelTemplates.h"

#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/RewardPanel.h"
#include "game/ui/BlackPanel.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/WelcomePanel.h"

namespace content {

using engine::Vec2;
using engine::Vec4;

game::BlackPanel* PanelTemplates::BuildCurtain(engine::World& world) {
    engine::GameObject* canvas = UiKit::Canvas(world, "CurtainCanvas", kCurtainSortOrder);
    auto* panel = UiKit::Panel<game::BlackPanel>(world, canvas, "BlackPanel");
    // The picture itself is fully opaque black, so any lighter shade during a fade has to come
    // from the panel and not from this colour.
    panel->gameObject().AddComponent<engine::Image>("", Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    return panel;
}

game::WelcomePanel* PanelTemplates::BuildWelcome(engine::World& world, engine::GameObject* canvas,
                                                 const std::string& title,
                                                 const std::string& body) {
    auto* panel = UiKit::Panel<game::WelcomePanel>(world, canvas, "WelcomePanel");
    engine::GameObject* root = &panel->gameObject();
    root->AddComponent<engine::Image>("", UiKit::kDim); // keeps taps off what lies behind
    engine::Image* box = UiKit::Picture(world, root, "Box", "panel", UiKit::kCentre, {900, 900});
    // A landscape window reads the greeting in longer lines on a wider card,
    // so it stands lower and leaves more of the place it greets in sight.
    UiKit::Landscape(box, UiKit::kCentre, {1500, 680});
    engine::GameObject* b = &box->gameObject();
    UiKit::Landscape(UiKit::Label(world, b, "Title", title, 84, {0.5f, 1.0f}, {820, 120}, {0, -110},
                                  UiKit::kGold),
                     UiKit::kTop, {1400, 120}, {0, -100});
    // In the lower landscape card the text runs from 130 down to -90 about the middle. That leaves
    // 50 to the title above, which ends at 180, and 50 to the button below, which starts at -140;
    // a taller text area eats into both.
    UiKit::Landscape(UiKit::Label(world, b, "Body", body, 46, UiKit::kCentre, {780, 400}, {0, 40}),
                     UiKit::kCentre, {1360, 220}, {0, 20});
    UiKit::ButtonWith(world, b, "Close", "button_green", "Let's go!", {0.5f, 0.0f}, {460, 140},
                      {0, 130}, [panel] { panel->Hide(false); });
    return panel;
}

game::RewardPanel* PanelTemplates::BuildReward(engine::World& world, engine::GameObject* canvas) {
    auto* panel = UiKit::Panel<game::RewardPanel>(world, canvas, "RewardPanel");
    engine::GameObject* root = &panel->gameObject();
    root->AddComponent<engine::Image>("", UiKit::kDim);
    engine::Image* box =
        UiKit::Picture(world, root, "Box", "panel_win", UiKit::kCentre, {860, 860});
    engine::GameObject* b = &box->gameObject();
    UiKit::Label(world, b, "Title", "Daily gift", 84, {0.5f, 1.0f}, {800, 120}, {0, -110},
                 UiKit::kGold);
    // Icon and figure of a row share a height, 90 for cash and -80 for stars, so move them in
    // pairs. The figures start empty and show nothing until the panel's texts are filled.
    panel->cash_img =
        UiKit::Picture(world, b, "CashIcon", "cash", UiKit::kCentre, {150, 150}, {-210, 90});
    panel->cash_txt = UiKit::Label(world, b, "Cash", "", 80, UiKit::kCentre, {420, 130}, {90, 90});
    panel->star_img =
        UiKit::Picture(world, b, "StarIcon", "star", UiKit::kCentre, {130, 130}, {-210, -80});
    panel->star_txt =
        UiKit::Label(world, b, "Stars", "", 80, UiKit::kCentre, {420, 130}, {90, -80});
    UiKit::ButtonWith(world, b, "Claim", "button_yellow", "Claim", {0.5f, 0.0f}, {440, 140},
                      {0, 120}, [panel] { panel->OnClickClaim(); });
    return panel;
}

game::SettingsPanel* PanelTemplates::BuildSettings(engine::World& world,
                                                   engine::GameObject* canvas) {
    // Has to come before the switches, because their first pictures are read from its audio_on and
    // vibrate_on.
    auto* panel = UiKit::Panel<game::SettingsPanel>(world, canvas, "SettingsPanel");
    engine::GameObject* root = &panel->gameObject();
    root->AddComponent<engine::Image>("", UiKit::kDim);
    engine::GameObject* b =
        &UiKit::Picture(world, root, "Box", "panel", UiKit::kCentre, {860, 900})->gameObject();
    UiKit::Label(world, b, "Title", "Settings", 84, {0.5f, 1.0f}, {800, 120}, {0, -110},
                 UiKit::kGold);
    // A switch shows its state on its own picture.
    engine::Button* sound =
        UiKit::ButtonWith(world, b, "Sound", panel->audio_on, "", UiKit::kCentre, {220, 220},
                          {-190, 80}, [panel] { panel->OnClickAudio(); });
    // The panel needs the picture and ButtonWith returns the Button, so the Image is fetched from
    // the same object. It starts with the "on" picture whatever the setting is, and has to be
    // changed through this pointer when sound is off.
    panel->audio_button = sound->gameObject().GetComponent<engine::Image>();
    engine::Button* buzz =
        UiKit::ButtonWith(world, b, "Vibration", panel->vibrate_on, "", UiKit::kCentre, {220, 220},
                          {190, 80}, [panel] { panel->OnClickVibrate(); });
    panel->vibration_button = buzz->gameObject().GetComponent<engine::Image>();
    // Each caption shares its switch's x, -190 or 190. The switch ends at 80 - 110 = -30 and the
    // caption starts at -45, just below it.
    UiKit::Label(world, b, "SoundLabel", "Sound", 48, UiKit::kCentre, {300, 70}, {-190, -80});
    UiKit::Label(world, b, "VibrationLabel", "Vibration", 48, UiKit::kCentre, {300, 70},
                 {190, -80});
    UiKit::ButtonWith(world, b, "OK", "button_green", "OK", {0.5f, 0.0f}, {400, 140}, {0, 130},
                      [panel] { panel->OnClickOK(); });
    return panel;
}

} // namespace content
