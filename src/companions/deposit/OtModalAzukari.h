#pragma once

#include "companions/list/OtModalListCom.h"

namespace MrlApp::Scenes::Otomo {

class OtModalMenu;

// The deposit: the companions in it against its capacity. A tap takes one out onto the farm; the farm's receiving
// mode sends companions in; the plus button buys room with cubes.
class OtModalAzukari : public OtModalListCom {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/otomo_ui_azukarijo.ab";
    static constexpr auto SceneName = "otomo_ui_azukarijo";
    static constexpr auto CanvasName = "CV_otomo_ui_azukarijo";

    static void Create(const Callback<void(bool, int)>& actionHome, OtModalMenu* otomoMenu, int sortOrder,
                       const Callback<>& actionMenu);

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    void InitDDSortOption() override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;

    void InitListPage();
    void UpDatePageInfo();
    void ActionTapThumbnail(int key);
    void PutOtomoToFarm(const Ref<UserFarmItem>& item);
    void actionRetrun(int returnType);
    void _ReloadOtomoPutAfter(int returnType);
    Routine _ReloadOtomoListMenu();
    void BtnFuncAzukari();
    void actionReciveEnd();
    void SetOtomoMenuOn(bool isOn);
    void BtnFuncAzukariPlus();
    void CloseFunc_Kakutyou(bool isChanged);
    void _RefuseOtherFarm();

    static constexpr Parts::ActionOtomo::ListType _listType = Parts::ActionOtomo::ListType::Deposit;
    static inline Handle<OtModalMenu> _parentMenu;
    Handle<SceneObject> _canvasObj;
    std::string _putOtomoName;
};

}  // namespace MrlApp::Scenes::Otomo
