/*
 * Builds the map's interface as trees of objects under a canvas and wires them to the components
 * that run it. Each builder makes the component first, then its labels, bars and buttons, and
 * stores in the component's fields the parts it has to change later. Buttons call back through a
 * captured raw pointer to that component, so it has to live as long as they do. Sizes and
 * positions given at creation are the upright layout; a UiKit::Landscape call beside them gives
 * the one for a wide window. The plates over places differ: a pin component holds them to an
 * object of the 3D map, and their parts go back to the caller.
 */
#include "content/ui/MapHudTemplate.h"

#include "content/ui/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/LevelUpPanel.h"
#include "game/meta/MapLocationUI.h"
#include "game/meta/MapPin.h"
#include "game/meta/MapUI.h"
#include "game/ui/IconBar.h"
#include "game/ui/ProgressBar.h"

namespace content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec4;
using engine::World;

namespace {

const Vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
const Vec4 kCash{0.6f, 1.0f, 0.6f, 1.0f};
// The level panel's two columns in a landscape window.
constexpr float kWideBox = 1900.0f;
// Centres of the two columns, measured from the middle of the box. Half the box is 950 wide, so a
// label of 820 at -470 runs from -880 to -60 and stays inside its own half.
constexpr float kLeft = -470.0f;
constexpr float kRight = 470.0f;

} // namespace

game::MapUI* MapHudTemplate::BuildTopBar(World& world, GameObject* canvas) {
    // The bar is centred on its position, so -125, half its height of 250, puts its upper edge on
    // the canvas's.
    GameObject* top = UiKit::Node(world, canvas, "TopBar", UiKit::kTop, {1080, 250}, {0, -125});
    // The shade is only a backing: with raycast_target off, a tap on it goes on to what lies
    // behind, while the menu button still takes its own.
    top->AddComponent<engine::Image>("", kShade)->raycast_target = false;
    // Its parts keep to its corners, so a wider bar spreads them out.
    UiKit::Landscape(top, UiKit::kTop, {2200, 250}, {0, -125});
    auto* ui = top->AddComponent<game::MapUI>();
    UiKit::Sticker(world, top, "CashIcon", "cash", UiKit::kTopLeft, {110, 110}, {80, -70});
    // Left-aligned, so a growing sum runs away from the icon. The icon ends at 80 + 55 = 135 and
    // the label begins at 310 - 165 = 145.
    ui->cash =
        UiKit::Label(world, top, "Cash", "", 60, UiKit::kTopLeft, {330, 100}, {310, -70}, kCash);
    ui->cash->alignment = engine::Text::Alignment::MiddleLeft;
    UiKit::Sticker(world, top, "StarIcon", "star", UiKit::kTop, {100, 100}, {40, -70});
    ui->star = UiKit::Label(world, top, "Stars", "", 60, UiKit::kTop, {200, 100}, {190, -70},
                            UiKit::kGold);
    ui->star->alignment = engine::Text::Alignment::MiddleLeft;
    ui->level = UiKit::Label(world, top, "Level", "", 52, UiKit::kTopLeft, {300, 80}, {170, -180},
                             UiKit::kGold);
    // Shares the height of the level's label, -180, and begins at 640 - 280 = 360, clear of that
    // label's end at 320.
    ui->level_bar = UiKit::Bar(world, top, "LevelBar", UiKit::kTopLeft, {560, 56}, {640, -180},
                               Vec4(0.0f, 0.0f, 0.0f, 0.6f), Vec4(1.0f, 0.75f, 0.2f, 1.0f), 38);
    UiKit::ButtonWith(world, top, "MenuButton", "menu", "", UiKit::kTopRight, {120, 120},
                      {-80, -72}, [ui] { ui->OnClickMenu(); });

    // The invitation to play stands aside while a dialog is up.
    engine::Image* hint =
        UiKit::Sticker(world, canvas, "TitleBar", "", UiKit::kBottom, {900, 110}, {0, 90}, kShade);
    // The words are a child of the plate and the plate is what `title_bar` holds, so switching its
    // object off takes the words with it. Both hang from the canvas rather than the top bar, to
    // sit at the bottom of the screen.
    ui->title_text = UiKit::Label(world, &hint->gameObject(), "Text", "Tap a place to go there", 50,
                                  UiKit::kCentre, {880, 100});
    ui->title_bar = hint;
    return ui;
}

game::MapLocationUI* MapHudTemplate::BuildLevelPanel(World& world, GameObject* canvas) {
    auto* panel = UiKit::Panel<game::MapLocationUI>(world, canvas, "LevelPanel");
    GameObject* root = &panel->gameObject();
    // Lies on the panel's root, behind the box, so it dims the map and takes the taps that miss
    // the box.
    root->AddComponent<engine::Image>("", UiKit::kDim);
    GameObject* box =
        &UiKit::Picture(world, root, "Box", "panel", UiKit::kCentre, {900, 1000})->gameObject();
    // In a landscape window: the level on the left, what it pays and the way
    // in on the right.
    UiKit::Landscape(box, UiKit::kCentre, {kWideBox, 860});
    // Where, then what: the level's name is the headline, the place above it.
    panel->title = UiKit::Label(world, box, "Title", "", 50, UiKit::kTop, {700, 80}, {0, -90},
                                Vec4(0.75f, 0.85f, 1.0f, 1.0f));
    // Only x uses the column here: the anchor is still the box's top edge, so y counts down from
    // there, as in the upright layout.
    UiKit::Landscape(panel->title, UiKit::kTop, {700, 80}, {kLeft, -120});
    panel->level_title = UiKit::Label(world, box, "LevelTitle", "", 80, UiKit::kTop, {820, 110},
                                      {0, -180}, UiKit::kGold);
    UiKit::Landscape(panel->level_title, UiKit::kTop, {820, 110}, {kLeft, -250});
    panel->level = UiKit::Label(world, box, "Level", "", 56, UiKit::kTop, {820, 80}, {0, -280});
    UiKit::Landscape(panel->level, UiKit::kTop, {820, 80}, {kLeft, -400});
    panel->heist = UiKit::Label(world, box, "Heist", game::MapLocationUI::kHeistFirst, 46,
                                UiKit::kTop, {820, 70}, {0, -365}, Vec4(1.0f, 0.6f, 0.3f, 1.0f));
    UiKit::Landscape(panel->heist, UiKit::kTop, {820, 70}, {kLeft, -510});
    // Icon and sum keep the same offsets from their centre in both layouts, -170 and +90, so they
    // move as a pair: to 300 and 560 in the right column.
    UiKit::Landscape(
        UiKit::Sticker(world, box, "CashIcon", "cash", UiKit::kCentre, {130, 130}, {-170, 40}),
        UiKit::kCentre, {130, 130}, {kRight - 170, 270});
    panel->cash =
        UiKit::Label(world, box, "Cash", "", 76, UiKit::kCentre, {380, 120}, {90, 40}, kCash);
    UiKit::Landscape(panel->cash, UiKit::kCentre, {380, 120}, {kRight + 90, 270});
    UiKit::Landscape(UiKit::Label(world, box, "DifficultyLabel", "Danger", 46, UiKit::kCentre,
                                  {400, 70}, {0, -60}),
                     UiKit::kCentre, {400, 70}, {kRight, 150});
    panel->record = UiKit::Label(world, box, "Record", "", 40, UiKit::kCentre, {860, 60}, {0, -245},
                                 Vec4(1.0f, 0.85f, 0.4f, 1.0f));
    UiKit::Landscape(panel->record, UiKit::kCentre, {860, 60}, {kRight, -90});

    GameObject* row = UiKit::Node(world, box, "Difficulty", UiKit::kCentre, {600, 100}, {0, -150});
    // The marks are children of this row and placed relative to it, so moving the row is enough
    // and they need no landscape layout of their own.
    UiKit::Landscape(row, UiKit::kCentre, {600, 100}, {kRight, 50});
    panel->difficulty = row->AddComponent<game::IconBar>();
    panel->difficulty->sprite_full = "star";
    panel->difficulty->sprite_empty = "slot";
    panel->difficulty->max_value = game::MapLocationUI::kMaxDifficulty;
    // The 2.0 is the middle index of five marks, which puts them at -210, -105, 0, 105 and 210,
    // with 15 between pictures 90 wide. Another kMaxDifficulty needs another middle for the row to
    // stay centred.
    for (int i = 0; i < game::MapLocationUI::kMaxDifficulty; ++i) {
        panel->difficulty->icons.push_back(
            UiKit::Sticker(world, row, "Mark" + std::to_string(i), "slot", UiKit::kCentre, {90, 90},
                           {(static_cast<float>(i) - 2.0f) * 105.0f, 0.0f}));
    }
    panel->button = UiKit::ButtonWith(world, box, "Start", "button_green", "Start!", UiKit::kBottom,
                                      {520, 160}, {0, 150}, [panel] { panel->OnClickStart(); });
    UiKit::Landscape(panel->button, UiKit::kBottom, {520, 160}, {kRight, 150});
    // Has no landscape layout because it is anchored to the box's corner and follows it when the
    // box widens.
    UiKit::ButtonWith(world, box, "Close", "close", "", UiKit::kTopRight, {120, 120}, {-70, -70},
                      [panel] { panel->OnClickClose(); });
    // Either side of the level's name: back through the levels already won.
    panel->previous_button =
        &UiKit::ButtonWith(world, box, "Previous", "button_blue", "<", UiKit::kTop, {100, 110},
                           {-385, -180}, [panel] { panel->OnClickPrevious(); })
             ->gameObject();
    // Both arrows stand at the height of the level's name, -180 upright and -250 in landscape, so
    // the three have to be moved together. This one's left edge comes to -855 - 50 = -905, still
    // inside the box's -950.
    UiKit::Landscape(panel->previous_button, UiKit::kTop, {100, 110}, {kLeft - 385, -250});
    panel->next_button =
        &UiKit::ButtonWith(world, box, "Next", "button_blue", ">", UiKit::kTop, {100, 110},
                           {385, -180}, [panel] { panel->OnClickNext(); })
             ->gameObject();
    UiKit::Landscape(panel->next_button, UiKit::kTop, {100, 110}, {kLeft + 385, -250});
    return panel;
}

game::LevelUpPanel* MapHudTemplate::BuildLevelUpPanel(World& world, GameObject* canvas) {
    auto* panel = UiKit::Panel<game::LevelUpPanel>(world, canvas, "LevelUpPanel");
    GameObject* root = &panel->gameObject();
    // With its centre at -580 and a height of 600 the box runs from -280 to -880, so it starts
    // just below the top bar's 250. The root gets no dimming image here, unlike the level panel's.
    GameObject* box =
        &UiKit::Picture(world, root, "Box", "panel", UiKit::kTop, {960, 600}, {0, -580})
             ->gameObject();
    // A landscape window gives the banner the width to name what the level
    // opens in one or two lines rather than a wrapped column.
    UiKit::Landscape(box, UiKit::kTop, {1600, 600}, {0, -580});
    // Its centre is 20 above the box's upper edge, so the star stands out over the top of the
    // card.
    UiKit::Sticker(world, box, "Star", "star", UiKit::kTop, {150, 150}, {0, 20});
    panel->title = UiKit::Label(world, box, "Title", "", 120, UiKit::kTop, {900, 150}, {0, -150},
                                UiKit::kGold);
    // The landscape layouts in this panel change widths only; heights and positions stay, so the
    // lines keep their spacing.
    UiKit::Landscape(panel->title, UiKit::kTop, {1500, 150}, {0, -150});
    panel->place = UiKit::Label(world, box, "Place", "", 64, UiKit::kTop, {900, 90}, {0, -265},
                                Vec4(0.75f, 0.95f, 1.0f, 1.0f));
    UiKit::Landscape(panel->place, UiKit::kTop, {1500, 90}, {0, -265});
    panel->opens = UiKit::Label(world, box, "Opens", "", 42, UiKit::kTop, {880, 130}, {0, -370});
    UiKit::Landscape(panel->opens, UiKit::kTop, {1500, 130}, {0, -370});
    UiKit::ButtonWith(world, box, "Continue", "button_green", "Great!", UiKit::kBottom, {420, 130},
                      {0, 85}, [panel] { panel->OnClick(); });
    return panel;
}

MapHudTemplate::Plate MapHudTemplate::BuildPlate(World& world, GameObject* canvas,
                                                 GameObject& place, float drop,
                                                 int32_t level_required, bool with_bar) {
    // A plate without a bar is 50 lower; the pin's offset and the lock below are worked out from
    // this size and follow it.
    const Vec2 size{360.0f, with_bar ? 140.0f : 90.0f};
    engine::Image* back = UiKit::Sticker(world, canvas, place.name() + "Plate", "", UiKit::kCentre,
                                         size, Vec2(0.0f), kShade);
    GameObject* plate = &back->gameObject();
    auto* pin = plate->AddComponent<game::MapPin>();
    // A weak handle, so the pin does not keep the place alive.
    pin->target = place.weak();
    // Below the place, so the arrow above it stays clear.
    pin->world_offset = engine::Vec3(0.0f, -drop, 0.0f);
    // Half the plate's height plus 20 keeps its upper edge 20 below the pinned point whatever its
    // size: -90 with a bar, -65 without.
    pin->screen_offset = Vec2(0.0f, -size.y / 2.0f - 20.0f);

    Plate out;
    out.title = UiKit::Label(world, plate, "Title", "", 50, UiKit::kTop, {350, 76}, {0, -42});
    // Without a bar `out.bar` stays null, so the caller has to check it before use.
    if (with_bar) {
        out.bar = UiKit::Bar(world, plate, "Levels", UiKit::kBottom, {300, 40}, {0, 32},
                             Vec4(0.0f, 0.0f, 0.0f, 0.6f), Vec4(0.3f, 0.8f, 0.35f, 1.0f), 32);
    }
    // As large as the plate and built along with the title. Nothing here chooses between them:
    // whoever holds the Plate has to show one and hide the other.
    out.lock = UiKit::Node(world, plate, "Locked", UiKit::kCentre, size);
    UiKit::Sticker(world, out.lock, "Padlock", "lock", {0.0f, 0.5f}, {90, 90}, {70, 0});
    // The number is written once, at building: a level_required of 4 reads "LEVEL 4" from then on.
    // The text sits 45 right of centre to make room for the padlock.
    UiKit::Label(world, out.lock, "Needs", "LEVEL " + std::to_string(level_required), 52,
                 UiKit::kCentre, {300, 90}, {45, 0}, Vec4(1.0f, 0.75f, 0.6f, 1.0f));
    return out;
}

} // namespace content
