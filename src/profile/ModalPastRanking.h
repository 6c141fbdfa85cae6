/*
 * Declares a modal that shows a ready-made list of rankings page by page. Create packs the list
 * into the argument, and the modal works on its own copy of the vector from then on. Two sets of
 * rows take turns as the pages move, chosen by whether the page number is even or odd.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
struct RankHistory;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

// The player's past places, four to a page. It asks the server nothing: the profile hands the list in.
class ModalPastRanking : public SceneModal {
public:
    enum class ResultType { Close, Put, Use, Delete };

    static constexpr auto AssetBundleName = "downloads/profile/scenes/modal_profile_ui_past_ranking.ab";
    static constexpr auto SceneName = "modal_profile_ui_past_ranking";
    static constexpr auto CanvasName = "CV_modal_profile_ui_past_ranking";
    static constexpr float PageWidth = 700;
    // Has to equal the number of rows in each set: _FillPage gives one entry to each row but
    // starts a page at page * RowsPerPage, so a mismatch would repeat or skip entries.
    static constexpr int RowsPerPage = 4;

    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder,
                       const std::vector<Ref<RankHistory>>& ranking);

    // "2018/04/01～2018/04/07" in local time.
    static std::string PeriodOf(const RankHistory& history);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine ScrollUpdate(int hIndex, int vIndex);
    void _FillPage(int objectIndex, int page);
    void _SetArrows();
    int _PageCount() const;
    void _SceneDelete();

    Ref<struct ModalPastRankingArgment> _sceneArg;
    std::vector<Ref<RankHistory>> _Historys;
    // Matches the page OnStart fills; ScrollUpdate acts only when the pager reports a different
    // one.
    int NowPage = 0;
    std::vector<Handle<SceneObject>> itemSetList;
    // The rows of each set, under the same index as the set in itemSetList.
    std::vector<std::vector<Handle<SceneObject>>> objectList;
    Handle<MrlScrollRectPage> _ScrollRect;
    Handle<Button> _BTN_Guide_LBtn;
    Handle<Button> _BTN_Guide_RBtn;
    bool _isClosed = false;
};

struct ModalPastRankingArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    bool IsOnDetail = false;
    ModalPastRanking::ResultType Result = ModalPastRanking::ResultType::Close;
    std::vector<Ref<RankHistory>> Ranking;
};

}  // namespace MrlApp::Parts::UI
