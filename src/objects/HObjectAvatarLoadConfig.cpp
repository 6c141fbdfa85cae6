/*
 * Turns worn costumes into a flat list of drawable parts and decides which of them are loaded,
 * shown and in what order. The constructors look up each costume's colour variant in the master
 * data and add one setting per part, then a common one. Normalization must run before the parts
 * are loaded, as it sets the flags and the drawing order. ExportCostumes folds the parts back into
 * one record per closet entry.
 */
#include "objects/HObjectAvatarLoadConfig.h"

#include "core/GameManager.h"
#include "data/master/Costume.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserCostumes.h"

namespace MrlApp::Parts {

namespace {

// Costume ids and colour numbers.
constexpr std::pair<int, int> DefaultOutfit[]{{1001, 2}, {2001, 1}, {3002, 1}, {4027, 0}};
constexpr int UndrawnCostumeId = 3100;
constexpr int CommonType = 9;
constexpr int CommonPriority = 100;
constexpr auto CommonName = "a9_00000";

Ref<Costume> FindCostume(int costumeId) { return GameManager::MasterData->Avatars->GetItem(costumeId); }

}  // namespace

HObjectAvatar::LoadConfig::LoadConfig(bool isDefault) {
    if (!isDefault) return;
    // These get the uid 0, so ExportCostumes leaves them out.
    for (const auto& [costumeId, colorNo] : DefaultOutfit)
        AddSetting(NextIdx(), costumeId, colorNo, 0, ToInt(ClosetType::Costume));
    InsertCommonSetting();
}

HObjectAvatar::LoadConfig::LoadConfig(const Ref<UserCostumes>& costumes, bool isExcludeAccessory) {
    for (const auto& worn : costumes->Costumes()) {
        if (isExcludeAccessory && worn->closetType != ToInt(ClosetType::Costume)) continue;
        AddSetting(NextIdx(), worn->costumeItemId, worn->equipColor, worn->closetId, worn->closetType);
    }
    InsertCommonSetting();
}

HObjectAvatar::LoadConfig::LoadConfig(const LoadConfig& copy) : Object(copy) { SetSettings(DeepCopy(copy._settings)); }

void HObjectAvatar::LoadConfig::SetSettings(SettingList settings) {
    _settings = std::move(settings);
    _idx = 0;
    // The next index lies above the highest in use: 0, 0, 1 and 3 give 4, and an empty list gives
    // 0.
    for (const auto& setting : _settings) _idx = std::max(_idx, setting->idx + 1);
}

void HObjectAvatar::LoadConfig::AddSetting(int idx, int costumeId, int colorNo, int uid, int closetType) {
    const auto costume = FindCostume(costumeId);
    const auto variant = costume ? costume->GetColor(static_cast<std::uint8_t>(colorNo)) : nullptr;
    // An unknown costume, or a colour it doesn't have, adds nothing and raises no error.
    if (!variant) return;
    for (const auto& part : variant->Resouces) {
        const auto setting = Make<Setting>();
        // All parts of one costume share this index, which decides between equal priorities when
        // sorting.
        setting->idx = idx;
        setting->type = costume->type - 1;
        setting->uid = uid;
        setting->costumeId = costumeId;
        setting->colorNo = colorNo;
        setting->closetType = static_cast<ClosetType>(closetType);
        setting->resouceId = variant->resouceId;
        setting->colorId = part->name;
        setting->priority = part->priority;
        AddSetting(setting);
    }
}

// The list is taken by value, so it stays intact even if it is a copy of the very list being
// erased from.
void HObjectAvatar::LoadConfig::RemoveSettings(SettingList settings) {
    std::erase_if(_settings,
                  [&](const auto& setting) { return std::count(settings.begin(), settings.end(), setting) > 0; });
}

void HObjectAvatar::LoadConfig::InsertCommonSetting() {
    const auto common = Make<Setting>();
    common->type = CommonType;
    // Settings sort by rising priority and later ones are drawn in front, so this part covers
    // those with a priority below 100.
    common->priority = CommonPriority;
    common->resouceId = common->colorId = CommonName;
    AddSetting(common);
}

void HObjectAvatar::LoadConfig::Normalization() {
    UpdateHiddenParts();
    // Priority 5 with index 1 comes before priority 5 with index 2, and both before priority 7
    // with index 0.
    std::ranges::stable_sort(_settings, {}, [](const auto& part) {
        return std::tuple(part->priority, part->idx, part->closetType, part->costumeId);
    });
}

void HObjectAvatar::LoadConfig::UpdateHiddenParts() {
    // The costume id of the first accessory of each type.
    std::map<AvatarPartsType, int> accessories;
    // The accessories are gathered in a pass of their own, since one may stand in the list after
    // the costume part it covers.
    for (const auto& part : _settings) {
        if (part->closetType == ClosetType::PartOfAccessory)
            accessories.try_emplace(part->PartsType(), part->costumeId);
    }
    for (const auto& part : _settings) {
        const AvatarPartsType type = part->PartsType();
        // This costume gets no drawing at all, whereas isDispOff alone leaves a part loaded but
        // inactive.
        part->isNoSpine = part->closetType == ClosetType::Costume && part->costumeId == UndrawnCostumeId;
        switch (part->closetType) {
            case ClosetType::Costume: part->isDispOff = part->isNoSpine || accessories.contains(type); break;
            case ClosetType::PartOfAccessory:
                // Of two accessories of one type with costume ids 10 and 20, the first listed
                // stays and the other is hidden; Goods may show together. The lookup can't fail,
                // as the pass above entered each accessory's type.
                part->isDispOff = type != AvatarPartsType::Goods && accessories.at(type) != part->costumeId;
                break;
            default: part->isDispOff = part->closetType == ClosetType::WholeOfAccessory;
        }
    }
}

std::vector<Ref<UserCostume>> HObjectAvatar::LoadConfig::ExportCostumes() const {
    OrderedMap<int, Ref<UserCostume>> costumes;
    for (const auto& part : _settings) {
        // Parts of one closet entry share its uid, so the first part met stands for the whole
        // costume and gives the record its equipOrder.
        if (part->uid <= 0 || costumes.contains(part->uid)) continue;
        const auto costume = Make<UserCostume>();
        costume->closetId = part->uid;
        costume->closetType = ToInt(part->closetType);
        costume->costumeItemId = part->costumeId;
        costume->equipOrder = part->priority;
        costume->equipColor = part->colorNo;
        costumes.Add(part->uid, costume);
    }
    return costumes.Values();
}

// Finds the colour number of the variant with that resouceId. The result is 0 if the costume or
// the variant isn't found.
int HObjectAvatar::LoadConfig::ColorIdToColorNo(int costumeId, const std::string& resouceId) {
    const auto costume = FindCostume(costumeId);
    if (!costume) return 0;
    const auto found =
        std::ranges::find_if(costume->Colors, [&](const auto& variant) { return variant->resouceId == resouceId; });
    return found == costume->Colors.end() ? 0 : (*found)->colorNo;
}

}  // namespace MrlApp::Parts
