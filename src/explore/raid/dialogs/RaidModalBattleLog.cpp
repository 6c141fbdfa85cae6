/*
 * Shows the report of one raid battle as a modal scene. Create packs the arguments and asks for
 * the scene; OnStart then loads the texts, fetches the report and fills the window from it. When
 * the report fails, a message opens instead, and its callback leads to the same end as the close
 * button: the opener's callback runs and the scene is deleted. The argument is a static member
 * shared by all instances, so only one log may be open at a time.
 */
#include "explore/raid/dialogs/RaidModalBattleLog.h"

#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidModalCom.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalBattleLog);

namespace {
constexpr auto TitleWin = "IMG_win", TitleEscape = "IMG_escape";
constexpr auto TextName = "TX_raidboss_name", TextLv = "TX_level", TextJoin = "TX_num", TextTime = "TX_time";
constexpr auto ImgBoss = "RIMG_raidboss", PartsRank = "rank", TextMvp = "TX_mvpName", ImgMvp = "IMG_kirakira",
               TextDamage = "TX_damageNum", TextLog = "TX_log", ScrollLog = "SV_log", PartsTypes = "icon_raidboss_type";
// An ideographic space indents the text lines below their time stamp.
constexpr auto Indent = "\n\u3000";  // never shown as a word: an indent
}  // namespace

// Opens the log for the battle the director runs. No boss is passed, since ConnectFunc_GetReport
// looks it up through the manager. The handle is copied into the argument, not moved, because
// OnModal still needs it afterwards.
void RaidModalBattleLog::Create(Handle<ExploreEventManager> manager, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidLogArgument>(std::move(action), manager, nullptr, false, sortOrder));
    if (manager) manager->OnModal();
}

// Opens the log for a boss the caller already holds, with no director involved.
void RaidModalBattleLog::Create(const Ref<UserRaidboss>& raidBoss, Callback<> action, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidLogArgument>(std::move(action), nullptr, raidBoss, true, sortOrder));
}

// A line without a time joins the block above it. With a timed line of text "A" and sub text "B",
// then an untimed line "C", the result is the time stamp followed by A, B and C, each indented on
// its own line. Empty texts add nothing, so no blank rows appear, and an empty list gives an empty
// string.
std::string RaidModalBattleLog::BuildLogText(
    const std::vector<Ref<Parts::RaidSub::ActionRaidSubBattleReport::Result::ReportLine>>& lines) {
    std::string text;
    for (const auto& line : lines) {
        if (line->Time >= 1) {
            if (!text.empty()) text += "\n";
            text += GetTimeString(line->Time, "yyyy MM/dd HH:mm:ss");
        }
        if (!line->Text.empty()) text += Indent + line->Text;
        for (const std::string& sub : line->SubTexts) {
            if (!sub.empty()) text += Indent + sub;
        }
    }
    return text;
}

// The order matters: the explore texts must be loaded before SetRaidInfoData asks for them, and
// the report must have arrived before it is drawn. Pushes are enabled last, after a failed report
// too.
Routine RaidModalBattleLog::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidLogArgument>();
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    co_await ConnectFunc_GetReport();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    SetPushButon("BTN_Close", Bind(this, &RaidModalBattleLog::BtnFuncClose));
    if (_report && _report->IsOk()) SetRaidInfoData();
    SetPushEnable(true);
}

// Uses the boss from the argument if there is one, else the one in the director's enter record.
// Only its memberRaidBossId goes into the request. The outcome stays in _report, which OnStart
// checks before drawing.
Routine RaidModalBattleLog::ConnectFunc_GetReport() {
    Ref<UserRaidboss> boss = _sceneArg->RaidBoss;
    if (!boss && _sceneArg->ExpEvMgr) {
        if (const auto enter = RaidDirectorLink::GetRaiInfo_RaidDataEnter(_sceneArg->ExpEvMgr))
            boss = enter->afterRaidboss;
    }
    const auto action = Make<Parts::ActionRaid>(GameManager::UserData->Profile);
    action->BattleReport(boss->memberRaidBossId);
    const auto operation = action->ASyncExecute();
    co_await operation;
    _report = Parts::ActionRaid::GetBattleReportResult(operation);
    if (!_report->IsOk()) {
        GameManager::PlaySE(MrlSE::se0003);
        // Ending the message ends the log as well, as there is nothing to show behind it.
        Parts::UI::ModalCommon::Create(_report->Message, Bind(this, &RaidModalBattleLog::BtnFunc_End), false,
                                       UISortOrder::MessageOnModal);
    }
}

// Needs a report that is OK, with its boss and that boss's master record present.
void RaidModalBattleLog::SetRaidInfoData() {
    const Ref<UserRaidboss>& boss = _report->raidboss;
    const auto& info = _report->info;
    // Only a win shows the win title; every other result shows the escape title.
    const bool won = info.Result == Parts::ActionRaid::RaidResult::Win;
    SetActiveObject(TitleWin, won);
    SetActiveObject(TitleEscape, !won);
    SetTextMesh(TextName, boss->Name());
    SetTextMesh(TextLv, ReplaceTextNum(GetGameText(TextLabel::EPTEXT_BOSS_INFO_LV), boss->raidBossLv));
    SetTextMesh(TextJoin,
                ReplaceTextNumMax(GetGameText(TextLabel::EPTEXT_BOSS_INFO_NUM_MAX), info.CurJoinNum, info.MaxJoinNum));
    SetTextMesh(TextTime, GetCountDownTimeString(boss->escapeTime, false, 3, true));
    if (const auto resource = Utility::GetItemResourceData(boss->MstRaidboss->resourceId)) {
        SetThumnailImage(resource->thumbnail, ImgBoss);
    }
    // The rank is an index into rankMarkList, whose slot 0 is an empty name for no rank. Rank 2
    // shows rank_A and hides the other three; 0, or a number past the list, leaves the badge
    // untouched.
    const int rank = ToInt(info.ConduceRank);
    if (rank > 0 && rank < CountOf(rankMarkList)) {
        SetActiveObject(PartsRank, true);
        for (int i = 1; i < CountOf(rankMarkList); ++i) SetActiveObject(rankMarkList[i], i == rank, PartsRank);
    }
    // Nicknames are what players typed: shown as typed, never read as markup.
    SetTextMesh(TextMvp, Platform::TextLayout::Literal(info.MvpUser));
    SetTextMesh(TextDamage, Format::Grouped(info.MaxDamage));
    if (info.MvpUser.empty()) SetActiveObject(ImgMvp, false);
    if (const Handle<SceneObject> types = GetGameObject(PartsTypes)) {
        RaidModalCom::SetTypeIcons(types, boss->MstRaidboss->displayIcons);
    }
    // The stand-in's lines hold nicknames; the log has no markup of its own.
    if (const std::string log = BuildLogText(_report->reports); !log.empty()) {
        if (const Handle<Text> text = GetTextComponent(TextLog)) text->SetPlainText(log);
    }
    // The window is made visible only after its parts are filled, so it never appears half drawn.
    _modalcanvas->Owner()->SetActive(true);
    // From the first line, once the text has been laid out.
    SetScrollPos(ScrollLog, 1);
}

// The push check guards only the button. The error message calls BtnFunc_End directly and so does
// not depend on it.
void RaidModalBattleLog::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    BtnFunc_End();
}

// The callback has to run before the scene is deleted, because OnDestroy drops the argument that
// holds it.
void RaidModalBattleLog::BtnFunc_End() {
    _sceneArg->ActionEnd.CallIfSet();
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
