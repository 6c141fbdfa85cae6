#pragma once

#include "common/Prelude.h"
#include "items/dialogs/RecoveryDialog.h"
#include "items/dialogs/RecoveryStock.h"

namespace MrlApp::Parts::UI {

// Recovers a gauge or the feed. The player puts together what to spend, and one command spends it all.
class ModalItemRecovery : public RecoveryDialog {
public:
    struct SceneArgument : RecoveryArgument {
        // 1 once the use button has succeeded.
        int Result = 0;
    };

    UserFarmItemRecovery::Type recoveryType{};
    std::vector<Handle<SceneObject>> recoveryItemButtons;
    Handle<SceneObject> recoveryJewelButton;
    Handle<SceneObject> recoveryDenyButton;
    Handle<SceneObject> recoveryOtherButton;
    Ref<RecoveryGauge> gauge;
    FIELDS_AFTER(RecoveryDialog, recoveryType, recoveryItemButtons, recoveryJewelButton, recoveryDenyButton,
                 recoveryOtherButton, gauge);

    // False when it does not open, as while another is open: then `actionEnd` never runs.
    [[nodiscard]] static bool Create(UserFarmItemRecovery::Type type, const Ref<ThumbnailManager>& thumbMgr,
                                     const Ref<ClickEvents>& clickEvents, int sortOrder,
                                     const SceneArgument::Handler& actionEnd);

private:
    using FrameType = UserFarmItemRecovery::FrameType;

    // One way to pay, on its button.
    struct Category : Object {
        Ref<UserFarmItemRecovery::Category> Original;
        Handle<SceneObject> Target;
        RecoveryStock Stock;
        // The picture that the button shows.
        std::string Thumb;
    };

    static constexpr int clickLayerNo = 11;

    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void _SetupButtons();
    void _SetupCategories(const UserFarmItemRecovery& catalogue, FrameType frame,
                          const std::vector<Handle<SceneObject>>& targets);

    void _ResetChoices() override;
    void _UpdateAll() override;
    void _UpdateCategory(Category& category);
    void _UpdateItemButton(Category& category, bool canChoose);
    bool _CanChoose(const Category& category) const { return category.Stock.Top() && !_gauge->IsParamMax(); }

    Routine _OnUseButton(Ref<Category> category);
    Routine _OnOtherButton(Ref<Category> category);
    // A tap on a shaded item cell: none of its item held, or the meter full.
    Routine _OnCellRefused(Ref<Category> category);
    // A tap on a grey gem or coin refill: the meter full, or too little to pay with.
    void _SayRefillRefused(const Category& category) const;
    // A tap on the grey Other items, with no other item held.
    Routine _OnNoOtherItem();
    Routine _OnReset();
    Routine _OnClose();

    Routine _OnUse();
    // Null when no jewels are to be spent.
    Ref<Category> _ChosenJewels() const;
    void _AskToSpendJewels(const Category& jewels, const std::string& lost,
                           const Callback<void(int)>& actionAnswer) const;
    // The word on what a recovery past the full meter loses; empty when nothing is lost, or a full refill is chosen.
    std::string _LostWord() const;
    Routine _OnVideo();
    Routine _WatchAdvert();
    // Once the dialog has gone, so that the word finds the farm bare and stands clear of her.
    static Routine _SayOnceClosed(std::string words, Handle<ModalItemRecovery> dialog);

    Ref<SceneArgument> _sceneArgument;
    std::vector<Ref<Category>> _categories;
    // Why the last advert brought nothing; empty when it earned its reward.
    std::string adsMessage;
};

}  // namespace MrlApp::Parts::UI
