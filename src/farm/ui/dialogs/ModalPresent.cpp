/*
 * Shows the items the player can give as a grid in pages of ten and sends the chosen one to the
 * owner of the farm. OnStart loads the sort choices and builds the slot list, then starts
 * _SetupScrollView, whose pager calls back to _ScrollPageUpdate to build cells and to
 * _ScrollEndCallback to hide distant ones. A tap opens ModalPresentCheck, whose answer comes back
 * in its argument, and a yes runs _ConnectActionPresentSend, which rebuilds the grid or closes the
 * dialog. _curPage and _dicItems describe what is built, so they are reset together before a
 * changed list is shown.
 */
#include "farm/ui/dialogs/ModalPresent.h"

#include "actions/farm/VisitActions.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/ListboxData.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/world/FarmManager.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Farm.h"
#include "ui/lists/SlotList.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Farm {

using Warehouse::ItemData;
using Warehouse::SlotList;

REGISTER_COMPONENT(ModalPresent);
REGISTER_COMPONENT(ModalPresentCheck);

namespace {

// The grid's canvas takes the first order; item details, a failed request's message and the words
// of thanks take the second, to stand over it.
constexpr int DialogOrder = UISortOrder::MainMenuOnModal;
constexpr int OverOrder = UISortOrder::ItemDetailOnModal;

}  // namespace

void ModalPresent::Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalPresentArgument>(farmMgr);
    argument->CallbackEnd = actionEnd;
    AddScene<ModalPresent>(argument);
}

// Index 13 is cell 3 of page 1, so column 3, row 0: x = 1140 + 228 * 3 + 110 + 8 = 1942 and y = 4
// + 120 = 124. Index 7 is column 2, row 1 of page 0: x = 574, y = 368.
Vec2 ModalPresent::CellCenter(int index) {
    const int cell = index % _PageItemNum;
    const int column = cell % _HItemNum, row = cell / _HItemNum;
    const float x = _ParPageWideth * static_cast<float>(index / _PageItemNum) +
                    static_cast<float>((_CellSizeX + _SpacingX) * column + _CellSizeX / 2 + _PaddingLeft);
    const float y = static_cast<float>(_PaddingTop + _CellSizeY / 2 + (_CellSizeY + _SpacingY) * row);
    return {x, y};
}

// Three conditions must hold together: the flag on the player's own profile, the flag on the
// owner's, and at least one present left for this owner. Both profiles must be loaded before the
// call.
bool ModalPresent::CanGive() {
    const OwnerProfile& owner = *GameManager::UserData->OwnerProf;
    return GameManager::UserData->Profile->isSendGift != 0 && owner.isSendGift && owner.presentLeft > 0;
}

Routine ModalPresent::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalPresentArgument>();
    if (!_sceneArg) co_return;
    co_await GameMasterData::LoadListboxData("warehouse", [this](Ref<ListboxData> choices) { _listbox = choices; });
    co_await Until([this] { return static_cast<bool>(_listbox); });

    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::Present);
    // A saved index may lie past the end of the loaded choices: 5 with four choices falls back to
    // the default. With no choices the index is never used, as the next line then takes a null
    // sort and the list goes by SortOrder, ascending.
    if (!_sortOpt->IsValid() || _sortOpt->index >= CountOf(_listbox->Items))
        _sortOpt->index = static_cast<std::int16_t>(_listbox->defaultIndex);
    const auto sort = _listbox->Items.empty() ? nullptr : _listbox->Items.at(_sortOpt->index);
    _slotList = Make<SlotList>(SlotList::DispType::Present,
                               sort ? static_cast<SlotList::SortType>(sort->type) : SlotList::SortType::SortOrder,
                               sort && sort->isDescending, nullptr, false);
    // This and the slot list exist before a button or the hub menu's callback is bound, because
    // _SceneDelete disposes of both without a null check.
    _thumbMgr = Make<ThumbnailManager>();

    const auto canvas = SetUICanvas(CanvasName, DialogOrder);
    _SetupSort();
    _AddButton("BTN_Close", &ModalPresent::_ActionClose);
    // A choice in the hub menu takes the dialog away.
    UI::MenuUIFarm::SetSelectCallback(Bind(this, [this] { _SceneDelete(); }));
    _btnLeft = Require<Button>("BTN_Guide_L");
    _btnRight = Require<Button>("BTN_Guide_R");
    _AddButton("BTN_Guide_R", &ModalPresent::_ActionRight);
    _AddButton("BTN_Guide_L", &ModalPresent::_ActionLeft);
    // Started but not awaited, so the canvas comes up while the grid is still loading. Until then
    // _mrlScrollRect is null, which is why the arrows and the sort handler test it.
    StartRoutine(this, _SetupScrollView());
    canvas->SetActive(true);
}

void ModalPresent::_SetupSort() {
    const auto dropdown = Require<Dropdown>("DD_Sort");
    if (_listbox->Items.empty()) return dropdown->Owner()->SetActive(false);
    dropdown->ClearOptions();
    dropdown->AddOptions(_listbox->Names());
    // Set before the watch below begins, so that the watch starts from the saved choice.
    dropdown->SetValue(_sortOpt->index);
    const auto onChoice = [this](int index) {
        const ListboxData::Data& choice = *_listbox->Items.at(index);
        _slotList->SetSortType(static_cast<SlotList::SortType>(choice.type), choice.isDescending);
        // Before the scroll view exists the new order is simply kept in the slot list, and the
        // first fill uses it.
        if (_mrlScrollRect) {
            // Needed even though the page stays the same: it sets _curPage to -1, without which
            // _ScrollPageUpdate would take the page as already filled and return.
            _RemoveDisplayList();
            _mrlScrollRect->SetPage(_mrlScrollRect->HIndex(), -1);
        }
        _sortOpt->index = static_cast<std::int16_t>(index);
        GameManager::UserData->Option->SetModify();
    };
    Watch(this, [dropdown] { return dropdown->Value(); }, onChoice);
}

void ModalPresent::_AddButton(std::string_view name, void (ModalPresent::*action)()) {
    Require<Button>(name)->onClick.Add(this, Bind(this, action));
}

void ModalPresent::_ActionLeft() {
    if (_mrlScrollRect) _mrlScrollRect->AddHScroll(-1);
}

void ModalPresent::_ActionRight() {
    if (_mrlScrollRect) _mrlScrollRect->AddHScroll(1);
}

// ---- The grid

Routine ModalPresent::_SetupScrollView() {
    // The template has to be there before InitializePage hands over the callbacks, since
    // _ScrollPageUpdate instantiates it for new cells.
    co_await ItemThumbnail00::LoadPrefab(Bind(this, [this](Ref<Template> prefab) { _prefab = prefab; }));
    _mrlScrollRect = Require<MrlScrollRectPage>("Scroll View");
    _mrlScrollRect->InitializePage(_ParPageWideth, 0, Bind(this, &ModalPresent::_ScrollPageUpdate),
                                   Bind(this, &ModalPresent::_ScrollEndCallback), UISortOrder::FarmOnScenePager,
                                   MrlScrollRectPage::UseType::Modal);
    co_await Coroutines::IsDoneWait(_mrlScrollRect);
    _UpdatePageNum(true);
}

// Giving the last of 21 items while on page 2 leaves 20 items and two pages, so the page is
// clamped to 1. With no items the inner max keeps the upper bound at 0, as std::clamp needs a
// bound not below the lower one; the arrows go and the no_item object appears.
void ModalPresent::_UpdatePageNum(bool isReset) {
    const int pages = _CalcPageNum(_slotList->Count());
    const int page = isReset ? 0 : std::clamp(_mrlScrollRect->HIndex(), 0, std::max(pages - 1, 0));
    _mrlScrollRect->SetPageAndNum(pages, 0, page, -1);
    _btnLeft->Owner()->SetActive(pages > 1);
    _btnRight->Owner()->SetActive(pages > 1);
    Require("no_item")->SetActive(pages == 0);
}

Routine ModalPresent::_ScrollPageUpdate(int hIndex, int) {
    // A repeated call for the page already filled ends here; the exchange records the new page
    // before the first wait, so a second call during the fill is turned away too.
    if (std::exchange(_curPage, hIndex) == hIndex) co_return;
    // Lives in the routine's frame, so it lasts through the waits below until the fill has ended.
    const TouchBlock block(UISortOrder::Top);
    const int pages = _mrlScrollRect->HPageNum();
    // Fills the neighbours as well, so that a swipe finds them ready. On page 0 of 3 this covers
    // pages 0 and 1, on page 2 pages 1 and 2; with no pages the upper bound is -1 and nothing is
    // built.
    for (int page = std::max(hIndex - 1, 0); page <= std::min(hIndex + 1, pages - 1); ++page) {
        int made = 0;
        for (int cell = 0; cell < _PageItemNum; ++cell) {
            const int index = page * _PageItemNum + cell;
            // Cells that _ScrollEndCallback hid are still in the map and are shown again instead
            // of being built twice.
            if (const Ref<ItemData> built = _dicItems.Get(index)) {
                built->Thumbnail->GO->SetActive(true);
                continue;
            }
            const Handle<SceneObject> object = _prefab->Instantiate(_mrlScrollRect->content);
            const Vec2 center = CellCenter(index);
            MrlScrollRect::Place(object, center.x, center.y);
            // The last page is filled up to ten cells: with 23 items, indices 23 to 29 get a
            // thumbnail with a null slot.
            const auto slot = index < _slotList->Count() ? _slotList->GetSlotData(index) : nullptr;
            const auto thumbnail =
                Make<ItemThumbnail00>(object, _thumbMgr, Bind(this, &ModalPresent::_ActionTapThumbnail),
                                      Bind(this, &ModalPresent::_ActionPressThumbnail));
            _dicItems[index] = Make<ItemData>(index, slot, thumbnail);
            thumbnail->SetWarehouseData(slot);
            // Spreads the work at two new cells a frame, so a wholly new page of ten takes five
            // waits. Cells merely shown again are not counted.
            if (++made % 2 == 0) co_await NextFrame();
        }
    }
    _btnLeft->SetInteractable(_curPage > 0);
    _btnRight->SetInteractable(_curPage < pages - 1);
}

// Keeps the same three pages that _ScrollPageUpdate fills. On page 3 of 6 that is first = 20 and
// last = 49, and cells outside are hidden but kept for a later return.
void ModalPresent::_ScrollEndCallback() {
    const int pages = _mrlScrollRect->HPageNum();
    const int first = _PageItemNum * std::max(_curPage - 1, 0);
    const int last = _PageItemNum * (std::min(_curPage + 1, pages - 1) + 1) - 1;
    for (const auto& [index, cell] : _dicItems) {
        if (index < first || index > last) cell->Thumbnail->GO->SetActive(false);
    }
}

void ModalPresent::_RemoveDisplayList() {
    _curPage = -1;
    // The exchange empties _dicItems before the first object is destroyed, so the map never holds
    // a cell whose object has gone.
    for (const auto& [index, cell] : std::exchange(_dicItems, {})) cell->Thumbnail->GO->Destroy();
}

// ---- A present

void ModalPresent::_ActionTapThumbnail(int key) {
    if (key < 0 || _isClosing) return;
    // The thumbnail reports a key, not a position, so it is looked up in the list as it is now
    // sorted; a key no longer found gives a negative index and the tap is dropped.
    const int index = _slotList->GetIndexByKey(key);
    if (index < 0) return;
    // The frame told the player why before it opened the dialog.
    if (!CanGive()) return _SceneDelete();
    ModalPresentCheck::Create(_slotList->GetSlotData(index), _thumbMgr, Bind(this, [this](Ref<SceneArgument> arg) {
                                  const auto check = arg.As<ModalPresentCheckArgment>();
                                  // The answer arrives later, when this dialog may already have
                                  // gone; a yes then starts nothing.
                                  if (check && check->IsPresent && !IsDestroyed())
                                      StartRoutine(this, _ConnectActionPresentSend(check->Data));
                              }));
}

void ModalPresent::_ActionPressThumbnail(int key) {
    if (key < 0 || _isClosing) return;
    const int index = _slotList->GetIndexByKey(key);
    if (index < 0) return;
    // The detail view gets the whole list with the position in it, not just the one slot.
    Registry::Get(Keys::OpenItemDetailOfList)(index, _slotList->GetList(), _thumbMgr,
                                              Bind(this, &ModalPresent::_ActionModalEnd), OverOrder);
}

Routine ModalPresent::_ConnectActionPresentSend(Ref<IItemDataData> data) {
    const auto item = data->GetUserFarmItem();
    if (!item) co_return;
    const auto action = Make<ActionPresentSend>(GameManager::UserData->OwnerProf->memberId, item->assetId);
    co_await action->ASyncExecute();
    // On failure the list and the grid stay as they were and the dialog remains open for another
    // try.
    if (!action->Result->IsOk()) {
        UI::ModalCommon::Create(action->Result->Message, {}, true, OverOrder, [](Ref<SceneArgument>) {});
        co_return;
    }
    // Only the stock in the list would change otherwise.
    std::string words = Strings::Replace(Localize("#name#をプレゼントしました。"), "#name#", item->Name());
    // Read after the request has ended, to decide between closing and going on with a fresh grid.
    if (GameManager::UserData->OwnerProf->presentLeft < 1) {
        if (const auto farm = _sceneArg->FarmMgr) words += "\n" + farm->GetText(TextLabel::FARM_PRESENT_LIMT);
        // Started without an owner, and the routine is static, so it can go on waiting after the
        // next line has closed the dialog.
        StartRoutine(nullptr, _SayOnceClear(words));
        _SceneDelete();
        co_return;
    }
    StartRoutine(nullptr, _SayOnceClear(words));
    // The order matters: the stock is refreshed first, then the old cells go and _curPage is
    // reset, and only then are the pages counted from the new list. The page shown is kept where
    // it still exists.
    _slotList->UpdateMasterData();
    _RemoveDisplayList();
    _UpdatePageNum(false);
}

// Takes the words by value: they are copied into the routine's frame, while the caller's string
// ends long before the wait may be over.
Routine ModalPresent::_SayOnceClear(std::string words) {
    // Other words are followed in turn, but the same word still standing, of the same present given a moment before,
    // counts as said: this one waits for it to go, or the second present, and why the list closed, would be unsaid.
    co_await Until([] { return !GameManager::GetSceneNode(UI::UICommonMessage::SceneName); });
    UI::UICommonMessage::Create(words, {}, OverOrder);
}

// Runs its body once, however many of the close button, the hub menu and a last present ask for
// it. _isClosing stays set, so later taps and presses are ignored too.
void ModalPresent::_SceneDelete() {
    // The hub menu's callback may outlast the dialog.
    if (IsDestroyed() || std::exchange(_isClosing, true)) return;
    DeleteScene();
    _thumbMgr->Dispose();
    _slotList->Dispose();
    _dicItems.clear();
}

// ---- The question

void ModalPresentCheck::Create(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                               const SceneArgument::Handler& actionEnd) {
    AddScene<ModalPresentCheck>(Make<ModalPresentCheckArgment>(data, thumbMgr, actionEnd));
}

Routine ModalPresentCheck::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalPresentCheckArgment>();
    if (!_sceneArg) co_return;
    const auto item = _sceneArg->Data->GetUserFarmItem();
    const auto canvas = SetUICanvas(CanvasName, 0);
    // The three buttons share one handler and differ in the answer captured; closing counts as a
    // no.
    for (const auto& [name, answer] : {std::pair{"BTN_OK", true}, {"BTN_Cancel", false}, {"BTN_Close", false}})
        Require<Button>(name)->onClick.Add(this, Bind(this, [this, answer] { _Answer(answer); }));
    // Data without a farm item leaves the picture and name as the scene has them, and the sentence
    // below gets an empty name.
    if (item) {
        // The picture is looked up for the player's current season and may be missing, in which
        // case no image is loaded.
        const auto picture = Utility::GetItemResourceData(item->MItem, GameManager::UserData->Profile->season());
        if (picture) _sceneArg->ThumbMgr->LoadImage(Require<RawImage>("RIMG_item"), picture->thumbnail);
        Require<Text>("TX_itemName")->SetText(item->Name());
    }
    // How many go, and to whom: a present is one of the pile, which the question left unsaid beside its stock.
    std::string to = Strings::Replace(Localize("#item#を1個、#name#さんにプレゼントします。"), "#name#",
                                      Platform::TextLayout::Literal(GameManager::UserData->OwnerProf->nickname));
    Require<Text>("TX_to")->SetText(
        Strings::Replace(to, "#item#", item ? Platform::TextLayout::Literal(item->Name()) : std::string()));
    canvas->SetActive(true);
}

void ModalPresentCheck::_Answer(bool isPresent) {
    // Two buttons in one frame: the first counts.
    if (std::exchange(_isAnswered, true)) return;
    isPresent ? GameManager::PlaySE_OK() : GameManager::PlaySE_Cansel();
    DeleteScene();
    // The caller reads the answer from this argument: IsPresent starts as false, so a dialog that
    // ends without an answer gives nothing away.
    _sceneArg->SetResult(isPresent);
}

}  // namespace MrlApp::Scenes::Farm
