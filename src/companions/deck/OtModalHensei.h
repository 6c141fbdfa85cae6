/*
 * Shows and edits a player's companion parties, normal or raid, one party to a page. The party
 * data sits in `_deckInfo` and the widgets in `_pageInfo`, a list of pages that each hold a list
 * of member slots, so drawing means copying from the first into the second. Button and thumbnail
 * handlers are plain methods, while reading, slot updates, automatic filling and saving are
 * coroutines that can span frames. Scene names and party type are static and outlive a dialog; the
 * edit state belongs to one instance.
 */
#pragma once

#include <set>

#include "actions/companions/ActionOtomo.h"
#include "ui/lists/ModalPageCom.h"

namespace MrlApp::Parts {
// Forward declarations are enough here because the structs below only hold handles and references
// to these types. Code that calls into them needs their full headers.
class ItemThumbnailHensei;
class OtomoStar;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Otomo {

// The five normal or raid parties as five pages. Every change goes to the working copy, which is saved when the
// dialog closes; a refused save keeps the dialog open, says why, and is sent again by the next close.
class OtModalHensei : public Explore::ModalPageCom {
public:
    // The member limit sets how many slots a page needs: over five pages that is 5 x 3 = 15 normal
    // places, or 5 x 5 = 25 raid places.
    static constexpr int TeamMenberMax_Normal = 3, TeamMenberMax_Raid = 5;
    static constexpr auto AssetBundleName_Normal = "downloads/otomo/scenes/otomo_ui_hensei.ab";
    static constexpr auto SceneName_Normal = "otomo_ui_hensei";
    static constexpr auto CanvasName_Normal = "CV_otomo_ui_hensei";
    static constexpr auto AssetBundleName_Raid = "downloads/otomo/scenes/otomo_ui_hensei_raid.ab";
    static constexpr auto SceneName_Raid = "otomo_ui_hensei_raid";
    static constexpr auto CanvasName_Raid = "CV_otomo_ui_hensei_raid";
    static constexpr int PageCount = 5;

    struct RaceInfo {
        Handle<SceneObject> obj_base;
        Handle<SceneObject> text_race;
    };
    // The widgets of one member slot. Conditions and races are vectors because their number is not
    // fixed by this type.
    struct OtomoInfoObj {
        Handle<SceneObject> obj_blank, obj_base, text_name, thumnail, text_pm_lv, obj_lvMax, gauge_hp, obj_hpMax,
            text_hp, text_atk, text_def, text_spd;
        Handle<Parts::OtomoStar> otomoStar;
        std::vector<Handle<SceneObject>> obj_condition;
        std::vector<RaceInfo> race;
        Ref<Parts::ItemThumbnailHensei> itemData;
    };
    struct PageInfoObj {
        std::vector<Handle<SceneObject>> slider_hp, img_hp;
        Handle<SceneObject> text_hp, text_atk, text_def;
        std::vector<OtomoInfoObj> otomoObjList;
    };
    struct RaidPram {
        int slot = 0, hp = 0, atk = 0, def = 0, spd = 0;
    };

    // `actionHome` gets whether to go home and the shown party's number.
    static void Create(const Callback<void(bool, int)>& actionHome, bool isRaid, int startDeckNo, int sortOrder,
                       bool isReturnFarm, const Callback<>& actionMenu);

protected:
    // The argument is taken by value so that the coroutine frame keeps its own reference; a
    // reference parameter could dangle after the first suspension.
    Routine OnStart(Ref<SceneArgument> args) override;
    void UpDatePage(int nowpage) override;

private:
    const Ref<Parts::ActionOtomo>& MrlAction();
    Routine _ReadDecks();
    void _BuildPages();
    // Every place shows as empty, but those kept: pages and places from 0 and 1.
    void CloseOtomoDetail(const std::set<std::pair<int, int>>& kept = {});
    void SetOtomoPage();
    void _SetMember(OtomoInfoObj& slot, int slotNo, const Ref<UserOtomo>& otomo);
    void _SetRaidBox(const Parts::ActionOtomo::DeckResult::Deck& deck);
    int _ShownDeckNo() const;
    // A plain pointer: it can be null and does not keep the deck alive, so don't hold it across a
    // change of `_deckInfo`.
    const Parts::ActionOtomo::DeckResult::Deck* _ShownDeck() const;

    void BtnFuncDeck(int next);
    void BtnFuncAddChar(int slotNo);
    void ActionTapThumbnail(int slotNo);
    void ActionPressThumbnail(int slotNo);
    void _OpenSelect(int slotNo);
    void SetChangeId(int id);
    void OnModal_ListClose(bool isChosen, int no);
    Routine _UpdateSlot();
    void _ShowRefusal(const std::string& message);
    void BtnFuncOmakase();
    Routine _Omakase();
    void _ShowNobodyToFill(bool isEmpty);
    void OtomoDetail_Close(int endType, std::string message);
    void BtnFuncClose(bool isHome);
    void BtnFuncCloseMenu();
    // Takes the same two flags as `_Close`, so the chosen destination can travel through the wait
    // for the save.
    Routine _Save(bool isHome, bool isMenu);
    void _Close(bool isHome, bool isMenu);

    // These statics are shared by all instances and keep their last value between dialogs, so a
    // value set for a raid dialog stays until it is written again. `CanvasName` below is per
    // instance.
    static inline std::string AssetBundleName = AssetBundleName_Normal;
    static inline std::string SceneName = SceneName_Normal;
    static inline OtomoDeckType _deckType = OtomoDeckType::Normal;
    static inline int _starDeckNo = 0;
    static inline bool _isReturnFarm = false;

    Ref<Parts::ActionOtomo> _MrlAction;
    std::string CanvasName = CanvasName_Normal;
    int teamMemberMax = TeamMenberMax_Normal;
    bool _isRaid = false;
    Ref<Parts::ActionOtomo::DeckResult> _deckInfo;
    int _deckNo = 0;
    // Places count from 1, so the starting 0 matches none.
    int _changeSlotNo = 0;
    int _updateId = 0;
    bool _isDeckUpdate = false;
    bool _isChosen = false;
    std::vector<Handle<Toggle>> _toggleOnList;
    std::vector<PageInfoObj> _pageInfo;
    static constexpr Parts::ActionOtomo::AutoType _autoTypeList[] = {
        Parts::ActionOtomo::AutoType::Balance, Parts::ActionOtomo::AutoType::Offence,
        Parts::ActionOtomo::AutoType::Defence, Parts::ActionOtomo::AutoType::Toughness};
};

// The raid parties' dialog: the raid scene carries it.
class OtModalHenseiRaid : public OtModalHensei {};

}  // namespace MrlApp::Scenes::Otomo
