#include "content/ui/RunHudTemplate.h"

#include "content/sounds/GameSounds.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/AbilityButtonGame.h"
#include "game/core/GameplayUI.h"
#include "game/core/TheGame.h"
#include "game/meta/AbilityButton.h"
#include "game/meta/AbilityNewPanel.h"
#include "game/meta/AbilitySelectPanel.h"
#include "game/meta/EndGamePanel.h"
#include "game/ui/GameMenuPanel.h"
#include "game/ui/IconBar.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/RollValueFX.h"
#include "game/ui/UIPanel.h"

#include <string>

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::World;

namespace {

const Vec4 kShade{0.0f, 0.0f, 0.0f, 0.45f};
const Vec4 kTitlePlate{0.01f, 0.01f, 0.03f, 0.8f};

// Makes a centred row of three icons, scaled by `icon`, for both the HUD (90) and the end panel
// (120). Icons stand 1.15 icons apart, so the row spans 3.3 icons and fits the node's 3.4.
game::IconBar* ZorbelRow(World& world, GameObject* parent, Vec2 anchor, Vec2 position, float icon) {
    GameObject* row = UiKit::Node(world, parent, "Zorbels", anchor, {icon * 3.4f, icon}, position);
    auto* bar = row->AddComponent<game::IconBar>();
    bar->sprite_full = "zorbel";
    bar->sprite_empty = "zorbel_empty";
    bar->max_value = game::GameplayUI::kZorbelMax;
    // The 3 is separate from kZorbelMax above: raising that constant adds no icon here, and the
    // offset of 1 below centres a row of three only.
    for (int i = 0; i < 3; ++i) {
        bar->icons.push_back(UiKit::Picture(world, row, "Zorbel" + std::to_string(i),
                                            "zorbel_empty", {0.5f, 0.5f}, {icon, icon},
                                            {(static_cast<float>(i) - 1.0f) * icon * 1.15f, 0}));
    }
    return bar;
}

// The robber's lives, hearts from the left: full for each tackle he can still
// take, empty for those taken. Room for the most a run can give (Dodge).
game::IconBar* LifeRow(World& world, GameObject* parent, Vec2 anchor, Vec2 corner, float icon) {
    // Each heart gets 1.15 icons of width. `corner` gives the row's left edge and its vertical
    // middle, and since nodes are placed by their centre, half the width is added to x; a corner
    // at 40 keeps the left edge at 40.
    const float width = icon * 1.15f * static_cast<float>(RunHudTemplate::kLifeIcons);
    GameObject* row = UiKit::Node(world, parent, "Lives", anchor, {width, icon},
                                  {corner.x + width / 2.0f, corner.y});
    auto* bar = row->AddComponent<game::IconBar>();
    // Unlike ZorbelRow, this leaves max_value at its default: the hearts built are room for lives,
    // not a count of them.
    bar->sprite_full = "life";
    bar->sprite_empty = "life_empty";
    for (int i = 0; i < RunHudTemplate::kLifeIcons; ++i) {
        // Measured from the row's left edge, so the first heart stays put however many follow.
        // With icons of 64 the centres are at 32, 105.6 and 179.2.
        engine::Image* heart =
            UiKit::Sticker(world, row, "Life" + std::to_string(i), "life", {0.0f, 0.5f},
                           {icon, icon}, {icon * (0.5f + 1.15f * static_cast<float>(i)), 0});
        bar->icons.push_back(heart);
    }
    return bar;
}

game::UIPanel* Hint(World& world, GameObject* parent, const std::string& name,
                    const std::string& text, float y, engine::Text** label = nullptr) {
    auto* panel = UiKit::Panel<game::UIPanel>(world, parent, name);
    // Hints never take the finger that they describe. The panel finds its
    // group only once the tree is built, so it is reached through the object.
    panel->gameObject().GetComponent<engine::AlphaGroup>()->blocks_pointer = false;
    engine::Image* back = UiKit::Sticker(world, &panel->gameObject(), "Back", "", UiKit::kBottom,
                                         {900, 150}, {0, y}, kShade);
    engine::Text* words =
        UiKit::Label(world, &back->gameObject(), "Text", text, 52, UiKit::kCentre, {860, 140});
    if (label) {
        *label = words;
    }
    return panel;
}

// The first level's hint: what wins it is the dynamite, so the hint stands
// beside the first ability slot and points at it. It keeps to the slot's
// corner of the screen, whatever the window's shape.
game::UIPanel* ThrowHint(World& world, GameObject* parent) {
    auto* panel = UiKit::Panel<game::UIPanel>(world, parent, "ThrowHint");
    panel->gameObject().GetComponent<engine::AlphaGroup>()->blocks_pointer = false;
    engine::Image* back = UiKit::Sticker(world, &panel->gameObject(), "Back", "", UiKit::kTopRight,
                                         {700, 170}, {-640, -555}, kShade);
    UiKit::Label(world, &back->gameObject(), "Text",
                 "Tap the dynamite to throw it!\nOr touch above, let go to aim", 44, UiKit::kCentre,
                 {680, 160});
    UiKit::Sticker(world, &panel->gameObject(), "Arrow", "hint_arrow", UiKit::kTopRight, {90, 110},
                   {-235, -555});
    return panel;
}

void BuildHud(World& world, GameObject* canvas, const char* story) {
    GameObject* hud = UiKit::Fill(world, canvas, "GameplayUI");
    auto* ui = hud->AddComponent<game::GameplayUI>();

    // Behind the rest of the HUD: the red of a tackle over the whole picture.
    GameObject* flash = UiKit::Fill(world, hud, "TackleFlash");
    ui->tackle_flash = flash->AddComponent<engine::Image>("", Vec4(0.85f, 0.05f, 0.05f, 0.0f));
    ui->tackle_flash->raycast_target = false;
    ui->tackle_flash->SetEnabled(false);

    GameObject* play = UiKit::Fill(world, hud, "Play");
    ui->gameplay_ui = play->AddComponent<engine::AlphaGroup>();
    ui->gameplay_ui->blocks_pointer = true;

    // The title sits on a dark plate, so it reads against any sky (a contrast
    // of at least 4.5 to 1 over the brightest).
    UiKit::Sticker(world, play, "LevelPlate", "", UiKit::kTop, {720, 96}, {0, -90}, kTitlePlate);
    ui->level_txt =
        UiKit::Label(world, play, "Level", "", 64, UiKit::kTop, {900, 90}, {0, -90}, UiKit::kGold);

    ui->distance_bar = UiKit::Bar(world, play, "Distance", UiKit::kTop, {760, 56}, {0, -175},
                                  kShade, Vec4(0.3f, 0.8f, 0.35f, 1.0f), 38);

    // A shade behind the takings and the stars, so the pale green figure and
    // the gold one read on the snow's white as well as on the city's grey.
    UiKit::Sticker(world, play, "CashShade", "", UiKit::kTopLeft, {350, 120}, {205, -290}, kShade)
        ->raycast_target = false;
    UiKit::Sticker(world, play, "StarShade", "", UiKit::kTopRight, {300, 120}, {-170, -290}, kShade)
        ->raycast_target = false;
    ui->cash_icon =
        UiKit::Sticker(world, play, "CashIcon", "cash", UiKit::kTopLeft, {110, 110}, {95, -290});
    engine::Text* cash = UiKit::Label(world, play, "Cash", "", 60, UiKit::kTopLeft, {360, 100},
                                      {340, -290}, Vec4(0.6f, 1.0f, 0.6f, 1.0f));
    cash->alignment = engine::Text::Alignment::MiddleLeft;
    ui->cash_txt = cash->gameObject().AddComponent<game::RollValueFX>();

    UiKit::Sticker(world, play, "StarIcon", "star", UiKit::kTopRight, {100, 100}, {-230, -290});
    ui->star_txt = UiKit::Label(world, play, "Stars", "0", 60, UiKit::kTopRight, {140, 100},
                                {-110, -290}, UiKit::kGold);

    ui->zorbel_bar = ZorbelRow(world, play, UiKit::kTop, {0, -290}, 90);
    ui->life_bar = LifeRow(world, play, UiKit::kTopLeft, {40, -400}, 64);

    ui->menu_button = &UiKit::ButtonWith(world, play, "MenuButton", "pause", "", UiKit::kTopRight,
                                         {110, 110}, {-80, -80},
                                         [] {
                                             if (game::TheGame* run = game::TheGame::Get()) {
                                                 run->OpenMenu();
                                             }
                                         })
                           ->gameObject();

    // Ability slots, a column on the right between the top bar and the hero's
    // depth: there the screen shows pavement and the far road, so the buttons
    // never stand over the lanes where cars and missiles come at him, nor in
    // the steering strip at the bottom.
    ui->button_group =
        UiKit::Node(world, play, "Abilities", UiKit::kTopRight, {200, 520}, {-115, -730});
    for (int i = 0; i < RunHudTemplate::kAbilitySlots; ++i) {
        GameObject* slot =
            UiKit::Node(world, ui->button_group, "Slot" + std::to_string(i), {0.5f, 1.0f},
                        {150, 150}, {0, -85 - static_cast<float>(i) * 170});
        slot->AddComponent<engine::Image>("slot");
        slot->AddComponent<engine::AlphaGroup>(); // fades while a figure passes behind
        auto* button = slot->AddComponent<engine::Button>();
        auto* ab = slot->AddComponent<game::AbilityButtonGame>();
        ab->button = button;
        ab->icon = UiKit::Sticker(world, slot, "Icon", "", UiKit::kCentre, {126, 126});
        ab->fill = UiKit::Sticker(world, slot, "Cooldown", "cooldown", UiKit::kCentre, {134, 134});
        ab->fill->fill_method = engine::Image::FillMethod::Radial360;
        ab->fill->fill_origin = engine::Image::FillOrigin::Top;
        UiKit::Label(world, slot, "Key", std::to_string(i + 1), 36, {0.0f, 0.0f}, {50, 50},
                     {18, 18}, UiKit::kGold);
        ui->ability_btns.push_back(ab);
    }

    // The steering knob sits in the bottom quarter, where the finger steers.
    GameObject* track = UiKit::Node(world, play, "Joystick", UiKit::kBottom, {300, 110}, {0, 150});
    track->AddComponent<engine::Image>("knob_track")->raycast_target = false;
    engine::Image* knob = UiKit::Sticker(world, track, "Knob", "knob", UiKit::kCentre, {100, 100});
    ui->joystick_center = knob->gameObject().GetComponent<engine::RectTransform>();

    ui->jet_title =
        UiKit::Sticker(world, play, "JetTitle", "news_banner", UiKit::kTop, {760, 120}, {0, -590});
    UiKit::Label(world, &ui->jet_title->gameObject(), "Text", "JET MODE", 70, UiKit::kCentre,
                 {740, 110});

    ui->tutorial1 = ThrowHint(world, hud);
    ui->tutorial2 = Hint(world, hud, "Tutorial2", "Slide here to steer, touch above to throw", 330);
    ui->helicopter_hint = Hint(world, hud, "HelicopterHint", "", 330, &ui->helicopter_hint_txt);

    // Big and alone in the middle: the player's eyes are on the street.
    ui->countdown_txt = UiKit::Label(world, hud, "Countdown", "", 260, UiKit::kCentre, {400, 320},
                                     {0, 300}, UiKit::kGold);
    ui->countdown_txt->gameObject().SetActive(false);

    GameObject* news = UiKit::Fill(world, hud, "BreakingNews");
    ui->breaking_news = news->AddComponent<engine::AlphaGroup>();
    ui->breaking_news->blocks_pointer = false;
    engine::Image* banner =
        UiKit::Sticker(world, news, "Banner", "news_banner", {0.5f, 0.0f}, {1080, 300}, {0, 360});
    // A news strip runs the screen's width, as the phone's layout has it: in a
    // landscape window, too, it reads as the channel's band rather than a card.
    auto* strip = banner->gameObject().GetComponent<engine::RectTransform>();
    strip->anchor_min = {0.0f, 0.0f};
    strip->anchor_max = {1.0f, 0.0f};
    strip->size_delta = {0.0f, 300.0f};
    UiKit::Label(world, &banner->gameObject(), "Headline", "BREAKING NEWS", 84, {0.5f, 0.65f},
                 {1000, 110}, {0, 0}, UiKit::kGold);
    UiKit::Label(world, &banner->gameObject(), "Story", story, 54, {0.5f, 0.3f}, {1000, 90});
}

void BuildMenu(World& world, GameObject* canvas) {
    auto* menu = UiKit::Panel<game::GameMenuPanel>(world, canvas, "GameMenuPanel");
    menu->menu_sound = GameSounds::kMenu;
    GameObject* root = &menu->gameObject();
    root->AddComponent<engine::Image>("", UiKit::kDim);
    GameObject* box =
        &UiKit::Picture(world, root, "Box", "panel", UiKit::kCentre, {760, 860})->gameObject();
    UiKit::Label(world, box, "Title", "Paused", 80, UiKit::kTop, {700, 120}, {0, -100},
                 UiKit::kGold);
    UiKit::ButtonWith(world, box, "Resume", "button_green", "Resume", UiKit::kCentre, {520, 140},
                      {0, 110}, [menu] { menu->OnClickResume(); });
    UiKit::ButtonWith(world, box, "Restart", "button_blue", "Restart", UiKit::kCentre, {520, 140},
                      {0, -60}, [menu] { menu->OnClickRestart(); });
    UiKit::ButtonWith(world, box, "Quit", "button_red", "Quit", UiKit::kCentre, {520, 140},
                      {0, -230}, [menu] { menu->OnClickQuit(); });
}

void BuildEndPanel(World& world, GameObject* canvas) {
    auto* end = UiKit::Panel<game::EndGamePanel>(world, canvas, "EndGamePanel");
    GameObject* root = &end->gameObject();
    root->AddComponent<engine::Image>("", UiKit::kDim);
    end->win_box = "panel_win";
    end->fail_box = "panel_fail";
    end->box = UiKit::Picture(world, root, "Box", "panel_win", UiKit::kCentre, {900, 1250});
    // In a landscape window: what happened and what it brought on the left,
    // the pay and the ways on to the right.
    constexpr float kLeft = -470.0f;
    constexpr float kRight = 470.0f;
    UiKit::Landscape(end->box, UiKit::kCentre, {1900, 1050});
    GameObject* box = &end->box->gameObject();
    end->title = UiKit::Label(world, box, "Title", "", 110, UiKit::kTop, {840, 160}, {0, -130},
                              UiKit::kGold);
    UiKit::Landscape(end->title, UiKit::kTop, {840, 160}, {kLeft, -150});
    end->reason = UiKit::Label(world, box, "Reason", "", 42, UiKit::kTop, {840, 170}, {0, -300});
    UiKit::Landscape(end->reason, UiKit::kTop, {840, 200}, {kLeft, -340});
    UiKit::Landscape(
        UiKit::Sticker(world, box, "CashIcon", "cash", UiKit::kCentre, {110, 110}, {-200, 190}),
        UiKit::kCentre, {110, 110}, {kLeft - 200, -80});
    end->cash_gain =
        UiKit::Label(world, box, "Cash", "0", 70, UiKit::kCentre, {400, 110}, {80, 190});
    UiKit::Landscape(end->cash_gain, UiKit::kCentre, {400, 110}, {kLeft + 80, -80});
    UiKit::Landscape(
        UiKit::Sticker(world, box, "StarIcon", "star", UiKit::kCentre, {100, 100}, {-200, 75}),
        UiKit::kCentre, {100, 100}, {kLeft - 200, -200});
    end->star_gain =
        UiKit::Label(world, box, "Stars", "0", 70, UiKit::kCentre, {400, 110}, {80, 75});
    UiKit::Landscape(end->star_gain, UiKit::kCentre, {400, 110}, {kLeft + 80, -200});
    end->zorbel_bar = ZorbelRow(world, box, UiKit::kCentre, {0, -30}, 90);
    UiKit::Landscape(end->zorbel_bar, UiKit::kCentre, {90 * 3.4f, 90}, {kLeft, -330});
    // An escape's pay, line by line: names on the left, figures on the right.
    end->pay_labels =
        UiKit::Label(world, box, "PayLabels", "", 38, UiKit::kCentre, {340, 230}, {-150, -200});
    end->pay_labels->alignment = engine::Text::Alignment::MiddleLeft;
    UiKit::Landscape(end->pay_labels, UiKit::kCentre, {400, 380}, {kRight - 190, 230});
    end->pay_values = UiKit::Label(world, box, "PayValues", "", 38, UiKit::kCentre, {300, 230},
                                   {170, -200}, UiKit::kGold);
    end->pay_values->alignment = engine::Text::Alignment::MiddleRight;
    UiKit::Landscape(end->pay_values, UiKit::kCentre, {340, 380}, {kRight + 200, 230});
    end->next_button =
        &UiKit::ButtonWith(world, box, "Next", "button_green", "Continue", UiKit::kBottom,
                           {560, 150}, {0, 140}, [end] { end->OnClickContinue(); })
             ->gameObject();
    UiKit::Landscape(end->next_button, UiKit::kBottom, {560, 150}, {kRight, 130});
    end->restart_button =
        &UiKit::ButtonWith(world, box, "Restart", "button_blue", "Try again", UiKit::kBottom,
                           {560, 150}, {0, 310}, [end] { end->OnClickRestart(); })
             ->gameObject();
    UiKit::Landscape(end->restart_button, UiKit::kBottom, {560, 150}, {kRight, 300});
    end->map_button = &UiKit::ButtonWith(world, box, "Map", "button_yellow", "Map", UiKit::kBottom,
                                         {560, 150}, {0, 140}, [end] { end->OnClickQuit(); })
                           ->gameObject();
    UiKit::Landscape(end->map_button, UiKit::kBottom, {560, 150}, {kRight, 130});
}

game::AbilityButton* ChoiceButton(World& world, GameObject* parent, const std::string& name,
                                  const std::string& group, Vec2 position) {
    GameObject* o = UiKit::Node(world, parent, name, UiKit::kCentre, {240, 300}, position);
    o->AddComponent<engine::Image>("", Vec4(1.0f, 1.0f, 1.0f, 0.0f)); // takes the tap
    o->AddComponent<engine::Button>();
    auto* b = o->AddComponent<game::AbilityButton>();
    b->group = group;
    b->glow = UiKit::Sticker(world, o, "Glow", "glow", {0.5f, 0.6f}, {260, 260});
    b->icon = UiKit::Sticker(world, o, "Icon", "", {0.5f, 0.6f}, {190, 190});
    b->title = UiKit::Label(world, o, "Title", "", 36, {0.5f, 0.0f}, {260, 70}, {0, 30});
    b->arrow =
        &UiKit::Picture(world, o, "Arrow", "arrow", UiKit::kTop, {70, 70}, {0, 30})->gameObject();
    b->badge =
        &UiKit::Label(world, o, "New", "New!", 34, {0.85f, 0.9f}, {130, 50}, {0, 0}, UiKit::kGold)
             ->gameObject();
    b->badge->SetActive(false);
    b->level =
        UiKit::Label(world, o, "Level", "", 32, {0.15f, 0.9f}, {110, 44}, {0, 0}, UiKit::kGold);
    return b;
}

void BuildChoicePanels(World& world, GameObject* canvas) {
    auto* pick = UiKit::Panel<game::AbilitySelectPanel>(world, canvas, "AbilitySelectPanel");
    GameObject* proot = &pick->gameObject();
    proot->AddComponent<engine::Image>("", UiKit::kDim);
    GameObject* pbox =
        &UiKit::Picture(world, proot, "Box", "panel", UiKit::kCentre, {1000, 1300})->gameObject();
    // A landscape window takes a page in one row.
    UiKit::Landscape(pbox, UiKit::kCentre, {2100, 1100});
    UiKit::Label(world, pbox, "Title", "Take up to 3 into this run", 60, UiKit::kTop, {940, 120},
                 {0, -100}, UiKit::kGold);
    // A page of slots, three across; more abilities turn the page.
    constexpr int kColumns = 3;
    for (int i = 0; i < RunHudTemplate::kSelectSlots; ++i) {
        const float x = (static_cast<float>(i % kColumns) - 1.0f) * 290.0f;
        const float y = 310.0f - static_cast<float>(i / kColumns) * 380.0f;
        pick->buttons.push_back(
            ChoiceButton(world, pbox, "Choice" + std::to_string(i), "", {x, y}));
        const float across = static_cast<float>(RunHudTemplate::kSelectSlots - 1) / 2.0f;
        UiKit::Landscape(pick->buttons.back(), UiKit::kCentre, {240, 300},
                         {(static_cast<float>(i) - across) * 320.0f, 170.0f});
    }
    pick->prev_btn = UiKit::ButtonWith(world, pbox, "PageBack", "button_blue", "<", UiKit::kCentre,
                                       {140, 110}, {-220, -300}, [pick] { pick->OnClickPrev(); });
    UiKit::Landscape(pick->prev_btn, UiKit::kCentre, {140, 110}, {-220, -130});
    pick->next_btn = UiKit::ButtonWith(world, pbox, "PageOn", "button_blue", ">", UiKit::kCentre,
                                       {140, 110}, {220, -300}, [pick] { pick->OnClickNext(); });
    UiKit::Landscape(pick->next_btn, UiKit::kCentre, {140, 110}, {220, -130});
    pick->page_text =
        UiKit::Label(world, pbox, "Page", "", 48, UiKit::kCentre, {240, 90}, {0, -300});
    UiKit::Landscape(pick->page_text, UiKit::kCentre, {240, 90}, {0, -130});
    pick->count_text =
        UiKit::Label(world, pbox, "Count", "", 40, UiKit::kBottom, {940, 110}, {0, 235});
    pick->confirm_btn =
        UiKit::ButtonWith(world, pbox, "Confirm", "button_green", "Go!", UiKit::kBottom, {440, 140},
                          {0, 110}, [pick] { pick->OnClickConfirm(); });

    auto* offer = UiKit::Panel<game::AbilityNewPanel>(world, canvas, "AbilityNewPanel");
    GameObject* oroot = &offer->gameObject();
    oroot->AddComponent<engine::Image>("", UiKit::kDim);
    GameObject* obox =
        &UiKit::Picture(world, oroot, "Box", "panel_win", UiKit::kCentre, {960, 1000})
             ->gameObject();
    // A landscape window: the offers on the left, what the chosen one does and
    // the way on to the right of them.
    constexpr float kOffersX = -430.0f;
    constexpr float kAboutX = 470.0f;
    UiKit::Landscape(obox, UiKit::kCentre, {1900, 860});
    offer->title = UiKit::Label(world, obox, "Title", "", 96, UiKit::kTop, {900, 140}, {0, -110},
                                UiKit::kGold);
    UiKit::Landscape(offer->title, UiKit::kTop, {1700, 140}, {0, -110});
    // The panel spaces the offers across their row by how many there are.
    GameObject* offers = UiKit::Node(world, obox, "Offers", UiKit::kCentre, {900, 300}, {0, 120});
    UiKit::Landscape(offers, UiKit::kCentre, {900, 300}, {kOffersX, -30});
    offer->button1 = ChoiceButton(world, offers, "Offer1", "new_ability", {-290, 0});
    offer->button2 = ChoiceButton(world, offers, "Offer2", "new_ability", {0, 0});
    offer->button3 = ChoiceButton(world, offers, "Offer3", "new_ability", {290, 0});
    offer->spacing = 290.0f;
    offer->desc = UiKit::Label(world, obox, "Desc", "", 44, UiKit::kCentre, {860, 160}, {0, -150});
    UiKit::Landscape(offer->desc, UiKit::kCentre, {760, 280}, {kAboutX, 40});
    offer->confirm_button =
        UiKit::ButtonWith(world, obox, "Confirm", "button_green", "Take it", UiKit::kBottom,
                          {440, 140}, {0, 110}, [offer] { offer->OnClickConfirm(); });
    UiKit::Landscape(offer->confirm_button, UiKit::kBottom, {440, 140}, {kAboutX, 110});
}

} // namespace

GameObject* RunHudTemplate::Build(World& world, const char* story) {
    // Order 0 puts the whole HUD under the curtain, whose canvas has order 100.
    GameObject* canvas = UiKit::Canvas(world, "HudCanvas", 0);
    // The tree is made within a single Build call because components look up their neighbours only
    // once it is complete, as the hints' alpha group shows; fields set by the builders are then
    // already in place.
    world.Build([&] {
        BuildHud(world, canvas, story);
        BuildMenu(world, canvas);
        // Later siblings lie over earlier ones: the new-ability panel opens over
        // the end panel, so the choice panels come after it.
        BuildEndPanel(world, canvas);
        BuildChoicePanels(world, canvas);
    });
    return canvas;
}

} // namespace content
