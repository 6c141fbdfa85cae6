#pragma once

#include "common/Prelude.h"
#include "quests/ModalGetItem.h"

namespace MrlApp::Scenes::Quest {

// What a quest hands over when it is taken on, one item a page. They are in the warehouse, or among the coins and
// gems, already.
class ModalGetSupplies : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_quest_ui_05_supplies.ab";
    static constexpr auto SceneName = "modal_quest_ui_05_supplies";
    static constexpr auto CanvasName = "CV_modal_quest_ui_05_supplies";
    static constexpr auto PartsContent = "content";
    static constexpr auto TextMessage1 = "TX_message1";
    static constexpr auto TextMessage2 = "TX_message2";
    static constexpr auto TextMessage3 = "TX_message3";
    static constexpr auto PartsItemTop = "ItemThumbnail";
    static constexpr auto PartsThumnail = "IMG_Item";
    static constexpr auto TextIconNum = "TXM_num";
    static constexpr auto BtnNameClose = "BTN_Close";
    static constexpr auto BtnNameOk = "BTN_OK";

    static void Create(std::vector<Ref<DataTypeValue>> data, ModalGetItem::InfoType type,
                       const SceneArgument::Handler& actionEnd, std::string msg, int sortOrder);
    // The count shown for a supply: items, gems, stones and tickets count in `quantity`, the rest in `value`.
    static int SupplyCount(const DataTypeValue& supply);
    // The line below the name: where the supply went.
    static std::string NoteOf(const DataTypeValue& supply);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetPageInfo();
    void _OnOk();
    void _OnClose();

    Ref<ModalGetItemArgment> _sceneArg;
    int _displayCnt = 0;
    Handle<SceneObject> _iconObj;
    Handle<SceneObject> _iconNumObj;
};

}  // namespace MrlApp::Scenes::Quest
