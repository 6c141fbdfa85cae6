#pragma once

#include <set>

#include "actions/JewelActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Scrollbar;
}  // namespace Platform

namespace MrlApp::Parts::UI {

// The paid and free jewels as the opener knows them.
struct JewelBalances : Object {
    int jewelPay = 0;
    int jewelFree = 0;
};

struct SceneMirrelstoneHistoryArgument : Scenes::SceneArgument {
    int SortOrder = 0;
    // When the player closes the dialog.
    Callback<> ActionEnd;
    // Null for those that the server sends with the first page.
    Ref<JewelBalances> Shop;
};

// The jewels received and spent, ten at a time from the server, as the list is scrolled to its end. What has
// arrived stays for the dialog's life, so a change of tab fetches nothing.
class ModalMirrelstoneUIHistory : public SceneModal {
public:
    enum class LogCategory { Buy = 1, Use, Limit };

    static constexpr auto AssetBundleName = "downloads/mirrelstone/scenes/modal_mirrelstone_ui_log.ab";
    static constexpr auto SceneName = "modal_mirrelstone_ui_log";
    static constexpr auto CanvasName = "CV_modal_mirrelstone_ui_log";
    static constexpr int GetNum = 10;

    static void Create(const Callback<>& actionEnd, int sortOrder, const Ref<JewelBalances>& shop,
                       const SceneArgument::Handler& actionCallbackEnd);

    // The icon of a spending.
    static const char* IconOf(JewelUsePlace usePlace);

private:
    // What has arrived of one category.
    struct Log {
        std::vector<Ref<JewelHistoryIncomeItem>> income;
        std::vector<Ref<JewelHistoryOutgoItem>> outgo;
        int all = 0;

        int Loaded() const { return CountOf(income) + CountOf(outgo); }
    };

    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void OnFrame() override;
    void OnDestroy() override;

    Log& _LogOf(LogCategory category) { return category == LogCategory::Buy ? _income : _outgo; }
    Routine _Fetch(LogCategory category, int start, bool isRebuild);
    Routine _OnTab(int no);
    void _SelectTab(int no);
    void _BuildRows();
    void _AddRow(const JewelHistoryIncomeItem& record);
    void _AddRow(const JewelHistoryOutgoItem& record);
    Handle<SceneObject> _CopyRow(std::string_view templateName);
    Routine _OnClose();

    Ref<SceneMirrelstoneHistoryArgument> _argument;
    Ref<JewelBalances> _balances;
    LogCategory _category = LogCategory::Buy;
    Log _income;
    Log _outgo;
    std::vector<Handle<SceneObject>> _rows;
    std::set<int> _SetIDs;
    Handle<Scrollbar> _scrollbar;
    Handle<SceneObject> _details;
    bool CanConnect = false;
    // A page failed at the end of the list: it is asked for again only after the player scrolls anew.
    bool _isWaitingForScroll = false;
    bool _isTextLoaded = false;
};

}  // namespace MrlApp::Parts::UI
