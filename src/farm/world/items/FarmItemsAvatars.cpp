// The player's avatar, the owner's, the guests and a sample farm's people.

#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/notice/NoticeChecker.h"
#include "data/VolatilityKey.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserNotices.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsItem.h"
#include "farm/world/map/FarmMap.h"
#include "farm/world/map/RootList.h"
#include "objects/HObjectItem.h"

namespace MrlApp::Scenes::Farm {

namespace {

// The landing places, on the shore below the farm.
constexpr std::array<PositionInt16, 5> AvatarDefaultPos{{{100, 111}, {98, 114}, {101, 110}, {98, 111}, {102, 108}}};
// Where a visitor walks to from there: the second if the farm does not reach the first.
constexpr PositionInt16 Entrance{98, 103}, InnerEntrance{98, 95};

constexpr int RandomPlaceTries = 6;
// Many free cells lie behind something, and on a visit most near the way in, beside the visitor: so many draws find
// one clear.
constexpr int PlaceTries = 48;
// Points a side that each picture of an avatar is looked at where she might stand: a stool's edge over her shoe
// slips between fewer.
constexpr int PlaceSamples = 8;
// A cell of her own farm stands where a thing in front hides no more of her than so many of those points: a leaf's
// tip at her hand, where the sunflowers over her legs hid a dozen and the tulips over her shoe seven.
constexpr int GrazedPoints = 4;
// The owner waits at least so many cells to the side of where the visitor stops, as the screen goes: nearer, one
// figure stands in the other.
constexpr int OwnerSideCells = 7;
// Beyond either, an avatar rather walks through what stands in its way.
constexpr int MaxRouteSteps = 32, MaxDetourSteps = 3;

PositionInt16 Cell(int gridX, int gridY) {
    return {static_cast<std::int16_t>(gridX), static_cast<std::int16_t>(gridY)};
}

// A companion's gauge stands over its head, in the companion's depth: one on a cell beside her, in front of her,
// lays it across her figure.
std::vector<Footprint> AroundCompanions(const std::vector<Handle<PartsItem>>& items) {
    std::vector<Footprint> around;
    for (const auto& item : items) {
        if (!item->IsValid() || !item->GetUserFarmItem()->IsOtomo()) continue;
        around.push_back(
            {item->GetGridX() - 1, item->GetGridY() - 1, item->GetNowSizeW() + 2, item->GetNowSizeH() + 2});
    }
    return around;
}

PositionInt16 CellInFrontOf(const PartsItem& item) {
    return Cell(item.GetGridX() + item.GetNowSizeW(), item.GetGridY() + item.GetNowSizeH());
}

void Place(PartsAvatar& avatar, PositionInt16 cell, bool isFlip) {
    avatar.SetFlip(isFlip, false);
    avatar.SetPosGrid(cell.x, cell.y, true);
}

void PlaceFacingAnyWay(PartsAvatar& avatar, PositionInt16 cell) { Place(avatar, cell, Random::Range(0, 2) == 1); }

PositionInt16 VisitorGoal(const FarmMap& map) {
    return map.IsExtendedArea(Entrance.x, Entrance.y) ? Entrance : InnerEntrance;
}

// Across the screen, a cell to the right is one down and one along.
bool IsBesideVisitor(PositionInt16 cell, PositionInt16 goal) {
    return std::abs((cell.x - cell.y) - (goal.x - goal.y)) < OwnerSideCells;
}

}  // namespace

// ---- Who is there

Handle<PartsAvatar> FarmItems::_CreateAvatar(std::uint8_t type, const std::string& memberId, const std::string& name,
                                             const Ref<UserCostumes>& costumes) {
    return PartsAvatar::CreateInstance(type, _avatarIndex++, _farmMgr, memberId, name, costumes);
}

Routine FarmItems::_CreateAvatars() {
    _myAvatar = _CreateAvatar(PartsAvatar::TypeMyAvatar);
    if (_farmMgr->IsMyMainFarm()) {
        _CreateGuests();
        _CheckComeGuest();
    }
    if (_farmMgr->IsMyFarm()) co_return;

    if (_farmMgr->IsNpc()) {
        _CreateSampleAvatars();
        co_await NextFrame();
    } else {
        const auto owner = GameManager::UserData->OwnerProf;
        _owner = _CreateAvatar(PartsAvatar::TypeOwner, owner->memberId, owner->nickname, owner->OwnerCostume);
    }
}

void FarmItems::_CreateSampleAvatars() {
    const auto& records = GameManager::UserData->OwnerProf->FarmCostumes;
    for (int no = 0; no < CountOf(records); ++no) {
        const auto& record = records[no];
        if (!FarmTools::IsInGrid(record->posX, record->posY)) {
            Log::Warning(fmt::format("Avatar {} stands outside the farm, at ({}, {})", no, record->posX, record->posY));
            continue;
        }
        record->ConvertItems();
        _listGuest.push_back(_CreateAvatar(PartsAvatar::TypeSample, std::to_string(no), record->name, record));
    }
}

std::vector<Handle<PartsAvatar>> FarmItems::_CreateGuests() {
    std::vector<Handle<PartsAvatar>> guests;
    for (const auto& visitor : GameManager::UserData->Visitor->OwnerProfiles) {
        if (CountOf(_listGuest) >= FarmType::GuestDispMax) break;
        const auto isVisitor = [&](const auto& guest) { return guest->GetMemberId() == visitor->memberId; };
        if (std::ranges::any_of(_listGuest, isVisitor)) continue;
        guests.push_back(
            _CreateAvatar(PartsAvatar::TypeGuest, visitor->memberId, visitor->nickname, visitor->OwnerCostume));
        _listGuest.push_back(guests.back());
    }
    return guests;
}

Routine FarmItems::UpdateGuest() {
    if (!_farmMgr->IsMyMainFarm()) co_return;
    const auto guests = _CreateGuests();
    if (guests.empty()) co_return;
    co_await _WaitUntilReady({guests.begin(), guests.end()});
    for (const auto& guest : guests) {
        _AddDisplay(guest);
        _LandGuest(*guest);
    }
    _AddComeGuestNotice();
}

void FarmItems::_CheckComeGuest() {
    if (_listGuest.empty()) return;
    const auto knownIds = GameManager::GetVolatilityData<GuestPlaces>(VolatilityKey::FarmVisitorIds).Values();
    const auto isNew = [&](const auto& guest) { return std::ranges::count(knownIds, guest->GetMemberId()) == 0; };
    if (std::ranges::any_of(_listGuest, isNew)) _AddComeGuestNotice();
    GameManager::RemoveVolatilityData(VolatilityKey::FarmVisitorIds);
}

void FarmItems::_AddComeGuestNotice() {
    const auto notice = Make<UserNotice>();
    notice->type = NoticeType::SpComeVisitors;
    if (const auto checker = GameManager::NoticeChecker()) checker->AddNotices(notice);
}

void FarmItems::RemoveGuest(const Handle<PartsAvatar>& guest) {
    if (!guest || guest->IsDelete()) return;
    guest->SetDelete();
    _listRemoveGuest.push_back(guest);
}

void FarmItems::_DeleteGuest(const Handle<PartsAvatar>& guest) {
    const auto place = std::ranges::find(_dicGuestPos, guest->GetMemberId(), &GuestPlaces::value_type::second);
    if (place != _dicGuestPos.end()) _dicGuestPos.erase(place->first);
    std::erase(_listGuest, guest);
    RemoveDisplayList(guest);
    guest->Delete();
}

// ---- Where they start

void FarmItems::_InitPositionMyAvatar() {
    if (!_farmMgr->IsMyFarm())
        return PlaceFacingAnyWay(*_myAvatar, AvatarDefaultPos.at(_GetAvatarPosLandingPlaceIndex()));
    // The view opens on her, but for the tour's first look, which brings the field clear of the frame itself.
    if (!_farmMgr->FarmMap->IsExtendedArea(_myAvatarPos.x, _myAvatarPos.y))
        _myAvatarPos =
            _GetAvatarPositionInSight(*_myAvatar, AroundCompanions(_listItem), !Registry::Get(Keys::IsFarmTourAhead)());
    PlaceFacingAnyWay(*_myAvatar, _myAvatarPos);
}

void FarmItems::_InitPositionOwner() {
    if (!_owner) return;
    const PositionInt16 goal = VisitorGoal(*_farmMgr->FarmMap);
    // Nor where what stands in front of her is drawn across her: by her bench the lamp post stood over her face.
    const auto misfit = [&](PositionInt16 cell) {
        return std::pair(IsBesideVisitor(cell, goal), AvatarHiddenAt(*_owner, cell.x, cell.y, PlaceSamples));
    };
    PositionInt16 cell = _GetAvatarPositionRandom();
    auto best = std::pair(cell, misfit(cell));
    for (int i = 0; i < PlaceTries && best.second != std::pair(false, 0); ++i) {
        cell = _GetAvatarPositionRandom();
        if (const auto there = misfit(cell); there < best.second) best = {cell, there};
    }
    PlaceFacingAnyWay(*_owner, best.first);
}

void FarmItems::_InitPositionGuest() {
    for (const auto& guest : _listGuest)
        guest->GetAvatarType() == PartsAvatar::TypeSample ? _PlaceSampleAvatar(*guest) : _LandGuest(*guest);
}

void FarmItems::_LandGuest(PartsAvatar& guest) {
    const int place = _GetAvatarPosLandingPlaceIndex();
    PlaceFacingAnyWay(guest, AvatarDefaultPos.at(place));
    _dicGuestPos[place] = guest.GetMemberId();
}

void FarmItems::_PlaceSampleAvatar(PartsAvatar& avatar) {
    const auto& records = GameManager::UserData->OwnerProf->FarmCostumes;
    const int no = Strings::ParseInt(avatar.GetMemberId()).value();
    if (no >= CountOf(records)) return;
    Place(avatar, {records[no]->posX, records[no]->posY}, records[no]->dir != 0);
    _dicGuestPos[no] = avatar.GetMemberId();
}

int FarmItems::_GetAvatarPosLandingPlaceIndex() const {
    const int count = CountOf(AvatarDefaultPos), start = Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        if (const int place = (start + i) % count; !_dicGuestPos.contains(place)) return place;
    }
    return 0;
}

PositionInt16 FarmItems::_GetAvatarPositionRandom(const std::vector<Footprint>& keepOff) const {
    const auto& map = *_farmMgr->FarmMap;
    if (const auto blank = map.GetBlank(_farmMgr->FarmNo(), keepOff)) return *blank;
    if (_listItem.empty()) return _FirstOwnedCell();
    for (int i = 0; i < RandomPlaceTries; ++i) {
        const auto cell = CellInFrontOf(*_listItem.at(Random::Range(0, CountOf(_listItem))));
        if (map.IsMoveSimple(cell.x, cell.y, FarmType::AttrLand)) return cell;
    }
    return CellInFrontOf(*_listItem.front());
}

PositionInt16 FarmItems::_GetAvatarPositionInSight(const PartsAvatar& avatar, const std::vector<Footprint>& keepOff,
                                                   bool isViewOnHer) {
    // The first draw stands unless something in front hides her there: by the pond the potted sunflowers and the
    // lamp post stood over her skirt and legs, a tulip planter over her shoes.
    PositionInt16 cell = _GetAvatarPositionRandom(keepOff);
    auto best = std::pair(cell, AvatarHiddenAt(avatar, cell.x, cell.y, PlaceSamples));
    constexpr int Grazed = GrazedPoints * ThingWeight;
    for (int i = 0; i < PlaceTries && best.second > Grazed; ++i) {
        cell = _GetAvatarPositionRandom(keepOff);
        if (const int there = AvatarHiddenAt(avatar, cell.x, cell.y, PlaceSamples); there < best.second)
            best = {cell, there};
    }
    return isViewOnHer ? _GetAvatarPositionInView(avatar, keepOff, best.first) : best.first;
}

PositionInt16 FarmItems::_GetAvatarPositionInView(const PartsAvatar& avatar, const std::vector<Footprint>& keepOff,
                                                  PositionInt16 drawn) {
    // Where the view opens on her, nor where it shows her crops under the frame, nor in front of a thing: after a
    // restart the plots lay under the Level box and the AP bar, or she hid the wheat she had come back to, or stood
    // across the pen's fence among the hens. Her own ground beside them has only a cell or two that shows them clear.
    const std::vector<Rect> crops = _CropBoxes();
    Rect her;
    for (const Rect& picture : AvatarShown(avatar)) her = her.IsEmpty() ? picture : her.Union(picture);
    her.x -= avatar.GetPos().x;
    her.y -= avatar.GetPos().y;
    const auto underFrame = [&](PositionInt16 cell) { return _UnderFrameAt(avatar, cell, crops, her); };
    // With so many cells to choose from, no thing in front grazes her either: the scarecrow's hat lay on her legs.
    const auto misfit = [&](PositionInt16 cell) {
        const int hidden = AvatarHiddenAt(avatar, cell.x, cell.y, PlaceSamples);
        return std::tuple(hidden >= ThingWeight, underFrame(cell), _ThingsAcrossAt(cell), hidden);
    };
    auto best = std::pair(drawn, misfit(drawn));
    const auto isFit = [](const auto& there) {
        return !std::get<0>(there) && std::get<1>(there) == 0 && std::get<2>(there) == 0;
    };
    if (isFit(best.second)) return drawn;
    // The free cell nearest the one drawn that fits, out of the animals' pens and off the companions.
    std::vector<PositionInt16> cells = _farmMgr->FarmMap->GetBlanks(_farmMgr->FarmNo());
    const std::vector<Footprint> pens = PensOf(_listItem);
    std::erase_if(cells, [&](PositionInt16 there) {
        const auto holds = [&](const Footprint& ground) { return ground.Contains(there.x, there.y); };
        return std::ranges::any_of(keepOff, holds) || std::ranges::any_of(pens, holds);
    });
    std::ranges::stable_sort(
        cells, {}, [&](PositionInt16 there) { return FarmTools::CalcCost(there.x, there.y, drawn.x, drawn.y); });
    // Looking whether something hides her takes the most time: so many looks at most.
    int looks = 2 * PlaceTries;
    for (const PositionInt16 there : cells) {
        if (looks == 0) break;
        // A cell that shows more under the frame than the best cannot better it, unless something hides her there.
        if (!std::get<0>(best.second) && underFrame(there) > std::get<1>(best.second)) continue;
        --looks;
        if (const auto fit = misfit(there); fit < best.second) best = {there, fit};
        if (isFit(best.second)) break;
    }
    return best.first;
}

PositionInt16 FarmItems::_FirstOwnedCell() const {
    for (const int areaNo : _farmMgr->FarmInfo()->farmAreas) {
        if (_farmMgr->FarmMap->IsExtendedArea(areaNo))
            return Cell(FarmTools::AreaNoToGridX(areaNo), FarmTools::AreaNoToGridY(areaNo));
    }
    return Entrance;
}

// ---- Walking and working

void FarmItems::UpdateMyAvatarPosition() {
    if (_myAvatar && _farmMgr->IsMyFarm()) _myAvatarPos = Cell(_myAvatar->GetGridX(), _myAvatar->GetGridY());
}

void FarmItems::StartMyAvatarMove() {
    if (_farmMgr->IsMyFarm()) return;
    const auto goal = VisitorGoal(*_farmMgr->FarmMap);
    _isAvatarMoveLock = true;
    _myAvatar->SetMove(goal.x, goal.y, true, Bind(this, [this](bool) { _isAvatarMoveLock = false; }));
}

bool FarmItems::MoveToMyAvatar(int gridX, int gridY, bool isForced, const MoveAction& action) {
    if (_isAvatarMoveLock) return true;
    const bool isWalking = MoveToAvatar(_myAvatar, gridX, gridY, isForced, action);
    UpdateMyAvatarPosition();
    return isWalking;
}

bool FarmItems::MoveToAvatar(const Handle<PartsAvatar>& avatar, int gridX, int gridY, bool isForced,
                             const MoveAction& action) {
    if (!avatar) return false;
    if (const auto goal = avatar->GetMoveGoalData()) {
        if (goal->GridX == gridX && goal->GridY == gridY) {
            avatar->SetMoveAction(action);
            return true;
        }
        avatar->CancelMoveRoot();
    }
    const auto route = _FindRoute(*avatar, gridX, gridY, isForced);
    if (route && !route->Root.empty()) {
        avatar->SetMoveRoot(route, action);
        return true;
    }
    action.CallIfSet(false);
    return false;
}

Ref<RootList> FarmItems::_FindRoute(const PartsAvatar& avatar, int gridX, int gridY, bool isForced) const {
    auto& map = *_farmMgr->FarmMap;
    const auto round = map.SearchRoot(avatar, gridX, gridY, isForced);
    const int distance = FarmTools::CalcCost(gridX, gridY, avatar.GetGridX(), avatar.GetGridY());
    if (round && CountOf(round->Root) <= std::min(MaxRouteSteps, distance + MaxDetourSteps)) return round;
    const auto through = map.SearchRootEx(avatar, gridX, gridY);
    return through ? through : round;
}

void FarmItems::MoveCancelMyAvatar() {
    if (_myAvatar) _myAvatar->CancelMoveRoot();
    UpdateMyAvatarPosition();
}

void FarmItems::PlayAnimAvatar(const Handle<PartsAvatar>& avatar, const std::string& playLabel,
                               const Handle<PartsItem>& target, const Callback<>& action, int stopTime) {
    if (!avatar) return;
    avatar->CancelMoveRoot();
    // Not GetPos, which an item that is about to be removed no longer answers.
    if (const auto drawn = target ? target->GetHObject() : nullptr) {
        const float towards = drawn->GetPosition().x - avatar->GetPos().x;
        if (towards != 0 && (towards > 0) != avatar->IsFlip()) avatar->SetFlip(towards > 0, true);
    }
    if (!avatar->StartAnimation(playLabel, action, stopTime)) action.CallIfSet();
}

}  // namespace MrlApp::Scenes::Farm
