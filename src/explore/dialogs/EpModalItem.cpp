/*
 * Lists carried items in a paged grid and passes the chosen one on. EpModalItem::Create fills the
 * shared statics and adds the scene; ModalComItemUse::OnStart then prepares the scroll view, has
 * CreateItemList load the ExploreItemList, and displays it. A tap opens the item's detail, and its
 * result comes back to BtnFuncInfo_Close. There an item is either handed to the manager, which
 * ends the dialog, or in a raid used at once, after which the list is rebuilt. The opener learns
 * the outcome from _endFuncNo, whose value at closing time goes to its callback.
 */
#include "explore/dialogs/EpModalItem.h"

#include "actions/farm/ServerFarmActions.h"
#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "data/rules/UserFarmItemRecovery.h"
#include "data/user/UserFarmItem.h"
#include "explore/actions/ActionExplore.h"
#include "explore/scene/ExploreEventManager.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"
#include "ui/paging/MrlScrollRect.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(EpModalItem);

using Parts::UI::ModalItemDetail;

// Lookups in the list go by assetId, while farmItemId says which kind of item it is. An entry
// without data answers 0 to all three getters.
int ExploreItemData::GetKey() const { return Data ? Data->assetId : 0; }
int ExploreItemData::GetId() const { return Data ? Data->farmItemId : 0; }
int ExploreItemData::GetQuantitiy() const { return Data ? Data->quantity : 0; }

// Keeps the order in which items first appear and skips null entries. For example, item 7 with 2,
// item 9 with 1 and item 7 with 3 become item 7 with 5 and item 9 with 1. The merged entry keeps
// the assetId of the first stack, so that is the key a later tap returns.
std::vector<Ref<UserFarmItem>> ExploreItemList::MergeStacks(const std::vector<Ref<UserFarmItem>>& items) {
    std::vector<Ref<UserFarmItem>> merged;
    for (const auto& item : items) {
        if (!item) continue;
        const auto same = std::ranges::find_if(
            merged, [&item](const Ref<UserFarmItem>& kept) { return kept->farmItemId == item->farmItemId; });
        if (same == merged.end()) {
            // A copy: the counts shown are the list's own, never the warehouse's record.
            merged.push_back(Make<UserFarmItem>(*item));
        } else {
            (*same)->quantity += item->quantity;
        }
    }
    return merged;
}

void ExploreItemList::SetData(std::vector<Ref<UserFarmItem>> items) {
    _org = std::move(items);
    _Rebuild();
}

void ExploreItemList::_Rebuild() {
    _master.clear();
    // One wrapper per source item, nulls included, so that _master and _org match index for index;
    // GetUserFarmItemByKey depends on it.
    for (const auto& item : _org) _master.push_back(Make<ExploreItemData>(item));
    _refineSortBy = _master;
}

Ref<ExploreItemData> ExploreItemList::GetSlotData(int index) const {
    if (index < 0 || index >= static_cast<int>(_refineSortBy.size())) return {};
    return _refineSortBy[index].As<ExploreItemData>();
}

// Gives the position of the first match, or -1. Entries without data have key 0, so a search for 0
// can find one of them.
int ExploreItemList::GetIndexByKey(int key) const {
    for (int i = 0; i < static_cast<int>(_refineSortBy.size()); ++i) {
        if (_refineSortBy[i]->GetKey() == key) return i;
    }
    return -1;
}

int ExploreItemList::GetIndexByData(const Ref<IItemDataData>& data) const {
    return data ? GetIndexByKey(data->GetKey()) : -1;
}

Ref<IItemDataData> ExploreItemList::GetItemDataByKey(int key) const {
    const int index = GetIndexByKey(key);
    return index >= 0 ? _refineSortBy[index] : nullptr;
}

Ref<UserFarmItem> ExploreItemList::GetUserFarmItemByKey(int key) const {
    for (int i = 0; i < static_cast<int>(_master.size()); ++i) {
        // The key is found in _master, but the record comes from _org at the same index.
        if (_master[i]->GetKey() == key) return _org.at(i);
    }
    return {};
}

void ExploreItemList::SetSortType(SortType type, bool isDescending) {
    if (type == _sortType && isDescending == _isDescending) return;
    _sortType = type;
    _isDescending = isDescending;
    _Rebuild();
}

void ExploreItemList::Dispose() {
    if (_org.empty()) return;
    _org.clear();
    _master.clear();
    _refineSortBy.clear();
}

Routine ModalComItemUse::OnStart(Ref<SceneArgument> args) {
    // Input stays off across all the waits below, until the list is on screen.
    SetPushEnable(false);
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_PROCESS, fst);
    DicItems.clear();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    _sceneArg = args.As<ItemUseArgument>();
    // _closeFlg is read when the button is pressed, not when it is bound.
    SetPushButon(btnNameClose, Bind(this, [this] { ModalCloseFunc(_closeFlg); }), CanvasName);
    InitPagerBtn();
    // BuildPage instantiates this prefab for each new cell, so it has to be loaded before any page
    // is built.
    co_await Parts::ItemThumbnail00::LoadPrefab(Bind(this, [this](Ref<Template> prefab) { _prefab = prefab; }));
    co_await StartScrollView(Bind(this, &ModalComItemUse::_ScrollPageUpdate), MrlScrollRectPage::UseType::Normal);
    co_await NextFrame();
    co_await CreateItemList();
    co_await NextFrame();
    // Runs after CreateItemList because both the page count and the empty message depend on the
    // number of entries.
    _Redisplay();
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void ModalComItemUse::_Redisplay() {
    RemoveDisplayList();
    _UpdatePageNum(true);
    // An empty page says so, rather than a bare frame.
    SetActiveObject(textNameEmpty, GetListCount() == 0);
}

// Fills one page, stopping early where the list ends. Cells stand five to a row: on page 1, i = 7
// is column 2 of row 1, so x is one page width + 456 + 118 and y is 4 + 120 + 244 = 368.
Routine ModalComItemUse::BuildPage(int page) {
    for (int i = 0; i < _layout.perPage; ++i) {
        const int index = page * _layout.perPage + i;
        if (index >= GetListCount()) break;
        // A slot for which this answers true is passed over, so no second icon is made for it.
        if (ShowIconAgain(index)) continue;
        const Handle<SceneObject> object = _prefab->Instantiate(_mrlScrollRect->content);
        // The centre of the cell, from the page's upper left; rows go down.
        MrlScrollRect::Place(object,
                             _layout.width * static_cast<float>(page) + 228.f * static_cast<float>(i % 5) + 118.f,
                             4.f + 120.f + static_cast<float>(i / 5) * 244.f);
        const Ref<ExploreItemData> entry = _exploreItemList.GetSlotData(index);
        const int key = entry ? entry->GetKey() : 0;
        const auto thumbnail =
            Make<Parts::ItemThumbnail00>(object, ThumbMgr(), Bind(this, &ModalComItemUse::_TouchThumbnail),
                                         Bind(this, &ModalComItemUse::_TouchThumbnail));
        thumbnail->SetExploreItemData(key, entry ? entry->Data : nullptr);
        // Stored by position in the list, not by item key; _ScrollEndCallback compares these
        // positions with page bounds.
        DicItems[index] = Make<DisplayItemData>(key, thumbnail);
        // Waits a frame after every second cell, which spreads the cost of building a page.
        if (i % 2 == 1) co_await NextFrame();
    }
}

// Hides, but does not destroy, the icons outside the pages in view. With 10 per page and pages 1
// to 2 in view, first is 10 and end is 30, so positions 10 to 29 are left alone.
void ModalComItemUse::_ScrollEndCallback() {
    if (!IsScrollViewReady()) return;
    const int first = _layout.perPage * GetStartPage();
    const int end = _layout.perPage * (GetEndPage() + 1);
    for (const auto& [index, item] : DicItems) {
        if (index < first || index >= end) item->Thumbnail->GO->SetActive(false);
    }
}

void ModalComItemUse::_TouchThumbnail(int key) {
    if (key < 0 || !CheckPushEnable()) return;
    // Kept until the detail closes, when BtnFuncInfo_Close acts on it or drops it.
    _selectItemData = _exploreItemList.GetUserFarmItemByKey(key);
    ModalItemDetail::CreateExplore(_exploreItemList.GetItemDataByKey(key), ThumbMgr(),
                                   Bind(this, &ModalComItemUse::BtnFuncInfo_Close), false, GetNextSortOrder());
}

// A closeNo of 1 or more replaces the number reported to the opener; 0 leaves _endFuncNo as it is.
// Opened with menu number 3 and cancel number 1, the close button reports 1.
void ModalComItemUse::ModalCloseFunc(int closeNo) {
    if (closeNo >= 1) _endFuncNo = closeNo;
    GameManager::PlaySE_Cansel();
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(_endFuncNo);
    DicItems.clear();
    GameManager::SceneDelete(SceneName);
}

void EpModalItem::Create(Handle<ExploreEventManager> manager, Callback<void(int)> actionEnd,
                         GetWarehouseItemListType listType, int menuNo, int cancelMenuNo) {
    _expEvMgr = std::move(manager);
    _getItemType = listType;
    const auto argument = Make<ItemUseArgument>();
    argument->ActionEnd = std::move(actionEnd);
    argument->InitPage();
    // Starts as the menu number, which SetExploreFuncItemUse needs later; ModalCloseFunc may
    // overwrite it with the cancel number.
    _endFuncNo = menuNo;
    _closeFlg = cancelMenuNo;
    // The base class loads and deletes its scene by these names, so they must be set before the
    // scene is added.
    AssetBundleName = "downloads/battle/scenes/modal_battle_ui_item.ab";
    SceneName = "modal_battle_ui_item";
    CanvasName = "CV_modal_battle_ui_item";
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument);
}

Routine EpModalItem::CreateItemList() {
    // The raid list comes from the BP recovery rules and not from the warehouse list, and its
    // stacks are not merged.
    if (_getItemType == GetWarehouseItemListType::Raid) {
        std::vector<Ref<UserFarmItem>> items;
        const auto recovery = UserFarmItemRecovery::Create(UserFarmItemRecovery::Type::BP);
        for (const auto& item : recovery->GetAllUserFarmItems()) items.push_back(item->UserFarmItem);
        _exploreItemList.SetData(std::move(items));
        co_return;
    }
    auto items = ExploreItemList::MergeStacks(_expEvMgr->GetActionExplore()->GetWarehouseItems(_getItemType));
    // A card counts only from two up; the catch says how many nets are left, one or none among them.
    if (_getItemType == GetWarehouseItemListType::Capture) {
        // Sums over all kinds of net: stacks of 3 and 2 show as 5.
        int held = 0;
        for (const auto& item : items) held += item ? item->quantity : 0;
        SetTextMesh(textNameHeld, ReplaceTextNum(_expEvMgr->GetGameText(TextLabel::EPTEXT_CAPTURE_NET_HELD), held));
        SetActiveObject(textNameHeld, true);
        // Should the list be empty, it says where nets come from rather than that nothing is carried.
        if (held == 0) SetTextMesh(textNameEmpty, _expEvMgr->GetGameText(TextLabel::EPTEXT_CAPTURE_NO_NET));
    }
    _exploreItemList.SetData(std::move(items));
}

void EpModalItem::BtnFuncInfo_Close(const Ref<SceneArgument>& argument) {
    const auto detail = argument.As<Parts::UI::ModalItemDetailArgment>();
    // Anything but Use counts as backing out: the selection is dropped and the list accepts input
    // again.
    if (!detail || detail->Result != ModalItemDetail::ResultType::Use || !_selectItemData) {
        GameManager::PlaySE_Cansel();
        _selectItemData = nullptr;
        SetPushEnable(true);
        return;
    }
    GameManager::PlaySE_OK();
    if (_getItemType == GetWarehouseItemListType::Raid) {
        // The dialog stays open here, so several items can be used one after another.
        StartRoutine(this, ConnectFunc_BpRecoverAction(false));
        return;
    }
    if (_getItemType == GetWarehouseItemListType::Capture) {
        _expEvMgr->SetExploreFuncCapture(_selectItemData);
    } else {
        _expEvMgr->SetExploreFuncItemUse(_endFuncNo, _selectItemData);
    }
    // Cleared only after SetExploreFuncItemUse has received the menu number. ModalCloseFunc(0)
    // then leaves it alone, and the opener's callback gets 0.
    _endFuncNo = 0;
    ModalCloseFunc(0);
}

Routine EpModalItem::ConnectFunc_BpRecoverAction(bool closeAfter) {
    SetPushEnable(false);
    // Built before the wait and before _selectItemData is cleared, as it takes both ids from the
    // selection.
    const auto item = Make<DataTypeValueUid>(DataType::Farm, 1, _selectItemData->farmItemId, _selectItemData->assetId);
    const auto action = Make<ActionFarmUseItemRecoveryBP>(item);
    co_await action->ASyncExecute();
    // What went wrong shows in the list, rebuilt from what the player now holds.
    _selectItemData = nullptr;
    if (closeAfter) co_return ModalCloseFunc(0);
    RemoveDisplayList();
    // The old icons are removed first and the list is reloaded before _Redisplay, which counts its
    // entries. Input returns only after that.
    co_await CreateItemList();
    _Redisplay();
    SetPushEnable(true);
}

}  // namespace MrlApp::Scenes::Explore
