/*
 * Shows one collection's parts, reward and end date in a modal, and steps to the started
 * collections beside it. Create packs the list and a position into the argument, and OnStart
 * fetches the detail record before it builds the window. The arrows move NowIndex and go through
 * UpdateDetail, which replaces detailData and then redraws from it. While open, the dialog holds
 * the hub menu's callback, which _SceneDelete puts back.
 */
#include "items/album/ModalAlbumCollectionDetail.h"

#include "api/LoadUnitActions.h"
#include "core/Screens.h"
#include "data/UISortOrder.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Album {

using namespace UI;
using Parts::Utility;

REGISTER_COMPONENT(ModalAlbumCollectionDetail);

// The index must lie inside collections, as OnStart reads that entry at once to know which detail
// to request.
void ModalAlbumCollectionDetail::Create(const SceneArgument::Handler& actionEnd, int sortOrder,
                                        const Ref<CollectionList>& collections, int index,
                                        const Ref<ThumbnailManager>& thumbMgr) {
    const auto argument = Make<SceneCollectionDetailArgument>();
    argument->SortOrder = sortOrder;
    argument->Collections = collections;
    argument->Index = index;
    argument->ThumbMgr = thumbMgr;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalAlbumCollectionDetail>(argument);
}

Routine ModalAlbumCollectionDetail::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<SceneCollectionDetailArgument>();
    // An argument of another type ends the start here, before the hub callback is taken over.
    if (!_sceneArg) co_return;
    NowIndex = _sceneArg->Index;
    CollectDatas = _sceneArg->Collections;
    _SortOrder = _sceneArg->SortOrder;
    co_await _ConnectActionBookCollectionDetail(CollectDatas->at(NowIndex)->id);

    const auto canvas = SetUICanvas(CanvasName, _SortOrder);
    // The scene counts its icons from 1 and CollectItems from 0, so item_icon1 is CollectItems[0].
    for (int i = 1; i <= PartsNum; ++i) {
        const std::string name = fmt::format("Window/Items/item_icon{}", i);
        const auto part = Require(name)->GetOrAddComponent<CollectionParts>();
        part->Initialize(_sceneArg->ThumbMgr, _SortOrder);
        CollectItems.push_back(part);
    }
    // Another hub entry closes the album too, so the dialog passes the album's callback on, and gives it back.
    _menuCallback = Registry::Get(Keys::HubSelectCallback)();
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] {
        // Copied to a local because the dialog is deleted before the call, and its member should
        // not be read after that.
        const Callback<> album = _menuCallback;
        _SceneDelete();
        album.CallIfSet();
    }));

    _SetupButton("Window/BTN_Close", true, [] {}, MrlSE::se0002);
    _SetupButton("Window/BTN_detail", false, Bind(this, &ModalAlbumCollectionDetail::OnOpenRewardDetail),
                 MrlSE::se0000);
    _SetupButton("Window/BTN_Guide_R", false, Bind(this, &ModalAlbumCollectionDetail::OnNextCollection), MrlSE::se0000);
    _SetupButton("Window/BTN_Guide_L", false, Bind(this, &ModalAlbumCollectionDetail::OnPrevCollection), MrlSE::se0000);
    SetData();
    _SetArrows();
    // Shown last, once the texts, parts and arrows are filled in.
    canvas->SetActive(true);
}

void ModalAlbumCollectionDetail::_SetupButton(std::string_view button, bool isSceneDelete, Callback<> action,
                                              MrlSE seNo) {
    // The values are captured by copy since the handler outlives this call; button is a view and
    // is used just for the lookup. With isSceneDelete set, the action runs after the scene is
    // deleted.
    Require<Button>(button)->onClick.Add(this, Bind(this, [this, isSceneDelete, action, seNo] {
                                             GameManager::PlaySE(seNo);
                                             isSceneDelete ? _SceneDelete(action) : action.CallIfSet();
                                         }));
}

void ModalAlbumCollectionDetail::_SceneDelete(const Callback<>& action) {
    GameManager::SetBackTransBG(false, 0);
    _SceneDelete();
    action.CallIfSet();
}

void ModalAlbumCollectionDetail::_SceneDelete() {
    // A second close must stop here, or it would write the old callback over whatever the hub has
    // been given since.
    if (IsDestroyed()) return;
    Registry::Get(Keys::SetHubSelectCallback)(_menuCallback);
    DeleteScene();
}

void ModalAlbumCollectionDetail::SetData() {
    const auto& reward = *detailData->reward;
    const auto data = Utility::GetUtilityItemData(reward.type, reward.value, reward.quantity, true);
    Require<Text>("Window/collection_name/TX_name")->SetPlainText(detailData->name);
    // A farm item with quantity 3 reads as its name and " x3"; Deny and Exp rewards keep the bare
    // name.
    std::string rewardText = data->Name;
    if (reward.type != DataType::Deny && reward.type != DataType::Exp)
        rewardText += " x" + std::to_string(reward.quantity);
    // A failed request leaves an empty record, with no reward to name.
    if (reward.type == DataType{} || (reward.value == 0 && reward.quantity == 0)) rewardText.clear();
    Require<Text>("Window/reward/TX_name")->SetPlainText(rewardText);

    // An end time of 0 means no limit is shown.
    const bool hasEnd = detailData->ETime >= 1;
    Require("Window/Limit")->SetActive(hasEnd);
    if (hasEnd) Require<Text>("Window/Limit/TX_Limit")->SetPlainText(Utility::UnixTimeToDate(detailData->ETime));
    for (int i = 0; i < PartsNum; ++i) {
        // With 5 parts, tiles 0 to 4 are filled and 5 to 7 hidden. Parts beyond PartsNum are not
        // shown.
        const bool isShown = i < CountOf(detailData->parts);
        CollectItems[i]->Owner()->SetActive(isShown);
        if (isShown) CollectItems[i]->SetData(detailData->parts[i]);
    }
}

// A search that finds nothing returns NowIndex, which fails the strict comparison and hides the
// arrow. With counts 2, 0, 1 and NowIndex 0, the left search gives 0 and the right gives 2, so
// just the right arrow shows.
void ModalAlbumCollectionDetail::_SetArrows() {
    Require("Window/BTN_Guide_L")->SetActive(SearchNextDetailDataIndex(-1) < NowIndex);
    Require("Window/BTN_Guide_R")->SetActive(NowIndex < SearchNextDetailDataIndex(1));
}

// The sign of add is the direction. It must not be 0, as the loop would never leave an entry whose
// num is 0.
int ModalAlbumCollectionDetail::SearchNextDetailDataIndex(int add) const {
    for (int index = NowIndex + add; index >= 0 && index < CountOf(*CollectDatas); index += add) {
        if (CollectDatas->at(index)->num > 0) return index;
    }
    return NowIndex;
}

void ModalAlbumCollectionDetail::OnNextCollection() {
    NowIndex = SearchNextDetailDataIndex(1);
    StartRoutine(this, UpdateDetail(CollectDatas->at(NowIndex)->id));
}

void ModalAlbumCollectionDetail::OnPrevCollection() {
    NowIndex = SearchNextDetailDataIndex(-1);
    StartRoutine(this, UpdateDetail(CollectDatas->at(NowIndex)->id));
}

// The redraw waits for the request because SetData reads detailData, and _SetArrows relies on the
// caller having moved NowIndex first.
Routine ModalAlbumCollectionDetail::UpdateDetail(int id) {
    co_await _ConnectActionBookCollectionDetail(id);
    SetData();
    _SetArrows();
}

Routine ModalAlbumCollectionDetail::_ConnectActionBookCollectionDetail(int id) {
    const auto action = Make<Parts::ActionBookCollectionDetail>(id);
    Parts::LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    // Taken whether or not the request succeeded, which is why SetData has to cope with an empty
    // record.
    detailData = action->GetBookCollectionDetail();
}

void ModalAlbumCollectionDetail::OnOpenRewardDetail() {
    const auto& reward = *detailData->reward;
    // Made with quantity 1, so the item detail describes a single unit and not the amount of the
    // reward.
    const auto data = Make<DetailItemData>(Utility::GetUtilityItemData(reward.type, reward.value, 1, false));
    ModalItemDetail::CreateCommon(data, nullptr, Bind(this, &ModalAlbumCollectionDetail::RewardDetailEnd), true,
                                  UISortOrder::ItemDetail);
}

}  // namespace MrlApp::Scenes::Album
