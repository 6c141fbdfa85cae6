#include "title/bonus/LoginBonusModal.h"

#include "data/TextLabel.h"
#include "data/rules/Utility.h"
#include "platform/ui/RawImage.h"
#include "texts/Loginbonus.h"

namespace MrlApp::Scenes::Login {

Routine LoginBonusModal::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto canvas = SetUICanvas(GetCanvasName(), args.As<LoginBonusArgument>()->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_LOGINBONUS);
    SetPushButon("BTN_Close", Bind(this, [this] { _Close(&GameManager::PlaySE_Cansel); }));
    SetPushButon("BTN_OK", Bind(this, [this] { _Close(&GameManager::PlaySE_OK); }));
    SetPageInfo();
    SetPushEnable(true);
    canvas->SetActive(true);
}

void LoginBonusModal::SetSeries(const UserLoginBonus& bonus, int slotCount, DayLabel label) {
    const int dayCount = CountOf(bonus.items);
    for (int i = 0; i < slotCount; ++i) {
        const auto slot = Require(fmt::format("Items/item_icon{}", i + 1));
        slot->SetActive(i < dayCount);
        if (i >= dayCount) continue;
        const LoginBonusItem& day = *bonus.items.at(i);
        SetSlot(slot, *day.item);
        SetTextMesh("TX_date",
                    label == DayLabel::Date ? fmt::format("{}/{}", day.month, day.day)
                                            : std::to_string(i + 1) + GetGameText(TextLabel::LOGINBONUS_DAY),
                    slot);
        SetActiveObject("IMG_stamp", day.isGot, slot);
    }

    const auto today = Require("loginbonus/Today");
    today->SetActive(bonus.index >= 0 && bonus.index < dayCount);
    if (!today->IsActiveSelf()) return;
    const DataTypeValue& reward = *bonus.items.at(bonus.index)->item;
    SetTextMesh("TX_name", GetItemName(reward), today);
    _SetReward(today, "RIMG_Item", "TXM_num", reward);
}

void LoginBonusModal::SetSlot(const Handle<SceneObject>& slot, const DataTypeValue& reward) {
    _SetReward(slot, "RIMG_item", "TXM_num2", reward);
}

void LoginBonusModal::_SetReward(const Handle<SceneObject>& parent, Name imageName, Name countName,
                                 const DataTypeValue& reward) {
    const auto data = Utility::GetUtilityItemData(reward.type, reward.value, reward.quantity);
    if (!data->Thumbnail.empty()) SetThumnailImage(parent->Require<RawImage>(imageName), data->Thumbnail);
    // A currency has its amount in the reward's value, which the item data knows.
    const int quantity = std::max(reward.quantity, data->Quantitiy);
    SetActiveObject(countName, quantity > 1, parent);
    SetTextMesh(countName, ReplaceTextNumAddx(GetGameText(TextLabel::LOGINBONUS_NUM), quantity, reward.type), parent);
}

void LoginBonusModal::_Close(void (*playSound)()) {
    if (!CheckPushEnable()) return;
    playSound();
    RemoveGameText(TextLabel::FILE_LOGINBONUS);
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Login
