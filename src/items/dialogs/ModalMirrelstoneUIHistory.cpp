/*
 * Lists jewel income and spending in tabs, with the total, paid and free balances. Opening fetches
 * a first page of both categories before the canvas is shown; after that OnFrame watches the
 * scrollbar and asks for the open tab's next page at its end. Pages collect in one Log per
 * category, and _BuildRows adds rows only for records whose id is not yet in _SetIDs, so it can
 * run again after each page. CanConnect is off while a page asked for by scrolling is on its way,
 * which holds back both further requests and closing.
 */
#include "items/dialogs/ModalMirrelstoneUIHistory.h"

#include "common/Localize.h"
#include "common/loader/LoadUnit.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalMirrelstoneUIHistory);

namespace {

using LogCategory = ModalMirrelstoneUIHistory::LogCategory;

constexpr int TabCount = 3;
constexpr auto DateFormat = "yyyy/MM/dd HH:mm:ss";
// Templates in the scene: _AddRow clones the first for an income and the second for a spending.
constexpr std::array RowNames{"mirrelstone_log_get", "mirrelstone_log_use", "mirrelstone_log_limit"};
// The icon objects inside a spending row. Each name that IconOf returns has to be among these, or
// the row would show no icon.
constexpr std::array IconNames{"icon_renkin", "icon_shop", "icon_quest", "icon_function", "icon_other"};

// Takes seconds since the Unix epoch and writes them in local time.
std::string DateOf(int unixTime) { return DateTime::Local(unixTime).Format(DateFormat); }

void SetText(const SceneObject& row, std::string_view name, const std::string& text) {
    row.Require<Text>(name)->SetText(text);
}

}  // namespace

void ModalMirrelstoneUIHistory::Create(const Callback<>& actionEnd, int sortOrder, const Ref<JewelBalances>& shop,
                                       const SceneArgument::Handler& actionCallbackEnd) {
    const auto argument = Make<SceneMirrelstoneHistoryArgument>();
    argument->SortOrder = sortOrder;
    argument->Shop = shop;
    argument->ActionEnd = actionEnd;
    argument->CallbackEnd = actionCallbackEnd;
    AddScene<ModalMirrelstoneUIHistory>(argument);
}

// A place with no case of its own gets icon_other, so a new one still shows an icon.
const char* ModalMirrelstoneUIHistory::IconOf(JewelUsePlace usePlace) {
    switch (usePlace) {
        case JewelUsePlace::OutgoBuy:
        case JewelUsePlace::OutgoBuyFunction: return "icon_shop";
        case JewelUsePlace::OutgoUnlock:
        case JewelUsePlace::OutgoFarmAreaExtend: return "icon_function";
        case JewelUsePlace::OutgoBattle: return "icon_quest";
        case JewelUsePlace::OutgoGacha: return "icon_renkin";
        default: return "icon_other";
    }
}

Routine ModalMirrelstoneUIHistory::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    // Load gives null when there is nothing to wait for, and _isTextLoaded then keeps OnDestroy
    // from removing the text.
    const auto load = GameManager::GameText->Load(TextLabel::FILE_MIRRELSTONE);
    // A file that was there already belongs to someone else.
    _isTextLoaded = static_cast<bool>(load);
    co_await Until([&] { return !load || load->IsDone(); });

    // Opened by a link, it has no opener's argument.
    _argument = args.As<SceneMirrelstoneHistoryArgument>();
    // The empty argument stands for sort order 0, no callbacks and no balances, so the code below
    // needs no null checks on it.
    if (!_argument) _argument = Make<SceneMirrelstoneHistoryArgument>();
    _balances = _argument->Shop;
    const auto canvas = SetUICanvas(CanvasName, _argument->SortOrder);
    _scrollbar = Require<Scrollbar>("Scrollbar");
    _details = Require("item/mask/details");
    // A new touch on the list counts as a new scroll.
    PointerEvents::Of(Require("item/mask"))->onDown.Add(this, [this](const PointerEvent&) {
        _isWaitingForScroll = false;
    });

    const auto clickEvents = Make<ClickEvents>();
    for (int no = 1; no <= TabCount; ++no) {
        // The number is captured by value, as the loop variable is gone by the time of a tap. It
        // equals the LogCategory value, so tab 1 is Buy and _SelectTab can cast it.
        clickEvents->AddClick(0, Require<Button>(fmt::format("contents/tab_off/tab0{}", no)),
                              Bind(this, [this, no] { return _OnTab(no); }), {}, {}, MrlSE::se0001);
        Require(fmt::format("contents/tab_on/tab0{}", no))->SetActive(false);
    }
    Require("contents/tab_on/tab01")->SetActive(true);
    // The third tab is hidden in both its forms, so a tap cannot select Limit.
    Require("contents/tab_on/tab03")->SetActive(false);
    Require("contents/tab_off/tab03")->SetActive(false);
    // The templates stay hidden themselves; _CopyRow switches on each clone.
    for (const char* name : RowNames) Require(name)->SetActive(false);

    // Neither call builds rows: _BuildRows runs once below, when both logs have had their first
    // page. If one fails, its message is shown and the dialog still opens with what arrived.
    co_await _Fetch(LogCategory::Buy, 0, false);
    co_await _Fetch(LogCategory::Use, 0, false);

    clickEvents->AddClick(0, Require<Button>("BTN_Close"), Bind(this, &ModalMirrelstoneUIHistory::_OnClose), {}, {},
                          ClickEvents::CloseSound);
    _BuildRows();
    canvas->SetActive(true);
    CanConnect = true;
}

// Asks for up to GetNum records from start on and appends them to the category's log. The log
// changes only on success, so after a failure the same start can be asked for again.
Routine ModalMirrelstoneUIHistory::_Fetch(LogCategory category, int start, bool isRebuild) {
    Ref<MirrelActionResult> result;
    Log& log = _LogOf(category);
    if (category == LogCategory::Buy) {
        const auto action = Make<ActionJewelHistoryIncome>(start, GetNum);
        co_await action->ASyncExecute();
        result = action->Result;
        if (result->IsOk()) {
            std::ranges::copy(action->Items, std::back_inserter(log.income));
            log.all = action->countAll;
            // Only fills a gap: balances given by the opener, or kept from an earlier page, are
            // not replaced. A spending page brings none.
            if (!_balances) {
                _balances = Make<JewelBalances>();
                _balances->jewelPay = action->balance;
                _balances->jewelFree = action->balanceFree;
            }
        }
    } else {
        const auto action = Make<ActionJewelHistoryOutgo>(start, GetNum);
        co_await action->ASyncExecute();
        result = action->Result;
        if (result->IsOk()) {
            std::ranges::copy(action->Items, std::back_inserter(log.outgo));
            log.all = action->countAll;
        }
    }
    if (result->IsOk() && isRebuild) {
        _BuildRows();
        // The new rows are laid out at the end of this frame, and the scrollbar follows them in the next.
        co_await NextFrame();
    } else if (!result->IsOk()) {
        // The flag keeps OnFrame from sending the same request again on the next frame, while the
        // scrollbar still stands at the end.
        ModalCommon::Create(result->Message, {}, false, SceneModal::GetTopSortingOrder());
        _isWaitingForScroll = true;
    }
    CanConnect = true;
}

void ModalMirrelstoneUIHistory::OnFrame() {
    if (!CanConnect || !_scrollbar) return;
    // Having left the end, the list may ask again when it comes back.
    if (_scrollbar->Value() > 0) _isWaitingForScroll = false;
    const Log& log = _LogOf(_category);
    // The scrollbar reads 1 at the top and 0 at the end. Loaded is also the next start: with 23
    // records in all, pages are asked for from 0, 10 and 20, and at 23 the requests stop.
    if (_scrollbar->Value() > 0 || _isWaitingForScroll || log.Loaded() >= log.all) return;
    // Cleared before the routine starts, so the next frame cannot ask for the same page; _Fetch
    // sets it again when it ends, on failure too.
    CanConnect = false;
    StartRoutine(this, _Fetch(_category, log.Loaded(), true));
}

Routine ModalMirrelstoneUIHistory::_OnTab(int no) {
    _SelectTab(no);
    co_return;
}

void ModalMirrelstoneUIHistory::_SelectTab(int no) {
    // Back to the top first: left at 0, the scrollbar would have OnFrame ask for another page of
    // the new tab at once.
    _scrollbar->SetValue(1);
    // Has to come before _category changes, as it uses the old value to find the tab to switch
    // off.
    Require(fmt::format("contents/tab_on/tab0{}", ToInt(_category)))->SetActive(false);
    Require(fmt::format("contents/tab_on/tab0{}", no))->SetActive(true);
    _category = static_cast<LogCategory>(no);
    for (const auto& row : std::exchange(_rows, {}))
        if (row) row->Destroy();
    // The ids belong to the rows just destroyed. Kept, they would stop _BuildRows from making
    // those rows again when the player returns to the tab.
    _SetIDs.clear();
    _isWaitingForScroll = false;
    _BuildRows();
}

// Rewrites the balances each time but only adds to the rows, in the order the records arrived. The
// insertion into _SetIDs succeeds once per id, so a record that comes twice, as when pages
// overlap, gets one row. Without balances, paid and free show 0.
void ModalMirrelstoneUIHistory::_BuildRows() {
    Require<Text>("ravedaravo/TX_Num")->SetText(std::to_string(GameManager::UserData->Profile->jewel));
    Require<Text>("ravedaravo_detail/TX_num1")->SetText(std::to_string(_balances ? _balances->jewelPay : 0));
    Require<Text>("ravedaravo_detail/TX_num2")->SetText(std::to_string(_balances ? _balances->jewelFree : 0));
    const Log& log = _LogOf(_category);
    if (_category == LogCategory::Buy) {
        for (const auto& record : log.income)
            if (_SetIDs.insert(record->id).second) _AddRow(*record);
    } else if (_category == LogCategory::Use) {
        for (const auto& record : log.outgo)
            if (_SetIDs.insert(record->id).second) _AddRow(*record);
    }
}

// Keeps a handle to the clone in _rows, which is how _SelectTab finds what to destroy.
Handle<SceneObject> ModalMirrelstoneUIHistory::_CopyRow(std::string_view templateName) {
    const auto row = Require(templateName)->Clone(_details);
    row->SetActive(true);
    _rows.push_back(row);
    return row;
}

void ModalMirrelstoneUIHistory::_AddRow(const JewelHistoryIncomeItem& record) {
    const auto row = _CopyRow(RowNames[0]);
    SetText(*row, "TX_text", record.note);
    SetText(*row, "TX_num_date", DateOf(record.registTime));
    // Whether an expiry should show is open, so it is filled in but stays hidden.
    if (record.expireTime >= 1) SetText(*row, "TX_num_limit", DateOf(record.expireTime));
    row->Require("TX_limit")->SetActive(false);
    row->Require("TX_num_limit")->SetActive(false);
}

void ModalMirrelstoneUIHistory::_AddRow(const JewelHistoryOutgoItem& record) {
    const auto row = _CopyRow(RowNames[1]);
    SetText(*row, "TX_text", record.note);
    SetText(*row, "TX_num_date", DateOf(record.registTime));
    SetText(*row, "TX_mirrel", Format::Fill(Localize("{0} 消費"), record.usePoint));
    // A string_view, so that the comparison below is by characters and not by pointer.
    const std::string_view shown = IconOf(record.usePlace);
    for (const char* icon : IconNames) row->Require(icon)->SetActive(icon == shown);
}

Routine ModalMirrelstoneUIHistory::_OnClose() {
    // A tap while a page is on its way is dropped, not kept for later, and the player has to tap
    // again.
    if (!CanConnect) co_return;
    _argument->ActionEnd.CallIfSet();
    DeleteScene();
}

void ModalMirrelstoneUIHistory::OnDestroy() {
    // Removes the text only if this dialog loaded it, and checks that GameText is still there.
    if (_isTextLoaded && GameManager::GameText) GameManager::GameText->Remove(TextLabel::FILE_MIRRELSTONE);
}

}  // namespace MrlApp::Parts::UI
