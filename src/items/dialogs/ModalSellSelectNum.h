#pragma once

#include "core/scenes/SceneModal.h"
#include "data/IItemDataData.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Parts {
class ClickEvents;
class ItemThumbnail00;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

struct ModalSellSelectNumArgment;

// Asks how many of one item to sell, or to hand over for points. The opener acts on the answer.
class ModalSellSelectNum : public SceneModal {
public:
    struct ExchengeData : Object {
        int PointsFor(int num) const { return num / std::max(min, 1) * point; }

        int key = 0;
        int materialid = 0;
        // For every `min` of the material.
        int point = 0;
        int have = 0;
        int min = 0;
    };

    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_confirm_sale_00.ab";
    static constexpr auto SceneName = "modal_confirm_sale_00";
    static constexpr auto CanvasName = "CV_modal_warehouse_ui_03";

    // `actionEnd` gets a ModalSellSelectNumArgment. A `limit` below 1 stands for the entry's quantity.
    static void Create(const Ref<IItemDataData>& data, int num, const Ref<ThumbnailManager>& thumbMgr,
                       const SceneArgument::Handler& actionEnd, int sortOrder, const Ref<ExchengeData>& exchange = {},
                       int limit = 0, bool isAmount = true);
    // The first ten multiples of `stack` up to `max`; "0" alone when there is none.
    static std::vector<std::string> CreateNumStringList_Stack(int max, int stack);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupButtons();
    void _ShowItem(const Ref<UserFarmItem>& item, const Ref<FarmItem>& master, int have);
    void _SetupDropdown(int have);
    void _Choose(int num);
    void _ShowTimeLimit(const Ref<UserFarmItem>& item);
    Routine _OnActionSelect();

    Ref<ModalSellSelectNumArgment> _sceneArg;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<ItemThumbnail00> _itemThumbnail;
    Ref<ClickEvents> _clickEvents;
    bool _isNewThumbMgr = false;
    int _selectNum = 1;
    int _price = 0;
};

struct ModalSellSelectNumArgment : SceneArgument {
    void SetSelect(int num) { Select = num; }

    // The number to start with, and in the end the chosen one.
    int Select = 0;
    int SortOrder = 0;
    Ref<IItemDataData> Data;
    Ref<ThumbnailManager> ThumbMgr;
    int Limit = 0;
    // Whether the total shows.
    bool IsAmount = true;
    Ref<ModalSellSelectNum::ExchengeData> Exchange;
};

}  // namespace MrlApp::Parts::UI
