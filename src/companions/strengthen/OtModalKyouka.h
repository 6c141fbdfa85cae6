#pragma once

#include "companions/strengthen/GrowthMaterialScreen.h"

namespace MrlApp::Scenes::Otomo {

// Strengthens one companion with up to ten units of items and other companions, with a preview of the level, the
// figures and the price. It tells its opener how it closed: (true, 0) home, (false, 1) another companion, (false, 2)
// back or done.
class OtModalKyouka
    : public GrowthMaterialScreen<OtModalKyouka, KyoukaItemList, Parts::OtomoSub::StrengthenMaterialsResult> {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/otomo_ui_kyouka.ab";
    static constexpr auto SceneName = "otomo_ui_kyouka";
    static constexpr auto CanvasName = "CV_otomo_ui_kyouka";
    static constexpr bool IsSkillPoints = false;
    static constexpr int SlotOption = 0;
    static constexpr int AnotherCompanionCode = 1;

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    void InitDDSortOption() override;
    int GetKyoukaExp(int assetId) const override;
    void _RefreshPreview() override;
    Routine ConnectFunc_ReloadKyoukaModal() override;

    void SetOtomoDetail(const Ref<UserOtomo>& otomo);
    void SetOtomoDetailAfter(const Ref<UserOtomo>& after, const Ref<UserOtomo>& current);
    void drawStatusValues(const char* row, int after, int current, const std::string& text);
    Routine ConnectFunc_GetKyoukaMaterial(int filter);
    void SetMaterialList(int filter, bool isReload);
    static std::vector<Ref<listItemData>> CreateGetList(const MaterialsResult::Materials& materials);
    void SetSozaiNon();

    void BtnFuncSelMaterial(int filter);
    void BtnFuncKyouka();
    void BtnFuncModalCom_Ok();
    void BtnFuncModalCom_Close();
    Routine ConnectFunc_GetKyoukaResult();

    int _listlType = 0;
};

}  // namespace MrlApp::Scenes::Otomo
