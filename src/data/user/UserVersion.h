#pragma once

#include "common/Prelude.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

struct UserVersion : SaveDataBase {
    // Of the save format.
    static constexpr float currentVersion = 0.037f;

    // 1 while the current terms of service, or privacy policy, are accepted.
    int agreementVersion = 0;
    int policyVersion = 0;
    float version = 0;
    std::string dataVersion;
    FIELDS_AFTER(SaveDataBase, agreementVersion, policyVersion, version, dataVersion);

    UserVersion() { Initialize(); }

    void Initialize();
    // Never older than the version that the client ships with.
    const std::string& DataVersion();
    void SetDataVersion(std::string value);
    void ValidateDataVersion();
    // After a download. False for a text that cannot be a data version.
    bool Update(const std::string& newDataVersion);
};

}  // namespace MrlApp::Types
