// The options screen's slot rules: the calendar text, the label a save writes, and what the slot
// list shows for every kind of file a slot can hold.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"
#include "support/test_world.h"
#include "world/options.h"
#include "world/save_slot.h"

namespace sh {
namespace {

std::tm at(int year, int month, int day, int weekday, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900, t.tm_mon = month - 1, t.tm_mday = day, t.tm_wday = weekday;
    t.tm_hour = hour, t.tm_min = minute, t.tm_sec = second;
    return t;
}

TEST(OptionsRules, CalendarTextIsTwentyFourFixedCharacters) {
    const struct {
        std::tm time;
        const char* text;
    } cases[] = {
        {at(2024, 3, 4, 1, 9, 5, 1), "Mon Mar  4 09:05:01 2024"},  // the day right-aligned in two places
        {at(1999, 12, 31, 5, 23, 59, 59), "Fri Dec 31 23:59:59 1999"},
        {at(2025, 1, 12, 0, 0, 0, 0), "Sun Jan 12 00:00:00 2025"},
        {at(2024, 6, 30, 6, 12, 30, 60), "Sat Jun 30 12:30:60 2024"},  // a leap second
        {at(2024, 13, 0, 9, 25, 61, 99), "Sat Dec  1 23:59:60 2024"},  // out of range: brought into it
    };
    for (const auto& c : cases) {
        const std::string text = calendarText(c.time);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(text.size(), 24u) << c.text;
    }
}

TEST(OptionsRules, SaveLabelNamesTheKeeperHisTeamAndTheTimeOnTwoLines) {
    Rng rng(5);
    auto w = test::makeCareerWorld(rng);
    setFieldText(w->career.name, sizeof w->career.name, "Sam Gloves");
    const std::string team = fieldText(w->teams[w->career.team].name, sizeof w->teams[w->career.team].name);
    ASSERT_FALSE(team.empty());
    EXPECT_EQ(saveLabel(*w, at(2024, 3, 4, 1, 9, 5, 1)), "Sam Gloves (" + team + ")\n Mon Mar  4 09:05:01 2024\n");

    w->career.team = -3;  // a career with no club (a damaged world) labels with the empty record
    EXPECT_EQ(saveLabel(*w, at(2024, 3, 4, 1, 9, 5, 1)), "Sam Gloves ()\n Mon Mar  4 09:05:01 2024\n");
}

TEST(OptionsRules, SlotListShowsEmptySavedAndDamagedSlots) {
    const std::string saved = "Sam Gloves (Hull)\n Mon Mar  4 09:05:01 2024\n";
    const struct {
        const char* name;
        SlotFile file;
        std::string shown;
    } cases[] = {
        {"no file", {false, false, std::nullopt}, "Empty Savegame Slot"},
        {"a slot that loads", {true, false, saved}, saved},
        {"refused, with its label", {true, true, saved}, "Sam Gloves (Hull)\n Mon Mar  4 09:05:01 2024 (damaged)"},
        {"refused, label cut short", {true, true, "Sam Gl"}, "Sam Gl (damaged)"},
        {"refused, empty label", {true, true, ""}, "Damaged Savegame Slot"},
        {"refused, only line feeds", {true, true, "\n \n"}, "Damaged Savegame Slot"},
        {"refused, no label to read", {true, true, std::nullopt}, "Damaged Savegame Slot"},
    };
    for (const auto& c : cases) EXPECT_EQ(slotListLabel(c.file), c.shown) << c.name;
}

// Every kind of file the slot folder can hold, as the list reads it.
TEST(OptionsRules, InspectingSlotFilesTellsWhichWouldLoad) {
    namespace fs = std::filesystem;
    test::TempFolder folder;
    Rng rng(9);
    auto w = test::makeCareerWorld(rng);
    setFieldText(w->career.slotLabel, sizeof w->career.slotLabel, "Label\n");
    ASSERT_TRUE(saveSlot(*w, folder.path(), 0, true));
    const std::vector<unsigned char> bytes = folder.read("save/slot0");
    folder.write("save/slot1", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 700));  // cut short
    folder.write("save/slot2", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 20));   // before the label
    std::vector<unsigned char> badTeam = bytes;
    badTeam[offsetof(Career, team)] = 0xFF;  // the career's team out of range
    badTeam[offsetof(Career, team) + 1] = 0x7F;
    folder.write("save/slot3", badTeam);
    fs::create_directory(folder.file("save/slot4"));

    const struct {
        int slot;
        bool present, refused;
        std::optional<std::string> label;
    } cases[] = {
        {0, true, false, "Label\n"}, {1, true, true, "Label\n"},    {2, true, true, ""},
        {3, true, true, "Label\n"},  {4, true, true, std::nullopt}, {5, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        const SlotFile file = inspectSlotFile(folder.path(), c.slot);
        EXPECT_EQ(file.present, c.present) << c.slot;
        EXPECT_EQ(file.refused, c.refused) << c.slot;
        EXPECT_EQ(file.label, c.label) << c.slot;
    }
}

}  // namespace
}  // namespace sh
