/*
 * Fills one reward icon with its picture and count and reports a long press on it. The constructor
 * does all the setup, and a press hands index and indexSub back to the caller's action, so one
 * action can serve many icons. Dispose ends the listening.
 */
#include "quests/quest/RewardItem.h"

#include "platform/input/Gestures.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

RewardItem::RewardItem(int index, int indexSub, const Handle<SceneObject>& go, const DataTypeValue& data,
                       const Ref<ThumbnailManager>& thumbMgr, Callback<void(int, int)> actionPress)
    : _index(index),
      _indexSub(indexSub),
      _go(go),
      _data(Utility::GetUtilityItemData(data.type, data.value, data.quantity, false)),
      _actionPress(std::move(actionPress)) {
    _Setup(thumbMgr);
}

std::string RewardItem::CountText(const Utility::ItemData& data) {
    // A Max of 0 or less means no cap, so the largest int takes its place.
    const std::string number = Utility::GetNumString(data.Quantitiy, data.Max > 0 ? data.Max : std::numeric_limits<int>::max(), false);
    // The two unlock types show a set text and leave the number unused.
    switch (data.Type) {
        case DataType::Farm:
        case DataType::Costume:
            return Utility::ReplaceText2(
                Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_FMT_NUM), "#num#", number));
        case DataType::ShopUnlock: return Utility::GetCommonText(TextLabel::COMMON_SHOP_UNLOCK);
        case DataType::CraftUnlock: return Utility::GetCommonText(TextLabel::COMMON_CRAFT_UNLOCK);
        default: return number;
    }
}

void RewardItem::_Setup(const Ref<ThumbnailManager>& thumbMgr) {
    _go->SetActive(true);
    if (const auto image = _go->Find<RawImage>("RIMG_item")) thumbMgr->LoadImage(image, _data->Thumbnail);
    if (const auto count = _go->Find<Text>("TXM_num2")) {
        count->Owner()->SetActive(true);
        count->SetText(CountText(*_data));
    }
    _gesture = _go->GetOrAddComponent<LongPressGesture>();
    _gesture->timeToPress = 0.65f;
    // The listener captures copies rather than this, so it does not depend on the RewardItem still
    // being there.
    const int index = _index;
    const int indexSub = _indexSub;
    const Callback<void(int, int)> press = _actionPress;
    _pressListener = _gesture->onLongPressed.Add(_go, [press, index, indexSub] { press.CallIfSet(index, indexSub); });
}

// Leaves the icon object as it is, with its picture, count and gesture component.
void RewardItem::Dispose() {
    StopAndClear(_pressListener);
    _gesture = nullptr;
}

}  // namespace MrlApp::Scenes::Quest
