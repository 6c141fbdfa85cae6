/*
 * Drives the named parts of the full item card, such as its ground, counts, price, gauge and
 * location. Fill and the two kinds of blank decide whether the card has content, and the other
 * methods write and switch single parts. Nothing resets the whole card after construction, so a
 * subclass that reuses one must hide what the new item lacks.
 */
#include "ui/thumbnails/ItemThumbnailCard.h"

#include "data/master/FarmItem.h"
#include "data/user/UserCraft.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"

namespace MrlApp::Parts {

ItemThumbnailCard::ItemThumbnailCard(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr)
    : ItemThumbnailCom(go, std::move(thumbMgr), {.picture = "IMG_Item", .group = "canvus_group", .tag = "tag"}) {
    for (const char* name : {"NumInfo", "ProcessStore_StockInfo", "ProcessStore_PossessionInfo", "Price", "IMG_New",
                             "IMG_PresentIcon", "IMG_TimeLimitedIcon", "IMG_Process_OKIcon"}) {
        Show(name, false);
    }
}

// The stronger blank: it hides the whole group and the ground, where ShowEmpty switches off the
// picture and the name. Those two keep their enabled state here.
void ItemThumbnailCard::SetNullData() {
    SetBlank(true);
    Show("canvus_group", false);
    _UpdateBg(nullptr);
}

void ItemThumbnailCard::_EnableContent(bool isEnabled) {
    SetBlank(!isEnabled);
    ThumImage->SetEnabled(isEnabled);
    GO->Require<Text>("TX_ItemName")->SetEnabled(isEnabled);
}

void ItemThumbnailCard::Fill(const std::string& name) {
    // Undoes ShowEmpty, as the next line undoes SetNullData, so either blank can be filled again.
    _EnableContent(true);
    Show("canvus_group", true);
    SetText("TX_ItemName", name);
}

void ItemThumbnailCard::ShowEmpty() { _EnableContent(false); }

bool ItemThumbnailCard::ShowOwnedItem(const Ref<UserFarmItem>& data) {
    if (!data) {
        SetNullData();
        return false;
    }
    const Ref<UserOtomo> otomo = data->IsOtomo() ? data->UserOtomo() : nullptr;
    // A companion goes by its own name, not by that of its item.
    Fill(otomo ? otomo->Name() : data->Name());
    _UpdateBg(data->MItem);
    ShowItemPicture(data->farmItemId);
    // Leaves the count hidden at 0; a caller that wants it follows with SetNumInfoNum.
    _SetNumInfoFormat(TextLabel::COMMON_THUMBNAIL_INFO_WAREHOUSE, TextLabel::COMMON_QUANTITIY_PIECE);
    return true;
}

// At most one ground shows. An uncounted item does not get the storehouse ground even if its
// exterior matches, and null hides both.
void ItemThumbnailCard::_UpdateBg(const Ref<FarmItem>& mData) {
    const bool isUncounted = mData && mData->Attribute.isExclusion;
    Show("noCount_ItemBg", isUncounted);
    Show("piyolHouse_ItemBg",
         mData && !isUncounted && mData->Attribute.exterior == FarmItemType::AttrStorehouseExterior);
}

void ItemThumbnailCard::_SetNumInfoFormat(int tagLabel, int formatLabel) {
    _formatNum = CommonText(formatLabel);
    SetText("NumInfo/TX_Text", CommonText(tagLabel));
    SetNumInfoNum(0, false);
}

void ItemThumbnailCard::SetNumInfoNum(int num, bool isOn) {
    SetText("NumInfo/TX_Num", WithNum(_formatNum, num));
    Show("NumInfo", isOn);
}

void ItemThumbnailCard::SetLimitNum(int num) {
    SetText("TX_Num_Stock", std::to_string(num));
    Show("ProcessStore_StockInfo", true);
}

void ItemThumbnailCard::SetHaveNum(int num) {
    SetText("TX_Num_Possession", std::to_string(num));
    Show("ProcessStore_PossessionInfo", true);
}

void ItemThumbnailCard::SetPrice(bool isOn, int price) {
    Show("Price", isOn && price > 0);
    SetText("TX_PriceNum", Format::Grouped(price));
}

void ItemThumbnailCard::ShowQuantity(int formatLabel, int quantity) {
    Show("TXM_ItemNum", quantity > 1);
    SetText("TXM_ItemNum", WithNum(CommonText(formatLabel), quantity));
}

void ItemThumbnailCard::ShowTimesLeft(const UserCraftItem& data) {
    _SetNumInfoFormat(TextLabel::COMMON_THUMBNAIL_INFO_PROCESS, TextLabel::COMMON_QUANTITIY_COUNT);
    // With a limit of 5 and 3 made it shows 2; with 7 made it shows 0, not -2. A limit below 1
    // means unlimited, and hides the count.
    SetNumInfoNum(std::max(data.numLimited - data.numMake, 0), data.numLimited >= 1);
}

// `data` must be a companion: ShowStars copes with other items, but the name icon reads UserOtomo
// untested.
void ItemThumbnailCard::ShowCompanion(const Ref<UserFarmItem>& data) {
    ShowStars(data);
    Show("IMG_Otomo_NameIcon", data->UserOtomo()->IsChangeName());
}

void ItemThumbnailCard::ShowHpGauge(const UserOtomo& otomo) {
    Show("HP_gauge", true);
    Show("Info", false);
    const auto gauge = GO->Require<Slider>("HP_gauge");
    // The maximum goes first, so that the value is set against this companion's range and not the
    // former one's.
    gauge->SetMaxValue(otomo.vitMax);
    gauge->SetValue(otomo.vitCur);
    Show("hp_max", otomo.vitCur >= otomo.vitMax);
    SetText("TX_hpNum", fmt::format("HP {}/{}", otomo.vitCur, otomo.vitMax));
}

void ItemThumbnailCard::ShowLocation(const Ref<UserFarmItem>& data) {
    const bool isOnSubFarm = data->locate == UserFarmItemLocate::Farm2;
    const bool isDeposited = data->locate == UserFarmItemLocate::Deposit;
    Show("Otomo_NumInfo", true);
    Show("sub", isOnSubFarm);
    Show("azukarijo", isDeposited);
    // Stands for every place other than the two above, so exactly one of the three marks is on.
    Show("makiba", !isOnSubFarm && !isDeposited);
    SetText("TX_Num_LV", WithNum("Lv #num#", data->UserOtomo()->lv));
}

// The counterpart of ShowHpGauge and ShowLocation, which bring back what is hidden here.
void ItemThumbnailCard::_SetOtomoBottomInfo(const std::string& text) {
    Show("Otomo_NumInfo", false);
    Show("HP_gauge", false);
    Show("Info", true);
    SetText("TX_infoNum", text);
}

}  // namespace MrlApp::Parts
