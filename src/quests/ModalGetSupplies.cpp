/*
 * Shows received supplies one after another, with the same argument type as ModalGetItem but its
 * own scene and its own rule for amounts. OnStart keeps the buttons off until the first page is
 * filled. SetPageInfo then draws the supply at _displayCnt and raises the counter, which _OnOk
 * uses to choose between another page and the end.
 */
#include "quests/ModalGetSupplies.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/scene/Template.h"

#include "common/Localize.h"
#include "data/rules/Utility.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "texts/Common.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalGetSupplies);

namespace {

constexpr int LargestShown = 99'999'999;

}  // namespace

void ModalGetSupplies::Create(std::vector<Ref<DataTypeValue>> data, ModalGetItem::InfoType type,
                              const SceneArgument::Handler& actionEnd, std::string msg, int sortOrder) {
    const auto argument = Make<ModalGetItemArgment>();
    argument->Reward = std::move(data);
    argument->Type = type;
    argument->Message = std::move(msg);
    argument->SortOrder = sortOrder;
    // The handler travels in the argument, and nothing in this class calls it directly.
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, false);
}

// The split differs from ModalGetItem::CheckUseValue: Jewel, Stone, FriendShip and GachaTicket are
// read from `quantity` here and from `value` there. A list built for one dialog may therefore show
// other numbers in the other.
int ModalGetSupplies::SupplyCount(const DataTypeValue& supply) {
    using enum DataType;
    constexpr std::array Counted{Farm, Costume, Jewel, Stone, FriendShip, GachaTicket};
    const bool isCounted = std::ranges::find(Counted, supply.type) != Counted.end();
    return isCounted ? supply.quantity : supply.value;
}

std::string ModalGetSupplies::NoteOf(const DataTypeValue& supply) {
    // Coins and gems are added to what the player holds, as the got-items dialog shows them: only items go into the
    // warehouse.
    const auto profile = GetUserProfile();
    // The profile includes the gain already, so it is taken off for the first figure: 1500 coins
    // after a gain of 200 give 1300 and 1500.
    const auto beforeAndAfter = [&](int now) {
        const int gain = SupplyCount(supply);
        return ReplaceTextMinMax("(#min# → #max#)", GetDennyText(now - gain, LargestShown),
                                 GetDennyText(now, LargestShown));
    };
    // Without a profile, coins and gems fall through to the warehouse note rather than read a null
    // pointer.
    if (supply.type == DataType::Deny && profile) return beforeAndAfter(profile->deny);
    if (supply.type == DataType::Jewel && profile) return beforeAndAfter(profile->jewel);
    return Localize("\n※獲得したアイテムは倉庫にはいります");
}

Routine ModalGetSupplies::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalGetItemArgment>();
    if (!_sceneArg) co_return;
    // Nothing to show: it goes unseen, and its caller goes on.
    if (_sceneArg->Reward.empty()) co_return DeleteScene();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    co_await GetTextUnitData(TextLabel::FILE_COMMON);
    // Taps are refused until SetPageInfo turns them on at the end of the first page.
    SetPushEnable(false);
    SetPushButon(BtnNameClose, Bind(this, &ModalGetSupplies::_OnClose), CanvasName);
    SetPushButon(BtnNameOk, Bind(this, &ModalGetSupplies::_OnOk), CanvasName);
    SetPageInfo();
    UICanvas->Owner()->SetActive(true);
}

void ModalGetSupplies::SetPageInfo() {
    // Here the counter is the index of the supply being drawn, and it goes up at the end of the
    // method.
    const DataTypeValue& supply = *_sceneArg->Reward.at(_displayCnt);
    const auto shown = Utility::GetUtilityItemData(supply.type, supply.value, supply.quantity, true);
    // An empty message leaves the text object as the scene has it, neither filled nor switched on.
    if (!_sceneArg->Message.empty()) {
        SetTextMesh(TextMessage1, _sceneArg->Message, PartsContent);
        SetActiveObject(TextMessage1, true, PartsContent);
    }
    // A type with no item data shows an empty name instead of failing.
    SetTextMesh(TextMessage2, shown ? shown->Name : std::string(), PartsContent);
    SetTextMesh(TextMessage3, NoteOf(supply), PartsContent);
    // Looked up on the first page and kept for the later ones. If an object isn't found, its part
    // of the page is skipped.
    if (!_iconObj) _iconObj = GetGameObject(PartsThumnail, PartsItemTop);
    if (!_iconNumObj) _iconNumObj = GetGameObject(TextIconNum, PartsItemTop);
    // Asked for separately with a quantity of 1, as just the picture is wanted here. The amount
    // goes into the count below.
    if (const auto thumbnail = Utility::GetUtilityItemData(supply.type, supply.value, 1, false); thumbnail && _iconObj)
        ThumbMgr()->LoadImage(_iconObj->GetComponent<RawImage>(), thumbnail->Thumbnail);
    const int count = SupplyCount(supply);
    if (_iconNumObj) {
        // Set on each page, so a count of 5 does not linger over a single item that follows.
        _iconNumObj->SetActive(count >= 2);
        SetTextMesh(_iconNumObj, ReplaceTextNum(GetGameText(TextLabel::COMMON_FMT_NUM2), count));
    }
    ++_displayCnt;
    SetPushEnable(true);
}

void ModalGetSupplies::_OnOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    // The counter was raised after drawing, so with 2 supplies the first tap finds 1 and goes on,
    // and the second finds 2 and ends the dialog.
    _displayCnt < static_cast<int>(_sceneArg->Reward.size()) ? SetPageInfo() : DeleteScene();
}

// Ends the dialog from whichever page it is on, without showing the remaining supplies.
void ModalGetSupplies::_OnClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Quest
