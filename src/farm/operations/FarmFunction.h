#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"
#include "farm/operations/FarmModeType.h"
#include "farm/operations/MoveData.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "ui/IReturnListData.h"

namespace MrlApp::Parts {
enum class ActionFarmType : int;
struct ActionFarmParam;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::Tutorial {
enum class SceneNo : std::int16_t;
struct TutoRequestParam;
}  // namespace MrlApp::Parts::Tutorial

namespace MrlApp::Parts::MyHome {
enum class AccessorySlotType : std::uint8_t;
}  // namespace MrlApp::Parts::MyHome

namespace MrlApp::Scenes::MyHome {
enum class Mode : int;
}  // namespace MrlApp::Scenes::MyHome

namespace MrlApp::Scenes::Farm {

class AutoWatering;
class FarmManager;
class FarmModeBase;
class IItemBase;
class OperationQueue;
class PartsAvatar;
class PartsFarmObj;
class PartsItem;

// The farm's command controller: the one door through which taps, frames and other screens make the farm do
// something. It knows what the farm is busy with, and hands the work to the operation queue and to the modes.
// A Start operation does nothing while the farm is too busy for it; a Select operation, outside its mode.
class FarmFunction : public Object {
public:
    enum class ProcessingType { None, ItemModify, ItemModifyWaterng, FarmMode };
    using SelectType = UI::MenuUIFarm::SelectType;
    using UserItems = std::vector<Ref<UserFarmItem>>;

    explicit FarmFunction(const Handle<FarmManager>& farmMgr);

    // ---- What the farm is busy with

    ProcessingType NowProcessing() const { return _nowProcessing; }
    void SetProcessingType(ProcessingType type) { _nowProcessing = type; }
    // Items are being operated, one by one or in a batch.
    bool IsProcessing() const;
    // Idle, or working through a queue that may be cancelled.
    bool IsInterruptible() const;

    // Around anything that must not be disturbed: items keep still, the queue is cancelled and the avatar stops.
    // isRemoveMode also hides the mode bar.
    void StartFunction(bool isRemoveMode);
    void EndFunction();

    // For the modes themselves.
    void EnterMode(const Ref<FarmModeBase>& mode, FarmModeType type);
    void LeaveMode();

    // ---- Screens over the farm

    // Fades the farm out and hides it, once a running operation is through.
    void StartScene(bool isMenuClose, SelectType selectType);
    // Shows it again, without a fade.
    void EndScene(bool isFarmFrameActive = true);
    // Fades out, then runs the action.
    void StartSceneFromOtherScene(const Callback<>& action);

    void StartOpenWarehouse(Ref<IReturnListData> returnListData, SceneArgument::Handler actionEnd);
    // For the hub menu, which has hidden the farm already.
    void StartOpenWarehouseByMenu();
    Routine StartOpenRenkin();
    Routine StartOpenQuest();
    Routine StartOpenShop();
    // Ends when the page has been closed.
    Routine StartOpenNotice(std::string url);

    // ---- Touches that the item set has left

    void OnTapped(std::int16_t gridX, std::int16_t gridY);
    // True when the drag lays out an area, so that the camera stays.
    bool OnTransformStarted(std::int16_t gridX, std::int16_t gridY);
    bool SetTransformed(float deltaScale, std::int16_t gridX, std::int16_t gridY);
    void OnTransformCompleated();
    // A long press.
    void StartItemInfo(const Handle<IItemBase>& target);

    // ---- The operation queue

    // A refused request is dropped without a message.
    void AddModifyList(const Handle<PartsItem>& item, ActionFarmType actionType, OperationType operationType,
                       bool isUseItemFunc);
    // A tap on a locked item: it confirms the operation that waits there.
    void SetModifyTarget(const Handle<PartsItem>& target);
    // While a quest notice is pending, nothing is queued.
    void SetModifyLockQuest(bool isLock);

    void AddMoveData(const MoveData& data) { _modifyMove[data.AssetId] = data; }
    void RemoveMoveData(int assetId) { _modifyMove.erase(assetId); }
    // Hands the pending moves over to an action, but for that of the item which the action itself is about.
    void AddActionMoveData(ActionFarmParam& param, std::optional<int> targetId = {});

    // ---- Automatic watering: when Start gives true, await On and then call End

    bool StartModifyWateringAuto();
    Routine OnModifyWateringAuto();
    void EndModifyWateringAuto();

    // ---- The calendar

    // The action gets the new season and the day of that season.
    Routine MoveDay(Callback<void(Season, int)> updateDayAction);
    Routine ChangeSeason(Season season);

    // ---- Call functions of items. Options are an entry's text split at its commas, with the name first.

    // Runs the handler that the first option names. Throws DataError when there is none that fits.
    void CallFunctionByName(const std::vector<std::string>& options);
    void CallFunctionPair(std::int16_t gridX, std::int16_t gridY);
    void CallFunctionPlayBgm(const Handle<PartsItem>& target, const std::string& bgmNo);
    void CallFunctionPlaySe(const std::string& seLabelName);
    void CallFunctionMyHome();
    void CallFunctionMyHome(MyHome::Mode mode);
    void CallFunctionExteriro();
    void CallFunctionPlayFrame(const Handle<PartsItem>& target, const std::vector<std::string>& options, bool isMoved);
    // callType 1 is the frame's button. False when the dialog does not open: then actionEnd never runs.
    bool CallFunctionChangeSeason(int callType, const SceneArgument::Handler& actionEnd);

    // ---- Modes on placed items. A start's target may be null.

    void StartMoveMode(const Handle<PartsItem>& target);
    // Null is a tap on the preview.
    void SelectTargetMoveMode(const Handle<PartsItem>& target);
    void StartReceiveMode();
    void SelectTargetReceiveMode(const Handle<PartsItem>& target);
    // A tap on an item that may not go into the warehouse.
    void RefuseTargetReceiveMode(const Handle<PartsItem>& target);
    void StartSellMode(const Handle<PartsItem>& target);
    void SelectTargetSellMode(const Handle<PartsItem>& target);
    // With a placed source, with stored ones, or with neither.
    void StartAttachMode(const Handle<PartsItem>& targetByFarm, const UserItems& targetByWarehouse);
    void SelectTargetAttachMode(const Handle<PartsItem>& target);
    // A tap on the preview.
    void SelectTargetAttachMode();

    // ---- Using items, and buying land

    void StartUseItem(const Handle<PartsItem>& target);
    void StartApproachToUseItem(const Handle<PartsItem>& target);
    void StartUseToMode(const Handle<PartsItem>& target);
    void StartWarehouseUseToMode(const UserItems& itemList, const Ref<IReturnListData>& returnListData,
                                 const ReturnListAction& actionReturnWarehouse);
    void SelectTargetUseToMode(const Handle<PartsItem>& target);
    void StartFarmExtendMode(const Handle<PartsFarmObj>& farmObjItem);

    // ---- Modes that lay items out. Their Select operations are taps on the preview.

    void StartWarehousePutMode(const UserItems& itemList, const Ref<IReturnListData>& returnListData,
                               const ReturnListAction& actionReturnWarehouse);
    void SelectTargetWarehousePutMode();
    // Takes a SceneStoreArgument.
    void StartStorePutMode(const Ref<IReturnListData>& returnListData, const ReturnListAction& actionReturnStore);
    void SelectTargetStorePutMode();
    // Takes a PiyoHouseArgument.
    void StartExteriorPutMode(const Ref<IReturnListData>& returnListData, const ReturnListAction& actionReturnPiyo);
    void SelectTargetExteriorPutMode();

    // ---- Modes that other screens start and wait for

    void StartExteriorReceiveMode(const ModeReturnAction& actionReturn);
    void SelectTargetExteriorReceiveMode(const Handle<PartsItem>& target);
    // A tap on an item that may not go into the chicks' house.
    void RefuseTargetExteriorReceiveMode(const Handle<PartsItem>& target);
    void RefuseLandExteriorReceiveMode();
    void StartOtomoPutMode(const Ref<UserFarmItem>& item, const ModeReturnAction& actionReturn);
    void SelectTargetOtomoPutMode();
    void StartOtomoReceiveMode(const ModeReturnAction& actionReturn);
    void SelectTargetOtomoReceiveMode(const Handle<PartsItem>& target);
    // No mode: the camera jumps to the companion.
    void StartOtomoViewMode(const Ref<UserFarmItem>& item);
    void StartAccessoryPutMode(Parts::MyHome::AccessorySlotType slotType, const Ref<UserFarmItem>& item,
                               const ModeReturnAction& actionReturn, AccessoryPutFromType fromType);
    void SelectTargetAccessoryPutMode();

    // ---- A guest's help

    void StartPreviewHelp(const Handle<PartsAvatar>& target);

    // ---- The tutorial

    // When the farm goes: a mode or a watering run still going holds callbacks bound to this.
    void Dispose();

    void StartFarmTutorial(Tutorial::SceneNo sceneNo, bool isLockDisplay);
    // Finds "Menu#name", "Frame#name" or "Mode#name".
    bool OnTutorialRequestCallbackUIObject(const Ref<Tutorial::TutoRequestParam>& request);
    // Null while there is no hub menu.
    Handle<SceneObject> FindFramFrameMenuUI(const std::string& objName) const;

private:
    // A button of the farm's frames is still at work.
    bool _IsButtonBusy() const;
    // The walk of a tap on the ground, which the view follows.
    void _WalkMyAvatarTo(std::int16_t gridX, std::int16_t gridY, bool isForced);
    bool _WalkMyAvatarInside(std::int16_t gridX, std::int16_t gridY, bool isForced);
    template <class Mode, class... Args>
    void _StartMode(const Args&... args);
    template <class Mode>
    void _TapItem(const Handle<PartsItem>& target);
    template <class Mode>
    void _TapPreview();

    Routine _HideFarm();
    Routine _FadeOutThen(Callback<> action);
    Routine _LeaveFor(SelectType selectType);
    void _ActionCloseWarehouse(const Ref<SceneArgument>& arg);
    bool _OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request);

    Handle<FarmManager> _farmMgr;
    ProcessingType _nowProcessing = ProcessingType::None;
    Ref<OperationQueue> _queue;
    // Each exists only while it runs.
    Ref<FarmModeBase> _mode;
    Ref<AutoWatering> _watering;
    // Between StartScene and EndScene.
    bool _isCovered = false;
    // The running hide or fade.
    Ref<Job> _disposable;
    OrderedMap<int, MoveData> _modifyMove;
};

}  // namespace MrlApp::Scenes::Farm
