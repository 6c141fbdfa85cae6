/*
 * Runs the dialog in which a player puts guild tickets into one facility. SetData draws level,
 * effects, gauge and the choice of tickets from _facility; _OnNumSelect shows what a choice would
 * leave and frees the button. UseGuildTicket sends the choice, takes the facility from the reply,
 * passes the new guild record to the opener and calls SetData again, so the dialog stays open for
 * the next investment. The dropdown's index is read through _choices, so SetData must fill the two
 * together.
 */
#include "guild/ModalGuildUIGradeup.h"

#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "guild/ActionGuild.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "texts/Guild.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using namespace Parts::UI;
using Types::Guild::Facility;
using Types::Guild::FacilityType;

REGISTER_COMPONENT(ModalGuildUIGradeup);

namespace {

struct SceneGuildGradeupArgument : SceneArgument {
    Callback<> EndCallback;
    int SortOrder = 0;
    Ref<Facility> Facility_;
    Ref<ActionGuild> Action;
    GuildRefresh UpdateCallback;
    FacilityType Icon = FacilityType::FeedExpend;
};

// Read from the profile on each use, not kept, so the dialog follows a change in the number of
// tickets.
int OwnedTickets() { return GameManager::UserData->Profile->guildTicket; }

}  // namespace

void ModalGuildUIGradeup::Create(const Callback<>& actionEnd, int sortOrder, const Ref<Facility>& faci,
                                 const Ref<ActionGuild>& action, const GuildRefresh& updateCallback,
                                 FacilityType iconType) {
    const auto argument = Make<SceneGuildGradeupArgument>();
    argument->EndCallback = actionEnd;
    argument->SortOrder = sortOrder;
    argument->Facility_ = faci;
    argument->Action = action;
    argument->UpdateCallback = updateCallback;
    argument->Icon = iconType;
    AddScene<ModalGuildUIGradeup>(argument);
}

// Offers 0 up to what the player owns or the next level needs, whichever is less: 3 owned and 5
// needed give 0, 1, 2, 3, and none owned gives just 0.
std::vector<int> ModalGuildUIGradeup::TicketChoices(int owned, int nextInvest) {
    // A negative need from the server offers nothing to put in.
    const int most = std::min(owned, std::max(nextInvest, 0));
    // Zero stands first and is in the list even when nothing can be put in, so the dropdown has an
    // entry for index 0.
    std::vector<int> choices{0};
    for (int n = 1; n <= most; ++n) choices.push_back(n);
    return choices;
}

// The share already invested: 30 of 120 gives 0.25. A whole of 0 or less counts as full, which
// also avoids dividing by zero.
float ModalGuildUIGradeup::GaugeOf(const Facility& faci) {
    const int whole = faci.MaxInvest();
    return whole >= 1 ? static_cast<float>(faci.curInvest) / static_cast<float>(whole) : 1.f;
}

// Gives the text number of the effect's sentence. Types not named here share the default's
// sentence, so a new type needs its own case if its wording differs.
int ModalGuildUIGradeup::GetFacilityDescliption(FacilityType type) {
    switch (type) {
        case FacilityType::FeedExpend: return TextLabel::GUILD_FACILITY_BAIT;
        case FacilityType::DiscountCost: return TextLabel::GUILD_FACILITY_DISCOUNT;
        case FacilityType::ShortenApRecover: return TextLabel::GUILD_FACILITY_AP;
        case FacilityType::ShortenEpRecover: return TextLabel::GUILD_FACILITY_EP;
        case FacilityType::ExpUpForFollower: return TextLabel::GUILD_FACILITY_TRAINING;
        case FacilityType::SearchRateUp: return TextLabel::GUILD_FACILITY_COMPASS;
        case FacilityType::RaidCall: return TextLabel::GUILD_FACILITY_CALLHELP;
        case FacilityType::RaidPassTime: return TextLabel::GUILD_FACILITY_PASS_TIME;
        default: return TextLabel::GUILD_FACILITY_SLOTUP;
    }
}

Routine ModalGuildUIGradeup::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto argument = args.As<SceneGuildGradeupArgument>();
    if (!argument || !argument->Facility_ || !argument->Action) co_return;
    EndCallback = argument->EndCallback;
    _facility = argument->Facility_;
    _Action = argument->Action;
    _UpdateCallback = argument->UpdateCallback;
    _OpenFrame(CanvasName, argument->SortOrder);
    for (const char* close : {"WindowTitle/BTN_Close", "BTN_cancel"})
        _SetupButton(close, Bind(this, [this] { StartRoutine(this, _OnClose()); }), 3);
    _BTN_useBtn = _window->Require<Button>("BTN_use");
    _SetupButton(_BTN_useBtn, Bind(this, [this] { StartRoutine(this, UseGuildTicket()); }), 1);
    // Nothing is chosen at the start; _OnNumSelect frees the button when a number above 0 is
    // picked.
    _BTN_useBtn->SetInteractable(false);
    // The grey Put in says what keeps it grey, where a tap went unanswered.
    _BTN_useBtn->onRefusedClick.Add(this, Bind(this, [this] {
                                        Parts::UI::UICommonMessage::SayWhileGrey(_BTN_useBtn, _UseRefusedWords(),
                                                                                 UISortOrder::MessageOnModal);
                                    }));
    _DD_num = _window->Require<Dropdown>("use/DD_num");
    _DD_num->onValueChanged.Add(this, Bind(this, &ModalGuildUIGradeup::_OnNumSelect));
    _Ticket_gauge = _window->Require<Slider>("ticket_gauge");
    // One picture exists for each type, and all but one are switched off. The choice follows the
    // icon given to Create, not the facility's own type.
    for (const FacilityType type : EnumValues<FacilityType>())
        _window->Require("IMG_ico_tokuten/" + GuildTokuten::IconName(type))->SetActive(type == argument->Icon);
    // Filled before the dialog is shown, so that no blank or old figures appear.
    SetData();
    _Show();
}

void ModalGuildUIGradeup::OnDestroy() {
    EndCallback = nullptr;
    _UpdateCallback = nullptr;
}

void ModalGuildUIGradeup::SetData() {
    const Facility& faci = *_facility;
    const auto text = [this](const char* path) { return _window->Require<Text>(path); };
    // The format comes from a localized string and isn't known when compiling, hence fmt::runtime.
    text("TX_next_num")->SetText(fmt::format(fmt::runtime(Localize("{0} 枚")), faci.nextInvest));
    text("TX_itemName")->SetPlainText(fmt::format("{} +{}", faci.name, faci.curLv));
    // One sentence serves both levels: #num# is replaced by the current value for the left side
    // and by the next value for the right.
    const std::string effect = GameManager::GameText->GetText(TextLabel::FILE_GUILD, GetFacilityDescliption(faci.type));
    text("TX_tokuten_kouka_before")->SetText(Strings::Replace(effect, "#num#", std::to_string(faci.curValue)));
    text("TX_tokuten_kouka_after")->SetText(Strings::Replace(effect, "#num#", std::to_string(faci.nextValue)));
    const std::string heading = Localize("+{0}特典効果");
    text("TXM_midashi_kouka_before")->SetText(fmt::format(fmt::runtime(heading), faci.curLv));
    text("TXM_midashi_kouka_after")->SetText(fmt::format(fmt::runtime(heading), faci.curLv + 1));
    // At the highest level there is no next one, so its heading, effect and ticket preview are
    // hidden.
    const bool isMax = faci.maxLv == faci.curLv;
    for (const char* part : {"TXM_midashi_kouka_after", "TX_tokuten_kouka_after"})
        _window->Require(part)->SetActive(!isMax);
    _window->Require("before_after")->SetActive(!isMax);
    _choices = isMax ? std::vector<int>{0} : TicketChoices(OwnedTickets(), faci.nextInvest);
    std::vector<std::string> names;
    for (const int n : _choices) names.push_back(std::to_string(n));
    // The old options go first, or those of the last investment would stay in front and the index
    // would no longer match _choices.
    _DD_num->ClearOptions();
    _DD_num->AddOptions(names);
    // Set without notice, as _OnNumSelect is called by hand below once the rest is in place.
    _DD_num->SetValueWithoutNotify(0);
    // With 0 as the one choice there is nothing to pick, so the dropdown is locked.
    _DD_num->SetInteractable(!isMax && CountOf(_choices) > 1);
    _BTN_useBtn->SetInteractable(false);
    if (isMax) {
        // Replaces the need written above, which means nothing at the highest level.
        text("TX_next_num")->SetText(Localize("- 枚"));
        _Ticket_gauge->SetValueWithoutNotify(1);
        return;
    }
    _Ticket_gauge->SetValueWithoutNotify(GaugeOf(faci));
    // Shows the preview for choosing 0, where both sides have the same number, and keeps the
    // button grey.
    _OnNumSelect(0);
}

void ModalGuildUIGradeup::_OnNumSelect(int index) {
    // An index outside the list counts as 0 tickets, which greys the button instead of reading
    // past the end.
    const int chosen = index >= 0 && index < CountOf(_choices) ? _choices[index] : 0;
    const int owned = OwnedTickets();
    _window->Require<Text>("before_after/before/TX_num")->SetText(TicketText(owned));
    // The preview is worked out here and changes no stock: 5 owned and 2 chosen show 5 and 3.
    _window->Require<Text>("before_after/after/TX_num")->SetText(TicketText(owned - chosen));
    _BTN_useBtn->SetInteractable(chosen > 0);
}

std::string ModalGuildUIGradeup::_UseRefusedWords() const {
    // Tested first, because at the highest level neither more tickets nor another choice would
    // help.
    if (_facility->maxLv == _facility->curLv)
        return Strings::Replace(Localize("#name#はもう最高レベルです。"), "#name#",
                                Platform::TextLayout::Literal(_facility->name));
    if (OwnedTickets() <= 0) return Localize("入れられるギルドチケットがありません。");
    return Localize("使う枚数を選んでから入れてください。");
}

Routine ModalGuildUIGradeup::_OnClose() {
    // Lets a frame pass, so the scene isn't deleted within the click that asked for it.
    co_await NextFrame();
    _SceneDelete();
}

Routine ModalGuildUIGradeup::UseGuildTicket() {
    // Lives in the routine's frame, so it lasts across the wait and ends on either way out.
    TouchBlock block;
    const int index = _DD_num->Value();
    // The same check on the index as in _OnNumSelect, so the number sent is the one the preview
    // showed.
    const int tickets = index >= 0 && index < CountOf(_choices) ? _choices[index] : 0;
    _Action->InvestFacility(_facility->type, tickets);
    const auto investing = _Action->ASyncExecute();
    co_await investing;
    const auto result = ActionGuild::GetInvestFacilityResult(investing);
    // A good reply without the guild counts as failed, since the new state is read from that
    // record. The dialog then stays as it was.
    if (!result->IsOk() || !result->GuildInfo) {
        ModalCommon::Create(result->Message, {}, false, 0);
        co_return;
    }
    // The reply brings facilities of its own, so the one held here is swapped for that of the same
    // type. If there is none, the old one stays.
    for (const auto& faci : result->GuildInfo->facilities) {
        if (faci && faci->type == _facility->type) _facility = faci;
    }
    // The opener gets the new record before this dialog redraws, so the screen behind it is
    // current when the dialog closes.
    if (_UpdateCallback) _UpdateCallback(result->GuildInfo);
    // Draws the new level and offers choices afresh, back at 0 with the button grey.
    SetData();
}

}  // namespace MrlApp::Scenes::Guild
