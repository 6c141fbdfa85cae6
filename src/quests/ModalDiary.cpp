/*
 * Lists the replayable quest comics in a paged scroll view. OnStart restores the saved sort,
 * fetches the list and then sets up the scroll view, whose page count comes from that list. Rows
 * are built around the current page by _ScrollPageUpdate and thinned out by _ScrollEndCallback,
 * both working on _dicItems, which is keyed by position in the list. A new sort fetches the list
 * again, drops every row and makes the scroll view draw its page afresh.
 */
#include "quests/ModalDiary.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"
#include "quests/QuestTools.h"

#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserOption.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "quests/ModalComic.h"
#include "ui/LoadTemplate.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalDiary);

using Explore::ScreenOperations;

void ModalDiary::Create() {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, Make<ModalDiaryArgument>());
}

// Gives the centre of a row, with y negative downwards. Page 1, slot 2 lies at x = 1212 + 604 + 8
// = 1824 and y = -(4 + 60 + 2 * 120) = -304.
Vec2 ModalDiary::RowPosition(int page, int slot) {
    const int x = static_cast<int>(_ParPageWideth) * page + (slot % _HItemNum) * (_CellSizeX + _SpacingX) +
                  _CellSizeX / 2 + _PaddingLeft;
    const int y = -(_PaddingTop + _CellSizeY / 2 + (slot / _HItemNum) * (_CellSizeY + _SpacingY));
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Covers the current page and one neighbour on each side, cut off at the ends. Page 2 of 5 gives
// [4, 16), which is pages 1 to 3, and page 0 gives [0, 8). Without pages the range is empty.
std::pair<int, int> ModalDiary::KeptRows(int curPage, int pageNum) {
    const int first = std::max(_PageItemNum * (curPage - 1), 0);
    const int end = _PageItemNum + _PageItemNum * std::min(curPage + 1, pageNum - 1);
    return {first, end};
}

Routine ModalDiary::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    if (!args.As<ModalDiaryArgument>()) co_return;
    const auto saved = GameManager::UserData->Option->GetSort(UserOption::SortType::QuestDialy);
    co_await GameMasterData::LoadListboxData("quest_diary", [this](Ref<ListboxData> listbox) { _listbox = listbox; });
    const bool hasChoices = _listbox && !_listbox->Items.empty();
    const int index = QuestTools::SortIndexOf(_listbox, *saved);
    // The option stores a position in the dropdown, while the request needs the type found there.
    // With no choices loaded it falls back to ReceiveNew.
    _sortType = hasChoices ? _listbox->Items.at(index)->type : ToInt(QuestSortType::ReceiveNew);
    co_await _ConnectActionQuestComicList({});

    const auto canvas = SetUICanvas(CanvasName, _SortOrder);
    const auto dropdown = Require<Dropdown>("DD_Sort");
    if (QuestTools::FillSortDropdown(dropdown, _listbox, index))
        dropdown->onValueChanged.Add(this, Bind(this, &ModalDiary::_OnSortChanged));
    _btnRight = Require<Button>("BTN_Guide_R");
    _btnLeft = Require<Button>("BTN_Guide_L");
    _btnRight->onClick.Add(this, Bind(this, [this] {
                               GameManager::PlaySE(MrlSE::se0001);
                               if (_mrlScrollRect) _mrlScrollRect->AddHScroll(1, true);
                           }));
    _btnLeft->onClick.Add(this, Bind(this, [this] {
                              GameManager::PlaySE(MrlSE::se0001);
                              if (_mrlScrollRect) _mrlScrollRect->AddHScroll(-1, true);
                          }));
    Require<Button>("BTN_Close")->onClick.Add(this, Bind(this, [this] {
                                                  GameManager::PlaySE(MrlSE::se0002);
                                                  _Close();
                                              }));
    co_await _SetupScrollView();
    // Shown last, so the player doesn't see the dialog before its list and scroll view are set up.
    canvas->SetActive(true);
}

// Queues the request and waits for loading to finish before the list is taken from the action, so
// callers may read _comicList once this has been awaited.
Routine ModalDiary::_ConnectActionQuestComicList(Callback<> actionEnd) {
    const auto action =
        Make<ActionQuestComicList>(GameManager::UserData->Profile, static_cast<QuestSortType>(_sortType));
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    _comicList = action->GetComicList();
    actionEnd.CallIfSet();
}

void ModalDiary::_OnSortChanged(int index) {
    if (!_listbox || index < 0 || index >= CountOf(_listbox->Items)) return;
    const int type = _listbox->Items[index]->type;
    // Choosing the sort already in force costs no request and keeps the rows.
    if (type == _sortType) return;
    _sortType = type;
    GameManager::UserData->Option->GetSort(UserOption::SortType::QuestDialy)->index = static_cast<std::int16_t>(index);
    GameManager::UserData->Option->SetModify();
    StartRoutine(this, _Resort());
}

Routine ModalDiary::_Resort() {
    {
        // The inner scope ends the touch block as soon as the new list is in, before the rows are
        // replaced.
        const TouchBlock block(UISortOrder::Top);
        co_await _ConnectActionQuestComicList({});
    }
    // The map is emptied before its rows are destroyed, so no key still points to a destroyed row.
    for (const auto& [index, item] : std::exchange(_dicItems, {})) item->GO->Destroy();
    // Without this, _ScrollPageUpdate would take the page for already drawn and return, leaving it
    // without rows.
    _curPage = -1;
    if (_mrlScrollRect) _mrlScrollRect->SetPage(_mrlScrollRect->HIndex(), -1);
}

Routine ModalDiary::_SetupScrollView() {
    co_await LoadTemplate(PrefabBundleName, PrefabName, [this](Ref<Template> prefab) { _itemPrefab = prefab; });
    _mrlScrollRect = Require<MrlScrollRectPage>("Scroll View");
    _mrlScrollRect->InitializePage(_ParPageWideth, 0, Bind(this, &ModalDiary::_ScrollPageUpdate),
                                   Bind(this, &ModalDiary::_ScrollEndCallback), _SortOrder,
                                   MrlScrollRectPage::UseType::Modal);
    co_await Until([this] { return _mrlScrollRect->IsDone(); });
    // Rounds up: 9 comics give (9 + 3) / 4 = 3 pages, and none give 0.
    _pageNum = (CountOf(_comicList->comics) + _PageItemNum - 1) / _PageItemNum;
    _mrlScrollRect->SetPageNum(_pageNum, 0);
    _btnLeft->Owner()->SetActive(_pageNum > 1);
    _btnRight->Owner()->SetActive(_pageNum > 1);
    _SetArrows();
}

// Builds the missing rows of the given page and its neighbours, so that the next page is there
// before the player scrolls to it.
Routine ModalDiary::_ScrollPageUpdate(int hIndex, int) {
    if (hIndex == _curPage) co_return;
    // Set before the first wait, so a repeated call for the same page returns at once instead of
    // building its rows twice.
    _curPage = hIndex;
    if (_comicList->comics.empty() || !_itemPrefab) co_return;
    const TouchBlock block(UISortOrder::Top);
    const int count = CountOf(_comicList->comics);
    for (int page = std::max(hIndex - 1, 0); page <= std::min(hIndex + 1, _pageNum - 1); ++page) {
        int made = 0;
        for (int slot = 0; slot < _PageItemNum; ++slot) {
            const int k = _PageItemNum * page + slot;
            // Rows left from an earlier page are kept as they are. Going from page 1 to 2 builds
            // just page 3.
            if (_dicItems.contains(k)) continue;
            const auto row = _itemPrefab->Instantiate(_mrlScrollRect->content);
            const Vec2 at = RowPosition(page, slot);
            // RowPosition counts downwards as negative and the sign is turned here, so slot 2
            // passes 304.
            MrlScrollRect::Place(row, at.x, -at.y);
            const auto item = Make<ItemData>();
            item->Index = k;
            item->GO = row;
            // A last page is filled up to four rows. With 9 comics, page 2 holds keys 8 to 11, and
            // 9 to 11 get null, which _SetupItem shows as blank rows.
            item->Data = k < count ? _comicList->comics[k] : nullptr;
            _SetupItem(row, item->Data);
            _dicItems[k] = item;
            // Waits a frame after every second new row of a page, which spreads the cost of
            // instantiating them.
            if (++made % 2 == 0) co_await NextFrame();
        }
    }
    _SetArrows();
}

// The ends of the list switch off one arrow each. With 3 pages, page 0 disables the left one and
// page 2 the right one.
void ModalDiary::_SetArrows() {
    if (_btnLeft) _btnLeft->SetInteractable(_curPage > 0);
    if (_btnRight) _btnRight->SetInteractable(_curPage < _pageNum - 1);
}

// Old rows go once the scroll has settled, so those still sliding out of view aren't destroyed
// midway.
void ModalDiary::_ScrollEndCallback() {
    const auto [first, end] = KeptRows(_curPage, _pageNum);
    for (const int index : _dicItems.Keys()) {
        if (index >= first && index < end) continue;
        _dicItems.Get(index)->GO->Destroy();
        _dicItems.erase(index);
    }
}

void ModalDiary::_SetupItem(const Handle<SceneObject>& row, const Ref<Comic>& data) {
    const auto set = [&](const char* name, bool isOn) {
        if (const auto object = row->Find(name)) object->SetActive(isOn);
    };
    // A filler row keeps its place on the page, but its texts and buttons are hidden.
    if (!data) {
        for (const char* name : {"QuestName", "TX_Name", "TX_Time", "TX_Clear", "BTN_Prologue", "BTN_Epilogue"})
            set(name, false);
        return;
    }
    ScreenOperations::SetTextMesh(row->Find("TX_Name"), data->title);
    // A clear time of 0 means not cleared, which hides the time and the mark and locks the
    // epilogue.
    const bool isCleared = data->clearTime >= 1;
    set("TX_Time", isCleared);
    set("TX_Clear", isCleared);
    if (isCleared) ScreenOperations::SetTextMesh(row->Find("TX_Time"), Utility::UnixTimeToDateAndTime(data->clearTime));
    const auto open = [](int groupId) { ModalComic::Create(groupId, {}, {}, _SortOrderComic, false); };
    if (const auto prologue = row->Find<Button>("BTN_Prologue")) {
        // A negative id means there is no such comic and hides the button. An id of 0 still counts
        // as one.
        prologue->Owner()->SetActive(data->entryComicId >= 0);
        // The id is copied, so the handler depends neither on the dialog nor on the comic data
        // staying alive.
        prologue->onClick.Add(row, [open, id = data->entryComicId] {
            GameManager::PlaySE_OK();
            open(id);
        });
    }
    if (const auto epilogue = row->Find<Button>("BTN_Epilogue")) {
        epilogue->Owner()->SetActive(data->completeComicId >= 0);
        epilogue->SetInteractable(isCleared);
        if (isCleared) epilogue->onClick.Add(row, [open, id = data->completeComicId] { open(id); });
        // Grey until the story is finished, and a tap says so rather than nothing.
        epilogue->onRefusedClick.Add(row, [] {
            GameManager::PlaySE(MrlSE::se0003);
            Parts::UI::UICommonMessage::Create(Localize("このお話をクリアすると、エピローグが読めます。"), {},
                                               UISortOrder::MessageOnModal);
        });
    }
}

void ModalDiary::_Close() {
    if (std::exchange(_isClosed, true)) return;
    _dicItems.clear();
    // Replaced by an empty list rather than null, because _ScrollPageUpdate reads it without a
    // null check and then simply finds no comics.
    _comicList = Make<ComicList>();
    DeleteScene();
}

void ModalDiary::OnDestroy() { _dicItems.clear(); }

}  // namespace MrlApp::Scenes::Quest
