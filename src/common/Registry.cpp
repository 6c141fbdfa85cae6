/*
 * Holds the single table behind Fill, Get and Fills, built on first use so that a key can be
 * filled during start-up.
 */
#include "common/Registry.h"

namespace MrlApp {

int Registry::Fills(std::string_view name) {
    const auto found = Entries().find(name);
    return found == Entries().end() ? 0 : found->second.fills;
}

// References that Get returned into the table end here.
void Registry::Clear() { Entries().clear(); }

std::unordered_map<std::string_view, Registry::Entry>& Registry::Entries() {
    static std::unordered_map<std::string_view, Entry> entries;
    return entries;
}

}  // namespace MrlApp
