#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "items/warehouse/ExtendChoices.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Types {
struct StoreExtendInfo;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::PiyoHouse {

struct PiyoAzukariPlusArgument : SceneArgument {
    Ref<StoreExtendInfo> ExtendInfo;
    // What the house holds now.
    int HaveCnt = 0;
    // Whether the house has grown, once the dialog closes.
    Callback<void(bool)> ActionEnd;
};

// Makes the chicks' house larger for chick cubes from the warehouse. It stays open after an extension, so that the
// player may go on, and tells its opener on closing whether anything changed.
class ModalPiyoAzukariPlus : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/piyohouse/scenes/modal_piyohouse_hokansuu.ab";
    static constexpr auto SceneName = "modal_piyohouse_hokansuu";
    static constexpr auto CanvasName = "CV_modal_piyohouse_hokansuu";
    static constexpr int CFG_PiyoCubeId = 2050;
    static constexpr int ThisModalOrder = UISortOrder::NestedModal;
    static constexpr int MessageModalOrder = UISortOrder::OverNestedModal;

    // The offer that the dialog works on.
    struct CudeInfo {
        int id = 0;
        int have = 0;
        int cost = 1;
        int add = 1;
        int max = 0;
        std::string msg;

        void CreateMsg(const std::string& text);
    };

    static void Create(const Ref<StoreExtendInfo>& extendInfo, int haveCnt, const Callback<void(bool)>& actionHome);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // Opened with no offers, as by a link, it asks the house for them.
    Routine _FetchOffers();

    void SetCubeInfo();
    void InitPageInfo();
    void UpdatePageInfo();
    // Whether nothing can be extended.
    bool UpdateDropdown();
    bool CheckAzukariLimitOver() const { return GetAzukariLimit() >= _cubeInfo.max; }
    int GetAzukariLimit() const;
    void UpdateUseCude();
    void SelectUseCude(int index);

    void BtnFuncClose();
    void BtnFuncYameru();
    void BtnFuncKakutyou();
    Routine ConnectFunc_AzukriKakutyou();
    void EndFunc_Close(bool isUpdate);

    Ref<PiyoAzukariPlusArgument> _argument;
    CudeInfo _cubeInfo;
    std::vector<Warehouse::ExtendChoice> _choices;
    // The chosen one.
    Warehouse::ExtendChoice _useCnt;
    bool isUpdate = false;
};

}  // namespace MrlApp::Scenes::PiyoHouse
