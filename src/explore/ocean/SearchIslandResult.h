#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "data/response/OceanReplies.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Parts::UI {

struct SearchResultrgument : Scenes::SceneArgument {
    // False once the player closed the result, true after the event-over error.
    Callback<void(bool)> ActionEnd;
    // Runs when an island was found, as the result shows.
    Callback<> UpdateOcean;
    Ref<Ocean> MOcean;
    // The map's own record, which a find changes in place.
    Ref<Response::UserOcean> UOcean;
    int GlassUse = 0;
};

// One search for an island: a searching animation with a ticking message for about six seconds, then what was found.
class SearchIslandResult : public Scenes::Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/explore/scenes/modal_tanken_ui_00.ab";
    static constexpr auto SceneName = "modal_tanken_ui_00";
    static constexpr auto CanvasName = "CV_modaltanken_ui_00";
    static constexpr float SearchMsgUpdateTime = 0.3f, SearchMsgEndTime = 6.0f;
    static constexpr auto AnimSearch = "search_01", AnimFound = "discovery_01", AnimNotFound = "notFound_01";
    static constexpr int ThisModalOrder = UISortOrder::ItemDetailOnModal;
    static constexpr float Bgm_fadeTime = 0.2f, Bgm_fadeVol = 0.5f;

    static void Create(const Callback<void(bool)>& actionDel, const Callback<>& actionUpdateOcean,
                       const Ref<Ocean>& mOcean, const Ref<Response::UserOcean>& uOcean, int glassUse);

    // The searching message after `dotCnt` dots, padded with spaces to three places.
    static std::string SearchMessage(const std::string& base, int dotCnt, const std::string& dot,
                                     const std::string& space);
    // How many ticks of 0.3 s a search shows with a reply that came at once: the timer is single precision.
    static int TicksUntilEnd();

    struct SeachFuncData {
        bool connectEnd = false;
        bool searchResult = false;
        Ref<Response::UserIsland> newIsland;
        int dotCnt = 0;
        float dspTimer = 0;
    };

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine ReceveSearchResylt();
    Routine UpdateSearchMessege();
    void SetResultMessage();
    void _PlayAnimation(std::string_view name);
    void BtnFuncOk();
    void BtnFuncSkip();
    void ErrFunc_ReturnFarm();
    void _EndSearch(bool isErr);
    void _ReleaseNotices();

    Ref<SearchResultrgument> _argument;
    SeachFuncData _data;
    Ref<Response::RewardData> _completeItem;
    bool _isHolding = false;
    bool _isSounding = false;
};

}  // namespace MrlApp::Parts::UI
