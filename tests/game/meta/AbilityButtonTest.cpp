/*
 * Checks the ability button by itself: what it shows for an ability, how taps select it, and how
 * buttons with the same group name affect each other. Taps go through the input at the buttons'
 * positions, while locking and selecting are also called directly. All buttons share one static
 * list, which the last test reads.
 */
#include "../ui/PanelScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/AbilityData.h"
#include "game/meta/AbilityButton.h"

namespace {

using game::AbilityButton;

class AbilityButtonTest : public PanelScene {
protected:
    game::AbilityData tnt;
    // Builds a 200 by 200 button around the given point, so a tap at that point hits it. An empty
    // group leaves the button on its own.
    AbilityButton* Make(const std::string& group, const engine::Vec2& at) {
        engine::GameObject* o = world.CreateObject("Ability", root);
        o->AddComponent<engine::RectTransform>()->SetFixed(engine::Vec2(0.0f), {200, 200}, at);
        o->AddComponent<engine::Image>();
        o->AddComponent<engine::Button>();
        auto* b = o->AddComponent<AbilityButton>();
        b->group = group;
        b->icon = world.CreateObject("Icon", o)->AddComponent<engine::Image>();
        b->glow = world.CreateObject("Glow", o)->AddComponent<engine::Image>();
        b->arrow = world.CreateObject("Arrow", o);
        b->title = world.CreateObject("Title", o)->AddComponent<engine::Text>();
        return b;
    }
    // The glow is switched as a component and the arrow as a whole object, so each is read in its
    // own way.
    static bool Looks(const AbilityButton* b, bool glow, bool arrow) {
        return b->glow->enabled() == glow && b->arrow->activeSelf() == arrow;
    }
    void SetUp() override {
        PanelScene::SetUp();
        tnt.type = game::AbilityType::Tnt;
        tnt.icon = "icon_tnt";
        tnt.title = "Dynamite";
    }
};

TEST_F(AbilityButtonTest, SetButtonShowsTheAbilityUnselected) {
    AbilityButton* b = Make("", {200, 200});
    b->Hide();
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_EQ(b->adata, nullptr);
    b->SetButton(&tnt);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(b->icon->sprite, "icon_tnt");
    EXPECT_EQ(b->title->text, "Dynamite");
    EXPECT_FALSE(b->IsSelected());
    EXPECT_TRUE(Looks(b, false, false));
}

TEST_F(AbilityButtonTest, TapsToggleAndAGroupKeepsOneSelected) {
    AbilityButton* a = Make("offer", {200, 200});
    AbilityButton* b = Make("offer", {600, 200});
    AbilityButton* loose = Make("", {200, 800});
    // All three carry the same ability, so what tells them apart is the button and its group, not
    // the data.
    for (AbilityButton* x : {a, b, loose}) {
        x->SetButton(&tnt);
    }
    Frames(1);
    input.Tap({200, 200});
    EXPECT_TRUE(a->IsSelected());
    EXPECT_TRUE(Looks(a, true, true));
    input.Tap({200, 800});
    input.Tap({600, 200});
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(Looks(a, false, false));
    EXPECT_TRUE(b->IsSelected());
    EXPECT_TRUE(loose->IsSelected()); // no group: unaffected
    // A group may also end up with nothing selected: tapping the chosen button clears it.
    input.Tap({600, 200});
    EXPECT_FALSE(b->IsSelected());
}

TEST_F(AbilityButtonTest, ALockedSelectionRefusesTaps) {
    AbilityButton* a = Make("offer", {200, 200});
    AbilityButton* b = Make("offer", {600, 200});
    a->SetButton(&tnt);
    b->Select();
    // Locking has to clear the other button of the group just as a tap would, although no frame
    // has run yet.
    a->SelectLock(); // before its first frame
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    // A locked button glows but has no arrow, unlike one selected by a tap.
    EXPECT_TRUE(Looks(a, true, false));
    Frames(1);
    // On an unlocked button this tap would clear the selection.
    input.Tap({200, 200});
    EXPECT_TRUE(a->IsSelected());
}

TEST_F(AbilityButtonTest, TheListHoldsLiveButtonsInCreationOrder) {
    AbilityButton* a = Make("", {200, 200});
    AbilityButton* b = Make("", {600, 200});
    EXPECT_EQ(AbilityButton::button_list, (std::vector<AbilityButton*>{a, b}));
    world.Destroy(&a->gameObject());
    // The destroyed button is looked for again only after a frame has run.
    Frames(1);
    EXPECT_EQ(AbilityButton::button_list, (std::vector<AbilityButton*>{b}));
}

} // namespace
