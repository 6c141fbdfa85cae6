/*
 * Keeps the stored data version from falling behind the shipped one. Reading and setting both pass
 * through ValidateDataVersion, which compares the two as numbers, while Update takes a new version
 * only after its own check of the text.
 */
#include "data/user/UserVersion.h"

#include "data/GameType.h"

namespace MrlApp::Types {

namespace {

constexpr std::string_view Shipped = GameType::DataVersionDefault;

// Text that does not parse counts as 0, so an empty or damaged version gives way to a positive
// shipped one.
std::int64_t NumberOf(std::string_view dataVersion) { return Strings::ParseInt64(dataVersion).value_or(0); }

}  // namespace

void UserVersion::Initialize() {
    version = currentVersion;
    dataVersion = Shipped;
}

const std::string& UserVersion::DataVersion() {
    ValidateDataVersion();
    return dataVersion;
}

void UserVersion::SetDataVersion(std::string value) {
    dataVersion = std::move(value);
    ValidateDataVersion();
}

void UserVersion::ValidateDataVersion() {
    if (NumberOf(dataVersion) >= NumberOf(Shipped)) return;
    dataVersion = Shipped;
    SetModify();
}

bool UserVersion::Update(const std::string& newDataVersion) {
    // Equal length makes text order agree with number order for digits: without it "999" would
    // rank above "1000".
    if (newDataVersion.size() != Shipped.size() || newDataVersion < Shipped) return false;
    if (newDataVersion != Shipped) {
        dataVersion = newDataVersion;
        version = currentVersion;
        SetModify();
    }
    return true;
}

}  // namespace MrlApp::Types
