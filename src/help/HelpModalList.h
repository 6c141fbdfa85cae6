#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/HelpId.h"
#include "ui/bases/ToExploreUIModal.h"

namespace Platform {
class Template;
class Text;
}  // namespace Platform

namespace MrlApp::Scenes::Global {

struct HelpArgument : SceneArgument {
    int StartId = 0;
    Callback<> ActionEnd;
    int SortOrder = 0;
};

// The help entries of the master table, grouped under titles on two tabs, help and glossary. Opened at an
// entry, it shows that entry's page at once and stays hidden behind it.
class HelpModalList : public Explore::ToExploreUIModal {
public:
    struct HelpMainData : Object {
        int help_id = 0;
        std::string help_name;
        std::string image;
        std::string text;
    };
    struct HelpTitleData : Object {
        int type_id = 0;
        int title_id = 0;
        std::string title_name;
        std::vector<Ref<HelpMainData>> helpData;
    };
    struct HelpMainObject : Object {
        Handle<SceneObject> obj_bar;
        Handle<Text> tx_title;
        bool isNGHelp = false;
    };
    struct HelpTitleObject : Object {
        Ref<HelpTitleData> titleData;
        Handle<SceneObject> obj_bar;
        Handle<Text> tx_title;
        Handle<SceneObject> obj_list;
        Handle<SceneObject> obj_u_mark;
        Handle<SceneObject> obj_d_mark;
        std::vector<Ref<HelpMainObject>> s_list;
        bool isOpen = false;
        bool isNGHelp = false;
    };
    using History = std::vector<Ref<HelpMainData>>;

    static constexpr auto AssetBundleName = "downloads/help/scenes/modal_help_ui_list.ab";
    static constexpr auto SceneName = "modal_help_ui_list";
    static constexpr auto CanvasName = "CV_modal_help_ui_list";
    static constexpr auto PrefabBundle = "downloads/help/prefabs.ab";
    static constexpr auto TitlePrefab = "help_item_M.prefab";
    static constexpr auto EntryPrefab = "help_item_S.prefab";
    static constexpr int TabId_Fst = 6, TabId_Scd = 7, HistroyLimit = 10;

    // `action` runs when the list closes.
    static void Create(HelpId startId, const Callback<>& action, int sortOrder);

    // The titles of the table: each run of items with one title id, in table order.
    static std::vector<Ref<HelpTitleData>> LoadHelpData();
    // Appends, dropping the oldest at the limit.
    static void AddHistory(History& history, const Ref<HelpMainData>& entry);
    static bool IsDataLink_NG(int tabId);
    static bool IsMobileSpec_NG(int helpId);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    bool CreateHelp(const Ref<Template>& titlePrefab, const Ref<Template>& entryPrefab);
    void initDlgDesplay(bool isTop);
    void ChangeTab(int id);
    void BtnFuncClose();
    void BtnFuncTabOpen();
    void BtnFuncTabClose();
    void BtnFuncPushHelpTitle(const Ref<HelpTitleObject>& title);
    void BtnFuncCallHelp(const Ref<HelpMainData>& entry);
    void HelpAllOpen(bool flg);
    void HelpOpen(HelpTitleObject& title);
    void _RevealTitle(const HelpTitleObject& title);
    void EndFunc_OnModalClose(const History& history);
    void EndFunc_ThisModalClose();

    Ref<HelpArgument> _argument;
    std::vector<Ref<HelpTitleObject>> helpItems;
    History history;
    std::vector<Ref<HelpMainData>> LinkWordList;
    Handle<SceneObject> _canvas;
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Global
