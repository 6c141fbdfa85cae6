/*
 * Gives the departure dialogs their common state and the hooks they override. The opener fills a
 * StartExploreArgument, and the dialog keeps its own choices in StarExploreInfo: three lists, for
 * parties, accessory sets and brace sets, with one index per list that the arrows step.
 * EquipInfoData keeps the data of an accessory change, so that the separate routines of the change
 * can share it. Both structures are handed out by reference, so code outside the class works on
 * the dialog's live state. CanvasName has to be set before the canvas is looked up, because the
 * lookup goes by that name.
 */
#pragma once

#include "actions/OceanActions.h"
#include "actions/companions/ActionOtomo.h"
#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/response/ResponseCode.h"
#include "data/rules/AccessoryManager.h"
#include "myhome/actions/ActionMyHome.h"
#include "myhome/equip/AccessoryChange.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Parts {
// A declaration is enough here, since the argument refers to the type only through a Handle.
class HObjectAvatarCsl;
}

namespace MrlApp::Scenes::Explore {

// The defaults describe an ordinary departure: neither raid nor clear, starting from deck number
// 0. An opener for a raid has to set IsRaid itself.
struct StartExploreArgument : SceneArgument {
    // 1 goes home to the farm, 0 back to the map.
    Callback<void(int)> ActionDel;
    Ref<CheckPoint> Masterdata;
    Ref<Parts::ActionGetOceanArea::ActionResult> OceanResult;
    Handle<SceneObject> ParentObj;
    bool IsRaid = false;
    bool IsClear = false;
    int InitDeckNo = 0;
    Handle<Parts::HObjectAvatarCsl> AvatarCls;
    std::map<std::string, Ref<Sprite>> IconSprite;

    // Replaces the reference and leaves the earlier result object unchanged, so a holder of the
    // old Ref goes on seeing the old data.
    void UpdateOceanData(const Ref<Parts::ActionGetOceanArea::ActionResult>& result) { OceanResult = result; }
};

// What the departure dialogs share: the party of one of five decks, the accessories and the brace to take, the
// arrows, the links to the companion screens, and the change of accessories without going home.
class partsExplorePrepare : public ToExploreUIModal {
public:
    // The first name has no suffix and the later ones carry their array position: index 2 is
    // "cv_item_icon (2)". The names recur in acceIcon and braceIcon, so a name alone does not tell
    // the three groups apart; the search has to start below the right top object.
    static constexpr std::array<std::string_view, 5> otomoIcon{"cv_item_icon", "cv_item_icon (1)", "cv_item_icon (2)",
                                                               "cv_item_icon (3)", "cv_item_icon (4)"};
    static constexpr std::array<std::string_view, 3> acceIcon{"cv_item_icon", "cv_item_icon (1)", "cv_item_icon (2)"};
    static constexpr auto braceIcon = "cv_item_icon";
    static constexpr auto PartsOtomoTop = "otomo", PartsAcceTop = "accessory", PartsBraceTop = "brace";
    static constexpr auto TextOtomoName = "TXM_otomoTeamName", TextAcceName = "TXM_accessorySetName",
                          TextBraceName = "TXM_braceSetName";
    static constexpr auto PartsWarning = "warning", TextWarning = "TX_message01";
    static constexpr auto ImgNameTumnail = "RIMG_item", ImgBlank = "IMG_plus", ImgStateWarn = "IMG_state",
                          ImgCntWarn = "IMG_warn", PartsNameIconTap = "itemBg";
    static constexpr auto BtnNameClose = "BTN_Close", BtnNameDepature = "BTN_departure";
    static constexpr auto BtnNameGuideR = "BTN_Guide_R", BtnNameGuideL = "BTN_Guide_L";
    static constexpr int DeckDataMax = 5;

    // One copy serves the class and the dialogs derived from it, so a change here reaches every
    // instance.
    static inline std::string SceneName, CanvasName;

    struct StarExploreInfo {
        struct OtomoParty : Object {
            int deckNo = 0;
            std::string name;
            std::vector<int> otomoId;
            std::vector<int> putNo;
            int max = 0;
        };
        struct AccessorySet : Object {
            struct Slot : Object {
                int no = 0, uid = 0, fid = 0, limit = 0;
            };
            std::string name;
            std::vector<Ref<Slot>> slots;

            void AddSlot(int no, int assetId, int farmItemId, int limitNum);
            Ref<Slot> GetSlot(int idx) const;
            Ref<Slot> FindSlot(int no) const;
            // True when the set has no slots at all; it says nothing about a single slot without
            // an item.
            bool IsSlotEmpty() const { return slots.empty(); }
            // Empties the object in place, name included. Whoever shares this set through a Ref
            // sees it emptied too.
            void ClearList() {
                slots.clear();
                name.clear();
            }
        };

        bool IsRaidMode = false;
        bool IsBadParty = false;
        bool IsLimit = false;
        // Made together with the info, so it can be used at once, while OtomoDeck below has no
        // object until a deck result is assigned.
        Ref<AccessoryManager> AcceMgr = Make<AccessoryManager>();
        Ref<Parts::ActionOtomo::DeckResult> OtomoDeck;
        std::vector<Ref<OtomoParty>> OtomoList;
        // A position in OtomoList, not a deck number; the deck number is stored in the party as
        // deckNo. Keep the two apart when passing either on.
        int OtomoIdx = 0;
        std::vector<Ref<AccessorySet>> AccessoryList;
        int AcceIdx = 0;
        std::vector<Ref<AccessorySet>> BraceList;
        int BraceIdx = 0;
        int acceNewSlot = 0;

        void InitOtomoIdx(int deckNo);
        Ref<OtomoParty> GetSelectParty();
        int GetSelectPartyDeckNo();
        // The three arrow methods differ only in the index and the list they hand to _Shift. It
        // takes the index by reference and can thus move it in place, and its bool goes straight
        // back to the caller. The count is taken at each call, so a refilled list needs no other
        // bookkeeping here. Stepping one index leaves the other two alone.
        bool SftSelectPartyIndex(bool plus) { return _Shift(OtomoIdx, CountOf(OtomoList), plus); }
        bool SftSelectAccessoryIndex(bool plus) { return _Shift(AcceIdx, CountOf(AccessoryList), plus); }
        bool SftSelectBraceIndex(bool plus) { return _Shift(BraceIdx, CountOf(BraceList), plus); }
        bool SetSelectPartyIndex(int idx);
        Ref<AccessorySet> GetSelectAccessory() const;
        // Returns the stored number without searching the slots, so it is only as fresh as the
        // last write to acceNewSlot, and 0 before the first.
        int GetEmptySlotNo() const { return acceNewSlot; }
        Ref<UserFarmItem> GetOtomoUserFarmItem(int idx);
        int GetBraceSelectId() const;
        int GetBraceLimit() const;
        bool IsSelectDeckInEquipOtomo();
        void GetAccessorySetDataList();
        void UpdateAccessoryManager();

    private:
        // Static, so it sees nothing of the info but the index and count it is given.
        static bool _Shift(int& index, int count, bool plus);
    };

    struct EquipInfoData {
        Ref<Parts::ActionMyHome::GetAccessoryResult> AcceResult;
        Ref<UserAccessory> RemoveAccessory, EquipAccessory;
        // The initial 0 equals CategoryAccessory, just as the initial 0 of EndModalResult equals
        // ResultNone.
        int CategoryType = 0;
        int SlotNo = 0;
        bool IsEndModal = false;
        bool IsAvatarModify = false;
        Farm::CommonModeReturnType FarmResultType = Farm::CommonModeReturnType::ModeExit;
        int EndModalResult = 0;

        // Returns a reference, not a copy. A caller that needs the list after AcceResult has been
        // replaced should copy it first.
        const std::vector<Ref<UserAccessory>>& Equips() const;
        const std::vector<Ref<UserAccessory>>& Stocks() const;
    };
    // Unnamed and unscoped, so the values convert to int and compare directly with the int fields
    // of EquipInfoData.
    enum : int { CategoryAccessory = 0, CategoryOtomo = 1 };
    enum : int { ResultNone = 0, ResultYes = 1, ResultNo = 2 };
    // The player's own farm or a sub farm takes back what leaves a slot.
    static constexpr auto PutFarms = MyHome::AccessoryChange::PutFarms::OwnOrSub;

    // Bind the result to a reference to change the dialog's state. A plain auto copies the
    // structure, and new indexes would then be lost with the copy, although its Refs still point
    // to the shared objects.
    StarExploreInfo& StartExpInfo() { return _startExpInfo; }
    EquipInfoData& EquipInfo() { return _equipInfo; }

    // By the overlap rule of accessories against the category's worn ones, without asking the server.
    ResponseCode CheckOverlapEquip(const Ref<UserAccessory>& remove, const Ref<UserAccessory>& equip) const;

    void SetAccessoryPutModeFromType(Farm::AccessoryPutFromType type) { _accessoryPutFromType = type; }
    // Dialogs under this one that leave the stack of dialogs with it, for the farm's put mode, and come back with it.
    void AddParentModal(const Handle<SceneModal>& modal) { _parentModals.push_back(modal); }

protected:
    virtual void BtnFuncOtomoArrow(bool next);
    virtual void BtnFuncAccessoryArrow(bool next);
    // This hook and the next have empty bodies instead of being pure, so a dialog with nothing to
    // add need not override them.
    virtual void BtnFuncOtomoArrowPlus() {}
    virtual void UpdateStartExpModal_plus() {}
    // Returns a Routine, unlike the two hooks above, so an override can wait for something before
    // it ends.
    virtual Routine UpdateFuncPlus();

    Routine GetOtomoDeck();
    void GetIconObject();
    void InitIconText();
    void GetOtomoDataList();
    void SetOtomoPartyDsplay();
    void SetAccessoryDsplay();
    void SetEquipDsplay();
    int GetAccessorySlotMax() const;
    int GetNewAccessorySlotNo() const;
    bool CheckBadStatus(int idx);
    bool CheckLimitWarning(int otomoId) const;
    bool CheckLimitWarning(const Ref<StarExploreInfo::OtomoParty>& party);
    bool CheckLimitWarning_Accessory();
    // Looks the object up by name at each call and keeps no result, so a changed CanvasName takes
    // effect at once.
    Handle<SceneObject> CanvasObject() const { return GetGameObject(CanvasName); }

    // ---- The companion screens
    void Tap_otomo(int key);
    void LongPress_otomo(int key);
    void OnModal_CloseOnModal(bool isHome, int deckNo);
    Routine UpdateStartExpModal(int deckNo);
    // The arguments stay unnamed because the outcome of the detail dialog does not matter; pushing
    // is enabled again either way.
    void OtomoDetail_Close(int, std::string) { SetPushEnable(true); }

    // ---- Accessories
    void Tap_accessory(int key);
    void LongPress_accessory(int key);
    void Tap_brace(int key);
    void LongPress_brace(int key);
    Routine CallModalAccessories(int key);
    Routine ConnectFunc_GetMyAccessory();
    Routine OnOpenAccessoriesModal(int key);
    Ref<MyHome::AccessoryChange> _MakeChange(int key);
    // The Ref is taken by value on purpose: a coroutine copies such a parameter into its frame,
    // which keeps the change alive while the routine is suspended. A reference could outlive what
    // it refers to.
    Routine _PutOnFarm(Ref<MyHome::AccessoryChange> change);
    Routine _LeaveEquipment(bool isFarmPutDone);
    Routine _RefreshEquipment();
    Routine _dispErrorModal(Ref<UserAccessory> equip, ResponseCode responseCode);
    void EquipModal_ReturnFunction(const Ref<UserAccessory>& removeAccessory, const Ref<UserAccessory>& equipAccessory);
    void _returnFarmPutAction(Farm::CommonModeReturnType type);
    void AvatorModify();
    Routine CheckFadeIn();
    void SetExplorePrepare(bool isOn);
    void _ShowCanvas(bool isOn);
    void _OpenItemDetail(int farmItemId);

    Ref<StartExploreArgument> _sceneArg;
    // Stays Explore unless SetAccessoryPutModeFromType is called.
    Farm::AccessoryPutFromType _accessoryPutFromType = Farm::AccessoryPutFromType::Explore;

private:
    // Kept in the order of the AddParentModal calls. Duplicates are not filtered, so a dialog
    // added twice is stored twice.
    std::vector<Handle<SceneModal>> _parentModals;
    StarExploreInfo _startExpInfo;
    EquipInfoData _equipInfo;
};

}  // namespace MrlApp::Scenes::Explore
