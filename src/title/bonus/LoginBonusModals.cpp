/*
 * Fills the pages of three login-bonus dialogs once the base class has loaded their texts. Each
 * reads its own argument back and passes the rewards to the base's slot code; two go through
 * SetSeries, while the come-back dialog walks its slots itself.
 */
#include "title/bonus/LoginBonusModals.h"

#include "data/user/UserProfile.h"
#include "platform/ui/Text.h"
#include "texts/Loginbonus.h"

namespace MrlApp::Scenes::Login {

REGISTER_COMPONENT(LoginBonusModalSeries);
REGISTER_COMPONENT(LoginBonusModalBiginner);
REGISTER_COMPONENT(LoginBonusModalComeBack);

using namespace TextLabel;

namespace {

// Rewards beyond these counts are not shown, and slots beyond the rewards are hidden.
constexpr int SeriesSlots = 15;
constexpr int BeginnerSlots = 7;
constexpr int ComeBackSlots = 5;

}  // namespace

void LoginBonusModalSeries::SetPageInfo() {
    const auto argument = GetArguments<ModalLBArgment>();
    SetActiveObject("ribbon_higawari_loginbonus", argument->IsDaily);
    SetActiveObject("ribbon_renzoku_loginbonus", !argument->IsDaily);
    SetTextMesh("TX_Limit", GetTimeString(argument->Bonus->eTime, "yyyy MM/dd HH:mm"));
    SetTextMesh("TX_message2", GetGameText(LOGINBONUS_WARN_1));
    // The calendar labels its slots by date, such as 4/12, and the run of days by number.
    SetSeries(*argument->Bonus, SeriesSlots, argument->IsDaily ? DayLabel::Date : DayLabel::Number);
}

void LoginBonusModalBiginner::SetPageInfo() {
    SetTextMesh("TX_message1", GetGameText(LOGINBONUS_MSG_BIGINNER));
    SetSeries(*GetArguments<ModalLBArgment>()->Bonus, BeginnerSlots, DayLabel::Date);
}

void LoginBonusModalComeBack::SetPageInfo() {
    Require<Text>("TX_message1")
        ->SetPlainText(ReplaceTextName(GetGameText(LOGINBONUS_MSG_COMEBACK), GetUserProfile()->nickname));
    SetTextMesh("TX_message2", GetGameText(LOGINBONUS_WARN_2));
    const auto& rewards = GetArguments<ModalComeBackArgment>()->Bonus;
    // These rewards have no dates or stamps, so only SetSlot is used. No day words and no money
    // are kept, and closing shows no balance message.
    for (int i = 0; i < ComeBackSlots; ++i) {
        const auto slot = Require(fmt::format("Items/cv_item_icon{}", i + 1));
        slot->SetActive(i < CountOf(rewards));
        if (i < CountOf(rewards)) SetSlot(slot, *rewards.at(i));
    }
}

}  // namespace MrlApp::Scenes::Login
