#pragma once

#include <map>

#include "actions/EventActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/GameText.h"
#include "data/master/Event.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

class RewardItem;
struct ModalEventSituationArgument;

struct ModalEventRewardArgument : SceneArgument {
    explicit ModalEventRewardArgument(const ModalEventSituationArgument& situation);

    void SetEsData(const Ref<EventStateData>& esData) { ESData = esData; }

    Ref<Master::Event> MData;
    Ref<EventData> EData;
    Ref<EventStateData> ESData;
    Ref<ThumbnailManager> ThumgMgr;
    Ref<TextList> TextList;
    int SortOrder = 0;
    // Whenever the dialog is hidden.
    SceneArgument::Handler ActionClose;
};

// Every reward of an event, a page per reward type: the point rows stamp what the points reach, the rank rows
// give the ranks they cover. The situation dialog keeps it, hidden between uses.
class ModalEventReward : public SceneModal {
public:
    using RewardType = Master::Event::RewardType;

    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_event_ui_details_reward.ab";
    static constexpr auto SceneName = "modal_event_ui_details_reward";
    static constexpr auto CanvasName = "CV_modal_event_ui_details_reward";
    static constexpr auto TemplateBundleName = "downloads/quest/prefabs.ab";
    static constexpr auto PointTemplateName = "event_reward_point";
    static constexpr auto RankTemplateName = "event_reward_ranking";
    static constexpr auto RewardIconName = "cv_item_icon";
    static constexpr int RewardIconMax = 12;

    static void Create(const ModalEventSituationArgument& argSituation, const Ref<EventStateData>& esData,
                       const Ref<ThumbnailManager>& thumbMgr, const Ref<TextList>& textList, int sortOrder,
                       const SceneArgument::Handler& actionBegin, const SceneArgument::Handler& actionEnd);
    static Handle<ModalEventReward> GetConponent();
    static void SceneDelete();

    // What a rank row shows: its first text, and its second (empty when it covers one rank or is open-ended).
    static std::pair<std::string, std::string> RankTexts(const Master::Event::RewardData& data,
                                                         const std::string& formatRank,
                                                         const std::string& formatRankAfter);
    static bool IsPointPage(int rewardType);

    void SetActive(bool isActive);
    void UpdateData(const Ref<EventStateData>& esData);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void _SetupCloseBtn();
    void _SetupReward();
    void _SetEventRewardTab(const Handle<SceneObject>& tab, RewardType type);
    void _UpdateRewardPage(int rewardType);
    void _UpdateEventRewardTab();
    void _AddEventRewardItem(bool isPoint, int point, int index, const Master::Event::RewardData& data,
                             const Handle<SceneObject>& parent);
    void _ActionRewardReward(int index, int indexSub);
    void _DisposeRows();

    Ref<ModalEventRewardArgument> _sceneArg;
    std::string _formatRank;
    std::string _formatRankAF;
    Ref<Template> _pointTemplate;
    Ref<Template> _rankTemplate;
    int _rewardType = -1;
    std::optional<std::map<int, Handle<SceneObject>>> _dicRewardObj;
    std::map<int, std::vector<Ref<RewardItem>>> _dicRewardItems;
};

}  // namespace MrlApp::Scenes::Quest
