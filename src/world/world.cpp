/*
 * Converts between fixed-size text fields and strings, and builds a player's shown name by reading
 * both name pools through the same field reader.
 */
#include "world/world.h"

#include <algorithm>
#include <cstring>

namespace sh {

std::string fieldText(const char* field, int size) {
    // The search is bounded because a 20-character pool name fills its field and leaves no zero
    // byte.
    const void* end = std::memchr(field, 0, static_cast<std::size_t>(size));
    const std::size_t n =
        end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : static_cast<std::size_t>(size);
    return std::string(field, n);
}

void setFieldText(char* field, int size, const std::string& text) {
    // Needs size of at least 1; the cut leaves room for the closing zero.
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(field, text.data(), n);
    std::memset(field + n, 0, static_cast<std::size_t>(size) - n);
}

namespace {

std::string poolName(const NameEntry* pool, int count, int index) {
    // Index 0 passes but yields an empty name, since the loader fills entries from 1.
    if (index < 0 || index > count) return {};
    return fieldText(pool[index].text, sizeof(pool[index].text));
}

}  // namespace

std::string playerDisplayName(const World& world, int player) {
    const Player& p = world.players[player];
    const std::string first = poolName(world.firstNames, world.firstNameCount, p.firstName);
    if (p.surname <= 0) return first;
    std::string name = poolName(world.surnames, world.surnameCount, p.surname);
    name += ' ';
    if (!first.empty()) name += first[0];
    name += '.';
    return name;
}

}  // namespace sh
