#pragma once

#include "common/Prelude.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Parts::UI {

struct NoOtomoModalArgument : Scenes::SceneArgument {
    // True goes home to the farm.
    Callback<void(bool)> ActionDel;
    int SortOrder = 0;
    // The chosen party is there but empty: the player has companions and only needs to pick them.
    bool IsEmptyParty = false;
    // Its companions are there but fallen: they sail again once healed on the farm.
    bool IsFallenParty = false;
    bool IsRaid = false;
};

// No companion can go out: home to the farm, or stay.
class ModalNoOtomoErr : public Scenes::Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/explore/scenes/modal_tanken_ui_03.ab";
    static constexpr auto SceneName = "modal_tanken_ui_03";
    static constexpr auto CanvasName = "CV_modal_tanken_ui_03";

    static void Create(const Callback<void(bool)>& actionDel, int sortOrder);
    static void CreateEmptyParty(const Callback<void(bool)>& actionDel, int sortOrder, bool isRaid,
                                 bool isFallen = false);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void BtnFuncClose();
    void BtnFuncHome();
    void EndFunc_Close(bool isHome);

    Ref<NoOtomoModalArgument> _argument;
};

}  // namespace MrlApp::Parts::UI
