/*
 * Shows the detail of an item, lets the player page through a list and reports the chosen action
 * with the index it was chosen on. The Create functions pack the list and callback into an
 * argument, and OnStart takes the canvas, farm flags and thumbnail manager from it and wires the
 * buttons. Most actions end in _Finish, which records the result and closes the window; the other
 * buttons open further windows above this one. Taps on grey buttons are answered with the reason
 * from ItemDetailRules.
 */
#include "items/dialogs/ModalItemDetail.h"

#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/ProcessItemData.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "items/dialogs/ItemDetailRules.h"
#include "items/warehouse/ModalWarehouseDelete.h"
#include "platform/ui/Button.h"
#include "texts/Common.h"
#include "tutorial/TutorialManager.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalItemDetail);

namespace {

constexpr int ClickLayer = 0;
constexpr int OnDetailOrderStep = 2;
constexpr float RefreshSeconds = 1;

// Paging must not give a locked recipe away.
void DropLockedRecipes(ModalItemDetailArgment& argument) {
    const int startKey = argument.DataList.at(argument.Index)->GetKey();
    ModalItemDetail::Entries unlocked;
    argument.Index = 0;
    for (const auto& entry : argument.DataList) {
        const auto recipe = entry.As<Scenes::Process::ProcessItemData>();
        if (!recipe || !recipe->CheckUnLocked()) continue;
        if (entry->GetKey() == startKey) argument.Index = CountOf(unlocked);
        unlocked.push_back(entry);
    }
    // The window reads its entry without asking whether there is one, so the list must never end
    // up empty.
    if (unlocked.empty()) unlocked.push_back(argument.DataList.front());
    argument.DataList = std::move(unlocked);
}

// Leaves Index at its default; the list form of Create sets it afterwards.
Ref<ModalItemDetailArgment> NewArgument(ModalItemDetail::DispType dispType, const ModalItemDetail::Entries& list,
                                        const Ref<ThumbnailManager>& thumbMgr, const SceneArgument::Handler& actionEnd,
                                        bool isOnDetail, int sortOrder) {
    const auto argument = Make<ModalItemDetailArgment>();
    argument->DispType = dispType;
    argument->DataList = list;
    argument->ThumbMgr = thumbMgr;
    argument->CallbackEnd = actionEnd;
    argument->IsOnDetail = isOnDetail;
    argument->SortOrder = sortOrder;
    return argument;
}

}  // namespace

void ModalItemDetail::Create(DispType dispType, int index, const Entries& list, const Ref<ThumbnailManager>& thumbMgr,
                             const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder) {
    const auto argument = NewArgument(dispType, list, thumbMgr, actionEnd, isOnDetail, sortOrder);
    argument->Index = index;
    // Has to follow the setting of Index, which it reads to find the chosen entry.
    if (dispType == DispType::Craft) DropLockedRecipes(*argument);
    AddScene<ModalItemDetail>(argument);
}

void ModalItemDetail::Create(DispType dispType, const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                             const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder) {
    Create(dispType, 0, {data}, thumbMgr, actionEnd, isOnDetail, sortOrder);
}

void ModalItemDetail::CreateExplore(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                                    const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder) {
    const auto argument = NewArgument(DispType::Explore, {data}, thumbMgr, actionEnd, isOnDetail, sortOrder);
    argument->IsExplore = true;
    AddScene<ModalItemDetail>(argument);
}

Routine ModalItemDetail::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalItemDetailArgment>();
    if (!_sceneArg) co_return;
    _index = _sceneArg->Index;
    // The next free order lies above the other detail already.
    const bool isRaised = _sceneArg->IsOnDetail && _sceneArg->SortOrder > 0;
    // An order of 10 over another detail becomes 12, while 0 is passed on unchanged.
    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder + (isRaised ? OnDetailOrderStep : 0));
    // Both flags are taken once and serve the reasons for grey buttons, whereas _TappedAction asks
    // for the farm on show at the moment of the tap.
    _isMyFarm = Scenes::Farm::IsMyFarmShown();
    _isSubFarm = Scenes::Farm::IsSubFarmShown();
    // A manager lent by the caller is used but not disposed of; OnDestroy disposes just the one
    // made here.
    _isNewThumbMgr = !_sceneArg->ThumbMgr;
    _thumbMgr = _isNewThumbMgr ? Make<ThumbnailManager>() : _sceneArg->ThumbMgr;

    _SetupButtons();
    _UpdatePage();
    // Holds a handle and not a plain pointer, since the question may come after the window is
    // gone; it then answers with nothing.
    UICommonMessage::KeepInSight(
        this, [detail = Handle<ModalItemDetail>(this)] { return detail ? detail->_WordSight() : std::nullopt; });
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Modal_Item_Detail, Tutorial::LocateBelow(Owner()));
    canvas->SetActive(true);
}

void ModalItemDetail::OnFrame() {
    if (!_isEveryUpdate) return;
    _everyUpdateTime += Time::Delta();
    if (_everyUpdateTime <= RefreshSeconds) return;
    // Subtracting the second instead of resetting to 0 keeps the remainder: 1.02 leaves 0.02, so
    // late frames do not make the refresh drift.
    _everyUpdateTime -= RefreshSeconds;
    _UpdateContents();
}

void ModalItemDetail::OnDestroy() {
    if (_isNewThumbMgr) _thumbMgr->Dispose();
}

const Ref<IItemDataData>& ModalItemDetail::_Entry() const { return _sceneArg->DataList.at(_index); }

void ModalItemDetail::_SetupButtons() {
    const auto action = Bind(this, &ModalItemDetail::_TappedAction);
    // The value given with each button must have the exact type its handler casts to, ResultType
    // for _TappedAction and int for _TappedPage, or std::any_cast throws.
    _SetupButton("BTN_Close", action, ResultType::Close, MrlSE::se0002);
    _SetupButton("BTN_Guide_L", Bind(this, &ModalItemDetail::_TappedPage), -1, MrlSE::se0001);
    _SetupButton("BTN_Guide_R", Bind(this, &ModalItemDetail::_TappedPage), +1, MrlSE::se0001);
    _SetupButton("BTN_use", action, ResultType::Use);
    _SetupButton("BTN_move", action, ResultType::Move);
    _SetupButton("BTN_puton", action, ResultType::Put);
    _SetupButton("BTN_strage", action, ResultType::Receive);
    _SetupButton("BTN_mix", action, ResultType::Attach);
    _SetupButton("BTN_sale", action, ResultType::Sell);
    _SetupButton("BTN_delete", Bind(this, &ModalItemDetail::_TappedDelete));
    _SetupButton("BTN_otomo_spec", Bind(this, &ModalItemDetail::_TappedOtomoDetail));
    _SetupButton("BTN_accesary_spec", Bind(this, &ModalItemDetail::_TappedAccessoryDetail));
    _SetupButton("BTN_help", Bind(this, &ModalItemDetail::_TappedHelp));
    // A grey action says why it is grey for the item shown, where a tap went unanswered.
    for (const auto& [name, type] :
         {std::pair{"BTN_use", ResultType::Use}, std::pair{"BTN_move", ResultType::Move},
          std::pair{"BTN_mix", ResultType::Attach}, std::pair{"BTN_puton", ResultType::Put},
          std::pair{"BTN_sale", ResultType::Sell}, std::pair{"BTN_delete", ResultType::Delete}})
        Require<Button>(name)->onRefusedClick.Add(this, Bind(this, [this, type] { _SayWhyGrey(type); }));
}

void ModalItemDetail::_SayWhyGrey(ResultType type) {
    if (_Entry()->GetDataType() != DataType::Farm) return;
    const auto owned = _Entry()->GetUserFarmItem();
    // An entry that is not owned still has a master, found by its id, so a mere offer gets a
    // reason too.
    const auto master = owned ? owned->MItem : Utility::GetItemData(_Entry()->GetId());
    if (!master) return;
    const auto& farm = GameManager::UserData->Farm;
    const int id = _Entry()->GetId();
    // True when neither the warehouse nor the farm has one. On a voyage it stays false, as those
    // counts do not cover what is carried there.
    const bool holdsNone =
        !_sceneArg->IsExplore && farm->GetWarehouseItemHaveNum(id) <= 0 && farm->GetFarmItemHaveNum(id) <= 0;
    // The flags are filled by position, so they must keep the order in which ItemDetailRules
    // declares them.
    const std::string why =
        ItemDetailRules{_isMyFarm, _isSubFarm, holdsNone}.WhyNot(type, _sceneArg->DispType, master, owned);
    if (!why.empty()) UICommonMessage::Create(Localize(why), {}, _ChildOrder());
}

// A grey button's word stood at the screen's middle, right over the count in stock that it may speak of.
std::optional<WordSight> ModalItemDetail::_WordSight() const {
    const auto& modals = SceneModal::Modals();
    // While another modal lies on top, this window gives no places to keep clear, as it is not the
    // one in front.
    if (modals.empty() || modals.back() != this) return std::nullopt;
    WordSight sight;
    for (const char* name : {"possession", "BTN_otomo_spec", "BTN_accesary_spec"}) sight.Keep(Find(name).Get());
    for (const char* name : {"Buttons", "Ribbon"}) sight.Avoid(Find(name).Get());
    return sight;
}

void ModalItemDetail::_SetupButton(std::string_view name, ClickEvents::PressRoutine routine, std::any arg,
                                   SoundNumber se) {
    _clickEvents->AddClick(ClickLayer, Find<Button>(name), std::move(routine), {}, std::move(arg), se);
}

// The result is stored before the scene is deleted. Stopping the refresh and dropping the click
// layer keep a later frame or a second tap from acting on a window that is closing.
void ModalItemDetail::_Finish(ResultType result) {
    _sceneArg->SetResult(result, _index);
    _isEveryUpdate = false;
    DeleteScene();
    _clickEvents->RemoveLayers(ClickLayer);
}

Routine ModalItemDetail::_TappedPage(std::any step) {
    // Stops at the ends without wrapping: in a list of 3, a step of +1 from index 2 stays at 2.
    _index = std::clamp(_index + std::any_cast<int>(step), 0, CountOf(_sceneArg->DataList) - 1);
    _UpdatePage();
    co_return;
}

Routine ModalItemDetail::_TappedAction(std::any result) {
    const auto type = std::any_cast<ResultType>(result);
    // Placing and attaching need the player's own farm on show. Elsewhere a message says so and
    // the detail stays open, while other actions finish at once.
    const bool needsOwnFarm = type == ResultType::Put || type == ResultType::Attach;
    if (needsOwnFarm && !Scenes::Farm::IsMyFarmShown()) {
        co_await _OpenFiledOtherFarmModal();
    } else {
        _Finish(type);
    }
}

Routine ModalItemDetail::_OpenFiledOtherFarmModal() {
    const auto closed = UIUtility::CreateWaitProcedure();
    ModalCommon::Create(Utility::GetCommonText(TextLabel::COMMON_MODAL_CANT_RUN_MY_FARM), {}, false, _ChildOrder(),
                        closed->EndModal());
    // Holds this button's routine until the message closes, through the end action handed over
    // above.
    co_await closed;
}

// Deleting goes through a window of its own. The detail closes with Delete once
// _ActionDeleteSelect hears that it was done, and stays open if it was not.
Routine ModalItemDetail::_TappedDelete() {
    const auto closed = UIUtility::CreateWaitProcedure();
    Scenes::Warehouse::ModalWarehouseDelete::Create(IsPlaced(_sceneArg->DispType), _Entry(), _thumbMgr,
                                                    Bind(this, &ModalItemDetail::_ActionDeleteSelect), 0,
                                                    closed->EndModal());
    co_await closed;
}

void ModalItemDetail::_ActionDeleteSelect(bool isResult, int /*restNum*/) {
    if (!isResult) return;
    // The farm's extended area is updated before the detail reports its result and closes.
    Scenes::Farm::UpdateFarmExtendAreaObjs(false);
    _Finish(ResultType::Delete);
}

Routine ModalItemDetail::_TappedOtomoDetail() {
    const auto owned = _Entry()->GetUserFarmItem();
    if (!owned) co_return;
    const auto closed = UIUtility::CreateWaitProcedure();
    // The callback holds its own copy of the wait object, so the object lives until the
    // companion's detail reports that it has closed.
    Registry::Get(Keys::OpenOtomoDetail)(owned, [closed] { closed->CallbackEndAction(); }, _ChildOrder());
    co_await closed;
}

Routine ModalItemDetail::_TappedAccessoryDetail() {
    constexpr int NoSlot = -1;
    const auto owned = _Entry()->GetUserFarmItem();
    if (!owned) co_return;
    // This hook takes no end callback, so there is no closing to wait for and the routine waits a
    // single frame instead. The accessory is built for this view alone, with -1 in place of a
    // slot.
    Registry::Get(Keys::OpenAccessoryInfo)(Make<UserAccessory>(NoSlot, owned), _thumbMgr, _ChildOrder());
    co_await NextFrame();
}

Routine ModalItemDetail::_TappedHelp() {
    HelpModalList::Create(HelpId::Farm_ItemDetail, {}, _ChildOrder());
    co_return;
}

}  // namespace MrlApp::Parts::UI
