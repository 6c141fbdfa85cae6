/*
 * Pages through a list of past places that the caller supplies in full. OnStart copies the list,
 * collects two item sets of four rows each, fills page 0 itself and then shows the canvas. After
 * that the pager calls ScrollUpdate, which moves one of the two sets to the new page and refills
 * it, so eight rows serve a list of any length. NowPage ties the pager to the arrows.
 */
#include "profile/ModalPastRanking.h"

#include "actions/ProfileActions.h"
#include "common/Localize.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalPastRanking);

void ModalPastRanking::Create(const SceneArgument::Handler& actionEnd, int sortOrder,
                              const std::vector<Ref<RankHistory>>& ranking) {
    const auto argument = Make<ModalPastRankingArgment>();
    argument->SortOrder = sortOrder;
    argument->IsOnDetail = true;
    argument->CallbackEnd = actionEnd;
    argument->Ranking = ranking;
    AddScene<ModalPastRanking>(argument);
}

std::string ModalPastRanking::PeriodOf(const RankHistory& history) {
    return Format::Fill(Localize("{0}～{1}"), DateTime::Local(history.sTime).Format("yyyy/MM/dd"),
                        DateTime::Local(history.eTime).Format("yyyy/MM/dd"));
}

// Rounds up: 9 entries give 12 / 4 = 3 pages, 4 give one and an empty list gives 0.
int ModalPastRanking::_PageCount() const { return (CountOf(_Historys) + RowsPerPage - 1) / RowsPerPage; }

Routine ModalPastRanking::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalPastRankingArgment>();
    if (!_sceneArg) co_return;
    const int order = _sceneArg->SortOrder + (_sceneArg->IsOnDetail ? 2 : 0);
    _Historys = _sceneArg->Ranking;
    const auto canvas = SetUICanvas(CanvasName, order);
    const auto window = canvas->Require("Window");

    const auto close = window->Require<Button>("BTN_Close");
    _BTN_Guide_LBtn = window->Require<Button>("BTN_Guide_L");
    _BTN_Guide_RBtn = window->Require<Button>("BTN_Guide_R");
    _ScrollRect = window->Require<MrlScrollRectPage>("list");
    for (const char* name : {"list/mask/items/item_set", "list/mask/items/item_set (1)"}) {
        const auto set = window->Require(name);
        itemSetList.push_back(set);
        auto& rows = objectList.emplace_back();
        for (const char* row : {"rank01", "rank02", "rank03", "rank04"}) {
            rows.push_back(set->Require(row));
            // Rows start hidden, so the second set shows nothing until page 1 is first reached.
            rows.back()->SetActive(false);
        }
    }

    _ScrollRect->InitializePage(
        PageWidth, 0, Bind(this, &ModalPastRanking::ScrollUpdate), [] {}, UISortOrder::FarmOnScenePager,
        MrlScrollRectPage::UseType::Modal);
    // The page count and the start page are handed over only once the pager reports that it is
    // done.
    co_await Until([this] { return _ScrollRect->IsDone(); });
    _ScrollRect->SetPageNum(_PageCount(), 0);
    _ScrollRect->SetPage(0, -1);

    close->onClick.Add(this, Bind(this, [this] {
                           GameManager::PlaySE(MrlSE::se0002);
                           _SceneDelete();
                       }));
    _BTN_Guide_LBtn->onClick.Add(this, Bind(this, [this] {
                                     GameManager::PlaySE(MrlSE::se0000);
                                     _ScrollRect->AddHScroll(-1, true);
                                 }));
    _BTN_Guide_RBtn->onClick.Add(this, Bind(this, [this] {
                                     GameManager::PlaySE(MrlSE::se0000);
                                     _ScrollRect->AddHScroll(1, true);
                                 }));
    _BTN_Guide_LBtn->Owner()->SetActive(false);
    _BTN_Guide_RBtn->Owner()->SetActive(false);

    // ScrollUpdate returns early for page 0, as NowPage starts there, so the first page has to be
    // filled here.
    _FillPage(0, 0);
    _SetArrows();
    // A new player has no past week yet: say so rather than show an empty box.
    window->Require("TX_None")->SetActive(_Historys.empty());
    canvas->SetActive(true);
    GameManager::SetBackTransBG(true, order - 1);
}

// Writes one page of the list into one set. For page 2 of 9 entries k starts at 8: the first row
// shows entry 8, then k stays at 9 and the other three rows are hidden.
void ModalPastRanking::_FillPage(int objectIndex, int page) {
    int k = page * RowsPerPage;
    for (const auto& row : objectList.at(objectIndex)) {
        const bool isShown = k < CountOf(_Historys);
        row->SetActive(isShown);
        if (!isShown) continue;
        const auto& history = *_Historys.at(k++);
        row->Require<Text>("TX_rankNum")->SetText(Format::Fill(Localize("{0}位"), history.rank));
        row->Require<Text>("TX_date")->SetText(PeriodOf(history));
    }
}

void ModalPastRanking::_SetArrows() {
    _BTN_Guide_LBtn->Owner()->SetActive(NowPage > 0);
    // With an empty list this compares 0 with -1, so both arrows are hidden, as they are for a
    // single page.
    _BTN_Guide_RBtn->Owner()->SetActive(NowPage < _PageCount() - 1);
}

Routine ModalPastRanking::ScrollUpdate(int hIndex, int) {
    if (hIndex == NowPage) co_return;
    NowPage = hIndex;
    if (_Historys.empty()) co_return;
    // Even pages use the first set and odd pages the second. A turn from page 1 to 2 therefore
    // moves the first set and leaves page 1 standing while it slides out.
    const auto& set = itemSetList.at(hIndex % 2);
    // A position past the last page has no entries, so its set is hidden rather than placed.
    if (hIndex >= _PageCount()) {
        set->SetActive(false);
    } else {
        set->SetActive(true);
        // Puts the set at the middle of its page: page 3 gives 700 * 3 + 350 = 2450.
        MrlScrollRect::Place(set, PageWidth * static_cast<float>(hIndex) + PageWidth / 2, 0);
        _FillPage(hIndex % 2, hIndex);
    }
    _SetArrows();
}

void ModalPastRanking::_SceneDelete() {
    // Only the first call goes on, so repeated taps on the close button delete the scene once.
    if (std::exchange(_isClosed, true)) return;
    _sceneArg->Result = ResultType::Close;
    GameManager::SetBackTransBG(false);
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
