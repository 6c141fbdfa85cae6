#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Quest {

struct ModalGetItemArgment;

// Announces what the player has received, one reward at a time. The user data holds the rewards already.
class ModalGetItem : public Explore::ToExploreUIModal {
public:
    // Why they came, which chooses the ribbon.
    enum class InfoType {
        Reward,
        Rank,
        GetItem,
        Album,
        Collection,
        Login,
        Tsuusan,
        Present,
        RenkinOmake,
        DiscoveryAllIslands,
        Max
    };

    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_quest_ui_04_reward.ab";
    static constexpr auto SceneName = "modal_quest_ui_04_reward";
    static constexpr auto CanvasName = "CV_modal_quest_ui_04_reward";

    // `actionEnd` runs once the dialog has gone. Without rewards it goes unseen.
    static void Create(std::vector<Ref<DataTypeValue>> data, InfoType type, const SceneArgument::Handler& actionEnd,
                       std::string msg = {}, int sortOrder = UISortOrder::ItemGetModal);

    // Whether a reward of that type has its amount in `value` rather than in `quantity`.
    static bool CheckUseValue(DataType type);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetPageInfo();
    std::string _DetailOf(const DataTypeValue& reward) const;
    void _ShowRibbon(DataType type);
    void SetIconThumnail(const DataTypeValue& reward);
    void BtnFuncOk();
    void BtnFuncClose();

    Ref<ModalGetItemArgment> _sceneArg;
    int _displayCnt = 0;
};

struct ModalGetItemArgment : SceneArgument {
    std::vector<Ref<DataTypeValue>> Reward;
    ModalGetItem::InfoType Type{};
    int SortOrder = 0;
    std::string Message;
};

}  // namespace MrlApp::Scenes::Quest
