#include "App.h"

#include "AllocationCounter.h"
#include "BuildStamp.h"
#include "FramePacer.h"
#include "GlesRenderer.h"
#include "MixerAudio.h"
#include "OutputFile.h"
#include "Platform.h"
#include "PngWriter.h"
#include "SdlInputMapper.h"
#include "SdlWindow.h"

#include "autoplay/Sight.h"
#include "content/ContentFolder.h"
#include "content/DesignReload.h"
#include "content/checks/NameCheck.h"

#include "engine/core/World.h"
#include "engine/services/BoundedFile.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DebugLog.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/OutsideText.h"
#include "engine/services/Random.h"
#include "engine/services/Services.h"
#include "engine/services/StoredNotifications.h"
#include "engine/ui/UISystem.h"
#include "game/core/TheLevel.h"
#include "game/data/AssetStore.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"
#include "game/data/SaveFolderLock.h"
#include "game/data/SaveSystem.h"
#include "game/meta/AbilityPicks.h"
#include "game/services/ClipLibrary.h"
#include "game/ui/ProfileTroubles.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string_view>

#include <unistd.h>

namespace {

constexpr const char* kTitle = "Getaway";
constexpr double kHeadlessStep = 1.0 / 60.0;

std::atomic<bool> g_stop{false};

extern "C" void OnSignal(int) {
    g_stop = true;
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Puts the services back to their defaults however the run ends, so nothing
// keeps pointing at this run's objects: the level it entered is one of the
// assets a later run may have dropped.
struct ServicesGuard {
    ~ServicesGuard() {
        engine::Services::Reset();
        game::TheLevel::level_to_load = nullptr;
        game::TheLevel::location_to_load = nullptr;
    }
};

// A window's frames are real time: saves go to disk on a thread of their own
// while it runs, and every one asked for is on disk before the run ends.
// Without threads they are written on the main thread, as headless runs do.
struct BackgroundSaves {
    BackgroundSaves() { game::SaveSystem::WriteInBackground(true); }
    ~BackgroundSaves() { game::SaveSystem::WriteInBackground(false); }
};

// Keeps SDL's video, and so the GL driver, loaded for the rest of the process
// once a picture has been drawn: the driver keeps what it allocated for good,
// and unloaded it would leave those blocks pointed at by nothing.
void KeepGlDriverLoaded() {
    static const bool kept =
        SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    (void)kept;
}

struct SdlVideo {
    bool up = false;
    ~SdlVideo() {
        if (up) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }
};

std::filesystem::path DefaultDataFolder() {
    // The platform's per-user folder for the game (~/.local/share/getaway on
    // Linux, the app's private storage on a phone).
    char* pref = SDL_GetPrefPath("", "getaway");
    if (!pref) {
        return std::filesystem::current_path() / "getaway-data";
    }
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
}

// Why the game cannot keep its data in `p`, or nothing when it can: the
// folder is made if need be, and a file is made and removed in it, since only
// a write tells a read-only device or a folder of another user's.
std::optional<std::string> FolderProblem(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    if (!std::filesystem::is_directory(p, ec)) {
        return ec ? ec.message() : std::string("it is not a folder");
    }
    const std::filesystem::path probe = p / (".write-test." + std::to_string(::getpid()));
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) {
        return std::string(std::strerror(errno));
    }
    std::fclose(f);
    std::filesystem::remove(probe, ec);
    return std::nullopt;
}

// A data folder file's bytes, or nothing when there is no such file; a file
// that is not a regular one, or past any of ours in size, gives `error`.
constexpr size_t kMaxDataFile = 8u << 20;
std::optional<std::string> ReadWhole(const std::filesystem::path& path, std::string* error) {
    auto read = engine::BoundedFile::Read(path, kMaxDataFile, "data folder file");
    if (!read.bytes && !read.missing) {
        *error = engine::OutsideText::Escaped(read.error);
    }
    return std::move(read.bytes);
}

// The bot's hands as the script actions a person's would be.
InputScript::Event FromHand(const autoplay::Hand& hand) {
    InputScript::Event e;
    e.position = hand.position;
    e.has_position = true;
    e.key = hand.key;
    switch (hand.kind) {
    case autoplay::Hand::Kind::Down:
        e.action = InputScript::Action::Down;
        break;
    case autoplay::Hand::Kind::Move:
        e.action = InputScript::Action::Move;
        break;
    case autoplay::Hand::Kind::Up:
        e.action = InputScript::Action::Up;
        break;
    case autoplay::Hand::Kind::KeyDown:
        e.action = InputScript::Action::KeyDown;
        e.has_position = false;
        break;
    case autoplay::Hand::Kind::KeyUp:
        e.action = InputScript::Action::KeyUp;
        e.has_position = false;
        break;
    }
    return e;
}

} // namespace

App::App(AppOptions options, Registrar registrar, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), registrar_(std::move(registrar)), out_(out), err_(err),
      events_(out, options_.events) {}

void App::RequestStop() {
    g_stop = true;
}

// What a started run holds until it finishes, in the order it was set up
// (and so is taken down in reverse): the services point at these.
struct App::Running {
    ServicesGuard services_guard;
    engine::StdErrLog log;
    std::optional<engine::SeededRandom> random;
    std::unique_ptr<game::SaveFolderLock> folder_lock;
    std::optional<engine::FixedDataFolder> folder;
    std::optional<GameClock> clock;
    engine::JsonLinesAnalytics analytics;
    engine::StoredNotifications notifications;
    std::optional<engine::World> world;
    void (*previous_int)(int) = SIG_DFL;
    void (*previous_term)(int) = SIG_DFL;
    Clock::time_point run_start;
};

// A window's run: the window, what draws into it and plays its sound, and the
// frame timing that carries from one step to the next.
struct App::Screen {
    SdlVideo video;
    SdlWindow window;
    std::unique_ptr<GlesRenderer> renderer = std::make_unique<GlesRenderer>();
    MixerAudio audio;
    SdlInputMapper mapper;
    FramePacer pacer;
    std::optional<BackgroundSaves> saves;
    bool suspended = false;
    bool drawing_lost = false; // the GL context is gone until the system gives it back
    bool drawing_restored = false;
    Clock::time_point last;
    double dt = kHeadlessStep;
    int w = 0;
    int h = 0;
};

App::~App() = default;

int App::Run() {
    if (auto code = Start()) {
        return *code;
    }
    while (Step()) {
        if (Suspended()) {
            // Nothing to draw: sleep until the window says it is back.
            SDL_WaitEventTimeout(nullptr, 100);
        }
    }
    return Finish();
}

bool App::Suspended() const {
    return screen_ && (screen_->suspended || screen_->drawing_lost);
}

void App::DrawingLost() {
    if (screen_) {
        screen_->drawing_lost = true;
        screen_->drawing_restored = false;
    }
}

void App::DrawingRestored() {
    if (screen_ && screen_->drawing_lost) {
        screen_->drawing_restored = true;
    }
}

std::optional<int> App::Start() {
    g_stop = false;
    screen_.reset();
    running_.reset();
    running_ = std::make_unique<Running>();
    notifications_retry_at_ = 0.0;
    Running& r = *running_;
    engine::Services::SetLog(&r.log);

    if (!options_.input_file.empty()) {
        auto loaded = InputScript::Load(options_.input_file);
        if (auto* message = std::get_if<std::string>(&loaded)) {
            err_ << "getaway: " << *message << "\n";
            running_.reset();
            return 2;
        }
        script_ = std::move(std::get<InputScript>(loaded));
        if (script_->cutShort()) {
            err_ << "getaway: " << engine::OutsideText::Escaped(options_.input_file)
                 << " has no 'end' line: the recording was cut short, and is played as far as "
                    "it goes\n";
        }
    }
    SettleStart();
    r.random.emplace(seed_);
    engine::Services::SetRandom(&*r.random);

    // Whatever stops the start from here leaves nothing running behind it.
    const auto fail = [this](int code) -> std::optional<int> {
        clock_ = nullptr;
        running_.reset();
        return code;
    };

    const std::filesystem::path data_dir =
        options_.data_dir.empty() ? DefaultDataFolder() : std::filesystem::path(options_.data_dir);
    const std::optional<std::string> folder_problem = FolderProblem(data_dir);
    if (folder_problem && options_.headless) {
        err_ << "getaway: cannot use '" << data_dir.string()
             << "' as the data folder: " << *folder_problem << "\n";
        return fail(2);
    }
    // Before anything is written: a mistyped output path must not cost the
    // player the profile.
    if (auto refusal = OutputFile::Refusal(
            {{"--screenshot", options_.screenshot_file, OutputFile::Kind::Picture},
             {"--record", options_.record_file, OutputFile::Kind::Recording}},
            data_dir, {options_.input_file}, options_.overwrite)) {
        err_ << "getaway: " << *refusal << "\n";
        return fail(2);
    }
    // One game per data folder: a second would interleave its saves with
    // ours. Held until the run ends; the system lets it go if we are killed.
    // A folder that takes no writes takes no lock either, and no other game
    // can save into it meanwhile.
    std::string lock_error;
    if (!folder_problem) {
        r.folder_lock = game::SaveFolderLock::Acquire(data_dir, &lock_error);
    }
    if (!folder_problem && !r.folder_lock) {
        err_ << "getaway: " << lock_error << ", or give another --data-dir\n";
        return fail(1);
    }
    if (!PrepareDataFolder(data_dir)) {
        return fail(2);
    }
    r.folder.emplace(data_dir);
    engine::Services::SetDataFolder(&*r.folder);
    GameClock& clock = r.clock.emplace(start_clock_);
    clock_ = &clock;
    engine::Services::SetClock(&clock);
    // A desktop has no analytics service and shows no reminders: events go to
    // a file in the data folder, reminders are kept there, and --events hears
    // both.
    r.analytics.OnEvent(
        [this](const engine::AnalyticsEvent& e) { events_.Analytics(e.Describe()); });
    engine::Services::SetAnalytics(&r.analytics);
    r.notifications.OnEvent([this](const std::string& line) {
        events_.Notification(line);
        if (kNoteUnsentReminders && !options_.headless && line.starts_with("scheduled ")) {
            err_ << "getaway: reminder kept in notifications.json, not sent: a web page has no "
                    "way to show it while it is closed\n";
        }
    });
    engine::Services::SetNotifications(&r.notifications);

    // SDL knows where the program lives without needing to be started.
    std::filesystem::path program_dir;
    if (char* base = SDL_GetBasePath()) {
        program_dir = std::filesystem::path(base).parent_path();
        SDL_free(base);
    }
    auto content_dir = content::ContentFolder::Find(options_.content_dir, program_dir);
    if (auto* message = std::get_if<std::string>(&content_dir)) {
        err_ << "getaway: " << (options_.content_dir.empty() ? "" : "--content: ") << *message
             << "\n";
        return fail(options_.content_dir.empty() ? 1 : 2);
    }
    content::ContentFolder::Use(std::get<std::filesystem::path>(content_dir));

    engine::World& world = r.world.emplace();
    clock.Follow(&world.time());
    if (registrar_) {
        registrar_(world);
    }
    // A name the content holds and the game lacks would otherwise show only
    // as something missing in play; the game goes on with what it has (a
    // tuned template falls back to the one it spawns untuned).
    for (const auto& p : content::NameCheck::Unknown(world)) {
        err_ << "getaway: " << p.Text() << "\n";
    }
    // The interface runs wherever the world does, so game code can rely on it.
    if (!world.GetSystem<engine::UISystem>()) {
        world.AddSystem<engine::UISystem>(world);
    }
    if (!world.HasScene(scene_)) {
        if (options_.scene_given || scene_ != options_.scene) {
            err_ << "getaway: there is no scene named '" << scene_ << "'\n";
        } else {
            err_ << "getaway: the game's first scene, '" << scene_
                 << "', is not part of this build yet.\n"
                 << "Start another scene with --scene NAME (this build has 'Showcase').\n";
        }
        return fail(1);
    }
    WarnOnOtherBuild();
    if (auto message = StartRecording(data_dir)) {
        err_ << "getaway: " << *message << "\n";
        return fail(2);
    }
    world.OnSceneLoaded([this](const std::string& name) { events_.SceneLoaded(name); });
    world.OnNotice(
        [this](std::string_view kind, std::string_view text) { events_.Notice(kind, text); });
    if (script_ && script_->followsFrames()) {
        // A replay sets its screen as it was recorded.
        world.input().SetScreenSize(options_.width, options_.height);
    } else {
        InputScript::Event size;
        size.action = InputScript::Action::Size;
        size.width = options_.width;
        size.height = options_.height;
        Play(size, world);
    }
    if (options_.autoplay) {
        bot_.emplace(seed_, autoplay::ParseSkill(options_.skill).value_or(autoplay::Skill::Expert));
    }
    // Before the first scene reads the profile: a trouble with it is told
    // first, and the game holds still until the player says how to go on.
    game::ProfileTroubles::Reset();
    if (folder_problem) {
        err_ << "getaway: the data folder '" << data_dir.string()
             << "' cannot be written: " << *folder_problem << "; nothing played will be kept\n";
        game::ProfileTroubles::FolderUnwritable(data_dir, *folder_problem);
    } else {
        game::ProfileTroubles::CheckProfile();
        if (game::SaveSystem::ProfileUnreadable()) {
            err_ << "getaway: the profile cannot be read (" << game::SaveSystem::LoadProblem()
                 << "); the game asks whether to start fresh, keeping it as '"
                 << game::SaveSystem::AsideName().filename().string() << "'\n";
        }
    }
    if (level_.empty()) {
        world.LoadScene(scene_);
    } else if (!EnterLevel()) {
        return fail(2);
    }
    if (!options_.headless && !OpenScreen()) {
        return fail(1);
    }

    r.previous_int = std::signal(SIGINT, OnSignal);
    r.previous_term = std::signal(SIGTERM, OnSignal);
    r.run_start = Clock::now();
    return std::nullopt;
}

bool App::Step() {
    if (!running_) {
        return false;
    }
    engine::World& world = *running_->world;
    return screen_ ? StepWindowed(world) : StepHeadless(world);
}

int App::Finish() {
    if (!running_) {
        return 1;
    }
    Running& r = *running_;
    engine::World& world = *r.world;
    int code = 0;
    if (screen_) {
        code = CloseScreen(world);
    } else if (!options_.screenshot_file.empty() && !OffscreenScreenshot(world)) {
        code = 1;
    }
    stats_.SetRunTime(world.time().unscaledTime(), SecondsSince(r.run_start));
    std::signal(SIGINT, r.previous_int);
    std::signal(SIGTERM, r.previous_term);

    // The run is over: a save that failed gets one more try, and a profile
    // still not on disk is the run's outcome, not a line lost in the log.
    if (game::SaveSystem::HasUnsavedChanges() && !game::SaveSystem::SavesHeld() &&
        !game::SaveSystem::RetrySave()) {
        err_ << "getaway: the player's progress could not be saved in '"
             << r.folder->Path().string() << "': " << game::SaveSystem::SaveProblem()
             << "; what was played since the last save is lost\n";
        code = code == 0 ? kExitUnsaved : code;
    }
    if (r.notifications.HasUnsavedChanges() && !r.notifications.Retry()) {
        err_ << "getaway: the scheduled reminders could not be kept in '"
             << engine::StoredNotifications::FilePath().string() << "'\n";
    }
    if (script_ && script_->cutShort()) {
        // What it played is not the whole recorded game: no replay to trust.
        err_ << "getaway: the replay of " << engine::OutsideText::Escaped(options_.input_file)
             << " stopped where the recording was cut short\n";
        code = code == 0 ? 1 : code;
    }
    if (bot_) {
        err_ << "getaway: autoplay: " << bot_->Summary() << "\n";
        if (bot_->stuck()) {
            err_ << "getaway: autoplay " << bot_->stuckReport() << "\n";
            code = code == 0 ? 3 : code;
        }
    }
    if (auto message = recorder_.Close()) {
        err_ << "getaway: " << *message << "\n";
        code = code == 0 ? 1 : code;
    }
    clock_ = nullptr;
    if (options_.stats) {
        out_ << stats_.Report() << std::flush;
    }
    running_.reset();
    return code;
}

InputScript::Event App::ReloadDesign(const InputScript::Event& asked, engine::World& world) {
    using Outcome = InputScript::Outcome;
    InputScript::Event done = asked;
    // What was read, so that a replay can tell whether it reads the same.
    done.content = BuildStamp::Content(content::ContentFolder::Current());
    const auto problems = content::DesignReload::Run(world);
    done.outcome = problems.empty() ? Outcome::Applied : Outcome::Refused;
    const auto said = [](Outcome o) { return o == Outcome::Applied ? "applied" : "refused"; };
    if (asked.outcome != Outcome::Unsaid &&
        (asked.content != done.content || asked.outcome != done.outcome)) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f", clock_time_);
        err_ << "getaway: the recorded reload at " << at << " s read content " << asked.content
             << " and was " << said(asked.outcome) << "; this one read " << done.content
             << " and was " << said(done.outcome) << ", so the replay may not follow it\n";
    }
    if (problems.empty()) {
        // At time 0 no scene is up yet: the first one loads with what was read.
        if (world.activeSceneName().empty()) {
            err_ << "getaway: design assets and tuning reloaded before the first scene loads\n";
        } else {
            err_ << "getaway: design assets and tuning reloaded; " << world.activeSceneName()
                 << " restarts\n";
        }
        events_.Notice("reload", "applied");
        return done;
    }
    err_ << "getaway: reload refused, the game keeps what it had:\n";
    for (const auto& p : problems) {
        err_ << "  " << p.Text() << "\n";
    }
    events_.Notice("reload", "refused, " + std::to_string(problems.size()) +
                                 (problems.size() == 1 ? " problem" : " problems"));
    content::DesignReload::Report(world, problems);
    return done;
}

void App::SettleStart() {
    const InputScript::Header* header = script_ ? &script_->header() : nullptr;
    if (options_.seed) {
        seed_ = *options_.seed;
        if (header && header->seed && *header->seed != seed_) {
            err_ << "getaway: --seed " << seed_ << " overrides the script's seed " << *header->seed
                 << ", so a replay will not follow it\n";
        }
    } else if (header && header->seed) {
        seed_ = *header->seed;
    } else {
        seed_ = std::random_device{}();
    }
    if (options_.clock) {
        start_clock_ = *options_.clock;
    } else if (header && header->clock) {
        start_clock_ = *header->clock;
    } else {
        start_clock_ = engine::SystemClock().Now();
    }
    scene_ =
        options_.scene_given || !header || header->scene.empty() ? options_.scene : header->scene;
    // A level is where a run starts as much as a scene is: a flag naming
    // either wins over the script's level.
    const std::string recorded = header ? header->level : std::string();
    if (!options_.level.empty()) {
        level_ = options_.level;
    } else if (!options_.scene_given) {
        level_ = recorded;
    }
    if (header && !recorded.empty() && level_ != recorded) {
        err_ << "getaway: " << (level_.empty() ? "--scene " + scene_ : "--level " + level_)
             << " overrides the script's level " << recorded
             << ", so a replay will not follow it\n";
    }
}

bool App::EnterLevel() {
    const game::LevelData* level = game::AssetStore::Find<game::LevelData>(level_);
    if (!level) {
        err_ << "getaway: " << (options_.level.empty() ? options_.input_file : "--level")
             << ": there is no level named '" << level_ << "' in " << game::LevelData::kFolder
             << "\n";
        return false;
    }
    // The level travels with the map location that lists it, if any does.
    const game::LocationData* home = nullptr;
    for (const game::LocationData* location :
         game::AssetStore::Folder<game::LocationData>(game::LocationData::kFolder)) {
        for (const game::LevelData* entry : location->levels) {
            if (entry == level && !home) {
                home = location;
            }
        }
    }
    game::TheLevel::GoToLevel(home, level);
    return true;
}

bool App::PrepareDataFolder(const std::filesystem::path& dir) {
    if (!script_) {
        return true;
    }
    for (const auto& [name, bytes] : script_->header().files) {
        const std::filesystem::path path = dir / name;
        std::string error;
        const std::optional<std::string> there = ReadWhole(path, &error);
        if (!error.empty()) {
            err_ << "getaway: " << error << "\n";
            return false;
        }
        if (there == bytes) {
            continue;
        }
        if (there || !bytes) {
            // Never overwrite a player's files to make a replay fit.
            err_ << "getaway: the script starts from " << (bytes ? "another" : "no") << " '" << name
                 << "' but '" << dir.string()
                 << "' holds one; replay it with --data-dir and an empty folder\n";
            return false;
        }
        std::ofstream out(path, std::ios::binary);
        out << *bytes;
        if (!out.good()) {
            err_ << "getaway: cannot write '" << path.string() << "'\n";
            return false;
        }
    }
    return true;
}

std::optional<std::string> App::StartRecording(const std::filesystem::path& dir) {
    if (options_.record_file.empty()) {
        return std::nullopt;
    }
    InputScript::Header header;
    header.build = BuildStamp::Build();
    header.content = BuildStamp::Content(content::ContentFolder::Current());
    header.seed = seed_;
    header.clock = start_clock_;
    header.scene = scene_;
    header.level = level_;
    // What the game reads from its data folder when it starts.
    for (const char* name : {game::SaveSystem::kFileName, engine::StoredNotifications::kFileName,
                             game::AbilityPicks::kFileName}) {
        std::string error;
        header.files.emplace_back(name, ReadWhole(dir / name, &error));
        if (!error.empty()) {
            return "cannot record what the run starts from: " + error;
        }
    }
    if (auto message = recorder_.Open(options_.record_file, header)) {
        return message;
    }
    hands_.SetListener([this](const InputScript::Event& e) { recorder_.Note(e, clock_time_); });
    return std::nullopt;
}

void App::WarnOnOtherBuild() const {
    if (!script_) {
        return;
    }
    const InputScript::Header& h = script_->header();
    const std::string build = BuildStamp::Build();
    const std::string content = BuildStamp::Content(content::ContentFolder::Current());
    const bool other_build = !h.build.empty() && h.build != build;
    const bool other_content = !h.content.empty() && h.content != content;
    if (other_build || other_content) {
        err_ << "getaway: " << options_.input_file << " was recorded with build " << h.build
             << " and content " << h.content << "; this is build " << build << " with content "
             << content << ", so the replay may not follow it\n";
    }
}

void App::KeepClockTrue(engine::World& world) {
    // The game's clock runs with game time, which stands still while the
    // window is away and lags after a long frame; a second off, and it is set
    // to the real one, through Play so that a recording carries the setting.
    const engine::DateTime real = engine::SystemClock().Now();
    if (clock_ && std::abs(real.SecondsSince(clock_->Now())) > 1.0) {
        InputScript::Event e;
        e.action = InputScript::Action::Clock;
        e.clock = real;
        Play(e, world);
    }
}

bool App::Finished(const engine::World& world) const {
    if (g_stop) {
        return true;
    }
    if (options_.frames && world.time().frameCount() >= *options_.frames) {
        return true;
    }
    // Game time is a sum of float steps; 60 of them should make one second.
    return options_.seconds && world.time().unscaledTime() >= *options_.seconds - 1e-6;
}

bool App::BeforeStep(engine::World& world, float& dt) {
    clock_time_ = world.time().unscaledTime();
    hands_.BeginFrame(world.input());
    if (tap_up_pending_) {
        tap_up_pending_ = false;
        InputScript::Event up;
        up.time = clock_time_;
        up.action = InputScript::Action::Up;
        hands_.Play(up, world.input());
    }
    if (script_) {
        const auto play = [&](const InputScript::Event& e) { Play(e, world); };
        if (script_->followsFrames()) {
            const auto frame = script_->NextFrame(play);
            if (!frame) {
                return false;
            }
            dt = *frame;
        } else {
            script_->TakeDue(clock_time_, play);
        }
    }
    if (bot_) {
        bot_hands_.clear();
        bot_->Act(world, bot_hands_);
        for (const autoplay::Hand& hand : bot_hands_) {
            Play(FromHand(hand), world);
        }
    }
    return true;
}

bool App::AfterStep(double started, float dt) {
    recorder_.EndFrame(started, dt);
    // The reminders are retried as the profile is, every few seconds.
    if (running_ && running_->notifications.HasUnsavedChanges() &&
        started >= notifications_retry_at_) {
        notifications_retry_at_ = started + kRetryEvery;
        running_->notifications.Retry();
    }
    if (game::ProfileTroubles::Follow() == game::ProfileTroubles::Next::Quit) {
        return false; // the player chose to quit over a trouble
    }
    return !bot_ || !bot_->stuck();
}

void App::Play(const InputScript::Event& e, engine::World& world) {
    if (e.action == InputScript::Action::Tap) {
        // Found by name as the screen shows it now, and played as the finger
        // it is, so a recording holds where it went down.
        const auto at = autoplay::Sight::Named(world, e.target);
        if (!at) {
            err_ << "getaway: at " << e.time << " s nothing called '"
                 << engine::OutsideText::Escaped(e.target) << "' shows to tap\n";
            return;
        }
        InputScript::Event down = e;
        down.action = InputScript::Action::Down;
        down.position = *at;
        down.has_position = true;
        hands_.Play(down, world.input());
        tap_up_pending_ = true;
        return;
    }
    if (e.action == InputScript::Action::Reload) {
        // Through the hands like every other action, so a recording hears it,
        // once it is known how it went.
        hands_.Play(ReloadDesign(e, world), world.input());
        return;
    }
    hands_.Play(e, world.input());
    switch (e.action) {
    case InputScript::Action::Size:
        world.input().SetScreenSize(e.width, e.height);
        break;
    case InputScript::Action::Clock:
        if (clock_) {
            clock_->Set(e.clock);
        }
        break;
    default:
        break;
    }
}

bool App::StepHeadless(engine::World& world) {
    if (Finished(world)) {
        return false;
    }
    const auto start = Clock::now();
    const uint64_t allocations = AllocationCounter::ThisThread();
    const double started = world.time().unscaledTime();
    float dt = static_cast<float>(kHeadlessStep);
    if (!BeforeStep(world, dt)) {
        return false;
    }
    world.Step(dt);
    stats_.AddFrame(SecondsSince(start), false, 0, AllocationCounter::ThisThread() - allocations);
    return AfterStep(started, dt);
}

bool App::OffscreenScreenshot(const engine::World& world) {
    // A headless run has no window; the picture is drawn afterwards from the
    // world as the last frame left it, which is what that frame showed.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SdlVideo video;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        err_ << "getaway: cannot draw the screenshot: " << SDL_GetError() << "\n";
        return false;
    }
    video.up = true;
    KeepGlDriverLoaded();
    std::string error;
    SdlWindow window;
    GlesRenderer renderer;
    std::string warning;
    if (!window.Open(kTitle, options_.width, options_.height, false, true, error) ||
        !renderer.Init(error, warning)) {
        err_ << "getaway: cannot draw the screenshot: " << error << "\n";
        return false;
    }
    int w = 0, h = 0;
    window.DrawableSize(w, h);
    renderer.DrawFrame(world, w, h);
    return WriteScreenshot(w, h);
}

bool App::WriteScreenshot(int width, int height) {
    std::string error;
    if (!PngWriter::Write(options_.screenshot_file, width, height,
                          GlesRenderer::ReadPixels(width, height), error)) {
        err_ << "getaway: " << error << "\n";
        return false;
    }
    return true;
}

bool App::OpenScreen() {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The mouse is already the finger (MouseFinger); SDL's own copy of it as a
    // touch would be a second finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    screen_ = std::make_unique<Screen>();
    Screen& s = *screen_;
    const auto fail = [this] {
        screen_.reset();
        return false;
    };
    const bool driver_chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        err_ << "getaway: cannot start the display: " << SDL_GetError() << "\n";
        return fail();
    }
    s.video.up = true;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
        // SDL falls back to drawing nowhere when there is no display; a player
        // would see nothing and wonder, so say so and show what does work.
        err_ << "getaway: there is no display to open a window on.\n"
             << "Run without a window:\n"
             << "  " << options_.program << " --headless --seconds 10 --events --stats\n"
             << "or draw a picture without a display:\n"
             << "  SDL_VIDEODRIVER=offscreen " << options_.program
             << " --seconds 3 --screenshot shot.png\n";
        return fail();
    }
    KeepGlDriverLoaded();

    std::string error;
    std::string warning;
    if (!s.window.Open(kTitle, options_.width, options_.height, options_.vsync, false, error) ||
        !s.renderer->Init(error, warning)) {
        err_ << "getaway: " << error << "\n";
        return fail();
    }
    if (!warning.empty()) {
        err_ << "getaway: " << warning << "\n";
    }
    if (!s.audio.Open(error)) {
        err_ << "getaway: " << error << "; playing silent\n";
    } else {
        s.audio.Prepare(game::ClipLibrary::All());
    }
    s.mapper.SetHands(&hands_);
    if (kFrontEndThreads) {
        s.saves.emplace();
    }
    s.last = Clock::now();
    s.w = options_.width;
    s.h = options_.height;
    return true;
}

bool App::StepWindowed(engine::World& world) {
    Screen& s = *screen_;
    if (Finished(world)) {
        return false;
    }
    const auto frame_start = Clock::now();
    // What the window hands in now comes before the frame about to start.
    clock_time_ = world.time().unscaledTime();
    int ww = 0, wh = 0;
    s.window.WindowSize(ww, wh);
    s.window.DrawableSize(s.w, s.h);
    s.mapper.SetWindowSize(ww, wh, s.w, s.h);
    // The window may go away and come back between two frames (a browser
    // runs none while its page is hidden); the time away is no frame's length.
    bool away = s.suspended;
    SDL_Event e;
    bool went_away = false;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // Unless it would lose progress; then the window asks first.
            if (game::ProfileTroubles::Quitting() == game::ProfileTroubles::Next::Quit) {
                return false;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            s.suspended = true;
            away = true;
            went_away = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            s.suspended = false;
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                s.suspended = true;
                away = true;
                went_away = true;
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
                s.suspended = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                went_away = true;
                s.mapper.ReleaseAll(world.input());
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F5) {
                if (e.key.repeat == 0) {
                    InputScript::Event reload;
                    reload.action = InputScript::Action::Reload;
                    Play(reload, world);
                }
                break;
            }
            if (e.key.keysym.sym == SDLK_F11 ||
                (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT) != 0)) {
                if (e.key.repeat == 0) {
                    s.window.ToggleFullscreen();
                }
                break;
            }
            s.mapper.Handle(e, world.input());
            break;
        default:
            s.mapper.Handle(e, world.input());
            break;
        }
    }
    if (s.drawing_restored) {
        // Everything the renderer made lived in the lost context: it starts
        // afresh in the new one.
        s.drawing_restored = false;
        s.drawing_lost = false;
        auto fresh = std::make_unique<GlesRenderer>();
        std::string error;
        std::string warning;
        if (!fresh->Init(error, warning)) {
            err_ << "getaway: the display came back but cannot be drawn on: " << error << "\n";
            return false;
        }
        s.renderer = std::move(fresh);
        s.pacer.Forget();
        away = true;
    }
    if (went_away) {
        // Through Play, so a recording holds the run where the window did.
        InputScript::Event away_event;
        away_event.action = InputScript::Action::Away;
        Play(away_event, world);
    }
    s.audio.SetPaused(s.suspended);
    if (s.suspended || s.drawing_lost) {
        // In the background the game holds still, as a phone suspends it; the
        // time away is no frame's length.
        s.last = Clock::now();
        return true;
    }
    const auto now = Clock::now();
    if (world.time().frameCount() > 0 && !away) {
        s.dt = std::chrono::duration<double>(now - s.last).count();
    }
    s.last = now;

    const uint64_t allocations = AllocationCounter::ThisThread();
    const double started = world.time().unscaledTime();
    // A replay keeps the screen it was recorded on, and its clock.
    const bool replaying = script_ && script_->followsFrames();
    if (!replaying && (s.w != world.input().screenWidth() || s.h != world.input().screenHeight())) {
        InputScript::Event size;
        size.action = InputScript::Action::Size;
        size.width = s.w;
        size.height = s.h;
        Play(size, world);
    }
    if (!replaying) {
        KeepClockTrue(world);
    }
    float step = static_cast<float>(s.dt);
    if (!BeforeStep(world, step)) {
        return false;
    }
    world.Step(step);
    if (!AfterStep(started, step)) {
        return false;
    }
    s.audio.Sync();
    s.pacer.BeforeDraw();
    s.renderer->DrawFrame(world, s.w, s.h);
    s.window.Swap();
    s.pacer.AfterSubmit();
    stats_.AddFrame(SecondsSince(frame_start), true, s.renderer->drawCalls(),
                    AllocationCounter::ThisThread() - allocations);
    stats_.AddRedrawn(static_cast<double>(s.renderer->redrawn().area()) /
                      (static_cast<double>(std::max(s.w, 1)) * std::max(s.h, 1)));
    return true;
}

int App::CloseScreen(engine::World& world) {
    Screen& s = *screen_;
    s.pacer.Drain();
    stats_.SetFramesDrawn(s.pacer.framesDrawn());
    int code = 0;
    if (!options_.screenshot_file.empty()) {
        // The world is as the last frame left it; drawing it again gives that
        // frame's picture, read before it is shown so the buffer is defined.
        s.renderer->DrawFrame(world, s.w, s.h);
        if (!WriteScreenshot(s.w, s.h)) {
            code = 1;
        }
    }
    screen_.reset();
    return code;
}
