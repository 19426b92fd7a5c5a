#include "shell/text_entry.h"

#include <cstring>

namespace sh {

bool onWindowEvent(TextEntry& entry, const WindowEvent* event) {
    entry.pendingChar = 0;
    if (!event) return false;
    if (event->kind != WindowEvent::Character) return true;
    entry.pendingChar = (event->character == kCharReturn) ? 0 : event->character;
    return false;
}

bool editText(Kit& kit, TextEntry& entry, char* buffer, const Font& font, int maxWidth, int maxLength) {
    const int c = entry.pendingChar;
    entry.pendingChar = 0;
    const bool commit = kit.isKeyDown(key::Enter);
    if (c == 0 && !commit) return false;
    if (entry.textLength == 0 && !commit) std::memset(buffer, 0, static_cast<std::size_t>(maxLength) + 1);
    if (commit) {
        kit.waitKeyUp(key::Enter);
        entry.textLength = 0;
        return true;
    }
    if (c == kCharBackspace) {
        if (entry.textLength > 0) --entry.textLength;
        buffer[entry.textLength] = 0;
        return false;
    }
    if (entry.textLength < maxLength && textWidth(font, buffer, 0) < maxWidth) {
        buffer[entry.textLength++] = static_cast<char>(c);
        buffer[entry.textLength] = 0;
        if (textWidth(font, buffer, 0) > maxWidth - 1) buffer[--entry.textLength] = 0;
    }
    return false;
}

void updateBlink(TextEntry& entry, std::uint32_t nowMs, std::uint32_t periodMs) {
    if (nowMs - entry.caretBlinkTime > periodMs) {
        entry.caretVisible = !entry.caretVisible;
        entry.caretBlinkTime = nowMs;
    }
}

}  // namespace sh
