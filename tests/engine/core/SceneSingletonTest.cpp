#include "engine/core/SceneSingleton.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Panel : engine::SceneSingleton<Panel> {
    void Open() { Claim(); }
    void Close() { Release(); }
};

// A scene change builds the new scene's panel before the old one is gone: the
// old one leaving must not take the slot from the new.
TEST(SceneSingletonTest, OnlyTheHolderLetsTheSlotGo) {
    auto old_panel = std::make_unique<Panel>();
    EXPECT_EQ(Panel::Get(), nullptr) << "made but not yet claimed";
    old_panel->Open();
    EXPECT_EQ(Panel::Get(), old_panel.get());

    auto new_panel = std::make_unique<Panel>();
    new_panel->Open();
    EXPECT_EQ(Panel::Get(), new_panel.get());
    old_panel->Close();
    EXPECT_EQ(Panel::Get(), new_panel.get());
    old_panel.reset();
    EXPECT_EQ(Panel::Get(), new_panel.get());

    new_panel.reset();
    EXPECT_EQ(Panel::Get(), nullptr) << "destroying the holder lets go";

    Panel once;
    once.Open();
    once.Close();
    EXPECT_EQ(Panel::Get(), nullptr);
}

} // namespace
