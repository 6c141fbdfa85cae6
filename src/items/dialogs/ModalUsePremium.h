#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/rules/UserFarmItemPremium.h"

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

struct ModalUsePremiumArgument : SceneArgument {
    UserFarmItemPremium::Type Type{};
    std::string AssetBundleName;
    std::string SceneName;
    int SortOrder = 0;
    // A use was tried, whatever came of it: the opener shows the premium period again.
    bool IsUsed = false;
    bool IsMoveShop = false;
};

// Starts a premium period with an item of the warehouse, or leads to the shop. One use closes it.
class ModalUsePremium : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_auto_premium_ui_00.ab";
    static constexpr auto SceneName = "modal_auto_premium_ui_00";

    Handle<Canvas> canvasTop;
    // One for each duration, shortest first.
    std::vector<Handle<SceneObject>> premiumItemButtons;
    FIELDS(canvasTop, premiumItemButtons);

    // Read the answer in the argument once `actionEnd` has run.
    static Ref<ModalUsePremiumArgument> Create(UserFarmItemPremium::Type type, const SceneArgument::Handler& actionEnd,
                                               int sortOrder);

    // A stack counts each of its items.
    static int HaveCount(const UserFarmItemPremium::Category& category);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void _SetContents();
    void _SetSlot(SceneObject& slot, const UserFarmItemPremium::Category& category);

    Routine _OnUse(int farmItemId);
    Routine _OnShop();
    Routine _OnClose();
    void _Leave(bool isUsed, bool isMoveShop);

    Ref<ModalUsePremiumArgument> _argument;
    Ref<UserFarmItemPremium> _premium;
    Ref<ClickEvents> _clickEvents;
    Ref<ThumbnailManager> _thumbMgr;
    bool _ownsThumbMgr = false;
};

}  // namespace MrlApp::Scenes::Farm
