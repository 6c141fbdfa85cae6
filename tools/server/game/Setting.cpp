/*
 * Merges the .json files of one content folder into a single record, built at the first call of
 * Get and shared from then on, and turns its gifts and farm stages into values for callers.
 */
#include "server/game/Setting.h"

#include <filesystem>

#include "Worktree.h"
#include "platform/base/Files.h"

namespace Server {

namespace {

Setting ReadSetting() {
    Setting setting;
    ReadContext strict;
    strict.isStrict = true;
    // The iteration order is unspecified, so no file may rely on being read before another.
    for (const auto& file : std::filesystem::directory_iterator(Worktree::Folder("content/server"))) {
        if (file.path().extension() != ".json") continue;
        try {
            ReadJson(Json::Parse(Files::Read(file.path()).value_or("")), setting, strict);
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}:{}: {}", file.path().filename().string(), error.Line(), error.what()));
        }
    }
    return setting;
}

}  // namespace

// If reading throws, the static stays uninitialised and the next call reads again.
const Setting& Setting::Get() {
    static const Setting setting = ReadSetting();
    return setting;
}

// Deny wins over jewel, and jewel over item; quantity counts only for an item.
DataTypeValue Setting::Gift::Value() const {
    if (deny != 0) return {DataType::Deny, 1, deny};
    if (jewel != 0) return {DataType::Jewel, 1, jewel};
    return {DataType::Farm, quantity, item};
}

// Stage 2 joins the areas of stages[0] and stages[1]; 0 gives none.
std::vector<int> Setting::FarmPlan::AreasAt(int stage) const {
    std::vector<int> areas;
    for (int i = 0; i < std::min(stage, CountOf(stages)); ++i)
        std::ranges::copy(stages[i].areas, std::back_inserter(areas));
    return areas;
}

}  // namespace Server
