// The text-fit table: every fixed text of every screen with the place it is drawn in. Each text
// is drawn with the built fonts through the same drawing call the screen makes, and every pixel
// of its ink must lie inside the place's frame. Texts with values carry the largest the rules, the
// data or the name field allow. A new screen adds its texts here; a screen that draws but has no
// rows fails the test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "career/career_main_screen.h"
#include "career/contract.h"
#include "career/contract_screen.h"
#include "career/new_career.h"
#include "career/title_screen.h"
#include "career/training.h"
#include "career/training_screen.h"
#include "match/match_events.h"
#include "match/match_flow.h"
#include "match/match_report.h"
#include "match/match_screen.h"
#include "match/saves.h"
#include "season/career_end.h"
#include "season/career_end_screen.h"
#include "season/season_end.h"
#include "season/season_end_screen.h"
#include "season/season_end_texts.h"
#include "season/statistics_screen.h"
#include "shell/launcher.h"
#include "shell/popups.h"
#include "shell/quick_help.h"
#include "shell/text_entry.h"
#include "shell/text_layout.h"
#include "support/play_fixture.h"
#include "world/codes.h"
#include "world/options.h"
#include "world/options_screen.h"
#include "world/world_data.h"

namespace sh {
namespace {

// The screen is drawn into the middle of a larger canvas, so ink that runs off the screen's
// edges is still seen.
constexpr int kMargin = 320;
constexpr int kScreenWidth = 640, kScreenHeight = 480;

// Two digits, more than any career reaches.
constexpr int kOldestAge = 99;
// Counters without a bound of their own are 16-bit.
const std::vector<int> kCounterExtremes = {-32768, 32767};

struct FitRow {
    ScreenId screen;
    std::string what;
    TextPlace place;
    std::vector<std::string> texts;
};

std::string shown(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

std::string describe(const Region& r) {
    std::ostringstream os;
    os << '(' << r.left << ',' << r.top << ")-(" << r.right << ',' << r.bottom << ')';
    return os.str();
}

bool inside(const Region& ink, const Region& frame) {
    return ink.left >= frame.left && ink.top >= frame.top && ink.right <= frame.right && ink.bottom <= frame.bottom;
}

class TextFit : public ::testing::Test {
protected:
    void SetUp() override {
        kit.createWindow(kScreenWidth + 2 * kMargin, kScreenHeight + 2 * kMargin, -1, true, "text fit");
        kit.beginFrame(kMargin, kMargin, 0, 1, true);
        createFonts(kit, game.fonts);
        ASSERT_TRUE(game.fonts.small.usable() && game.fonts.large.usable()) << "the built fonts did not load";
        ASSERT_TRUE(loadWorldData(world, folder.path()));
    }

    // The smallest rectangle, in screen pixels, that holds every pixel the text inks in its place.
    // Only a band of rows round the place is read: a text starts there, so ink beyond the frame
    // shows in the band. The canvas is black but for the last text's ink, wiped first.
    Region inkOf(const TextPlace& place, const std::string& text) {
        constexpr int kBand = 48;
        const int top = std::max(std::min(place.frame.top, place.y) - kBand, -kMargin);
        const int bottom = std::min(place.frame.bottom + kBand, kScreenHeight + kMargin);
        kit.fillRect(static_cast<float>(lastInk_.left), static_cast<float>(lastInk_.top),
                     static_cast<float>(lastInk_.right), static_cast<float>(lastInk_.bottom), 0, 0, 0, 1);
        kit.setTint(1, 1, 1, 1);
        drawInPlace(kit, game.fonts, place, text);
        const Image& canvas = kit.screen();
        // The cleared colour as the canvas holds it, read where no text reaches: far left.
        std::vector<std::uint8_t> blackRow;
        for (int x = 0; x < canvas.width; ++x)
            blackRow.insert(blackRow.end(), canvas.pixel(0, top + kMargin), canvas.pixel(0, top + kMargin) + 4);
        Region ink{canvas.width, canvas.height, 0, 0};
        for (int y = top + kMargin; y < bottom + kMargin; ++y) {
            const std::uint8_t* row = canvas.pixel(0, y);
            if (std::memcmp(row, blackRow.data(), blackRow.size()) == 0) continue;
            for (int x = 0; x < canvas.width; ++x)
                if (row[4 * x] != 0) {
                    ink.left = std::min(ink.left, x), ink.top = std::min(ink.top, y);
                    ink.right = std::max(ink.right, x + 1), ink.bottom = std::max(ink.bottom, y + 1);
                }
        }
        lastInk_ = {ink.left - kMargin, ink.top - kMargin, ink.right - kMargin, ink.bottom - kMargin};
        return lastInk_;
    }

    std::vector<std::string> teamNames() const {
        std::vector<std::string> out;
        for (int t = 1; t < world.teamCount; ++t)
            out.push_back(fieldText(world.teams[t].name, sizeof world.teams[t].name));
        return out;
    }

    // The widest names the name field takes: for each character, typed until the field refuses
    // it, then filled up with the widest small-font characters it still takes.
    std::vector<std::string> longestNames() {
        std::vector<unsigned char> characters;
        for (const GlyphRecord* g = kLargeFontGlyphs; g->character; ++g) characters.push_back(g->character);
        const auto smallAdvance = [](unsigned char c) {
            const GlyphRecord* g = findGlyph(kSmallFontGlyphs, c);
            return g ? g->advance : 0;
        };
        std::sort(characters.begin(), characters.end(),
                  [&](unsigned char a, unsigned char b) { return smallAdvance(a) > smallAdvance(b); });
        std::set<std::string> names;
        for (unsigned char first : characters) {
            char buffer[kNameMaxLength + 1] = {};
            TextEntry entry;
            const auto typeUntilRefused = [&](unsigned char c) {
                for (int before = -1; entry.textLength != before;) {
                    before = entry.textLength;
                    entry.typed.push_back(static_cast<char>(c));
                    editText(kit, entry, buffer, game.fonts.large, kNameMaxWidth, kNameMaxLength);
                }
            };
            typeUntilRefused(first);
            for (unsigned char c : characters) typeUntilRefused(c);
            names.insert(buffer);
        }
        return {names.begin(), names.end()};
    }

    std::vector<FitRow> table();
    void addStatisticsRows(std::vector<FitRow>& rows, const std::vector<std::string>& teams,
                           const std::vector<std::string>& people);
    void addSeasonEndRows(std::vector<FitRow>& rows, const std::vector<std::string>& teams,
                          const std::vector<std::string>& candidates, const std::vector<std::string>& players,
                          const std::string& widestName, const std::string& widestTeam);
    std::vector<std::string> seasonVerdicts(const std::string& keeper, const std::string& team);
    void addCareerEndRows(std::vector<FitRow>& rows);
    // The longest start of each text that fits the place, as a screen that cuts names draws it.
    std::vector<std::string> cutTo(const TextPlace& place, const std::vector<std::string>& texts) {
        std::vector<std::string> out;
        for (const std::string& t : texts) out.emplace_back(fittingStart(game.fonts, place, t));
        return out;
    }

    // What a slot row can show: the empty and damaged rows, and the label of a save by each of
    // the widest keepers at the widest club and by the widest keeper at every club, as saved and
    // as a damaged file shows it, on the widest date; each fitted to the row as the screen does.
    std::vector<std::string> slotLabels(const std::vector<std::string>& names, const std::string& widestTeam) {
        std::tm widestDate{};
        widestDate.tm_wday = 3, widestDate.tm_mon = 7, widestDate.tm_mday = 28;  // "Wed Aug 28"
        widestDate.tm_hour = 20, widestDate.tm_min = 58, widestDate.tm_sec = 58, widestDate.tm_year = 8000;
        std::vector<std::string> out = {kEmptySlotLabel, kDamagedSlotLabel};
        const auto add = [&](const std::string& name, int team) {
            setFieldText(world.career.name, sizeof world.career.name, name);
            world.career.team = static_cast<i16>(team);
            const std::string label = saveLabel(world, widestDate);
            out.push_back(fittedSlotLabel(game.fonts, label));
            out.push_back(fittedSlotLabel(game.fonts, slotListLabel({true, true, label})));
        };
        const auto widestName = *std::max_element(names.begin(), names.end(), [&](const auto& a, const auto& b) {
            return textWidth(game.fonts.small, a) < textWidth(game.fonts.small, b);
        });
        int widestTeamNumber = 1;
        for (int t = 1; t < world.teamCount; ++t) {
            if (fieldText(world.teams[t].name, sizeof world.teams[t].name) == widestTeam) widestTeamNumber = t;
            add(widestName, t);
        }
        for (const std::string& name : names) add(name, widestTeamNumber);
        return out;
    }

    Region lastInk_{};
    test::GameFolder folder;
    HeadlessKit kit{folder.path()};
    World world;
    Rng rng;
    Game game{kit, world, rng};
};

Career careerWithLargestValues() {
    Career c{};
    c.attitudeWait = static_cast<i16>(kCounterExtremes.back());
    c.condition = 100;
    return c;
}

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
    return out;
}

template <class F>
std::vector<std::string> each(const std::vector<std::string>& in, F f) {
    std::vector<std::string> out;
    for (const std::string& s : in) out.push_back(f(s));
    return out;
}

// Every hint of every screen, its numbers at their largest.
std::vector<std::string> everyHint(Game& game) {
    game.state<TrainingState>().selectedSlot = kTrainingSlots - 1;
    game.state<StatisticsState>().view = {FixturesPage, kRoundCount - 1};
    std::vector<std::string> out;
    for (int id = 0; id < kScreenIdCount; ++id) {
        const auto hints = listQuickHelp(game, static_cast<ScreenId>(id));
        out.insert(out.end(), hints.begin(), hints.end());
    }
    return out;
}

// Every %s of a template takes `name` and every %d the widest 16-bit number, so a text that fits
// here fits with any names and values the game can put in.
std::string filled(const std::string& format, const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char c = format[++i];
            out += c == 's' ? name : c == 'd' ? std::string("-32768") : std::string(1, c);
        } else {
            out += format[i];
        }
    }
    return out;
}

std::vector<std::string> filledAll(const std::vector<std::string>& formats, const std::string& name) {
    return each(formats, [&](const std::string& f) { return filled(f, name); });
}

// The training screen: the help line and the points left with any 16-bit number, the list, the
// texts of every training, the skills table with values up to 105 (a created keeper's most) and
// every change a plan of five slots can show.
void addTrainingRows(std::vector<FitRow>& rows) {
    const std::vector<std::string> counters = {"-32768", "32767"};
    const auto add = [&](const std::string& what, const TextPlace& place, std::vector<std::string> texts) {
        rows.push_back({ScreenId::Training, "training: " + what, place, std::move(texts)});
    };
    add("help", kTrainingHelpPlace, filledAll({kTrainingHelpText}, ""));
    add("points left", kTrainingPointsLeftPlace, filledAll({kTrainingPointsLeftText}, ""));
    std::vector<std::string> descriptions, effects, values = numbers(0, 105), changes;
    for (const TrainingTexts& t : kTrainingTexts) descriptions.push_back(t.description), effects.push_back(t.effects);
    values.insert(values.end(), counters.begin(), counters.end());
    for (int change = -5; change <= 75; ++change) changes.push_back((change > 0 ? "+" : "") + std::to_string(change));
    for (int slot = 0; slot < kPlanSlots; ++slot) {
        TextPlace shadow = slotNumberPlace(slot);
        shadow.left += 2, shadow.y += 2;
        add("slot number " + std::to_string(slot + 1), slotNumberPlace(slot), {std::to_string(slot + 1)});
        add("slot number shadow " + std::to_string(slot + 1), shadow, {std::to_string(slot + 1)});
    }
    for (int row = 0; row < kTrainingRows; ++row) {
        add("list name " + std::to_string(row), listNamePlace(row), {trainingRowName(row)});
        add("list cost " + std::to_string(row), listCostPlace(row), {std::to_string(trainingCost(trainingOfRow(row)))});
    }
    add("description", kDescriptionPlace, descriptions);
    add("effects", kEffectsPlace, effects);
    add("skill name header", kSkillNameHeaderPlace, {"Skill name"});
    add("value header", kValueHeaderPlace, {"Value"});
    add("mod header", kModHeaderPlace, {"Mod."});
    for (int row = 0; row < kTrainedValues; ++row) {
        add("skill label " + std::to_string(row), skillLabelPlace(row), {kSkillLabels[row]});
        add("skill value " + std::to_string(row), skillValuePlace(row), values);
        add("skill change " + std::to_string(row), skillChangePlace(row), changes);
    }
}

// The contract screen: both pages with every club's name, any 16-bit years and points, every
// opinion and the talk costs at every charisma a keeper can have.
void addContractRows(std::vector<FitRow>& rows, const std::vector<std::string>& teams) {
    const auto add = [&](const std::string& what, const TextPlace& place, std::vector<std::string> texts) {
        rows.push_back({ScreenId::Contract, "contract: " + what, place, std::move(texts)});
    };
    std::vector<std::string> opinions, costs, withTeam;
    for (int opinion = 1; opinion <= 10; ++opinion) opinions.push_back(coachOpinionText(opinion));
    for (const std::string& team : teams) withTeam.push_back(filled(kContractWithText, team));
    add("help", kContractHelpPlace, {kContractHelpText});
    add("headings", kHeadingPlace, {kContractHeading, kCoachHeading});
    add("contract with", kContractWithPlace, withTeam);
    add("contract years", kContractYearsPlace, filledAll({kContractYearsText}, ""));
    add("attitude note", kAttitudeNotePlace, {kAttitudeNoteText});
    add("choose attitude", kChooseAttitudePlace, {kChooseAttitudeText});
    for (int row = 0; row < kAttitudeRows; ++row)
        add("attitude row " + std::to_string(row), attitudeRowPlace(row), {attitudeText(row)});
    add("opinion", kOpinionPlace, opinions);
    add("cost heading", kCostHeadingPlace, {kCostHeading});
    add("gain heading", kGainHeadingPlace, {kGainHeading});
    for (int row = 0; row < kTalkRows; ++row) {
        costs.clear();
        for (int charisma = 0; charisma <= 105; ++charisma)
            costs.push_back(withNumber(kTalkCostText, talkCost(charisma, row)));
        add("talk cost " + std::to_string(row), talkCostPlace(row), costs);
        add("talk name " + std::to_string(row), talkNamePlace(row), {talkName(row)});
    }
    add("prestige left", kPrestigeLeftPlace, filledAll({kPrestigeLeftText}, ""));
    for (int k = 1; k <= 10; ++k)
        add("opinion number " + std::to_string(k), opinionNumberPlace(k), {std::to_string(k)});
}

std::vector<FitRow> TextFit::table() {
    const Career largest = careerWithLargestValues();
    std::vector<std::string> popupTitles, popupTexts;
    for (int id = 1; id <= kPopupCount; ++id) {
        const PopupText p = popupText(static_cast<PopupId>(id), largest);
        popupTitles.push_back(p.title);
        popupTexts.push_back(p.text);
    }
    std::vector<std::string> hints, skillTitles, skillTexts, nations{kNoNationText}, conditionWords;
    for (int item = 0; item <= 5; ++item) hints.push_back(launcherHint(item));
    for (const SkillHelp& h : kSkillHelp) skillTitles.push_back(h.title), skillTexts.push_back(h.text);
    for (const char* n : kNationNames) nations.push_back(n);
    for (int c = 0; c <= 100; ++c) conditionWords.push_back(conditionWord(c));
    std::vector<std::string> counters;
    for (int n : kCounterExtremes) counters.push_back(std::to_string(n));

    const std::vector<std::string> teams = teamNames();
    const std::vector<std::string> names = longestNames();
    std::vector<std::string> teamLines;
    for (int t = 1; t < world.teamCount; ++t) teamLines.push_back(teamLine(world.teams[t]));
    const auto keeperLines = each(names, [](const std::string& name) {
        Career c{};
        setFieldText(c.name, sizeof c.name, name);
        c.age = kOldestAge;
        return keeperLine(c);
    });

    // The widest name a match text can hold: a club, a player as the line-ups show him ("Surname
    // F." with the widest pool surname) or the keeper's name as the field takes it.
    std::vector<std::string> players;
    for (int i = 1; i <= world.surnameCount; ++i)
        players.push_back(fieldText(world.surnames[i].text, sizeof world.surnames[i].text) + " W.");
    std::vector<std::string> candidates = teams;
    candidates.insert(candidates.end(), players.begin(), players.end());
    candidates.insert(candidates.end(), names.begin(), names.end());
    const auto widestOf = [&](const std::vector<std::string>& list) {
        return *std::max_element(list.begin(), list.end(), [&](const auto& a, const auto& b) {
            return textWidth(game.fonts.small, a) < textWidth(game.fonts.small, b);
        });
    };
    const std::string widest = widestOf(candidates), widestPlayer = widestOf(players);
    std::vector<std::string> commentary = eventTextTemplates();
    for (const auto& more : {saveTextTemplates(), flowTextTemplates()})
        commentary.insert(commentary.end(), more.begin(), more.end());
    const std::vector<std::string> panelTexts =
        filledAll({kOpponentShootingText, kOpponentHeadingText, kChooseStyleText, kPressMouseText, kPointsLostText,
                   kPointsGainedText, kActualPointsText, kGlovesHintText[0], kGlovesHintText[1], kShooterShootingText,
                   kShooterHeadingText, kOptionText, kAccuracyText},
                  widestPlayer);  // the panel names the shooter

    std::vector<FitRow> rows = {
        {ScreenId::Launcher, "launcher: depth label", kDepthLabelPlace, {kDepthLabel}},
        {ScreenId::Launcher, "launcher: full-screen label", kFullScreenLabelPlace, {kFullScreenLabel}},
        {ScreenId::Launcher, "launcher: hint", kLauncherHintPlace, hints},
        {ScreenId::Launcher, "launcher: note", kLauncherNotePlace, {kLauncherNote}},
        {ScreenId::Title, "title menu: credits", kCreditsPlace, {kCreditsText}},
        {ScreenId::Title, "keeper creation: skill help title", kSkillHelpTitlePlace, skillTitles},
        {ScreenId::Title, "keeper creation: skill help", kSkillHelpTextPlace, skillTexts},
        {ScreenId::Title, "keeper creation: points left", kPointsLeftPlace, numbers(0, kStartSkillPoints)},
        {ScreenId::Title, "name and club: name field", kNamePlace, names},
        {ScreenId::Title, "name and club: nation", kNationPlace, nations},
        {ScreenId::Title, "name and club: note", kStartNotePlace, {kStartNote}},
        {ScreenId::CareerMain, "career main: keeper", kKeeperLinePlace, keeperLines},
        {ScreenId::CareerMain, "career main: team", kTeamLinePlace, teamLines},
        {ScreenId::CareerMain, "career main: prestige points", kPrestigeNumberPlace, counters},
        {ScreenId::CareerMain, "career main: prestige label", kPrestigeLabelPlace, {kPrestigeLabel}},
        {ScreenId::CareerMain, "career main: training points", kTrainingNumberPlace, counters},
        {ScreenId::CareerMain, "career main: training label", kTrainingLabelPlace, {kTrainingLabel}},
        {ScreenId::CareerMain, "career main: ranking", kRankingPlace, {rankingLine(kFirstOutfieldPlayer)}},
        {ScreenId::CareerMain,
         "career main: league day",
         kLeagueDayPlace,
         {leagueDayLine(false, kRoundCount - 1), leagueDayLine(true, 0)}},
        {ScreenId::CareerMain, "career main: condition", kConditionWordPlace, conditionWords},
        {ScreenId::None, "message window: title", kPopupTitlePlace, popupTitles},
        {ScreenId::None, "message window: text", kPopupTextPlace, popupTexts},
        {ScreenId::None, "quick help", kQuickHelpPlace, everyHint(game)},
        {ScreenId::Match, "match: home team", kHomeNamePlace, teams},
        {ScreenId::Match, "match: away team", kAwayNamePlace, teams},
        {ScreenId::Match, "match: commentary", kCommentaryPlace, filledAll(commentary, widest)},
        {ScreenId::Match, "match: save panel", panelLine(317), panelTexts},
        {ScreenId::Match, "match: option row", optionPlace(2), filledAll({kOptionText}, widest)},
        {ScreenId::MatchReport, "report: news", kReportTextPlace, filledAll(reportTextTemplates(), widest)},
        {ScreenId::MatchReport, "report: skip", kReportSkipPlace, {kReportSkipText}},
    };
    addSeasonEndRows(rows, teams, candidates, players, widestOf(names), widestOf(teams));
    addCareerEndRows(rows);
    const std::vector<std::string> labels = slotLabels(names, widestOf(teams));
    for (int r : {0, kSlotCount - 1})
        rows.push_back({ScreenId::Options, "options: slot row " + std::to_string(r), slotLabelPlace(r), labels});
    rows.push_back({ScreenId::Options, "options: prompt", kSlotPromptPlace, {kSlotPrompt}});
    for (int r : {0, kStartListRows - 1})
        rows.push_back({ScreenId::Title, "name and club: start list row " + std::to_string(r), clubRowPlace(r), teams});
    // A line-up name is cut to its column, so what is drawn is what fits.
    std::vector<std::string> lineupNames;
    const TextPlace lineupName = lineupNamePlace(50, 82);
    for (const std::string& n : candidates) lineupNames.emplace_back(fittingStart(game.fonts, lineupName, n));
    rows.push_back({ScreenId::Match, "match: line-up name", lineupName, lineupNames});
    std::vector<std::string> everyName = players;
    everyName.insert(everyName.end(), names.begin(), names.end());
    addStatisticsRows(rows, teams, everyName);
    addTrainingRows(rows);
    addContractRows(rows, teams);
    return rows;
}

// The statistics pages: every title, caption and column on its first and last row, names cut to
// their columns as the screen cuts them; club names must fit whole.
void TextFit::addStatisticsRows(std::vector<FitRow>& rows, const std::vector<std::string>& teams,
                                const std::vector<std::string>& people) {
    const auto add = [&](const std::string& what, const TextPlace& place, const std::vector<std::string>& texts) {
        rows.push_back({ScreenId::Statistics, "statistics: " + what, place, texts});
    };
    const auto addRows = [&](const std::string& what, const TextPlace& place, int pitch, int lastRow,
                             const std::vector<std::string>& texts) {
        add(what + ", first row", place, texts);
        add(what + ", last row", rowPlace(place, pitch * lastRow), texts);
    };
    // A cut name's ink depends on its characters and its width: the names that first hold each
    // character, and the widest ones, stand for all of them.
    std::vector<std::string> sample;
    std::set<char> met;
    for (const std::string& n : people)
        if (std::any_of(n.begin(), n.end(), [&](char c) { return met.insert(c).second; })) sample.push_back(n);
    std::vector<std::string> byWidth = people;
    std::sort(byWidth.begin(), byWidth.end(), [&](const std::string& a, const std::string& b) {
        return textWidth(game.fonts.small, a) > textWidth(game.fonts.small, b);
    });
    sample.insert(sample.end(), byWidth.begin(), byWidth.begin() + std::min<std::size_t>(50, byWidth.size()));
    const auto cut = [&](const TextPlace& place) {
        return each(sample, [&](const std::string& n) { return std::string(fittingStart(game.fonts, place, n)); });
    };
    const auto captions = [&](const std::string& page, const auto& list) {
        for (const Caption& c : list) add(page + " caption " + c.text, c.place, {c.text});
    };
    std::vector<std::string> titles, seasonCaptions, positions;
    for (int page = CareerRecordPage; page <= TopScorersPage; ++page)
        for (int n = 0; n < kNationCount; ++n)
            titles.push_back(statisticsTitle(world, {static_cast<i16>(page), static_cast<i16>(n)}));
    titles.push_back(statisticsTitle(world, {FixturesPage, kRoundCount - 1}));
    for (int t = 1; t <= kHighestTeamNumber; ++t)
        titles.push_back(statisticsTitle(world, {TeamInfoPage, static_cast<i16>(t)}));
    for (int s = 0; s <= kSeasonCount - kSeasonRows; ++s) seasonCaptions.push_back(seasonsCaption(s));
    for (int h = 1; h <= 25; ++h) positions.push_back(std::to_string(h) + ")");
    const std::vector<std::string> counters = {"-32768", "32767"};
    // Bounds of what a season gives: three digits for any season count, ratings up to 10.
    const std::vector<std::string> seasonal = {"999", "100"};

    add("help", kStatisticsHelpPlace, {kStatisticsHelpText});
    add("title", kPageTitlePlace, titles);
    add("seasons caption", kSeasonsCaptionPlace, seasonCaptions);
    add("totals caption", kTotalsCaptionPlace, {kTotalsCaption});
    captions("career", kCareerCaptions);
    for (const TextPlace& cell : kSeasonCells) {
        addRows("season cell", cell, kSeasonRowPitch, kSeasonRows - 1, counters);
        add("totals cell", rowPlace(cell, kTotalsRowShift), {"99999", "10.00", "-32768"});
    }
    captions("ranking", kRankingCaptions);
    captions("scorers", kScorerCaptions);
    addRows("list position", kListPositionPlace, kListRowPitch, kRankingRows - 1, numbers(1, kRankingShown));
    addRows("list name", kListNamePlace, kListRowPitch, kRankingRows - 1, cut(kListNamePlace));
    addRows("list team", kListTeamPlace, kListRowPitch, kRankingRows - 1, teams);
    addRows("list number", kListNumberPlace, kListRowPitch, kRankingRows - 1, {"32767", "-32768", "0"});
    captions("table", kTableCaptions);
    addRows("table position", kTablePositionPlace, kTableRowPitch, 24, positions);
    addRows("table team", kTableTeamPlace, kTableRowPitch, 24, teams);
    for (const TextPlace& cell : kTableNumberPlaces) addRows("table number", cell, kTableRowPitch, 24, seasonal);
    addRows("home team", kHomeTeamPlace, kFixtureRowPitch, 11, teams);
    addRows("away team", kAwayTeamPlace, kFixtureRowPitch, 11, teams);
    addRows("versus", kVersusPlace, kFixtureRowPitch, 11, {kVersusText});
    addRows("home goals", kHomeGoalsPlace, kFixtureRowPitch, 11, numbers(0, 99));
    addRows("away goals", kAwayGoalsPlace, kFixtureRowPitch, 11, numbers(0, 99));
    captions("squad", kSquadCaptions);
    addRows("shirt", kSquadShirtPlace, kSquadRowPitch, kSquadSize - 1, numbers(0, 99));
    addRows("squad name", kSquadNamePlace, kSquadRowPitch, kSquadSize - 1, cut(kSquadNamePlace));
    for (const TextPlace& cell : kSquadNumberPlaces)
        addRows("squad number", cell, kSquadRowPitch, kSquadSize - 1, seasonal);
}

// Every verdict on a season for the widest keeper's name at the widest club; the season's rating
// is kept within 2..10 by the match rules.
std::vector<std::string> TextFit::seasonVerdicts(const std::string& keeper, const std::string& team) {
    int widestTeam = 1;
    for (int t = 1; t < world.teamCount; ++t)
        if (fieldText(world.teams[t].name, sizeof world.teams[t].name) == team) widestTeam = t;
    World& w = world;
    setFieldText(w.career.name, sizeof w.career.name, keeper);
    w.career.team = static_cast<i16>(widestTeam);
    std::vector<std::string> out;
    const struct {
        bool relegated;
        int rating, position;
    } cases[] = {{true, 5, 19}, {true, 10, 19}, {false, 2, 0}, {false, 2, 10}, {false, 6, 10}, {false, 10, 10}};
    for (const auto& c : cases) {
        w.saved.relegated = c.relegated ? 1 : 0;
        w.career.seasonStats[w.saved.seasonIndex].rating = static_cast<i16>(c.rating);
        out.push_back(seasonVerdict(w, c.position));
    }
    return out;
}

// Both pages of the season end. Ranks and positions run to the ranking's length; figures and
// contract years are 16-bit counters; names in the ranking and the offer rows are cut to their column.
void TextFit::addSeasonEndRows(std::vector<FitRow>& rows, const std::vector<std::string>& teams,
                               const std::vector<std::string>& candidates, const std::vector<std::string>& players,
                               const std::string& widestName, const std::string& widestTeam) {
    const std::vector<std::string> counters = {std::to_string(kCounterExtremes.front()),
                                               std::to_string(kCounterExtremes.back())};
    const std::string lastRank = std::to_string(kOrderListSize);
    const std::string positive = std::to_string(kCounterExtremes.back());  // prestige below 1 shows as "0"
    std::vector<std::string> rankingWords, stayCaptions, selectedTeams;
    for (int rank : {0, 1, 10, 100, 300}) rankingWords.push_back(rankingVerdict(rank));
    for (const std::string& t : teams) {
        stayCaptions.push_back(withName(kMustLeaveText, t));
        stayCaptions.push_back(withName(kKeepPlayingText, t));
        selectedTeams.push_back(withName(kSelectedTeamText, t));
    }
    std::vector<std::string> figureCaptions(std::begin(kFigureCaptions), std::end(kFigureCaptions));
    std::vector<std::string> nations;
    for (const char* n : kNationNames) nations.push_back(n);
    const auto numbered = [](const char* format, const std::vector<std::string>& values) {
        std::vector<std::string> out;
        for (const std::string& v : values) out.push_back(withNumber(format, std::stoi(v)));
        return out;
    };
    const int lastRow = kRankingWindowRows, lastOffer = kOfferCount - 1;
    const std::vector<FitRow> more = {

        {ScreenId::SeasonEnd, "season end: proceed", kProceedPlace, {kProceedText}},
        {ScreenId::SeasonEnd, "season end: summary title", kSummaryTitlePlace, {kSummaryTitleText}},
        {ScreenId::SeasonEnd, "season end: played caption", kPlayedCaptionPlace, {kPlayedCaption}},
        {ScreenId::SeasonEnd, "season end: figure captions", captionPlace(3), figureCaptions},
        {ScreenId::SeasonEnd, "season end: first figure", figurePlace(0), counters},
        {ScreenId::SeasonEnd, "season end: last figure", figurePlace(kFigureCells - 1), counters},
        {ScreenId::SeasonEnd, "season end: ranking verdict", kRankingVerdictPlace, rankingWords},
        {ScreenId::SeasonEnd, "season end: rank title", kRankTitlePlace, numbered(kRankTitleText, {lastRank})},
        {ScreenId::SeasonEnd, "season end: position header", kPosHeaderPlace, {kPosHeader}},
        {ScreenId::SeasonEnd, "season end: name header", kNameHeaderPlace, {kNameHeader}},
        {ScreenId::SeasonEnd, "season end: prestige header", kPrestigeHeaderPlace, {kPrestigeHeader}},
        {ScreenId::SeasonEnd, "season end: ranking position", rankPositionPlace(lastRow), {lastRank}},
        {ScreenId::SeasonEnd, "season end: ranking name", rankNamePlace(lastRow),
         cutTo(rankNamePlace(lastRow), candidates)},
        {ScreenId::SeasonEnd, "season end: ranking prestige", rankPrestigePlace(lastRow), {"0", positive}},
        {ScreenId::SeasonEnd, "offers: stay button", kStayCaptionPlace, stayCaptions},
        {ScreenId::SeasonEnd, "offers: accept button", kAcceptCaptionPlace, {kAcceptText}},
        {ScreenId::SeasonEnd, "offers: selected team", kSelectedTeamPlace, selectedTeams},
        {ScreenId::SeasonEnd, "offers: manager title", kManagerTitlePlace, {kManagerTitleText}},
        {ScreenId::SeasonEnd, "offers: years left", kYearsLeftPlace, numbered(kYearsLeftText, counters)},
        {ScreenId::SeasonEnd, "offers: advice", kAdvicePlace, filledAll(managerAdviceTemplates(), widestTeam)},
        {ScreenId::SeasonEnd, "offers: club", clubNamePlace(lastOffer), cutTo(clubNamePlace(lastOffer), teams)},
        {ScreenId::SeasonEnd, "offers: nation", clubNationPlace(lastOffer), nations},
        {ScreenId::SeasonEnd, "offers: keeper", keeperNamePlace(lastOffer), cutTo(keeperNamePlace(lastOffer), players)},
        {ScreenId::SeasonEnd, "offers: keeper rank", keeperRankPlace(lastOffer), numbered(kKeeperRankText, {lastRank})},
        {ScreenId::SeasonEnd, "offers: past history", kPastHistoryPlace, {kPastHistoryText}},
        {ScreenId::SeasonEnd, "offers: coach likes", kCoachLikesPlace, {kCoachLikesText}},
        {ScreenId::SeasonEnd, "offers: contract duration", kDurationPlace, numbered(kDurationText, counters)},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    // Each verdict in the place the screen gives it.
    for (const std::string& verdict : seasonVerdicts(widestName, widestTeam))
        rows.push_back({ScreenId::SeasonEnd, "season end: verdict", verdictPlace(game.fonts, verdict), {verdict}});
}

// The career's verdict for each band of top-ten seasons, the years at their largest, the great
// career's verdict naming each club.
void TextFit::addCareerEndRows(std::vector<FitRow>& rows) {
    std::vector<std::string> verdicts;
    world.career.age = kOldestAge;
    for (int t = 1; t < world.teamCount; ++t) {
        world.career.team = static_cast<i16>(t);
        for (int topTen : {0, 3, 6, 10}) {
            world.career.topTenSeasons = static_cast<i16>(topTen);
            verdicts.push_back(careerEndVerdict(world));
        }
    }
    rows.push_back({ScreenId::CareerEnd, "career end: verdict", kCareerVerdictPlace, verdicts});
}

TEST_F(TextFit, EveryTextOfEveryScreenLiesInsideItsFrame) {
    for (const FitRow& row : table()) {
        ASSERT_FALSE(row.texts.empty()) << row.what;
        const Font& font = fontOf(game.fonts, row.place);
        for (const std::string& text : row.texts) {
            for (char c : text)
                EXPECT_TRUE(c == '\n' || findGlyph(font.glyphs, static_cast<unsigned char>(c)))
                    << row.what << ": no glyph for code " << int(static_cast<unsigned char>(c)) << " in \""
                    << shown(text) << '"';
            const Region ink = inkOf(row.place, text);
            EXPECT_TRUE(inside(ink, row.place.frame)) << row.what << ": \"" << shown(text) << "\" inks "
                                                      << describe(ink) << " outside " << describe(row.place.frame);
        }
    }
}

// A screen that draws texts needs rows; the launcher and the message windows count for the
// shell, the screens still to come for the boxes they will give club names.
TEST_F(TextFit, TheTableHasRowsForEveryScreenThatDraws) {
    std::set<ScreenId> inTable;
    for (const FitRow& row : table()) inTable.insert(row.screen);
    for (int id = 1; id < kScreenIdCount; ++id) {
        const ScreenHandlers* h = handlersFor(game.screens, static_cast<ScreenId>(id));
        if (h && h->draw) {
            EXPECT_TRUE(inTable.count(static_cast<ScreenId>(id))) << "screen " << id << " draws";
        }
    }
    EXPECT_TRUE(inTable.count(ScreenId::Launcher));
}

TEST_F(TextFit, InkOffTheScreenIsSeen) {
    const TextPlace bar = kQuickHelpPlace;
    const Region ink = inkOf(bar, std::string(60, 'W'));
    EXPECT_LT(ink.left, 0) << "a line wider than the screen starts left of it";
    EXPECT_FALSE(inside(ink, bar.frame));
}

// The field takes no letter that would push the caret past its frame, and never more than its
// length allows.
TEST_F(TextFit, NameFieldStopsTakingLettersAtItsFrame) {
    const struct {
        char letter;
        bool widthBinds;
    } cases[] = {{'W', true}, {'i', false}};
    for (const auto& c : cases) {
        char buffer[kNameMaxLength + 1] = {};
        TextEntry entry;
        for (int i = 0; i < 40; ++i) {
            entry.typed.push_back(c.letter);
            editText(kit, entry, buffer, game.fonts.large, kNameMaxWidth, kNameMaxLength);
        }
        const int width = textWidth(game.fonts.large, buffer);
        EXPECT_LE(kNamePlace.left + width + kCaretWidth, kNameFrame.right) << c.letter;
        if (c.widthBinds) {
            EXPECT_LT(entry.textLength, kNameMaxLength) << c.letter;
            EXPECT_GT(kNamePlace.left + width + findGlyph(kLargeFontGlyphs, c.letter)->advance + kCaretWidth,
                      kNameFrame.right)
                << "one more " << c.letter << " would not fit";
        } else {
            EXPECT_EQ(entry.textLength, kNameMaxLength) << c.letter;
        }
    }
}

// Laid out with the game's wrap, a wrapped text shows every character it holds but the blanks
// where lines were cut, in order; no line after the first starts with a blank and none is wider
// than its span.
TEST_F(TextFit, WrappedTextsKeepEveryMarkAndStartNoLineWithABlank) {
    const auto withoutBlanks = [](std::string_view s) {
        std::string out;
        for (char c : s)
            if (c != ' ' && c != '\n' && c != '\r') out += c;
        return out;
    };
    for (const FitRow& row : table()) {
        if (row.place.lineGap == kOneLine) continue;
        const GlyphRecord* glyphs = fontOf(game.fonts, row.place).glyphs;
        for (const std::string& text : row.texts) {
            const TextBoxLayout layout = layoutTextBox(glyphs, text, row.place.left, row.place.right, row.place.y,
                                                       static_cast<int>(row.place.align), 0, row.place.lineGap);
            std::string drawn;
            for (std::size_t i = 0; i < layout.lines.size(); ++i) {
                const std::string_view line =
                    std::string_view(text).substr(layout.lines[i].start, layout.lines[i].count);
                if (i > 0) {
                    EXPECT_FALSE(!line.empty() && line.front() == ' ') << row.what << ": \"" << line << '"';
                }
                EXPECT_LE(measureText(glyphs, line, 0), row.place.right - row.place.left) << row.what << ": " << line;
                drawn += withoutBlanks(line);
            }
            EXPECT_EQ(drawn, withoutBlanks(text)) << row.what;
        }
    }
}

// The message windows where the last line fell out of the frame or lost its full stop.
TEST_F(TextFit, HelpWindowsEndOnTheirLastSentence) {
    const struct {
        PopupId id;
        const char* lastLine;
    } cases[] = {{PopupId::Tutorial, "Click to close this window."}, {PopupId::TrainingHelp, "health."}};
    for (const auto& c : cases) {
        const std::string text = popupText(c.id, Career{}).text;
        const TextBoxLayout layout = layoutTextBox(kSmallFontGlyphs, text, kPopupTextPlace.left, kPopupTextPlace.right,
                                                   kPopupTextPlace.y, 0, 0, kPopupTextPlace.lineGap);
        ASSERT_FALSE(layout.lines.empty());
        const TextBoxLine& last = layout.lines.back();
        const std::string line = text.substr(last.start, last.count);
        EXPECT_TRUE(line.ends_with(c.lastLine)) << line;
        EXPECT_TRUE(inside(inkOf(kPopupTextPlace, text), kPopupTextPlace.frame)) << c.lastLine;
    }
}

}  // namespace
}  // namespace sh
