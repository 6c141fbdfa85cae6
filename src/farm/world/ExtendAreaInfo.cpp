/*
 * Turns a farm's extension record into a list of requirements and checks the player against it.
 * The constructor builds the list once: the level, then the money if there is a charge, then the
 * items. The queries walk that list or read the shared record. Level, money and jewels are
 * compared with the profile at each call, whereas item counts are fixed at construction.
 */
#include "farm/world/ExtendAreaInfo.h"

#include "core/GameManager.h"
#include "data/GameText.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "texts/Common.h"
#include "texts/Farm.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr int LastStage = 100;
constexpr int RequireTypeNoJewels = 1;
constexpr int MaxShownDeny = 99'999'999;

const UserProfile& Player() { return *GameManager::UserData->Profile; }

std::string WithNumber(const std::string& text, const std::string& number) {
    return Strings::Replace(text, "#num#", number);
}

}  // namespace

bool ExtendAreaInfo::LevelInfo::IsRequip() const { return Player().level >= requipLv; }

std::string ExtendAreaInfo::LevelInfo::RequipText() const {
    // From LimitLevel upwards the placeholder is replaced by nothing, so 9999 is not shown as if
    // it were a level to reach.
    return WithNumber(GameManager::GameText->GetText(TextLabel::FILE_FARM, TextLabel::FARM_EXTEND_AREA_LV_FORMAT),
                      IsLimit() ? "" : std::to_string(requipLv));
}

bool ExtendAreaInfo::DenyInfo::IsRequip() const { return Player().deny >= requipDeny; }

std::string ExtendAreaInfo::DenyInfo::RequipText() const {
    return WithNumber(Utility::GetCommonText(TextLabel::COMMON_QUANTITY_DENY),
                      Utility::GetNumString(requipDeny, MaxShownDeny, true));
}

ExtendAreaInfo::FarmItemInfo::FarmItemInfo(Ref<DataTypeValue> cost) : data(std::move(cost)) {
    // A quantity of 9999 or more skips the warehouse and leaves haveNum at 0. IsRequip then stays
    // false, so one such item keeps IsItemOk false.
    if (data->quantity < DemmyQuntity) haveNum = GameManager::UserData->Farm->GetWarehouseItemHaveNum(data->value);
}

std::string ExtendAreaInfo::FarmItemInfo::RequipText() const {
    const std::string name = Utility::GetItemData(data->value)->Info.CommonName();
    return IsDummy()
               ? name
               : name + " " +
                     WithNumber(Utility::GetCommonText(TextLabel::COMMON_FMT_NUM), std::to_string(data->quantity));
}

ExtendAreaInfo::ExtendAreaInfo(const Ref<UserFarmInfo>& farmInfo)
    : farmNo(farmInfo->farmNo), uExtend(farmInfo->extend) {
    // Pushed without a condition: RequireLv takes the front and RequireItems starts one past it,
    // so the level must be there and lead.
    items.push_back(Make<LevelInfo>(uExtend->reqFarmLevel));
    if (uExtend->payDeny > 0) items.push_back(Make<DenyInfo>(uExtend->payDeny));
    for (const auto& cost : uExtend->payItems) items.push_back(Make<FarmItemInfo>(cost));
}

int ExtendAreaInfo::PrevAreaNum() const { return uExtend->nowStage; }
// An afterStage of 100 is still returned; 101 gives -1.
int ExtendAreaInfo::NextAreaNum() const { return uExtend->afterStage <= LastStage ? uExtend->afterStage : -1; }
int ExtendAreaInfo::RequireJewelNum() const { return uExtend->payJewel; }
bool ExtendAreaInfo::IsJewelClear() const {
    return uExtend->payJewel > 0 && uExtend->requireType != RequireTypeNoJewels;
}

bool ExtendAreaInfo::IsJewelOk() const {
    // Jewels do not waive the level, which is tested here as well.
    return IsJewelClear() && RequireLv()->IsRequip() && Player().jewel >= uExtend->payJewel;
}

bool ExtendAreaInfo::IsItemOk() const {
    return std::ranges::all_of(items, [](const auto& item) { return item->IsRequip(); });
}

}  // namespace MrlApp::Scenes::Farm
