/*
 * Builds the strip of page numbers as a paged view of its own, in which one page is a group of
 * PageButtons. Create loads and starts it, and the begin callback hands the finished pager out.
 * The owner then sends in the page count and the selected page, and the inner view's routine makes
 * or refreshes the groups near the current one. A tapped number goes back out through
 * _actionSelect, while the arrows turn the strip alone and leave the selected page as it is.
 */
#include "ui/paging/MrlScrollRectPager.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/LoadTemplate.h"
#include "ui/paging/MrlScrollRect.h"

namespace MrlApp::Parts {

namespace {

constexpr int GroupWidth = 460;
constexpr int GroupHeight = 48;
constexpr int PerGroup = PageButtons::ButtonMax;

}  // namespace

// Names count from 1 and places from 0: place 2 of TXM_pageNum with _on is TXM_pageNum03_on. The
// fixed 0 in the pattern suits one-digit numbers.
Handle<SceneObject> PageButtons::_Part(std::string_view name, int place, std::string_view ending) const {
    return Require(fmt::format("{}0{}{}", name, place + 1, ending));
}

// Adds click handlers, so it may run once per object; after a second run a tap would be reported
// twice.
void PageButtons::Initialize(int pagNo, int itemNum, const Callback<void(int)>& actionSelect) {
    _page = pagNo;
    for (int place = 0; place < ButtonMax; ++place) {
        // With five to a group, place 3 of group 2 is page 13, labelled 14. Both looks get the
        // label because SetSelect switches between them.
        const int pageNo = _page * ButtonMax + place;
        for (const char* ending : {"", "_on"}) {
            _Part("TXM_pageNum", place, ending)->GetComponent<Text>()->SetText(std::to_string(pageNo + 1));
        }
        _Part("BTN_page", place)->GetComponent<Button>()->onClick.Add([actionSelect, pageNo] {
            GameManager::PlaySE(MrlSE::se0001);
            actionSelect.CallIfSet(pageNo);
        });
    }
    SetItemNum(itemNum);
}

void PageButtons::SetItemNum(int itemNum) {
    for (int place = 0; place < ButtonMax; ++place) _Part("BTN_page", place)->SetActive(place < itemNum);
}

// The number counts through all groups, so a group that does not hold the selected page shows no
// mark. The marked button takes no clicks.
void PageButtons::SetSelect(int select) {
    for (int place = 0; place < ButtonMax; ++place) {
        const bool isSelected = _page * ButtonMax + place == select;
        const Handle<SceneObject> button = _Part("BTN_page", place);
        button->GetComponent<Button>()->SetInteractable(!isSelected);
        button->Require("IMG_selectBg")->SetActive(isSelected);
        _Part("TXM_pageNum", place)->SetActive(!isSelected);
        _Part("TXM_pageNum", place, "_on")->SetActive(isSelected);
    }
}

Routine MrlScrollRectPager::Create(int prefabNo, Handle<SceneObject> parent, Callback<void(int)> actionSelect,
                                   Callback<void(Handle<MrlScrollRectPager>)> actionBegin, int pagerSortOrder) {
    const std::string name = fmt::format("cv_pager_0{}", prefabNo);
    Ref<Template> prefab;
    co_await LoadTemplate(fmt::format("downloads/common/prefabs/{}.ab", name), name,
                          [&](auto loaded) { prefab = loaded; });
    const auto pager = prefab->Instantiate(parent)->AddComponent<MrlScrollRectPager>();
    co_await pager->PagerStart(Make<MrlScrollRectPagerArgument>(actionSelect, actionBegin, pagerSortOrder));
}

void MrlScrollRectPager::Destroy(const Handle<MrlScrollRectPager>& pager) {
    if (pager) pager->Owner()->Destroy();
}

Routine MrlScrollRectPager::PagerStart(Ref<MrlScrollRectPagerArgument> argument) {
    _actionSelect = argument->ActionSelect;
    argument->Pager = this;
    _mrlScrollRect = Require<MrlScrollRect>("Scroll View");
    _mrlScrollRect->Initialize(GroupWidth, 0, Bind(this, &MrlScrollRectPager::_ScrollPageUpdate),
                               Bind(this, &MrlScrollRectPager::_ScrollEndCallback));
    // The routine that SetPageNum starts instantiates _prefab, so the template must be there
    // first.
    co_await LoadTemplate(PageButtons::AssetBundleName, PageButtons::PrefabName,
                          [this](auto loaded) { _prefab = loaded; });
    SetPageNum(_itemNum);

    GetComponent<Canvas>()->sortingOrder = argument->SortOrder;
    _BindArrow("BTN_Next01", [view = _mrlScrollRect] { view->AddHScroll(1); });
    // Without groups this is SetPage(-1, -1), which does nothing.
    _BindArrow("BTN_Next02", [view = _mrlScrollRect] { view->SetPage(view->HPageNum() - 1, -1); });
    _BindArrow("BTN_Back01", [view = _mrlScrollRect] { view->AddHScroll(-1); });
    _BindArrow("BTN_Back02", [view = _mrlScrollRect] { view->SetPage(0, -1); });
    // Comes last, because the view counts as done from here on and its owner may start calling in.
    argument->ActionBeginEnd.CallIfSet(this);
}

void MrlScrollRectPager::_BindArrow(std::string_view name, const Callback<>& move) {
    const auto button = Require<Button>(name);
    button->onClick.Add([move] {
        GameManager::PlaySE(MrlSE::se0001);
        move();
    });
    // A grey arrow says why it goes nowhere, where a tap on it went unanswered.
    const bool isBack = name.starts_with("BTN_Back");
    button->onRefusedClick.Add(this, Bind(this, [this, button, isBack] {
                                   UI::UICommonMessage::SayWhileGrey(
                                       button,
                                       Localize(isBack ? "最初のページです。右の矢印で先のページへ進めます。"
                                                       : "最後のページです。左の矢印で前のページへ戻れます。"),
                                       GetComponent<Canvas>()->sortingOrder + 2);
                               }));
}

void MrlScrollRectPager::SetPageNum(int num) {
    // Stored first, since the turn below starts the routine that reads it.
    _itemNum = num;
    // Rounds up: 11 pages at five to a group make (11 + 4) / 5 = 3 groups.
    _mrlScrollRect->SetPageNum((std::max(num, 0) + PerGroup - 1) / PerGroup, 0);
}

void MrlScrollRectPager::SetPage(int index) {
    _select = index;
    // Page 7 is in group 1. Flooring sends -1 to group -1, which the view ignores; integer
    // division would give group 0.
    _mrlScrollRect->SetPage(FloorToInt(static_cast<float>(index) / PerGroup), -1);
}

int MrlScrollRectPager::GetPageNum() const { return _mrlScrollRect->HIndex(); }

void MrlScrollRectPager::UpdateLRButtons() {
    const int groups = _mrlScrollRect->HPageNum();
    for (const char* name : {"BTN_Back01", "BTN_Back02"}) {
        Require<Button>(name)->SetInteractable(groups > 0 && GetPageNum() > 0);
    }
    for (const char* name : {"BTN_Next01", "BTN_Next02"})
        Require<Button>(name)->SetInteractable(GetPageNum() < groups - 1);
    // The arrows move the strip by five numbers: with no more than five they have nowhere to go.
    for (const char* name : {"BackButton", "NextButton"}) Require(name)->SetActive(groups > 1);
}

// Runs for a change within the same group too, as that is how the mark moves to another number.
Routine MrlScrollRectPager::_ScrollPageUpdate(int group, int) {
    _curPage = group;
    for (int near = std::max(group - 1, 0); near <= std::min(group + 1, _mrlScrollRect->HPageNum() - 1); ++near) {
        // The last group may be short: with 11 pages, group 2 shows one number.
        const int count = std::min(PerGroup, _itemNum - near * PerGroup);
        Handle<PageButtons>& buttons = _dicItems[near];
        if (!buttons) {
            buttons = _prefab->Instantiate(_mrlScrollRect->content)->AddComponent<PageButtons>();
            MrlScrollRect::Place(buttons->Owner(), GroupWidth * near + GroupWidth / 2, GroupHeight / 2);
            buttons->Initialize(near, count, _actionSelect);
        }
        buttons->Owner()->SetActive(true);
        buttons->SetItemNum(count);
        buttons->SetSelect(_select);
    }
    UpdateLRButtons();
    co_return;
}

void MrlScrollRectPager::_ScrollEndCallback() {
    for (const auto& [group, buttons] : _dicItems) {
        // Done at rest, so the group being left stays visible during the glide. Groups past a
        // reduced count go too, and all are kept for reuse.
        if (std::abs(group - _curPage) > 1 || group >= _mrlScrollRect->HPageNum()) buttons->Owner()->SetActive(false);
    }
}

}  // namespace MrlApp::Parts
