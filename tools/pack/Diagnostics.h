#pragma once

#include <set>
#include <string>
#include <vector>

#include "pack/Element.h"

namespace Pack {

// The errors of a run, and the files that their locations stand for.
class Diagnostics {
public:
    // The file's own location.
    Location AddFile(std::string path);
    std::string Describe(Location where) const;

    void Add(Location where, std::string message);
    // An error that came up while working on what stands at `context`.
    void Add(const DataError& error, Location context);

    bool IsEmpty() const { return _errors.empty(); }
    // "path:line: error: message", by file and line, each once.
    std::vector<std::string> Report() const;

private:
    std::vector<std::string> _files;
    std::set<std::pair<Location, std::string>> _errors;
};

}  // namespace Pack
