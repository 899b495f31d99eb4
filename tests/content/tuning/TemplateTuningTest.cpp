/*
 * Edits JSON files in a private copy of the game's content and checks what the templates, the
 * scenes and a design reload make of them. A test writes its files first and then registers the
 * content or runs a reload, because that is when files become templates. It then spawns by name or
 * steps the world and reads the tuned fields back. The content folder and the asset store are
 * shared static state, so the fixture points both at the copy and afterwards back at the real
 * content.
 */
#include "content/tuning/TemplateTuning.h"

#include "content/tuning/HeroTuning.h"
#include "content/tuning/PoliceCarTuning.h"

#include "content/ContentFolder.h"
#include "content/ContentRegistry.h"
#include "content/DesignReload.h"
#include "content/checks/NameCheck.h"
#include "content/opponents/PoliceTemplates.h"
#include "content/scenes/CourseBuilder.h"
#include "content/scenes/RunSceneBuilder.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/abilities/AbilityBubble.h"
#include "game/abilities/Jet.h"
#include "game/core/PlayerCharacter.h"
#include "game/data/LevelData.h"
#include "game/data/ModelData.h"
#include "game/opponents/Helico.h"
#include "game/opponents/Missile.h"
#include "game/opponents/Police.h"
#include "game/opponents/PoliceCar.h"
#include "support/FreshGame.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace game::testing {
namespace {

// A copy of the game's content that a test may edit, in use for the test.
class TemplateTuningTest : public ::testing::Test {
protected:
    // The members are ready before this body runs, so the temporary data folder already exists.
    // The copy is made first, and then both the content folder and the store are turned to it.
    TemplateTuningTest() {
        std::filesystem::create_directories(Assets().parent_path());
        std::filesystem::copy(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets", Assets(),
                              std::filesystem::copy_options::recursive);
        content::ContentFolder::Use(Assets().parent_path());
        AssetStore::Clear();
        AssetStore::SetRoot(Assets());
    }
    // This body runs before the members are destroyed, so the shared state has left the temporary
    // folder by the time that folder goes.
    ~TemplateTuningTest() override {
        content::ContentFolder::Use(GETAWAY_CONTENT_DIR);
        AssetStore::Clear();
        AssetStore::SetRoot(std::filesystem::path(GETAWAY_CONTENT_DIR) / "assets");
    }
    // Keeps the layout of the real content, with "assets" inside a content folder, because the
    // content folder is set to the parent of this path.
    std::filesystem::path Assets() const {
        return fresh.services.data_folder.Path() / "content" / "assets";
    }
    // Creates missing folders and replaces the whole file, so a test gives the full text.
    void Write(const std::string& rel, const std::string& json) {
        std::filesystem::create_directories((Assets() / rel).parent_path());
        std::ofstream(Assets() / rel) << json;
    }
    // Replaces the first `from` in a copied file with `to`.
    void Edit(const std::string& rel, const std::string& from, const std::string& to) {
        std::ifstream in(Assets() / rel);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the first match is replaced, so the text sought must be distinctive enough to hit
        // the right place. If it is not found, the ASSERT leaves this helper but not the test that
        // called it.
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << rel << " holds no " << from;
        Write(rel, text.replace(at, from.size(), to));
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f); ++i) {
            world.Step(1.0f / 60.0f);
        }
    }

    // Declared before the world, so the services and the data folder outlive it.
    test::FreshGame fresh;
    engine::World world;
};

// A model a tuning names is looked up beside the tuning, in the same content,
// even while the design assets' root points somewhere else (as a test or a
// tool may leave it).
TEST_F(TemplateTuningTest, ATuningsModelIsItsOwnContentsWhateverTheStoresRoot) {
    // Nothing is placed in this folder, so a model looked up through the store's root could not be
    // found.
    AssetStore::SetRoot(fresh.services.data_folder.Path() / "elsewhere");
    const auto& car =
        content::TemplateTuning::For<content::PoliceCarTuning>(content::PoliceTemplates::kCar);
    ASSERT_NE(car.model, nullptr);
    EXPECT_FALSE(car.model->parts.empty());
    // A lookup that failed and fell back quietly would still have left a problem here.
    EXPECT_EQ(AssetStore::Problems().size(), 0u);
}

TEST_F(TemplateTuningTest, AFileWithABaseIsANewTemplateTunedWithoutCode) {
    // The file's name becomes the template's name, and "base" names the template it starts from.
    // These files must be in place before the content is registered.
    Write("Officers/police_runner_fast.json", R"({"base": "police_runner", "move_speed": 7.5})");
    Write("PoliceCars/police_tank.json",
          R"({"base": "police_truck", "move_speed": 5, "width": 3})");
    // This file has no base: it tunes the existing hero, and move_radius is left out on purpose
    // for the last check.
    Write("Hero/Hero.json", R"({"move_speed": 8, "life": 5})");
    content::RegisterAll(world);

    auto* fast =
        world.Instantiate("police_runner_fast", engine::Vec3(0.0f))->GetComponent<Police>();
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->move_speed, 7.5f);
    // The file leaves this field out, so the value shows that the base's tuning was carried over.
    EXPECT_EQ(fast->move_speed_lure, 5.0f) << "from its base";
    EXPECT_EQ(fast->death_audio.size(), 2u) << "its base's two cries";
    EXPECT_FALSE(fast->is_river_level);

    engine::GameObject* tank = world.Instantiate("police_tank", engine::Vec3(0.0f));
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->GetComponent<PoliceCar>()->move_speed, 5.0f);
    const auto* box = tank->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The width from the file reaches the collider's x, while z keeps the length of the truck it
    // is based on.
    EXPECT_FLOAT_EQ(box->size.x, 3.0f);
    EXPECT_FLOAT_EQ(box->size.z, 6.0f) << "the truck's length";

    auto* hero = world.Instantiate("Hero", engine::Vec3(0.0f))->GetComponent<PlayerCharacter>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->move_speed, 8.0f);
    EXPECT_EQ(hero->life, 5);
    EXPECT_EQ(hero->move_radius, 4.0f) << "a field left out keeps its default";
}

// What a template spawns is tuning too: a variant names another variant.
TEST_F(TemplateTuningTest, AVariantSpawnsTheTemplateItNames) {
    // The six files form chains: the car drops the fast officer, the bubble releases the wide
    // helicopter, and that helicopter fires the wide missile.
    Write("Officers/police_runner_fast.json", R"({"base": "police_runner", "move_speed": 7})");
    Write("PoliceCars/police_car_dropper.json",
          R"({"base": "police_car", "drops": "police_runner_fast"})");
    Write("Missiles/helicopter_missile_wide.json",
          R"({"base": "helicopter_missile", "explode_range": 5, "explosion": "explosion_big"})");
    Write("Helicopters/police_helicopter_wide.json",
          R"({"base": "police_helicopter", "missile": "helicopter_missile_wide"})");
    Write("Bubbles/bubble_helicopter_wide.json",
          R"({"base": "bubble_helicopter", "release": "police_helicopter_wide"})");
    Write("Jets/bonus_jet_missiles.json", R"({"base": "bonus_jet", "bomb": "helicopter_missile"})");
    content::RegisterAll(world);
    // Shows that names defined only by tuning files count as known. A misspelling here would
    // otherwise show up later as a puzzling default.
    ASSERT_TRUE(content::NameCheck::Unknown(world).empty());
    // The hero comes before the cars, because they let an officer out by their position relative
    // to him.
    world.Instantiate("Hero", engine::Vec3(0.0f));

    // A car that has come up level with the hero lets its officer out once.
    world.Instantiate("police_car_dropper", engine::Vec3(2.0f, 0.0f, -3.0f));
    // The plain car is the control: it stands equally far from the hero on the other side and must
    // let nobody out.
    world.Instantiate("police_car", engine::Vec3(-2.0f, 0.0f, -3.0f));
    Seconds(0.5f);
    ASSERT_EQ(Police::GetAll().size(), 1u) << "only the variant lets an officer out";
    EXPECT_EQ(Police::GetAll()[0]->gameObject().name(), "police_runner_fast");
    // Checks the tuning as well as the name, so a plain officer under the variant's name would
    // fail.
    EXPECT_EQ(Police::GetAll()[0]->move_speed, 7.0f);

    // The bubble lets its helicopter go, which fires its own missile.
    auto* bubble = world.Instantiate("bubble_helicopter_wide", engine::Vec3(0.0f, 2.0f, -10.0f))
                       ->GetComponent<AbilityBubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->effect, BubbleEffect::Helico) << "from its base";
    // Pops the bubble directly instead of tapping it, then gives the world six frames to bring the
    // helicopter in.
    bubble->PopBubble();
    Seconds(0.1f);
    Helico* helico = Helico::Get();
    ASSERT_NE(helico, nullptr);
    EXPECT_EQ(helico->gameObject().name(), "police_helicopter_wide");
    helico->Shoot();
    // The missile leaves after a delay. The extra tenth of a second makes up for the helper
    // rounding down to whole frames.
    Seconds(Helico::kLaunchDelay + 0.1f);
    // A spawned object bears its template's name, so finding it shows which missile was fired.
    engine::GameObject* missile = world.Find("helicopter_missile_wide");
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->GetComponent<Missile>()->explode_range, 5.0f);
    EXPECT_EQ(missile->GetComponent<Missile>()->explosion, "explosion_big");

    auto* jet = world.Instantiate("bonus_jet_missiles", engine::Vec3(0.0f))->GetComponent<Jet>();
    ASSERT_NE(jet, nullptr);
    // What the file calls "bomb" arrives in the jet's missile field.
    EXPECT_EQ(jet->missile, "helicopter_missile");
}

TEST_F(TemplateTuningTest, TheRunSetUpNamesTheHelicopterAndTheBullARunPlaces) {
    // This file names a missile that is written one statement later. The order does not matter, as
    // nothing is read until the content is registered.
    Write("Helicopters/police_helicopter_wide.json",
          R"({"base": "police_helicopter", "missile": "helicopter_missile_wide"})");
    Write("Missiles/helicopter_missile_wide.json", R"({"base": "helicopter_missile"})");
    Write("Bulls/bull_standing_far.json", R"({"base": "bull_standing", "follow_distance": 30})");
    // The quotes are part of the search, so a longer name that merely contains this one cannot
    // match.
    Edit("GameData/run.json", "\"police_helicopter\"", "\"police_helicopter_wide\"");
    Edit("GameData/run.json", "\"bull_standing\"", "\"bull_standing_far\"");
    // The trial's bull always stays, so the test sees it.
    Edit("Levels/helicopter_trial.json", "\"toro_appear_percent\": 0,",
         "\"toro_appear_percent\": 1,");
    content::RegisterAll(world);
    ASSERT_TRUE(content::NameCheck::Unknown(world).empty());

    world.LoadScene(content::RunSceneBuilder::kHelicopterTrialName);
    Seconds(0.1f);
    EXPECT_NE(world.Find("bull_standing_far"), nullptr);
    // The variant must stand in place of the usual bull, not beside it.
    EXPECT_EQ(world.Find("bull_standing"), nullptr);
    ASSERT_NE(Helico::Get(), nullptr);
    EXPECT_EQ(Helico::Get()->gameObject().name(), "police_helicopter_wide");
    // Follows the chain one step further, from the run's set-up through the helicopter to its
    // missile.
    EXPECT_EQ(Helico::Get()->missile_prefab, "helicopter_missile_wide");
}

// A misspelt name is found before anything would spawn it: named with its
// file and field, refused by a reload, and spawning the default meanwhile.
TEST_F(TemplateTuningTest, ANameNoCodeRegistersIsReportedRefusedAndFallsBack) {
    // The misspellings are intended: neither "helicopter_misile" nor "big_bomp" exists as a
    // template.
    Write("Helicopters/police_helicopter_odd.json",
          R"({"base": "police_helicopter", "missile": "helicopter_misile"})");
    Write("Bubbles/bubble_odd.json", R"({"base": "bubble_bomb", "release": "big_bomp"})");
    content::RegisterAll(world);
    std::vector<std::string> found;
    // Folder and file name are kept and the rest of the path is cut off, since the temporary
    // folder differs from run to run.
    for (const auto& p : content::NameCheck::Unknown(world)) {
        found.push_back(std::filesystem::path(p.file).parent_path().filename().string() + "/" +
                        std::filesystem::path(p.file).filename().string() + " " + p.field + ": " +
                        p.message);
    }
    // The whole list is compared in order, so an extra report or a changed order fails as well.
    EXPECT_EQ(found, (std::vector<std::string>{
                         "Helicopters/police_helicopter_odd.json missile: names template "
                         "'helicopter_misile', which no code registers",
                         "Bubbles/bubble_odd.json release: names template 'big_bomp', which "
                         "no code registers",
                     }));
    auto* odd =
        world.Instantiate("police_helicopter_odd", engine::Vec3(0.0f))->GetComponent<Helico>();
    ASSERT_NE(odd, nullptr);
    // The base's missile stands in for the unknown name, so the helicopter still has something to
    // fire.
    EXPECT_EQ(odd->missile_prefab, "helicopter_missile") << "the untuned one, not nothing";
    EXPECT_EQ(world.Instantiate("bubble_odd", engine::Vec3(0.0f))
                  ->GetComponent<AbilityBubble>()
                  ->ability_prefab,
              "");

    // A reload with a new variant that names another new one is taken; one
    // whose name is misspelt is refused, and its template never made.
    Write("Helicopters/police_helicopter_odd.json", R"({"base": "police_helicopter"})");
    // Both misspelt files are corrected before the reload, which would otherwise be refused on
    // their account.
    Write("Bubbles/bubble_odd.json", R"({"base": "bubble_bomb"})");
    Write("Officers/police_runner_fast.json", R"({"base": "police_runner", "move_speed": 7})");
    Write("PoliceCars/police_car_dropper.json",
          R"({"base": "police_car", "drops": "police_runner_fast"})");
    // An empty list of problems means that the reload was taken.
    EXPECT_TRUE(content::DesignReload::Run(world).empty());
    EXPECT_TRUE(world.HasTemplate("police_car_dropper"));

    Write("PoliceCars/police_car_typo.json",
          R"({"base": "police_car", "drops": "police_runner_fst"})");
    // The earlier files are still good, so this new one must be the sole cause of the refusal.
    const auto problems = content::DesignReload::Run(world);
    ASSERT_EQ(problems.size(), 1u);
    // Searches within the text, so whatever path comes before the folder name does not matter.
    EXPECT_NE(problems[0].Text().find("PoliceCars/police_car_typo.json:1: field 'drops': names "
                                      "template 'police_runner_fst'"),
              std::string::npos)
        << problems[0].Text();
    // A refusal must leave no half-made template behind for something to spawn.
    EXPECT_FALSE(world.HasTemplate("police_car_typo"));
}

TEST_F(TemplateTuningTest, BrokenTuningIsReportedWithFileAndFieldAndMadeUsable) {
    // The bad values differ in kind: a uniform of two numbers, a negative girth, and a cry
    // numbered 9. The first cry, 0, is acceptable, so only index 1 is reported.
    Write("Officers/police_runner_odd.json",
          R"({"base": "police_runner", "uniform": [1, 2], "girth": -1, "cries": [0, 9]})");
    // One value of the wrong type and one of the right type but out of range, to show that both
    // are caught.
    Write("Hero/Hero.json", R"({"move_speed": "quick", "life": 0})");
    Write("Bodyguards/bodyguard_odd.json", R"({"base": "bodyguard_group", "escort_side": 0})");
    // Loading the tables is enough to collect the problems, so this test neither registers
    // templates nor spawns anything.
    content::TemplateTuning::LoadAll();
    std::vector<std::string> found;
    for (const auto& p : AssetStore::Problems()) {
        found.push_back(std::filesystem::path(p.file).filename().string() + " " + p.field);
    }
    // Sorted so that the order in which files and fields are read does not matter. Capitals sort
    // before small letters, which puts Hero.json first.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         "Hero.json life", "Hero.json move_speed", "bodyguard_odd.json escort_side",
                         "police_runner_odd.json cries[1]", "police_runner_odd.json girth",
                         "police_runner_odd.json uniform"}));
    // Each refused value gives way to the table's default.
    const auto& hero = content::TemplateTuning::For<content::HeroTuning>("Hero");
    // Compared with a default-constructed table rather than a number, so changing a default does
    // not break the test.
    EXPECT_EQ(hero.move_speed, content::HeroTuning{}.move_speed);
    EXPECT_EQ(hero.life, content::HeroTuning{}.life);
}

TEST_F(TemplateTuningTest, AReloadRestartsTheSceneWithTheNewTuningOrKeepsTheOldAndSaysWhy) {
    // Unlike the tests above, this one registers first and edits afterwards, because it is the
    // reload that must pick the edits up.
    content::RegisterAll(world);
    std::vector<std::string> loads;
    // Records scene loads by name: one entry is the first load, two mean one restart.
    world.OnSceneLoaded([&](const std::string& name) { loads.push_back(name); });
    world.LoadScene(content::RunSceneBuilder::kTrialName);
    Seconds(1.0f);
    ASSERT_NE(PlayerCharacter::Get(), nullptr);
    // The trial's speed shoes add to the hero's tuned speed.
    const float shoes = PlayerCharacter::Get()->move_speed -
                        content::TemplateTuning::For<content::HeroTuning>("Hero").move_speed;
    const LevelData* trial = LevelData::Get("ability_trial");
    ASSERT_NE(trial, nullptr);
    // The number is copied now, because the reload below may replace the level's data.
    const float win = trial->win_distance;

    Write("Hero/Hero.json", R"({"move_speed": 9})");
    Write("Officers/police_runner_fast.json", R"({"base": "police_runner", "move_speed": 7})");
    // Writing the file alone changes nothing in the world until the reload runs.
    EXPECT_FALSE(world.HasTemplate("police_runner_fast"));
    EXPECT_TRUE(content::DesignReload::Run(world).empty());
    EXPECT_TRUE(world.HasTemplate("police_runner_fast")) << "a new tuning file is a new template";
    Seconds(0.5f);
    EXPECT_EQ(loads.size(), 2u) << "the scene restarted";
    // The shoes' bonus was measured before the reload, so the expected speed is the newly tuned 9
    // plus that same bonus.
    EXPECT_EQ(PlayerCharacter::Get()->move_speed, 9.0f + shoes);

    // This file is valid by itself. It is written together with a broken level to show that one
    // bad file holds back the good ones too, so 12 must not reach the hero.
    Write("Hero/Hero.json", R"({"move_speed": 12})");
    Write("Levels/ability_trial.json", R"({"level_id": "ability_trial", "win_distance": "far"})");
    const auto problems = content::DesignReload::Run(world);
    ASSERT_FALSE(problems.empty());
    // Run hands the problems back, and this separate call puts them on screen.
    content::DesignReload::Report(world, problems);
    Seconds(0.5f);
    EXPECT_EQ(loads.size(), 2u) << "a refused reload leaves the scene playing";
    // Still 9 plus the shoes: the valid hero file was not applied on its own.
    EXPECT_EQ(PlayerCharacter::Get()->move_speed, 9.0f + shoes);
    ASSERT_NE(LevelData::Get("ability_trial"), nullptr);
    // The broken distance neither reached the level nor reset it to a default.
    EXPECT_EQ(LevelData::Get("ability_trial")->win_distance, win);

    engine::GameObject* report = world.Find(content::DesignReload::kReportName);
    ASSERT_NE(report, nullptr);
    std::vector<engine::Text*> lines;
    report->GetComponentsInChildren(lines, true);
    bool named = false;
    for (const engine::Text* t : lines) {
        // One line with the place of the problem is enough; the report's other lines and its
        // layout are left open.
        named = named || t->text.find("Levels/ability_trial.json:1: field 'win_distance'") !=
                             std::string::npos;
    }
    EXPECT_TRUE(named) << "the report names the file, the line and the field";
}

// Files that once crashed the game mid-run: nested 200,000 deep, a link
// that loops, a pipe where an asset should be. F5 refuses each with what it
// is, and the run in play goes on as it was.
TEST_F(TemplateTuningTest, AReloadOfHostileFilesIsRefusedAndTheRunGoesOn) {
    // The game is running before the odd files appear, so a reload that failed badly would take a
    // live run with it.
    content::RegisterAll(world);
    std::vector<std::string> loads;
    world.OnSceneLoaded([&](const std::string& name) { loads.push_back(name); });
    world.LoadScene(content::RunSceneBuilder::kTrialName);
    Seconds(1.0f);
    // The pointer is kept for comparison later: a restart would build a different hero.
    const PlayerCharacter* hero = PlayerCharacter::Get();
    ASSERT_NE(hero, nullptr);
    const float ran = hero->GetDistance();

    // Well-formed brackets, so the depth alone is the reason for refusal. The message expected
    // below stops at column 65, which is the sixty-fifth opening bracket, long before the end of
    // the text.
    Write("Levels/deep.json", std::string(200000, '[') + std::string(200000, ']'));
    // The two links point at each other. The first can be made while its target is still absent,
    // since a link stores only a path.
    std::filesystem::create_symlink(Assets() / "Officers" / "b.json",
                                    Assets() / "Officers" / "a.json");
    std::filesystem::create_symlink(Assets() / "Officers" / "a.json",
                                    Assets() / "Officers" / "b.json");
    // Opening a pipe for reading normally waits until something opens it for writing, so a plain
    // read would hang the game. It has to be recognised by its kind first.
    ASSERT_EQ(mkfifo((Assets() / "Models" / "pipe.json").c_str(), 0600), 0);
    // The problems are joined into one text, so the checks do not depend on the order in which the
    // files are visited.
    std::string said;
    for (const auto& p : content::DesignReload::Run(world)) {
        said += p.Text() + "\n";
    }
    EXPECT_NE(said.find("deep.json: is not valid JSON: line 1, column 65: nested deeper"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("a.json: is a symbolic link that leads nowhere, or round in a loop"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("pipe.json: is not a regular file"), std::string::npos) << said;

    Seconds(0.5f);
    EXPECT_EQ(loads.size(), 1u) << "the run was not restarted";
    // The same object is still the hero, which rules out a reload that rebuilt him without a scene
    // load being counted.
    ASSERT_EQ(PlayerCharacter::Get(), hero);
    // Compared with the distance taken before the reload, so a run that survived but stood still
    // would fail.
    EXPECT_GT(hero->GetDistance(), ran) << "and runs on";
}

// A street's props are design data all the way to the screen: a new model in
// a new row stands along the road after F5. A name no model has, in a row of
// props, as a police car's body or as a bubble's icon, refuses the reload
// with its file, line and field, and the run goes on as it was.
TEST_F(TemplateTuningTest, AReloadStandsNewPropsAndRefusesAModelNameNoFileHas) {
    content::RegisterAll(world);
    std::vector<std::string> loads;
    world.OnSceneLoaded([&](const std::string& name) { loads.push_back(name); });
    world.LoadScene("Run_City");
    Seconds(0.5f);
    // Counts the live props that bear a model's name. Objects marked destroyed may still be in the
    // world's list after a restart, so they are skipped, and the tag keeps out other objects of
    // the same name.
    const auto standing = [&](const std::string& model) {
        size_t n = 0;
        for (const auto& o : world.objects()) {
            // The condition adds 1 when it holds and 0 when it does not.
            n += !o->destroyed() && o->name() == model &&
                 o->CompareTag(content::CourseBuilder::kPropTag);
        }
        return n;
    };
    // Taken before the edits, so the posts counted later can have come only from the new row.
    EXPECT_EQ(standing("post_box"), 0u);
    Write("Models/post_box.json", R"({"parts": [{"shape": "box", "size": [0.6, 1.2, 0.5],
        "offset": [0, 0.6, 0], "colour": [200, 30, 30]}]})");
    // The row is put in front of the existing ones and so becomes props[0], which the message
    // expected in the first case below relies on.
    Edit("Streets/city.json", R"("props": [)",
         R"("props": [{"models": ["post_box"], "spacing": 50},)");
    const auto clean = content::DesignReload::Run(world);
    ASSERT_TRUE(clean.empty()) << clean.front().Text();
    Seconds(0.1f);
    ASSERT_EQ(loads.size(), 2u);
    // A lower bound instead of an exact count, so a change in the course's length does not upset
    // the test.
    EXPECT_GT(standing("post_box"), 10u) << "the new row stands the course's length";

    // One misspelling: the file, the text before and after, and the start of the complaint it must
    // cause.
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* says;
    };
    // Two letters are swapped in the first two names and one is dropped in the third. The expected
    // messages include line numbers, so moving these fields within the content files means
    // changing them here too.
    const Case cases[] = {
        {"Streets/city.json", R"(["post_box"])", R"(["post_bxo"])",
         "Streets/city.json:20: field 'props[0].models[0]': refers to 'post_bxo', which is "
         "not in Models/"},
        {"PoliceCars/police_car.json", R"("model": "police_car")", R"("model": "police_cra")",
         "PoliceCars/police_car.json:6: field 'model': refers to 'police_cra'"},
        {"Bubbles/bubble_cash.json", R"("bubble_icon_cash")", R"("bubble_icon_csh")",
         "Bubbles/bubble_cash.json:5: field 'icon': refers to 'bubble_icon_csh'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each round breaks a single file, so the complaint can be traced to it.
        Edit(c.file, c.from, c.to);
        std::string said;
        for (const auto& p : content::DesignReload::Run(world)) {
            said += p.Text() + "\n";
        }
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // Swapping the arguments undoes the edit, so the next round starts from good content.
        Edit(c.file, c.to, c.from);
    }
    // A few frames pass before counting, so that a restart set off by one of the reloads would
    // have shown.
    Seconds(0.1f);
    EXPECT_EQ(loads.size(), 2u) << "no refused reload restarted the run";
    // The posts from the accepted reload still stand after three refused ones.
    EXPECT_GT(standing("post_box"), 10u);
}

} // namespace
} // namespace game::testing
