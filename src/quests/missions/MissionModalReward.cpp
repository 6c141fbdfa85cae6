/*
 * Shows one mission's rewards as icons with their counts; a press on one opens its detail. Create
 * leaves the rewards and the closing callback in static members, and OnStart fills the icons from
 * them. As all openings share these members, a second Create replaces what the first one left. The
 * close button runs the callback, and OnDestroy empties both members. The mission list uses
 * CountText too, so counts read alike in both places.
 */
#include "quests/missions/MissionModalReward.h"

#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "quests/ModalGetItem.h"
#include "texts/Mission.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Mission {

REGISTER_COMPONENT(MissionModalReward);

RewardItemData::RewardItemData(int key, const DataTypeValue& reward)
    : _key(key),
      _id(reward.value),
      _type(reward.type),
      _quantity(reward.quantity),
      _userFarmItem(GameManager::UserData->Farm->GetWarehouseItemByFarmItemId(reward.value)) {}

void MissionModalReward::Create(std::vector<Ref<DataTypeValue>> reward, const Callback<>& actionHome) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, {}, false, true);
    _actionEnd = actionHome;
    _rewardList = std::move(reward);
}

// CheckUseValue decides which field holds the amount. With value 500 and quantity 1, a type it
// accepts shows 500 and another shows 1.
int MissionModalReward::CountShown(const DataTypeValue& reward) {
    return Quest::ModalGetItem::CheckUseValue(reward.type) ? reward.value : reward.quantity;
}

std::string MissionModalReward::CountText(const std::string& format, const DataTypeValue& reward) {
    const int count = CountShown(reward);
    // A count of 1 or less gives an empty text, for which the callers hide the number; 2 is the
    // first to be written.
    return count > 1 ? ReplaceTextNumAddx(format, count, reward.type) : std::string{};
}

Routine MissionModalReward::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    co_await GetTextUnitData(TextLabel::FILE_MISSION);
    SetPushEnable(false);
    SetPushButon("BTN_Close", Bind(this, &MissionModalReward::BtnFuncClose), CanvasName);

    SetTextMesh("TXM_title", GetGameText(TextLabel::MISSION_REWARD));
    const auto items = GetGameObject("Items");
    for (int i = 0; i < IconNum; ++i) {
        // Icon names count from 1, rewards from 0. Three rewards fill cv_item_icon1 to
        // cv_item_icon3 and hide the rest; rewards past IconNum are not shown.
        const auto icon = GetGameObject(fmt::format("cv_item_icon{}", i + 1), items);
        const bool isShown = i < CountOf(_rewardList);
        SetActiveObject(icon, isShown);
        if (isShown && icon) SetIconThumnail(i, icon, *_rewardList.at(i));
    }
    UICanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void MissionModalReward::SetIconThumnail(int index, const Handle<SceneObject>& icon, const DataTypeValue& reward) {
    if (const auto image = GetRawImageComponent("RIMG_item", icon))
        ThumbMgr()->LoadImage(image, Utility::GetUtilityItemData(reward.type, reward.value, 1, false)->Thumbnail);
    const std::string count = CountText(GetGameText(TextLabel::MISSION_REWARD_NUM), reward);
    SetActiveObject("TXM_num2", !count.empty(), icon);
    SetTextMesh("TXM_num2", count, icon);
    AddImgTouch(icon, index, {}, Bind(this, &MissionModalReward::OnIconPress));
}

// Taps stay off while the detail is open; its closing callback turns them on again.
void MissionModalReward::OnIconPress(int index) {
    if (!CheckPushEnable()) return;
    const auto data = Make<RewardItemData>(index, *_rewardList.at(index));
    Parts::UI::ModalItemDetail::Create(Parts::UI::ModalItemDetail::DispType::Common, data, ThumbMgr(),
                                       Bind(this,
                                            [this](const Ref<SceneArgument>&) {
                                                // The detail can close after the rewards have gone (to the title, say).
                                                if (IsDestroyed()) return;
                                                SetPushEnable(true);
                                                UICanvas->Owner()->SetActive(true);
                                            }),
                                       false, MessageModalOrder);
}

void MissionModalReward::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    // Taken out of the static member before it is called, so it runs once at most.
    std::exchange(_actionEnd, {}).CallIfSet();
    GameManager::SceneDelete(SceneName);
}

// The static members outlive the dialog and would otherwise keep the rewards and the callback
// until the next Create. A scene removed without BtnFuncClose drops the callback uncalled.
void MissionModalReward::OnDestroy() {
    ToExploreUIModal::OnDestroy();
    _actionEnd = {};
    _rewardList.clear();
}

}  // namespace MrlApp::Scenes::Mission
