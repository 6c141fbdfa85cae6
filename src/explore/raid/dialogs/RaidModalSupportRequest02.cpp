/*
 * Lists the players a support call has reached, one page at a time, and then leads on to the
 * rematch dialog. SetInfoData picks the message by call type, works out the page count and fills
 * the first page; the guide buttons then change _NowPage and have UpdateMemberList redraw the
 * slots. The members are read again from the manager's call record on each redraw, so the dialog
 * keeps no copy of them.
 */
#include "explore/raid/dialogs/RaidModalSupportRequest02.h"

#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/RaidDirectorLink.h"
#include "explore/raid/dialogs/RaidModalRematch.h"
#include "explore/scene/ExploreEventManager.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalSupportRequest02);

void RaidModalSupportRequest02::Create(Handle<ExploreEventManager> manager, int type, int sortOrder) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName,
                                         Make<RaidReqestArgument>(std::move(manager), type, sortOrder));
}

// Wraps at both ends. With 3 pages, right from page 2 gives 0 and left from page 0 gives 2. The
// std::max keeps the result at 0 when there are no pages, where pageMax - 1 would be -1.
int RaidModalSupportRequest02::NextPage(int page, int pageMax, bool right) {
    if (right) return page + 1 < pageMax ? page + 1 : 0;
    return page - 1 < 0 ? std::max(pageMax - 1, 0) : page - 1;
}

Routine RaidModalSupportRequest02::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidReqestArgument>();
    SetModalSceneData(SceneName, CanvasName, _sceneArg->SortOrder);
    // SetInfoData reads its texts from this file, so the load must finish first.
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    _sceneArg->ExpEvMgr->OnModal();
    SetPushButon(BtnNameOk, Bind(this, &RaidModalSupportRequest02::BtnFuncOk));
    SetPushButon(BtnNameClose, Bind(this, &RaidModalSupportRequest02::BtnFuncClose));
    SetInfoData();
}

void RaidModalSupportRequest02::SetInfoData() {
    SetTextMesh(TextNameTitle, GetGameText(TextLabel::EPTEXT_RAID_PASS_TTL));
    // Any type other than CALLHELP_GUILD gets the message for other players.
    SetTextMesh(TextNameMessage,
                GetGameText(_sceneArg->Type == ConfigRaid::CALLHELP_GUILD ? TextLabel::EPTEXT_BOSS_OEN_CALL_GUILD
                                                                          : TextLabel::EPTEXT_BOSS_OEN_CALL_OTHER));
    SetPageMax();
    // A single page has nowhere to turn, so its arrows get no handlers and are hidden.
    const bool paged = _pageMax >= 2;
    if (paged) {
        SetPushButon(BtnNameGuideR, Bind(this, &RaidModalSupportRequest02::BtnFuncGuideR));
        SetPushButon(BtnNameGuideL, Bind(this, &RaidModalSupportRequest02::BtnFuncGuideL));
    }
    SetActiveObject(BtnNameGuideR, paged);
    SetActiveObject(BtnNameGuideL, paged);
    UpdateMemberList();
    _modalcanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

void RaidModalSupportRequest02::SetPageMax() {
    const auto record = RaidDirectorLink::GetRaiInfo_RaidCallHelp(_sceneArg->ExpEvMgr);
    // A missing record counts as no members, which gives 0 pages.
    _pageMax = PageMax(record ? CountOf(record->members) : 0);
}

void RaidModalSupportRequest02::UpdateMemberList() {
    const auto record = RaidDirectorLink::GetRaiInfo_RaidCallHelp(_sceneArg->ExpEvMgr);
    const int count = record ? CountOf(record->members) : 0;
    for (int i = 0; i < CountOf(PartsUserList); ++i) {
        // Slot i shows member i plus the members on earlier pages. With five a page, slot 2 on
        // page 1 shows index 7, the eighth member.
        const int index = i + _NowPage * CALLHELP_MEMBER_MAX;
        const Handle<SceneObject> slot = GetGameObject(PartsUserList[i]);
        if (index < count) {
            const auto& member = record->members[index];
            SetTextMesh(TextNameUserName, Platform::TextLayout::Literal(member->Name), slot);
            SetTextMesh(TextNameRank, int{member->Lv}, slot);
        }
        // Slots past the end are hidden, or they would keep the previous page's names. With 12
        // members, page 2 fills two slots and hides three.
        SetActiveObject(slot, index < count);
    }
}

void RaidModalSupportRequest02::BtnFuncGuideR() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _NowPage = NextPage(_NowPage, _pageMax, true);
    UpdateMemberList();
    // Turning a page keeps the dialog open, so pushes are enabled again here; the handlers that
    // leave do not do this.
    SetPushEnable(true);
}

void RaidModalSupportRequest02::BtnFuncGuideL() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _NowPage = NextPage(_NowPage, _pageMax, false);
    UpdateMemberList();
    SetPushEnable(true);
}

void RaidModalSupportRequest02::BtnFuncOk() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    _ToRematch();
}

void RaidModalSupportRequest02::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    _ToRematch();
}

// OK and close both continue to the rematch. SceneDelete comes last because _sceneArg is still
// needed to create the next dialog.
void RaidModalSupportRequest02::_ToRematch() {
    _sceneArg->ExpEvMgr->CloseModal_ToNextModal();
    RaidModalRematch::Create(_sceneArg->ExpEvMgr, GetNextSortOrder());
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Explore
