/*
 * Lists farm and guild messages and leads from them to the boards or to a writer's farm. OnStart
 * fetches the messages, fills the prepared tiles and scrolls to the message named in the argument,
 * if there is one. The presses share _clickEvents, and screens opened from here are ordered
 * relative to the argument's SortOrder, except the guild board, which has a fixed order.
 */
#include "farm/ui/dialogs/ModalMessage.h"

#include "actions/BoardActions.h"
#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/world/FarmManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(ModalMessage);

namespace {

constexpr int ClickLayer = 0;
constexpr int GuildScreenOrder = 100;

}  // namespace

Ref<ModalMessageArgument> ModalMessage::Create(const Ref<Message>& message, const SceneArgument::Handler& actionEnd,
                                               int sortOrder) {
    const auto argument = Make<ModalMessageArgument>(sortOrder, message);
    argument->CallbackEnd = actionEnd;
    AddScene<ModalMessage>(argument);
    // The caller gets the same argument object that the scene receives.
    return argument;
}

std::optional<float> ModalMessage::ScrollToShow(float contentHeight, float viewHeight, float tileTopFromTop) {
    // Content that fits needs no scrolling, and leaving here also avoids dividing by zero. For
    // content 1000 high in a view of 400, a tile 300 down gives 1 - 300/600 = 0.5; one 900 down
    // gives -0.5, clamped to 0, the bottom end.
    if (contentHeight <= viewHeight) return std::nullopt;
    // 1 shows the top end; the tile's top comes to the view's top, as near as the content allows.
    return std::clamp(1 - tileTopFromTop / (contentHeight - viewHeight), 0.0f, 1.0f);
}

Routine ModalMessage::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalMessageArgument>();
    if (!_sceneArg) co_return;
    SetUICanvas(canvasTop, _sceneArg->SortOrder);
    co_await _ConnectActionMessage();
    // Has to exist before _SetupContents, which registers the tiles' thumbnails in it.
    _clickEvents = Make<ClickEvents>();
    canvasTop->Owner()->SetActive(true);
    co_await _SetupContents();
    // A join time of 0 means no guild, so the button is greyed.
    _SetButtonInteractable("BTN_guild2", GameManager::UserData->Profile->guildJoinTime > 0);
    _SetButton("BTN_Close", nullptr, &ModalMessage::_OnClose, MrlSE::se0002, -1);
    _SetButton("BTN_board", nullptr, &ModalMessage::_OnFarmBoard, MrlSE::se0000, -1);
    _SetButton("BTN_guild2", nullptr, &ModalMessage::_OnGuildBoard, MrlSE::se0000, -1);
    // The grey Guild board says what it waits for, where a tap without a guild went unanswered.
    if (const auto guildBoard = Find<Button>("BTN_guild2"))
        guildBoard->onRefusedClick.Add(this, Bind(this, &ModalMessage::_OnNoGuild));
}

Routine ModalMessage::_ConnectActionMessage() {
    const TouchBlock block(UISortOrder::Top);
    const auto action = Make<ActionMessage>();
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        _result = action;
    } else {
        // _result stays empty here, so no tiles appear, but the dialog and its buttons still come
        // up.
        UI::UICommonMessage::Create(action->Result->Message, {}, _sceneArg->SortOrder + 2);
    }
}

Routine ModalMessage::_SetupContents() {
    // Start with all tiles hidden; _SetItem shows again those that get a message.
    for (const auto& tile : itemButtons) tile->SetActive(false);
    if (!_result) co_return;
    std::optional<int> wanted;
    const auto& messages = _result->messages;
    // Stops at the shorter list: 30 messages with 20 tiles show the first 20.
    for (int i = 0; i < CountOf(messages) && i < CountOf(itemButtons); ++i) {
        _SetItem(itemButtons[i], messages[i]);
        const auto& target = _sceneArg->Data;
        // Type and id must both match, so a farm and a guild message with equal ids are not
        // confused.
        if (target && target->type == messages[i]->type && target->id == messages[i]->id) wanted = i;
    }
    // The tiles are laid out in the next frame.
    co_await NextFrame();
    if (wanted && *wanted != 0) _ScrollTo(itemButtons[*wanted]);
}

void ModalMessage::_ScrollTo(const Handle<SceneObject>& tile) {
    const auto view = scrollRect->GetComponent<ScrollView>();
    if (!view || !view->content) return;
    const Rect content = view->content->WorldRect(), viewport = view->Viewport()->WorldRect();
    const Rect shown = tile->WorldRect();
    // World y grows upwards, so the tile's distance from the top is the content's top minus its
    // own.
    const auto position = ScrollToShow(content.height, viewport.height, content.Max().y - shown.Max().y);
    if (position) view->SetVerticalNormalizedPosition(*position);
}

void ModalMessage::_SetItem(const Handle<SceneObject>& tile, const Ref<Message>& message) {
    const bool isFarm = message->type == MessageType::Farm;
    // Each tile holds both blocks. Any type other than Farm uses the guild block, and the unused
    // one is hidden below.
    const auto block = tile->Require(isFarm ? "board" : "guild");
    DownloadImage::LoadImage(block->Require<RawImage>("IMG_thumbnail"), message->url);
    block->Require<Text>("TX_name")->SetPlainText(message->nickname);
    block->Require<Text>("TX_text")->SetPlainText(message->text);
    block->Require<Text>("TX_time")->SetText(Utility::UnixTimeToDateAndTime(message->time));
    _clickEvents->AddClick(ClickLayer, block->Require<RawImage>("IMG_thumbnail_base"),
                           Bind(this, &ModalMessage::_OnClickThumbnail), {}, message, MrlSE::se0000);
    if (!isFarm) _SetButton("BTN_guild", block, &ModalMessage::_OnGuildBoard, MrlSE::se0000, -1);
    block->SetActive(true);
    tile->Require(isFarm ? "guild" : "board")->SetActive(false);
    tile->SetActive(true);
}

void ModalMessage::_SetButton(std::string_view name, const Handle<SceneObject>& parent,
                              Routine (ModalMessage::*routine)(std::any), MrlSE sound, std::any arg) {
    // Find instead of Require lets a layout go without the button.
    const auto button = (parent ? parent : Owner())->Find<Button>(name);
    if (button) _clickEvents->AddClick(ClickLayer, button, Bind(this, routine), {}, std::move(arg), sound);
}

void ModalMessage::_SetButtonInteractable(std::string_view name, bool isInteractable) {
    if (const auto button = Find<Button>(name)) button->SetInteractable(isInteractable);
}

// ---- Presses

Routine ModalMessage::_OnClose(std::any) {
    DeleteScene();
    co_await NextFrame();
}

Routine ModalMessage::_OnFarmBoard(std::any) {
    // Set before the board opens, so a callback that comes at once is not overwritten and the wait
    // below can end.
    _isModalWait = true;
    Registry::Get(Keys::OpenBoard)(Bind(this, [this] { _isModalWait = false; }), _sceneArg->SortOrder + 2,
                                   GameManager::UserData->Profile->memberId);
    co_await Until([this] { return !_isModalWait; });
    DeleteScene();
}

void ModalMessage::_OnNoGuild() {
    UI::UICommonMessage::Create(Localize("ギルドに入るとギルド掲示板が見られます。"), {}, _sceneArg->SortOrder + 2);
}

Routine ModalMessage::_OnGuildBoard(std::any) {
    const auto farm = GameManager::FarmMgr();
    if (farm) farm->FarmFunction->StartScene(false, UI::MenuUIFarm::SelectType::Guild);
    // The callback captures the farm and not this dialog, which is deleted right after the guild
    // board is opened. The handle is tested again because the farm may be gone by then.
    Registry::Get(Keys::OpenGuildBoard)(
        [farm] {
            if (farm) farm->FarmFrame->HomeCallback(true);
        },
        GuildScreenOrder);
    DeleteScene();
    co_await NextFrame();
}

Routine ModalMessage::_OnClickThumbnail(std::any message) {
    // The cast needs exactly the Ref<Message> that _SetItem stored; another type would throw.
    const auto writer = std::any_cast<Ref<Message>>(message);
    const UserData& user = *GameManager::UserData;
    // No move for the player's own messages, nor for those by the member in OwnerProf.
    if (!writer || writer->memberId == user.Profile->memberId || writer->memberId == user.OwnerProf->memberId)
        co_return;
    GameManager::MoveOtherFarm(writer->memberId);
    // Leaves the message under this key so that it can be picked up after the move.
    GameManager::SetVolatilityData<Ref<Message>>(VolatilityKey::FarmFromMessage, writer);
}

}  // namespace MrlApp::Scenes::Farm
