/*
 * Makes the text a save slot is listed under: saveLabel composes it from the career and a time,
 * inspectSlotFile reads a slot's state from disk, and slotListLabel turns that state into the
 * listed text.
 */
#include "world/options.h"

#include <algorithm>
#include <cstdio>

#include "world/save_slot.h"

namespace sh {

namespace {

constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int within(int value, int low, int high) { return std::clamp(value, low, high); }

// Blanks and line breaks a label ends in.
std::string withoutTrailingSpace(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

std::string calendarText(const std::tm& t) {
    char text[32];
    // Clamping keeps both table lookups in range and each number within its width, so the text is
    // 24 characters, as in "Thu Jan  1 00:00:00 1970"; second 60 allows a leap second.
    std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %04d", kWeekdays[within(t.tm_wday, 0, 6)],
                  kMonths[within(t.tm_mon, 0, 11)], within(t.tm_mday, 1, 31), within(t.tm_hour, 0, 23),
                  within(t.tm_min, 0, 59), within(t.tm_sec, 0, 60), within(t.tm_year + 1900, 0, 9999));
    return text;
}

std::string saveLabel(const World& world, const std::tm& labelTime) {
    const Career& c = world.career;
    const bool haveTeam = c.team >= 0 && c.team < world.teamCount;
    // A career team out of range takes the name of team 0.
    const Team& team = world.teams[haveTeam ? c.team : 0];
    std::string label = fieldText(c.name, sizeof c.name) + " (" + fieldText(team.name, sizeof team.name) + ")\n " +
                        calendarText(labelTime) + "\n";
    // An overlong label loses its end first: the line break, then the time.
    if (label.size() > kSlotLabelMaxLength) label.resize(kSlotLabelMaxLength);
    return label;
}

std::string slotListLabel(const SlotFile& file) {
    if (!file.present) return kEmptySlotLabel;
    if (!file.refused) return file.label.value_or("");
    // Trimmed so that the mark follows the time instead of starting a new line.
    const std::string label = withoutTrailingSpace(file.label.value_or(""));
    if (label.empty()) return kDamagedSlotLabel;
    return label + " " + kDamagedMark;
}

SlotFile inspectSlotFile(const std::string& folder, int slot) {
    const SlotLoadResult check = checkSlot(folder, slot);
    SlotFile file;
    file.present = check.status != SlotLoad::Missing;
    file.refused = check.status == SlotLoad::Refused;
    // Read for refused slots too, so a damaged save can still be named.
    if (file.present) file.label = readSlotLabel(folder, slot);
    return file;
}

}  // namespace sh
