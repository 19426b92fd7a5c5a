#pragma once
// The one-line text entry field and the blink shared by the caret and the blinking prompts.

#include <cstddef>
#include <cstdint>

#include "engine/kit.h"
#include "shell/font.h"
#include "shell/shell.h"

namespace sh {

// Characters waiting for the field at most: far more than anyone types in a frame, but a key held
// down on a screen without a field cannot grow the queue for ever (the rest is dropped).
constexpr std::size_t kTypedQueueCapacity = 256;

// Queues a typed character for editText and ends the kit's own handling of character messages
// (false); every other message is left to the kit (true).
bool onWindowEvent(TextEntry& entry, const WindowEvent* event);

// One frame of the field: every character queued since the last frame, in the order typed.
// `buffer` holds at least maxLength + 1 bytes. The first character typed after a commit replaces
// the old text; Backspace takes off the last character; the text never grows beyond maxLength
// characters or maxWidth - 1 pixels. Return, or Enter held down, commits. Returns true when it did.
bool editText(Kit& kit, TextEntry& entry, char* buffer, const Font& font, int maxWidth, int maxLength);

// Flips caretVisible when more than periodMs passed since caretBlinkTime.
void updateBlink(TextEntry& entry, std::uint32_t nowMs, std::uint32_t periodMs = 500);

}  // namespace sh
