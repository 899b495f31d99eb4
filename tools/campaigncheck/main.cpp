// campaigncheck: plays every campaign level with the bot at each skill over
// many seeds, with the profile a player has on reaching the level, and plays
// the game from a first launch; prints what came of it as tables and says
// whether the campaign holds what it promises a player.
//
//   campaigncheck [--skills novice,casual,expert,idle] [--seeds N] [--levels ID,...]
//                 [--journeys N] [--jobs N] [--content DIR]
//
// Exit 0 when every promise holds, 1 when one does not, 2 on a bad argument.
#include "autoplay/CampaignCheck.h"
#include "game/data/LevelData.h"
#include "game/data/LocationData.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

using autoplay::CampaignCheck;
using autoplay::Skill;

namespace {

// A level is won a fair share of the time at this rate or better.
constexpr double kFairShare = 0.3;
// Journey lengths in game hours, and the locations a novice must reach. The promises at the end of
// main spell these numbers out in their text, so a change here needs the same change there.
constexpr double kCasualHours = 2.0;
constexpr double kNoviceHours = 3.0;
constexpr size_t kNoviceLocations = 3;
// The reference player whose profiles the levels are played with, by default.
constexpr double kReferenceHours = 5.0;

// One game to play. A level job reads stage and a journey job reads seconds; the other field stays
// unused. Workers get the whole list through fork, so only the results have to travel back as
// text.
struct Job {
    enum class Kind { Level, Journey } kind = Kind::Level;
    size_t stage = 0;
    Skill skill = Skill::Expert;
    uint32_t seed = 1;
    double seconds = 0.0; // a journey's length
};

// What a worker sends back, one line a job: "index won seconds cause" or
// "index J escapes arrests location=seconds ...".
std::string Run(const Job& job, size_t index, const std::vector<CampaignCheck::Stage>& stages,
                const CampaignCheck::Journey& reference) {
    std::ostringstream line;
    line << index;
    if (job.kind == Job::Kind::Level) {
        const auto& stage = stages[job.stage];
        // The null says that nobody here asks whether the profile was made up; main asks that
        // itself when it prints the table.
        const auto outcome = CampaignCheck::PlayLevel(
            stage, CampaignCheck::ProfileFor(reference, stage, nullptr), job.skill, job.seed);
        // The reader splits on white space and wants three fields, so an empty cause is sent as
        // "-"; with nothing there the game would count as not reported.
        line << " " << (outcome.won ? 1 : 0) << " " << outcome.seconds << " "
             << (outcome.cause.empty() ? "-" : outcome.cause);
    } else {
        const auto journey = CampaignCheck::PlayFromFirstLaunch(job.skill, job.seed, job.seconds);
        line << " J " << journey.escapes << " " << journey.arrests;
        // Only locations that were reached are sent. Their ids must hold no space and no "=",
        // since the reader splits on both.
        for (const auto& [location, at] : journey.reached) {
            line << " " << location << "=" << at;
        }
    }
    return line.str();
}

// Runs the jobs in `workers` processes of their own (a game keeps its state
// in statics, so one game a process at a time) and gives each job's line.
std::vector<std::string> RunAll(const std::vector<Job>& jobs, int workers,
                                const std::vector<CampaignCheck::Stage>& stages,
                                const CampaignCheck::Journey& reference) {
    // A slot stays empty when its job never reports, and main takes an empty line for a failed
    // job.
    std::vector<std::string> lines(jobs.size());
    std::vector<std::pair<pid_t, FILE*>> children;
    for (int w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) {
            std::perror("campaigncheck: pipe");
            std::exit(2);
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            FILE* out = fdopen(fds[1], "w");
            // The jobs are dealt out by stride, with no talk between processes: of 10 jobs and 4
            // workers, worker 1 plays 1, 5 and 9. A worker whose number is past the last job plays
            // none.
            for (size_t i = static_cast<size_t>(w); i < jobs.size();
                 i += static_cast<size_t>(workers)) {
                std::fprintf(out, "%s\n", Run(jobs[i], i, stages, reference).c_str());
                // Each line is pushed out as soon as its game ends, so a worker that dies later
                // loses only the games it had not finished.
                std::fflush(out);
            }
            std::fclose(out);
            // _Exit flushes no streams and runs no static destructors. Text the parent still had
            // buffered for stdout was copied by the fork and would otherwise be printed again by
            // each worker; the pipe is therefore closed by hand just before.
            std::_Exit(0);
        }
        // The parent must drop its write end, or reading would never come to an end of file. Doing
        // it before the next fork also keeps later workers from inheriting it.
        close(fds[1]);
        children.emplace_back(pid, fdopen(fds[0], "r"));
    }
    // The pipes are emptied one worker after another while all of them play on; a worker that
    // fills its pipe waits for its turn. Arrival order does not matter, as each line carries its
    // index.
    for (auto& [pid, in] : children) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, in)) {
            std::string line(buffer);
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
            }
            // stoul stops at the first space, so "12 1 48.5 -" puts "1 48.5 -" in slot 12.
            const size_t index = std::stoul(line);
            if (index < lines.size()) {
                lines[index] = line.substr(line.find(' ') + 1);
            }
        }
        std::fclose(in);
        int status = 0;
        // The pipe has ended, so this wait only collects the exit status. A bad one is just
        // reported here; the jobs left without a line are what fail the check.
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "campaigncheck: a worker died (status %d)\n", status);
        }
    }
    return lines;
}

// Empty pieces are dropped, so "a,,b" gives a and b, and an empty text gives an empty list, which
// for --levels means every level.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in{std::string(text)};
    while (std::getline(in, part, ',')) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// Rounds to the nearest second before splitting, so the parts always agree: 3725.6 becomes 3726
// and prints as 1:02:06.
std::string Clock(double seconds) {
    char text[32];
    const int s = static_cast<int>(seconds + 0.5);
    std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::string Short(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0fs", seconds);
    return text;
}

// Takes its own copy to sort. An even count gives the mean of the middle two, so 40, 50, 60 and 90
// give 55; an empty list gives 0, which the table avoids by printing "-" instead.
double Median(std::vector<double> v) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) * 0.5;
}

// The defaults named in this text are set separately, in main's variables and kReferenceHours, and
// have to be kept in step by hand.
constexpr const char* kUsage =
    "usage: campaigncheck [--skills novice,casual,expert,idle] [--seeds N] [--levels ID,...]\n"
    "                     [--journeys N] [--jobs N] [--content DIR]\n"
    "  --skills   the skills to play each level at (default all four)\n"
    "  --seeds    games a level and skill, seeds 1 to N (default 10)\n"
    "  --levels   only these campaign levels (default every one)\n"
    "  --journeys games from a first launch a skill, casual and novice (default 3)\n"
    "  --jobs     games at a time, each in a process of its own (default 4)\n"
    "  --content  the folder holding assets/ (default the source tree's content/)\n"
    "  --reference H  hours the reference player plays for the profiles (default 5;\n"
    "                 0: every profile made up from a first launch's)\n";

// Returns the exit code for a bad argument, so main can report and leave in one statement.
int Usage(const std::string& why) {
    std::fprintf(stderr, "campaigncheck: %s\n%s", why.c_str(), kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // The order of this list is the order of the table's columns and of the jobs within a level.
    std::vector<Skill> skills{Skill::Novice, Skill::Casual, Skill::Expert, Skill::Idle};
    int seeds = 10, journeys = 3, workers = 4;
    double reference_hours = kReferenceHours;
    std::vector<std::string> only;
    std::string content = GETAWAY_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::printf("%s", kUsage);
            return 0;
        }
        // Past the help flags each option takes exactly one value, so this check comes before the
        // index moves on to it.
        if (i + 1 >= argc) {
            return Usage(flag + " needs a value");
        }
        const std::string value = argv[++i];
        // Reads the value as a decimal count up to `most`. Trailing characters, as in "10x", are
        // refused, and a number too big for long comes back as the largest long and fails the
        // limit. On refusal n keeps its value. Zero passes, so options that need at least one test
        // for it themselves.
        const auto count = [&](int& n, int most) {
            char* end = nullptr;
            const long v = std::strtol(value.c_str(), &end, 10);
            if (!end || *end || v < 0 || v > most) {
                return false;
            }
            n = static_cast<int>(v);
            return true;
        };
        if (flag == "--skills") {
            // Naming skills replaces the default four instead of adding to them.
            skills.clear();
            for (const std::string& name : Split(value)) {
                const auto skill = autoplay::ParseSkill(name);
                if (!skill) {
                    return Usage("no skill named '" + name + "'");
                }
                skills.push_back(*skill);
            }
        } else if (flag == "--seeds") {
            if (!count(seeds, 1000) || seeds == 0) {
                return Usage("--seeds wants 1 to 1000, not '" + value + "'");
            }
        } else if (flag == "--journeys") {
            if (!count(journeys, 100)) {
                return Usage("--journeys wants 0 to 100, not '" + value + "'");
            }
        } else if (flag == "--jobs") {
            if (!count(workers, 256) || workers == 0) {
                return Usage("--jobs wants 1 to 256, not '" + value + "'");
            }
        } else if (flag == "--levels") {
            only = Split(value);
        } else if (flag == "--reference") {
            char* end = nullptr;
            reference_hours = std::strtod(value.c_str(), &end);
            // The range is written as what must hold, because strtod also accepts "nan", which
            // fails both comparisons and is so refused.
            if (!end || *end || !(reference_hours >= 0.0 && reference_hours <= 100.0)) {
                return Usage("--reference wants 0 to 100 hours, not '" + value + "'");
            }
        } else if (flag == "--content") {
            content = value;
        } else {
            return Usage("unknown option '" + flag + "'");
        }
    }
    // The content folder has to be set before the campaign is read from it, and before the workers
    // are forked, so that they inherit it.
    CampaignCheck::UseContent(std::filesystem::path(content) / "assets");
    const auto stages = CampaignCheck::Campaign();
    if (stages.empty()) {
        std::fprintf(stderr, "campaigncheck: no campaign levels in %s/assets\n", content.c_str());
        return 2;
    }
    // A mistyped level id is refused here, before the long reference game starts.
    for (const std::string& id : only) {
        if (std::none_of(stages.begin(), stages.end(),
                         [&](const auto& s) { return s.level->level_id == id; })) {
            return Usage("no campaign level named '" + id + "'");
        }
    }

    // The profiles a player has on reaching each level: the expert's, who
    // reaches the most of them, from a first launch.
    std::printf("reference player: expert, seed 1, %g h from a first launch\n", reference_hours);
    // Shows the line now, as the reference game that follows can take a while.
    std::fflush(stdout);
    // Played once in this process, before any fork, so all workers draw their profiles from the
    // same journey. The fixed seed keeps profiles comparable between runs. With 0 hours the
    // journey is empty and holds no profiles at all.
    const auto reference =
        reference_hours > 0.0
            ? CampaignCheck::PlayFromFirstLaunch(Skill::Expert, 1, reference_hours * 3600.0)
            : CampaignCheck::Journey{};
    std::printf("it entered %zu of the %zu levels in %s of game time (%d escapes, %d arrests)\n",
                reference.profiles.size(), stages.size(), Clock(reference.seconds).c_str(),
                reference.escapes, reference.arrests);

    // The order of this list is a contract with the table below: levels, then skills, then seeds,
    // then the journeys. With 2 levels, 4 skills and 10 seeds, the second level's third skill at
    // seed 5 is job 40 + 20 + 4 = 64, and the journeys start at 80.
    std::vector<Job> jobs;
    // Indexes into stages of the levels to play, in campaign order whatever order --levels named
    // them in.
    std::vector<size_t> rows;
    for (size_t s = 0; s < stages.size(); ++s) {
        if (!only.empty() &&
            std::find(only.begin(), only.end(), stages[s].level->level_id) == only.end()) {
            continue;
        }
        rows.push_back(s);
        for (Skill skill : skills) {
            for (int seed = 1; seed <= seeds; ++seed) {
                jobs.push_back({Job::Kind::Level, s, skill, static_cast<uint32_t>(seed), 0.0});
            }
        }
    }
    // Where the journeys begin; the second table reads from here to the end.
    const size_t level_jobs = jobs.size();
    for (int seed = 1; seed <= journeys; ++seed) {
        jobs.push_back({Job::Kind::Journey, 0, Skill::Casual, static_cast<uint32_t>(seed),
                        kCasualHours * 3600});
        jobs.push_back({Job::Kind::Journey, 0, Skill::Novice, static_cast<uint32_t>(seed),
                        kNoviceHours * 3600});
    }
    const auto lines = RunAll(jobs, workers, stages, reference);

    // The levels' table.
    std::printf("\neach level %d seeds a skill; a cell: wins/games, median game seconds of a win, "
                "then the losses by cause\n(t tackle, c car, m missile, b bull, h heist not "
                "done in %.0f s, r run not ended, ? other); * a made-up profile\n\n",
                seeds, CampaignCheck::kLevelCap);
    std::printf("%-10s", "level");
    for (Skill skill : skills) {
        std::printf(" | %-26s", std::string(autoplay::Name(skill)).c_str());
    }
    std::printf("\n");
    // Keyed by the index into stages, not by the row, so the promises can look a level up with the
    // same number.
    std::map<std::pair<size_t, Skill>, std::pair<int, int>> tally; // wins, games
    bool failed_job = false;
    // Walks the level jobs in step with the three loops below, which must nest exactly as they did
    // when the jobs were listed.
    size_t j = 0;
    for (size_t s : rows) {
        bool made = false;
        // Called again only for its flag, which puts the "*" beside the level; the profile itself
        // is dropped.
        CampaignCheck::ProfileFor(reference, stages[s], &made);
        std::printf("%-9s%s", stages[s].level->level_id.c_str(), made ? "*" : " ");
        for (Skill skill : skills) {
            int wins = 0, games = 0;
            std::vector<double> won_in;
            std::map<char, int> causes;
            // j advances in the loop header so that the continue below moves it too; otherwise
            // each later cell would read its neighbour's games.
            for (int seed = 1; seed <= seeds; ++seed, ++j) {
                std::istringstream in(lines[j]);
                int won = 0;
                double seconds = 0.0;
                std::string cause;
                // An empty or broken line still counts as a game, so it lowers the win rate, shows
                // as "!" and makes the whole check fail.
                if (!(in >> won >> seconds >> cause)) {
                    failed_job = true;
                    ++causes['!'];
                    ++games;
                    continue;
                }
                ++games;
                if (won) {
                    ++wins;
                    won_in.push_back(seconds);
                } else {
                    const char c = cause == "tackle"    ? 't'
                                   : cause == "car"     ? 'c'
                                   : cause == "missile" ? 'm'
                                   : cause == "bull"    ? 'b'
                                   : cause == "heist"   ? 'h'
                                   : cause == "run"     ? 'r'
                                                        : '?';
                    ++causes[c];
                }
            }
            tally[{s, skill}] = {wins, games};
            // Seven wins of ten with a median of 74 s, two tackles and one car make "7/10 74s c1
            // t2"; the map puts the causes in character order.
            std::string cell = std::to_string(wins) + "/" + std::to_string(games);
            cell += " " + (won_in.empty() ? std::string("-") : Short(Median(won_in)));
            for (const auto& [c, n] : causes) {
                cell += " " + std::string(1, c) + std::to_string(n);
            }
            std::printf(" | %-26s", cell.c_str());
        }
        std::printf("\n");
    }

    // From a first launch.
    std::map<Skill, std::vector<size_t>> reached_counts;
    if (journeys > 0) {
        std::printf("\nfrom a first launch: game time at which a level of each location was "
                    "first entered\n%-7s %-4s",
                    "skill", "seed");
        // Each location once, in the order the campaign first uses it; levels without a location
        // add no column.
        std::vector<std::string> locations;
        for (const auto& stage : stages) {
            if (stage.location && std::find(locations.begin(), locations.end(),
                                            stage.location->location_id) == locations.end()) {
                locations.push_back(stage.location->location_id);
            }
        }
        for (const std::string& l : locations) {
            std::printf(" %-8s", l.c_str());
        }
        std::printf(" escapes arrests\n");
        for (size_t k = level_jobs; k < jobs.size(); ++k) {
            std::istringstream in(lines[k]);
            std::string tag;
            int escapes = 0, arrests = 0;
            std::map<std::string, double> at;
            if (!(in >> tag >> escapes >> arrests)) {
                failed_job = true;
                continue;
            }
            // Reads the rest of the line, turning a pair such as "yard=1840.5" into at["yard"] =
            // 1840.5. A location not in the map prints as "-".
            for (std::string pair; in >> pair;) {
                const size_t eq = pair.find('=');
                at[pair.substr(0, eq)] = std::stod(pair.substr(eq + 1));
            }
            std::printf("%-7s %-4u", std::string(autoplay::Name(jobs[k].skill)).c_str(),
                        jobs[k].seed);
            for (const std::string& l : locations) {
                std::printf(" %-8s", at.contains(l) ? Clock(at[l]).c_str() : "-");
            }
            std::printf(" %-7d %d\n", escapes, arrests);
            // Only the number of locations reached is kept for the promises. A journey that did
            // not report adds nothing here.
            reached_counts[jobs[k].skill].push_back(at.size());
        }
        // The casual player must reach them all.
        for (size_t& n : reached_counts[Skill::Casual]) {
            // The casual counts turn into yes or no while the list of locations is still in scope:
            // of 5 locations, 5 becomes 1 and 4 becomes 0. The novice counts stay as they are,
            // since that promise compares a number.
            n = n == locations.size() ? 1 : 0;
        }
    }

    // The promises.
    std::printf("\n");
    // A game that did not report fails the check even if each promise below holds.
    bool all = !failed_job;
    const auto claim = [&](bool holds, const std::string& text) {
        std::printf("%s %s\n", holds ? "holds: " : "FAILS: ", text.c_str());
        all = all && holds;
    };
    // A pair that was never played reads as 0 of 0 and gives 0, with no division. Three wins of
    // ten give 0.3, which just meets the fair share.
    const auto share = [&](size_t s, Skill skill) {
        const auto [wins, games] = tally[{s, skill}];
        return games ? static_cast<double>(wins) / games : 0.0;
    };
    // Promises are judged only for skills that were played; for a skill left out, each share would
    // be 0 and the verdict would mean nothing.
    const auto has = [&](Skill skill) {
        return std::find(skills.begin(), skills.end(), skill) != skills.end();
    };
    if (has(Skill::Casual)) {
        std::string low;
        for (size_t s : rows) {
            if (share(s, Skill::Casual) < kFairShare) {
                low += " " + stages[s].level->level_id;
            }
        }
        claim(low.empty(), "casual wins every level at least " +
                               std::to_string(static_cast<int>(kFairShare * 100)) +
                               "% of the time" + (low.empty() ? "" : ": not" + low));
    }
    if (has(Skill::Novice)) {
        std::string lost;
        const game::LocationData* home = nullptr;
        for (size_t s : rows) {
            // A level is first when it has no location or a different one from the row before.
            // This relies on a location's levels standing together, and with --levels it means the
            // first one selected there.
            const bool first = !stages[s].location || stages[s].location != home;
            home = stages[s].location;
            // A single win over all seeds is enough here, unlike the casual player's fair share.
            if (first && share(s, Skill::Novice) <= 0.0) {
                lost += " " + stages[s].level->level_id;
            }
        }
        claim(lost.empty(), "novice wins the introduction and each location's first level" +
                                (lost.empty() ? "" : ": not" + lost));
    }
    if (has(Skill::Idle)) {
        std::string won;
        for (size_t s : rows) {
            // One win at any seed breaks this promise.
            if (share(s, Skill::Idle) > 0.0) {
                won += " " + stages[s].level->level_id;
            }
        }
        claim(won.empty(),
              "the idle player loses every level" + (won.empty() ? "" : ": not" + won));
    }
    if (journeys > 0) {
        const auto& casual = reached_counts[Skill::Casual];
        // These are the ones and zeros set after the journey table, not counts. If no journey
        // reported, the list is empty and the claim holds, but failed_job has already decided the
        // exit code.
        claim(std::all_of(casual.begin(), casual.end(), [](size_t n) { return n == 1; }),
              "casual reaches every location within 2 h of a first launch, every seed");
        const auto& novice = reached_counts[Skill::Novice];
        claim(std::all_of(novice.begin(), novice.end(),
                          [](size_t n) { return n >= kNoviceLocations; }),
              "novice reaches at least 3 locations within 3 h of a first launch, every seed");
    }
    if (failed_job) {
        std::printf("FAILS:  some games did not report (! in the table)\n");
    }
    return all ? 0 : 1;
}
