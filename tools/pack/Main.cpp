/*
 * Runs the packer once from the command line and turns the outcome into an exit status: 0 for
 * success, 1 when errors were printed, 2 for wrong usage.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "pack/Packing.h"

namespace {

// Empty when there is nowhere to keep one.
std::string CacheFolder() {
    // Set but empty, this gives an empty folder, which turns the cache off.
    if (const char* folder = std::getenv("MIRREL_PACK_CACHE")) return folder;
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return fmt::format("{}/mirrel-pack", caches);
    if (const char* home = std::getenv("HOME")) return fmt::format("{}/.cache/mirrel-pack", home);
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: mirrel-pack SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::vector<std::string> errors = Pack::PackContent({argv[1], argv[2], CacheFolder()});
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? 0 : 1;
}
