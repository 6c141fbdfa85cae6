#pragma once

#include <string>
#include <vector>

namespace Pack {

struct Folders {
    std::string sources;
    std::string output;
    // Empty: nothing is cached.
    std::string cache;
};

// One run of the packer. Returns its errors; with any, the output is left as it was.
std::vector<std::string> PackContent(const Folders& folders);

}  // namespace Pack
