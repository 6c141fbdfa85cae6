#pragma once

#include "actions/TaskActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/IItemDataData.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

struct ModalSupplyArgment : SceneArgument {
    int QuestId = 0;
    Ref<TaskData> Data;
    Ref<ThumbnailManager> ThumbMgr;
    // The answer: hand over that many.
    bool IsSupply = false;
    int Quantitiy = 0;
};

// Asks whether to hand items from the warehouse to a supply task: as many as it still needs, or as are held.
class ModalSupply : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_quest_ui_03.ab";
    static constexpr auto SceneName = "modal_quest_ui_03";
    static constexpr auto CanvasName = "CV_modal_quest_ui_03";

    // The item of the detail dialog.
    struct ItemData : IItemDataData {
        explicit ItemData(Ref<FarmItem> item) : Item(std::move(item)) {}
        int GetKey() const override { return 0; }
        int GetId() const override;
        DataType GetDataType() const override { return DataType::Farm; }
        int GetQuantitiy() const override { return 1; }
        Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

        Ref<FarmItem> Item;
    };

    // What a task's target comes to in the warehouse: the count, and the item to show.
    struct Holding {
        int haveNum = 0;
        Ref<FarmItem> item;
    };
    static Holding HoldingOf(const TaskData& task);

    static void Create(int questId, const Ref<TaskData>& data, const Ref<ThumbnailManager>& thumbMgr,
                       const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SceneDelete();
    // Why the greyed Hand in takes nothing.
    std::string _NothingToHandIn() const;

    Ref<ModalSupplyArgment> _sceneArg;
    int _sortOrder = 0;
    int _haveNum = 0;
    int _supplyNum = 0;
    Ref<ItemData> _data;
    bool _isDeleted = false;
};

}  // namespace MrlApp::Scenes::Quest
