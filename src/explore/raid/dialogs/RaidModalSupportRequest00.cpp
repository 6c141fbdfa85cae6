/*
 * Asks whom to call to a raid battle and sends the call. OnStart learns the player's guild state,
 * then CanCall decides which of the two call buttons works; a refused one gets a grey cover whose
 * tap explains the refusal with words prepared at the start. A call goes through ConnectCallHelp,
 * which opens the list of called players or a dialog for an empty result, while declining or
 * closing leads to the rematch dialog. The static _sceneArg carries the manager between these
 * steps and is cleared on destruction.
 */
#include "explore/raid/dialogs/RaidModalSupportRequest00.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/user/UserData.h"
#include "data/user/UserGuild.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidModalRematch.h"
#include "explore/raid/dialogs/RaidModalSupportRequest02.h"
#include "explore/raid/dialogs/RaidModalSupportRequest03.h"
#include "explore/raid/dialogs/RaidModalSupportRequest04.h"
#include "explore/scene/ExploreEventManager.h"
#include "guild/ActionGuild.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalSupportRequest00);

void RaidModalSupportRequest00::Create(Handle<ExploreEventManager> manager, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidInfoArgument>(std::move(manager), sortOrder));
}

// Both choices need the right to call, a free place and a callType of at most 3; the guild also
// needs membership. With callType 3 and 4 of 5 places taken, a player without a guild gets {true,
// false}. At 5 of 5 both are false, and a callType of 0 passes the base test but matches neither
// choice.
RaidModalSupportRequest00::CallChoice RaidModalSupportRequest00::CanCall(bool isCallHelp, int entryNum, int entryMax,
                                                                         int callType, bool inGuild) {
    const bool base = isCallHelp && entryNum < entryMax && callType <= 3;
    return {base && (callType == 1 || callType == 3), base && (callType == 2 || callType == 3) && inGuild};
}

// Tests in the order of CanCall, so the first failing condition gives the words: a full boss with
// callType 2 is reported as full, not as guild only. The result has meaning only when CanCall
// refuses other players, as the last line is also reached when they may be called.
std::string RaidModalSupportRequest00::NoUserCallWords(bool isCallHelp, int entryNum, int entryMax, int callType) {
    if (!isCallHelp) return Localize("助けを呼べるのは、レイドボスを見つけた人だけです（呼び方ごとに1回）");
    if (entryNum >= entryMax) return Localize("このレイドボスにはもうこれ以上参加できません");
    if (callType == 2)
        return Localize("このレイドボスに呼べるのはギルドのなかまだけです。ほかのプレイヤーは呼べません。");
    return Localize("このレイドボスにはほかのプレイヤーを呼べません");
}

// Membership is tested first, so a player without a guild hears that reason even when the boss is
// full as well. As above, the words count only after a refusal.
std::string RaidModalSupportRequest00::NoGuildCallWords(bool isCallHelp, int entryNum, int entryMax, int callType,
                                                        bool inGuild) {
    if (!inGuild) return Localize("ギルドに入っていないので、ギルドのなかまは呼べません");
    if (!isCallHelp) return Localize("助けを呼べるのは、レイドボスを見つけた人だけです（呼び方ごとに1回）");
    if (entryNum >= entryMax) return Localize("このレイドボスにはもうこれ以上参加できません");
    if (callType == 1)
        return Localize("このレイドボスに呼べるのはほかのプレイヤーだけです。ギルドのなかまは呼べません。");
    return Localize("このレイドボスにはギルドのなかまを呼べません");
}

Routine RaidModalSupportRequest00::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    const auto guild = Make<Parts::ActionGuild>(GameManager::UserData->Profile);
    guild->GetInfo();
    const auto operation = guild->ASyncExecute();
    // The wait has to end before CanCall runs, because guild membership is one of its inputs.
    co_await operation;
    // A failed request leaves the state at None, which disables the guild button.
    const auto guildState = Parts::ActionGuild::GetGetInfoResult(operation)->ViewerState;

    _sceneArg = args.As<RaidInfoArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    // SetInfoData takes the title from this text file, so it is loaded first.
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    const auto& manager = _sceneArg->ExpEvMgr;
    manager->OnModal();

    const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(manager);
    const Ref<UserRaidboss>& boss = enter->afterRaidboss;
    const CallChoice choice = CanCall(enter->isCallHelp, boss->EntryNum(), boss->EntryMaxNum(),
                                      boss->MstRaidboss->callType, guildState != Types::Guild::ViewerState::None);
    // Only an allowed choice gets a handler. For a refused one the button is made non-interactable
    // and its grey cover is shown and takes the tap instead.
    if (choice.guild) SetPushButon(BtnNameGuild, Bind(this, &RaidModalSupportRequest00::BtnFuncToGuild));
    if (choice.otherUsers) SetPushButon(BtnNameOtherUser, Bind(this, &RaidModalSupportRequest00::BtnFuncToUser));
    if (const auto button = GetPart<Button>(BtnNameGuild)) button->SetInteractable(choice.guild);
    if (const auto button = GetPart<Button>(BtnNameOtherUser)) button->SetInteractable(choice.otherUsers);
    _inGuild = guildState != Types::Guild::ViewerState::None;
    SetActiveObject(BtnNameGuildOff, !choice.guild);
    SetActiveObject(BtnNameOtherUserOff, !choice.otherUsers);
    if (!choice.guild) SetPushButon(BtnNameGuildOff, Bind(this, &RaidModalSupportRequest00::_TellNoGuildCall));
    // Both texts are built whether or not they are needed; only the grey covers' handlers show
    // them.
    _noUserCallWords =
        NoUserCallWords(enter->isCallHelp, boss->EntryNum(), boss->EntryMaxNum(), boss->MstRaidboss->callType);
    _noGuildCallWords = NoGuildCallWords(enter->isCallHelp, boss->EntryNum(), boss->EntryMaxNum(),
                                         boss->MstRaidboss->callType, _inGuild);
    if (!choice.otherUsers) SetPushButon(BtnNameOtherUserOff, Bind(this, &RaidModalSupportRequest00::_TellNoUserCall));
    // A grey choice's word stands clear of the question and of both choices.
    Parts::UI::UICommonMessage::KeepInSight(this, [self = Handle<RaidModalSupportRequest00>(this)] {
        // The handle is tested on each call, so the callback can outlive the dialog. An empty
        // result means there is no visible canvas to keep clear.
        std::optional<Parts::UI::WordSight> sight;
        const auto canvas = self ? self->GetGameObject(CanvasName) : nullptr;
        if (!canvas || !canvas->IsActive()) return sight;
        sight.emplace();
        for (const char* name : {"TX_question", "Choices"}) sight->Keep(self->GetGameObject(name).Get());
        for (const char* name : {"Buttons", "Ribbon"}) sight->Avoid(self->GetGameObject(name).Get());
        return sight;
    });
    SetPushButon(BtnNameNotSend, Bind(this, &RaidModalSupportRequest00::BtnFuncNotSend));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalSupportRequest00::BtnFuncClose));
    SetInfoData();
}

void RaidModalSupportRequest00::SetInfoData() {
    SetTextMesh(TextNameTitle, GetGameText(TextLabel::EPTEXT_RAID_PASS_TTL));
    // The canvas is activated and pushes enabled last, after OnStart has set up the buttons.
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void RaidModalSupportRequest00::BtnFuncToUser() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectCallHelp(Parts::ActionRaid::CallType::All));
}

void RaidModalSupportRequest00::BtnFuncToGuild() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectCallHelp(Parts::ActionRaid::CallType::Guild));
}

// The grey "Your guild" says why, as the grey Other players does.
void RaidModalSupportRequest00::_TellNoGuildCall() {
    // The refusal leaves the dialog open and does not go through CheckPushEnable, so the player
    // can still pick another choice afterwards.
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(_noGuildCallWords, {}, GetNextSortOrder());
}

void RaidModalSupportRequest00::_TellNoUserCall() {
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(_noUserCallWords, {}, GetNextSortOrder());
}

// Both call buttons end here. The manager handle is copied before the wait, so the code after it
// does not need _sceneArg, which is cleared when the dialog is destroyed.
Routine RaidModalSupportRequest00::ConnectCallHelp(Parts::ActionRaid::CallType callType) {
    const Handle<ExploreEventManager> manager = _sceneArg->ExpEvMgr;
    co_await RaidDirectorLink::CrateSendBattleCallHelpDlg(manager, callType);
    if (const auto record = RaidDirectorLink::GetRaiInfo_RaidCallHelp(manager)) {
        manager->CloseModal_ToNextModal();
        // An empty member list means the call reached nobody. For the guild that opens
        // RaidModalSupportRequest03, which can still offer other players; for a call to everyone
        // it opens RaidModalSupportRequest04.
        const bool nobody = record->members.empty();
        if (callType == Parts::ActionRaid::CallType::Guild) {
            if (nobody) {
                RaidModalSupportRequest03::Create(manager, GetNextSortOrder());
            } else {
                RaidModalSupportRequest02::Create(manager, ConfigRaid::CALLHELP_GUILD, GetNextSortOrder());
            }
        } else if (nobody) {
            RaidModalSupportRequest04::Create(manager, GetNextSortOrder());
        } else {
            RaidModalSupportRequest02::Create(manager, ConfigRaid::CALLHELP_ALL, GetNextSortOrder());
        }
    }
    GameManager::SceneDelete(SceneName);
}

void RaidModalSupportRequest00::BtnFuncNotSend() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _ToRematch();
}

void RaidModalSupportRequest00::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _ToRematch();
}

// Shared by declining and closing, which differ only in their sound. The argument is read before
// SceneDelete, whose teardown clears it.
void RaidModalSupportRequest00::_ToRematch() {
    _sceneArg->ExpEvMgr->CloseModal_ToNextModal();
    RaidModalRematch::Create(_sceneArg->ExpEvMgr, GetNextSortOrder());
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
