#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The asset server's catalogue of bundles. A new table has a new version.
struct AssetBundleTable : Object {
    struct Data {
        // The bundle's name.
        std::string ab;
        int KB = 0;
        std::string hash;
        FIELDS(ab, KB, hash);
    };

    int version = 0;
    std::vector<Data> list;
    FIELDS(version, list);
};

}  // namespace MrlApp::Types
