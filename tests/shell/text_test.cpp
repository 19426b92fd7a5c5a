// Text: widths with characters that have no glyph, centring, the text box's line cutting, and the
// text entry field. The test glyph table advances every character by 5 pixels, lines are 10 high.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/font.h"
#include "shell/text_entry.h"
#include "shell/text_layout.h"
#include "support/headless_game.h"

namespace sh {
namespace {

struct Line {
    std::string text;
    int x, y;
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Line& l) { return os << '"' << l.text << "\" @" << l.x << ',' << l.y; }

std::vector<Line> linesOf(const std::string& text, int left, int right, int align, int spacing = 0, int gap = 2) {
    const TextBoxLayout layout = layoutTextBox(test::testGlyphs(), text, left, right, 100, align, spacing, gap);
    std::vector<Line> out;
    for (const TextBoxLine& l : layout.lines)
        if (l.drawn) out.push_back({text.substr(l.start, l.count), l.x, l.y});
    return out;
}

TEST(TextBox, CutsLinesBeforeBlanksOrAfterMarksAndNeverPastTheBox) {
    struct Case {
        const char* name;
        std::string text;
        int left, right, align;
        std::vector<Line> expected;
    } cases[] = {
        // 30 px hold six characters: the comma and the full stop stay at the end of their lines.
        {"comma kept", "aaaa,bbbb cc", 0, 30, 0, {{"aaaa,", 0, 100}, {"bbbb", 0, 112}, {"cc", 0, 124}}},
        {"full stop kept", "ab cd. ef", 0, 30, 0, {{"ab cd.", 0, 100}, {"ef", 0, 112}}},
        {"stop then two blanks", "ab.  cd", 0, 15, 0, {{"ab.", 0, 100}, {"cd", 0, 112}}},
        {"blanks at a cut", "aaaa   bbbb", 0, 30, 0, {{"aaaa", 0, 100}, {"bbbb", 0, 112}}},
        // Five characters would be 25 px in a 23 px box: the word is cut where the box ends.
        {"never wider than the box", "aaaaa b", 0, 23, 0, {{"aaaa", 0, 100}, {"a b", 0, 112}}},
        {"long word", "abcdefgh ij", 0, 20, 0, {{"abcd", 0, 100}, {"efgh", 0, 112}, {"ij", 0, 124}}},
        // A text that fits is drawn whole at left, whatever the alignment.
        {"one line centred", "abc", 10, 100, 2, {{"abc", 10, 100}}},
        {"blank before a line feed", "ab \ncd", 0, 15, 0, {{"ab", 0, 100}, {"cd", 0, 112}}},
        {"two line feeds leave a line empty", "ab\n\ncd", 0, 15, 0, {{"ab", 0, 100}, {"", 0, 112}, {"cd", 0, 124}}},
        {"CR LF ends one line", "ab\r\ncd", 0, 15, 0, {{"ab", 0, 100}, {"cd", 0, 112}}},
        {"right aligned", "aaa bb", 0, 20, 1, {{"aaa", 5, 100}, {"bb", 10, 112}}},
        // Centred lines: left + (right - width - left) / 2, truncated toward zero.
        {"centred", "aaa bb", 0, 20, 2, {{"aaa", 2, 100}, {"bb", 5, 112}}},
        // A box narrower than one character still moves on one character per line.
        {"narrow box", "abc d", 0, 3, 0, {{"a", 0, 100}, {"b", 0, 112}, {"c", 0, 124}, {"d", 0, 136}}},
        {"unknown alignment draws nothing", "aaa bb", 0, 20, 3, {}},
        {"empty", "", 0, 20, 0, {}},
        {"box with right < left", "abc", 20, 10, 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(linesOf(c.text, c.left, c.right, c.align), c.expected) << c.name;
}

TEST(TextBox, SpacingCountsInWidthsAndRightAlignment) {
    // With spacing 1 every character takes 6 pixels; align 1 puts a line at right + spacing - width.
    EXPECT_EQ(linesOf("aaa bb", 0, 20, 1, 1), (std::vector<Line>{{"aaa", 3, 100}, {"bb", 9, 112}}));
}

class FontDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        h.openWindow();
        font = Font{test::testGlyphs(), test::testFontPicture(h.kit)};
        h.kit.beginFrame(0, 0, 0, 1, true);
    }
    // Columns of row y that were drawn (white) between x0 and x1.
    std::string row(int x0, int x1, int y = 5) const {
        std::string out;
        for (int x = x0; x < x1; ++x) out += test::pixelIs(h.kit.screen(), x, y, 255, 255, 255) ? '#' : '.';
        return out;
    }
    test::HeadlessGame h;
    Font font;
};

TEST_F(FontDrawing, CharactersWithoutGlyphsTakeNoWidthAndLeaveNoGap) {
    EXPECT_EQ(textWidth(font, "a#b"), 10);
    EXPECT_EQ(textWidth(font, "a#b", 2), 14);
    EXPECT_EQ(textWidth(font, ""), -1);
    EXPECT_EQ(textWidth(Font{test::testGlyphs(), {}}, "ab"), -1) << "a font without picture measures -1";
    drawText(h.kit, font, "a#b", 10, 0);
    EXPECT_EQ(row(8, 22), "..##########..");
}

TEST_F(FontDrawing, CentredTextWiderThanTheBoxStartsLeftOfIt) {
    // 25 pixels between 10 and 20: 10 + (20 - 25 - 10) / 2 = 10 - 7 = 3 (truncated, not floored).
    drawTextCentred(h.kit, font, "abcde", 10, 20, 0);
    EXPECT_EQ(row(1, 30), "..#########################..");
    // Only characters without glyphs: width 0, nothing drawn.
    h.kit.beginFrame(0, 0, 0, 1, true);
    drawTextCentred(h.kit, font, "##", 0, 100, 0);
    EXPECT_EQ(row(0, 100), std::string(100, '.'));
}

TEST_F(FontDrawing, RightAlignedTextEndsAtRight) {
    drawTextRight(h.kit, font, "a#b", 50, 0);
    EXPECT_EQ(row(38, 52), "..##########..");
}

TEST_F(FontDrawing, TextBoxLeavesTheTintAloneOnlyWhenItWraps) {
    h.kit.setTint(0, 0, 0, 1);
    drawTextBox(h.kit, font, "ab", 0, 100, 0, 2, 0, 4);
    EXPECT_EQ(h.kit.tint(), (Colour{1, 1, 1, 1}));
    h.kit.setTint(0, 0, 0, 1);
    drawTextBox(h.kit, font, "aaaa bbbb", 0, 30, 0, 2, 0, 4);
    EXPECT_EQ(h.kit.tint(), (Colour{0, 0, 0, 1}));
}

class EditText : public FontDrawing {
protected:
    // One frame of the field with the character c typed (0: none).
    bool type(int c, int maxWidth = 400, int maxLength = 24) {
        if (c != 0) h.game->shell.text.typed += static_cast<char>(c);
        return editText(h.kit, h.game->shell.text, buffer, font, maxWidth, maxLength);
    }
    // One frame of the field with everything in s typed since the frame before.
    bool typeInOneFrame(const std::string& s) {
        h.game->shell.text.typed += s;
        return editText(h.kit, h.game->shell.text, buffer, font, 400, 24);
    }
    void typeAll(const std::string& s, int maxWidth = 400, int maxLength = 24) {
        for (char c : s) type(static_cast<unsigned char>(c), maxWidth, maxLength);
    }
    std::int16_t& length() { return h.game->shell.text.textLength; }
    char buffer[28] = "Goalkeeper Name";
};

TEST_F(EditText, FirstKeyReplacesTheOldTextAndBackspaceStopsAtEmpty) {
    EXPECT_FALSE(type(0));
    EXPECT_STREQ(buffer, "Goalkeeper Name") << "no key: nothing changes";
    typeAll("Ab#");
    EXPECT_STREQ(buffer, "Ab#") << "every character is typed, also one without a glyph";
    EXPECT_EQ(length(), 3);
    typeAll("\b\b\b\b\b");
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(length(), 0);
    typeAll("Z");
    EXPECT_STREQ(buffer, "Z");
}

TEST_F(EditText, NeverGrowsBeyondTheLengthOrWidthLimit) {
    typeAll("abcdef", 400, 4);
    EXPECT_STREQ(buffer, "abcd");
    length() = 0;
    // 16 pixels: three characters are 15 = 16 - 1 wide and fit, a fourth would not.
    typeAll("abcdef", 16, 24);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(length(), 3);
    length() = 0;
    typeAll("abcdef", 15, 24);
    EXPECT_STREQ(buffer, "ab");
}

TEST_F(EditText, EnterCommitsAndTheNextKeyStartsAfresh) {
    typeAll("Jo");
    h.kit.atTime(h.kit.nowMs(), input::keyDown(key::Enter));
    h.kit.atTime(h.kit.nowMs() + 50, input::keyUp(key::Enter));
    const std::uint32_t before = h.kit.nowMs();
    EXPECT_TRUE(type(0));
    EXPECT_GE(h.kit.nowMs() - before, 50u) << "the commit waits for Enter's release";
    EXPECT_STREQ(buffer, "Jo");
    EXPECT_EQ(length(), 0);
    typeAll("K");
    EXPECT_STREQ(buffer, "K");
}

TEST_F(EditText, OneFrameTakesEverythingTypedSinceTheLastInOrder) {
    struct Case {
        const char* typed;
        const char* shown;
        bool committed;
        int length;
    };
    const Case cases[] = {
        {"Jo\bs\xE9", "Js\xE9", false, 3},  // a Backspace between letters takes off the one before it
        {"Ab\rCd", "Cd", true, 2},          // Return commits; the letter after it starts a new text
        {"Ab\r", "Ab", true, 0},            // the text stays until the next letter
        {"\b", "", false, 0},               // the first key after a commit clears the old text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::strcpy(buffer, "Goalkeeper Name");
        length() = 0;
        EXPECT_EQ(typeInOneFrame(c.typed), c.committed);
        EXPECT_STREQ(buffer, c.shown);
        EXPECT_EQ(length(), c.length);
        EXPECT_TRUE(h.game->shell.text.typed.empty()) << "the frame took the whole queue";
    }
}

TEST(WindowEvents, CharactersQueueInOrderAndNothingElseTouchesThem) {
    TextEntry entry;
    const auto typed = [](int c) { return WindowEvent{WindowEvent::Character, 0, 0, c, 0}; };
    const WindowEvent events[] = {typed('x'),
                                  WindowEvent{WindowEvent::PointerMoved, 3, 4, 0, 0},
                                  WindowEvent{WindowEvent::KeyDown, 0, 0, 0, key::Enter},
                                  typed(kCharReturn),
                                  typed(0xFC),
                                  WindowEvent{WindowEvent::KeyUp, 0, 0, 0, key::Enter},
                                  typed(kCharBackspace)};
    for (const WindowEvent& e : events) EXPECT_EQ(onWindowEvent(entry, &e), e.kind != WindowEvent::Character);
    EXPECT_EQ(entry.typed, "x\r\xFC\b");
    EXPECT_FALSE(onWindowEvent(entry, nullptr));
    EXPECT_EQ(entry.typed, "x\r\xFC\b");
    // A key held where no field takes the queue fills it only up to its capacity.
    for (std::size_t i = 0; i < 2 * kTypedQueueCapacity; ++i) onWindowEvent(entry, &events[0]);
    EXPECT_EQ(entry.typed.size(), kTypedQueueCapacity);
    EXPECT_EQ(entry.typed.substr(0, 4), "x\r\xFC\b");
}

}  // namespace
}  // namespace sh
