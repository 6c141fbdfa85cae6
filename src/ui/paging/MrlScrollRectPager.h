#pragma once

#include "common/Prelude.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Parts {

class MrlScrollRect;
class MrlScrollRectPager;

struct MrlScrollRectPagerArgument : Object {
    MrlScrollRectPagerArgument(Callback<void(int)> actionSelect,
                               Callback<void(Handle<MrlScrollRectPager>)> actionBeginEnd, int sortOrder)
        : ActionSelect(std::move(actionSelect)), ActionBeginEnd(std::move(actionBeginEnd)), SortOrder(sortOrder) {}

    Callback<void(int)> ActionSelect;
    Callback<void(Handle<MrlScrollRectPager>)> ActionBeginEnd;
    int SortOrder;
    Handle<MrlScrollRectPager> Pager;
};

// One group of numbered buttons on the strip. Pages count from 0 and are shown from 1.
class PageButtons : public Component {
public:
    static constexpr auto AssetBundleName = "downloads/common/prefabs/page_buttons.ab";
    static constexpr auto PrefabName = "page_buttons";
    static constexpr int ButtonMax = 5;

    void Initialize(int pagNo, int itemNum, const Callback<void(int)>& actionSelect);
    void SetItemNum(int itemNum);
    void SetSelect(int select);

private:
    Handle<SceneObject> _Part(std::string_view name, int place, std::string_view ending = {}) const;

    int _page = 0;
};

// The strip of page numbers, five at a time. Its arrows move the strip, not the list.
class MrlScrollRectPager : public Component {
public:
    static Routine Create(int prefabNo, Handle<SceneObject> parent, Callback<void(int)> actionSelect,
                          Callback<void(Handle<MrlScrollRectPager>)> actionBegin, int pagerSortOrder);
    static void Destroy(const Handle<MrlScrollRectPager>& pager);

    Routine PagerStart(Ref<MrlScrollRectPagerArgument> argument);
    void SetPageNum(int num);
    // Highlights the page, and jumps to its group.
    void SetPage(int index);
    void SetSelectPage(int index) { SetPage(index); }
    // The group on show.
    int GetPageNum() const;
    void UpdateLRButtons();

private:
    void _BindArrow(std::string_view name, const Callback<>& move);
    Routine _ScrollPageUpdate(int group, int);
    void _ScrollEndCallback();

    Handle<MrlScrollRect> _mrlScrollRect;
    Callback<void(int)> _actionSelect;
    Ref<Template> _prefab;
    OrderedMap<int, Handle<PageButtons>> _dicItems;
    int _curPage = -1;
    int _select = 0;
    int _itemNum = 1;
};

}  // namespace MrlApp::Parts
