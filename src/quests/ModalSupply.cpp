/*
 * Shows how much of a supply task's item the warehouse holds and how much would be handed in, and
 * takes the player's answer. OnStart gets the count and the item from HoldingOf and derives
 * _supplyNum, which decides the totals and which button works. Nothing is handed in here: the
 * answer is written into the argument that Create made, and _SceneDelete closes the scene.
 */
#include "quests/ModalSupply.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/user/UserData.h"
#include "platform/scene/Template.h"

#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "texts/Common.h"
#include "texts/Quest.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalSupply);

using Explore::ScreenOperations;

int ModalSupply::ItemData::GetId() const { return Item ? Item->farmItemId : 0; }

// A Kind target takes in the items of that kind: their counts are summed, and the first one held
// stands for them. With 0, 3 and 2 held the result is 5 and the second item; with none held it is
// 0 and the first.
ModalSupply::Holding ModalSupply::HoldingOf(const TaskData& task) {
    const auto& farm = *GameManager::UserData->Farm;
    if (task.targteType != TaskTargetType::Kind)
        return {farm.GetWarehouseItemHaveNum(task.targetId), Utility::GetItemData(task.targetId)};
    const auto kind = GameManager::MasterData->FarmItems->GetkindItems(task.targetId);
    // A kind without items has to leave here, as front() needs at least one.
    if (kind.empty()) return {0, Utility::GetItemData(task.targetId)};
    Holding holding{0, kind.front()};
    bool isFound = false;
    for (const auto& item : kind) {
        holding.haveNum += farm.GetWarehouseItemHaveNum(item->farmItemId);
        // Tests the running sum, which first rises above 0 at the first item held; isFound keeps
        // later items from replacing it.
        if (!isFound && holding.haveNum > 0) {
            holding.item = item;
            isFound = true;
        }
    }
    return holding;
}

void ModalSupply::Create(int questId, const Ref<TaskData>& data, const Ref<ThumbnailManager>& thumbMgr,
                         const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalSupplyArgment>();
    argument->QuestId = questId;
    argument->Data = data;
    argument->ThumbMgr = thumbMgr;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

Routine ModalSupply::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalSupplyArgment>();
    if (!_sceneArg || !_sceneArg->Data) co_return;
    _sortOrder = UISortOrder::ItemDetail;
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);
    const TaskData& task = *_sceneArg->Data;

    const Holding holding = HoldingOf(task);
    _haveNum = holding.haveNum;
    // Made even when the item is missing, so later checks look at both _data and its Item.
    _data = Make<ItemData>(holding.item);
    // An item that the master data lacks shows no name and cannot be handed in.
    ScreenOperations::SetTextMesh(canvas->Require("TX_itemName"), holding.item ? holding.item->Info.CommonName() : "");
    if (holding.item && _sceneArg->ThumbMgr) {
        if (const auto resource = Utility::GetItemResourceData(holding.item, GameManager::UserData->Profile->season()))
            _sceneArg->ThumbMgr->LoadImage(canvas->Require<RawImage>("IMG_Item"), resource->thumbnail);
    }
    // What the task still needs or what is held, whichever is less: at 4 of 10, holding 3 gives 3
    // and holding 20 gives 6. Progress past the target makes it negative, hence the max with 0 in
    // the texts and the tests against 0 on the buttons.
    _supplyNum = holding.item ? std::min(task.target - task.progress, _haveNum) : 0;

    const std::string red =
        Utility::GetText(GameManager::GameText->GetTextList(TextLabel::FILE_QUEST), TextLabel::QUEST_SP_RED_TAG);
    const auto redOf = [&](int number) { return Strings::Replace(red, "#text#", std::to_string(number)); };
    const std::string progress = Utility::GetCommonText(TextLabel::COMMON_FMT_MIN_MAX);
    const auto held = canvas->Require("total_syojisuu");
    ScreenOperations::SetTextMesh(held->Require("TX_num1"), std::to_string(_haveNum));
    // What would stay in the warehouse, in red: 20 held and 6 handed in show 14. The progress
    // below would then read 10 of 10.
    ScreenOperations::SetTextMesh(held->Require("TX_num2"), redOf(_haveNum - std::max(_supplyNum, 0)));
    const auto supplied = canvas->Require("total_nouhinsuu");
    ScreenOperations::SetTextMesh(supplied->Require("TX_num1"),
                                  ScreenOperations::ReplaceTextMinMax(progress, task.progress, task.target));
    ScreenOperations::SetTextMesh(
        supplied->Require("TX_num2"),
        ScreenOperations::ReplaceTextMinMax(progress, redOf(task.progress + std::max(_supplyNum, 0)), task.target));

    const auto close = Bind(this, [this] {
        GameManager::PlaySE(MrlSE::se0002);
        _SceneDelete();
    });
    canvas->Require<Button>("BTN_Close")->onClick.Add(this, close);
    canvas->Require<Button>("BTN_Cansel")->onClick.Add(this, close);
    const auto supply = canvas->Require<Button>("BTN_nouhin");
    supply->onClick.Add(this, Bind(this, [this] {
                            GameManager::PlaySE(MrlSE::se0000);
                            // The answer is in the argument before the scene goes. The close
                            // buttons leave IsSupply false, which is how a refusal reads.
                            _sceneArg->IsSupply = true;
                            _sceneArg->Quantitiy = _supplyNum;
                            _SceneDelete();
                        }));
    supply->SetInteractable(_supplyNum > 0);
    // Shown when nothing can be handed in, so that a tap still gets an answer: the reason why.
    const auto cover = canvas->Require("BTN_nouhin_off");
    cover->SetActive(_supplyNum <= 0);
    cover->GetComponent<Button>()->onClick.Add(this, Bind(this, [this] {
                                                   GameManager::PlaySE(MrlSE::se0003);
                                                   Parts::UI::UICommonMessage::Create(_NothingToHandIn(), {},
                                                                                      UISortOrder::MessageOnModal);
                                               }));
    ScreenOperations::AddImgTouch(canvas->Require("CV_ItemThumbnail_00"), 0, {}, Bind(this, [this](int) {
                                      // _SceneDelete empties _data, and a missing item has no
                                      // details to show.
                                      if (!_data || !_data->Item) return;
                                      UI::ModalItemDetail::CreateCommon(_data, _sceneArg->ThumbMgr, {}, true,
                                                                        _sortOrder + 2);
                                  }));
    canvas->SetActive(true);
}

std::string ModalSupply::_NothingToHandIn() const {
    // Asked when _supplyNum is 0 or less, so the order of the tests finds the cause: no item; then
    // items held, which means the task needs no more; then none in the warehouse. The first test
    // also guards the name used in the last line.
    if (!_data || !_data->Item) return Localize("この品物は納品できません。");
    if (_haveNum > 0) return Localize("この納品はもう済んでいます。");
    return Strings::Replace(Localize("倉庫に#name#がないので納品できません。"), "#name#",
                            _data->Item->Info.CommonName());
}

void ModalSupply::_SceneDelete() {
    // The close buttons and the hand-in button all end here; a second call must not delete the
    // scene again.
    if (std::exchange(_isDeleted, true)) return;
    if (const auto canvas = Owner()->Find(CanvasName))
        ScreenOperations::DeleteTouch(canvas->Find("CV_ItemThumbnail_00"));
    _data = nullptr;
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Quest
