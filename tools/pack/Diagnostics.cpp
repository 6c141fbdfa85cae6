/*
 * Packs a file and a line into one int, turns it back into "path:line", and keeps errors in a set,
 * which sorts them and drops repeats.
 */
#include "pack/Diagnostics.h"

#include <fmt/core.h>

namespace Pack {

namespace {

constexpr int LinesPerFile = 1 << 17;

Location FileOf(Location where) { return where - where % LinesPerFile; }

}  // namespace

Location Diagnostics::AddFile(std::string path) {
    _files.push_back(std::move(path));
    return CountOf(_files) * LinesPerFile;
}

std::string Diagnostics::Describe(Location where) const {
    if (where < LinesPerFile) return "mirrel-pack";
    return fmt::format("{}:{}", _files.at(where / LinesPerFile - 1), std::max(where % LinesPerFile, 1));
}

void Diagnostics::Add(Location where, std::string message) { _errors.emplace(where, std::move(message)); }

void Diagnostics::Add(const DataError& error, Location context) {
    // Zero means no line, a small number is a line in the context's file, and a larger one is
    // already a full location.
    const int line = error.Line();
    if (line == 0) return Add(context, error.what());
    if (line < LinesPerFile) return Add(FileOf(context) + line, error.what());
    if (context == 0 || FileOf(line) == FileOf(context)) return Add(line, error.what());
    Add(line, fmt::format("{} (used at {})", error.what(), Describe(context)));
}

std::vector<std::string> Diagnostics::Report() const {
    std::vector<std::string> lines;
    for (const auto& [where, message] : _errors)
        lines.push_back(fmt::format("{}: error: {}", Describe(where), message));
    return lines;
}

}  // namespace Pack
