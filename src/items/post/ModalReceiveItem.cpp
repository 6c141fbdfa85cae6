/*
 * Shows post entries in a modal that either asks before a receive or reports its result. The
 * Create functions pack the entries into an argument, with the layout chosen by the number of
 * merged lines, and _Add opens that scene. OnStart merges the entries again with _MakeDataList,
 * fills the slots and binds the buttons of the mode. The buttons end in _Answer, which closes the
 * scene once and passes on a yes or no if there is one.
 */
#include "items/post/ModalReceiveItem.h"

#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "texts/Post.h"
#include "tutorial/TutorialManager.h"

namespace MrlApp::Scenes::Post {

REGISTER_COMPONENT(ModalReceiveItem);

namespace {

Ref<ModalReceiveItemArgument> MakeArgument(ModalReceiveItem::DispType type, std::vector<Ref<IItemDataData>> datas,
                                           const Ref<TextList>& textList) {
    const auto argument = Make<ModalReceiveItemArgument>();
    argument->DispType = type;
    argument->Datas = std::move(datas);
    argument->TextList = textList;
    // Merged lines decide, not entries: six jewel entries make one line and take the small layout,
    // while five lines need the large one.
    const bool isLarge = ModalReceiveItem::_GetDataNum(argument->Datas) > ModalReceiveItem::SmallItemMax;
    argument->SceneName = isLarge ? ModalReceiveItem::SceneNameLarge : ModalReceiveItem::SceneNameSmall;
    return argument;
}

}  // namespace

bool ModalReceiveItem::ItemData::IsSame(DataType type, int id) const {
    if (type != Type) return false;
    // Farm and costume entries also need the same id: Farm 3 and Farm 7 stay two lines, while two
    // jewel entries with different ids share one.
    return (type != DataType::Farm && type != DataType::Costume) || id == Id;
}

std::vector<ModalReceiveItem::ItemData> ModalReceiveItem::_MakeDataList(
    const std::vector<Ref<IItemDataData>>& orgList) {
    std::vector<ItemData> lines;
    for (const auto& entry : orgList) {
        // Null entries add no line, so a null given to a single-entry overload leaves the list
        // empty.
        if (!entry) continue;
        const auto shown =
            Utility::GetUtilityItemData(entry->GetDataType(), entry->GetId(), entry->GetQuantitiy(), false);
        const auto same = std::ranges::find_if(
            lines, [&](const ItemData& line) { return line.IsSame(entry->GetDataType(), entry->GetId()); });
        if (same != lines.end()) {
            // The line keeps the first entry's name and place: looked-up amounts of 100 and 50
            // become one line of 150.
            same->AddQuantity(shown->Quantitiy);
        } else {
            lines.push_back({entry->GetDataType(), entry->GetId(), shown->Name, shown->Quantitiy});
        }
    }
    return lines;
}

void ModalReceiveItem::CreateConfirmation(const std::vector<Ref<IItemDataData>>& datas,
                                          const Callback<void(bool)>& actionSelect, const Ref<TextList>& textList) {
    const auto argument = MakeArgument(DispType::Confirmation, datas, textList);
    // This mode sets ActionSelect and leaves CallbackEnd alone; CreateResult does the reverse.
    argument->ActionSelect = actionSelect;
    _Add(argument);
}

void ModalReceiveItem::CreateConfirmation(const Ref<IItemDataData>& data, const Callback<void(bool)>& actionSelect,
                                          const Ref<TextList>& textList) {
    CreateConfirmation(std::vector{data}, actionSelect, textList);
}

void ModalReceiveItem::CreateResult(const Ref<IItemDataData>& data, const Ref<TextList>& textList,
                                    const SceneArgument::Handler& actionEnd) {
    CreateResult(std::vector{data}, textList, actionEnd);
}

void ModalReceiveItem::CreateResult(const std::vector<Ref<IItemDataData>>& datas, const Ref<TextList>& textList,
                                    const SceneArgument::Handler& actionEnd) {
    const auto argument = MakeArgument(DispType::Result, datas, textList);
    argument->CallbackEnd = actionEnd;
    _Add(argument);
}

void ModalReceiveItem::_Add(Ref<ModalReceiveItemArgument> argument) {
    GameManager::SceneAddFromAssetBundle(AssetBundleName, argument->SceneName, argument);
}

Routine ModalReceiveItem::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<ModalReceiveItemArgument>();
    if (!_argument) co_return DeleteScene();
    const auto canvas = SetUICanvas(CanvasName, UISortOrder::ItemDetail);
    const bool isResult = _argument->DispType == DispType::Result;
    // Without a text list an empty one stands in, so Get can still be called.
    const auto texts = _argument->TextList ? _argument->TextList : Make<TextList>();
    Require<Text>("TX_Message00")
        ->SetText(texts->Get(isResult ? TextLabel::POST_RECEIVE_RESULT : TextLabel::POST_RECEIVE_CONFIRMATION_YN));
    const std::string format = Utility::GetCommonText(TextLabel::COMMON_FMT_NUM);
    const auto lines = _MakeDataList(_argument->Datas);
    for (int index = 0; index < LargeItemMax; ++index) {
        const auto slot = Find(fmt::format("ItemSlot{}", index));
        // The first slot that the layout lacks ends the loop; lines past the tenth are not shown.
        if (!slot) break;
        slot->SetActive(index < CountOf(lines));
        if (index >= CountOf(lines)) continue;
        slot->Require<Text>("TX_Name")->SetText(lines[index].Name);
        slot->Require<Text>("TX_Num")->SetText(
            Strings::Replace(format, "#num#", Format::Grouped(lines[index].Quantity)));
    }

    // An answer of nullopt stands for a plain close, while false is a real no.
    const auto bind = [this](const char* name, std::optional<bool> answer, MrlSE sound) {
        Require<Button>(name)->onClick.Add(this, Bind(this, [this, answer, sound] { _Answer(answer, sound); }));
    };
    Require("BTN_Uketoru")->SetActive(!isResult);
    Require("BTN_Cancel")->SetActive(!isResult);
    Require("BTN_OK")->SetActive(isResult);
    if (isResult) {
        bind("BTN_OK", std::nullopt, MrlSE::se0000);
        bind("BTN_Close", std::nullopt, MrlSE::se0002);
    } else {
        bind("BTN_Uketoru", true, MrlSE::se0000);
        bind("BTN_Cancel", false, MrlSE::se0002);
        // Closing a confirmation counts as a no, so the caller hears back from each of the three
        // buttons.
        bind("BTN_Close", false, MrlSE::se0002);
    }
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Post_Receive, Tutorial::LocateBelow(Owner()), false);
    canvas->SetActive(true);
}

void ModalReceiveItem::_Answer(std::optional<bool> answer, MrlSE sound) {
    // One answer, however fast the taps come.
    if (IsDestroyed() || !_argument) return;
    // The local Ref keeps the argument alive once the member is empty: its SceneName and
    // ActionSelect are still needed below.
    const auto argument = std::exchange(_argument, nullptr);
    GameManager::SceneDelete(argument->SceneName);
    GameManager::PlaySE(sound);
    // Tests whether there is an answer, not its value, so a no is passed on as well. The call
    // comes last, after the scene's deletion has been requested.
    if (answer) argument->ActionSelect.CallIfSet(*answer);
}

}  // namespace MrlApp::Scenes::Post
