/*
 * Brings the farm scene up, drives it each frame and takes it down. OnBegin makes the parts, Init
 * then loads the shared sprites, templates and texts before it fills the parts one after another,
 * and the frame callbacks do nothing until the parts exist. Whose farm is shown comes from the
 * start data and the owner's profile, which the small queries at the end read afresh on each call.
 * SetStartData must therefore come before anything that asks about the farm.
 */
#include "farm/world/FarmManager.h"

#include "api/ActionUpdate.h"
#include "common/loader/LoaderMain.h"
#include "core/ClickEvents.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/notice/NoticeChecker.h"
#include "core/scenes/FarmStartData.h"
#include "core/sound/MrlSound.h"
#include "data/AnimationName.h"
#include "data/GameText.h"
#include "data/GameType.h"
#include "data/enums/TutorialEnums.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/world/FarmBg.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmEvent.h"
#include "farm/world/FarmSound.h"
#include "farm/world/FarmTemplates.h"
#include "farm/world/FarmTouch.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/map/FarmMap.h"
#include "platform/render/Sprite.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(FarmManager);

namespace {

constexpr auto SpriteSheet = "farm_00";
constexpr int SameGuild = 1;

}  // namespace

// Init, the frame callbacks and OnDestroy take _isStarted as proof that the handles below are set,
// so it has to be raised last.
void FarmManager::OnBegin() {
    UpdateFoodCost();
    FarmBg = GetComponent<Farm::FarmBg>();
    FarmSound = GetComponent<Farm::FarmSound>();
    FarmTouch = Owner()->Parent()->Require<Farm::FarmTouch>("FarmTouch");
    FarmFrame = Make<Farm::FarmFrame>(this);
    FarmFunction = Make<Farm::FarmFunction>(this);
    FarmItems = Make<Farm::FarmItems>(this);
    FarmMap = Make<Farm::FarmMap>(this);
    FarmCamera = Make<Farm::FarmCamera>(this);
    FarmEvent = Make<Farm::FarmEvent>();
    FarmTemplates = Make<Farm::FarmTemplates>();
    _isStarted = true;
}

// The order matters: assets come before the parts that draw with them, and the map's data before
// the background is given the map. _isReady is raised only at the very end, so IsReady stays false
// through each wait.
Routine FarmManager::Init() {
    co_await Until([this] { return _isStarted; });
    co_await _LoadAssets();
    GameManager::ApTimerFunction.Add(this, Bind(FarmEvent, &Farm::FarmEvent::EventCheck));
    FarmCamera->Setup();
    co_await FarmBg->LoadAreaData();
    co_await FarmMap->InitData();
    // Started without being awaited, so the background goes on filling in while the frame and the
    // items load. Init can end before it does.
    StartRoutine(this, FarmBg->InitData(Owner(), Season(), FarmMap));
    co_await FarmFrame->InitData();
    co_await FarmItems->InitData();

    // The avatar is looked up among the items, so this has to follow their InitData.
    _LookAtMyAvatar();
    // A new farm's first look shows its field; later ones look at her alone, as the player left the farm.
    if (IsMyFarm() && Registry::Get(Keys::IsFarmTourAhead)()) FarmItems->KeepOpeningClear();
    // Runs on its own because it waits for the notices, which would otherwise hold back the music
    // and _isReady.
    StartRoutine(this, _CheckFarmStart());
    _StartMusic();
    GameManager::PlaySE(MrlSE::se0007);
    FarmItems->StartMyAvatarMove();
    _isReady = true;
}

Routine FarmManager::_LoadAssets() {
    const auto images = GameManager::Loader()->LoadResource(ImageAssetBundleName);
    co_await images;
    co_await FarmTemplates->Initialize();
    // The map keeps its own reference to each sprite under the sprite's name, and is filled before
    // the bundle is given back below.
    for (const auto& sprite : images->LoadSubAll<Sprite>(SpriteSheet)) _imageSprites[sprite->name] = sprite;
    GameManager::Loader()->UnloadResource(ImageAssetBundleName);

    const auto texts = GameManager::GameText->Load(TextLabel::FILE_FARM);
    // No request at all counts as done, so a null result from Load does not stall the farm here.
    co_await Until([&] { return !texts || texts->IsDone(); });
    _textList = GameManager::GameText->GetTextList(TextLabel::FILE_FARM);
}

void FarmManager::_LookAtMyAvatar() {
    if (const auto avatar = FarmItems->GetMyAvatar()) FarmCamera->SetPosition(avatar->GetPos());
}

// The remembered item may have left the farm since. The player is then null, and StartBgm drops
// the choice and plays the season's music.
void FarmManager::_StartMusic() {
    Handle<PartsItem> player;
    if (IsMyMainFarm() && !FarmSound->IsSeasonBgm()) player = FarmItems->GetItem(FarmSound->BgmItemAssetId());
    if (player) player->PlayAnimationLoop(AnimationName::Standby2);
    FarmSound->StartBgm(this, Season(), player);
}

// Notices wait from the end of one farm until the next has its frame, and the tutorial waits for the notices.
Routine FarmManager::_CheckFarmStart() {
    // The frame's UI and the notice checker come up independently, so both are polled. Letting the
    // notices go releases the hold that OnDestroy put on them.
    co_await Until([this] { return GameManager::NoticeChecker() && FarmFrame->UIFrame(); });
    GameManager::NoticeChecker()->SetWait(false);
    co_await Until([] { return GameManager::NoticeChecker()->IsOperationSceneAction(); });
    FarmFunction->StartFarmTutorial(Tutorial::SceneNo::Farm_Home, false);
}

void FarmManager::OnFrame() {
    if (!_isStarted) return;
    // On another player's farm the view is put back on the avatar in each frame while her movement
    // is locked.
    if (!IsMyFarm() && FarmItems->IsAvatarMoveLock()) _LookAtMyAvatar();
    FarmItems->Update();
    // The flag is cleared before the call, so a request raised while the menus update is kept for
    // the next frame.
    if (std::exchange(IsMenuLockUpdate, false)) FarmFrame->LockMenuUpdate();
}

void FarmManager::OnLateFrame() {
    if (_isStarted) FarmItems->LateUpdate();
}

// The parts exist only once OnBegin has run, so what does not depend on them is undone first and
// the rest is skipped for a manager that never started.
void FarmManager::OnDestroy() {
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(true);
    if (GameManager::GameText) GameManager::GameText->Remove(TextLabel::FILE_FARM);
    // The pending action is static and would outlive this farm. With it emptied, a fade that ends
    // later calls nothing.
    _farmFadeOutEndAction = nullptr;
    if (!_isStarted) return;

    FarmFunction->Dispose();
    FarmFrame->Dispose();
    FarmItems->Dispose();
    FarmMap->Dispose();
    FarmCamera->ResetMainCamera();
    FarmTemplates->Dispose();
    SelectItemResource = nullptr;
    if (_thumbMgr) _thumbMgr->Dispose();
}

// Made on first use, which is why OnDestroy checks for it before disposing of it.
const Ref<ThumbnailManager>& FarmManager::ThumbMgr() {
    if (!_thumbMgr) _thumbMgr = Make<ThumbnailManager>();
    return _thumbMgr;
}

const Ref<Parts::ClickEvents>& FarmManager::ClickEvents() {
    if (!_clickEvents) _clickEvents = Make<Parts::ClickEvents>();
    return _clickEvents;
}

bool FarmManager::IsMyFarm() const { return _data->IsMyFarm; }
bool FarmManager::IsSubFarm() const { return _data->IsSubFarm; }

bool FarmManager::IsMember() const {
    const auto owner = GameManager::UserData->OwnerProf;
    return owner->userRelation != Relation::Self && owner->guildRelation == SameGuild;
}

// The permit is a set of flags, so one bit is tested and the others may hold anything.
bool FarmManager::IsNpc() const { return (GameManager::UserData->OwnerProf->memberPermit & MemberPermit::Npc) != 0; }

Ref<UserFarmInfo> FarmManager::FarmInfo() const {
    return GameManager::UserData->GetUserFarmInfo(FarmNo(), !IsMyFarm());
}

// Unknown stands in while there is no information on the farm, so callers need no null check.
Types::Season FarmManager::Season() const {
    const auto info = FarmInfo();
    return info ? info->season : Types::Season::Unknown;
}

std::string FarmManager::GetText(int index) const { return Utility::GetText(_textList, index); }

void FarmManager::UpdateFoodCost() { FoodCost = Utility::GetFoodCost(); }

// The request is started and not waited for, so the caller goes on before it has finished.
void FarmManager::CallActionUpdate() { Make<ActionUpdateUser>(GameManager::UserData->Profile)->ASyncExecute(); }

}  // namespace MrlApp::Scenes::Farm
