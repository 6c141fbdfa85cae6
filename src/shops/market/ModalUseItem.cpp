#include "shops/market/ModalUseItem.h"

#include <optional>

#include "actions/farm/ServerFarmActions.h"
#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/ItemFunction.h"
#include "data/rules/GaugeGain.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Farm.h"
#include "texts/Store.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Store {

using namespace UI;

REGISTER_COMPONENT(ModalUseItem);

namespace {

// The gauge an item fills, as it stands now, and how much the item gives.
struct GaugeFill {
    // None for the feed store, which takes an item whole or not at all.
    const char* gauge = nullptr;
    int now = 0;
    int max = 0;
    int amount = 0;
    int Room() const { return std::max(max - now, 0); }
};

std::optional<GaugeFill> FillOf(const FarmItem& item, Types::UserProfile& profile) {
    const auto set = Utility::GetFunctionData(item.Info.farmItemFunctionId);
    if (!set || set->Functions.size() != 1) return std::nullopt;
    const auto function = Utility::GetItemFunctionData(set->Functions.front()->functionId);
    if (!function) return std::nullopt;
    const int own = set->Functions.front()->effectValue;
    GaugeFill fill;
    fill.amount = own != 0 ? own : function->effectValue;
    switch (function->functionType) {
        case FunctionType::ApGain: fill.gauge = "AP", fill.now = profile.ApCur(), fill.max = profile.ApMax(); break;
        case FunctionType::EpGain: fill.gauge = "EP", fill.now = profile.EpCur(), fill.max = profile.EpMax(); break;
        case FunctionType::BpGain: fill.gauge = "BP", fill.now = profile.BpCur(), fill.max = profile.BpMax(); break;
        case FunctionType::FoodGain: fill.now = profile.food, fill.max = profile.FoodMax(); break;
        default: return std::nullopt;
    }
    return fill;
}

std::string Filled(std::string words, const GaugeFill& fill, const std::string& name) {
    for (const auto& [marker, value] :
         {std::pair<std::string_view, std::string>{"#gauge#", fill.gauge ? fill.gauge : ""},
          {"#now#", std::to_string(fill.now)},
          {"#max#", std::to_string(fill.max)},
          {"#room#", std::to_string(fill.Room())},
          {"#amount#", std::to_string(fill.amount)},
          {"#name#", name}})
        words = Strings::Replace(words, marker, value);
    return words;
}

// Room is bought on the Chick House's and the lodge's own Expand: Yes here could only refuse.
bool IsSpentOnRoom(const FarmItem& item) {
    const auto functions = Utility::GetFunctionData(item.Info.farmItemFunctionId);
    return functions &&
           Utility::HasFunctionType(*functions, {FunctionType::ExteriorExpand, FunctionType::ExteriorExpandItemUse,
                                                 FunctionType::OtomoStoreExpand});
}

// What a use would do to a gauge that has less room than the item gives: nothing while it is empty. The feed store
// refuses what does not fit, and the item stays in the warehouse.
std::string OverflowWarning(const std::optional<GaugeFill>& fill, const FarmItem& item) {
    if (!fill && IsSpentOnRoom(item)) return Localize("ひよこハウスか預かり所の＋を押して「広げる」で使います。");
    if (!fill || fill->amount <= fill->Room()) return "";
    if (!fill->gauge)
        return Filled(
            Localize(fill->Room() == 0 ? "えさはもう満タンです。#name#は倉庫に残ります。"
                                       : "えさは#now#/#max#です。#name#の#amount#は入りきらないので、倉庫に残ります。"),
            *fill, Platform::TextLayout::Literal(item.Info.CommonName()));
    return Filled(Localize(fill->Room() == 0 ? "#gauge#はもう満タンです。#name#を使っても増えません。"
                                             : "#gauge#は#now#/#max#です。#name#で増えるのは#room#だけです。"),
                  *fill, Platform::TextLayout::Literal(item.Info.CommonName()));
}

}  // namespace

void ModalUseItem::Create(const Ref<BuyItem>& buyItem, int quantity, int beforeNum, int afterNum,
                          const Ref<ThumbnailManager>& thumbMgr, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<SceneArgument>();
    argument->Item = buyItem;
    argument->Quantitiy = quantity;
    argument->BeforeNum = beforeNum;
    argument->AfterNum = afterNum;
    argument->ThumbMgr = thumbMgr;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalUseItem>(argument);
}

Routine ModalUseItem::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<SceneArgument>();
    if (!_sceneArg) co_return;
    const Handle<SceneObject> canvas = SetUICanvas(CanvasName, UISortOrder::ItemDetail);

    const Ref<FarmItem> item = Utility::GetItemData(_sceneArg->Item->farmItemId);
    const auto texts = GameManager::GameText->GetTextList(TextLabel::FILE_STORE);
    const std::string question = Strings::Replace(Utility::GetText(texts, TextLabel::STORE_BUY_USE_ITEM), "#num#",
                                                  std::to_string(_sceneArg->Quantitiy));
    Require<Text>("TX_itemName")->SetText(Strings::Replace(question, "#name#", item->Info.CommonName()));
    UIUtility::SetBeforeAfterParams(canvas, DataType::Jewel, _sceneArg->BeforeNum, _sceneArg->AfterNum);
    if (const auto warning = Find<Text>("TX_warning")) {
        const auto fill = FillOf(*item, *GameManager::UserData->Profile);
        if (fill) _roomOffered = fill->Room();
        const std::string words = OverflowWarning(fill, *item);
        warning->SetText(words);
        warning->Owner()->SetActive(!words.empty());
    }
    if (const auto resource = Utility::GetItemResourceData(item))
        _sceneArg->ThumbMgr->LoadImage(Require<RawImage>("IMG_Item"), resource->thumbnail);

    _clickEvents = Make<ClickEvents>();
    _clickEvents->AddClick(0, Find<Button>("BTN_hai"), Bind(this, &ModalUseItem::_ActionYes), {}, {}, MrlSE::se0102);
    for (const char* name : {"BTN_iie", "BTN_Close"})
        _clickEvents->AddClick(0, Find<Button>(name), Bind(this, &ModalUseItem::_ActionClose), {}, {}, MrlSE::se0002);
    canvas->SetActive(true);
}

Routine ModalUseItem::_ActionClose() {
    DeleteScene();
    co_await NextFrame();
}

Routine ModalUseItem::_ActionYes() {
    const GaugeGain gain(*GameManager::UserData->Profile);
    const auto action = Make<ActionFarmUseItem>(
        GameManager::UserData->Profile, Make<ActionFarmParam>(Make<ActionHistoryUseItem>(_sceneArg->Item->assetId)));
    co_await action->ASyncExecute();
    const std::string name =
        Platform::TextLayout::Literal(Utility::GetItemData(_sceneArg->Item->farmItemId)->Info.CommonName());
    if (const auto result = action->GetResult(); !result->IsOk()) {
        // The refusal stands alone on the thank-you's meadow: its banner and buttons would show round the refusal's
        // smaller window, though only the refusal answers.
        Require(CanvasName)->Require("Window")->SetActive(false);
        // The gauge goes on filling while the question stands: a refusal for a full gauge that had room when
        // asked says it filled meanwhile, which the room offered and the refusal side by side leave a riddle.
        std::string words = result->Message;
        const auto item = Utility::GetItemData(_sceneArg->Item->farmItemId);
        if (const auto fill = FillOf(*item, *GameManager::UserData->Profile);
            fill && fill->gauge && _roomOffered > 0 && fill->Room() == 0)
            words += "\n" + Filled(Localize("#gauge#は聞いているあいだに#max#まで回復しました。"), *fill, name);
        // What was just bought is kept, which the refusal alone leaves in doubt.
        words += "\n" + Strings::Replace(Localize("#name#は倉庫に入っています。"), "#name#", name);
        const auto closed = UIUtility::CreateWaitProcedure();
        ModalCommon::Create(words, {}, true, 0, closed->EndModal());
        co_await closed;
    } else {
        std::string words = Strings::Replace(
            GameManager::GameText->GetText(TextLabel::FILE_FARM, TextLabel::FARM_USE_RESULT), "#name#", name);
        if (const std::string gained = gain.Words(*GameManager::UserData->Profile); !gained.empty())
            words += "\n" + gained;
        UICommonMessage::Create(words, {}, UISortOrder::ItemDetail);
    }
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Store
