#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/IItemDataData.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Mission {

// A mission's reward as the item detail dialog sees it.
struct RewardItemData : IItemDataData {
    RewardItemData(int key, const DataTypeValue& reward);

    int GetKey() const override { return _key; }
    int GetId() const override { return _id; }
    DataType GetDataType() const override { return _type; }
    int GetQuantitiy() const override { return _quantity; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return _userFarmItem; }

    int _key;
    int _id;
    DataType _type;
    int _quantity;
    Ref<UserFarmItem> _userFarmItem;
};

// All the rewards of one mission, up to ten. One is open at a time.
class MissionModalReward : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/mission/scenes/modal_mission_ui_reward_list.ab";
    static constexpr auto SceneName = "modal_mission_ui_reward_list";
    static constexpr auto CanvasName = "CV_modal_mission_ui_reward_list";
    static constexpr int IconNum = 10;
    static constexpr int ThisModalOrder = UISortOrder::ItemDetailOnModal;
    static constexpr int MessageModalOrder = UISortOrder::NestedModal;

    static void Create(std::vector<Ref<DataTypeValue>> reward, const Callback<>& actionHome);

    // The count a mission's reward shows: an amount for currencies, else the quantity.
    static int CountShown(const DataTypeValue& reward);
    // The count's text, or empty when it shows none.
    static std::string CountText(const std::string& format, const DataTypeValue& reward);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void SetIconThumnail(int index, const Handle<SceneObject>& icon, const DataTypeValue& reward);
    void OnIconPress(int index);
    void BtnFuncClose();

    static inline Callback<> _actionEnd;
    static inline std::vector<Ref<DataTypeValue>> _rewardList;
};

}  // namespace MrlApp::Scenes::Mission
