#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "core/scenes/SceneModal.h"
#include "items/dialogs/ModalSCTransactionAct.h"

namespace MrlApp::Parts::UI {

// Confirms a payment in jewels. It spends nothing itself.
class ModalBuyConfirmWithSCTA : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_buy_confirm_with_scta.ab";
    static constexpr auto SceneName = "modal_buy_confirm_with_scta";
    static constexpr auto CanvasName = "CV_modal_buy_confirm_with_scta";
    static constexpr int No = 0, Yes = 1;

    struct Argument : ModalSCTransactionActArgument {
        int CurrentJewel = 0;
        std::string TextMessage;
        Callback<void(int)> ActionEnd;
        // Asked over the screen of what is paid for, which stays in sight under the dimming: the meadow is for a
        // window over another window, whose frame would show round it as if part of it.
        bool IsOverItsScreen = false;
    };

    // `price` is that of the whole quantity. The answer is Yes or No.
    static Ref<LoadOperation> Create(const std::string& message, const std::string& itemName, int quantity, int price,
                                     std::optional<std::int64_t> periodStart, std::optional<std::int64_t> periodEnd,
                                     int sortOrder, const Callback<void(int)>& actionAnswer,
                                     bool isOverItsScreen = false);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupButtons();
    void _ShowBalance(int jewel);
    Routine onClose(int answer);
    Routine onSCTA();

    Ref<Argument> _argument;
};

}  // namespace MrlApp::Parts::UI
