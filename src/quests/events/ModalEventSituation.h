#pragma once

#include <map>

#include "actions/EventActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/GameText.h"
#include "data/master/Event.h"

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

class ModalEventReward;
class RewardItem;

struct ModalEventSituationArgument : SceneArgument {
    Ref<Master::Event> MData;
    Ref<EventData> EData;
    int SortOrder = 0;
    // Just before the dialog leaves for the alchemy screen or the ocean map.
    Callback<> ActionScene;
    // When the dialog is deleted.
    Callback<> ActionRemoveRaidList;
};

// How the player, and in a guild event the guild, stands in one event: points, the next reward and the rank while it
// runs; the final rank and its reward once it is over. It leads on to the event's activities.
class ModalEventSituation : public SceneModal {
public:
    NAMED_MEMBER_ENUM(StatusRewardType, int, Mine, Guild);

    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_event_ui_details_situation.ab";
    static constexpr auto SceneName = "modal_event_ui_details_situation";
    static constexpr auto CanvasName = "CV_modal_event_ui_details_situation2";
    static constexpr auto RewardIconName = "cv_item_icon";
    static constexpr int RewardIconMax = 12;

    // Asks the server whether the player takes part, then opens this dialog, or else the event's information. Ends
    // once the dialog has been asked for. All actions are optional.
    static Routine CreateCoroutine(int eventId, Callback<> actionCloseQuestList, Callback<> actionScene, int sortOrder,
                                   SceneArgument::Handler actionEnd, Callback<> actionRemoveRaidList);
    static void CloseModal();
    static void SetActive(bool isActive);
    static void SetModals(bool isAdd);

    // The points still missing to the next reward, never below 0.
    static int PointsToNext(int evp, int nextEvp) { return std::max(nextEvp - evp, 0); }

    void SceneDelete() { _SceneDelete(false); }

    static inline Ref<EventData> EData;

private:
    static void _Create(const Ref<Master::Event>& mData, const Ref<EventData>& eData, const Callback<>& actionScene,
                        const Callback<>& actionRemoveRaidList, int sortOrder, const SceneArgument::Handler& actionEnd);
    static Handle<ModalEventSituation> _Find();

    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine _ConnectActionEventState();
    void _SetupHeader();
    void _SetupContents(bool isOn);
    void _SetupTab();
    void _UpdateTab(bool isOnPersonal);
    void _UpdatePersonal();
    void _UpdateGuild();
    void _SetupPoint(const Handle<SceneObject>& parent, int evp, int nextEvp);
    void _SetPointReward(StatusRewardType type, const Handle<SceneObject>& parent,
                         const std::vector<Ref<DataTypeValue>>& rewards);
    void _SetupRanking(const Handle<SceneObject>& parent, int rank, int evp, int minEvp, bool isGuild, bool joined);
    void _SetupButtons(const Handle<SceneObject>& content);
    void _SetRenkinNecessaryItem(const Handle<SceneObject>& group);
    void _SetupResult(bool isOn);
    void _SetRewardGet(const Handle<SceneObject>& result);
    void _SetupRewardRanking(const Handle<SceneObject>& result);
    void _SceneDelete(bool isToRaidList);

    void _AddButton(const Handle<SceneObject>& parent, std::string_view name, Routine (ModalEventSituation::*action)());
    void _AddImageButton(const Handle<SceneObject>& parent, std::string_view name,
                         Routine (ModalEventSituation::*action)());
    Routine _WaitModal();
    void _ActionModalEnd(const Ref<SceneArgument>&) { _isModalWait = false; }
    void _ActionModalEnd_RaidPrepare(int) { _isModalWait = false; }
    void _ActionInfoReward(int type, int index);

    Routine _ActionClose();
    Routine _ActionEventInfo();
    Routine _ActionReward();
    Routine _ActionRanking();
    Routine _ActionRankingGuild();
    Routine _ActionTabPersonal();
    Routine _ActionTabGuild();
    Routine _ActionQuest();
    Routine _ActionRenkin();
    Routine _ActionRaidList();
    Routine _ActionRaidSearch();
    Routine _ActionUserSearch();
    Routine _ActionRaidPrepare();
    Routine _ActionRewardGet();
    Routine _ConnectActionEventRewardRank();
    Routine _UpdateContentsCorouteine();

    Ref<ModalEventSituationArgument> _sceneArg;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<TextList> _textList = Make<TextList>();
    Ref<EventStateData> _eventStateData = Make<EventStateData>();
    bool _isRaidType = true;
    bool _isMineRank = false;
    bool _isGuildRank = false;
    bool _isUpdateReward = false;
    Handle<SceneObject> _go, _goPersonal, _goGuild, _goTab1, _goTab2, _goRecieve, _goRecieveText;
    std::map<StatusRewardType, std::vector<Ref<RewardItem>>> _dicStatusItems;
    Handle<ModalEventReward> _modalReward;
    std::string _formatRank;
    std::string _formatDash;
    Ref<ClickEvents> _clickEvent;
    bool _isModalWait = false;
    // The receive button's label, for a refused receive.
    std::string _recieveLabel;
    bool _isDeleted = false;
};

}  // namespace MrlApp::Scenes::Quest
