/*
 * Declares the voyage menu and the retire question that can replace it. Both are scenes loaded by
 * a static Create and filled in OnStart, but they get their manager in different ways: the menu
 * through a static, the question through an argument object that also carries its sort order.
 */
#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The options of a voyage: the game's options, or give up.
class EpModalExporeOption : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_option.ab";
    static constexpr auto SceneName = "modal_battle_ui_option";
    static constexpr auto CanvasName = "CV_modal_battle_ui_option";
    static constexpr int ThisModalOrder = UISortOrder::ItemDetailOnModal;

    static void Create(Handle<ExploreEventManager> manager);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void BtnFuncOption();
    void BtnFuncRetire();
    void BtnFuncClose();
    void EndFunc_ThisModal();

    // Static because Create runs before the component exists. The next Create replaces it, so it
    // belongs to the latest menu opened.
    static inline Handle<ExploreEventManager> _expEvMgr;
};

struct RetireModalArgument : SceneArgument {
    Handle<ExploreEventManager> ExpEvMgr;
    // Chosen by the opener, whereas the menu itself uses the fixed ThisModalOrder.
    int SortOrder = 0;
};

// Giving up a voyage, asked once more.
class EpModalRetire : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_retire.ab";
    static constexpr auto SceneName = "modal_battle_ui_retire";
    static constexpr auto CanvasName = "CV_modal_battle_ui_retire";

    static void Create(Handle<ExploreEventManager> manager, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void BtnFuncRetire();
    void BtnFuncCansel();

    Ref<RetireModalArgument> _argument;
};

}  // namespace MrlApp::Scenes::Explore
