#pragma once

#include "core/scenes/SceneModal.h"
#include "data/IItemDataData.h"
#include "data/master/MasterFwd.h"

namespace Platform {
class CanvasGroup;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

struct ModalSaleCheckArgment : SceneArgument {
    int SortOrder = 0;
    Callback<void(bool)> ActionSelect;
    std::vector<Ref<IItemDataData>> ItemList;
    Ref<ThumbnailManager> ThumbMgr;
    // What an exchange yields; below 1 for a sale for money.
    int Point = 0;
    // Said in place of the plain question where the coins do not come at once.
    std::string Message;
    // Asked over the screen where the things were picked, which stays in sight under the dimming: the meadow is for
    // a window over another window, whose frame would show round it as if part of it.
    bool IsOverItsScreen = false;
    // The parts of that screen's top that its ribbon and frame would cut, which show round them as words under words:
    // hidden while it stands, as the dimming dims them out.
    std::vector<Handle<SceneObject>> ScreenTop;
};

// Lists what is to be sold, with its total, and asks whether to go on. The opener does the selling.
class ModalSaleCheck : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_sale_check_00.ab";
    static constexpr auto SceneName = "modal_sale_check_00";
    static constexpr auto CanvasName = "CV_modal_sale_check_00";
    static constexpr int IconMax = 10;

    static void Create(const std::vector<Ref<IItemDataData>>& itemList, const Ref<ThumbnailManager>& thumbMgr,
                       const Callback<void(bool)>& actionSelect, int sortOrder, const SceneArgument::Handler& actionEnd,
                       int point, const std::string& message = {}, bool isOverItsScreen = false,
                       std::vector<Handle<SceneObject>> screenTop = {});
    // Of the owned item, or else of a new one of that master. Either may be null.
    static int UnitPrice(const Ref<UserFarmItem>& item, const Ref<FarmItem>& master);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupButtons();
    // Gives the entry's value.
    int _SetupIcon(int index, const Ref<IItemDataData>& entry);
    void _ShowTotals(int saleTotal);
    void _OpenDetail(int index);
    Routine _OnActionSelect(bool isYes);
    Routine _HideScreenTopUnderIt(Handle<SceneObject> canvas);
    void _ShowScreenTop();
    void OnDestroy() override;

    Ref<ModalSaleCheckArgment> _sceneArgument;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<ClickEvents> _clickEvents;
    bool _isNewThumbMgr = false;
    // What it faded out of the screen's top, with the alpha to give back.
    std::vector<std::pair<Handle<CanvasGroup>, float>> _hiddenTop;
};

}  // namespace MrlApp::Parts::UI
