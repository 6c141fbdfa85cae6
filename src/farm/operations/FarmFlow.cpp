/*
 * Provides the steps that farm flows are built from: messages, questions, recovery, walking and
 * showing changes. Steps that take time hand back a signal or a routine, which the flow awaits
 * when the next step depends on the end, or drops when it can go on at once. Items, map and
 * function state are reached through the farm manager, so the steps act on the farm as it is at
 * that moment.
 */
#include "farm/operations/FarmFlow.h"

#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/PartsAvatar.h"
#include "platform/render/TextLayout.h"
#include "texts/Farm.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Farm {

// The checker is kept from here on, so that the destructor releases the same one that was told to
// wait. Either end does nothing without a checker.
NoticeHold::NoticeHold() : _checker(GameManager::NoticeChecker()) {
    if (_checker) _checker->SetWait(true);
}

NoticeHold::~NoticeHold() {
    if (_checker) _checker->SetWait(false);
}

const Ref<UserProfile>& FarmFlow::Profile() { return GameManager::UserData->Profile; }

// The name goes in as a literal, so that the text layout does not read characters in it as markup.
std::string FarmFlow::_Text(int label, const std::string& name) const {
    return Strings::Replace(_Text(label), "#name#", Platform::TextLayout::Literal(name));
}

FarmFlow::Signal FarmFlow::_Toast(const std::string& message, int sortOrder) {
    const Signal gone = NewSignal();
    UI::UICommonMessage::Create(message, gone->EndModal(), sortOrder);
    return gone;
}

// Read isYes only after awaiting the answer: the yes button sets it, but the closing of the dialog
// is what completes the wait.
Ref<FarmFlow::Answer> FarmFlow::_Ask(const std::string& question) {
    const auto answer = Make<Answer>();
    // Not EndModal: the answer would keep the argument, whose action keeps the answer.
    UI::ModalCommonYesNo::Create(
        question, [answer] { answer->isYes = true; }, {}, false, UISortOrder::ItemDetail,
        [answer](Ref<SceneArgument>) { answer->CallbackEndAction(); });
    return answer;
}

// The parameters are taken by value because the routine outlives the call's temporaries while it
// waits for the message.
Routine FarmFlow::_ReportFailure(std::string message, std::optional<UserFarmItemRecovery::Type> shortGauge) {
    co_await _Toast(message);
    if (shortGauge) co_await _ActionOpenRecovery(*shortGauge);
}

Routine FarmFlow::_ActionOpenRecovery(UserFarmItemRecovery::Type type) {
    Function().StartFunction(false);
    const auto thumbnails = Make<ThumbnailManager>();
    // Runs when the routine's frame goes, so the thumbnails last as long as the screen that uses
    // them.
    const ScopeExit release([&] { thumbnails->Dispose(); });
    const Signal closed = NewSignal();
    // Waits only if the screen did open; otherwise nothing would complete the signal and the flow
    // would hang.
    if (Registry::Get(Keys::OpenRecovery)(type, thumbnails, _farmMgr->ClickEvents(), UISortOrder::ItemDetail,
                                          closed->EndModal())) {
        co_await closed;
    }
    Function().EndFunction();
}

// An expired item is also taken off the farm; for other failures it stays and only the message is
// shown.
FarmFlow::Signal FarmFlow::_ActionExecFailed(const MirrelActionResult& result, const Handle<PartsItem>& item) const {
    if (result.ResultCode == MirrelActionResultCode::NgTimeLimit) Items().RemoveItem(item);
    return _Toast(result.Message);
}

void FarmFlow::_OfferWarehouseExtension() const {
    Registry::Get(Keys::OfferWarehouseExtension)(_farmMgr->GetTextList());
}

void FarmFlow::_ToastStored(const std::vector<std::string>& names) {
    if (names.empty()) return;
    // A single item is called by its name, while three items give only the number 3.
    const std::string words = names.size() == 1 ? Strings::Replace(Localize("#name#を倉庫にしまいました。"), "#name#",
                                                                   Platform::TextLayout::Literal(names.front()))
                                                : Strings::Replace(Localize("#num#個を倉庫にしまいました。"), "#num#",
                                                                   Format::Grouped(CountOf(names)));
    _Toast(words);
}

// True means that the item has been dealt with and the caller should stop. A null item gives
// false, just like one that is still valid.
bool FarmFlow::_RemoveIfExpired(const Handle<PartsItem>& item) const {
    if (!item || !Utility::IsItemExpire(item->GetUserFarmItem())) return false;
    _Toast(_Text(TextLabel::FARM_ERROR_TIME_LIMIT));
    Items().RemoveItem(item);
    return true;
}

void FarmFlow::_ShowChanges(const UpdateFarmItemList& updateFarmItems) const {
    Items().UpdateData(updateFarmItems, _farmMgr->IsSubFarm());
    _farmMgr->UpdateFoodCost();
}

std::optional<PositionInt16> FarmFlow::_FindApproach(const PartsItem& target, bool isForced,
                                                     bool isTargetKeptInSight) const {
    const Ref<FarmItems> items = _farmMgr->FarmItems;
    // The first callback scores a cell by how far the avatar would be hidden there, plus how far
    // she would cover the target if that matters. Scores of 2 and 1 make 3 with the flag set, and
    // 2 without it.
    return Map().SearchTargetZone(
        target, *items->GetMyAvatar(), isForced,
        [&](int gridX, int gridY) {
            return items->MyAvatarHiddenAt(gridX, gridY) +
                   (isTargetKeptInSight ? items->MyAvatarCoversAt(gridX, gridY, target) : 0);
        },
        [&](int gridX, int gridY) { return items->IsFlatAt(gridX, gridY); });
}

FarmFlow::Signal FarmFlow::_WalkTo(const Handle<PartsAvatar>& avatar, PositionInt16 cell,
                                   const Handle<PartsItem>& target) const {
    const Signal ended = NewSignal();
    // A cancelled walk completes the signal too, with 1 instead of 0, so the caller has to look at
    // the value before acting on arrival.
    const auto onEnd = [ended](bool isMoveCancel) { ended->CallbackEndInt(isMoveCancel); };
    if (avatar == Items().GetMyAvatar()) {
        Items().MoveToMyAvatar(cell.x, cell.y, true, onEnd);
        Items().KeepMyAvatarInView(target);
    } else {
        Items().MoveToAvatar(avatar, cell.x, cell.y, true, onEnd);
    }
    return ended;
}

Vec2 FarmFlow::_MyAvatarPos() const {
    // The player's avatar must exist, as it is dereferenced without a test.
    const PartsAvatar& avatar = *Items().GetMyAvatar();
    return FarmTools::GridToPos(avatar.GetGridX(), avatar.GetGridY());
}

}  // namespace MrlApp::Scenes::Farm
