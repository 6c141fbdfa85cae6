/*
 * Declares the dialog that breaks down the search chance, and the argument that brings it the
 * ocean, two ready rates and a glass count.
 */
#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Parts::UI {

struct SearchInfoArgument : Scenes::SceneArgument {
    Callback<> ActionEnd;
    // Must be set: without an ocean the dialog deletes itself before showing.
    Ref<Ocean> MOcean;
    int Base_rate = 0;
    // A number of glasses, not a rate; IslandUI::GetPlusDiscoverRate turns it into one when the
    // dialog is filled.
    int GlassUse = 0;
    int Guild_rate = 0;
};

// How the chance of the next search is made up: base, special effects, items, total.
class SearchDetail : public Scenes::Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/explore/scenes/modal_tanken_ui_01.ab";
    static constexpr auto SceneName = "modal_tanken_ui_01";
    static constexpr auto CanvasName = "CV_modal_tanken_ui_01";
    static constexpr int ThisModalOrder = UISortOrder::ItemDetailOnModal;

    static void Create(const Callback<>& action, const Ref<Ocean>& mOcean, int baseRate, int glassUse, int guildRate);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetDiscoverInfo();
    void BtnFuncOk();
    void BtnFuncClose();
    void _Close();

    Ref<SearchInfoArgument> _argument;
};

}  // namespace MrlApp::Parts::UI
