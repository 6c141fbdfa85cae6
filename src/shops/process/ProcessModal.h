/*
 * Declares the dialog that makes one recipe, together with the rules for how many makes are
 * possible. The two public static checks take a material list and a recipe and need no open
 * dialog, so other code can ask them too. The rest is state for the recipe on show:
 * InitProcessData fills the fields, the dropdown changes the count, and the Update methods turn
 * both into the display.
 */
#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "data/user/UserCraft.h"
#include "ui/bases/ToExploreUIModal.h"

namespace Platform {
class Dropdown;
}  // namespace Platform

namespace MrlApp::Types::Master {
struct FarmItem;
}  // namespace MrlApp::Types::Master

namespace MrlApp::Scenes::Process {

class ProcessManager;

// The crafting dialog: one recipe of the crafting screen, how often to make it, and the make.
class ProcessModal : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/process/scenes/modal_process_ui_00.ab";
    static constexpr auto SceneName = "modal_process_ui_00";
    static constexpr auto CanvasName = "CV_modal_process_ui_00";
    // Upper end of the dropdown, applied even when the materials would allow more makes.
    static constexpr int CFG_UpCntMax = 50;
    // A material with this id is a marker, not an item: it counts as short and ends the count in
    // GetCraftMax.
    static constexpr int UnlockItemId = 1;
    static constexpr int ThisModalOrder = UISortOrder::MainMenuOnModal;
    static constexpr int ExeModalSortOrder = UISortOrder::ItemDetailOnModal;
    // Has to match the number of names in PartsNameMaterials, which is indexed by slot.
    // GetCraftMax looks at no more materials than this.
    static constexpr int MaterialSlots = 5;

    static void Create(const Handle<ProcessManager>& processManager);

    struct ProcessMaterial {
        // Null for a material that is not a farm item, which then leaves the warehouse fill
        // unchanged.
        Ref<Master::FarmItem> itemData;
        int id = 0;
        int useCnt = 0;
        bool isHave = false;
    };

    // Most makes that the held materials and the limit allow.
    static int GetCraftMax(const std::vector<ProcessMaterial>& materials, const UserCraftItem& recipe);
    // True when the fill after the given makes would exceed the capacity, with the used materials
    // taken off first.
    static bool CheckWareHouseOver(const std::vector<ProcessMaterial>& materials, const UserCraftItem& recipe,
                                   int times);

private:
    static constexpr auto PartsMaterialsTop = "Materials";
    static constexpr auto PartsNameMaterials =
        std::array{"Material_00", "Material_00 (1)", "Material_00 (2)", "Material_00 (3)", "Material_00 (4)"};
    static constexpr auto ImgNameProcessItem = "IMG_Item", TextNameGetNum = "TXM_GetNum", PartsNameItem = "RIMG_item";
    static constexpr auto PartsNameTimeLimit = "TimeLimit", TextNameTimeLimit = "TX_TimeLimit";
    static constexpr auto PartsNameWarning = "warning", PartsNameWarning_Ware = "warning_ware";
    static constexpr auto TextNameWarning = "TX_Message", TextNameMaterialNum = "TXM_num2";
    static constexpr auto TextNameWareHouseNum = "TX_Warehouse_num", TextNameTitle = "TXM_title";
    static constexpr auto TextNameMaterialName = "TX_name";
    static constexpr auto TextNameSousu = "TX_SousuuNum", TextNameRecipeNo = "TX_recipeNo",
                          TextNameItem = "TX_itemName";
    static constexpr auto TextNameItemText = "TX_ExplanatoryText", PartsNameRestMain = "NumberOfRest";
    static constexpr auto TextNameRestNum = "TX_Num", TextNameRest = "TX_rest";
    static constexpr auto btnNameClose = "BTN_Close", btnNameCansel = "BTN_close_L", btnNameProcess = "BTN_process";
    static constexpr auto btnNameProcessOff = "BTN_process_Off", btnNameGuideR = "BTN_Guide_R";
    static constexpr auto btnNameGuideL = "BTN_Guide_L", btnNameDDNum = "DD_num";
    static constexpr auto TextNameBtnProcess = "TX_process", TextNameBtnCansel = "TX_close";
    static constexpr auto PartsNameButtons = "Buttons";
    // Lies outside the slot indices 0 to 4 that serve as touch keys.
    static constexpr int NoDetailKey = 255;

    Routine OnStart(Ref<SceneArgument> args) override;

    void initDlgDesplay();
    void ResetDlgDesplay();
    void InitProcessData();
    void InitDropdown();
    void UpdateProcessTime();
    void UpdateProcessLimitCnt();
    void ChageProcessCnt();
    void UpdateProcessItem();
    bool UpdateMaterials();
    void UpdateProcessEnable(bool sozaiErr);
    void GetDropDownData(int index);
    void TouchItem(int tapNo);
    void BtnFuncProcess();
    void _SayWhyNoMake();
    void BtnFuncModalCom_Ok();
    Routine CallItemProcess();
    std::string GetModalMessage_ProcessEnd() const;
    int _MadeCount() const;
    void BtnFuncGuide(bool flg);
    void BtnFuncClose();
    void _Close(bool withSound);
    std::string _Text(int label) const;

    // Shared by all instances and overwritten by each Create.
    static Handle<ProcessManager> _processManager;

    int _pItemGetCnt = 0;
    int _pItemProcessCnt = 1;
    // Makes left under the recipe's limit; 0 for an unlimited recipe, so read it together with
    // _pItemLimitOn.
    int _pItemLimitCnt = 0;
    int _pItemCraftMax = 0;
    bool _pItemLimitOn = false;
    bool _isClosed = false;
    // Why Make stands grey, for a tap on it.
    enum class GreyReason { None, Materials, Warehouse, NoMakesLeft } _greyReason = GreyReason::None;
    // Number of makes for each dropdown index, rebuilt together with the options.
    std::vector<int> _getCntList;
    Ref<UserCraftItem> _craftData;
    // Same order as _craftData->Materials, so one slot index serves both.
    std::vector<ProcessMaterial> _materialList;
    Handle<Dropdown> _dropdown;
};

}  // namespace MrlApp::Scenes::Process
