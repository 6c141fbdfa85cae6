/*
 * Runs the message board of one farm and the input that posts to it, as two modal scenes.
 * ModalBoard loads messages in pages into WritenList, and UpdateDetailsSize then fits the rows in
 * ObjectList to that list, one row to a message. Posting and deleting bring back a fresh list from
 * the server, which replaces WritenList, and closing the board hands the list to whoever opened
 * it. Requests are coroutines: isNextSearching and _isSending hold back taps while one runs, and
 * _isClosed makes closing happen once.
 */
#include "profile/ModalBoard.h"

#include "actions/BoardActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalBoard);
REGISTER_COMPONENT(ModalBoardInput);

namespace {

constexpr auto ContainerPath = "items/mask/details";

const std::string& OwnMemberId() { return GameManager::UserData->Profile->memberId; }

// Where a post went: the player's own board, or the visited farmer's.
std::string PostedWords(const std::string& memberId) {
    if (memberId == OwnMemberId()) return Localize("自分の掲示板に書き込みました。");
    const Ref<OwnerProfile>& owner = GameManager::UserData->OwnerProf;
    // The nickname is used only when the loaded owner is the one whose board was written on;
    // otherwise the sentence names nobody.
    if (!owner || owner->memberId != memberId || owner->nickname.empty()) return Localize("掲示板に書き込みました。");
    return Strings::Replace(Localize("#name#さんの掲示板に書き込みました。"), "#name#",
                            Platform::TextLayout::Literal(owner->nickname));
}

Handle<Button> ButtonOn(const Handle<SceneObject>& obj) {
    const auto button = obj->GetComponent<Button>();
    // The thumbnail's base may come without a Button, and one is added then.
    return button ? button : obj->AddComponent<Button>();
}

}  // namespace

BoardWriteData::BoardWriteData(const Handle<SceneObject>& obj)
    : _Obj(obj),
      _TX_textTxt(obj->Require<Text>("IMG_hukidashi/TX_text")),
      _TX_timeTxt(obj->Require<Text>("TX_time")),
      _TX_nameTxt(obj->Require<Text>("TX_name")),
      DeleteBtn(obj->Require<Button>("BTN_delete")),
      Icon(obj->Require<RawImage>("IMG_thumbnail")),
      ThumBtn(ButtonOn(obj->Require("IMG_thumbnail_base"))) {}

// Called once for a row, by _Wrap. SetData can then refill the row any number of times without
// adding listeners again.
void BoardWriteData::Listen() {
    DeleteBtn->onClick.Add(_Obj, Bind(this, &BoardWriteData::OnDelete));
    ThumBtn->onClick.Add(_Obj, Bind(this, &BoardWriteData::OnClick));
}

// Rows are reused for other messages, so every part that depends on the message is set again here,
// and the row is made visible last.
void BoardWriteData::SetData(const Ref<BoardMessage>& message, bool isMine) {
    _Msg = message;
    _TX_textTxt->SetPlainText(message->text);
    _TX_timeTxt->SetText(Utility::UnixTimeToDateAndTime(message->time));
    _TX_nameTxt->SetPlainText(message->nickname);
    DownloadImage::LoadImage(Icon, message->url);
    // On their own board players may delete any message, elsewhere only the ones they wrote.
    DeleteBtn->Owner()->SetActive(isMine || message->memberId == OwnMemberId());
    _Obj->SetActive(true);
}

// Destroys the scene object only; the row itself lives until ObjectList lets it go.
void BoardWriteData::Delete() {
    if (_Obj) _Obj->Destroy();
}

void BoardWriteData::SetHide() { _Obj->SetActive(false); }

void BoardWriteData::SetPos(float y) {
    const Vec3 position = _Obj->LocalPosition();
    _Obj->SetLocalPosition(Vec3(position.x, y, position.z));
}

void BoardWriteData::OnDelete() {
    // A row that has not been filled yet has no message to act on.
    if (!_Msg) return;
    GameManager::PlaySE(MrlSE::se0000);
    DeleteCallback.CallIfSet(_Msg->id);
}

void BoardWriteData::OnClick() {
    if (!_Msg) return;
    const auto& owner = GameManager::UserData->OwnerProf;
    // The writer's farm is opened only when it is somewhere else: not for the player's own
    // messages, nor for those of the farmer being visited.
    if (_Msg->memberId == OwnMemberId() || (owner && _Msg->memberId == owner->memberId)) return;
    GameManager::PlaySE(MrlSE::se0000);
    GameManager::MoveOtherFarm(_Msg->memberId);
}

void ModalBoard::Create(const Callback<void(Ref<BoardMessages>)>& actionEnd, int sortOrder,
                        const std::string& memberId) {
    const auto argument = Make<ModalBoardArgment>();
    argument->SortOrder = sortOrder;
    argument->MemberId = memberId;
    argument->CloseCallback = actionEnd;
    AddScene<ModalBoard>(argument);
}

// Scene rows and clones both pass through here, so that each one has its listeners and its way
// back to DeleteMessage.
Ref<BoardWriteData> ModalBoard::_Wrap(const Handle<SceneObject>& obj) {
    const auto row = Make<BoardWriteData>(obj);
    row->Listen();
    row->setDeleteCallback(Bind(this, &ModalBoard::DeleteMessage));
    return row;
}

Routine ModalBoard::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalBoardArgment>();
    // An argument of another type leaves the scene without a board.
    if (!_sceneArg) co_return;
    _sortOrder = _sceneArg->SortOrder;
    MemberId = _sceneArg->MemberId;
    _EndCallbac = _sceneArg->CloseCallback;
    // Needed before the first UpdateDetailsSize, which passes it to each row for the delete
    // button.
    isMine = MemberId == OwnMemberId();
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);
    const auto window = canvas->Require("Window");

    // The first page is awaited before the rows are bound and the scroll listener is added, so
    // scrolling cannot ask for a page in the meantime. A failed load still opens the board, with
    // an empty list.
    co_await BoardMessage(MemberId, 0);

    _scroll = window->Require<ScrollView>("items/mask");
    _scroll->onValueChanged.Add(this, Bind(this, &ModalBoard::UpdateScroll));
    window->Require<Button>("WindowTitle/BTN_Close")->onClick.Add(this, Bind(this, [this] {
                                                                      // Taps are dropped while a request runs, and after
                                                                      // the board has closed.
                                                                      if (isNextSearching || _isClosed) return;
                                                                      GameManager::PlaySE(MrlSE::se0002);
                                                                      _SceneDelete({});
                                                                  }));
    window->Require<Button>("BTN_input")->onClick.Add(this, Bind(this, [this] {
                                                          if (isNextSearching || _isClosed) return;
                                                          GameManager::PlaySE(MrlSE::se0000);
                                                          _TappedOpenEdit();
                                                      }));

    _Container = window->Require(ContainerPath);
    srcItem = _Container->Require("kakikomi");
    // The template stays hidden and is never a row itself; its clones are made visible by SetData.
    srcItem->SetActive(false);
    // The three rows laid out in the scene are used first, and clones are made only from the
    // fourth message on.
    for (int i = 1; i <= 3; ++i) ObjectList.push_back(_Wrap(_Container->Require(fmt::format("kakikomi ({})", i))));
    _emptyNote = window->Require("items/TX_Empty");

    UpdateDetailsSize();
    // The callback holds a handle and checks it, because it may be asked after the board is gone.
    UICommonMessage::KeepInSight(
        this, [board = Handle<ModalBoard>(this)] { return board ? board->_WordSight() : std::nullopt; });
    canvas->SetActive(true);
    GameManager::SetBackTransBG(true, _sortOrder - 1);
}

// A word on a post, said at the screen's middle, lay over the older messages under the new one.
std::optional<WordSight> ModalBoard::_WordSight() const {
    const auto& modals = SceneModal::Modals();
    // Only the topmost modal answers; with another one over it, the board has no say in where a
    // word goes.
    if (modals.empty() || modals.back() != this || !_Container) return std::nullopt;
    WordSight sight{.gap = WordSight::Gap / 3};
    for (const Handle<SceneObject>& row : _Container->Children()) sight.Keep(row.Get());
    for (const char* name : {"Ribbon", "WindowTitle/BTN_Close", "BTN_input"}) sight.Avoid(Find(name).Get());
    return sight;
}

// The rows call back into the board, so they go with it.
void ModalBoard::OnDestroy() { ObjectList.clear(); }

// Appends one page that starts at index, which is the number of messages already held. On failure
// the list and IsLimit stay as they were, so a later scroll can ask again. The id is taken by
// value because the coroutine outlives the caller's statement.
Routine ModalBoard::BoardMessage(std::string memberId, int index) {
    isNextSearching = true;
    // Lives to the end of the coroutine, and so spans the wait for the server.
    const TouchBlock block;
    const auto action = Make<ActionBoard>(index, READ_COUNT_NUM, memberId);
    co_await action->ASyncExecute();
    isNextSearching = false;
    if (!action->Result->IsOk()) co_return;
    const auto& page = action->messages->messages;
    std::ranges::copy(page, std::back_inserter(WritenList));
    // A short page is the last one. When the total is an exact multiple of the page size, one more
    // request brings an empty page and sets the limit: with pages of 10, say, 20 messages take
    // three requests.
    if (CountOf(page) < READ_COUNT_NUM) IsLimit = true;
}

void ModalBoard::UpdateScroll(Vec2 position) {
    LoastPos = position;
    // The vertical position runs from 1 at the top to 0 at the bottom, so loading starts only at
    // the end of the list. Without the isNextSearching check, several scroll events there would
    // request the same index and append the same page more than once.
    if (WritenList.empty() || position.y > 0 || isNextSearching || IsLimit) return;
    StartRoutine(this, GetBoardMessage());
}

Routine ModalBoard::GetBoardMessage() {
    co_await BoardMessage(MemberId, CountOf(WritenList));
    UpdateDetailsSize();
}

// Makes rows and messages match by index. From three rows, five messages clone two more; one
// message destroys two; none destroys all three and shows the empty note.
void ModalBoard::UpdateDetailsSize() {
    for (int i = 0; i < CountOf(WritenList); ++i) {
        if (i >= CountOf(ObjectList)) ObjectList.push_back(_Wrap(srcItem->Clone(_Container)));
        ObjectList.at(i)->SetData(WritenList.at(i), isMine);
    }
    // Surplus rows go from the back, so the remaining ones keep the index of their message.
    while (CountOf(ObjectList) > CountOf(WritenList)) {
        ObjectList.back()->Delete();
        ObjectList.pop_back();
    }
    if (_emptyNote) _emptyNote->SetActive(WritenList.empty());
}

void ModalBoard::DeleteMessage(int id) {
    // Remembered here because the Yes callback, SendDelete, takes no argument.
    targetBoardId = id;
    // A deleted message is gone for good: the Yes that deletes is red.
    ModalCommonYesNo::Create(Localize("書き込みを削除してもいいですか？"), ButtonData::Type::Red, Localize("はい"),
                             Bind(this, &ModalBoard::SendDelete), ButtonData::Type::Green, Localize("いいえ"), {}, true,
                             _sortOrder + 2, {}, true);
}

void ModalBoard::SendDelete() { StartRoutine(this, BoardMessageDelete(targetBoardId, MemberId)); }

Routine ModalBoard::BoardMessageDelete(int id, std::string memberId) {
    isNextSearching = true;
    const TouchBlock block;
    // Asks for the list again from index 0 along with the deletion. The reply replaces everything
    // loaded so far, so older pages have to be scrolled in again.
    const auto action = Make<ActionBoardDelete>(id, 0, READ_COUNT_NUM, memberId);
    co_await action->ASyncExecute();
    isNextSearching = false;
    // A refused deletion keeps what is on screen, and says why.
    if (!action->Result->IsOk()) {
        ModalCommon::Create(action->Result->Message, {}, false, _sortOrder + 2);
        co_return;
    }
    WritenList = action->messages->messages;
    // Worked out from the new list, since the old limit belonged to the list just replaced.
    IsLimit = IsLimitAfterDelete(CountOf(WritenList));
    UpdateDetailsSize();
}

void ModalBoard::_TappedOpenEdit() {
    ModalBoardInput::Create(Bind(this, &ModalBoard::ReturnEditModal), _sortOrder + 2, MemberId);
}

void ModalBoard::ReturnEditModal(const Ref<BoardMessages>& list) {
    // The message may be sent after the board has closed under its input.
    if (_isClosed || !_scroll) return;
    // A null list counts as an empty one.
    WritenList = list ? list->messages : std::vector<Ref<Parts::BoardMessage>>{};
    // Back to the top, where the new post is. Position 1 also keeps UpdateScroll from loading a
    // page in answer to this move.
    _scroll->SetVerticalNormalizedPosition(1);
    // The list starts over, so older messages may be waiting again even if the end had been
    // reached before.
    IsLimit = false;
    UpdateDetailsSize();
}

void ModalBoard::_SceneDelete(const Callback<>& action) {
    // The first call closes; later ones return before the callback could run twice.
    if (std::exchange(_isClosed, true)) return;
    GameManager::SetBackTransBG(false);
    DeleteScene();
    if (_EndCallbac) {
        const auto page = Make<BoardMessages>();
        // The opener gets all that the board holds at closing, with posts and deletions already in
        // it.
        page->messages = WritenList;
        page->count = CountOf(WritenList);
        _EndCallbac(page);
    }
    action.CallIfSet();
}

void ModalBoardInput::Create(const Callback<void(Ref<BoardMessages>)>& actionEnd, int sortOrder,
                             const std::string& memberId) {
    const auto argument = Make<ModalBoardInputArgment>();
    argument->SortOrder = sortOrder;
    argument->IsOnDetail = true;
    argument->MemberId = memberId;
    argument->CloseCallback = actionEnd;
    AddScene<ModalBoardInput>(argument);
}

Routine ModalBoardInput::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalBoardInputArgment>();
    if (!_sceneArg) co_return;
    // The board has already added 2 to its own order. With the board at 10, the argument carries
    // 12, the input stands at 14, and its own messages at 16.
    _sortOrder = _sceneArg->SortOrder + (_sceneArg->IsOnDetail ? 2 : 0);
    const auto canvas = SetUICanvas(CanvasName, _sortOrder);
    const auto window = canvas->Require("Window");
    for (const char* name : {"BTN_Close", "BTN_cansel"}) {
        window->Require<Button>(name)->onClick.Add(this, Bind(this, [this] {
                                                       // The input cannot be closed during a send, so the
                                                       // reply still finds it and its argument.
                                                       if (_isSending || _isClosed) return;
                                                       GameManager::PlaySE(MrlSE::se0002);
                                                       _sceneArg->Result = ResultType::Close;
                                                       _SceneDelete();
                                                   }));
    }
    window->Require<Button>("BTN_kettei")->onClick.Add(this, Bind(this, [this] {
                                                           if (_isSending || _isClosed) return;
                                                           GameManager::PlaySE(MrlSE::se0000);
                                                           _TappedSend();
                                                       }));
    _input = window->Require<InputField>("IF_InputBG");
    _input->characterLimit = CountLimit;
    _counter = window->Require<Text>("TX_num_word");
    _input->onValueChanged.Add(this, Bind(this, &ModalBoardInput::OnValueChange));
    // Written by hand, as no change of the text has happened yet to bring OnValueChange.
    _counter->SetText(fmt::format("0/{}", CountLimit));
    canvas->SetActive(true);
}

void ModalBoardInput::_TappedSend() {
    const std::string text = _input->GetText();
    // Only a text of no length is stopped; spaces alone are sent.
    if (text.empty()) {
        // Nothing goes to the server, but the tap is answered.
        UICommonMessage::Create(Localize("メッセージを書いてから送ってください。"), {}, _sortOrder + 2);
        return;
    }
    // Set before the routine starts, so a second tap cannot send the text twice. It is not reset,
    // because every outcome of the send closes the input.
    _isSending = true;
    StartRoutine(this, BoardMessageAdd(_sceneArg->MemberId, text));
}

void ModalBoardInput::OnValueChange(const std::string& text) {
    // Counts UTF-16 units, not bytes: あ is three bytes in UTF-8 but counts as 1, while an emoji
    // beyond the basic plane counts as 2.
    _counter->SetText(fmt::format("{}/{}", Utf8::Utf16Length(text), CountLimit));
}

Routine ModalBoardInput::BoardMessageAdd(std::string memberId, std::string text) {
    const TouchBlock block;
    const auto action = Make<ActionBoardAdd>(text, 0, ModalBoard::READ_COUNT_NUM, memberId);
    co_await action->ASyncExecute();
    // A refusal shows the server's message and closes the input too; the board's callback is not
    // called, so its list stays as it was.
    if (!action->Result->IsOk()) {
        ModalCommon::Create(action->Result->Message, {}, false, _sortOrder + 2);
        _SceneDelete();
        co_return;
    }
    // Hands over the new list while the input is still open; the board's ReturnEditModal checks
    // for itself whether it has closed.
    _sceneArg->CloseCallback.CallIfSet(action->messages);
    _SceneDelete();
    // The post lands at the top of a list that may look no different at a glance: it is said.
    UICommonMessage::Create(PostedWords(memberId), {}, _sortOrder);
}

void ModalBoardInput::_SceneDelete() {
    if (std::exchange(_isClosed, true)) return;
    DeleteScene();
}

}  // namespace MrlApp::Parts::UI
