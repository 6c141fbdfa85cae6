/*
 * Keeps a player's guild application in the saved options until its outcome can be told.
 * TellApplicationAnswer starts AskForAnswer only when an application is stored and no question is
 * running; the reply goes to SettleApplication, which removes the entry and then shows a message.
 * The stored list and the asking flag are the shared state, and changes to the list are saved at
 * once.
 */
#include "guild/GuildApplications.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/user/GameUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserGuild.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "guild/ActionGuild.h"
#include "platform/render/TextLayout.h"

#include <cstdlib>

namespace MrlApp::Scenes::Guild {

namespace {

using Parts::ActionGuild;
using Types::UserOption;
using Types::Guild::UserGuild;
using Types::Guild::ViewerState;

// Kept by player, as another account may sign in on this device without the game starting again.
Ref<UserOption::Application> Pending() {
    const std::string& member = GameManager::UserData->Profile->memberId;
    for (const auto& application : GameManager::UserData->Option->applications) {
        if (application && application->memberId == member) return application;
    }
    return nullptr;
}

void Save() {
    GameManager::UserData->Option->SetModify();
    Types::GameUserData::SaveOption(GameManager::UserData->Option);
}

// Only one question is on its way, however often the farm and the menu come up meanwhile.
bool& IsAsking() {
    static bool isAsking = false;
    return isAsking;
}

}  // namespace

// An equal or higher maximum takes the rising words, and the amount is given without a sign: 100
// to 120 fills in 20 and 120, while 120 to 100 takes the falling words with 20 and 100.
std::string ApMaxChangeWords(int before, int after) {
    const auto words = Localize(after >= before ? "APの最大が#add#上がり、#num#になりました。"
                                                : "APの最大が#add#下がり、#num#になりました。");
    return Strings::Replace(Strings::Replace(words, "#add#", Format::Grouped(std::abs(after - before))), "#num#",
                            Format::Grouped(after));
}

namespace {

void TellAccepted(const UserGuild& guild) {
    const auto& profile = *GameManager::UserData->Profile;
    std::string words = Strings::Replace(Localize("ギルド「#name#」への加入が認められました。"), "#name#",
                                         Platform::TextLayout::Literal(guild.name));
    if (guild.apMaxExtend > 0) {
        // Taking off the share of the current guild gives the maximum without one: with ApMax() at
        // 130 and apMaxGuild at 10, a guild that adds 10 is told as 120 to 130, not 130 to 140.
        const int base = profile.ApMax() - profile.apMaxGuild;
        words += "\n" + ApMaxChangeWords(base, base + guild.apMaxExtend);
    }
    UI::UICommonMessage::Create(words, {}, UISortOrder::MessageOnModal);
}

void TellRefused(const std::string& name) {
    UI::UICommonMessage::Create(Strings::Replace(Localize("ギルド「#name#」への加入は認められませんでした。"), "#name#",
                                                 Platform::TextLayout::Literal(name)),
                                {}, UISortOrder::MessageOnModal);
}

// Set while the question is on its way, on every way out.
struct Asking {
    Asking() { IsAsking() = true; }
    ~Asking() { IsAsking() = false; }
    // A copy would clear the flag at its own end while the first was still asking.
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

Routine AskForAnswer(Callback<bool()> isHeld) {
    const Asking asking;
    const auto action = Make<ActionGuild>(GameManager::UserData->Profile);
    action->GetInfo();
    const auto reading = action->ASyncExecute();
    co_await reading;
    const auto info = ActionGuild::GetGetInfoResult(reading);
    // A failed question is asked again next time.
    if (!info->IsOk()) co_return;
    // The standing is already read here. Only the telling waits, and the flag stays set meanwhile.
    if (isHeld) co_await Until([isHeld] { return !isHeld(); });
    // A word already showing is followed by this one in turn.
    SettleApplication(info->ViewerState, info->GuildInfo);
}

}  // namespace

void RememberApplication(const UserGuild& guild) {
    // The earlier entry goes first, so that a player has one application at most.
    ForgetApplication();
    const auto application = Make<UserOption::Application>();
    application->memberId = GameManager::UserData->Profile->memberId;
    application->guildId = guild.guildId;
    application->name = guild.name;
    GameManager::UserData->Option->applications.push_back(application);
    Save();
}

void ForgetApplication() {
    const std::string& member = GameManager::UserData->Profile->memberId;
    // Empty entries go along with this player's, and the options are saved only if something went.
    if (std::erase_if(GameManager::UserData->Option->applications,
                      [&](const auto& application) { return !application || application->memberId == member; }) > 0)
        Save();
}

void SettleApplication(ViewerState state, const Ref<UserGuild>& guild) {
    // Holding the reference keeps the name and guild id readable after ForgetApplication has
    // emptied the list.
    const auto application = Pending();
    if (!application || state == ViewerState::Joiner) return;
    ForgetApplication();
    if (state != ViewerState::MyGuild) {
        TellRefused(application->name);
    } else if (guild && guild->guildId == application->guildId) {
        TellAccepted(*guild);
    }
}

void TellApplicationAnswer(Callback<bool()> isHeld) {
    if (!GameManager::UserData || !GameManager::UserData->Option || !GameManager::UserData->Profile) return;
    if (Pending() && !IsAsking()) StartRoutine(nullptr, AskForAnswer(std::move(isHeld)));
}

}  // namespace MrlApp::Scenes::Guild
