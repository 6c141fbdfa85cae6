/*
 * Fills an item card with the name, picture, recovery amount and remaining count of a bulk item.
 * SetData does the whole card and ends in Update, which can be called alone when only the count
 * has changed.
 */
#include "items/dialogs/RecoveryItemThumbnail.h"

#include "data/user/UserFarmItem.h"
#include "items/dialogs/RecoveryStock.h"
#include "platform/base/Strings.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"

namespace MrlApp::Parts::UI {

namespace {

// By recovery type.
constexpr std::array RecoveryImgIcons{"IMG_icn_AP", "IMG_icn_EP", "IMG_icn_BP", "IMG_icn_Feed"};

}  // namespace

std::string RecoveryItemThumbnail::PlusText(int recoveryNum) {
    // Grouped as the gauges' own figures are: "+1,000".
    return Strings::Replace(CommonText(TextLabel::COMMON_FMT_PLUS_NUM), "#num#", Format::Grouped(recoveryNum));
}

void RecoveryItemThumbnail::SetData(const Ref<RecoveryBulkItem>& item) {
    if (!item) return SetNullData();
    Fill(item->GetUserFarmItem()->Name());
    ShowItemPicture(item->GetId());
    SetText("NumInfo/TX_Text", CommonText(TextLabel::COMMON_THUMBNAIL_INFO_HAVE));
    SetText("recovery/TXM_plus_num", PlusText(item->RecoveryNum()));
    // The icon is picked by the numeric value of the recovery type, so the array must keep the
    // order of that enum.
    for (const char* name : {"NumInfo", "recovery", RecoveryImgIcons.at(ToInt(item->RecoveryType))}) Show(name, true);
    Update(*item);
}

void RecoveryItemThumbnail::Update(const RecoveryBulkItem& item) {
    const auto& colors = GameManager::PublicColors();
    const auto count = GO->Require<Text>("NumInfo/TX_Num");
    count->SetText(std::to_string(item.GetQuantitiy()));
    // The count turns red once some are taken: 10 left of 12 is red. Black is set explicitly, so a
    // card recovers when the choices are undone.
    count->color = item.GetQuantitiy() < item.FullQuantity() ? colors.fontUIRedColor : colors.fontUIBlackColor;
}

void RecoveryItemThumbnail::SetNullData() {
    ItemKey = -1;
    ItemThumbnail00::SetNullData();
}

}  // namespace MrlApp::Parts::UI
