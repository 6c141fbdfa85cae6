/*
 * Declares the three dialogs that open over the awakening screen: a paged list to pick a material
 * from, the result, and a preview of what is gained. They are opened through their static Create,
 * which leaves the input in static fields for OnStart to read, so each class can serve only one
 * open dialog at a time. Answers come back through callbacks: an asset id from the list, whether
 * to go on from the result, and a bare signal from the preview.
 */
#pragma once

#include "actions/companions/GrowthResults.h"
#include "companions/list/ItemDataList_OtomoMenuCom.h"
#include "data/UISortOrder.h"
#include "ui/lists/ItemListModalCom.h"

namespace MrlApp::Scenes::Otomo {

// The candidates of one material slot; gives back (false, the chosen asset id), or (false, 0) when closed.
class OtModalSelectSozai : public Explore::ItemListModalCom {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_select_sozai.ab";
    static constexpr auto SceneName = "modal_otomo_ui_select_sozai";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_select_sozai";
    // Names the sort menu for candidates that are items; companions use the inherited DDDataName.
    static constexpr auto DDDataNameItem = "sozai_item";
    // The thumbnail's line by sort type.
    static constexpr int infoType[] = {5, 5, 5, 1, 2, 3, 4, 5};

    // The order is passed in because the list can open at different heights, while the other two
    // dialogs have a fixed one.
    static void Create(const std::vector<Ref<Parts::OtomoSub::RankupMaterialItem>>& materials,
                       const Callback<void(bool, int)>& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // Counts as empty until OnStart has built the list, so an early call is harmless.
    int GetListCount() const override { return _list ? _list->GetListCount() : 0; }
    void SetSortTypeToList(int sortType, bool isDescending) override;
    void AddIconToPage(int index, int page, int itemNo) override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;
    void InitDDSortOption() override;
    void _OnTap(int index);
    void _OnPress(int index);
    void _Close(int assetId);

    // Replaced by each Create and not cleared on closing, so the last candidates stay referenced
    // until then.
    static inline std::vector<Ref<Parts::OtomoSub::RankupMaterialItem>> _materials;
    // Null until OnStart builds it; the methods that use it check for that.
    Ref<KyoukaItemList> _list;
};

// After an awakening: what the companion became, and whether to go on.
class OtModalKakuseiResult : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_result_kakusei.ab";
    static constexpr auto SceneName = "modal_otomo_ui_result_kakusei";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_result_kakusei";
    static constexpr int ThisModalOrder = UISortOrder::OverNestedModal;

    // The action receives true when the player wants to go on awakening and false when the result
    // is just confirmed.
    static void Create(const Ref<Parts::OtomoSub::RankupResult>& result, const Callback<void(bool)>& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _End(bool isGoOn);

    static inline Ref<Parts::OtomoSub::RankupResult> _rankupResult;
    static inline Callback<void(bool)> _actionEnd;
};

// What an awakening would bring: new traits, the new skill or the new special.
class OtModalKakuseiInfo : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_kakusei_info.ab";
    static constexpr auto SceneName = "modal_otomo_ui_kakusei_info";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_kakusei_info";
    static constexpr int ThisModalOrder = UISortOrder::OverNestedModal;
    // Openers pass these as numbers, so the order of the names is part of the contract with them.
    enum class DisplayType { ability, skill, special };

    static void Create(const Ref<Parts::OtomoSub::RankupMaterialsResult>& result, int type,
                       const Callback<>& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    static inline Ref<Parts::OtomoSub::RankupMaterialsResult> _rankupResult;
    static inline Callback<> _actionEnd;
    // Holds a DisplayType as a number from Create until OnStart.
    static inline int _diplayType = 0;
};

}  // namespace MrlApp::Scenes::Otomo
