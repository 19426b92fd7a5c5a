/*
 * Implements the tool's commands: each checks its words with Args, then drives a Session or hands
 * a filled CareerRunOptions to runWholeCareer. Those that start from a save load the game data
 * first and the save second. Where a command writes a save, that is its last step, so an error
 * thrown earlier means no save is written. Success returns 0, and failures travel as ToolError
 * with their exit code.
 */
#include "tool/commands.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "career/new_career.h"
#include "season/career_end.h"
#include "season/fixtures.h"
#include "season/season_end.h"
#include "tool/args.h"
#include "tool/career_run.h"
#include "tool/match_play.h"
#include "tool/session.h"

namespace sh::sim {

namespace {

// The largest 32-bit unsigned value; numbers checked against it lose nothing in the casts below.
constexpr long long kU32Max = 0xFFFFFFFFll;

const std::set<std::string> kCommon = {"--data", "--seed", "--clock", "--difficulty", "--threads"};
constexpr int kMostThreads = 64;

int threadsOption(const Args& a) { return static_cast<int>(a.numberOr("--threads", 1, kMostThreads, 1)); }

// The base set is taken by value, so kCommon itself stays unchanged.
std::set<std::string> with(std::set<std::string> base, std::initializer_list<const char*> more) {
    for (const char* m : more) base.insert(m);
    return base;
}

Session makeSession(const Args& a) {
    // Seed and clock are required here, while difficulty and threads both fall back to 1.
    return Session(static_cast<std::uint32_t>(a.number("--seed", 0, kU32Max)),
                   static_cast<std::uint32_t>(a.number("--clock", 0, kU32Max)),
                   static_cast<int>(a.numberOr("--difficulty", 0, 2, 1)), threadsOption(a));
}

}  // namespace

int runNew(const std::vector<std::string>& words) {
    const Args a(words, with(kCommon, {"--nation", "--team-row", "--out", "--name", "--face", "--skills"}), {});
    // Read before any work, so that a missing --out is reported at once and not after the career
    // has been made.
    const std::string out = a.text("--out");
    const int nation = static_cast<int>(a.number("--nation", 0, kChoosableNations - 1));
    const int row = static_cast<int>(a.number("--team-row", 0, kStartListRows - 1));
    const int face = static_cast<int>(a.numberOr("--face", 0, 9, 1));
    // The count of 4 is enforced by the parser, which makes the indexing of skills[0] to skills[3]
    // below valid.
    const std::vector<int> skills =
        parseNumberList("--skills", a.optionalText("--skills").value_or("40,40,40,30"), 4, 0, 105);
    const std::string name = keeperName("--name", a.optionalText("--name").value_or("Goalkeeper Name"));

    Session s = makeSession(a);
    s.loadData(a.text("--data"));
    newCareer(s, NewCareerChoice{nation, row, face, {skills[0], skills[1], skills[2], skills[3]}, name});
    s.writeSave(out);
    return 0;
}

int runAdvance(const std::vector<std::string>& words) {
    const Args a(words, with(kCommon, {"--in", "--days", "--out"}), {"--sit-out"});
    const std::string out = a.text("--out");
    const long long days = a.number("--days", 0, 1000000);
    // The flag selects nothing further; it must be given to confirm how the days are spent.
    if (!a.has("--sit-out")) throw ToolError{"advance needs --sit-out (the user sits every day out)"};

    Session s = makeSession(a);
    s.loadData(a.text("--data"));
    s.loadSave(a.text("--in"));
    // Stops early at the end of the season, so a large --days is an upper limit and not an error.
    // With 0 days the loaded world is written back without a day passing.
    for (long long k = 0; k < days && !seasonOver(s.world()); ++k) s.sitOutDay();
    s.writeSave(out);
    return 0;
}

// Exit code when the user does not play today's match.
constexpr int kNoMatchToday = 5;

int runMatch(const std::vector<std::string>& words) {
    const Args a(words, with(kCommon, {"--in", "--saves", "--out", "--trace"}), {});
    const std::string out = a.text("--out");
    const MatchScript script = parseSaves("--saves", a.text("--saves"));

    Session s = makeSession(a);
    s.loadData(a.text("--data"));
    s.loadSave(a.text("--in"));
    // Comes before the trace file is opened, so a day without a match does not create or empty
    // that file.
    if (!userPlaysToday(s.world())) throw ToolError{"the user does not play today", kNoMatchToday};
    const std::optional<std::string> tracePath = a.optionalText("--trace");
    // Owning the file here closes it on return and also when playUserMatch throws. Without --trace
    // the pointer stays null and is passed on as such.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> trace(tracePath ? std::fopen(tracePath->c_str(), "w") : nullptr,
                                                          [](std::FILE* f) { return f ? std::fclose(f) : 0; });
    if (tracePath && !trace) throw ToolError{"cannot write " + *tracePath};
    playUserMatch(s, script, trace.get());
    s.writeSave(out);
    return 0;
}

int runSeasonEnd(const std::vector<std::string>& words) {
    const Args a(words, with(kCommon, {"--in", "--accept", "--out"}), {"--stay"});
    const std::string out = a.text("--out");
    // Equal answers mean that both options or neither were given.
    if (a.has("--stay") == a.has("--accept")) throw ToolError{"season-end needs either --stay or --accept ROW"};
    const bool stay = a.has("--stay");
    // Staying still needs a row, because decideSeasonEnd selects one in either case; 0 is used.
    const int row = stay ? 0 : static_cast<int>(a.number("--accept", 0, kOfferCount - 1));

    Session s = makeSession(a);
    s.loadData(a.text("--data"));
    s.loadSave(a.text("--in"));
    // The order decides the exit code: a final season still in progress gives 2, and only a
    // finished one gives 4.
    if (!seasonOver(s.world())) throw ToolError{"the season is not over yet", 2};
    if (inFinalSeason(s.world())) throw ToolError{"the keeper retires at the end of this season: the career ends", 4};

    const SeasonEndChoice choice = stay ? SeasonEndChoice::Stay : SeasonEndChoice::Accept;
    // By now the season has been closed in memory. Throwing here skips writeSave, so that
    // half-settled world is not saved. A refused stay exits with 3, an empty offer row with the
    // default 1.
    if (!finishSeason(s, choice, row)) {
        if (stay) throw ToolError{"staying is not allowed: the user must leave his club", 3};
        throw ToolError{"offer row " + std::to_string(row) + " holds no club"};
    }
    s.writeSave(out);
    return 0;
}

int runCareer(const std::vector<std::string>& words) {
    const Args a(words, with(kCommon, {"--seasons", "--nation", "--team-row", "--play"}), {});
    CareerRunOptions o;
    o.seed = static_cast<std::uint32_t>(a.number("--seed", 0, kU32Max));
    // Unlike in makeSession, the clock may be left out here and is then 0; the seed is still
    // required.
    o.clockMs = static_cast<std::uint32_t>(a.numberOr("--clock", 0, kU32Max, 0));
    o.difficulty = static_cast<int>(a.numberOr("--difficulty", 0, 2, 1));
    o.threads = threadsOption(a);
    o.seasons = static_cast<int>(a.numberOr("--seasons", 1, kSeasonCount, kSeasonCount));
    o.nation = static_cast<int>(a.numberOr("--nation", 0, kChoosableNations - 1, 0));
    o.teamRow = static_cast<int>(a.numberOr("--team-row", 0, kStartListRows - 1, 0));
    o.dataDir = a.text("--data");
    // The presence of --play switches from sitting out to playing, and its value supplies the
    // script for all the matches played.
    if (const auto play = a.optionalText("--play")) {
        o.playMatches = true;
        o.script = parseSaves("--play", *play);
    }
    runWholeCareer(o, stdout);
    return 0;
}

}  // namespace sh::sim
