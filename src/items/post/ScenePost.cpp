/*
 * Runs the post box screen: its start, buttons, sorting and filter, the picking of entries, and
 * the switch between receiving and selling. OnStart readies the sort choice and the filter, awaits
 * the first fetch, then sets up texts, buttons and counters before the canvas is shown. Picks are
 * kept as post ids in _selectList, while the built cells sit in _dicItems by page times ten plus
 * place, so _curPage alone tells which cells an action touches. Whatever changes the picks or the
 * mode must then refresh the buttons, through _UpdateBtn for the current page or
 * _UpdateItemSelected for all built cells.
 */
#include "items/post/ScenePost.h"

#include "common/Localize.h"
#include "common/loader/LoadUnit.h"
#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/ListboxData.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "data/user/UserPost.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/dialogs/ModalRefine.h"
#include "items/post/ModalPostLog.h"
#include "items/post/PostItem.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "texts/Common.h"
#include "texts/Post.h"
#include "tutorial/TutorialManager.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Post {

using namespace UI;
using Tutorial::SceneNo;

REGISTER_COMPONENT(ScenePost);

namespace {

// Must equal PageGrid::PerPage: BuildPages makes the keys with that one, and the loops here find
// the cells with this one.
constexpr int PageItemNum = 10;
constexpr auto RefineMarker = "BTN_Refine/IMG_btn_bg_on";

}  // namespace

void ScenePost::Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ScenePostArgument>();
    argument->ActionHome = actionHome;
    argument->CallbackEnd = actionEnd;
    AddScene<ScenePost>(argument);
}

Routine ScenePost::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await Until(Farm::IsFarmFadeOutEnd);
    _sceneArg = args.As<ScenePostArgument>();
    // Gives _ActionHome an argument to read even when the scene was opened without one of this
    // type; its callback is then simply unset.
    if (!_sceneArg) _sceneArg = Make<ScenePostArgument>();
    co_await GameMasterData::LoadListboxData("post", [this](Ref<ListboxData> choices) { _listbox = choices; });

    // This is the option's own sort record, so writing its index changes the player's setting.
    _sortOpt = GameManager::UserData->Option->GetSort(UserOption::SortType::Post);
    // A saved choice that the table does not have is the default one.
    const int choices = _listbox ? CountOf(_listbox->Items) : 0;
    // With four choices, a saved 5 or -1 is replaced by defaultIndex; without a table, or with a
    // default past its end, the index becomes 0.
    if (_sortOpt->index < 0 || _sortOpt->index >= choices)
        _sortOpt->index =
            static_cast<std::int16_t>(_listbox && _listbox->defaultIndex < choices ? _listbox->defaultIndex : 0);
    _refineData = ModalRefine::GetRefineData(RefineDispType::Post);
    _postData = GameManager::UserData->Post;
    // Awaited here because the steps below read pageAll to decide which buttons start grey.
    co_await _ConnectActionUserPost(-1);

    const Ref<GameText> store = GameManager::GameText;
    // Load may hand back nothing to wait for, and then the texts are read at once.
    if (const auto unit = store->Load(TextLabel::FILE_POST)) co_await Until([unit] { return unit->IsDone(); });
    _textList = Make<TextList>();
    // The texts are taken before Remove drops the file from the store.
    _textList->Texts = store->GetTextList(TextLabel::FILE_POST)->Texts;
    store->Remove(TextLabel::FILE_POST);

    _thumbMgr = Make<ThumbnailManager>();
    _clickEvents = Make<ClickEvents>();
    Require<Canvas>(CanvasName)->sortingOrder = UISortOrder::WarehouseBase;
    _SetupButtons();
    Require(RefineMarker)->SetActive(_refineData->IsRefine());
    Watch(this, [] { return GameManager::UserData->Post->numAll; }, [this](int) { _UpdatePostNum(); });
    // Paired so that a change of either number, the stock or its limit, redraws the counter.
    const auto stock = [] {
        const UserProfile& profile = *GameManager::UserData->Profile;
        return std::pair(profile.warehouseNum, profile.warehouseMax);
    };
    Watch(this, stock, [this](std::pair<int, int>) { _UpdateStockNum(); });
    const auto warnings = [] {
        const UserPost& post = *GameManager::UserData->Post;
        return std::pair(post.ExpireWarningNum, post.ExpireWarningMPNum);
    };
    Watch(this, warnings, [this](std::pair<int, int>) { _UpdateWorningNum(); });
    _SetupSort();
    // Collecting starts off, as the list is set up only further down.
    _UpdateReceiveBtn(false, false);
    if (_postData->pageAll == 0) {
        Require<Button>("BTN_ReceiveAll")->SetInteractable(false);
        Require<Button>("BTN_SelectAll")->SetInteractable(false);
        for (const char* icon : {"IMG_Icn_SelectItem", "IMG_Icn_Filter"}) Require(icon)->SetActive(false);
    }
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &ScenePost::_SceneDelete));
    // Runs beside this routine, not awaited, so the tutorial and the fade do not wait for the
    // list.
    StartRoutine(this, _SetupScrollView());
    StartTutorial(SceneNo::Post);
    co_await Until(Farm::IsFarmFadeOutEnd);
    // Shown only once the farm has faded out and the buttons and counters are set up; the fade in
    // comes after it.
    Require(CanvasName)->SetActive(true);
    Farm::FarmFadeIn();
}

void ScenePost::_SetupButtons() {
    const auto add = [this](const char* name, MrlSE sound, auto action) {
        _clickEvents->AddClick(0, Require<Button>(name), nullptr, Bind(this, action), {}, sound);
    };
    add("BTN_Home", MrlSE::se0000, [this] { _ActionHome(); });
    add("BTN_SelectAll", MrlSE::se0000, [this] { _ActionSelectAll(); });
    add("BTN_SelectClear", MrlSE::se0000, [this] { _ActionSelectClear(); });
    add("BTN_Help", MrlSE::se0000, [this] { _ActionHelp(); });
    add("BTN_Guide_L", MrlSE::se0001, [this] { _mrlScrollRect->AddHScroll(-1); });
    add("BTN_Guide_R", MrlSE::se0001, [this] { _mrlScrollRect->AddHScroll(1); });
    add("BTN_Log", MrlSE::se0000, [this] { _ActionLog(); });
    add("BTN_ReceiveAll", MrlSE::se0000, [this] { _ActionReceiveAll(); });
    // The grey Collect all, Sell and Pick page say why, where a tap on an empty box went unanswered.
    Require<Button>("BTN_ReceiveAll")->onRefusedClick.Add(this, Bind(this, [this] {
                                                              // One button serves both modes, so the mode at the
                                                              // moment of the tap picks the reason.
                                                              _SayWhyGrey(_isSellMode ? GreyButton::Sell
                                                                                      : GreyButton::Collect);
                                                          }));
    Require<Button>("BTN_SelectAll")->onRefusedClick.Add(this, Bind(this, [this] { _SayWhyGrey(GreyButton::Pick); }));
    _clickEvents->AddClick(0, Require<Button>("BTN_Refine"), Bind(this, &ScenePost::_ActionRefine));

    const auto tab = [this](const char* name, void (ScenePost::*action)()) {
        // Switching tabs changes two toggles, one off and one on; only the one turned on changes
        // the mode.
        Require<Toggle>(name)->onValueChanged.Add(this, Bind(this, [this, action](bool isOn) {
                                                      if (isOn) (this->*action)();
                                                  }));
    };
    tab("TG_Category01", &ScenePost::_ActionListMode);
    tab("TG_Category02", &ScenePost::_ActionSellMode);
}

void ScenePost::_SayWhyGrey(GreyButton button) {
    std::string_view why;
    // The order of the cases matters. While the box has pages, Pick page is live and Collect all
    // too, which leaves Sell with nothing picked as the grey button, so this reason needs no look
    // at `button`.
    if (_postData && _postData->pageAll > 0)
        why = "売るものを選んでから売却してください。";
    else if (_refineData && _refineData->IsRefine())
        why = "絞り込みに合うものがポストにありません。";
    else if (button == GreyButton::Collect)
        why = "ポストは空です。受け取るものがありません。";
    else if (button == GreyButton::Sell)
        why = "ポストは空です。売るものがありません。";
    else
        why = "ポストは空です。選ぶものがありません。";
    UICommonMessage::SayWhileGrey(Require<Button>(button == GreyButton::Pick ? "BTN_SelectAll" : "BTN_ReceiveAll"),
                                  Localize(why), UISortOrder::ItemDetail);
}

void ScenePost::_SetupSort() {
    const auto dropdown = Require<Dropdown>("DD_Sort");
    // Without choices there is nothing to sort by, so the dropdown is hidden and not watched;
    // _RequestSort then asks for New.
    if (!_listbox || _listbox->Items.empty()) return dropdown->Owner()->SetActive(false);
    dropdown->ClearOptions();
    dropdown->AddOptions(_listbox->Names());
    // Set before the watch starts, so the saved choice does not count as a new one.
    dropdown->SetValue(_sortOpt->index);
    const auto onChoice = [this](int index) {
        // Choosing the current order again must not reload the page, and an index outside the
        // table must not be saved.
        if (index == _sortOpt->index || index < 0 || index >= CountOf(_listbox->Items)) return;
        _sortOpt->index = static_cast<std::int16_t>(index);
        GameManager::UserData->Option->SetModify();
        // Before the list exists the choice is only stored; there is no page to reload.
        if (!_mrlScrollRect) return;
        const int page = _curPage;
        _ReloadPage(false, false);
        // Nothing of the page is held now, so setting it again fetches its block in the new order.
        _curPage = -1;
        // Returns to the page the player was on; _curPage is -1 until a page is set, hence the
        // floor of 0.
        _mrlScrollRect->SetPageAndNum(_mrlScrollRect->HPageNum(), 0, std::max(page, 0), -1);
    };
    Watch(this, [dropdown] { return dropdown->Value(); }, onChoice);
}

void ScenePost::_UpdatePostNum() {
    Require("IMG_Sousuu_post")->Require<Text>("TX_SousuuNum")->SetText(Format::Grouped(_postData->numAll));
}

void ScenePost::_UpdateStockNum() {
    const UserProfile& profile = *GameManager::UserData->Profile;
    std::string text = Utility::GetCommonText(TextLabel::COMMON_FMT_MIN_MAX);
    text = Strings::Replace(text, "#min#", std::to_string(profile.warehouseNum));
    // A held limit wins over the profile's. If a sale raises the limit from 100 to 110 while 100
    // is held, the counter goes on showing 100 until _ReleaseStockMax.
    text = Strings::Replace(text, "#max#", std::to_string(_heldStockMax.value_or(profile.warehouseMax)));
    Require("IMG_Sousuu_warehouse")->Require<Text>("TX_SousuuNum")->SetText(text);
}

void ScenePost::_ReleaseStockMax() {
    _heldStockMax.reset();
    _UpdateStockNum();
}

void ScenePost::_UpdateWorningNum() {
    const auto warning = Require("IMG_worning_DeleteItem");
    const UserPost& post = *GameManager::UserData->Post;
    // One kind of expiring entry is enough to show the warning; both numbers are written, a zero
    // included.
    warning->SetActive(post.ExpireWarningNum >= 1 || post.ExpireWarningMPNum >= 1);
    warning->Require<Text>("TX_Nomal")->SetText(std::to_string(post.ExpireWarningNum));
    warning->Require<Text>("TX_TimeLimited")->SetText(std::to_string(post.ExpireWarningMPNum));
}

void ScenePost::_ActionHome() {
    _sceneArg->ActionHome.CallIfSet(true);
    _SceneDelete();
}

void ScenePost::_ActionHelp() { HelpModalList::Create(HelpId::Post_Info, {}, UISortOrder::ItemDetail); }

void ScenePost::_ActionLog() { ModalPostLog::Create(_thumbMgr, _RootColorTable); }

void ScenePost::_SceneDelete() {
    // The hub menu's callback may outlast the screen.
    if (IsDestroyed()) return;
    DeleteScene();
    if (_thumbMgr) _thumbMgr->Dispose();
    // _dicItems and _tmpList both hold references to cells, so both are emptied to let the cells
    // go.
    _dicItems.clear();
    _tmpList.clear();
    _selectList.clear();
}

Routine ScenePost::_ActionRefine() {
    const auto closed = UIUtility::CreateWaitProcedure();
    ModalRefine::Create(RefineDispType::Post, closed->EndModal(), UISortOrder::ItemDetail);
    co_await closed;
    const auto answer = closed->Argument<ModalRefineArgment>();
    // A dialog closed without an answer, or with nothing changed, leaves the filter and the page
    // as they are.
    if (!answer || !answer->IsUpdate) co_return;
    // Replaced before the reload, as the request methods below read the filter from here.
    _refineData = answer->Data;
    _ReloadPage(true, false);
    Require(RefineMarker)->SetActive(_refineData->IsRefine());
}

void ScenePost::StartTutorial(SceneNo sceneNo) {
    GameManager::TutorialMgr()->StartTutorial(sceneNo, Bind(this, &ScenePost::_OnTutorialRequestCallback));
}

bool ScenePost::_OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request) {
    if (request->targetType == Tutorial::TargetType::UIItemObject) {
        for (const auto& [key, item] : _dicItems) {
            // Takes the first built cell with the wanted item and points at its Receive button;
            // empty places are skipped.
            if (!item->Data || item->Data->itemId != request->findTargetValue) continue;
            request->targetObject = item->GO->Find("BTN_Receive");
            break;
        }
    }
    return Tutorial::LocateBelow(Owner())(request);
}

// ---- What a request asks for

PostSort ScenePost::_RequestSort() const {
    if (!_listbox || _listbox->Items.empty()) return PostSort::New;
    // An index that does not fit the table falls back to its first row.
    const int index = _sortOpt->index >= 0 && _sortOpt->index < CountOf(_listbox->Items) ? _sortOpt->index : 0;
    // The row's type is what is asked for, not its position: a row at index 2 with type 5 asks for
    // PostSort 5.
    return static_cast<PostSort>(_listbox->Items[index]->type);
}

RestrictPeriod ScenePost::_RequestPeriod() const {
    return _refineData ? _refineData->GetRestrictPeriod() : RestrictPeriod::All;
}

RestrictCategory ScenePost::_GetCategory() const {
    if (!_refineData || !_refineData->IsRefine()) return RestrictCategory::All;
    const bool isItem = _refineData->IsCategoryFlag(RefineData::CategoryType::Item);
    const bool isOther = _refineData->IsCategoryFlag(RefineData::CategoryType::Other);
    // Both ticked or neither ticked narrows nothing, so either way the whole box is asked for.
    if (isItem == isOther) return RestrictCategory::All;
    return isItem ? RestrictCategory::Item : RestrictCategory::Other;
}

RestrictRoute ScenePost::_RequestRoute() const {
    // A plain cast, so the numbers that GetRoot returns have to match those of RestrictRoute.
    return _refineData ? static_cast<RestrictRoute>(_refineData->GetRoot()) : RestrictRoute::All;
}

// ---- Selection

bool ScenePost::_IsSelected(const PostItem& item) const {
    // Compares ids, not cells, so a pick holds when its cell is built anew or its page is not the
    // current one.
    return item.Data && std::ranges::count(_selectList, item.Data->id) > 0;
}

void ScenePost::_ActionTapThumbnail(Ref<PostItem> item) {
    if (!item->Data) return;
    GameManager::PlaySE(MrlSE::se0000);
    _ChangeSelect(item);
}

void ScenePost::_ChangeSelect(const Ref<PostItem>& item) {
    if (!item->Data) return;
    if (_IsSelected(*item)) {
        std::erase(_selectList, item->Data->id);
    } else {
        // Tested only when adding, so a picked entry can always be let go. The return leaves the
        // picks and the buttons untouched.
        if (_isSellMode && item->SalePrice() < 1) {
            // A grey letter that a tap passes over would leave the player guessing why.
            const bool isItem = item->Data->type == DataType::Farm;
            UICommonMessage::Create(Localize(isItem ? "このアイテムは売れません。" : "売れるのはアイテムだけです。"),
                                    {}, UISortOrder::ItemDetail);
            return;
        }
        _selectList.push_back(item->Data->id);
    }
    // Asks the list again after the change, so one call serves both picking and letting go.
    item->SetSelectFrame(_IsSelected(*item));
    _UpdateBtn();
}

void ScenePost::_ActionPressThumbnail(Ref<PostItem> item) {
    if (!item->Data) return;
    GameManager::PlaySE(MrlSE::se0000);
    ModalItemDetail::CreateCommon(item, _thumbMgr, {}, false, UISortOrder::ItemDetail);
}

bool ScenePost::_IsCurrentPageItemSelected() const {
    // Page 2 covers keys 20 to 29. Places without a built cell are passed over, and with _curPage
    // at -1 the keys are negative, where no cell sits.
    for (int key = _curPage * PageItemNum; key < (_curPage + 1) * PageItemNum; ++key) {
        if (const auto item = _dicItems.Get(key); item && _IsSelected(*item)) return true;
    }
    return false;
}

void ScenePost::_ActionSelectAll() {
    if (_postData->pageAll == 0) return;
    for (int key = _curPage * PageItemNum; key < (_curPage + 1) * PageItemNum; ++key) {
        const auto item = _dicItems.Get(key);
        // Skipping what is already picked keeps each id in the list once.
        if (!item || !item->Data || _IsSelected(*item)) continue;
        // Follows the same rule as a single tap, but without a message for each entry passed over.
        if (_isSellMode && item->SalePrice() < 1) continue;
        _selectList.push_back(item->Data->id);
        item->SetSelectFrame(true);
    }
    _UpdateBtn();
    // Where the page holds nothing that sells, the pick would pass unseen.
    if (_isSellMode && !_IsCurrentPageItemSelected())
        UICommonMessage::Create(Localize("このページに売れるものはありません。"), {}, UISortOrder::ItemDetail);
}

void ScenePost::_ActionSelectClear() {
    if (_postData->pageAll == 0) return;
    for (int key = _curPage * PageItemNum; key < (_curPage + 1) * PageItemNum; ++key) {
        const auto item = _dicItems.Get(key);
        if (!item || !item->Data) continue;
        // Only this page's ids are taken out; picks made on other pages stay.
        std::erase(_selectList, item->Data->id);
        item->SetSelectFrame(false);
    }
    _UpdateSelectBtn(false);
    // The box has pages, as tested at the top, so Collect all stays live in list mode.
    _UpdateReceiveBtn(false, true);
}

void ScenePost::_UpdateSelectBtn(bool isSelected) {
    // Select and clear take turns: one is shown exactly when the other is hidden.
    Require("BTN_SelectAll")->SetActive(!isSelected);
    Require<Button>("BTN_SelectAll")->SetInteractable(_postData && _postData->pageAll > 0);
    Require("BTN_SelectClear")->SetActive(isSelected);
}

void ScenePost::_UpdateReceiveBtn(bool isSelectedItem, bool isReceive) {
    const auto button = Require<Button>("BTN_ReceiveAll");
    const bool isFilter = _refineData && _refineData->IsRefine();
    Require("IMG_Icn_SelectItem")->SetActive(!_isSellMode && isSelectedItem);
    // The icon tells what a tap collects in list mode: the picks if there are any, else what the
    // filter lets through, else everything, with no icon.
    Require("IMG_Icn_Filter")->SetActive(!_isSellMode && !isSelectedItem && isFilter);
    // Selling needs a pick. Collecting does not, as without one it takes all, so there only
    // `isReceive` counts.
    button->SetInteractable(_isSellMode ? isSelectedItem : isReceive);
}

void ScenePost::_UpdateBtn() {
    const bool isSelected = _IsCurrentPageItemSelected();
    _UpdateSelectBtn(isSelected);
    _UpdateReceiveBtn(isSelected, true);
}

void ScenePost::_UpdateItemSelected() {
    if (_postData->pageAll < 1) {
        _UpdateSelectBtn(false);
        _UpdateReceiveBtn(false, false);
        return;
    }
    bool isSelected = false;
    // Goes over all built cells, not just the current page, so that a neighbouring page is already
    // right when scrolled to.
    for (const auto& [key, item] : _dicItems) {
        if (!item->Data) continue;
        const bool isOn = _IsSelected(*item);
        item->SetSelectFrame(isOn);
        // Whole division gives the page back: key 27 is on page 2. Picks on other pages get their
        // frame but do not count for the buttons.
        if (isOn && key / PageItemNum == _curPage) isSelected = true;
        item->SetReceive(!_isSellMode);
        const bool isSellable = item->SalePrice() > 0;
        // Only sale mode greys a cell, and there each cell shows either the grey cover or its
        // price.
        item->SetDisable(_isSellMode && !isSellable);
        item->SetSellPrice(_isSellMode && isSellable);
    }
    _UpdateSelectBtn(isSelected);
    _UpdateReceiveBtn(isSelected, true);
}

// ---- Modes

void ScenePost::_ActionListMode() {
    // Does nothing when list mode is already on, so the sound and the signboard's leaving
    // animation play only on a real change.
    if (!std::exchange(_isSellMode, false)) return;
    GameManager::PlaySE(MrlSE::se0000);
    // Picks do not carry over between the modes. The list is emptied before the redraw, which
    // reads both it and the new mode.
    _selectList.clear();
    _UpdateItemSelected();
    Require<Text>("TXM_ReceiveAll")->SetText(_textList->Get(TextLabel::POST_BTN_RECEIVE_ALL));
    const auto signboard = Require("Signboard_Sale");
    const auto animator = signboard->GetComponent<Animator>();
    StopAndClear(_disposable);
    animator->Play("signboard_anim_out");
    // The signboard stays active until its leaving animation has ended, and only then is hidden;
    // the job is kept so that a switch back can stop it.
    _disposable = StartRoutine(signboard, Utility::AnimStopWaitCoroutine(animator, "signboard_anim_end",
                                                                         [signboard] { signboard->SetActive(false); }));
    Require("BTN_Log")->SetActive(true);
}

void ScenePost::_ActionSellMode() {
    if (std::exchange(_isSellMode, true)) return;
    GameManager::PlaySE(MrlSE::se0000);
    _selectList.clear();
    _UpdateItemSelected();
    Require<Text>("TXM_ReceiveAll")->SetText(_textList->Get(TextLabel::POST_BTN_SALE));
    const auto signboard = Require("Signboard_Sale");
    // Stops a hide still waiting from the last switch to list mode, which would otherwise put away
    // the signboard shown on the next line.
    StopAndClear(_disposable);
    signboard->SetActive(true);
    signboard->GetComponent<Animator>()->Play("signboard_anim_in");
    Require("BTN_Log")->SetActive(false);
}

}  // namespace MrlApp::Scenes::Post
