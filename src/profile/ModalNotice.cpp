/*
 * Shows the account's notices in a sideways pager and opens one in full on a tap. OnStart fetches
 * the first batch, fills twelve reusable rows and wires the buttons. From then on the pager calls
 * _PageUpdate, which fetches more when the page needs it and moves the rows to the notices around
 * that page. A notice's row is its index in NoticeList modulo RowCount. The detail modal opens
 * above the list and builds its texts with the same helpers.
 */
#include "profile/ModalNotice.h"

#include "actions/ProfileActions.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalNotice);
REGISTER_COMPONENT(ModalNoticeDetail);

namespace {

constexpr auto RowPath = "Scroll View/Viewport/Content/notice";

// Index 0 is the bare path and the others carry their number, so 3 gives "Scroll
// View/Viewport/Content/notice (3)".
std::string RowName(int index) { return index == 0 ? RowPath : fmt::format("{} ({})", RowPath, index); }

}  // namespace

std::string ModalNotice::Headline(const PlayNotice& notice) {
    std::string headline = notice.subject;
    // never shown: marks cut out of the server's subjects
    for (const char* cut : {"しました", "（プレゼント版）"}) headline = Strings::Replace(headline, cut, "");
    return headline;
}

// Keeps the text up to the first line break: "A\nB" gives "A". A text with no break, or with one
// as its first character, comes back whole.
std::string ModalNotice::Message(const PlayNotice& notice) {
    const std::size_t lineBreak = notice.text.find('\n');
    return lineBreak != std::string::npos && lineBreak >= 1 ? notice.text.substr(0, lineBreak) : notice.text;
}

std::string ModalNotice::Time(const PlayNotice& notice) {
    return DateTime::Local(notice.time).Format("yyyy/MM/dd HH:mm:ss");
}

void ModalNotice::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalNoticeArgment>();
    argument->SortOrder = sortOrder;
    argument->IsOnDetail = true;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalNotice>(argument);
}

Routine ModalNotice::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalNoticeArgment>();
    if (!_sceneArg) co_return;
    _sortOrder = _sceneArg->SortOrder + (_sceneArg->IsOnDetail ? 2 : 0);
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);
    const auto window = canvas->Require("Window");

    // Comes first because the page count and the rows are set from what it stores. If it fails,
    // the list stays empty and the total 0.
    co_await _Fetch(0, FetchCount);

    for (int i = 0; i < RowCount; ++i) {
        NoticeItem& row = NoticeObjs.emplace_back();
        row.Item = window->Require(RowName(i));
        row._BTN_detail = row.Item->Require<Button>("BTN_detail");
        // The handler keeps the row's index, not a notice: rows are refilled as pages turn, so
        // _OpenDetail looks up what the row holds at the tap.
        row._BTN_detail->onClick.Add(this, Bind(this, [this, i] { _OpenDetail(i); }));
    }
    _BTN_Guide_RBtn = window->Require<Button>("BTN_Guide_R");
    _BTN_Guide_LBtn = window->Require<Button>("BTN_Guide_L");
    _BTN_CloseBtn = window->Require<Button>("WindowTitle/BTN_Close");
    MrlScroll = window->Require<MrlScrollRectPage>("Scroll View");
    MrlScroll->InitializePage(PageWidth, 0, Bind(this, &ModalNotice::_PageUpdate), {}, UISortOrder::Top,
                              MrlScrollRectPage::UseType::Modal);
    co_await Until([this] { return MrlScroll->IsDone(); });
    // Rounds up: 20 notices give 25 / 6 = 4 pages, and 0 give none.
    _pageCount = (_TotalNum + PageInMaxNum - 1) / PageInMaxNum;
    MrlScroll->SetPageNum(_pageCount, 0);
    // A callback for page 0 returns at once in _PageUpdate, since NowPage is already 0. The loop
    // below fills the first rows instead, and leaves them where the scene placed them.
    MrlScroll->SetPage(0, -1);

    _BTN_CloseBtn->onClick.Add(this, Bind(this, [this] {
                                   GameManager::PlaySE(MrlSE::se0002);
                                   _SceneDelete();
                               }));
    _BTN_Guide_RBtn->onClick.Add(this, Bind(this, [this] {
                                     GameManager::PlaySE(MrlSE::se0000);
                                     MrlScroll->AddHScroll(1, true);
                                 }));
    _BTN_Guide_LBtn->onClick.Add(this, Bind(this, [this] {
                                     GameManager::PlaySE(MrlSE::se0000);
                                     MrlScroll->AddHScroll(-1, true);
                                 }));

    for (int i = 0; i < RowCount; ++i) {
        if (i < CountOf(NoticeList))
            _Fill(NoticeObjs.at(i), NoticeList.at(i));
        else
            NoticeObjs.at(i).Item->SetActive(false);
    }
    _SetButtons();
    // An account without notices says so, rather than show an empty box.
    window->Require("TX_None")->SetActive(NoticeList.empty());
    canvas->SetActive(true);
    GameManager::SetBackTransBG(true, _sortOrder - 1);
}

Routine ModalNotice::_Fetch(int start, int count) {
    const auto action = Make<ActionUserProfilePlayNoticeGet>(start, count);
    co_await action->ASyncExecute();
    if (!action->Result->IsOk()) co_return;
    const auto& notices = action->playNotices->notices;
    // The first batch to arrive becomes the list; later ones are appended. A failed request has
    // already returned, so it does not count as the first.
    if (!std::exchange(_hasFetched, true)) {
        NoticeList = notices;
    } else {
        // Batches can overlap if the server's list shifts between two requests. A notice whose id
        // is already held is skipped, or it would take up a second row.
        for (const auto& notice : notices)
            if (std::ranges::none_of(NoticeList, [&](const auto& known) { return known->id == notice->id; }))
                NoticeList.push_back(notice);
    }
    _TotalNum = action->playNotices->total;
}

Routine ModalNotice::_PageUpdate(int hIndex, int) {
    // NowPage is set before any wait, so a second call for the same page returns here while the
    // first is still fetching.
    if (hIndex == NowPage) co_return;
    NowPage = hIndex;
    if (NoticeList.empty()) {
        _BTN_Guide_LBtn->Owner()->SetActive(false);
        _BTN_Guide_RBtn->Owner()->SetActive(false);
        co_return;
    }
    const int loaded = CountOf(NoticeList);
    // The left side is the index of the last page held in full. With 20 loaded it is 20 / 6 - 1 =
    // 2, so page 3 (notices 18 to 23) fetches from offset 20, unless the total says there are no
    // more.
    if (loaded / PageInMaxNum - 1 < NowPage && loaded < _TotalNum) {
        // Lives to the end of this branch, so it spans the whole fetch and is gone before the rows
        // are filled.
        const TouchBlock block;
        co_await _Fetch(loaded, FetchCount);
    }
    // Covers the page and one column of three on either side. Page 2 gives 9 to 20, twelve indexes
    // that each land on their own row modulo 12; a wider range would write some row twice. Page 0
    // gives just 0 to 8 and leaves rows 9 to 11 as they are.
    for (int i = std::max(NowPage * PageInMaxNum - 3, 0); i <= (NowPage + 1) * PageInMaxNum + 2; ++i) {
        NoticeItem& row = NoticeObjs.at(i % RowCount);
        if (i >= CountOf(NoticeList)) {
            row.Item->SetActive(false);
            continue;
        }
        _Fill(row, NoticeList.at(i));
        MrlScrollRect::Place(row.Item, 314 + 618 * static_cast<float>(i / 3), 94 + 188 * static_cast<float>(i % 3));
    }
    _SetButtons();
}

// Rows are reused, so everything a row shows is written afresh, including whether it is active and
// has a detail button.
void ModalNotice::_Fill(NoticeItem& row, const Ref<PlayNotice>& notice) {
    row.data = notice;
    row.Item->SetActive(true);
    row.Item->Require<Text>("TX_midashi")->SetPlainText(Headline(*notice));
    row.Item->Require<Text>("TX_message")->SetPlainText(Message(*notice));
    row.Item->Require<Text>("TX_time")->SetText(Time(*notice));
    row._BTN_detail->Owner()->SetActive(notice->isDetail);
}

void ModalNotice::_SetButtons() {
    _BTN_Guide_LBtn->Owner()->SetActive(NowPage > 0);
    // With no pages the right side is -1, which hides this arrow too.
    _BTN_Guide_RBtn->Owner()->SetActive(NowPage < _pageCount - 1);
}

void ModalNotice::_OpenDetail(int row) {
    const auto& notice = NoticeObjs.at(row).data;
    if (!notice || _isClosed) return;
    // With _sortOrder at 12, the detail is created with 13 and puts itself at 15, its background
    // at 14. The end handler brings the background back to 11, just under this list.
    ModalNoticeDetail::Create(
        notice, Bind(this, [this](const Ref<SceneArgument>&) { GameManager::SetSortOrderBackTransBG(_sortOrder - 1); }),
        _sortOrder + 1);
}

void ModalNotice::_SceneDelete() {
    // Only the first call gets past this, so a second tap does not delete the scene again.
    if (std::exchange(_isClosed, true)) return;
    GameManager::SetBackTransBG(false);
    DeleteScene();
    _sceneArg->Result = ResultType::Close;
}

void ModalNoticeDetail::Create(const Ref<PlayNotice>& notice, const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalNoticeDetailArgment>();
    argument->SortOrder = sortOrder;
    argument->IsOnDetail = true;
    argument->Notice = notice;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalNoticeDetail>(argument);
}

Routine ModalNoticeDetail::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalNoticeDetailArgment>();
    if (!_sceneArg || !_sceneArg->Notice) co_return;
    const int order = _sceneArg->SortOrder + (_sceneArg->IsOnDetail ? 2 : 0);
    const auto canvas = SetUICanvas(CanvasName, order);
    const auto window = canvas->Require("Window");
    // Both buttons close the modal and differ only in sound. The sound is captured by value
    // because the loop's pair is gone by the time of a tap.
    for (const auto& [name, sound] : {std::pair{"BTN_Close", MrlSE::se0002}, std::pair{"BTN_ok", MrlSE::se0000}}) {
        window->Require<Button>(name)->onClick.Add(this, Bind(this, [this, sound] {
                                                       GameManager::PlaySE(sound);
                                                       _Close();
                                                   }));
    }
    const PlayNotice& notice = *_sceneArg->Notice;
    window->Require<Text>("notice/TX_midashi")->SetPlainText(ModalNotice::Headline(notice));
    window->Require<Text>("notice/TX_message")->SetPlainText(ModalNotice::Message(notice));
    // The whole text goes here; the message above it stops at the first line break.
    window->Require<Text>("mask/TX_text")->SetPlainText(notice.text);
    window->Require<Text>("notice/TX_time")->SetText(ModalNotice::Time(notice));
    canvas->SetActive(true);
    GameManager::SetBackTransBG(true, order - 1);
}

void ModalNoticeDetail::_Close() {
    if (std::exchange(_isClosed, true)) return;
    GameManager::SetBackTransBG(false);
    DeleteScene();
    _sceneArg->Result = ModalNotice::ResultType::Close;
}

}  // namespace MrlApp::Parts::UI
