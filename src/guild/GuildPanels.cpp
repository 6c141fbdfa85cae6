/*
 * Fills the guild screen's panels for base info, news and facilities from a UserGuild. Each panel
 * is set up once by Initialize and then refilled by SetData whenever newer guild data arrives. A
 * repeated Initialize replaces only the callbacks, so click handlers and rows are not added twice.
 * Facility rows open the upgrade dialog and hand it GuildTokuten::SetData as the update callback,
 * so a guild passed back through it refills the whole facility panel. Leaving the guild goes from
 * a confirmation to a request, then a farewell message and the delete callback.
 */
#include "guild/GuildPanels.h"

#include "common/Localize.h"
#include "common/UnixTime.h"
#include "common/loader/LoadUnit.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/GameText.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "guild/ActionGuild.h"
#include "guild/GuildApplications.h"
#include "guild/ModalGuildUIGradeup.h"
#include "platform/device/Device.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "texts/Guild.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using namespace Parts::UI;
using Types::Guild::FacilityType;
using Types::Guild::UserGuild;

REGISTER_COMPONENT(GuildBaseInfo);
REGISTER_COMPONENT(GuildNews);
REGISTER_COMPONENT(GuildTokuten);

namespace {

// Shared by the confirmation, the error dialog, the copy message and the upgrade dialog opened
// from these panels.
constexpr int ModalOrder = UISortOrder::ItemDetailOnModal;
constexpr int TouchOrder = UISortOrder::Top;
// GuildParts.cpp keeps its own constant of the same value for TicketText; change both together, or
// the same count may read differently in two places.
constexpr int TicketMax = 999999;

std::string GuildText(int id) { return GameManager::GameText->GetText(TextLabel::FILE_GUILD, id); }

}  // namespace

// ---- Base info

void GuildBaseInfo::Initialize(const GuildRefresh& refreshCallback, const Ref<ActionGuild>& action, bool isMemebr,
                               const Callback<>& deleteCallback) {
    RefreshCallback = refreshCallback;
    DeleteCallback = deleteCallback;
    // The exchange returns the old flag, so only the first call goes on. The action and the
    // membership therefore stay as first given, while the callbacks above are renewed each time.
    if (std::exchange(isInitialized, true)) return;
    GuildAction = action;
    _isMember = isMemebr;
    if (isMemebr) {
        Require<Button>("BTN_dattai")->onClick.Add(this, Bind(this, &GuildBaseInfo::OnSecession));
    } else {
        // A visitor sees neither the progress to the next level nor the leave button. Find lets a
        // layout without one of these parts pass.
        for (const char* part : {"RANK_gauge", "TX_nextLv_num", "TX_nextLv", "BTN_dattai"}) {
            if (const auto shown = Find(part)) shown->SetActive(false);
        }
    }
    if (const auto copy = Find<Button>("info/BTN_copy")) {
        copy->Owner()->SetActive(true);
        copy->onClick.Add(this, Bind(this, &GuildBaseInfo::_OnIDCopy));
    }
}

// The share is current / (current + remaining): 300 gained with 100 to go gives 300 / 400 = 0.75.
// The sum is made in double, which avoids integer overflow and integer division. With both at 0
// the check returns 0 instead of dividing by zero.
float GuildBaseInfo::GaugeOf(const UserGuild& info) {
    const double whole = static_cast<double>(info.curGuildExp) + info.nextGuildExp;
    return whole > 0 ? static_cast<float>(info.curGuildExp / whole) : 0.f;
}

void GuildBaseInfo::SetData(const Ref<UserGuild>& info) {
    // Kept for later taps: _OnIDCopy reads the search key from it, and _TellLeft the name and the
    // AP bonus.
    _Info = info;
    Require<Text>("TX_num")->SetText(std::to_string(info->lv));
    Require<Text>("TX_nextLv_num")->SetText(std::to_string(info->nextGuildExp));
    Require<Text>("TX_guild_name")->SetPlainText(info->name);
    Require<Text>("info/TX_guildMaster_name")->SetPlainText(info->masterNickname);
    Require<Text>("info/TX_num_guildMember")->SetText(fmt::format("{}/{}", info->memberNum, info->memberMax));
    Require<Text>("info/TX_guildRankBonus")
        ->SetText(GuildText(TextLabel::GUILD_INFO_BONUS) + std::to_string(info->apMaxExtend));
    Require<Text>("info/TX_guildID")->SetText(info->searchKey);
    Require<Text>("PR/TX_PR")->SetPlainText(info->comment);
    Require<Slider>("RANK_gauge")->SetNormalizedValue(GaugeOf(*info));
    // Without a master id the picture and the leave button stay as they were; the texts above are
    // already updated.
    if (info->masterMemberId.empty()) return;
    // An earlier load is stopped first, so a late picture of the previous master cannot land over
    // the new one.
    if (_thumbnail) _thumbnail->Stop();
    _thumbnail = DownloadImage::LoadImage(Require<RawImage>("RIMG_user"), info->masterThumbnailUrl);
    // The master gets no leave button. It is decided at every refill, so it follows a change of
    // master.
    if (_isMember) Require("BTN_dattai")->SetActive(info->masterMemberId != GameManager::UserData->Profile->memberId);
}

// A picture still on its way is not wanted once the panel is gone.
void GuildBaseInfo::OnDestroy() {
    if (_thumbnail) _thumbnail->Stop();
}

void GuildBaseInfo::OnSecession() {
    GameManager::PlaySE(1);
    // Leaving takes what the guild gave, so its Yes is the red one and the No that stays green.
    ModalCommonYesNo::Create(GuildText(TextLabel::GUILD_SECESSION_CONFIRM), ButtonData::Type::Red, Localize("はい"),
                             Bind(this, &GuildBaseInfo::SecessionExecute), ButtonData::Type::Green, Localize("いいえ"),
                             {}, false, ModalOrder);
}

void GuildBaseInfo::SecessionExecute() { StartRoutine(this, SecessionAction()); }

// The block is a local, so touches stay off until the routine ends. A failure shows the reply's
// message and leaves the panel as it is, without calling DeleteCallback.
Routine GuildBaseInfo::SecessionAction() {
    TouchBlock block;
    GuildAction->Dropout();
    const auto leaving = GuildAction->ASyncExecute();
    co_await leaving;
    const auto result = ActionGuild::GetDropoutResult(leaving);
    if (!result->IsOk()) {
        ModalCommon::Create(result->Message, {}, true, ModalOrder);
        co_return;
    }
    // Comes before DeleteCallback, because the message is built from this panel's _Info.
    _TellLeft();
    DeleteCallback.CallIfSet();
}

// The screen closes for the farm at once, so the word and what the guild took from the AP maximum go with it, over
// the curtain of the way home, which hid it for most of its time.
void GuildBaseInfo::_TellLeft() {
    if (!_Info) return;
    std::string words = Strings::Replace(Localize("ギルド「#name#」を脱退しました。"), "#name#",
                                         Platform::TextLayout::Literal(_Info->name));
    if (_Info->apMaxExtend > 0) {
        const auto& profile = *GameManager::UserData->Profile;
        // The AP maximum without the guild's part. With ApMax 120 and apMaxGuild 20 the base is
        // 100, and an apMaxExtend of 20 words the change as 120 to 100. A guild that gave nothing
        // skips this line.
        const int base = profile.ApMax() - profile.apMaxGuild;
        words += "\n" + ApMaxChangeWords(base + _Info->apMaxExtend, base);
    }
    UICommonMessage::Create(words, {}, UISortOrder::MessageOverFade);
}

void GuildBaseInfo::_OnIDCopy() {
    GameManager::PlaySE(1);
    Platform::Device::SetClipboard(_Info ? _Info->searchKey : "");
    // Touches wait for the message, each copy releasing its own block.
    GameManager::SetTouchDisable(true, TouchOrder);
    // The closing callback captures nothing, so releasing the touches does not depend on this
    // panel still being there.
    UICommonMessage::Create(
        Localize("IDをコピーしました。"), [](Ref<SceneArgument>) { GameManager::SetTouchDisable(false, TouchOrder); },
        ModalOrder);
}

// ---- News

void GuildNews::Initialize(const GuildRefresh& refreshCallback, const Ref<ActionGuild>& action) {
    RefreshCallback = refreshCallback;
    if (std::exchange(isInitialized, true)) return;
    GuildAction = action;
}

// Keeps the order of the logs and gives the empty text when there are none.
std::string GuildNews::NewsText(const UserGuild& info) {
    std::string text;
    for (const auto* log : NonNull(info.logs))
        text += UnixTime::FromUnixTime(log->registTime).Format("yyyy/MM/dd HH:mm:ss") + " " + log->message + "\n";
    return text;
}

void GuildNews::SetData(const Ref<UserGuild>& info) { Require<Text>("mask/TX_text")->SetPlainText(NewsText(*info)); }

// ---- Privileges

std::string GuildTokuten::IconName(FacilityType type) {
    switch (type) {
        case FacilityType::FeedExpend: return "ico_siiku";
        case FacilityType::StorehouseUpper: return "ico_souko";
        case FacilityType::DiscountCost: return "ico_montan";
        case FacilityType::ShortenApRecover: return "ico_baiburu1";
        case FacilityType::ShortenEpRecover: return "ico_baiburu2";
        case FacilityType::ExpUpForFollower: return "ico_magajin";
        case FacilityType::SearchRateUp: return "ico_rasinban";
        case FacilityType::RaidCall: return "ico_megahon";
        case FacilityType::RaidPassTime: return "ico_watch";
    }
    return {};
}

Privilege::Privilege(Handle<SceneObject> obj, Ref<ActionGuild> action, GuildRefresh updateCallback, bool isMemebr)
    : baseObj(std::move(obj)), _Action(std::move(action)), _UpdateCallback(std::move(updateCallback)) {
    // A member's rows open the investment; a visitor's take no taps.
    if (!isMemebr) return;
    baseObj->GetOrAddComponent<Button>()->onClick.Add(baseObj, Bind(this, [this] {
                                                          GameManager::PlaySE(1);
                                                          OnOpenUpgrade();
                                                      }));
}

void Privilege::SetData(const Ref<Types::Guild::Facility>& facility) {
    faci = facility;
    baseObj->Require<Text>("TX_text")->SetPlainText(faci->desc);
    baseObj->Require<Text>("TX_name")->SetPlainText(faci->name);
    baseObj->Require<Text>("TX_num_plus")->SetText(fmt::format("+{}", faci->curLv));
    // Goes through every type, not just the current one, so the icon of the facility shown before
    // is switched off.
    for (const FacilityType type : EnumValues<FacilityType>())
        baseObj->Require("IMG_icon/" + GuildTokuten::IconName(type))->SetActive(type == faci->type);
}

void Privilege::OnOpenUpgrade() {
    // A row has no facility until its first SetData, and a tap before that does nothing.
    if (faci) ModalGuildUIGradeup::Create({}, ModalOrder, faci, _Action, _UpdateCallback, faci->type);
}

void GuildTokuten::Initialize(const GuildRefresh& refreshCallback, const Ref<ActionGuild>& action, bool isMember) {
    RefreshCallback = refreshCallback;
    if (std::exchange(isInitialized, true)) return;
    GuildAction = action;
    IsMember = isMember;
    if (const auto tickets = Find("guild_ticket"); tickets && !isMember) tickets->SetActive(false);
    // Rows are found by two-digit names, tokuten01 to tokuten09 for a RowCount of 9; Require
    // expects each of them in the layout.
    for (int i = 1; i <= RowCount; ++i) {
        PrivilegeList.push_back(Make<Privilege>(Require(fmt::format("tokuten{:02}", i)), action,
                                                Bind(this, &GuildTokuten::SetData), isMember));
    }
}

// The rows call back into the panel, so they go with it.
void GuildTokuten::OnDestroy() { PrivilegeList.clear(); }

void GuildTokuten::SetData(Ref<UserGuild> info) {
    // A facility beyond the rows, or of a type without a picture, is left out.
    std::vector<Ref<Types::Guild::Facility>> shown;
    // Closes gaps: the facilities kept fill the rows from the top in the order received. Of 11
    // with one lacking a picture, 10 qualify and the first 9 are shown.
    for (const auto& facility : info->facilities) {
        if (facility && !IconName(facility->type).empty() && CountOf(shown) < RowCount) shown.push_back(facility);
    }
    for (int i = 0; i < CountOf(PrivilegeList); ++i) {
        const auto& row = PrivilegeList[i];
        // Rows past the list are hidden, not emptied: with 4 facilities, rows 0 to 3 are filled
        // and 4 to 8 switched off.
        row->baseObj->SetActive(i < CountOf(shown));
        if (i < CountOf(shown)) row->SetData(shown[i]);
    }
    // The count comes from the player's own profile, not from info, and is read anew at every
    // refill. Visitors had this part hidden in Initialize.
    if (IsMember)
        Require<Text>("guild_ticket/TX_Num")
            ->SetText(Utility::GetNumString(GameManager::UserData->Profile->guildTicket, TicketMax, true));
}

}  // namespace MrlApp::Scenes::Guild
