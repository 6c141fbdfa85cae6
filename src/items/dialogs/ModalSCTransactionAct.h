#pragma once

#include "common/Prelude.h"
#include "common/loader/LoadOperation.h"
#include "core/scenes/SceneModal.h"

namespace MrlApp::Parts::UI {

struct ModalSCTransactionActArgument : SceneArgument {
    std::string ItemName;
    int ItemQuantity = 0;
    int ItemPrice = 0;
    // The sale period; 0 for an open end.
    std::int64_t PeriodS = 0;
    std::int64_t PeriodE = 0;
    int SortOrder = 0;
    // The market shows its terms for a coin price too; its words then speak of coins.
    bool IsCoins = false;
};

// The terms of sale of something that is paid for with jewels, or with coins at the market.
class ModalSCTransactionAct : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_s_c_transaction_act.ab";
    static constexpr auto SceneName = "modal_s_c_transaction_act";
    static constexpr auto CanvasName = "CV_modal_s_c_transaction_act";

    static Ref<LoadOperation> Create(const std::string& itemName, int itemQuantity, int itemPrice,
                                     std::optional<std::int64_t> periodS, std::optional<std::int64_t> periodE,
                                     int sortOrder, bool isCoins = false);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupTexts(const ModalSCTransactionActArgument& sale);
    void _SetSection(std::string_view name, int headingLabel, const std::string& content,
                     std::string_view contentName = "TX_content");
};

}  // namespace MrlApp::Parts::UI
