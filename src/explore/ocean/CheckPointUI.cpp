/*
 * Runs an island's map of check points. `OnStart` resolves the island from remembered ids, lays
 * out the map and leaves `_AvatarReady` to place the avatar once she has loaded. A touch changes
 * `_selPoint`, and two routines follow it at their own pace: the walk, which records in
 * `_nowPoint` the last point reached, and the scenery fade, which records in `_nextPos` the point
 * it is showing. Each runs one at a time and looks at `_selPoint` again when it finishes a step. A
 * touch on the selected point opens the start dialog, whose closing comes back to
 * `DestroyExploreStartDlg`.
 */
#include "explore/ocean/CheckPointUI.h"

#include "common/CanvasFadeCtrl.h"
#include "common/Coroutines.h"
#include "common/Localize.h"
#include "common/effects/ImageEffects.h"
#include "common/loader/LoadOperation.h"
#include "common/loader/LoaderMain.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"
#include "data/AnimationName.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "explore/ocean/IslandReward.h"
#include "explore/ocean/IslandUI.h"
#include "explore/ocean/OceanAreaFetch.h"
#include "explore/ocean/OceanRules.h"
#include "explore/ocean/StartExploreUI.h"
#include "farm/Farm.h"
#include "objects/HObjectAvatarCsl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiQuery.h"
#include "texts/Island.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(CheckPointUI);

namespace {

using Scenes::Explore::Below;

using Response::UserIsland;

constexpr float MaskFadeSpeed = 0.05f;
constexpr float ScreenFadeTime = 0.2f;
constexpr Color Locked(0.25f, 0.25f, 0.25f, 1);
// These three lists name the same ten scene objects in different orders, one for each layout.
// Point 0 is `area_symbol` in this one and `area_symbol (2)` in the other two, so a symbol must be
// looked up through `SymbolName` with the present `_type`.
constexpr std::array<std::string_view, 10> markList{
    "area_symbol",     "area_symbol (1)", "area_symbol (2)", "area_symbol (3)", "area_symbol (4)",
    "area_symbol (5)", "area_symbol (6)", "area_symbol (7)", "area_symbol (8)", "area_symbol (9)"};
constexpr std::array<std::string_view, 10> markList_l{
    "area_symbol (2)", "area_symbol (4)", "area_symbol (6)", "area_symbol (7)", "area_symbol (9)",
    "area_symbol",     "area_symbol (1)", "area_symbol (3)", "area_symbol (5)", "area_symbol (8)"};
constexpr std::array<std::string_view, 10> markList_m{
    "area_symbol (2)", "area_symbol (3)", "area_symbol (4)", "area_symbol (5)", "area_symbol (6)",
    "area_symbol (7)", "area_symbol (8)", "area_symbol (9)", "area_symbol",     "area_symbol (1)"};
// Points 0 and 1 share `road_01`. `UpdateCheckPointMark` goes through the points in rising order,
// so when both are set the state of point 1 is the one that stays.
constexpr std::array<std::string_view, 10> roadList{"road_01", "road_01", "road_02", "road_03", "road_04",
                                                    "road_05", "road_06", "road_07", "road_08", "road_09"};
// Indexed by the layout type, like the choice in `SymbolName`: 0, 1 and 2 are the plain, `_l` and
// `_m` forms.
constexpr std::array<std::string_view, 3> roadGroups{"roadbase", "roadbase_l", "roadbase_m"};
// Sideways shift of the symbols, indexed by how many points have data: 3 points move them by 64, 5
// by -100, and 10 leave them in place.
constexpr std::array<float, 11> mapSftX{0, 0, 0, 64, 0, -100, 0, -64, 64, 0, 0};

int Remembered(std::string_view key, int fallback = 0) { return GameManager::GetVolatilityData<int>(key, fallback); }

}  // namespace

// The layout follows the number of points: 5 give type 1, 6 and 7 give type 2, and 8 or more give
// type 0.
int CheckPointUI::GetCheckPointType(int count) { return count < 6 ? 1 : count < 8 ? 2 : 0; }

std::string_view CheckPointUI::SymbolName(int type, int no) {
    // Out of range gives an empty name, as `RoadName` does, so no name is read past the end of a
    // list.
    if (no < 0 || no >= CheckPointMax) return {};
    return (type == 1 ? markList_l : type == 2 ? markList_m : markList)[no];
}

std::string_view CheckPointUI::RoadName(int no) { return no >= 0 && no < CheckPointMax ? roadList[no] : ""; }

float CheckPointUI::MapShift(int count) { return count >= 0 && count < CountOf(mapSftX) ? mapSftX[count] : 0; }

void CheckPointUI::Create(const Callback<>& actionHome, const Ref<ActionGetOceanArea::ActionResult>& oceanResult,
                          bool isFadeOpen) {
    const auto argument = Make<CheckPointArgument>();
    argument->ActionHome = actionHome;
    argument->OceanResult = oceanResult;
    argument->IsFadeOpen = isFadeOpen;
    // Both flags belong to the class and not to one map, so they are set here, before the scene
    // that will use them exists.
    _isOpen = true;
    _isOcenaUpdate = false;
    AddScene<CheckPointUI>(argument);
}

// `no` is a place in the player's list. The table's row is found by the id that stands there, so
// the two lists need not have the same order. Null is the common answer for a point that does not
// exist, and callers rely on it when they pass -1 or one past the last.
Ref<CheckPointUI::CheckPointInfo> CheckPointUI::GetCheckPointInfo(int no) const {
    if (!_userIsland || !_mIsland || no < 0 || no >= CountOf(_userIsland->check_points)) return nullptr;
    // The player's entry and the table's row must both be there, and be the same check point.
    const auto& entry = _userIsland->check_points.at(no);
    if (!entry) return nullptr;
    const auto master = Lookup::First(_mIsland->CheckPoints, &CheckPoint::checkpointId, entry->checkpoint_id);
    if (!master) return nullptr;
    const auto info = Make<CheckPointInfo>();
    info->no = no;
    info->name = master->name;
    info->areaMax = CountOf(master->Areas);
    info->ep = master->useEp;
    info->isEnter = entry->is_enter;
    info->isClear = entry->is_clear;
    info->isBoss = master->isBoss;
    info->iconName = master->iconName;
    info->bgName = master->bgName;
    info->master = master;
    return info;
}

bool CheckPointUI::CheckPointEnter(int pointNo) const {
    const auto info = GetCheckPointInfo(pointNo);
    return info && info->isEnter;
}

// ---- Opening

Routine CheckPointUI::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<CheckPointArgument>();
    // Without an argument there is no way home to call, so the scene is ended directly.
    if (!_argument) co_return EndFunc_ThisSceneEnd();
    SetSceneName(SceneName, CanvasName);
    co_await GetTextUnitData(TextLabel::FILE_ISLAND);
    _oceanResult = _argument->OceanResult;
    // A result handed over by the caller is used as it is; the fetch is made only when there is
    // none.
    if (!_oceanResult) co_await _FetchOceans();
    // On failure the error dialog is already up and its callback belongs to this scene, so the
    // scene must stay until the player answers.
    if (!InitCheckPointInfo()) co_return;

    SetSortOrderModalDlg(CanvasName, ThisModalOrder);
    SetTouchAction_Push(Bind(this, &CheckPointUI::TouchCheckPoints));
    SetTouchImg("IMG_AreaSymbol");

    const auto backgrounds = GameManager::Loader()->LoadResource(BgBundleName);
    co_await backgrounds;
    // The scenery pictures are gathered once, and `_BgSpriteFor` searches them by name at each
    // change. The default is kept apart, for use before a point's own picture is known.
    for (const auto& sprite : backgrounds->LoadAll<Sprite>()) {
        if (sprite->name.find(BgSpritePrefix) != std::string::npos) _bgSprites.push_back(sprite);
        if (sprite->name == BgDefaultName) _bgDefault = sprite;
    }
    // Needed only while the symbols are set up: `InitCheckPointMap` unloads this bundle again.
    const auto icons = GameManager::Loader()->LoadResource(IconBundleName);
    co_await icons;

    SetPushButonTouchActive("BTN_back", Bind(this, &CheckPointUI::btnFuncBack));
    SetPushButonTouchActive("BTN_Home", Bind(this, &CheckPointUI::btnFuncHome));
    SetPushButon("BTN_goExplore", Bind(this, &CheckPointUI::btnFuncGoExplore));
    SetPushButon("otakaraComp", Bind(this, &CheckPointUI::btnFuncReward));
    // `i` is captured by value, so each button keeps its own slot: `BTN_otakara01` tells of slot
    // 0.
    for (int i = 0; i < 3; ++i)
        SetPushButon(fmt::format("BTN_otakara0{}", i + 1), Bind(this, [this, i] { _TellTreasure(i); }));
    SetSceneDeleteCallback(SceneName);
    _avatarImage = GetGameObject("cslbase");
    _avatar = HObjectAvatarCsl::CreateInstance(
        GetGameObject("AvatarImage"),
        Vec3(HObjectAvatarCsl::AvatarCslBasePosX, HObjectAvatarCsl::AvatarCslBasePosX, 1));

    // The second gauge exists on the map only during a raid event. At other times its object is
    // hidden and no gauge is made for it.
    const bool isRaidEvent = OceanRules::IsRaidEventOpen();
    CreateEpGauge("EP_Gauge", CanvasName, "TXM_Time", "");
    SetActiveObject("BP_Gauge", isRaidEvent, CanvasName);
    if (isRaidEvent) CreateBPGauge("BP_Gauge", CanvasName, "TXM_Time", "");

    InitCheckPointMap(icons);
    // The function is kept by the message side and can outlive the map. It holds a handle, and
    // once the map is gone it answers that there is nothing to keep clear.
    UICommonMessage::KeepInSight(this,
                                 [map = Handle<CheckPointUI>(this)] { return map ? map->_WordSight() : std::nullopt; });
    // Started and not awaited: the map opens while the avatar is still loading, under the load
    // mask that `_AvatarReady` takes away.
    StartRoutine(this, _AvatarReady());
    if (_argument->IsFadeOpen) {
        Scenes::Farm::FarmFadeIn();
    } else {
        GameManager::SetSceneInStartOk();
    }
    SetPushEnable(true);
}

Routine CheckPointUI::_FetchOceans() {
    const auto fetch = Make<OceanAreaFetch>();
    co_await fetch->Run();
    // A failed fetch keeps what there was.
    if (fetch->Result) _oceanResult = fetch->Result;
}

bool CheckPointUI::InitCheckPointInfo() {
    if (!_oceanResult || !_oceanResult->MasterOcean || !_oceanResult->UserOceanArea) {
        _ShowDataError(TextLabel::ISTEXT_OCEAN_DATA_ERR);
        return false;
    }
    int oceanId = Remembered(VolatilityKey::ExpOceanId);
    int islandId = Remembered(VolatilityKey::ExpIslandId);
    const int pointId = Remembered(VolatilityKey::ExpPointId);
    // One of the two ids is enough, because an island can be found from a point it holds. With
    // neither there is nothing to search for.
    if (islandId <= 0 && pointId <= 0) {
        _ShowDataError(TextLabel::ISTEXT_ISLAND_DATA_ERR);
        return false;
    }
    const auto& master = _oceanResult->MasterOcean;
    // Without an ocean id the master data is searched, by the island id if there is one, else by
    // the point. With island 0 and point 12, the first island whose check points include 12 is
    // taken, and later matches are skipped because `oceanId` is then set.
    if (oceanId <= 0) {
        for (const auto& ocean : master->Oceans) {
            for (const auto& island : ocean->Islands) {
                const bool holds =
                    islandId > 0 ? island->islandId == islandId
                                 : Lookup::First(island->CheckPoints, &CheckPoint::checkpointId, pointId) != nullptr;
                if (!holds || oceanId > 0) continue;
                oceanId = ocean->oceanId;
                islandId = island->islandId;
            }
        }
        if (oceanId > 0) {
            // The ids found are written back, so the next call, such as the one after a refetch,
            // goes straight to the ocean and island.
            GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanId, oceanId);
            GameManager::SetVolatilityData<int>(VolatilityKey::ExpIslandId, islandId);
        }
    }
    // An ocean without an island id finds no island: as good as no ocean.
    _mOcean = master->GetOcean(oceanId);
    _mIsland = _mOcean && islandId > 0 ? Lookup::First(_mOcean->Islands, &Island::islandId, islandId) : nullptr;
    if (!_mIsland) {
        _ShowDataError(TextLabel::ISTEXT_OCEAN_DATA_ERR);
        return false;
    }
    // The player's record is searched apart from the master data. Its ids are 16-bit, so the
    // values are cast to that type to be compared with the members.
    const auto ocean = Lookup::First(_oceanResult->UserOceanArea->oceans, &Response::UserOcean::ocean_id,
                                     static_cast<std::int16_t>(oceanId));
    _userIsland =
        ocean ? Lookup::First(ocean->islands, &UserIsland::island_id, static_cast<std::int16_t>(islandId)) : nullptr;
    if (!_userIsland) {
        _ShowDataError(TextLabel::ISTEXT_ISLAND_DATA_ERR);
        return false;
    }
    _isRaid = _mOcean->type == OceanType::Raid;
    return true;
}

// `OnStart` stops before its own start signal when the data is bad, so the signal for an opening
// without a fade is given here. The dialog leads home through `btnFuncHomeNow`, which does not ask
// whether pushes are enabled.
void CheckPointUI::_ShowDataError(int textId) {
    ModalCommon::Create(GetGameText(textId), Bind(this, &CheckPointUI::btnFuncHomeNow), false,
                        OceanRules::CommonMessageOrder);
    if (!_argument->IsFadeOpen) GameManager::SetSceneInStartOk();
}

void CheckPointUI::InitCheckPointMap(const Ref<::Common::Loader::LoadOperation>& icons) {
    _bgAnimator = GetAnimetorComponent("BG", CanvasName);
    _bgArea = GetPart<Image>("BG_area", CanvasName);
    _bgSwitch = GetPart<Image>("BG_area_swich", CanvasName);
    // If the bundle has no picture of the default name, the last one gathered stands in.
    if (!_bgDefault && !_bgSprites.empty()) _bgDefault = _bgSprites.back();
    if (_bgArea && _bgDefault) _bgArea->sprite = _bgDefault;
    if (_bgSwitch && _bgDefault) _bgSwitch->sprite = _bgDefault;
    _bgChangeNow = false;
    SetPushEnable(false);

    SetTextMesh("TX_islandName", _mIsland->name, CanvasName);
    // An island with a picture of its own shows it in place of the common one.
    const auto shape = GetGameObject(fmt::format("IMG_island_{}", _mIsland->islandId), CanvasName);
    if (shape) shape->SetActive(true);
    SetActiveObject("IMG_island", !shape, CanvasName);
    // `found[i]` belongs to treasure slot `i`: the master list, the slots' pictures and the three
    // buttons all use the same order.
    const std::array found{_userIsland->is_treasure_item1, _userIsland->is_treasure_item2,
                           _userIsland->is_treasure_item3};
    for (int i = 0; i < 3; ++i) {
        const auto slot = fmt::format("IMG_otakara0{}", i + 1);
        SetActiveObject(slot, found[i], CanvasName);
        // Its own picture, so that the player knows it among the finds.
        if (!found[i] || i >= CountOf(_mIsland->TreasureItems)) continue;
        const auto& treasure = *_mIsland->TreasureItems.at(i);
        if (const auto item = Utility::GetUtilityItemData(treasure.type, treasure.value))
            SetThumnailImage(GetRawImageComponent(slot, CanvasName), item->Thumbnail, false);
    }
    const auto& prize = *_mIsland->RewardItem;
    const auto named = Utility::GetUtilityItemData(prize.type, prize.value, prize.quantity, true);
    SetTextMesh("TX_rewardName", named ? named->Name : std::string(), CanvasName);
    // Looked up a second time without the quantity, for the picture; the first look gave the name
    // with it. The shadow on the picture depends on whether all three treasures are found.
    if (const auto reward = Utility::GetUtilityItemData(_mIsland->RewardItem->type, _mIsland->RewardItem->value)) {
        SetThumnailImage(GetRawImageComponent("RIMG_otakaraComp", "otakaraComp"), reward->Thumbnail,
                         Parts::UI::IsRewardShadowed(prize.type, found[0] && found[1] && found[2]));
    }
    // Must be set before `UpdateCheckPointMark`, which picks the symbols and the road group by it.
    // That call in turn chooses `_selPoint`, on which the window, the pulse and the scenery below
    // depend.
    _type = GetCheckPointType(CountOf(_userIsland->check_points));
    _selPoint = _nowPoint = 0;

    UpdateCheckPointMark(icons);
    // The symbols and `_iconSprites` have taken the sprites they need by now, so the icon bundle
    // can go.
    GameManager::Loader()->UnloadResource(IconBundleName);
    SetCheckPintWindow();
    _Pulse(_selPoint, true);
    if (!_bgChangeNow) CallBgChange();
    // Shown last, when the texts, symbols and scenery are in place, so the map is not seen half
    // set up.
    _modalcanvas->Owner()->SetActive(true);
}

// Dresses the ten symbols and, on the same pass, finds the point to start from. Places without
// data are hidden, locked points are dimmed, and only points the player may enter can become the
// starting one.
void CheckPointUI::UpdateCheckPointMark(const Ref<::Common::Loader::LoadOperation>& icons) {
    const int remembered = Remembered(VolatilityKey::ExpPointId, -1);
    for (int group = 0; group < CountOf(roadGroups); ++group)
        SetActiveObject(roadGroups[group], group == _type, CanvasName);
    const auto roads = GetGameObject(roadGroups[_type], CanvasName);
    _iconSprites.clear();
    int withData = 0, rememberedPoint = -1, firstOpen = -1;
    for (int no = 0; no < CheckPointMax; ++no) {
        const auto symbol = GetGameObject(SymbolName(_type, no), "symbolbase");
        if (!symbol) continue;
        const auto info = GetCheckPointInfo(no);
        if (info) {
            // The icon's index counts from 0 and the sprite names from 1: index 3 gives
            // `symbol_04`.
            const int k = GetNameToIndex(info->iconName, std::max(CountOf(_bgSprites), 1));
            const std::string iconName = fmt::format("symbol_{:02}", k + 1);
            if (const auto sprite = GetSprite(iconName, icons, packlName)) {
                if (const auto image = GetPart<Image>("IMG_AreaSymbol", Below(symbol))) image->sprite = sprite;
                // Kept for the start dialog, which is handed this map. Points with the same icon
                // share one entry.
                _iconSprites.try_emplace(iconName, sprite);
            }
            const Color tint = info->isEnter ? Color(1, 1, 1, 1) : Locked;
            for (const auto* part : {"IMG_AreaSymbol", "IMG_BossMark"}) {
                if (const auto image = GetPart<Image>(part, Below(symbol))) image->color = tint;
            }
            if (info->isEnter) {
                if (remembered >= 0 && info->master->checkpointId == remembered) rememberedPoint = no;
                if (!info->isClear && firstOpen < 0) firstOpen = no;
            }
            SetTouchDataNo("IMG_AreaSymbol", no, Below(symbol));
            ++withData;
        }
        SetActiveObject("IMG_AreaSymbol", info != nullptr, Below(symbol));
        SetActiveObject("IMG_BossMark", info && info->isBoss, Below(symbol));
        SetActiveObject("TXM_Clear", info && info->isEnter && info->isClear, Below(symbol));
        if (roads) SetActiveObject(RoadName(no), info && info->isEnter, Below(roads));
    }
    // The remembered point comes first, then the first one open but not cleared, then point 0.
    // With points 0 and 1 cleared, 2 open and nothing remembered, the map starts at 2. Both
    // positions are set alike, so no walk is due at the start.
    _selPoint = _nowPoint = rememberedPoint >= 0 ? rememberedPoint : firstOpen >= 0 ? firstOpen : 0;
    // The point sailed to last is cleared and the next one stands open: once in a while of play, it is said, where
    // it opened with no word as the map came back.
    _openedPoint = -1;
    if (rememberedPoint >= 0) {
        // Past the last point `next` is null, so clearing the final one opens nothing and no word
        // is said.
        const auto last = GetCheckPointInfo(rememberedPoint);
        const auto next = GetCheckPointInfo(rememberedPoint + 1);
        if (last && last->isClear && next && next->isEnter && !next->isClear) _openedPoint = rememberedPoint + 1;
    }
    if (const auto base = GetGameObject("symbolbase", CanvasName)) {
        // The shift is added to where the symbols stand now, so it must be applied only once for a
        // scene; a second call would move them again. `withData` counts the points with data, not
        // the ten places.
        const Vec3 at = base->LocalPosition();
        base->SetLocalPosition(Vec3(at.x + MapShift(withData), at.y, 1));
    }
}

void CheckPointUI::SetCheckPintWindow() {
    const auto info = GetCheckPointInfo(_selPoint);
    if (!info) return;
    SetTextMesh("TX_areasNum", info->areaMax, CanvasName);
    SetTextMesh("TX_checkpointName", info->name, CanvasName);
    // The cost shown comes from the ocean result, and the colour is chosen from that cost together
    // with the table's own.
    const int cost = _oceanResult->GetCheckPointEP(info->ep);
    SetTextMesh("TX_EPNum", cost, CanvasName);
    SetTextMeshColor("TX_EPNum", OceanRules::CostColor(cost, info->ep), CanvasName);
}

// Works on the point it is given, so the old point has to be stilled before `_selPoint` changes,
// or its symbol would go on shining.
void CheckPointUI::_Pulse(int no, bool isOn) {
    const auto symbol = GetGameObject(SymbolName(_type, no), "symbolbase");
    const auto pulse = GetPart<::Common::UI::PartsAddShine>("IMG_AreaSymbol", Below(symbol));
    if (!pulse) return;
    if (isOn) {
        pulse->ShineStart(0, 0, 30, 0.8f);
    } else {
        pulse->ShineStop();
    }
}

// ---- The avatar

Routine CheckPointUI::_AvatarReady() {
    // Her figure loads on its own. The mask stays up until she is done, and only then is she
    // placed, at whatever point is selected by that time.
    co_await Coroutines::IsDoneWait(_avatar);
    if (const auto mask = GetGameObject("CV_LoadMask")) {
        if (const auto fade = GetPart<::Common::UI::PartsFadeImage>("BG_mask", Below(mask))) {
            fade->FadeStart(MaskFadeSpeed);
            // The fade part can be destroyed during the wait, so a lost handle ends it as well.
            co_await Until([fade] { return !fade || fade->IsDone(); });
        }
        mask->SetActive(false);
    }
    SetAvatarClsStartPos();
    // Set only after she has been placed: from here on a touch may start a walk, and `_WordSight`
    // may ask where she is drawn.
    _isReady = true;
    SetPushEnable(true);
    _TellOpenedPoint();
}

// Her figure as the map shows it: its own camera draws her into the picture that stands on her check point.
std::vector<Rect> CheckPointUI::_AvatarShown() const {
    std::vector<Rect> shown;
    const auto lens = GetGameObject("SubCamera");
    const auto camera = lens ? lens->GetComponent<Camera>() : nullptr;
    const auto image = _avatarImage ? _avatarImage->GetComponent<RawImage>() : nullptr;
    // An empty list means that her place is not known, and `_WordSight` then keeps the word
    // waiting.
    if (!_avatar || !camera || !camera->targetTexture || !image || !UiQuery::IsVisible(*_avatarImage)) return shown;
    const Vec2 size = camera->targetTexture->Size();
    const Rect uv = image->uvRect;
    // These sizes are divided by in `place`, so a zero among them must end the method first.
    if (size.x <= 0 || size.y <= 0 || uv.width == 0 || uv.height == 0) return shown;
    const Rect standing = UiQuery::ScreenRect(*_avatarImage);
    // Takes a pixel of the camera's texture to the screen through the part of the texture that the
    // image shows. With a texture 512 wide, a uv start of 0.25 and width of 0.5, and an image at
    // 100 that is 200 wide, pixel 256 becomes (0.5 - 0.25) / 0.5 = 0.5 of the image, which is 200
    // on the screen.
    const auto place = [&](Vec2 pixel) {
        return Vec2{standing.x + (pixel.x / size.x - uv.x) / uv.width * standing.width,
                    standing.y + (pixel.y / size.y - uv.y) / uv.height * standing.height};
    };
    const Affine toTexture = camera->WorldToScreen();
    for (const auto& part : _avatar->Owner()->GetComponentsInChildren<SkeletonAnimation>()) {
        const Affine toWorld = part->Owner()->WorldTransform();
        for (const Rect& picture : part->ShownPictures()) {
            // Two steps: from the skeleton's own space to the world, then through the camera to
            // texture pixels. `place` does the third, to the screen.
            const Rect pixels = toTexture.Bounds(toWorld.Bounds(picture));
            // A rig hides a picture it does not show now by moving it far off, out of the picture.
            const Rect drawn = Rect::Between(place(pixels.Min()), place(pixels.Max())).Intersection(standing);
            if (!drawn.IsEmpty()) shown.push_back(drawn);
        }
    }
    return shown;
}

// A word at the screen's middle lay over her head, and over the check points it may speak of, as the Lagoon that
// it says is open: it moves off them, clear of the map's panels and buttons.
std::optional<WordSight> CheckPointUI::_WordSight() const {
    // There are three answers: none at all while a modal is open, a sight with nothing kept while
    // she has no known place, and a full one with what must stay visible and what the word may not
    // cover.
    if (!Scenes::SceneModal::Modals().empty()) return std::nullopt;
    // Until she stands on her point, a word waits to see where she is.
    WordSight sight;
    if (!_isReady) return sight;
    sight.kept = _AvatarShown();
    if (sight.kept.empty()) return sight;
    for (int no = 0; no < CheckPointMax; ++no) {
        // Only points with data have a visible symbol; the other places on the map need not be
        // kept free.
        if (!GetCheckPointInfo(no)) continue;
        const auto symbol = GetGameObject(SymbolName(_type, no), "symbolbase");
        if (!symbol) continue;
        for (const char* part : {"IMG_AreaSymbol", "TXM_Clear", "IMG_BossMark"})
            sight.Keep(GetGameObject(part, Below(symbol)).Get());
    }
    for (const char* name : {"Window", "IslandInfo", "EP_Gauge", "BP_Gauge", "BTN_back", "BTN_Home"})
        sight.Avoid(GetGameObject(name).Get());
    return sight;
}

Vec2 CheckPointUI::_SymbolPosition(int no) const {
    const auto symbol = GetGameObject(SymbolName(_type, no), "symbolbase");
    return symbol ? Vec2(symbol->LocalPosition()) : Vec2(0, 0);
}

void CheckPointUI::SetAvatarClsStartPos() {
    // She is put on the selected point at once, without a walk, and `_avatarPos` becomes the
    // position from which `SetMoveAvatarCsl` counts.
    _avatarPos = _SymbolPosition(_selPoint);
    if (_avatarImage) _avatarImage->SetLocalPosition(Vec3(_avatarPos, 0));
    if (!_avatar) return;
    StartRoutine(this, _avatar->AvatarPutAction());
    _avatar->PlayAnimation(AnimationName::Standby2, true);
    _avatar->Show();
    if (_avatarImage) _avatarImage->SetActive(true);
}

Routine CheckPointUI::SetMoveAvatarCsl() {
    while (_nowPoint != _selPoint) {
        // She goes from point to neighbouring point and not straight across: from 1 to 4 by way of
        // 2 and 3. `_selPoint` is read afresh for each hop, so a touch during the walk turns her
        // at the next point she reaches, and no second routine is needed.
        const int hop = _nowPoint < _selPoint ? _nowPoint + 1 : _nowPoint - 1;
        const Vec2 target = _SymbolPosition(hop);
        // The distance is divided into equal steps for each frame: 50 across in 10 frames would be
        // 5 a frame. If both points lie at the same place the speed is 0 and the hop ends at once.
        Vec2 speed = (target - _avatarPos) / static_cast<float>(HopFrames);
        if (_avatar && (speed.x != 0 || speed.y != 0)) {
            _avatar->PlayAnimation(AnimationName::Walk2, true);
            _avatar->Flip(speed.x >= 0);
        }
        while (speed.x != 0 || speed.y != 0) {
            for (int axis = 0; axis < 2; ++axis) {
                if (speed[axis] == 0) continue;
                _avatarPos[axis] += speed[axis];
                // Each axis stops for itself when it reaches or passes its target, and is then set
                // exactly on it. Rounding in the steps so neither carries her too far nor adds up
                // over several hops.
                if ((speed[axis] > 0 && _avatarPos[axis] >= target[axis]) ||
                    (speed[axis] < 0 && _avatarPos[axis] <= target[axis])) {
                    _avatarPos[axis] = target[axis];
                    speed[axis] = 0;
                }
            }
            if (_avatarImage) _avatarImage->SetLocalPosition(Vec3(_avatarPos, 0));
            // No frame is waited for once she has arrived, so the next hop begins in the same
            // frame and she does not pause at each point.
            if (speed.x != 0 || speed.y != 0) co_await NextFrame();
        }
        _nowPoint = hop;
    }
    if (_avatar) _avatar->PlayAnimation(AnimationName::Standby2, true);
    // Lets the next touch start a new walk. While it is true, `TouchCheckPoints` only changes the
    // goal.
    _moveCsl = false;
}

// ---- Scenery

Ref<Sprite> CheckPointUI::_BgSpriteFor(int no) const {
    const auto info = GetCheckPointInfo(no);
    if (!info) return nullptr;
    // The index is brought into 0 to 9, and the sprite may follow either of two name patterns.
    // Index 12 becomes 2 and is looked for as the prefix with `03`, then as the prefix with
    // `00_3`. Null means neither was found.
    const int k = GetNameToIndex(info->iconName, std::max(CountOf(_bgSprites), 1)) % 10;
    for (const auto& name :
         {fmt::format("{}{:02}", BgSpritePrefix, k + 1), fmt::format("{}00_{}", BgSpritePrefix, k + 1)}) {
        const auto found = std::ranges::find(_bgSprites, name, [](const Ref<Sprite>& sprite) { return sprite->name; });
        if (found != _bgSprites.end()) return *found;
    }
    return nullptr;
}

void CheckPointUI::CallBgChange() {
    _bgChangeNow = true;
    _nextPos = _selPoint;
    // The picture now on show moves to the back layer before the front one gets the new sprite;
    // the other way round the old picture would be lost and there would be nothing to fade from. A
    // point without a picture of its own keeps the present one.
    if (_bgArea && _bgSwitch) _bgArea->sprite = _bgSwitch->sprite;
    if (const auto sprite = _BgSpriteFor(_nextPos); sprite && _bgSwitch) _bgSwitch->sprite = sprite;
    // With no animator there is no fade to wait for, so the flag is cleared at once and later
    // changes are not held up.
    if (!_bgAnimator) {
        _bgChangeNow = false;
        return;
    }
    _bgAnimator->Play("bg_fade_swich");
    StartRoutine(this, _WaitBgChange());
}

Routine CheckPointUI::_WaitBgChange() {
    co_await Until([this] { return !_bgAnimator || !_bgAnimator->IsState("bg_fade_swich"); });
    _bgChangeNow = false;
    // Touches during a fade start no second one. If the selection has moved on, one more change
    // goes to the latest point, and those chosen in between are passed over.
    if (_nextPos != _selPoint) CallBgChange();
}

// ---- Touches and buttons

void CheckPointUI::TouchCheckPoints(int no) {
    // A first touch selects a point and a second one on it sets out. A number below 0 is no point
    // and falls through to `_TellWhatOpens`, which finds no data for it and says nothing.
    if (no >= 0 && no == _selPoint) return btnFuncGoExplore();
    if (!CheckPointEnter(no)) return _TellWhatOpens(no);
    _Pulse(_selPoint, false);
    _selPoint = no;
    // `_isReady` is tested first, so a touch before she stands on the map does not set `_moveCsl`,
    // which only a finished walk clears. The exchange starts a walk only if none is under way.
    if (_isReady && !std::exchange(_moveCsl, true)) StartRoutine(this, SetMoveAvatarCsl());
    if (!_bgChangeNow) CallBgChange();
    SetCheckPintWindow();
    _Pulse(_selPoint, true);
}

void CheckPointUI::_TellOpenedPoint() {
    // `_openedPoint` is -1 when nothing has just opened, and the lookup then gives null.
    const auto info = GetCheckPointInfo(_openedPoint);
    if (!info || !info->master) return;
    const std::string told = fmt::format("ExpPointOpenTold{}", info->master->checkpointId);
    if (GameManager::GetVolatilityData<bool>(told, false)) return;
    // The mark is kept by check point id in the volatile data, not in this scene, so coming back
    // to the map does not repeat the word for the same point.
    GameManager::SetVolatilityData<bool>(told, true);
    UICommonMessage::Create(
        fmt::format(fmt::runtime(Localize("「{}」に行けるようになりました。タップして出発できます")), info->name), {},
        OceanRules::CommonMessageOrder);
}

// A locked area is grey and takes no trip: the tap on it is the player asking what opens it, which is clearing
// the one before it.
void CheckPointUI::_TellWhatOpens(int no) {
    const auto info = GetCheckPointInfo(no);
    if (!info) return;
    // The first point has none before it, and the lookup of -1 gives null. That case, and a point
    // still locked though the one before is clear, get the plain words that name no condition.
    const auto before = GetCheckPointInfo(no - 1);
    const std::string words =
        before && !before->isClear
            ? fmt::format(fmt::runtime(Localize("「{}」をクリアすると「{}」に行けます")), before->name, info->name)
            : Localize("このエリアにはまだ行けません");
    GameManager::PlaySE(MrlSE::se0003);
    UICommonMessage::Create(words, {}, OceanRules::CommonMessageOrder);
}

void CheckPointUI::btnFuncGoExplore() {
    if (!CheckPushEnable()) return;
    const auto info = GetCheckPointInfo(_selPoint);
    // The push was taken by the test above, so it is given back when there is no trip to start.
    if (!info || !info->isEnter) return SetPushEnable(true);
    if (_bgArea && _bgSwitch) _bgArea->sprite = _bgSwitch->sprite;
    GameManager::PlaySE(MrlSE::se0000);
    // Cleared just before the dialog opens, so what `DestroyExploreStartDlg` reads is what was set
    // while it was open.
    _isOcenaUpdate = false;
    Scenes::Explore::StartExploreUI::Create(Bind(this, &CheckPointUI::DestroyExploreStartDlg), info->master,
                                            _oceanResult, _isRaid, info->isClear, _modalcanvas->Owner(), _avatar,
                                            _iconSprites);
}

void CheckPointUI::btnFuncReward() {
    if (!_mIsland || !_userIsland || !CheckPushEnable()) return;
    const auto& user = *_userIsland;
    // The flags are added up as whole numbers, giving 0 to 3 treasures found.
    const int found = int{user.is_treasure_item1} + user.is_treasure_item2 + user.is_treasure_item3;
    GameManager::PlaySE(MrlSE::se0000);
    // Pushes come back through the last callback and not here, so that the map does not react
    // beneath the dialog.
    ModalCommon::Create(IslandRewardText(*_mIsland, found, [this](int id) { return GetGameText(id); }), {}, true,
                        OceanRules::CommonMessageOrder,
                        Bind(this, [this](const Ref<Scenes::SceneArgument>&) { SetPushEnable(true); }));
}

// An empty slot showed nothing of what was still to find nor where: a tap names the treasure and its voyages.
void CheckPointUI::_TellTreasure(int slot) {
    if (!_mIsland || !_userIsland || slot < 0 || slot >= CountOf(_mIsland->TreasureItems)) return;
    const std::array found{_userIsland->is_treasure_item1, _userIsland->is_treasure_item2,
                           _userIsland->is_treasure_item3};
    const auto& treasure = *_mIsland->TreasureItems.at(slot);
    const auto item = Utility::GetUtilityItemData(treasure.type, treasure.value);
    GameManager::PlaySE(MrlSE::se0000);
    std::string words =
        GetGameText(found[slot] ? TextLabel::ISTEXT_TREASURE_FOUND : TextLabel::ISTEXT_TREASURE_STILL_HIDDEN);
    // The text holds marks for the treasure and the island. An item that cannot be looked up
    // leaves the name empty, and the message is still shown.
    words = Strings::Replace(words, "#name#", item ? item->Name : std::string());
    words = Strings::Replace(words, "#island#", _mIsland->name);
    UICommonMessage::Create(words, {}, OceanRules::CommonMessageOrder);
}

// Three ways on from the start dialog: home after a fade, a refetch if the ocean data was marked
// as changed, or simply back to the map. In the refetch case pushes stay as they are until
// `_RefreshOcean` is done.
void CheckPointUI::DestroyExploreStartDlg(int isHome) {
    if (isHome > 0) {
        GameManager::ScreenFadeOut(ScreenFadeTime, Bind(this, &CheckPointUI::ReturnFarm));
        return;
    }
    if (_isOcenaUpdate) {
        StartRoutine(this, _RefreshOcean());
        return;
    }
    SetPushEnable(true);
}

Routine CheckPointUI::_RefreshOcean() {
    const auto before = _oceanResult;
    co_await _FetchOceans();
    // A failed refetch keeps the previous result.
    if (_oceanResult != before) InitCheckPointInfo();
    SetCheckPintWindow();
    SetPushEnable(true);
}

void CheckPointUI::btnFuncBack() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0001);
    // The change is made when the screen is dark. The island scene is created before this one
    // ends, and it is handed the home action and the ocean result, so going back neither calls
    // that action nor forgets the voyage as `ReturnFarm` does.
    GameManager::ScreenFadeOut(ScreenFadeTime, Bind(this, [this] {
                                   IslandUI::CreateIslandUI(_argument->ActionHome, _oceanResult);
                                   EndFunc_ThisSceneEnd();
                                   GameManager::ScreenFadeIn(ScreenFadeTime);
                               }));
}

void CheckPointUI::btnFuncHome() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0001);
    StartRoutine(this, _Home());
}

// For the error dialog: unlike `btnFuncHome` it neither plays a sound nor asks whether pushes are
// enabled, since they may not be when the data is bad.
void CheckPointUI::btnFuncHomeNow() { StartRoutine(this, _Home()); }

Routine CheckPointUI::_Home() {
    // The farm is called only after this has finished. Going home from the start dialog does not
    // pass through here; it goes to `ReturnFarm` directly.
    co_await OceanRules::ShowEventOnLeaving();
    ReturnFarm();
}

// The voyage's remembered data is dropped before the home action runs, and the scene is ended
// last, since the action is held by its argument.
void CheckPointUI::ReturnFarm() {
    RemoveGameText(TextLabel::FILE_ISLAND);
    OceanRules::ForgetVoyage();
    if (_argument) _argument->ActionHome.CallIfSet();
    EndFunc_ThisSceneEnd();
}

void CheckPointUI::EndFunc_ThisSceneEnd() {
    _bgChangeNow = false;
    // The scenery bundle is held as long as the map is open, because each new selection may need
    // another picture from it. The icon bundle is let go earlier, in `InitCheckPointMap`.
    GameManager::Loader()->UnloadResource(BgBundleName);
    _isOpen = false;
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Parts::UI
