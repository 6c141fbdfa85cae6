/*
 * Carries out the calls that items and frames make on the farm: sounds, music, animations, a walk
 * of the avatar, screens and the season dialog. Named calls come in through CallFunctionByName,
 * which passes them on by name and argument count; the other methods are called directly. A call
 * that does not suit the farm or what it is busy with ends without a message, whereas a name that
 * fits no handler throws. Screens follow a fixed order: StartScene covers the farm, the screen
 * opens, and its callback runs EndScene.
 */
#include "farm/operations/FarmFunction.h"

#include "actions/farm/ActionHistory.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/sound/MrlSound.h"
#include "data/AnimationName.h"
#include "data/enums/MyHomeEnums.h"
#include "farm/ui/dialogs/ModalSelectSeason.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmSound.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsItem.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp::Scenes::Farm {

namespace {

// The season dialog's callers.
constexpr int SeasonByItem = 0, SeasonByFrame = 1;

// Trailing options may be left out: an index past the end gives an empty string. The index must
// not be negative.
std::string OptionAt(const std::vector<std::string>& options, int index) {
    return index < CountOf(options) ? options[index] : std::string();
}

}  // namespace

void FarmFunction::CallFunctionByName(const std::vector<std::string>& options) {
    // The list must hold at least the name, or at() throws. Argument counts have to match exactly:
    // "PlaySe" with one label plays it, but "PlaySe" alone ends in the DataError.
    const std::string& name = options.at(0);
    const int argumentCount = CountOf(options) - 1;
    if (name == "PlaySe" && argumentCount == 1) {
        CallFunctionPlaySe(options[1]);
    } else if (name == "ChangeSeason" && argumentCount == 0) {
        // Called with no handler, so nobody is told when the dialog closes, and its result is
        // dropped.
        CallFunctionChangeSeason(SeasonByItem, {});
    } else if (name != "Other") {
        throw DataError(fmt::format("no call function fits \"{}\"", Strings::Join(options, ",")));
    }
}

void FarmFunction::CallFunctionPair(std::int16_t gridX, std::int16_t gridY) {
    // Passes true for a forced walk, unlike a tap on the ground, but likewise only while the farm
    // is idle.
    if (_nowProcessing == ProcessingType::None) _WalkMyAvatarTo(gridX, gridY, true);
}

void FarmFunction::CallFunctionPlayBgm(const Handle<PartsItem>& target, const std::string& bgmNo) {
    const auto number = Strings::ParseInt(bgmNo);
    if (!_farmMgr->IsMyMainFarm() || !number) return;
    // When an item comes back, that one goes to Standby1 and the target gets no animation here;
    // otherwise the target goes to Standby2.
    if (const auto before = _farmMgr->FarmSound->StartItemBgm(*number, target)) {
        before->PlayAnimationLoop(AnimationName::Standby1);
    } else {
        target->PlayAnimationLoop(AnimationName::Standby2);
    }
}

void FarmFunction::CallFunctionPlaySe(const std::string& seLabelName) {
    if (_farmMgr->IsMyMainFarm()) _farmMgr->FarmSound->PlaySe(seLabelName);
}

void FarmFunction::CallFunctionMyHome() {
    CallFunctionMyHome(MyHome::Mode::Normal);
    GameManager::PlaySE(MrlSE::se0008);
}

void FarmFunction::CallFunctionMyHome(MyHome::Mode mode) {
    if (!_farmMgr->IsMyFarm() || _IsButtonBusy() || Registry::Get(Keys::IsTutorialMode)()) return;
    StartScene(false, SelectType::MyHome);
    // The lambda lets EndScene use its default argument, which a bare member pointer would not
    // carry.
    Registry::Get(Keys::OpenMyHomeOver)(mode, _farmMgr, Bind(this, [this] { EndScene(); }),
                                        _farmMgr->FarmItems->GetMyAvatar()->GetHObject().As<HObjectAvatar>());
}

void FarmFunction::CallFunctionExteriro() {
    if (!_farmMgr->IsMyFarm() || _IsButtonBusy()) return;
    StartScene(false, SelectType::PiyoHouse);
    Registry::Get(Keys::OpenPiyoHouse)(Bind(this, &FarmFunction::EndScene));
    GameManager::PlaySE(MrlSE::se0008);
}

bool FarmFunction::CallFunctionChangeSeason(int callType, const SceneArgument::Handler& actionEnd) {
    if (!_farmMgr->IsMyFarm() || !_farmMgr->IsSubFarm() || _nowProcessing != ProcessingType::None) return false;
    // The frame's own button may still count as busy while it makes this call, so only other
    // callers are held back by it.
    if (callType != SeasonByFrame && _IsButtonBusy()) return false;
    ModalSelectSeason::Create(callType, _farmMgr, actionEnd);
    return true;
}

void FarmFunction::CallFunctionPlayFrame(const Handle<PartsItem>& target, const std::vector<std::string>& options,
                                         bool isMoved) {
    const std::string animation = OptionAt(options, 1);
    // A missing, unreadable or too small count becomes 1: "0" gives max(0, 1) = 1, while "3" stays
    // 3.
    const int loopCount = std::max(Strings::ParseInt(OptionAt(options, 2)).value_or(1), 1);
    const bool isWalkFirst = OptionAt(options, 4) == "1";
    if (!_farmMgr->IsMyMainFarm() || animation.empty() || target->GetAnimationName() == animation) return;

    // The first pass only queues the request. The call after the walk has isMoved set, which keeps
    // it from being queued again.
    if (isWalkFirst && !isMoved) return AddModifyList(target, ActionFarmType::Unknown, OperationType::PlayFrame, false);
    if (target->IsBusy()) {
        target->SetCallFunctionUnlockWait();
        target->RemoveLockFilter();
    }
    target->PlayAnimationLoop(animation, loopCount);
}

}  // namespace MrlApp::Scenes::Farm
