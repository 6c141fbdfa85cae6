/*
 * Lists totals by kind after a receive of everything, in a small or a large layout. Create picks
 * the layout from the number of items and passes it on in the argument; OnStart turns the items
 * into names and counts through LineOf, fills the slots from the top and hides the rest. Both
 * buttons end in _Close, which works once and deletes the scene named in the argument.
 */
#include "items/post/ModalReceiveCategory.h"

#include "core/sound/MrlSound.h"
#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"

namespace MrlApp::Scenes::Post {

REGISTER_COMPONENT(ModalReceiveCategory);

void ModalReceiveCategory::Create(const Ref<UserPostReceiveInfo>& info, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalReceiveCategoryArgument>();
    // With no info an empty one stands in, so the count below and OnStart need no null test.
    argument->Info = info ? info : Make<UserPostReceiveInfo>();
    // Four items still take the small layout, five the large one. Kinds that LineOf leaves unnamed
    // count here too.
    argument->SceneName = CountOf(argument->Info->items) > SmallItemMax ? SceneNameLarge : SceneNameSmall;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, argument->SceneName, argument);
}

std::pair<std::string, std::string> ModalReceiveCategory::LineOf(DataType type, int quantity) {
    using namespace TextLabel;
    const auto text = [](int id) { return Utility::GetCommonText(id); };
    // Amounts read with thousands separators, as the rest of the game shows them.
    const std::string amount = Format::Grouped(quantity);
    const auto with = [&amount](const std::string& format) {
        return TextLayout::WordCounts(Strings::Replace(format, "#num#", amount));
    };
    switch (type) {
        case DataType::Farm: return {text(COMMON_FARM), with(text(COMMON_QUANTITIY_PIECE))};
        case DataType::Costume: return {text(COMMON_COSTUME), with(text(COMMON_QUANTITIY_PIECE))};
        // The amount goes in the number's column, as every other row's does: beside a name it left that column empty.
        case DataType::Deny: return {text(COMMON_DENY), amount};
        case DataType::Jewel: return {text(COMMON_FREE_JEWEL), with(text(COMMON_QUANTITIY_PIECE))};
        case DataType::Stone: return {text(COMMON_STONE), with(text(COMMON_QUANTITIY_SHEET))};
        case DataType::FriendShip: return {text(COMMON_FRIENDSHIP), with(text(COMMON_QUANTITIY_PIECE))};
        case DataType::Exp: return {text(COMMON_EXP), with(text(COMMON_QUANTITY_EXP))};
        case DataType::GachaTicket: return {text(COMMON_TICKET), with(text(COMMON_QUANTITIY_SHEET))};
        case DataType::Point: return {text(COMMON_MPOINT), amount};
        // The empty name tells OnStart to leave the item out.
        default: return {};
    }
}

Routine ModalReceiveCategory::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<ModalReceiveCategoryArgument>();
    if (!_argument) co_return DeleteScene();
    const auto canvas = SetUICanvas(CanvasName, SortOrder);
    Require("TX_Warning")->SetActive(!_argument->Info->isAllReceive);
    int index = 0;
    for (const auto& item : _argument->Info->items) {
        const auto [name, count] = LineOf(item->type, item->quantity);
        // Skipped before index moves, so an unlisted kind leaves no gap between the slots.
        if (name.empty()) continue;
        const auto slot = Find(fmt::format("ItemSlot{}", index));
        // Ends at the first slot the layout lacks or after nine lines; further items are not
        // shown.
        if (!slot || index >= LargeItemMax) break;
        slot->Require<Text>("TX_Name")->SetText(name);
        slot->Require<Text>("TX_Num")->SetText(count);
        ++index;
    }
    // Goes on from the first unused slot: after 3 lines, slots 3 and up are hidden.
    for (; index < LargeItemMax; ++index) {
        const auto slot = Find(fmt::format("ItemSlot{}", index));
        if (!slot) break;
        slot->SetActive(false);
    }
    Require<Button>("BTN_OK")->onClick.Add(this, Bind(this, [this] { _Close(MrlSE::se0000); }));
    Require<Button>("BTN_Close")->onClick.Add(this, Bind(this, [this] { _Close(MrlSE::se0002); }));
    canvas->SetActive(true);
}

void ModalReceiveCategory::_Close(MrlSE sound) {
    if (IsDestroyed() || !_argument) return;
    GameManager::PlaySE(sound);
    // Emptying _argument makes a second tap return above. The old Ref lives until this whole
    // statement ends, so its SceneName is still valid during the call.
    GameManager::SceneDelete(std::exchange(_argument, nullptr)->SceneName);
}

}  // namespace MrlApp::Scenes::Post
