#pragma once

#include "actions/QuestActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/IItemDataData.h"
#include "data/rules/Utility.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

// One reward's cell: its picture and count; a long press asks for its details.
class RewardItem : public IItemDataData {
public:
    RewardItem(int index, int indexSub, Handle<SceneObject> go, const DataTypeValue& data,
               const Ref<ThumbnailManager>& thumbMgr, Callback<void(int, int)> actionPress);

    // The count under a reward's picture.
    static std::string CountText(const Utility::ItemData& data);
    void Dispose();

    int GetKey() const override { return _index; }
    int GetId() const override { return _data ? _data->Id : 0; }
    DataType GetDataType() const override { return _data ? _data->Type : DataType{}; }
    int GetQuantitiy() const override { return _data ? _data->Quantitiy : 0; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

private:
    int _index;
    int _indexSub;
    Handle<SceneObject> _go;
    Ref<Utility::ItemData> _data;
    Callback<void(int, int)> _actionPress;
};

struct ModalRewardArgment : SceneArgument {
    Ref<ThumbnailManager> ThumbMgr;
    Ref<QuestData> Data;
    const std::vector<Ref<DataTypeValue>>& GetRewardList(bool isFix) const {
        return isFix ? Data->rewardItems : Data->randomItems;
    }
};

// What a quest gives: its fixed rewards and those drawn by lot.
class ModalReward : public SceneModal {
public:
    NAMED_MEMBER_ENUM(RewardType, int, Fix, Random);

    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_quest_ui_02.ab";
    static constexpr auto SceneName = "modal_quest_ui_02";
    static constexpr auto CanvasName = "CV_modal_quest_ui_02";
    static constexpr int FixNum = 5;
    static constexpr int RandomNum = 10;
    // The spacing of the window's column of rows.
    static constexpr float RowSpacing = 10;
    // A reward cell's height in the luck grid.
    static constexpr float CellHeight = 146;

    static void Create(const Ref<QuestData>& data, const Ref<ThumbnailManager>& thumbMgr);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupRewards(RewardType type);
    void _FitWindow();
    void _ActionPress(int type, int index);
    void _SceneDelete();
    void OnDestroy() override;

    Ref<ModalRewardArgment> _sceneArg;
    int _sortOrder = 0;
    std::vector<Ref<IItemDataData>> _fixList;
    std::vector<Ref<IItemDataData>> _randomList;
    bool _isDeleted = false;
};

}  // namespace MrlApp::Scenes::Quest
