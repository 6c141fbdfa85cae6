#pragma once

#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/user/UserFwd.h"
#include "farm/world/map/Footprint.h"
#include "ui/IReturnListData.h"

// The farm's face: what the other folders ask of the farm on screen, the player's own or a visited one. A folder
// that needs no more than this includes this alone of the farm.
namespace MrlApp::Parts {
class HObjectAvatar;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::MyHome {
enum class AccessorySlotType : std::uint8_t;
}  // namespace MrlApp::Parts::MyHome

namespace MrlApp::Types {
struct IItemDataData;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Farm {

// ---- The fades between the farm and a screen over it. A later call replaces an action that is still pending.

void FarmFadeOut(const Callback<>& endAction = {});
void FarmFadeIn(const Callback<>& endAction = {});
bool IsFarmFadeOutEnd();

// ---- The farm on screen. Each is false, or does nothing, while no farm is up.

// A farm is up, the player's or a visited one.
bool IsFarmUp();
bool IsMyFarmShown();
// Shows or hides the whole farm, as a screen over it asks.
void SetFarmShown(bool isShown);
bool IsMySubFarmShown();
// A sub farm, the player's or a visited one.
bool IsSubFarmShown();
// The location that the shown farm's items carry; Unknown while no farm is up.
UserFarmItemLocate ShownFarmLocate();
// The player's main farm is up, and its parts are made.
bool IsMyMainFarmLoaded();
// Idle, or busy with what may be cut short, so that a mode may start.
bool IsFarmInterruptible();
// The player's taps on the farm are still being walked to and worked: a harvest, a watering.
bool IsFarmWorking();
// The farm's thumbnails, which a screen over it shares; null while no farm is up.
Ref<ThumbnailManager> FarmThumbnails();

// ---- The player's avatar

// Its figure on the farm; null without one.
Handle<Parts::HObjectAvatar> GetMyAvatar();
// Where her figure shows on the screen: the box around what its pictures draw through the farm's camera. Empty while
// no farm is live and shown, or she has no figure.
Rect MyAvatarScreenRect();
// Where a gain pops up over the place it came from, the harvest's icon and count, before it flies to the warehouse.
std::vector<Rect> FarmPopUpsScreenRects();

// ---- Items on the farm. An item that the farm does not show is left alone.

// Without isUpdate, only when the player has just gained or lost the means for the next extension.
void UpdateFarmExtendAreaObjs(bool isUpdate);
void RemoveFarmItem(int assetId);
// The item has become another of its kind (an awakened companion).
void UpdateFarmItemId(int assetId, int farmItemId);
// Brings the farm in step with the rows that a reply brought.
void UpdateFarmItems(const std::vector<Ref<UpdateFarmItem>>& rows, bool isSubFarm);
// When the entry is a placed item whose tap is used up, it checks its click period again.
void RefreshPlacedItem(const Ref<IItemDataData>& entry);

// ---- Modes that other screens start and wait for. The farm is shown first (SetFarmShown).

void StartOtomoPutMode(const Ref<UserFarmItem>& item, const ModeReturnAction& actionReturn);
void StartOtomoReceiveMode(const ModeReturnAction& actionReturn);
// No mode: the camera jumps to the companion.
void StartOtomoViewMode(const Ref<UserFarmItem>& item);
// Takes a PiyoHouseArgument.
void StartExteriorPutMode(const Ref<IReturnListData>& returnListData, const ReturnListAction& actionReturnPiyo);
void StartExteriorReceiveMode(const ModeReturnAction& actionReturn);
void StartAccessoryPutMode(Parts::MyHome::AccessorySlotType slotType, const Ref<UserFarmItem>& item,
                           const ModeReturnAction& actionReturn, AccessoryPutFromType fromType);

// ---- The frame

// The hub menu's object of that name, for a tutorial step to point at; null while there is no menu.
Handle<SceneObject> FindFarmMenuUI(const std::string& objName);
// The frame's rows and columns of buttons, the menu's button and the mode bar's, and the menu's shelf while it is open,
// on the screen, those that show. The shelf's box, which spans the screen's width, may be left out.
std::vector<Rect> FarmFrameScreenRects(bool isMenuShelfCounted = true);

// The screens of other folders that hide the farm, as the hub menu marks them open.
enum class FarmScreen { Quest, Alchemy, Explore };
// Fades the farm out and hides it behind that screen, once a running operation is through. What it gives back shows
// that farm and its frame again, without a fade; it is null without a farm.
Callback<> StartFarmScene(FarmScreen screen);
// Fades the farm out into the shop; ends at once while no farm is up.
Routine StartOpenShop();
// What such a screen runs on its way home: the frame comes back, and the farm unless isActiveFrame is false. Null
// without a farm.
Callback<void(bool isActiveFrame)> FarmHomeAction();
// The mode bar asks this of a button before it acts, and refuses it on true; null lets every button act.
void SetFarmModeRestriction(const Callback<bool(Handle<SceneObject>)>& refuses);
// The menus read their tutorial locks again in the next frame.
void RefreshFarmMenuLocks();
// Tells the tutorial that the farm is at home, as a screen over it that closes does.
void ReportFarmHome();

// ---- Events and visits

// The farm's running event is this one.
bool IsFarmEvent(int eventId);
// The next tick of the event gauge looks at the events again.
void ResetFarmEventCheck();
// Around a quest's notice: the farm holds still, then takes up the check of its events, and queues no operation
// while isQuestWaiting (another quest is to be taken). They do nothing until the farm's parts are made.
void HoldFarmForQuestNotice();
void ReleaseFarmAfterQuestNotice(bool isQuestWaiting);
void SetFarmQuestLock(bool isLock);

// ---- The camera, and the placed items and areas that a tutorial step points at

bool IsFarmTarget(const SceneObject& object);
// Moves the farm's camera onto the item or area, and gives its rectangle on the screen.
Rect CentreFarmCameraOn(const SceneObject& target);
// The box on the screen around what a placed item draws, its marks among them, where the camera stands; empty while
// no farm shows it.
Rect FarmTargetScreenRect(const SceneObject& target);
// A tap on the item or area runs the action (null takes it off). Gives the item or area, or null for another object.
Handle<Object> SetFarmTargetTap(const SceneObject& target, const Callback<>& action);

// ---- The farm's grid. Points are the farm's own, before any camera.

// Where the middle of a cell lies.
Vec2 FarmCellPoint(int gridX, int gridY);
// The grid's origin, from which the cells are laid out.
Vec2 FarmGridStart();

// ---- What the drive may ask. A figure is whatever stands on the farm (an item, an area, the preview, an avatar),
// held weakly and handed back to ask about it. Screen points go through the camera that shows the farm.

using FarmFigure = Handle<Component>;

// What a figure shows of itself.
struct FarmFigureFacts {
    int farmItemId = 0;
    int assetId = 0;
    bool isFlipped = false;
    // It lies flat, as a path: one stands on it.
    bool isGround = false;
    // Where it stands, and its middle: an area's lies above where it stands.
    Vec2 position, centre;
    // Unflipped, in cells.
    int sizeW = 1, sizeH = 1;
    Footprint footprint;
};

// A farm is up, ready, and live (not paused beneath a scene change). The questions below take it so.
bool IsFarmLive();
// A farm is up and ready, live or not.
bool IsFarmReady();
// The farm that is up; another once the farm has been loaded again.
Handle<Component> FarmNow();

Vec2 FarmToScreen(Vec2 point);
Vec2 ScreenToFarm(Vec2 point);
// The cell that holds the point.
IVec2 FarmCellAt(Vec2 point);
// Owned land that nothing stands on.
bool IsFarmCellFree(int gridX, int gridY);
bool IsFarmAreaOwned(int areaNo);

// The camera that shows the farm: its zoom, and the corners of what it may show.
struct FarmView {
    float zoom = 0;
    Vec2 min, max;
};
FarmView FarmViewNow();
void LookAtFarmPoint(Vec2 point);

// The figure that a touch at the screen point would reach, if any.
FarmFigure FarmFigureAt(Vec2 screenPoint);
// The placed items that are set up, in the farm's order; and how many are placed, set up or not.
std::vector<FarmFigure> FarmItemFigures();
int CountFarmItems();
// The areas that show their sign board.
std::vector<FarmFigure> FarmSignedAreas();
FarmFigure FarmItemFigure(int farmItemId);
FarmFigure FarmAreaFigure(int areaNo);
// The placing preview, and the first guest avatar shown; null if there is none.
FarmFigure FarmPreviewFigure();
FarmFigure FarmGuestFigure();
FarmFigure MyAvatarFigure();
// The visited farm's owner; null on the player's own farm and on a sample farm.
FarmFigure FarmOwnerFigure();
// The preview's squares are red: it cannot stand where it is. False while there is none.
bool IsFarmPreviewRefused();
// Whether the figure is still set up on the farm.
bool IsFarmFigureValid(const FarmFigure& figure);
FarmFigureFacts FarmFigureFactsOf(const FarmFigure& figure);
// Where the figure would stand if its footprint began at the cell.
Vec2 FarmFigurePlacedAt(const FarmFigure& figure, int gridX, int gridY);
// The master ids of the placed items within `reach` cells of the player's avatar that stand still on their cell and
// are drawn on the other side of her from the one the depth sort's rule gives them.
std::vector<int> FarmItemsDrawnAmissByMyAvatar(int reach);
// The master ids of the placed items whose picture's box holds the middle of the placing preview's foot: the preview
// is faded, and a player sees little of it there.
std::vector<int> FarmItemsOverPreview();
// The master ids of the placed items standing in front of the placing preview's cells whose pictures cover a point
// of one of its squares, each looked at on a grid of points within its diamond.
std::vector<int> FarmItemsCoveringPreview();
// The master ids of the placed items drawn in front of an avatar (the player's, the visited farm's owner) whose
// pictures show across its own.
std::vector<int> FarmItemsOver(const FarmFigure& avatar);
// Whether a mark of the farm that shows now (a field's water drop, a crop's sign, an egg) lies across what the
// placing preview shows, its squares with it.
bool IsFarmPreviewUnderMarks();
// Whether the master item is a field's crop, low about her feet: a fruit tree, a crop too, stands as tall as any tree.
bool IsFarmCrop(int farmItemId);
// Whether the first item of that master id is drawn in front of the avatar where what its pictures show crosses
// what hers do, as a wandering companion may be; behind her it peeks round her.
bool IsFarmItemDrawnAcross(int farmItemId, const FarmFigure& avatar);

// Whether the farm's menu is up, and shows or hides it (nothing while it is not up).
bool HasFarmMenu();
void SetFarmMenuActive(bool isActive);

}  // namespace MrlApp::Scenes::Farm
