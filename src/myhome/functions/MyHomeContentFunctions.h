#pragma once

#include <any>

#include "common/Prelude.h"
#include "myhome/Conf.h"
#include "myhome/ContentBase.h"
#include "myhome/MyHomeCategoryPage.h"
#include "myhome/actions/ActionMyHome.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::MyHome {

class MyHomeContentFunctions;
class MyHomeFunctionsCategoryListPage;

// One cell: an effect that runs out by itself, or an empty place.
class MyHomeFunctionItemSlot : public Object {
public:
    MyHomeFunctionItemSlot(MyHomeFunctionsCategoryListPage& page, Handle<SceneObject> baseObj,
                           Ref<Parts::MyHome::UserLimitItemFunction> userFunction);

    bool IsVisible() const { return _isVisible; }
    void SetVisible(bool isVisible);
    void UpdateSlot();
    void UpdateEmpty();
    void UpdateUserFunction();
    void Destroy();
    // "#hour#" and "#min#" of what is left; none once it has run out.
    static std::optional<std::pair<int, int>> HoursAndMinutes(int expireTime, int now);

private:
    void _UpdateLimitTimer();
    void _LongPressedHandler();

    MyHomeFunctionsCategoryListPage& ParentPage;
    Handle<SceneObject> _baseObj, _canvasGroup;
    Ref<Parts::MyHome::UserLimitItemFunction> _userFunction;
    bool _isVisible = false;
    Handle<Text> _textLimitTimer;
    // Both end with the cell's object, so that a tab torn down without being left lets the slot go.
    Ref<Job> _longPressJob, _timerJob;
    bool _isExpired = false;
};

// Every running effect, ten a page on a paged scroll.
class MyHomeFunctionsCategoryListPage : public MyHomeCategoryPage {
public:
    static constexpr float PageWidth = Conf::FunctionContentSVPageWidth, PageHeight = Conf::FunctionContentSVPageHeight;
    static constexpr int PaddingLeft = Conf::FunctionContentSVPagePaddingLeft,
                         PaddingTop = Conf::FunctionContentSVPagePaddingTop;
    static constexpr int SpacingX = Conf::FunctionContentSVPageSpacingX, SpacingY = Conf::FunctionContentSVPageSpacingY;
    static constexpr int CellSizeX = Conf::FunctionContentSVPageCellSizeX,
                         CellSizeY = Conf::FunctionContentSVPageCellSizeY;
    static constexpr int PageItemNum = Conf::FunctionContentSVPagePageItemNum;
    static constexpr int HItemNum = Conf::FunctionContentSVPageHItemNum, VItemNum = Conf::FunctionContentSVPageVItemNum;

    explicit MyHomeFunctionsCategoryListPage(const Handle<MyHomeContentFunctions>& parentContent);

    void SetResetPage() {}
    // At least one.
    static int CalcPageNum(int count) { return (std::max(count, 1) + PageItemNum - 1) / PageItemNum; }

    MyHomeContentFunctions& ParentContent;

protected:
    Routine OnPage() override;
    void OffPage() override;

private:
    Routine _SetupScrollView(int startPage);
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    void _ScrollEndCallback();
    Routine _OnGuide(std::any step);
    void _UpdatePageNum(bool isResetCurrentPage);
    void _UpdateGuides();
    void _ReleaseCells();
    int StartPage() const { return std::max(_curPage - 1, 0); }
    int EndPage() const;
    int _Count() const;

    Handle<SceneObject> _canvasTop, _scrollViewContentGO, _scrollBtnLeft, _scrollBtnRight;
    Handle<Parts::MrlScrollRectPage> _mrlScrollRect;
    OrderedMap<int, Ref<MyHomeFunctionItemSlot>> _itemSlots;
    int _curPage = -1;
    int _generation = 0;
};

// The functions tab: the effects of items that are running, with the time each has left.
class MyHomeContentFunctions : public ContentBase {
public:
    MyHome::TabType TabType() const override { return TabType::Functions; }

    // Fetches the list again and rebuilds it; one reload at a time, and one for each entry that ran out.
    void UpdateFunctions(int expiredKey);
    const Ref<Parts::ActionMyHome::GetLimitItemsResult>& MyFunctionData() const { return _myFunctionData; }

private:
    Routine OnContentEnable() override;
    Routine OnContentDisable() override;
    Routine _GetMyFunctions();
    Routine _UpdateFunctions();

    bool _isInitialize = false;
    bool _isReloading = false;
    // The entries that asked for a reload already, as the server may still list them afterwards.
    std::vector<int> _expiredKeys;
    Ref<Parts::ActionMyHome> _myHomeAction;
    Ref<Parts::ActionMyHome::GetLimitItemsResult> _myFunctionData = Make<Parts::ActionMyHome::GetLimitItemsResult>();
    std::vector<Ref<MyHomeFunctionsCategoryListPage>> _categoryPages;
};

}  // namespace MrlApp::Scenes::MyHome
