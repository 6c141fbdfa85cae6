/*
 * Declares the raid variant of the inherited preparation dialog. It adds a status block for the
 * deck's totals and reports the chosen deck number through the callback given to Create. Overrides
 * keep that block current when the base dialog changes the selection.
 */
#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "explore/ocean/partsExplorePrepare.h"
#include "explore/raid/dialogs/RaidTeamStack.h"

namespace Platform {
class Image;
}  // namespace Platform

namespace MrlApp::Scenes::Explore {

// The raid party to attack with: one of the five raid decks, its accessories and brace, and the deck's summed HP,
// attack and defence with a stacked HP bar. The choice outlives the dialog.
class RaidModalPrepare : public partsExplorePrepare {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_prepare.ab";
    static constexpr auto DialogSceneName = "modal_raid_ui_prepare";
    static constexpr auto DialogCanvasName = "CV_modal_raid_ui_prepare";
    static constexpr auto BtnNameOk = "BTN_ok";
    static constexpr int ThisModalOrder = UISortOrder::NestedModal, MessageModalOrder = UISortOrder::OverNestedModal;
    static constexpr auto PartsRaidInfo = "team_status", PartsRaidHp = "HP_gauge", TextRaidHpTtl = "TX_hp",
                          TextRaidHp = "TX_hp_Num", PartsRaidAtk = "attack", PartsRaidDef = "defense",
                          TextRaidMidasi = "TX_midashi", TextRaidNum = "TX_Num", TextDeckName = "TXM_otomoTeamName";
    // The order matters: segment i of the stacked bar goes to entry i, so segment 0 is drawn on
    // HP_gauge_5 and segment 4 on HP_gauge_1.
    static constexpr std::array<std::string_view, 5> PartsHpGauge{"HP_gauge_5", "HP_gauge_4", "HP_gauge_3",
                                                                  "HP_gauge_2", "HP_gauge_1"};
    static constexpr auto PartsRaidHpBar = "hp_bar";
    // Serves as the size of the member array and as the highest valid slot number, since slots
    // count from 1.
    static constexpr int TeamMenberMax_Raid = 5;

    // Handles to the status block's controls, gathered once so that paging through decks needs no
    // new lookups. The slider and image lists run in parallel and may hold empty handles.
    struct PageInfoObj {
        void InitData() {
            slider_hp.clear();
            img_hp.clear();
            text_hp = text_atk = text_def = nullptr;
        }

        std::vector<Handle<Slider>> slider_hp;
        std::vector<Handle<Image>> img_hp;
        Handle<Text> text_hp, text_atk, text_def;
    };

    // The callback receives the selected deck number on OK and on close alike. raidList and
    // raidEntry may be empty.
    static void Create(const Callback<void(int)>& callback, const Handle<SceneObject>& parentObj, int deckNo,
                       Handle<SceneModal> raidList, Handle<SceneModal> raidEntry);

protected:
    void BtnFuncOtomoArrowPlus() override;
    void UpdateStartExpModal_plus() override;
    void InitPartyInfoDisplay();
    void InitPartyInfoObject();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void initDlgDesplay();
    void InitDeckDetail();
    void UpdateDeckInfo();
    void SetRaidTeamInfo(const Parts::ActionOtomo::DeckResult::Deck& deck);
    static void SetHpBarColor(const Handle<Image>& image, int slot);
    void BtnFuncOK();
    void BtnFuncClose();
    void EndFunc_Close();

    // Set by Create and read by OnStart, so they must not change while the scene is loading.
    static inline Handle<SceneModal> _raidList, _raidEntry;
    // Gates the whole status block: when false, its controls are neither collected nor updated.
    bool isDeckInfoOn = true;
    PageInfoObj _pageInfo;
};

}  // namespace MrlApp::Scenes::Explore
