/*
 * Provides the pieces the guild's screens and dialogs build on: a two-look tab, a row for one
 * board post, and the frame of a modal dialog. The tab and the row wrap scene objects and pass
 * taps on to a callback without changing any data themselves. A dialog calls _OpenFrame first,
 * then _SetupButton for its buttons, then _Show, and ends through _SceneDelete. That order matters
 * because the later calls use the canvas, window and sort order stored by the first.
 */
#include "guild/GuildParts.h"

#include "common/TextExtension.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/PressCover.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Guild {

namespace {

constexpr int TicketMax = 999999;

}  // namespace

void SetPlainWithEllipsis(const Handle<Text>& text, const std::string& value) {
    // Switched off before the text is set, so tags a player typed are treated as ordinary
    // characters when the text is cut.
    text->richText = false;
    Common::TextExtension::SetTextWithEllipsis(text, value);
}

std::string TicketText(int tickets) { return Utility::GetNumString(tickets, TicketMax, true); }

// ---- Tab

GuildUITab::GuildUITab(Handle<SceneObject> on, Handle<SceneObject> off, std::string badgePath)
    : onObj(std::move(on)), offObj(std::move(off)), BadgePath(std::move(badgePath)) {
    // Only the off look gets a handler, so tapping the tab already selected does not call back.
    offObj->GetOrAddComponent<Button>()->onClick.Add(offObj, Bind(this, &GuildUITab::OnClick));
    offObj->SetActive(true);
    // Without a path both badge handles stay empty, and SetBadge and SetActive pass over them.
    if (BadgePath.empty()) return;
    OnBadge = onObj->Find(BadgePath);
    OffBadge = offObj->Find(BadgePath);
}

void GuildUITab::SetCallback(const Callback<void(int)>& callback, int mode) {
    ClickCallback = callback;
    Mode = mode;
}

// The choice is remembered in ButtonView so that SetActive can bring back the right look after the
// tab was hidden.
void GuildUITab::SetButtonView(bool isActive) {
    ButtonView = isActive;
    onObj->SetActive(isActive);
    offObj->SetActive(!isActive);
}

void GuildUITab::SetBadge(bool isView, int num) {
    // Both looks are updated, so the badge is still right after the selection moves.
    for (const auto& badge : {OnBadge, OffBadge}) {
        if (!badge) continue;
        badge->SetActive(isView);
        if (num < 1) continue;
        if (const auto text = badge->GetComponentInChildren<Text>(true)) text->SetText(std::to_string(num));
    }
}

void GuildUITab::OnClick() {
    GameManager::PlaySE(2);
    if (ClickCallback) ClickCallback(Mode);
}

// Showing brings back one look: with ButtonView true the on object, otherwise the off one. Badges
// are switched off either way, even when showing, so SetBadge has to come after this call.
void GuildUITab::SetActive(bool val) {
    onObj->SetActive(val && ButtonView);
    offObj->SetActive(val && !ButtonView);
    for (const auto& badge : {OnBadge, OffBadge}) {
        if (badge) badge->SetActive(false);
    }
}

// ---- Board row

GuildUIBoard::GuildUIBoard(Handle<SceneObject> board, const Callback<void(Ref<Types::Guild::Board>)>& deleteCallback)
    : boardObj(std::move(board)), DeleteCallback(deleteCallback) {
    TX_text = boardObj->Require<Text>("IMG_hukidashi/TX_text");
    TX_name = boardObj->Require<Text>("TX_name");
    TX_time = boardObj->Require<Text>("TX_time");
    IMG_thumbnail = boardObj->Require<RawImage>("IMG_thumbnail");
    BTN_delete = boardObj->Require<Button>("BTN_delete");
    IMG_icon_new = boardObj->Find("IMG_icon_new");
    BTN_delete->onClick.Add(boardObj, Bind(this, &GuildUIBoard::OnDelete));
}

void GuildUIBoard::SetData(const Ref<Types::Guild::Board>& board) {
    // Compared by id before BoardData is replaced; a row that has shown nothing yet counts as
    // different.
    const bool isSame = BoardData && BoardData->boardId == board->boardId;
    // A deletion refills the rows: a tap kept meanwhile on this one was for the post it showed.
    if (!isSame) PressCover::Forget(boardObj);
    BoardData = board;
    TX_name->SetPlainText(board->nickname);
    TX_text->SetPlainText(board->text);
    TX_time->SetPlainText(board->updateDate);
    // Only the player's own posts offer deletion. Rows are reused, so this is set both ways each
    // time.
    BTN_delete->Owner()->SetActive(board->memberId == GameManager::UserData->Profile->memberId);
    if (IMG_icon_new) IMG_icon_new->SetActive(false);
    boardObj->SetActive(true);
    // A row that scrolls over the same post keeps its picture.
    if (isSame && !_thumbnail) return;
    // Ends the load of the previous post, whose picture could otherwise arrive late and appear
    // beside this one.
    Stop();
    _thumbnail = DownloadImage::LoadImage(IMG_thumbnail, board->thumbnailUrl);
}

// BoardData is kept, so showing the same post again still counts as the same.
void GuildUIBoard::SetHide() { boardObj->SetActive(false); }

void GuildUIBoard::SetPos(float y) { boardObj->SetAnchoredPosition(Vec2(boardObj->AnchoredPosition().x, y)); }

void GuildUIBoard::OnDelete() {
    GameManager::PlaySE(1);
    if (DeleteCallback && BoardData) DeleteCallback(BoardData);
}

void GuildUIBoard::Stop() { StopAndClear(_thumbnail); }

// ---- Dialog frame

Handle<SceneObject> GuildDialog::_OpenFrame(std::string_view canvasName, int sortOrder) {
    _SortOrder = sortOrder;
    _canvas = SetUICanvas(canvasName, sortOrder);
    _window = _canvas->Require("Window");
    return _window;
}

void GuildDialog::_SetupButton(std::string_view path, const Callback<>& action, int seNo) {
    // A path that is not in the layout gives an empty handle, which the overload below ignores; a
    // dialog may name optional buttons.
    _SetupButton(_window->Find<Button>(path), action, seNo);
}

void GuildDialog::_SetupButton(const Handle<Button>& button, const Callback<>& action, int seNo) {
    if (!button) return;
    button->onClick.Add(this, Bind(this, [this, action, seNo] {
                            // Checked at the tap, so a second tap on a closing dialog neither
                            // plays a sound nor runs its action again.
                            if (_isClosed) return;
                            GameManager::PlaySE(seNo);
                            action();
                        }));
}

void GuildDialog::_Show() {
    _canvas->SetActive(true);
    // The back panel goes one step under this dialog: at sort order 30 it sits at 29.
    GameManager::SetBackTransBG(true, _SortOrder - 1);
}

void GuildDialog::_SceneDelete() {
    // The exchange sets the flag and returns the old value, so only the first call gets past this
    // line.
    if (std::exchange(_isClosed, true)) return;
    DeleteScene();
    // The back panel moves down to the dialog that is left, if any.
    std::erase_if(Modals(), [this](const Handle<SceneModal>& modal) { return &*modal == this; });
    // Has to follow the erase, so that the closing dialog no longer counts when the orders are
    // worked out.
    UpdateOrders();
}

}  // namespace MrlApp::Scenes::Guild
