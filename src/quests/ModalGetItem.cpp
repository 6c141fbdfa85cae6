/*
 * Pages through a list of rewards in one window. Create hands the list over in an argument,
 * OnStart prepares the buttons and texts, and SetPageInfo fills the window for one reward and
 * moves _displayCnt past it. OK shows the next reward or ends the dialog, while closing ends it at
 * once. The amounts "before" are worked back from the user's profile, which must already include
 * the rewards.
 */
#include "quests/ModalGetItem.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "texts/Common.h"
#include "tutorial/TutorialManager.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalGetItem);

namespace {

using InfoType = ModalGetItem::InfoType;

// By InfoType.
constexpr std::array PartsTtl{
    "ribbon_reward",           "ribbon_rankreward",          "ribbon_get_item",           "ribbon_album_bonus",
    "ribbon_collection_bonus", "ribbon_random_loginbonus",   "ribbon_tsuusan_loginbonus", "ribbon_present",
    "ribbon_renkin_omake",     "ribbon_discovery_allIslands"};
constexpr auto PartsTtl_ShopUnlock = "ribbon_store_open";
constexpr auto PartsTtl_CraftUnlock = "ribbon_recipe_release";
constexpr auto PartsContent = "content";

constexpr int LargestShown = 99'999'999;

// Works backwards from the present amount: with 1500 held and 200 gained, the two figures are 1300
// and 1500.
std::string BeforeAndAfter(int now, int gain) {
    return ModalGetItem::ReplaceTextMinMax("(#min# → #max#)", ModalGetItem::GetDennyText(now - gain, LargestShown),
                                           ModalGetItem::GetDennyText(now, LargestShown));
}

std::string ItemName(int farmItemId) {
    const auto item = Utility::GetItemData(farmItemId);
    // An unknown id gives an empty name, so the sentence round it still appears.
    return item ? item->Info.CommonName() : "";
}

}  // namespace

void ModalGetItem::Create(std::vector<Ref<DataTypeValue>> data, InfoType type, const SceneArgument::Handler& actionEnd,
                          std::string msg, int sortOrder) {
    const auto argument = Make<ModalGetItemArgment>();
    argument->Reward = std::move(data);
    argument->Type = type;
    argument->Message = std::move(msg);
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, false);
}

// Types outside this list, such as Farm, are counted by `quantity`. SetPageInfo and
// SetIconThumnail both rely on this split.
bool ModalGetItem::CheckUseValue(DataType type) {
    using enum DataType;
    return std::ranges::count(std::array{Deny, Jewel, Stone, FriendShip, Exp, Evp, Rp, Goods, GachaTicket, Point},
                              type) > 0;
}

Routine ModalGetItem::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalGetItemArgment>();
    // Leaves before the canvas is set up, and SetPageInfo can count on at least one reward.
    if (_sceneArg->Reward.empty()) co_return DeleteScene();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    // Awaited before the first page, whose detail line and count come from these common texts.
    co_await GetTextUnitData(TextLabel::FILE_COMMON);
    SetPushButon("BTN_Close", Bind(this, &ModalGetItem::BtnFuncClose), CanvasName);
    SetPushButon("BTN_OK", Bind(this, &ModalGetItem::BtnFuncOk), CanvasName);
    // A tap on the meadow round the window, meant for the farm or the screen that it hides, goes on as OK does,
    // where it was taken in silence while one reward after another stood.
    AddImgTouch(Require("Backdrop"), 0, Bind(this, [this](int) { BtnFuncOk(); }));
    SetPageInfo();
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Modal_Get_Reward, Tutorial::LocateBelow(Owner()));
    UICanvas->Owner()->SetActive(true);
}

void ModalGetItem::SetPageInfo() {
    // The counter moves on as the reward is read, so from here it is the number of rewards shown.
    // BtnFuncOk compares it with the size of the list.
    DataTypeValue& reward = *_sceneArg->Reward.at(_displayCnt++);
    // Some rewards of these types bring their amount in `quantity`. It is copied over before the
    // name, the detail and the icon read `value`, and the change stays in the shared reward
    // object.
    if (CheckUseValue(reward.type) && reward.value == 0) reward.value = reward.quantity;
    SetTextMesh("TX_message1", _sceneArg->Message, PartsContent);
    SetTextMesh("TX_message2", Utility::GetUtilityItemData(reward.type, reward.value, reward.quantity, true)->Name,
                PartsContent);
    SetTextMesh("TX_message3", _DetailOf(reward), PartsContent);
    _ShowRibbon(reward.type);
    SetIconThumnail(reward);
    // Set last, so the buttons answer again when the page is complete.
    SetPushEnable(true);
}

std::string ModalGetItem::_DetailOf(const DataTypeValue& reward) const {
    const InfoType occasion = _sceneArg->Type;
    // For these occasions coins and experience get the general notice instead of the two figures.
    const bool isBonus =
        occasion == InfoType::Collection || occasion == InfoType::Login || occasion == InfoType::Tsuusan;
    // An alchemy bonus goes to the post box with the prizes: nothing is in hand yet.
    if (occasion == InfoType::RenkinOmake) return GetGameText(TextLabel::COMMON_NOTICE_IN_POST_BOX);
    const auto profile = GetUserProfile();
    switch (reward.type) {
        case DataType::Deny:
            // Coins sent as a present break out too, whereas experience from a present still shows
            // its figures.
            if (isBonus || occasion == InfoType::Present) break;
            return BeforeAndAfter(profile->deny, reward.value);
        case DataType::Exp:
            if (isBonus) break;
            return BeforeAndAfter(profile->exp, reward.value);
        case DataType::Evp: return BeforeAndAfter(profile->evp, reward.value);
        case DataType::Rp: return BeforeAndAfter(profile->rp, reward.value);
        // The amount stands for both arguments, so the line starts from zero: 30 gives 0 and 30.
        case DataType::Goods: return BeforeAndAfter(reward.value, reward.value);
        case DataType::ShopUnlock:
            return ReplaceTextName(GetGameText(TextLabel::COMMON_NOTICE_QUEST_SHOP), ItemName(reward.value));
        case DataType::CraftUnlock:
            return ReplaceTextName(GetGameText(TextLabel::COMMON_NOTICE_QUEST_CRAFT), ItemName(reward.value));
        default: break;
    }
    return GetGameText(TextLabel::COMMON_NOTICE_QUEST_WARN);
}

void ModalGetItem::_ShowRibbon(DataType type) {
    // An unlock has a ribbon of its own, which replaces the one for the occasion. Every ribbon is
    // set on each page, because the next reward may be of another kind.
    const bool isUnlock = type == DataType::ShopUnlock || type == DataType::CraftUnlock;
    for (int i = 0; i < CountOf(PartsTtl); ++i)
        SetActiveObject(PartsTtl[i], !isUnlock && i == ToInt(_sceneArg->Type), CanvasName);
    SetActiveObject(PartsTtl_ShopUnlock, type == DataType::ShopUnlock, CanvasName);
    SetActiveObject(PartsTtl_CraftUnlock, type == DataType::CraftUnlock, CanvasName);
}

void ModalGetItem::SetIconThumnail(const DataTypeValue& reward) {
    ThumbMgr()->LoadImage(Require<RawImage>("ItemThumbnail/IMG_Item"),
                          Utility::GetUtilityItemData(reward.type, reward.value)->Thumbnail);
    // A Jewel with value 5 shows 5. A Farm reward is counted by `quantity`, as is one whose value
    // is below 1.
    const int count = CheckUseValue(reward.type) && reward.value >= 1 ? reward.value : reward.quantity;
    const auto countObject = Require("ItemThumbnail/TXM_num");
    // A single item goes without a number.
    countObject->SetActive(count >= 2);
    SetTextMesh(countObject, ReplaceTextNum(GetGameText(TextLabel::COMMON_FMT_NUM2), Format::Grouped(count)));
}

void ModalGetItem::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // With 3 rewards, a counter of 1 or 2 leads to the next page and 3 ends the dialog.
    _displayCnt < CountOf(_sceneArg->Reward) ? SetPageInfo() : DeleteScene();
}

// Skips the rewards not yet shown. They are in the user data already, so the player loses just the
// announcement.
void ModalGetItem::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Quest
