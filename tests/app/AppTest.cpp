#include "App.h"
#include "GameClock.h"
#include "OffscreenContext.h"
#include "OutputFile.h"

#include "content/ContentRegistry.h"
#include "content/ui/TroublePanelTemplate.h"
#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/PlayerData.h"
#include "game/data/SaveFileReader.h"
#include "game/data/SaveSystem.h"
#include "game/services/Analytics.h"
#include "game/ui/ProfileTroubles.h"
#include "game/ui/TroublePanel.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec4;

// What the scenes below saw of the run.
struct Seen {
    int clicks = 0;
    std::vector<float> randoms;
    std::vector<std::string> clocks; // the wall clock when each click landed
    double click_time = 0.0;         // game time of the last click
};
Seen g_seen;

class Recorder : public engine::Behaviour {
public:
    void Start() override {
        g_seen.randoms.push_back(engine::Services::Random().Value());
        game::Analytics::Init();
        game::Analytics::RegisterEvent("first_seen");
    }
    void Update() override {
        if (world().time().frameCount() == 3) {
            world().LoadScene("Second");
        }
    }
};

// "First": a recorder that moves on to "Second" on its third frame, a red box
// in front of the camera, and a button over the middle of a 540 x 960 screen.
void Register(engine::World& world) {
    world.RegisterScene("First", [](engine::World& w) {
        w.CreateObject("Recorder")->AddComponent<Recorder>();
        w.CreateObject("Camera")->AddComponent<engine::Camera>();
        auto* box = w.CreateObject("Box");
        box->transform().SetPosition({0.0f, 0.0f, 4.0f});
        box->AddComponent<engine::ShapeRenderer>(engine::ShapeRenderer::Shape::Box,
                                                 Vec4(1, 0, 0, 1));
    });
    world.RegisterScene("Second", [](engine::World& w) {
        auto* canvas = w.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* button = w.CreateObject("Button", canvas);
        button->AddComponent<engine::RectTransform>()->SetFixed(Vec2(0.5f), Vec2(200.0f));
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->AddClickHandler([&w] {
            ++g_seen.clicks;
            g_seen.clocks.push_back(GameClock::Format(engine::Services::Clock().Now()));
            g_seen.click_time = w.time().unscaledTime();
        });
    });
}

class AppRun : public ::testing::Test {
protected:
    void SetUp() override { g_seen = Seen{}; }

    int Run(std::vector<std::string_view> args, App::Registrar registrar = Register) {
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
            args.push_back("--data-dir");
            data_arg_ = Game().string();
            args.push_back(data_arg_);
        }
        auto parsed = AppOptions::Parse(args);
        EXPECT_TRUE(std::holds_alternative<AppOptions>(parsed));
        out_.str("");
        err_.str("");
        App app(std::get<AppOptions>(parsed), std::move(registrar), out_, err_);
        return app.Run();
    }
    std::string File(const char* name, const std::string& text) {
        const auto path = (data_.Path() / name).string();
        std::ofstream(path) << text;
        return path;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // A recording without its header: what was played, frame by frame.
    static std::string Played(const std::string& path) {
        const std::string text = Read(path);
        return text.substr(text.find("\n0.000000 "));
    }

    // The game's data folder unless a test names another; scripts and outputs
    // go beside it, where an output flag may write.
    std::filesystem::path Game() const { return data_.Path() / "game"; }

    engine::TempDataFolder data_;
    std::string data_arg_;
    std::ostringstream out_, err_;
};

TEST_F(AppRun, WithoutTheFirstSceneItSaysSoAndStops) {
    EXPECT_EQ(Run({"--headless", "--frames", "5"}, [](engine::World&) {}), 1);
    EXPECT_NE(err_.str().find("'Start'"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("--scene NAME"), std::string::npos);

    EXPECT_EQ(Run({"--headless", "--scene", "Nowhere"}), 1);
    EXPECT_NE(err_.str().find("no scene named 'Nowhere'"), std::string::npos) << err_.str();
}

TEST_F(AppRun, HeadlessRunsReportSceneLoadsAndFrames) {
    EXPECT_EQ(Run({"--headless", "--scene", "First", "--seconds", "1", "--events", "--stats"}), 0)
        << err_.str();
    const std::string out = out_.str();
    EXPECT_EQ(out.find("scene First\nanalytics design first_seen\nscene Second\n"), 0u) << out;
    // One second of game time is 60 frames, none of them drawn.
    EXPECT_NE(out.find("frames: 60 (drawn 0)"), std::string::npos) << out;

    EXPECT_EQ(Run({"--headless", "--scene", "First", "--frames", "2"}), 0);
    EXPECT_EQ(out_.str(), ""); // no --events, no --stats: nothing on stdout
}

TEST_F(AppRun, WindowedRunsCountTheFramesTheGpuFinished) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=offscreen, as ctest sets it";
    }
    ASSERT_EQ(Run({"--scene", "First", "--frames", "6", "--no-vsync", "--stats"}), 0) << err_.str();
    EXPECT_NE(out_.str().find("frames: 6 (drawn 6)"), std::string::npos) << out_.str();
}

// Saves a profile every frame with the frame's number as its cash.
class Saver : public engine::Behaviour {
public:
    static inline int64_t last = 0;
    void Update() override {
        auto p = std::make_shared<game::PlayerData>();
        p->cash = last = static_cast<int64_t>(world().time().frameCount());
        game::SaveSystem::Save("player", p);
    }
};

TEST_F(AppRun, AWindowedRunsSavesAreAllOnDiskWhenItEnds) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=offscreen, as ctest sets it";
    }
    game::SaveSystem::Reset();
    const auto saving = [](engine::World& world) {
        world.RegisterScene("Saver", [](engine::World& w) {
            w.CreateObject("Saver")->AddComponent<Saver>();
            w.CreateObject("Camera")->AddComponent<engine::Camera>();
        });
    };
    ASSERT_EQ(Run({"--scene", "Saver", "--frames", "12", "--no-vsync"}, saving), 0) << err_.str();
    game::SaveSystem::Reset();
    std::ifstream in(Game() / game::SaveSystem::kFileName, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    game::SaveFileError error;
    const auto data = game::SaveFileReader::Read(bytes, &error);
    ASSERT_TRUE(data) << error.Text();
    ASSERT_TRUE(data->saved_games);
    const auto* player = data->saved_games->Find("player");
    ASSERT_TRUE(player && *player);
    EXPECT_GT(Saver::last, 0);
    EXPECT_EQ((*player)->cash, Saver::last) << "the newest save is the one on disk";
}

// Saves once, on its second frame, after taking the data folder away (a file
// where the folder was), so that every write fails to the end of the run.
class FolderThief : public engine::Behaviour {
public:
    void Update() override {
        if (world().time().frameCount() != 2) {
            return;
        }
        const auto folder = engine::Services::DataFolder().Path();
        std::filesystem::rename(folder, folder.string() + ".away");
        std::ofstream(folder) << "a file where the folder was";
        auto p = std::make_shared<game::PlayerData>();
        p->cash = 5;
        game::SaveSystem::Save("player", p);
    }
};

TEST_F(AppRun, AHeadlessRunWhoseProfileCouldNotBeSavedSaysSoInItsExitCode) {
    game::SaveSystem::Reset();
    const auto thief = [](engine::World& world) {
        world.RegisterScene("Thief", [](engine::World& w) {
            w.CreateObject("Thief")->AddComponent<FolderThief>();
        });
    };
    EXPECT_EQ(Run({"--headless", "--scene", "Thief", "--frames", "5"}, thief), App::kExitUnsaved);
    EXPECT_NE(err_.str().find("progress could not be saved"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("cannot be written"), std::string::npos) << err_.str();
    game::SaveSystem::Reset();
}

// In a window: the folder goes away on the second frame and a save fails;
// on the fourth the player closes the window.
class ClosingThief : public FolderThief {
public:
    void Update() override {
        FolderThief::Update();
        if (world().time().frameCount() == 4) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
};

TEST_F(AppRun, ClosingTheWindowWithASaveFailedAsksBeforeQuitting) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=offscreen, as ctest sets it";
    }
    game::SaveSystem::Reset();
    const auto closing = [](engine::World& world) {
        world.RegisterScene("Closing", [](engine::World& w) {
            w.CreateObject("Thief")->AddComponent<ClosingThief>();
            w.CreateObject("Camera")->AddComponent<engine::Camera>();
        });
        content::TroublePanelTemplate::Register(world);
    };
    const auto shot = (data_.Path() / "asked.png").string();
    EXPECT_EQ(Run({"--scene", "Closing", "--frames", "12", "--no-vsync", "--stats", "--screenshot",
                   shot.c_str()},
                  closing),
              App::kExitUnsaved)
        << err_.str();
    EXPECT_NE(out_.str().find("frames: 12"), std::string::npos)
        << "the close did not end the run: " << out_.str();
    ASSERT_TRUE(game::TroublePanel::Raised()) << "the window asks";
    EXPECT_EQ(game::TroublePanel::Current().go_on, game::ProfileTroubles::kTryAgain);
    EXPECT_NE(game::TroublePanel::Current().text.find("cannot be written"), std::string::npos)
        << game::TroublePanel::Current().text;
    game::ProfileTroubles::Reset();
    game::SaveSystem::Reset();
}

TEST_F(AppRun, SeedsMakeRunsRepeat) {
    Run({"--headless", "--scene", "First", "--frames", "1", "--seed", "7"});
    Run({"--headless", "--scene", "First", "--frames", "1", "--seed", "7"});
    Run({"--headless", "--scene", "First", "--frames", "1", "--seed", "8"});
    ASSERT_EQ(g_seen.randoms.size(), 3u);
    EXPECT_EQ(g_seen.randoms[0], g_seen.randoms[1]);
    EXPECT_NE(g_seen.randoms[0], g_seen.randoms[2]);
}

TEST_F(AppRun, ScriptedTapsPressInterfaceButtons) {
    // The button sits in the middle of the screen once "Second" is loaded.
    const auto script = File("tap.txt", "0.2 down 270 480\n0.3 up\n0.5 down 10 10\n0.6 up\n");
    EXPECT_EQ(Run({"--headless", "--scene", "First", "--seconds", "1", "--input", script.c_str()}),
              0)
        << err_.str();
    EXPECT_EQ(g_seen.clicks, 1);
}

// A script may tap a thing by its name; the finger goes down where the
// screen shows it, and a name that shows nowhere is said, not guessed at.
TEST_F(AppRun, ScriptedTapsByNameFindTheirButton) {
    const auto script = File("tap.txt", "0.2 tap Button\n0.5 tap Nowhere\n");
    EXPECT_EQ(Run({"--headless", "--scene", "First", "--seconds", "1", "--input", script.c_str()}),
              0)
        << err_.str();
    EXPECT_EQ(g_seen.clicks, 1);
    EXPECT_NE(err_.str().find("nothing called 'Nowhere' shows to tap"), std::string::npos)
        << err_.str();
}

TEST_F(AppRun, UnusableInputsStopTheRunWithAMessage) {
    const auto bad = File("bad.txt", "0.1 down 1 2\n0.2 wave\n");
    EXPECT_EQ(Run({"--headless", "--scene", "First", "--input", bad.c_str()}), 2);
    EXPECT_NE(err_.str().find("bad.txt:2: unknown action 'wave'"), std::string::npos) << err_.str();

    // A file where the data folder should be.
    const auto file = File("not-a-folder", "x");
    auto parsed = AppOptions::Parse(
        std::vector<std::string_view>{"--headless", "--scene", "First", "--data-dir", file});
    App app(std::get<AppOptions>(parsed), Register, out_, err_);
    EXPECT_EQ(app.Run(), 2);
    EXPECT_NE(err_.str().find("as the data folder"), std::string::npos) << err_.str();
}

TEST_F(AppRun, RecordingsReplayFrameByFrameWithTheirSeedClockAndScene) {
    // As a window records: uneven frames, a clock set back to the real one
    // mid-run, and a tap on the button that "Second" puts mid-screen.
    const auto played = File("played.rec", R"(build other-build
content other-content
seed 99
clock 2026-12-24T09:45:25.5
scene First
0.000000 size 540 960
0.000000 frames 5 0.05
0.250000 frames 1 0.013333334
0.263333 clock 2026-12-24T10:00:00.0000000
0.263333 down 270 480
0.263333 frames 2 0.2
0.463333 up
0.463333 frames 3 0.016666668
end 11
)");
    const auto again = (data_.Path() / "again.rec").string();
    const auto replay_dir = (data_.Path() / "replay").string();
    ASSERT_EQ(Run({"--headless", "--input", played.c_str(), "--record", again.c_str(), "--stats",
                   "--data-dir", replay_dir.c_str()}),
              0)
        << err_.str();
    // Another build or content says so before the replay starts.
    EXPECT_NE(err_.str().find("recorded with build other-build and content other-content"),
              std::string::npos)
        << err_.str();
    EXPECT_NE(out_.str().find("frames: 11 (drawn 0)"), std::string::npos) << out_.str();
    EXPECT_EQ(g_seen.clicks, 1);
    ASSERT_EQ(g_seen.clocks.size(), 1u);
    // The world takes at most 0.1 s a frame, so the lift landed 0.2 s of game
    // time after the clock was set, and the click a frame after that.
    EXPECT_EQ(g_seen.clocks[0], "2026-12-24T10:00:00.2166667");
    EXPECT_NEAR(g_seen.click_time, 0.48, 1e-5);
    ASSERT_EQ(g_seen.randoms.size(), 1u);

    // Recording the replay gives back what was played, frame by frame, and the
    // seed, clock and scene it started from.
    EXPECT_EQ(Played(again), Played(played));
    const std::string header = Read(again);
    for (const char* line : {"\nseed 99\n", "\nclock 2026-12-24T09:45:25.5000000\n",
                             "\nscene First\n", "\nfile saved_data.gd -\n"}) {
        EXPECT_NE(header.find(line), std::string::npos) << line << " in\n" << header;
    }
    EXPECT_EQ(header.find("other-build"), std::string::npos);

    // Cut short where a line ends, the recording still plays, as far as it
    // goes, and the replay says so and fails.
    const std::string whole = Read(played);
    const auto cut = File("cut.rec", whole.substr(0, whole.find("0.463333 up")));
    EXPECT_EQ(Run({"--headless", "--input", cut.c_str(), "--data-dir",
                   (data_.Path() / "cut").string().c_str()}),
              1);
    EXPECT_NE(err_.str().find("cut short"), std::string::npos) << err_.str();

    // The same seed draws the same numbers as the recorded run did.
    const float drawn = g_seen.randoms[0];
    Run({"--headless", "--scene", "First", "--frames", "1", "--seed", "99"});
    EXPECT_EQ(g_seen.randoms.back(), drawn);
}

TEST_F(AppRun, ReplaysStartFromTheRecordedFilesAndNeverOverwriteOthers) {
    const auto recording = File("files.rec", "scene First\nfile saved_data.gd QUJD\n"
                                             "file notifications.json -\n"
                                             "0.000000 frames 2 0.0166666675\nend 2\n");
    const auto fresh = data_.Path() / "fresh";
    EXPECT_EQ(
        Run({"--headless", "--input", recording.c_str(), "--data-dir", fresh.string().c_str()}), 0)
        << err_.str();
    EXPECT_EQ(Read((fresh / "saved_data.gd").string()), "ABC");
    // Replaying into the same folder again finds what it wrote: fine.
    EXPECT_EQ(
        Run({"--headless", "--input", recording.c_str(), "--data-dir", fresh.string().c_str()}), 0)
        << err_.str();

    struct Case {
        const char* file;
        const char* holds;
        const char* says;
    };
    const Case cases[] = {
        {"saved_data.gd", "a player's own profile", "starts from another 'saved_data.gd'"},
        {"notifications.json", "{}", "starts from no 'notifications.json'"},
    };
    for (const Case& c : cases) {
        const auto dir = data_.Path() / (std::string("taken-") + c.file);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / c.file) << c.holds;
        EXPECT_EQ(
            Run({"--headless", "--input", recording.c_str(), "--data-dir", dir.string().c_str()}),
            2);
        EXPECT_NE(err_.str().find(c.says), std::string::npos) << err_.str();
        EXPECT_EQ(Read((dir / c.file).string()), c.holds);
    }
}

// F5 in the window and a script's reload are one action: recorded before the
// frame it came in, with the digest of what it read and how it went, and
// replayed at that frame.
TEST_F(AppRun, ReloadsAreRecordedAndReplayedAtTheirFrame) {
    // "First" draws a number each time it starts; a reload restarts it. The
    // game's content is there to be reloaded.
    const auto with_content = [](engine::World& world) {
        content::RegisterAll(world);
        Register(world);
    };
    const auto script = File("f5.input", "0.05 key f5\n");
    const auto played = (data_.Path() / "played.rec").string();
    ASSERT_EQ(Run({"--headless", "--scene", "First", "--frames", "6", "--seed", "5", "--events",
                   "--input", script.c_str(), "--record", played.c_str()},
                  with_content),
              0)
        << err_.str();
    EXPECT_NE(out_.str().find("scene First\nanalytics design first_seen\nreload applied\n"
                              "scene First\n"),
              std::string::npos)
        << out_.str();
    ASSERT_EQ(g_seen.randoms.size(), 2u);
    const std::string recording = Read(played);
    const size_t at = recording.find("\n0.050000 reload ");
    ASSERT_NE(at, std::string::npos) << recording;
    EXPECT_NE(recording.find("0.000000 frames 3 0.016666668\n0.050000 reload "), std::string::npos)
        << recording;
    const std::string line = recording.substr(at + 1, recording.find('\n', at + 1) - at - 1);
    EXPECT_NE(line.find(" applied"), std::string::npos) << line;

    const std::vector<float> first_run = g_seen.randoms;
    // At time 0 no scene is up yet, and the message says so rather than
    // naming an empty one.
    const auto at_zero = File("f5-at-0.input", "0 key f5\n");
    ASSERT_EQ(Run({"--headless", "--scene", "First", "--frames", "2", "--input", at_zero.c_str()},
                  with_content),
              0)
        << err_.str();
    EXPECT_NE(err_.str().find("reloaded before the first scene loads"), std::string::npos)
        << err_.str();
    EXPECT_EQ(err_.str().find(";  restarts"), std::string::npos) << err_.str();

    g_seen = Seen{};
    const auto again = (data_.Path() / "again.rec").string();
    const auto fresh = (data_.Path() / "fresh").string();
    ASSERT_EQ(Run({"--headless", "--input", played.c_str(), "--record", again.c_str(), "--data-dir",
                   fresh.c_str()},
                  with_content),
              0)
        << err_.str();
    EXPECT_EQ(g_seen.randoms, first_run);
    EXPECT_EQ(Played(again), Played(played));
    EXPECT_EQ(err_.str().find("may not follow"), std::string::npos) << err_.str();

    // A recording whose reload read other files, or went otherwise, says so
    // where it plays that reload; the replay goes on with what is on disk.
    std::string other = recording;
    other.replace(at + 1, line.size(), "0.050000 reload 0123456789abcdef refused");
    const auto elsewhere = File("elsewhere.rec", other);
    const auto third = (data_.Path() / "third").string();
    ASSERT_EQ(Run({"--headless", "--input", elsewhere.c_str(), "--data-dir", third.c_str()},
                  with_content),
              0)
        << err_.str();
    EXPECT_NE(err_.str().find("the recorded reload at 0.050 s read content 0123456789abcdef and "
                              "was refused; this one read "),
              std::string::npos)
        << err_.str();
    EXPECT_NE(err_.str().find(" and was applied, so the replay may not follow it"),
              std::string::npos);
}

// A --level start is part of the recording: the replay enters the same level
// without the flag, and a flag that starts elsewhere says it parts from it.
TEST_F(AppRun, LevelStartsAreRecordedAndReplayedIntoTheLevel) {
    const auto played = (data_.Path() / "level.rec").string();
    ASSERT_EQ(Run({"--headless", "--level", "desert_1", "--frames", "3", "--seed", "2", "--events",
                   "--record", played.c_str()},
                  content::RegisterAll),
              0)
        << err_.str();
    const std::string entered = out_.str();
    EXPECT_NE(entered.find("scene Puzzle_Jail\n"), std::string::npos) << entered;
    EXPECT_NE(Read(played).find("\nscene Start\nlevel desert_1\n"), std::string::npos)
        << Read(played);

    const auto fresh = (data_.Path() / "fresh").string();
    ASSERT_EQ(
        Run({"--headless", "--input", played.c_str(), "--events", "--data-dir", fresh.c_str()},
            content::RegisterAll),
        0)
        << err_.str();
    EXPECT_EQ(out_.str(), entered);
    EXPECT_EQ(err_.str().find("overrides"), std::string::npos) << err_.str();

    const auto elsewhere = (data_.Path() / "elsewhere").string();
    ASSERT_EQ(Run({"--headless", "--input", played.c_str(), "--events", "--scene", "Start",
                   "--data-dir", elsewhere.c_str()},
                  content::RegisterAll),
              0)
        << err_.str();
    EXPECT_NE(err_.str().find("--scene Start overrides the script's level desert_1"),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(out_.str().find("scene Puzzle_Jail"), std::string::npos) << out_.str();
}

TEST_F(AppRun, WithNoDisplayTheWindowedGameSaysSoAndShowsTheHeadlessCommand) {
    // SDL falls back to a driver that draws nowhere when it finds no display;
    // the dummy driver stands in for that here, whatever this machine has.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const std::string saved = chosen ? chosen : "";
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const int code = Run({"--scene", "First", "--frames", "3"});
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (chosen) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    }
    EXPECT_EQ(code, 1);
    EXPECT_NE(err_.str().find("no display"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("getaway --headless"), std::string::npos) << err_.str();
}

TEST_F(AppRun, HeadlessScreenshotsShowTheLastFrame) {
    {
        OffscreenContext probe;
        probe.Open(64, 64);
        const std::string error = probe.error;
        probe.Close();
        if (!error.empty()) {
            GTEST_SKIP() << "no offscreen GLES 3 context here: " << error;
        }
    }
    const auto shot = (data_.Path() / "shot.png").string();
    ASSERT_EQ(
        Run({"--headless", "--scene", "First", "--frames", "2", "--screenshot", shot.c_str()}), 0)
        << err_.str();
    EXPECT_TRUE(OutputFile::WrittenByGame(shot, OutputFile::Kind::Picture));
    // The game's own picture is taken again in its place.
    ASSERT_EQ(
        Run({"--headless", "--scene", "First", "--frames", "2", "--screenshot", shot.c_str()}), 0)
        << err_.str();

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, shot.c_str())) << image.message;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 540u);
    EXPECT_EQ(image.height, 960u);
    const uint8_t* middle = pixels.data() + (480u * 540u + 270u) * 4u;
    EXPECT_GT(middle[0], 120);
    EXPECT_LT(middle[1], 40);
    const uint8_t* corner = pixels.data();
    EXPECT_GT(corner[2], corner[0]); // the camera's grey-blue background
}

// An output flag aimed at the profile (or any file the game did not make)
// must be refused before the run touches anything.
TEST_F(AppRun, OutputFlagsNeverWriteOverTheDataFolderOrFilesTheGameDidNotMake) {
    std::filesystem::create_directories(Game());
    const std::string profile = "the player's profile";
    std::ofstream(Game() / game::SaveSystem::kFileName, std::ios::binary) << profile;
    const auto in_data = (Game() / game::SaveSystem::kFileName).string();
    const auto via_dots = (Game() / ".." / "game" / game::SaveSystem::kFileName).string();
    const auto linked = (data_.Path() / "linked.gd").string();
    std::filesystem::create_hard_link(in_data, linked);
    const auto symlinked = (data_.Path() / "data-link").string();
    std::filesystem::create_directory_symlink(Game(), symlinked);
    const auto through_link = symlinked + "/" + game::SaveSystem::kFileName;
    const auto notes = File("notes.txt", "a player's own file");
    const auto script = File("taps.input", "0.1 key space\n");
    const auto new_in_data = (Game() / "new.png").string();
    const auto folder = data_.Path().string();
    struct Case {
        std::vector<std::string_view> flags;
        const char* says;
    };
    const Case cases[] = {
        {{"--screenshot", in_data}, "in the game's data folder"},
        {{"--record", in_data}, "in the game's data folder"},
        {{"--record", via_dots}, "in the game's data folder"},
        {{"--screenshot", through_link}, "in the game's data folder"},
        {{"--screenshot", new_in_data}, "in the game's data folder"},
        {{"--record", linked, "--overwrite"}, "data folder"},
        {{"--screenshot", notes}, "give --overwrite"},
        {{"--record", notes}, "give --overwrite"},
        {{"--record", folder}, "not a file the game can write over"},
        {{"--input", script, "--record", script, "--overwrite"}, "the file the run reads"},
        {{"--record", notes, "--screenshot", notes, "--overwrite"}, "another output flag"},
    };
    for (const Case& c : cases) {
        std::vector<std::string_view> args = {"--headless", "--scene", "First", "--frames", "2"};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        EXPECT_EQ(Run(args), 2) << c.flags[1];
        EXPECT_NE(err_.str().find(c.says), std::string::npos) << c.flags[1] << ": " << err_.str();
        EXPECT_EQ(out_.str(), "") << "nothing ran";
    }
    EXPECT_EQ(Read(in_data), profile);
    EXPECT_EQ(Read(notes), "a player's own file");
    EXPECT_FALSE(std::filesystem::exists(new_in_data));

    // Told to, the flag replaces a file of the player's outside the folder,
    // and a recording the game made is replaced without being told.
    EXPECT_EQ(Run({"--headless", "--scene", "First", "--frames", "2", "--record", notes.c_str(),
                   "--overwrite"}),
              0)
        << err_.str();
    EXPECT_TRUE(OutputFile::WrittenByGame(notes, OutputFile::Kind::Recording));
    EXPECT_EQ(Run({"--headless", "--scene", "First", "--frames", "2", "--record", notes.c_str()}),
              0)
        << err_.str();
}

} // namespace

// A host that owns the loop (a browser's frame callback) drives the run one
// step at a time: each step is a frame, the last says the run is over, and
// Finish gives the code Run would have.
TEST_F(AppRun, AHostDrivesTheRunAStepAtATime) {
    const std::string dir = Game().string();
    const std::vector<std::string_view> args{"--headless", "--scene", "First",      "--frames",
                                             "3",          "--stats", "--data-dir", dir};
    auto parsed = AppOptions::Parse(args);
    ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed));
    App app(std::get<AppOptions>(parsed), Register, out_, err_);
    ASSERT_EQ(app.Start(), std::nullopt) << err_.str();
    int steps = 0;
    while (app.Step()) {
        ++steps;
        ASSERT_LE(steps, 3);
    }
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(app.Step());
    EXPECT_EQ(app.Finish(), 0);
    EXPECT_NE(out_.str().find("frames: 3 (drawn 0)"), std::string::npos) << out_.str();

    // A run that cannot start has nothing to step or finish.
    const std::vector<std::string_view> elsewhere{"--headless", "--scene", "Nowhere", "--data-dir",
                                                  dir};
    auto nowhere = AppOptions::Parse(elsewhere);
    App lost(std::get<AppOptions>(nowhere), Register, out_, err_);
    EXPECT_EQ(lost.Start(), 1);
    EXPECT_FALSE(lost.Step());
}

// A browser may take the GL context away at any time: frames hold still
// until it is back, then the renderer starts again and frames are drawn.
TEST_F(AppRun, ALostDisplayHoldsTheFramesAndTheRendererStartsAgainWhenItIsBack) {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        GTEST_SKIP() << "needs SDL_VIDEODRIVER=offscreen, as ctest sets it";
    }
    const std::string dir = Game().string();
    const std::vector<std::string_view> args{"--scene",    "First",   "--frames",   "4",
                                             "--no-vsync", "--stats", "--data-dir", dir};
    auto parsed = AppOptions::Parse(args);
    App app(std::get<AppOptions>(parsed), Register, out_, err_);
    ASSERT_EQ(app.Start(), std::nullopt) << err_.str();
    ASSERT_TRUE(app.Step());
    app.DrawingLost();
    EXPECT_TRUE(app.Suspended());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(app.Step());
    }
    app.DrawingRestored();
    int after = 0;
    while (app.Step() && after < 20) {
        ++after;
    }
    EXPECT_EQ(after, 3); // the three frames left, then the step that ends the run
    ASSERT_EQ(app.Finish(), 0) << err_.str();
    // The five steps without a display played no frames (and the frame in
    // flight when it went is not counted as drawn).
    EXPECT_NE(out_.str().find("frames: 4 (drawn "), std::string::npos) << out_.str();
    EXPECT_EQ(err_.str().find("cannot be drawn on"), std::string::npos) << err_.str();
}
