#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/IItemDataData.h"
#include "data/user/UserOption.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Button;
class Template;
}  // namespace Platform

namespace MrlApp::Types {
struct ListboxData;
}

namespace MrlApp::Parts {
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Warehouse {
class SlotData;
class SlotList;
struct ItemData;
}  // namespace MrlApp::Scenes::Warehouse

namespace MrlApp::Scenes::Farm {

struct ModalPresentArgument;
struct ModalPresentCheckArgment;

// Gives the owner of the farm shown one of the player's stored items, from a paged grid of those that can be given.
// It closes once the owner can take no more.
class ModalPresent : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_present_ui_00.ab";
    static constexpr auto SceneName = "modal_present_ui_00";
    static constexpr auto CanvasName = "CV_modal_present_ui_00";

    static constexpr float _ParPageWideth = 1140;
    static constexpr int _PaddingLeft = 8, _PaddingTop = 4, _SpacingX = 8, _SpacingY = 4;
    static constexpr int _CellSizeX = 220, _CellSizeY = 240;
    static constexpr int _PageItemNum = 10, _HItemNum = 5;

    static void Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionEnd);

    // Pages of ten; none for no slot.
    static int _CalcPageNum(int slotCount) { return (slotCount + _PageItemNum - 1) / _PageItemNum; }
    // Of a cell's centre, from the first page's top left corner, y down.
    static Vec2 CellCenter(int index);
    // Whether the player may give this owner a present now.
    static bool CanGive();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupSort();
    void _AddButton(std::string_view name, void (ModalPresent::*action)());
    void _ActionClose() { _SceneDelete(); }
    void _ActionLeft();
    void _ActionRight();
    void _ActionTapThumbnail(int key);
    void _ActionPressThumbnail(int key);
    void _ActionModalEnd(const Ref<SceneArgument>& /*arg*/) {}

    Routine _SetupScrollView();
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    void _ScrollEndCallback();
    void _RemoveDisplayList();
    void _UpdatePageNum(bool isReset);
    Routine _ConnectActionPresentSend(Ref<IItemDataData> data);
    static Routine _SayOnceClear(std::string words);
    void _SceneDelete();

    Ref<ThumbnailManager> _thumbMgr;
    Handle<MrlScrollRectPage> _mrlScrollRect;
    Ref<ModalPresentArgument> _sceneArg;
    Ref<Template> _prefab;
    Handle<Button> _btnLeft;
    Handle<Button> _btnRight;
    Ref<Warehouse::SlotList> _slotList;
    OrderedMap<int, Ref<Warehouse::ItemData>> _dicItems;
    Ref<ListboxData> _listbox;
    Ref<UserOption::Sort> _sortOpt;
    // The page last filled; -1 for none.
    int _curPage = -1;
    bool _isClosing = false;
};

struct ModalPresentArgument : SceneArgument {
    explicit ModalPresentArgument(Handle<FarmManager> farmMgr) : FarmMgr(std::move(farmMgr)) {}

    Handle<FarmManager> FarmMgr;
};

// Asks whether to give that item.
class ModalPresentCheck : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_present_check_ui_00.ab";
    static constexpr auto SceneName = "modal_present_check_ui_00";
    static constexpr auto CanvasName = "CV_modal_present_check_ui_00";

    // `actionEnd` gets a ModalPresentCheckArgment.
    static void Create(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                       const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _Answer(bool isPresent);

    Ref<ModalPresentCheckArgment> _sceneArg;
    bool _isAnswered = false;
};

struct ModalPresentCheckArgment : SceneArgument {
    ModalPresentCheckArgment(Ref<IItemDataData> data, Ref<ThumbnailManager> thumbMgr, const Handler& actionEnd)
        : Data(std::move(data)), ThumbMgr(std::move(thumbMgr)) {
        CallbackEnd = actionEnd;
    }

    void SetResult(bool isPresent) { IsPresent = isPresent; }

    Ref<IItemDataData> Data;
    Ref<ThumbnailManager> ThumbMgr;
    // The player said yes.
    bool IsPresent = false;
};

}  // namespace MrlApp::Scenes::Farm
