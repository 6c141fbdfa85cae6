/*
 * Declares the list of notices and the detail that opens from it. The list keeps the notices
 * fetched so far apart from its rows, which are bound to other notices as pages turn. The current
 * page, the total and the page count decide when to fetch and which arrows show. Each modal
 * receives its input in an argument struct, which also holds its result.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
struct PlayNotice;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

// What happened to the account, two columns of three at a time, fetched twenty at a time. Nothing is marked read.
class ModalNotice : public SceneModal {
public:
    enum class ResultType { Close };

    static constexpr auto AssetBundleName = "downloads/profile/scenes/modal_profile_ui_notice.ab";
    static constexpr auto SceneName = "modal_profile_ui_notice";
    static constexpr auto CanvasName = "CV_modal_profile_ui_notice";
    static constexpr int PageInMaxNum = 6;
    // Two pages' worth, and exactly the span _PageUpdate refills: six for the page and three on
    // either side. Change it only together with that loop.
    static constexpr int RowCount = 12;
    // Not a multiple of six, so a batch can end in mid-page: 20 notices cover pages 0 to 2 and two
    // places of page 3.
    static constexpr int FetchCount = 20;
    static constexpr float PageWidth = 1236;

    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

    // The shown texts of a notice, alike in the row and the detail.
    static std::string Headline(const PlayNotice& notice);
    static std::string Message(const PlayNotice& notice);
    static std::string Time(const PlayNotice& notice);

private:
    struct NoticeItem {
        Handle<SceneObject> Item;
        Handle<Button> _BTN_detail;
        // Null until the row is first filled. A row that is hidden later keeps its last notice.
        Ref<PlayNotice> data;
    };

    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _Fetch(int start, int count);
    Routine _PageUpdate(int hIndex, int vIndex);
    void _Fill(NoticeItem& row, const Ref<PlayNotice>& notice);
    void _SetButtons();
    void _OpenDetail(int row);
    void _SceneDelete();

    // Declared ahead here, as the struct's definition needs ModalNotice::ResultType and so has to
    // follow the class.
    Ref<struct ModalNoticeArgment> _sceneArg;
    int _sortOrder = 0;
    Handle<Button> _BTN_Guide_RBtn;
    Handle<Button> _BTN_Guide_LBtn;
    Handle<Button> _BTN_CloseBtn;
    int NowPage = 0;
    int _pageCount = 0;
    std::vector<Ref<PlayNotice>> NoticeList;
    std::vector<NoticeItem> NoticeObjs;
    Handle<MrlScrollRectPage> MrlScroll;
    int _TotalNum = 0;
    bool _hasFetched = false;
    bool _isClosed = false;
};

struct ModalNoticeArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    // Raises the modal by two: a SortOrder of 10 is shown at 12, with the background at 11.
    bool IsOnDetail = false;
    ModalNotice::ResultType Result = ModalNotice::ResultType::Close;
};

// One notice in full.
class ModalNoticeDetail : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/profile/scenes/modal_profile_ui_notice_detail.ab";
    static constexpr auto SceneName = "modal_profile_ui_notice_detail";
    static constexpr auto CanvasName = "CV_modal_profile_ui_notice_detail";

    static void Create(const Ref<PlayNotice>& notice, const SceneArgument::Handler& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _Close();

    Ref<struct ModalNoticeDetailArgment> _sceneArg;
    bool _isClosed = false;
};

struct ModalNoticeDetailArgment : ModalNoticeArgment {
    Ref<PlayNotice> Notice;
};

}  // namespace MrlApp::Parts::UI
