/*
 * Shows the recovery items as a paged grid, one cell to a kind, and lets the player plan which to
 * spend. Setup groups the caller's stacks by kind into _stockItems, and a cell's index is its
 * place in that list, which taps and presses hand back. A tap has the group choose and adds the
 * amount to the gauge, then the button, the gauge and the cells are redrawn from those two.
 * Nothing is spent here: BTN_use writes the choices to the scene argument, and closing cancels
 * them in each group.
 */
#include "items/dialogs/ModalItemRecoveryList.h"

#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/RecoveryItemThumbnail.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalItemRecoveryList);

using GaugeState = RecoveryGauge::GaugeState;

// Joins a cell of the page manager to its thumbnail. It keeps no flag of its own: showing and
// hiding go straight to the thumbnail's object, so the two cannot disagree.
struct ModalItemRecoveryList::ItemData : Cell {
    ItemData(int index, Ref<RecoveryItemThumbnail> thumbnail) : Cell(index), Thumbnail(std::move(thumbnail)) {}

    void SetActive(bool isActive) override { Thumbnail->GO->SetActive(isActive); }
    bool IsActive() const override { return Thumbnail->GO->IsActiveSelf(); }

    Ref<RecoveryItemThumbnail> Thumbnail;
};

// IsCancel starts as true and UseItems as empty, so an end by any way but _OnUse reads as a
// cancel.
void ModalItemRecoveryList::Create(UserFarmItemRecovery::Type type, const RecoveryUseItems& items, int alreadyAddParam,
                                   const Ref<ThumbnailManager>& thumbMgr, const Ref<ClickEvents>& clickEvents,
                                   int sortOrder, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<SceneArgument>();
    argument->RecoveryType = type;
    argument->Items = items;
    argument->AddParam = alreadyAddParam;
    argument->ThumbMgr = thumbMgr;
    argument->ClickEvents = clickEvents;
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalItemRecoveryList>(argument);
}

Routine ModalItemRecoveryList::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArgument = args.As<SceneArgument>();
    if (!_sceneArgument) co_return;
    Enter(*_sceneArgument, clickLayerNo);
    // Has to come before _SetupScrollView, which counts its pages and fills its cells from
    // _stockItems.
    _SetupStockList();
    _clickEvents->AddClick(clickLayerNo, Require<Button>("BTN_Close"), Bind(this, &ModalItemRecoveryList::_OnClose), {},
                           {}, ClickEvents::CloseSound);
    _clickEvents->AddClick(clickLayerNo, Require<Button>("BTN_use"), Bind(this, &ModalItemRecoveryList::_OnUse));
    // The grey Choose says why, where a tap went unanswered.
    Require<Button>("BTN_use")->onRefusedClick.Add(
        this, Bind(this, [this] {
            UICommonMessage::SayWhileGrey(
                Require<Button>("BTN_use"),
                Localize(_gaugeState == GaugeState::CurMax ? "ゲージはもう満タンです"
                                                           : "使うアイテムを選んでから決定してください。"),
                UISortOrder::MessageOnModal);
        }));
    const auto type = _sceneArgument->RecoveryType;
    // Also before _SetupScrollView, since the cells read _gaugeState as they are made.
    FollowGauge(gauges.at(ToInt(type)), type, _sceneArgument->AddParam);
    co_await _SetupScrollView();
    canvasTop->Owner()->SetActive(true);
    _UpdateAll();
}

// The map only finds a kind's group again; the order on screen is that of _stockItems, by first
// appearance. Stacks of kinds 7, 3 and 7 give two groups: kind 7 with two stacks, then kind 3 with
// one. The group is a reference into the map, so filling it also records it there.
void ModalItemRecoveryList::_SetupStockList() {
    OrderedMap<int, Ref<RecoveryBulkItem>> groups;
    for (const auto& stack : _sceneArgument->Items) {
        Ref<RecoveryBulkItem>& group = groups[stack->KindId()];
        if (!group) group = _stockItems.emplace_back(Make<RecoveryBulkItem>(_sceneArgument->RecoveryType));
        group->Stock.Items.push_back(stack);
    }
}

Routine ModalItemRecoveryList::_SetupScrollView() {
    // The prefab must be there before Initialize, as _CreateCell copies it for each cell.
    co_await ItemThumbnail00::LoadPrefab(Bind(this, [this](Ref<Template> prefab) { _itemThumbPrefab = prefab; }));
    scrPageMgr->OnCreateItem = Bind(this, &ModalItemRecoveryList::_CreateCell);
    scrPageMgr->OnUpdateItem = scrPageMgr->OnActiveItem = Bind(this, &ModalItemRecoveryList::_UpdateCell);
    scrPageMgr->OnPageNum = Bind(this, [this] {
        const int perPage = scrPageMgr->PageItemNum();
        // Rounds up, so that a part-filled page counts: 13 groups at 6 to a page give (13 + 5) / 6
        // = 3.
        return Divide(CountOf(_stockItems) + perPage - 1, perPage);
    });
    co_await scrPageMgr->Initialize(SortingOrder, _clickEvents, clickLayerNo);
}

// A page can have more cells than there are groups left: with 13 groups, index 12 is the last that
// finds one.
Ref<RecoveryBulkItem> ModalItemRecoveryList::_GroupAt(int index) const {
    return index >= 0 && index < CountOf(_stockItems) ? _stockItems[index] : nullptr;
}

Ref<ModalItemRecoveryList::Cell> ModalItemRecoveryList::_CreateCell(int index, Handle<SceneObject> parent, float x,
                                                                    float y) {
    const auto object = _itemThumbPrefab->Instantiate(parent);
    MrlScrollRect::Place(object, x, y);
    const auto thumbnail = Make<RecoveryItemThumbnail>(object, _thumbMgr, _clickEvents, clickLayerNo,
                                                       Bind(this, &ModalItemRecoveryList::_tapCoroutine),
                                                       Bind(this, &ModalItemRecoveryList::_pressCoroutine), index);
    thumbnail->SetData(_GroupAt(index));
    const auto cell = Make<ItemData>(index, thumbnail);
    _UpdateCell(index, cell);
    return cell;
}

// Does nothing for an empty cell. The thumbnail is set active only while the gauge state is
// Normal, so a change of state reaches the cells at their next update.
void ModalItemRecoveryList::_UpdateCell(int index, Ref<Cell> cell) {
    const auto group = _GroupAt(index);
    if (!group) return;
    RecoveryItemThumbnail& thumbnail = *cell.As<ItemData>()->Thumbnail;
    thumbnail.SetActive(_gaugeState == GaugeState::Normal);
    thumbnail.Update(*group);
}

RecoveryUseItems ModalItemRecoveryList::_UseItems() const {
    RecoveryUseItems chosen;
    for (const auto& group : _stockItems) std::ranges::copy(group->Stock.Chosen, std::back_inserter(chosen));
    return chosen;
}

// Both go together: AddParam is a running sum that taps add to, not one worked out again from the
// stocks. Nothing is redrawn here.
void ModalItemRecoveryList::_ResetChoices() {
    for (const auto& group : _stockItems) group->Stock.Reset();
    _gauge->Reset();
}

void ModalItemRecoveryList::_UpdateAll() {
    Require<Button>("BTN_use")->SetInteractable(_gaugeState != GaugeState::CurMax && !_UseItems().empty());
    _gauge->Update();
    scrPageMgr->ActiveItemsUpdate();
}

Routine ModalItemRecoveryList::_tapCoroutine(std::any index) {
    const auto group = _GroupAt(std::any_cast<int>(index));
    // The test for a full gauge comes before the choice is added, so an item that overshoots the
    // maximum is taken whole.
    if (!group || _gauge->IsParamMax()) co_return;
    _gauge->AddParam += group->Stock.Choose();
    _UpdateAll();
}

Routine ModalItemRecoveryList::_pressCoroutine(std::any index) {
    const int pressed = std::any_cast<int>(index);
    if (!_GroupAt(pressed)) co_return;
    // Holds the groups in the order of _stockItems, so the pressed index points at the same item
    // in the detail dialog.
    const std::vector<Ref<IItemDataData>> groups(_stockItems.begin(), _stockItems.end());
    const auto closed = UIUtility::CreateWaitProcedure();
    ModalItemDetail::CreateCommon(pressed, groups, _thumbMgr, closed->EndModal(), false, SortingOrder + 2);
    co_await closed;
}

Routine ModalItemRecoveryList::_OnUse() {
    _sceneArgument->UseItems = _UseItems();
    if (_sceneArgument->UseItems.empty()) co_return;
    // Only this path clears IsCancel, and it leaves the stocks as the choices have made them, with
    // no Cancel.
    _sceneArgument->IsCancel = false;
    _SceneDelete();
}

Routine ModalItemRecoveryList::_OnClose() {
    co_await _CloseAndDelete(Bind(this, [this] {
        for (const auto& group : _stockItems) group->Stock.Cancel();
    }));
}

}  // namespace MrlApp::Parts::UI
