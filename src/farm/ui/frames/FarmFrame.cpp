/*
 * Creates the hub menu, the head-up frame and the mode bar, and passes the farm's calls on to
 * them. Each piece is a scene that starts on its own time, so its handle is filled by a begin
 * callback and checked before use. Choices in the hub menu come back through _SelectMenuCallback
 * and start a mode on FarmFunction or hide the farm for another screen. MoveOut and MoveIn swap
 * the menu and frame with the bar, while HomeCallback restores the farm after a screen.
 */
#include "farm/ui/frames/FarmFrame.h"

#include "core/Screens.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/frames/UIMyFarmFrame.h"
#include "farm/ui/frames/UIMyFarmSubFrame.h"
#include "farm/ui/frames/UIOtherFarmFrame.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Farm {

namespace {

// A null piece gives null, which spares the three Find methods their own checks.
Handle<SceneObject> FindGameObject(const Handle<Component>& piece, const std::string& findName) {
    return piece ? piece->Find(findName) : nullptr;
}

}  // namespace

// Once setup has completed, further calls return at once. The bar is created only after the other
// two have begun, and the wait does not include it, so _modeMenu may still be null when this ends.
Routine FarmFrame::InitData() {
    if (_isSetup) co_return;
    UI::MenuUIFarm::Create(Bind(this, &FarmFrame::_SelectMenuCallback), Bind(this, &FarmFrame::_BiginMenuCallback));
    _CreateFrame();
    co_await Until([this] { return _mainMenu && _farmFrame; });
    FarmUIModeMenu::Create(_farmMgr, Bind(this, &FarmFrame::_BiginModeMenuCallback));
    _isSetup = true;
}

void FarmFrame::_CreateFrame() {
    // Ownership is tested first: IsSubFarm only matters on the player's own farm. The three Create
    // functions must keep the same signature, or this choice between them no longer compiles.
    const auto create = !_farmMgr->IsMyFarm()   ? UIOtherFarmFrame::Create
                        : _farmMgr->IsSubFarm() ? UIMyFarmSubFrame::Create
                                                : UIMyFarmFrame::Create;
    create(_farmMgr, Bind(this, &FarmFrame::_BiginFrameCallback), Bind(this, &FarmFrame::_SelectFrameCallback),
           Bind(this, &FarmFrame::HomeCallback));
}

void FarmFrame::_BiginMenuCallback(const Ref<SceneArgument>&) { _mainMenu = UI::MenuUIFarm::GetComponent(); }

void FarmFrame::_BiginFrameCallback(const Ref<SceneArgument>& arg) {
    _farmFrame = arg.As<UIFrameBaseArgment>()->Component;
}

// The bar starts hidden, as no mode is running yet. Going through SetActiveModeMenu also clears
// its messages and item displays.
void FarmFrame::_BiginModeMenuCallback(const Ref<SceneArgument>&) {
    _modeMenu = FarmUIModeMenu::GetComponent();
    SetActiveModeMenu(false);
}

void FarmFrame::_SelectMenuCallback(SelectType selectType, const Ref<IReturnListData>& data,
                                    const ReturnListAction& actionReturn) {
    FarmFunction& function = *_farmMgr->FarmFunction;
    switch (selectType) {
        // None means back to the farm, so it leaves here without the check below, as does the
        // default case.
        case SelectType::None: return HomeCallback();
        case SelectType::Move: function.StartMoveMode(nullptr); break;
        case SelectType::Receive: function.StartReceiveMode(); break;
        case SelectType::Attach: function.StartAttachMode(nullptr, {}); break;
        case SelectType::Sell: function.StartSellMode(nullptr); break;
        case SelectType::StorePut: function.StartStorePutMode(data, actionReturn); break;
        // The menu marks its own selection.
        default: return _SceneHide(SelectType::None);
    }
    // The menu has made way for a mode that the farm was too busy to start.
    if (function.NowProcessing() != FarmFunction::ProcessingType::FarmMode) _mainMenu->MoveIn();
}

// Only a choice that opens a screen hides the farm; for the others nothing is done here.
void FarmFrame::_SelectFrameCallback(bool isScene) {
    if (isScene) _SceneHide(SelectType::OtherScene);
}

void FarmFrame::_SceneHide(SelectType selectType) { _farmMgr->FarmFunction->StartScene(false, selectType); }

void FarmFrame::HomeCallback(bool isActiveFrame) {
    if (!_farmMgr) return;
    _farmMgr->FarmFunction->EndScene(isActiveFrame);
    UI::MenuUIFarm::HomeCallback();
    // Screens opened past the Menu (the guild's, from the board) put its button away; the farm is shown again here,
    // so the button comes back with it, or nothing would ever bring it back.
    if (const auto menu = UI::MenuUIFarm::GetComponent()) menu->SetActiveMenu(true);
    // A guild's master may have answered while the player was on another screen.
    Registry::Get(Keys::TellGuildApplicationAnswer).CallIfSet(nullptr);
}

void FarmFrame::MoveOut(bool isMenu) {
    _MoveOutFrame();
    if (isMenu) _MoveOutMenu();
}

// The bar is made active before it is filled, because its message may play an animation and a
// hidden animator stands still.
void FarmFrame::MoveOut(ModeType modeType, const SelectAction& actionSelect, const std::string& message,
                        const std::string& messageFix) {
    MoveOut(true);
    SetActiveModeMenu(true);
    ChangeModeMenu(modeType, actionSelect, message, messageFix);
}

void FarmFrame::MoveIn(bool isFrame) {
    if (isFrame) _MoveInFrame();
    _MoveInMenu();
    SetActiveModeMenu(false);
}

// A slide still running is stopped first, so that the end of an old one cannot act on the frame
// after a newer call. The frame is switched off only when its slide has finished.
void FarmFrame::_MoveOutFrame() {
    StopAndClear(_disposable);
    if (!_farmFrame || !_farmFrame->IsLive()) return;
    _disposable = StartRoutine(_farmMgr, _farmFrame->FrameOut(), Bind(this, [this] { SetActiveFrame(false); }));
}

void FarmFrame::_MoveInFrame() {
    StopAndClear(_disposable);
    if (!_farmFrame) return;
    // The frame was switched off at the end of its exit, so it has to be active again before it
    // can slide in.
    SetActiveFrame(true);
    _disposable = StartRoutine(_farmMgr, _farmFrame->FrameIn());
}

void FarmFrame::_MoveOutMenu() {
    if (_mainMenu) _mainMenu->MoveOut({});
}

void FarmFrame::_MoveInMenu() {
    if (_mainMenu) _mainMenu->MoveIn({});
}

void FarmFrame::SetActiveFrame(bool isShow) {
    if (_farmFrame) _farmFrame->Owner()->SetActive(isShow);
}

// The two pieces are checked separately, so one that has begun gets the call even if the other has
// not. The notice methods below do the same.
void FarmFrame::LockMenuUpdate() {
    if (_farmFrame) _farmFrame->OnLockUpdate();
    if (_mainMenu) _mainMenu->OnLockUpdate();
}

void FarmFrame::SetNotice(const Ref<UserNotice>& notice) {
    if (_farmFrame) _farmFrame->SetNotice(notice);
    if (_mainMenu) _mainMenu->SetNotice(notice);
}

void FarmFrame::SetNoticeType(const std::vector<NoticeType>& types) {
    if (_farmFrame) _farmFrame->SetNoticeType(types);
    if (_mainMenu) _mainMenu->SetNoticeType(types);
}

void FarmFrame::UpdateThumbnail() {
    if (_farmFrame) _farmFrame->UpdateThumbnail();
}

void FarmFrame::SetHiokuri(bool isOn) {
    // The cast gives null for another kind of frame, and the call is then dropped.
    if (const auto frame = _farmFrame.As<UIMyFarmFrame>()) frame->SetHiokuriInteractible(isOn);
}

void FarmFrame::ChangeSelectMenu(SelectType selectType) {
    if (_mainMenu) _mainMenu->ChangeSelect(selectType);
}

void FarmFrame::SetCloseMenu() {
    if (_mainMenu && _mainMenu->Owner()->IsActive()) _mainMenu->Close();
}

void FarmFrame::ChangeModeMenu(ModeType type, const SelectAction& actionSelect, const std::string& message,
                               const std::string& messageFix) {
    // Without a bar the action and messages are dropped as well, not kept for later.
    if (!_modeMenu) return;
    _modeMenu->ChangeMode(type);
    _modeMenu->SetSelectCallback(actionSelect);
    // With both texts empty, whatever message is showing stays.
    if (!messageFix.empty()) {
        _modeMenu->StartFixMessage(messageFix);
    } else if (!message.empty()) {
        _modeMenu->StartMessage(message);
    }
}

void FarmFrame::SetActiveModeMenu(bool isShow) {
    if (!_modeMenu) return;
    // Cleared on hiding, so that the next mode does not open with the last one's message or item.
    if (!isShow) {
        EndMessage();
        RemoveSelectItem();
    }
    _modeMenu->Owner()->SetActive(isShow);
}

// None stands in for a bar that has not begun. _IsLayout relies on this: its callers pass real
// layouts, so a match proves that _modeMenu is set, and they use it unchecked.
FarmFrame::ModeType FarmFrame::GetModeMenuMode() const { return _modeMenu ? _modeMenu->GetMode() : ModeType::None; }

void FarmFrame::SetMessage(const std::string& message) {
    if (_modeMenu) _modeMenu->StartMessage(message);
}

void FarmFrame::SetFixMessage(const std::string& message) {
    if (_modeMenu) _modeMenu->StartFixMessage(message);
}

void FarmFrame::EndMessage() {
    if (!_modeMenu) return;
    _modeMenu->EndMessage();
    _modeMenu->EndFixMessage();
}

void FarmFrame::SetSelectItem(bool isSelect, int farmItemId, int num) {
    if (_modeMenu) _modeMenu->SetSelectItem(isSelect, farmItemId, num);
}

// Hides both displays, the chosen item's and the stock's.
void FarmFrame::RemoveSelectItem() {
    if (_modeMenu) _modeMenu->RemoveSelectItem();
}

// A price of 0 also greys the Sale button.
void FarmFrame::SetSalePrice(int deny) {
    if (_modeMenu) _modeMenu->SetSalePrice(deny);
}

void FarmFrame::SetTotalPrice(int num) {
    if (_modeMenu) _modeMenu->SetTotalPrice(num);
}

// Back and Confirm on the placing bar work only while num is above 0.
void FarmFrame::SetExtBtn(int num) {
    if (_modeMenu) _modeMenu->SetExtBtn(num);
}

void FarmFrame::SetActiveCancel(bool isOn) {
    if (_modeMenu) _modeMenu->SetActiveCancel(isOn);
}

bool FarmFrame::_IsLayout(ModeType single, ModeType area) const {
    return GetModeMenuMode() == single || GetModeMenuMode() == area;
}

void FarmFrame::SetupWhPutParts() {
    if (_IsLayout(ModeType::WhPutSingle, ModeType::WhPutArea)) _modeMenu->InitWhPuty();
}

void FarmFrame::SetupStoreParts() {
    if (!_IsLayout(ModeType::StorePutSingle, ModeType::StorePutArea)) return;
    _modeMenu->UpdateDeny();
    // Besides showing 0, this greys Back and Confirm until a total above 0 is set.
    _modeMenu->SetTotalPrice(0);
}

void FarmFrame::ShowStoreBar(bool isShown) {
    if (_modeMenu) _modeMenu->ShowStoreBar(isShown);
}

void FarmFrame::SetupExtPutParts() {
    if (_IsLayout(ModeType::ExtPutSingle, ModeType::ExtPutArea)) _modeMenu->InitExtPuty();
}

// Null also when the frame has not begun, so the caller has to check the result.
Handle<SceneObject> FarmFrame::FindFrameUI(const std::string& findName) const {
    return FindGameObject(_farmFrame, findName);
}

Handle<SceneObject> FarmFrame::FindMenuUI(const std::string& findName) const {
    return FindGameObject(_mainMenu, findName);
}

Handle<SceneObject> FarmFrame::FindModeMnuUI(const std::string& findName) const {
    return FindGameObject(_modeMenu, findName);
}

}  // namespace MrlApp::Scenes::Farm
