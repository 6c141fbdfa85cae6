#pragma once

#include "common/Prelude.h"
#include "platform/base/Errors.h"

namespace MrlApp::Types {

// The asset server's catalogue of bundles. A new table has a new version.
struct AssetBundleTable : Object {
    struct Data {
        // The bundle's name.
        std::string ab;
        int KB = 0;
        std::string hash;
        FIELDS(ab, KB, hash);

        // No more than a bundle's download may bring; a table that says otherwise is malformed.
        static constexpr int MaxKB = 256 << 10;
        void OnAfterDeserialize() const {
            if (KB < 0 || KB > MaxKB) throw DataError(fmt::format("a bundle of {} KB", KB));
        }
    };

    int version = 0;
    std::vector<Data> list;
    FIELDS(version, list);
};

}  // namespace MrlApp::Types
