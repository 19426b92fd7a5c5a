/*
 * Collects typed characters between frames and applies them to the caller's buffer. onWindowEvent
 * appends to entry.typed and editText drains it; textLength carries the writing position from one
 * call to the next, so the same entry and buffer must be passed while a text is being typed.
 */
#include "shell/text_entry.h"

#include <cstring>

namespace sh {

namespace {

void commitText(TextEntry& entry) { entry.textLength = 0; }

// One typed character other than Return.
void typeCharacter(TextEntry& entry, char* buffer, const Font& font, int maxWidth, int maxLength, char c) {
    // Backspace gets here too, so pressed right after a commit it empties the whole old text.
    if (entry.textLength == 0) std::memset(buffer, 0, static_cast<std::size_t>(maxLength) + 1);
    if (c == kCharBackspace) {
        if (entry.textLength > 0) --entry.textLength;
        buffer[entry.textLength] = 0;
        return;
    }
    if (entry.textLength < maxLength && textWidth(font, buffer, 0) < maxWidth) {
        buffer[entry.textLength++] = c;
        buffer[entry.textLength] = 0;
        // The character is tried first and taken back if too wide: with maxWidth 100, a text
        // reaching 99 pixels stays, one reaching 100 loses its last character.
        if (textWidth(font, buffer, 0) > maxWidth - 1) buffer[--entry.textLength] = 0;
    }
}

}  // namespace

bool onWindowEvent(TextEntry& entry, const WindowEvent* event) {
    if (!event) return false;
    if (event->kind != WindowEvent::Character) return true;
    if (entry.typed.size() < kTypedQueueCapacity) entry.typed += static_cast<char>(event->character);
    return false;
}

bool editText(Kit& kit, TextEntry& entry, char* buffer, const Font& font, int maxWidth, int maxLength) {
    const std::string typed = std::move(entry.typed);
    entry.typed.clear();
    bool committed = false;
    for (const char c : typed) {
        if (c == kCharReturn) {
            commitText(entry);
            committed = true;
        } else {
            typeCharacter(entry, buffer, font, maxWidth, maxLength, c);
        }
    }
    // Enter held down commits too, once: the wait for its release keeps it from committing again.
    if (kit.isKeyDown(key::Enter)) {
        if (!committed) commitText(entry);
        kit.waitKeyUp(key::Enter);
        committed = true;
    }
    return committed;
}

void updateBlink(TextEntry& entry, std::uint32_t nowMs, std::uint32_t periodMs) {
    // Unsigned subtraction survives the timer wrapping: from 0xFFFFFF00 to 0x100 it gives 512,
    // which is over a period of 500.
    if (nowMs - entry.caretBlinkTime > periodMs) {
        entry.caretVisible = !entry.caretVisible;
        entry.caretBlinkTime = nowMs;
    }
}

}  // namespace sh
