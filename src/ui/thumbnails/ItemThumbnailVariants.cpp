/*
 * Fills the icons of the list dialogs from user and master data. A constructor wires the touches
 * on the child "ItemBg"; after that SetIconData may be called for whichever entry the icon is to
 * show. It stores the key first, ahead of any early return for missing data, so that a press on an
 * empty icon still reports the current entry. The variants built on ItemThumbnailCom name their
 * own picture and group objects, while the others leave the common rows to ItemThumbnailCard.
 */
#include "ui/thumbnails/ItemThumbnailVariants.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserCraft.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"

namespace MrlApp::Parts {

namespace {

constexpr Color InfoColor = Color::Bytes(107, 44, 26);
constexpr Color RaisedInfoColor{0, 0.8f, 0, 1};
constexpr int RaidAttackInfo = 6;
// Codes from here up carry a plain code plus the formation's extras: 16 is the raid attack, code
// 6, with the location and the marks.
constexpr int FormationInfoOffset = 10;
constexpr int LevelInfo = 5;

}  // namespace

ItemThumbnailPiyo::ItemThumbnailPiyo(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                                     KeyAction actionPress, KeyAction actionPlatePress)
    : ItemThumbnailCom(go, std::move(thumbMgr), {.picture = "RIMG_item", .group = "cv_item_icon"}) {
    InitTouch(go->Require("ItemBg"), std::move(actionTap), std::move(actionPress), std::move(actionPlatePress));
}

// The key doubles as the master item id of the picture. A quantity of 3 writes and shows "x3";
// with 0 or 1 the label is not touched.
void ItemThumbnailPiyo::SetIconData(int key, int quantitiy) {
    ItemKey = key;
    ShowItemPicture(key);
    if (quantitiy < 2) return;
    SetText("TXM_num2", fmt::format("x{}", quantitiy));
    Show("TXM_num2", true);
}

ItemThumbnailPiyoWare::ItemThumbnailPiyoWare(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr,
                                             KeyAction actionTap, KeyAction actionPress, KeyAction actionPlatePress)
    : ItemThumbnailCard(go, std::move(thumbMgr)) {
    InitTouch(go->Require("ItemBg"), std::move(actionTap), std::move(actionPress), std::move(actionPlatePress));
}

void ItemThumbnailPiyoWare::SetIconData(const Ref<UserFarmItem>& data, int quantitiy, int itemKey) {
    ItemKey = itemKey;
    // The count goes on after the card is filled, and only if ShowOwnedItem returns true.
    if (ShowOwnedItem(data)) SetHaveNum(quantitiy);
}

ItemThumbnailAzukari::ItemThumbnailAzukari(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr,
                                           KeyAction actionTap, KeyAction actionPress)
    : ItemThumbnailCom(go, std::move(thumbMgr), {.picture = "RIMG_item", .group = "canvus_group"}) {
    InitTouch(go->Require("ItemBg"), std::move(actionTap), std::move(actionPress));
}

void ItemThumbnailAzukari::SetIconData(int key, const Ref<UserFarmItem>& data, int info, bool) {
    ItemKey = key;
    // The return also keeps the null data from being dereferenced below.
    if (!data) return ThumImage->SetEnabled(false);
    ShowItemPicture(data->farmItemId);
    ShowStars(data);
    // The text is written for other items too, as an empty string, so that the statistic of an
    // earlier entry does not stay. UserOtomo() is dereferenced for companions alone.
    SetText("TX_info", data->IsOtomo() ? DescribeStat(*data->UserOtomo(), info) : "");
}

// The choice between skill points and experience holds for the life of the icon. It shows one pair
// of labels and hides the other, and _valueName keeps the number label of the shown pair, which
// SetIconData and SetPrice then write to.
ItemThumbnailKyouka::ItemThumbnailKyouka(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr,
                                         KeyAction actionTap, KeyAction actionPress, bool isSkillp)
    : ItemThumbnailCom(go, std::move(thumbMgr), {.picture = "RIMG_item", .group = "canvus_group"}),
      _valueName(isSkillp ? "TXM_skillP_num" : "TXM_exp_num") {
    for (const char* name : {"TX_skillP", "TXM_skillP_num"}) Show(name, isSkillp);
    for (const char* name : {"TX_exp", "TXM_exp_num"}) Show(name, !isSkillp);
    InitTouch(go->Require("ItemBg"), std::move(actionTap), std::move(actionPress));
}

void ItemThumbnailKyouka::SetIconData(const Ref<UserFarmItem>& data, int quantitiy, int itemKey) {
    ItemKey = itemKey;
    if (!data) return;
    SetText("TX_name", data->Name());
    ShowItemPicture(data->farmItemId);
    SetText(_valueName, WithNum("+#num#", quantitiy));
    ShowStars(data);
}

// The price uses the same label as the gain and overwrites it. The label is hidden when isOn is
// false or the price is 0 or less. SetIconData writes the text again but does not show a hidden
// label.
void ItemThumbnailKyouka::SetPrice(bool isOn, int price) {
    Show(_valueName, isOn && price > 0);
    SetText(_valueName, std::to_string(price));
}

ItemThumbnailOtomoMenu::ItemThumbnailOtomoMenu(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr,
                                               KeyAction actionTap, KeyAction actionPress)
    : ItemThumbnailCard(go, std::move(thumbMgr)) {
    InitTouch(go->Require("ItemBg"), std::move(actionTap), std::move(actionPress));
}

void ItemThumbnailOtomoMenu::SetIconData(const Ref<UserFarmItem>& data, int, int itemKey) {
    ItemKey = itemKey;
    ShowOwnedItem(data);
}

void ItemThumbnailOtomoMenu::SetIconData(int key, const Ref<UserFarmItem>& data, int info, bool isHensei) {
    ItemKey = key;
    if (!data) return ShowEmpty();
    Fill(data->Name());
    ShowItemPicture(data->farmItemId);
    // Hidden before the check for a companion, so this holds for both kinds; an item that is no
    // companion is finished with its name and picture.
    Show("NumInfo", false);
    if (!data->IsOtomo()) return;

    ShowCompanion(data);
    // Splits the code into a flag and a plain code. With 3 the flag is off and the defence shows
    // without a location; with 13 the defence shows with the location and the marks; with 15 the
    // gauge and the info row are hidden, as the plain code is the level.
    const bool isForFormation = info >= FormationInfoOffset;
    const int shown = isForFormation ? info - FormationInfoOffset : info;
    // The location row of the formation already carries the level.
    if (isForFormation && shown == LevelInfo) {
        Show("HP_gauge", false);
        Show("Info", false);
    } else {
        _ShowInfo(*data->UserOtomo(), shown);
    }
    // Code 0 shows the location outside the formation as well, next to the HP gauge.
    if (isForFormation || info == 0) ShowLocation(data);
    if (!isForFormation) return;
    // Despite its name, showing "ItemEnable" greys the card, here for a companion in the deposit.
    // Codes below 10 return before this and leave both marks as they are.
    Show("ItemEnable", data->locate == UserFarmItemLocate::Deposit);
    Show("otomo_henseityuu", isHensei);
}

// Code 0 ends with the gauge and leaves the text line alone; the other codes write the line and
// its colour.
void ItemThumbnailOtomoMenu::_ShowInfo(const UserOtomo& otomo, int info) {
    if (info == 0) return ShowHpGauge(otomo);
    const bool isRaid = info == RaidAttackInfo;
    _SetOtomoBottomInfo(isRaid ? WithNum(Localize("こうげき #num#"), otomo.CorrectionRaidAtk())
                               : DescribeStat(otomo, info));
    // The colour is set whenever the line is written, so the green of a raised raid attack does
    // not stay on the next statistic. A raid attack of 120 against a current attack of 100 is
    // green; an equal one keeps the normal colour.
    GO->Require<Text>("TX_infoNum")->color =
        isRaid && otomo.CorrectionRaidAtk() > otomo.atkCur ? RaisedInfoColor : InfoColor;
}

void ItemThumbnailOtomoMenu::SetPrice(bool isOn, int price) {
    ItemThumbnailCard::SetPrice(isOn, price);
    DisPlayOtomoBottomInfo(!isOn);
}

// Switches the three rows together, whatever info code the icon was filled with.
void ItemThumbnailOtomoMenu::DisPlayOtomoBottomInfo(bool isOn) {
    for (const char* name : {"Otomo_NumInfo", "HP_gauge", "Info"}) Show(name, isOn);
}

ItemThumbnailItemGet::ItemThumbnailItemGet(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr,
                                           KeyAction actionTap, KeyAction actionPress, KeyAction actionPlatePress)
    : ItemThumbnailCard(go, std::move(thumbMgr)) {
    InitTouch(go->Require("ItemBg"), std::move(actionTap), std::move(actionPress), std::move(actionPlatePress));
}

// It takes a reference, so the caller has to rule out a missing master first, as SetIconData does.
bool ItemThumbnailItemGet::IsPresent(const FarmItem& mItem) {
    return mItem.Attribute.give == FarmItemType::AttrGiveOnce || mItem.Attribute.give == FarmItemType::AttrGiveFree;
}

void ItemThumbnailItemGet::SetIconData(int key, const Ref<UserCraftItem>& data) {
    ItemKey = key;
    if (!data) return SetBlank(true);

    // The card shows the side of the exchange that is not points, and the points as its price.
    const bool givesPoints = data->type == DataType::Point;
    DataType type = DataType::Farm;
    int id = 0, count = 0, price = 0;
    // The first material alone counts. 50 points for 3 of an item show that item with count 3 and
    // price 50; 2 of an item for 100 points show count 2 and price 100. Without materials the
    // zeros above stay.
    if (!data->Materials.empty()) {
        const auto& material = *data->Materials.front();
        type = givesPoints ? material.type : data->type;
        id = givesPoints ? material.id : data->id;
        count = givesPoints ? material.quantity : data->quantity;
        price = givesPoints ? data->quantity : material.quantity;
    }

    const auto shown = Utility::GetUtilityItemData(type, id);
    // An id without data gives an empty name and an empty picture name, so nothing of an earlier
    // entry is kept.
    Fill(shown ? shown->Name : "");
    _UpdateThumbnail(shown ? shown->Thumbnail : "");
    // Only farm items have a master here. For other types it stays null, which turns both the
    // present mark and the limit mark off.
    const Ref<FarmItem> master = type == DataType::Farm ? Utility::GetItemData(id) : nullptr;
    SetIconPresent(master && IsPresent(*master));
    SetIconLimit(master && master->Info.expirationMinute > 0);
    SetPrice(true, price);
    Show("Price/DennyIcon", false);
    Show("Price/Point_MontanPointIcon", true);
    ShowTimesLeft(*data);
    ShowQuantity(TextLabel::COMMON_FMT_NUM, count);
    // Greyed while the player cannot pay for one: too few points for an item, too few items for points.
    if (!givesPoints) return Show("ItemEnable", GameManager::UserData->Profile->point < price);
    // Reached only when items are given up for points. Owning exactly the count is enough: for a
    // count of 3, owning 3 is not greyed and owning 2 is.
    const int owned = GameManager::UserData->Farm->GetWarehouseItemHaveNum(id);
    SetHaveNum(owned);
    Show("ItemEnable", owned < count);
}

}  // namespace MrlApp::Parts
