/*
 * Fills a dialog with a quest's fixed and lot-drawn rewards and fits the window to the rows in
 * use. OnStart sets up both rows and only then calls _FitWindow, which reads what they left
 * behind. A RewardItem puts a touch on its cell and reports a press to _ActionPress as a row and a
 * place. Cells are disposed before their lists are cleared, on closing as on destruction.
 */
#include "quests/ModalReward.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "data/UISortOrder.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "texts/Common.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalReward);

using Explore::ScreenOperations;

// ---- A cell

RewardItem::RewardItem(int index, int indexSub, Handle<SceneObject> go, const DataTypeValue& data,
                       const Ref<ThumbnailManager>& thumbMgr, Callback<void(int, int)> actionPress)
    : _index(index), _indexSub(indexSub), _go(std::move(go)), _actionPress(std::move(actionPress)) {
    // An item that cannot be resolved leaves _data empty: the cell gets no picture and blank
    // texts, and GetId and GetQuantitiy answer 0.
    _data = Utility::GetUtilityItemData(data.type, data.value, data.quantity, false);
    if (_data && thumbMgr)
        if (const auto picture = _go->Find<RawImage>("RIMG_item")) thumbMgr->LoadImage(picture, _data->Thumbnail);
    if (const auto count = _go->Find("TXM_num2")) {
        count->SetActive(true);
        ScreenOperations::SetTextMesh(count, _data ? CountText(*_data) : std::string());
    }
    // Cells that have room for it say what the reward is.
    if (const auto name = _go->Find("TX_Name"))
        ScreenOperations::SetTextMesh(name, _data ? _data->Name : std::string());
    // The touch holds a handle, not a Ref, so it does not keep the cell alive, and a press after
    // the cell is gone or disposed does nothing. _index is the row and _indexSub the place in it:
    // the third luck reward reports Random and 2.
    ScreenOperations::AddImgTouch(_go, _index, {}, [self = Handle<RewardItem>(this)](int) {
        if (self && self->_actionPress) self->_actionPress(self->_index, self->_indexSub);
    });
}

// Farm items and costumes put their number into a text with #num#, the unlocks show a label
// without a count, and the rest show the bare number.
std::string RewardItem::CountText(const Utility::ItemData& data) {
    switch (data.Type) {
        case DataType::Farm:
        case DataType::Costume:
            return Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_FMT_NUM), "#num#",
                                    Utility::GetNumString(data.Quantitiy, data.Max, false));
        case DataType::ShopUnlock: return Utility::GetCommonText(TextLabel::COMMON_SHOP_UNLOCK);
        case DataType::CraftUnlock: return Utility::GetCommonText(TextLabel::COMMON_CRAFT_UNLOCK);
        default: return Utility::GetNumString(data.Quantitiy, data.Max, false);
    }
}

void RewardItem::Dispose() {
    if (_go) ScreenOperations::DeleteTouch(_go);
    _actionPress = nullptr;
}

// ---- The dialog

void ModalReward::Create(const Ref<QuestData>& data, const Ref<ThumbnailManager>& thumbMgr) {
    const auto argument = Make<ModalRewardArgment>();
    argument->Data = data;
    argument->ThumbMgr = thumbMgr;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

Routine ModalReward::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalRewardArgment>();
    if (!_sceneArg || !_sceneArg->Data) co_return;
    _sortOrder = UISortOrder::ItemDetail;
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);
    canvas->Require<Button>("BTN_Close")->onClick.Add(this, Bind(this, [this] {
                                                          GameManager::PlaySE(MrlSE::se0002);
                                                          _SceneDelete();
                                                      }));
    canvas->Require<Button>("BTN_OK")->onClick.Add(this, Bind(this, [this] {
                                                       GameManager::PlaySE(MrlSE::se0000);
                                                       _SceneDelete();
                                                   }));
    // Both rows come before the no_item sign and _FitWindow, which go by the lists and the luck
    // row's active flag.
    _SetupRewards(RewardType::Fix);
    _SetupRewards(RewardType::Random);
    canvas->Require("no_item")->SetActive(_fixList.empty() && _randomList.empty());
    _FitWindow();
    canvas->SetActive(true);
}

// The window is made for the sure rewards alone; the luck row adds its height, and the window's centre stays put.
void ModalReward::_FitWindow() {
    const auto random = Require("RandomReward");
    if (!random->IsActiveSelf()) return;
    // Five by luck fill one row of the grid; the second, empty, goes.
    if (CountOf(_randomList) <= RandomNum / 2) {
        const auto grid = random->Require("Grid");
        // Worked out from the grid's present height, so the gap between the rows goes too: a grid
        // of, say, 302 loses 156 and keeps one cell of 146. Six rewards need the second row and
        // never come here.
        const float rowGone = grid->Size().y - CellHeight;
        grid->SetSize(grid->Size() - Vec2(0, rowGone));
        random->SetSize(random->Size() - Vec2(0, rowGone));
    }
    const auto window = Require("Window");
    // The row's height is read after the cut above. The sum builds on the window's present size,
    // so a second call would grow it again.
    window->SetSize(window->Size() + Vec2(0, random->Size().y + RowSpacing));
}

void ModalReward::_SetupRewards(RewardType type) {
    const bool isFix = type == RewardType::Fix;
    const auto parent = Require(isFix ? "FixReward" : "RandomReward");
    const auto& rewards = _sceneArg->GetRewardList(isFix);
    auto& list = isFix ? _fixList : _randomList;
    if (rewards.empty()) {
        parent->SetActive(false);
        return;
    }
    const int cells = isFix ? FixNum : RandomNum;
    for (int i = 0; i < cells; ++i) {
        const auto cell = parent->Require(fmt::format("cv_item_icon{}", i));
        // The scene has a fixed set of cells: three fixed rewards fill 0 to 2 and switch off 3 and
        // 4. Rewards past the last cell get none, so seven fixed ones would show five.
        if (i >= CountOf(rewards)) {
            cell->SetActive(false);
            continue;
        }
        // List and cells fill in step, so a cell's i is also its place in the list, which
        // _ActionPress relies on.
        list.push_back(Make<RewardItem>(ToInt(type), i, cell, *rewards[i], _sceneArg->ThumbMgr,
                                        Bind(this, &ModalReward::_ActionPress)));
    }
}

void ModalReward::_ActionPress(int type, int index) {
    GameManager::PlaySE_OK();
    UI::ModalItemDetail::CreateCommon(index, type == ToInt(RewardType::Fix) ? _fixList : _randomList,
                                      _sceneArg->ThumbMgr, {}, true, _sortOrder + 2);
}

void ModalReward::OnDestroy() {
    // Finds both lists empty if _SceneDelete came first; the work is done here when the scene is
    // destroyed some other way.
    for (auto* list : {&_fixList, &_randomList}) {
        for (const auto& cell : *list) cell.As<RewardItem>()->Dispose();
        list->clear();
    }
}

void ModalReward::_SceneDelete() {
    // Both buttons lead here, and only the first call goes on to delete the scene.
    if (std::exchange(_isDeleted, true)) return;
    for (auto* list : {&_fixList, &_randomList}) {
        for (const auto& cell : *list) cell.As<RewardItem>()->Dispose();
        list->clear();
    }
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Quest
