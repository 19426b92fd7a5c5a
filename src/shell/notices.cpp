/*
 * Gathers problems as lines of text and shows them in one window at a time. Refusals and told
 * problems join `waiting`; once no other window is up, `open` moves them to `shown` and sets the
 * popup id, and `closeNotice` empties `shown` again. A stopping problem skips the wait and opens
 * at once. Title and text are built from `shown` on request, so the lists and the `stopping` flag
 * are the whole state.
 */
#include "shell/notices.h"

#include "engine/refusals.h"
#include "shell/text_layout.h"

namespace sh {

namespace {

// Each line ends in a newline, so whatever is appended next starts on a line of its own. A `count`
// past the end is harmless.
std::string joined(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\n";
    return text;
}

// Measures with the width and gap of the popup's text box, so the count agrees with what is drawn;
// the position is 0 because it doesn't affect the count.
int linesOf(const Font& font, const std::string& text) {
    return static_cast<int>(layoutTextBox(font.glyphs, text, 0, kPopupTextWidth, 0, 0, 0, kPopupLineGap).lines.size());
}

std::string closing(const Notices& n) {
    if (n.stopping) return "Click to quit.";
    return n.shown.size() == 1 ? "The game goes on without it." : "The game goes on without them.";
}

// The text cut after `lines` lines of the box, with a mark where it was cut.
std::string cutToLines(const Font& font, const std::string& text, int lines) {
    const TextBoxLayout layout = layoutTextBox(font.glyphs, text, 0, kPopupTextWidth, 0, 0, 0, kPopupLineGap);
    // With no room for even one line the text is returned whole, since there is no last line to
    // cut after.
    if (static_cast<int>(layout.lines.size()) <= lines || lines < 1) return text;
    const TextBoxLine& last = layout.lines[static_cast<std::size_t>(lines - 1)];
    return text.substr(0, static_cast<std::size_t>(last.start + last.count)) + "...\n";
}

// The window shows what the box holds; all of it is on standard error already.
std::string fittedText(const Notices& n, const Font& font) {
    const int room = popupTextLines(font);
    // Entries are dropped from the end until list and closing sentence fit: 12 entries cut to 9
    // end in "... and 3 more.". The first entry stays even if it is too long alone; `cutToLines`
    // then shortens it to the room the closing leaves.
    std::size_t count = n.shown.size();
    auto listed = [&](std::size_t shown) {
        std::string text = joined(n.shown, shown);
        if (shown < n.shown.size()) text += "... and " + std::to_string(n.shown.size() - shown) + " more.\n";
        return text;
    };
    while (count > 1 && linesOf(font, listed(count) + closing(n)) > room) --count;
    return cutToLines(font, listed(count), room - linesOf(font, closing(n))) + closing(n);
}

void open(Shell& s) {
    Notices& n = s.notices;
    // A stopping problem goes ahead of lines already on display, so its reason heads the window.
    n.shown.insert(n.stopping ? n.shown.begin() : n.shown.end(), n.waiting.begin(), n.waiting.end());
    n.waiting.clear();
    s.popupId = n.stopping ? PopupId::CannotGoOn : PopupId::FilesNotLoaded;
}

}  // namespace

bool isNotice(PopupId id) { return id == PopupId::FilesNotLoaded || id == PopupId::CannotGoOn; }

std::string gamePathOf(const Kit& kit, const std::string& path) {
    std::string folder = kit.gameFolder();
    // The slash keeps a folder "/a/game" from matching "/a/game2/x".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return path.compare(0, folder.size(), folder) == 0 ? path.substr(folder.size()) : path;
}

void showRefusedFiles(Game& game) {
    Shell& s = game.shell;
    Notices& n = s.notices;
    for (const FileRefusal& r : takeFileRefusals()) {
        std::string line = gamePathOf(game.kit, r.path) + ": " + r.reason + ".";
        // `told` is never emptied here, so a file refused again for the same reason is not
        // announced twice.
        if (n.told.insert(line).second) n.waiting.push_back(std::move(line));
    }
    // A window raised over an open notice (a rule's popup, F1's help) shows first; the notice's
    // lines wait for it to close. A stopping notice stays on top.
    if (!n.shown.empty() && !isNotice(s.popupId)) {
        if (n.stopping) {
            s.popupId = PopupId::CannotGoOn;
            return;
        }
        // Put back in front, so the older lines are still listed before those that arrived
        // meanwhile.
        n.waiting.insert(n.waiting.begin(), n.shown.begin(), n.shown.end());
        n.shown.clear();
    }
    if (s.popupId == PopupId::None && !n.waiting.empty()) open(s);
}

void tellProblem(Game& game, const std::string& problem) { game.shell.notices.waiting.push_back(problem); }

void stopGame(Game& game, const std::string& problem) {
    Shell& s = game.shell;
    // Must be set before `open`, which picks the popup id and the insertion side by it.
    s.notices.stopping = true;
    s.notices.waiting.insert(s.notices.waiting.begin(), problem);  // why the game stops comes first
    open(s);
}

void reportWorldData(Game& game, const WorldDataReport& report) {
    if (!report.teamsRead) {
        // Details are queued first; `stopGame` then puts its own sentence in front of them and
        // opens the window with all of it.
        for (const std::string& file : report.unreadable) tellProblem(game, file + ".");
        if (report.unreadable.empty())  // the teams file was read, but not every team is in it
            for (const std::string& line : report.lines) tellProblem(game, line + ".");
        stopGame(game, "Without all its teams there is no world to play in.");
        return;
    }
    for (const std::string& line : report.lines) tellProblem(game, line + ".");
}

void closeNotice(Game& game) {
    Shell& s = game.shell;
    if (s.popupId == PopupId::CannotGoOn) {
        s.quitRequested = true;
        s.launcherDone = true;
        s.stoppedByProblem = true;
    }
    // `waiting` is left alone: lines that came in while this window was up open the next one.
    s.notices.shown.clear();
    s.popupId = PopupId::None;
}

PopupText noticeText(const Notices& n, const Font& font) {
    std::string title;
    if (n.stopping)
        title = "The game cannot go on";
    else if (n.shown.size() == 1)
        title = "A game file is damaged or missing";
    else
        title = std::to_string(n.shown.size()) + " game files are damaged or missing";
    return {title, fittedText(n, font)};
}

}  // namespace sh
