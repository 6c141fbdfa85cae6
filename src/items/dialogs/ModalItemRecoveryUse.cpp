// Spending the choices, and the refill for an advert.

#include "actions/farm/ServerFarmActions.h"
#include "common/Localize.h"
#include "core/Admob.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalBuyConfirmWithSCTA.h"
#include "items/dialogs/ModalItemRecovery.h"
#include "texts/Common.h"

namespace MrlApp::Parts::UI {

namespace {

using namespace TextLabel;
using Type = UserFarmItemRecovery::Type;

// Both by recovery type.
constexpr std::array RefillTypes{UseItemRecoveryType::AP, UseItemRecoveryType::EP, UseItemRecoveryType::BP,
                                 UseItemRecoveryType::Feed};
// One entry fewer than RefillTypes: Feed has no name here, and at() would throw for it. GainWord
// and _LostWord therefore deal with Feed before they look a name up.
constexpr std::array<int, 3> GaugeNames{COMMON_RECOVERY_USE_JEWEL_AP_NAME, COMMON_RECOVERY_USE_JEWEL_EP_NAME,
                                        COMMON_RECOVERY_USE_JEWEL_BP_NAME};

// The gauge that a refill of this type fills, brought up to date; the feed store has none.
int GaugeNow(Type type) {
    UserProfile& profile = *GameManager::UserData->Profile;
    if (type == Type::AP) return profile.ApCur();
    if (type == Type::EP) return profile.EpCur();
    if (type == Type::BP) return profile.BpCur();
    return profile.food;
}

// The ceiling to go with GaugeNow: the same three gauges by type, and the feed store for the rest.
int GaugeMax(Type type) {
    const UserProfile& profile = *GameManager::UserData->Profile;
    if (type == Type::AP) return profile.ApMax();
    if (type == Type::EP) return profile.EpMax();
    if (type == Type::BP) return profile.BpMax();
    return profile.FoodMax();
}

// What a refill gave, said once its window has closed: the gauge's own number changes quietly under it.
std::string GainWord(Type type, int before) {
    // Read after the refill, against the number the caller took before it. With 30 before, 80 now
    // and a maximum of 120, the word gives a gain of 50 and then 80/120. A fall is shown as a gain
    // of 0. Feed gives only the new level, so its earlier number goes unread.
    const int now = GaugeNow(type);
    if (type == Type::Feed)
        return fmt::format(fmt::runtime(Localize("エサを補充しました。（{}/{}）")), now, GaugeMax(type));
    return fmt::format(fmt::runtime(Localize("{}が{}回復しました。（{}/{}）")),
                       Utility::GetCommonText(GaugeNames.at(ToInt(type))), std::max(0, now - before), now,
                       GaugeMax(type));
}

Ref<MirrelAction> AdvertRefill(Type type) {
    if (type == Type::AP) return Make<ActionAdRecoveryAP>();
    if (type == Type::EP) return Make<ActionAdRecoveryEP>();
    return Make<ActionAdRecoveryBP>();
}

}  // namespace

// Gathers the payments of every category, asks the player at most one question, then sends them
// all in one action. A refusal leaves the dialog open with the choices as they were; once the
// action has run, the dialog closes whether it succeeded or failed.
Routine ModalItemRecovery::_OnUse() {
    ActionFarmUseItemRecovery::Items payments;
    for (const auto& category : _categories)
        std::ranges::copy(category->Stock.Payments(), std::back_inserter(payments));
    if (payments.empty()) co_return;

    // Worked out before either question, because both carry it. Jewels come first, and their
    // question includes the loss, so the plain yes or no is asked only when no jewels are chosen.
    const std::string lost = _LostWord();
    if (const auto jewels = _ChosenJewels()) {
        const auto answer = UIUtility::CreateWaitProcedure();
        _AskToSpendJewels(*jewels, lost, answer->EndInt());
        co_await answer;
        if (answer->IntArgument() != ModalBuyConfirmWithSCTA::Yes) co_return;
    } else if (!lost.empty()) {
        constexpr int Yes = 1, No = 0;
        const auto answer = UIUtility::CreateWaitProcedure();
        ModalCommonYesNo::Create(
            lost + "\n" + Localize("このまま使いますか？"), [answer] { answer->CallbackEndInt(Yes); },
            [answer] { answer->CallbackEndInt(No); }, true,
            _sceneArgument->SortOrder > 0 ? _sceneArgument->SortOrder + 2 : 0);
        co_await answer;
        if (answer->IntArgument() != Yes) co_return;
    }

    // Both are read after the player's answer, so what changed while the question stood open is
    // not counted. Coins of 500 here and 380 after the action make 120 spent; with no fall in the
    // balance, the line on coins is left out.
    const int denyBefore = GameManager::UserData->Profile->deny;
    const int gaugeBefore = GaugeNow(recoveryType);
    const auto action = Make<ActionFarmUseItemRecovery>(RefillTypes.at(ToInt(recoveryType)), payments);
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        _sceneArgument->Result = 1;
        // The window closes at once: these words say what the refill gave, the feed store's above all, which the
        // top bar shows no number for.
        std::string words = GainWord(recoveryType, gaugeBefore);
        // The coins leave the top bar's balance as the dialog closes; the words say where they went.
        if (const int spent = denyBefore - GameManager::UserData->Profile->deny; spent > 0)
            words += "\n" + Strings::Replace(Localize("#num#デニーを使いました。"), "#num#", Format::Grouped(spent));
        // Started with no owner, since this dialog is about to go and the routine has to outlast
        // it.
        StartRoutine(nullptr, _SayOnceClosed(words, Handle<ModalItemRecovery>(this)));
    } else {
        // Result stays 0 on this path, so the opener can tell that nothing was recovered.
        ModalCommon::Create(action->Result->Message, Callback<>(), false);
    }
    co_await _OnClose();
}

// Static, with its arguments held by value: it goes on after the dialog is destroyed and must
// touch none of its members. The handle turns false once the dialog is gone, which ends the wait.
Routine ModalItemRecovery::_SayOnceClosed(std::string words, Handle<ModalItemRecovery> dialog) {
    co_await Until([dialog] { return !dialog; });
    UICommonMessage::Create(words, {}, UISortOrder::MessageOnModal);
}

// Gives the first jewel category with something chosen, and _OnUse asks about that one.
Ref<ModalItemRecovery::Category> ModalItemRecovery::_ChosenJewels() const {
    for (const auto& category : _categories) {
        if (category->Original->FrameType == FrameType::Jewel && !category->Stock.Chosen.empty()) return category;
    }
    return nullptr;
}

// One chosen full refill silences the word, even when other items are chosen beside it.
std::string ModalItemRecovery::_LostWord() const {
    const int over = _gauge->Overflow();
    if (over == 0) return "";
    for (const auto& category : _categories) {
        if (category->Original->IsFullRecovery && !category->Stock.Chosen.empty()) return "";
    }
    // The feed store has no points' name; what does not fit is spent all the same, so it is said as well.
    if (recoveryType == Type::Feed) {
        const std::string word = Strings::Replace(Localize("エサは最大#max#までです。#num#は入りきりません"), "#max#",
                                                  std::to_string(_gauge->Max()));
        return Strings::Replace(word, "#num#", std::to_string(over));
    }
    // With a maximum of 100 and an overflow of 20, #max# becomes 100 and #num# becomes 20.
    std::string word = Localize("最大#max#を超える#name# #num#は失われます");
    word = Strings::Replace(word, "#max#", std::to_string(_gauge->Max()));
    word = Strings::Replace(word, "#name#", Utility::GetCommonText(GaugeNames.at(ToInt(recoveryType))));
    return Strings::Replace(word, "#num#", std::to_string(over));
}

void ModalItemRecovery::_AskToSpendJewels(const Category& jewels, const std::string& lost,
                                          const Callback<void(int)>& actionAnswer) const {
    std::string name = Utility::GetCommonText(COMMON_RECOVERY_USE_JEWEL_ITEM_FORMAT);
    name = Strings::Replace(name, "{NAME}", Utility::GetCommonText(GaugeNames.at(ToInt(recoveryType))));
    name = Strings::Replace(name, "{VALUE}", std::to_string(jewels.Original->RecoveryNum));
    // Each entry in Chosen is one refill, so 3 entries at a ConsumeNum of 5 ask for 15 jewels. The
    // name describes a single refill by its RecoveryNum; the count and the total are passed beside
    // it.
    const int refills = CountOf(jewels.Stock.Chosen);
    // The question goes two above this dialog, so 10 gives 12, while an order of 0 is passed on as
    // 0.
    const int sortOrder = _sceneArgument->SortOrder > 0 ? _sceneArgument->SortOrder + 2 : 0;
    std::string message = Utility::GetCommonText(COMMON_RECOVERY_USE_JEWEL_CONFIRM);
    if (!lost.empty()) message += "\n" + lost;
    ModalBuyConfirmWithSCTA::Create(message, name, refills, refills * jewels.Original->ConsumeNum, {}, {}, sortOrder,
                                    actionAnswer);
}

// adsMessage carries the outcome from _WatchAdvert, and the refill is asked for only when it comes
// back empty. Unlike _OnUse, a failure here leaves the dialog open.
Routine ModalItemRecovery::_OnVideo() {
    co_await _WatchAdvert();
    if (adsMessage.empty()) {
        // Taken after the advert, so what the gauge gained while it played is not put down to the
        // refill.
        const int gaugeBefore = GaugeNow(recoveryType);
        const auto action = AdvertRefill(recoveryType);
        co_await action->ASyncExecute();
        if (action->Result->IsOk()) {
            StartRoutine(nullptr, _SayOnceClosed(GainWord(recoveryType, gaugeBefore), Handle<ModalItemRecovery>(this)));
            co_await _OnClose();
            co_return;
        }
        // A refused refill takes the same way out as a failed advert: one message below serves
        // both.
        adsMessage = action->Result->Message;
    }
    if (adsMessage.empty()) co_return;
    const auto dismissed = UIUtility::CreateWaitProcedure();
    ModalCommon::Create(adsMessage, dismissed->EndAction());
    co_await dismissed;
}

// Loads the advert and then plays it, waiting on one procedure that the callbacks answer with
// Succeeded or Failed. The callbacks hold it by value, so it lives as long as they do.
Routine ModalItemRecovery::_WatchAdvert() {
    constexpr int Succeeded = 1, Failed = 0;
    const auto outcome = UIUtility::CreateWaitProcedure();
    const Callback<> onCompleted = [outcome] { outcome->CallbackEndInt(Succeeded); };
    const Callback<> onFailed = [outcome] { outcome->CallbackEndInt(Failed); };
    const auto admob = GameManager::GameObject()->GetComponentInChildren<Admob>();
    // Lives in the routine's frame, so it lasts across both waits and goes at whichever return
    // ends the routine.
    const TouchBlock block;

    // Set first, so that each early return below leaves a reason behind. Only an advert played to
    // success empties it.
    adsMessage = Utility::GetCommonText(COMMON_VIDEO_NOT_READY);
    if (!admob || !admob->Load(onCompleted, onFailed)) co_return;
    co_await outcome;
    if (outcome->IntArgument() == Failed) co_return;

    // The procedure still holds the answer to the loading, and has to be cleared before it can
    // wait for the playing.
    outcome->Reset();
    if (!admob->Play(onCompleted, onFailed)) co_return;
    co_await outcome;
    adsMessage = outcome->IntArgument() == Failed ? Utility::GetCommonText(COMMON_VIDEO_SHOW_ERROR) : "";
}

}  // namespace MrlApp::Parts::UI
