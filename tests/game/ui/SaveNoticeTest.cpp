#include "PanelScene.h"

#include "engine/ui/Text.h"
#include "game/ui/SaveNotice.h"
#include "support/FileSizeLimit.h"

namespace {

using namespace game;

class SaveNoticeTest : public PanelScene {
protected:
    void SetUp() override {
        PanelScene::SetUp();
        notice = MakePanel<SaveNotice>("SaveNotice");
        notice->group = notice->gameObject().GetComponent<engine::AlphaGroup>();
        notice->label = notice->gameObject().AddComponent<engine::Text>();
        notice->OnCreate();
        SaveSystem::LoadData();
    }
    float Alpha() const { return notice->group->alpha(); }

    SaveNotice* notice = nullptr;
};

// The player sees a failed save and why, the takings stay in the profile, and
// the notice saves them itself once the device takes them again.
TEST_F(SaveNoticeTest, AFailedSaveIsShownUntilARetryPutsTheTakingsOnDisk) {
    Frames(5);
    EXPECT_EQ(Alpha(), 0.0f) << "nothing to tell";

    profile().cash = 750;
    {
        test::FileSizeLimit full(100);
        profile().Save();
        Frames(1);
        EXPECT_EQ(Alpha(), 1.0f);
        EXPECT_EQ(notice->label->text, SaveNotice::FailedText("the device is full"));
        Frames(static_cast<int>(notice->retry_every / kDt) + 5); // a retry, still full
        EXPECT_EQ(notice->label->text, SaveNotice::FailedText("the device is full"));
    }
    EXPECT_EQ(profile().cash, 750);
    Frames(static_cast<int>(notice->retry_every / kDt) + 5);
    EXPECT_EQ(notice->label->text, SaveNotice::kSavedText);
    EXPECT_EQ(Alpha(), 1.0f);
    Frames(static_cast<int>(notice->saved_for / kDt) + 5);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(SavedProfile()->cash, 750);
}

} // namespace
