/*
 * Declares the paged list of called players. The page arithmetic is static and depends only on its
 * arguments, while the current page and the page count live in the instance and the opener's
 * argument is held in a static.
 */
#pragma once

#include "common/Prelude.h"
#include "explore/raid/dialogs/ConfigRaid.h"
#include "explore/raid/dialogs/RaidArguments.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// The players who were called, five a page.
class RaidModalSupportRequest02 : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_support_request02.ab";
    static constexpr auto SceneName = "modal_raid_ui_support_request02";
    static constexpr auto CanvasName = "CV_modal_raid_ui_support_request02";
    static constexpr auto TextNameTitle = "TXM_support_request", TextNameMessage = "TX_message";
    // One object for each row of a page. The number of rows has to agree with CALLHELP_MEMBER_MAX,
    // the step between pages, or members would be skipped or repeated.
    static constexpr std::array<std::string_view, 5> PartsUserList{"user01", "user02", "user03", "user04", "user05"};
    static constexpr auto TextNameUserName = "TX_userName", TextNameRank = "TX_rankNum";
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameGuideR = "BTN_Guide_R", BtnNameGuideL = "BTN_Guide_L",
                          BtnNameClose = "BTN_Close";
    static constexpr int CALLHELP_MEMBER_MAX = ConfigRaid::CALLHELP_MEMBER_MAX;

    static void Create(Handle<ExploreEventManager> manager, int type, int sortOrder);

    // Rounds up: with five a page, 10 members give 2 pages, 11 give 3 and none give 0.
    static int PageMax(int members) { return members / CALLHELP_MEMBER_MAX + (members % CALLHELP_MEMBER_MAX > 0); }
    // The page after `page` (wrapping), or before it.
    static int NextPage(int page, int pageMax, bool right);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // The argument holds its opener's callbacks.
    void OnDestroy() override { _sceneArg = nullptr; }
    void SetInfoData();
    void SetPageMax();
    void UpdateMemberList();
    void BtnFuncOk();
    void BtnFuncClose();
    void BtnFuncGuideR();
    void BtnFuncGuideL();
    void _ToRematch();

    // One argument for all instances, so only one such dialog may be open at a time.
    static inline Ref<RaidReqestArgument> _sceneArg;
    // Counts from 0 and stays below _pageMax, except with no members, when both are 0.
    int _NowPage = 0;
    int _pageMax = 0;
};

}  // namespace MrlApp::Scenes::Explore
