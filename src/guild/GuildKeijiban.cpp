/*
 * Shows the guild's board with a few row views that move along a long scroll area, and holds the
 * dialog for writing a post. Loading, posting and deleting each bring back a list and the board's
 * total; UpdateDetailsSize then resizes the scroll area and UpdateScroll binds posts to rows.
 * Reaching the bottom loads the next page, guarded by isNextSearching so that requests don't
 * overlap. The dialog works with its own ActionGuild and hands its result to the tab through a
 * callback.
 */
#include "guild/GuildKeijiban.h"

#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/scenes/SceneModal.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "guild/ActionGuild.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp::Scenes::Guild {

using Parts::ActionGuild;
using namespace Parts::UI;
using Types::Guild::Board;

REGISTER_COMPONENT(GuildKeijiban);
REGISTER_COMPONENT(ModalGuildUIInput);

namespace {

constexpr int TouchOrder = UISortOrder::Top;
constexpr int InputOrder = UISortOrder::ItemDetailOnModal;

// The defaults matter: OnStart falls back to an empty argument, which opens the dialog with no
// callback and order 0.
struct SceneGuildInputArgument : SceneArgument {
    BoardWritten EndCallback;
    int SortOrder = 0;
};

}  // namespace

void GuildKeijiban::Initialize(const GuildRefresh& refreshCallback, const Ref<ActionGuild>& action) {
    RefreshCallback = refreshCallback;
    if (std::exchange(isInitialized, true)) return;
    GuildAction = action;
    _ScrollRect = Require<ScrollView>("items/mask");
    details = Require("items/mask/details");
    viewport = Require("items");
    for (int i = 0; i < RowViews; ++i) {
        const std::string name = i == 0 ? "kakikomi" : fmt::format("kakikomi ({})", i);
        const auto row = Make<GuildUIBoard>(details->Require(name), Bind(this, &GuildKeijiban::DeleteBoard));
        row->SetHide();
        boardViewList.push_back(row);
    }
    _ScrollRect->onValueChanged.Add(this, Bind(this, &GuildKeijiban::UpdateScroll));
    // The lambda holds a Handle and tests it, as it may be asked for the sight after the tab has
    // gone.
    UICommonMessage::KeepInSight(
        this, [tab = Handle<GuildKeijiban>(this)] { return tab ? tab->_WordSight() : std::nullopt; });
    Require<Button>("BTN_input")->onClick.Add(this, Bind(this, [this] {
                                                  GameManager::PlaySE(1);
                                                  _OnInputMessage();
                                              }));
}

// The rows call back into the tab, so they go with it.
void GuildKeijiban::OnDestroy() {
    for (const auto& row : boardViewList) row->Stop();
    boardViewList.clear();
}

void GuildKeijiban::SetData(const Ref<Types::Guild::UserGuild>&) {
    // An earlier load is dropped first, or its late reply could be mixed into the list that starts
    // anew at offset 0.
    StopAndClear(_loading);
    _loading = StartRoutine(this, GetBoardData(0));
}

Routine GuildKeijiban::GetBoardData(int offset) {
    // Keeps UpdateScroll from asking for the same page again while this one is on its way.
    isNextSearching = true;
    GuildAction->GetBoard(offset, 0);
    const auto reading = GuildAction->ASyncExecute();
    co_await reading;
    const auto result = ActionGuild::GetGetBoardResult(reading);
    isNextSearching = false;
    // A refused page says why; scrolling may ask again.
    if (!result->IsOk()) {
        ModalCommon::Create(result->Message, {}, false, 0);
        co_return;
    }
    MaxBoadrdNum = result->AllBoardsNum;
    // A later page is appended, while offset 0 replaces the list, so a reload leaves no doubles.
    if (offset > 0) {
        boardList.insert(boardList.end(), result->Boards.begin(), result->Boards.end());
    } else {
        boardList = result->Boards;
    }
    UpdateDetailsSize();
}

void GuildKeijiban::UpdateDetailsSize() {
    const float oldHeight = details->Size().y;
    const float newHeight = static_cast<float>(RowPitch * CountOf(boardList) + ContentPadding);
    details->SetSize(Vec2(details->Size().x, newHeight));
    // Growing content would shift the view, so the distance from the top is scaled. Going from 10
    // posts (height 2064) to 20 (4084) at the bottom, y = 0 becomes 1 - 2064 / 4084, about 0.49,
    // which keeps the reader near the posts just reached. A height of 0 has no position worth
    // keeping.
    if (oldHeight > 0) LoastPos.y = 1 - (1 - LoastPos.y) * (oldHeight / newHeight);
    UpdateScroll(LoastPos);
}

// Position 1 is the top and 0 the bottom. With 10 posts and a viewport of 600 the range is 2064 -
// 600 = 1464; y = 0.5 gives 732 - 30 = 702, and 702 / 202 is post 3. At the top the value is -30,
// which integer division turns into 0; values from -202 down, as when pulled past the top, are set
// to 0.
int GuildKeijiban::FirstVisible(float y, int posts, float viewportHeight) {
    const int range =
        static_cast<int>(std::floor(static_cast<float>(RowPitch * posts + ContentPadding) - viewportHeight));
    const int top = static_cast<int>(std::floor((1 - y) * static_cast<float>(range) + FirstRowY));
    return top > -RowPitch ? top / RowPitch : 0;
}

void GuildKeijiban::UpdateScroll(Vec2 position) {
    LoastPos = position;
    const int posts = CountOf(boardList);
    const int first = std::max(FirstVisible(position.y, posts, viewport->Size().y), 0);
    for (int index = first; index < first + RowViews; ++index) {
        // The remainder ties a post to one view for as long as it is in range. From first post 3
        // the views 3, 0, 1, 2 show posts 3 to 6; one step on, view 3 takes post 7 and the others
        // keep theirs.
        const auto& row = boardViewList.at(index % RowViews);
        if (index >= posts) {
            row->SetHide();
            continue;
        }
        row->SetData(boardList.at(index));
        // Posts hang downward from the top edge, so post 3 stands at -30 - 606 = -636.
        row->SetPos(static_cast<float>(FirstRowY - RowPitch * index));
    }
    // The number of posts held is also the next offset: with 20 of 35 loaded, reading goes on from
    // 20. An empty list is left out, since offset 0 means a full reload.
    if (posts >= 1 && position.y <= 0 && !isNextSearching && posts < MaxBoadrdNum)
        _loading = StartRoutine(this, GetBoardData(posts));
}

void GuildKeijiban::_OnInputMessage() {
    ModalGuildUIInput::Create(Bind(this, &GuildKeijiban::WriteResult), InputOrder);
}

void GuildKeijiban::WriteResult(std::vector<Ref<Board>> boards, int allBoardsNum) {
    boardList = std::move(boards);
    MaxBoadrdNum = allBoardsNum;
    _ScrollRect->SetVerticalNormalizedPosition(1);
    // Set before the resize, which scales the stored position: at y = 1 the distance from the top
    // is 0 and stays 0, so the view remains on the new post.
    LoastPos = Vec2(0, 1);
    UpdateDetailsSize();
}

void GuildKeijiban::DeleteBoard(Ref<Board> board) { StartRoutine(this, DeleteBoardAction(board)); }

Routine GuildKeijiban::DeleteBoardAction(Ref<Board> board) {
    GameManager::SetTouchDisable(true, TouchOrder);
    // Scrolling mustn't start a load now: its offset would count posts of a list that the reply is
    // about to replace.
    isNextSearching = true;
    GuildAction->DelBoard(board->boardId);
    const auto deleting = GuildAction->ASyncExecute();
    co_await deleting;
    const auto result = ActionGuild::GetDelBoardResult(deleting);
    isNextSearching = false;
    GameManager::SetTouchDisable(false, TouchOrder);
    if (!result->IsOk()) {
        ModalCommon::Create(result->Message, {}, false, 0);
        co_return;
    }
    MaxBoadrdNum = result->AllBoardsNum;
    // The reply's list takes the place of the pages gathered so far; more are fetched again by
    // scrolling.
    boardList = result->Boards;
    UpdateDetailsSize();
    // The post went at once, with nothing but a sparkle where its button stood.
    UICommonMessage::Create(Localize("ギルドの掲示板から書き込みを消しました。"), {}, UISortOrder::MessageOnModal);
}

// A word on a post, said at the screen's middle, lay over the older posts under the new one.
std::optional<WordSight> GuildKeijiban::_WordSight() const {
    // No sight is given while a dialog is open, or when the tab's content is gone or not visible.
    if (!SceneModal::Modals().empty() || !details || !UiQuery::IsVisible(*Owner())) return std::nullopt;
    WordSight sight{.gap = WordSight::Gap / 3};
    for (const Handle<SceneObject>& row : details->Children()) sight.Keep(row.Get());
    sight.Avoid(Find("BTN_input").Get());
    if (const auto canvas = Owner()->GetComponentInParent<Canvas>()) {
        for (const char* name : {"contents", "ScreenTitle/Ribbon", "BTN_Help", "BTN_Home"})
            sight.Avoid(canvas->Owner()->Find(name).Get());
    }
    return sight;
}

// ---- Input

void ModalGuildUIInput::Create(const BoardWritten& actionEnd, int sortOrder) {
    const auto argument = Make<SceneGuildInputArgument>();
    argument->EndCallback = actionEnd;
    argument->SortOrder = sortOrder;
    AddScene<ModalGuildUIInput>(argument);
}

Routine ModalGuildUIInput::OnStart(Ref<SceneArgument> args) {
    // Has to come first, as the profile is read from GameManager::UserData a few lines below.
    co_await GameManager::Ready();
    auto argument = args.As<SceneGuildInputArgument>();
    if (!argument) argument = Make<SceneGuildInputArgument>();
    EndCallback = argument->EndCallback;
    _MrlGuildAction = Make<ActionGuild>(GameManager::UserData->Profile);
    _OpenFrame(CanvasName, argument->SortOrder);
    _SetupButton("BTN_kettei", Bind(this, &ModalGuildUIInput::_OnWrite), 1);
    _SetupButton("BTN_cancel", Bind(this, &ModalGuildUIInput::_SceneDelete), 3);
    _SetupButton("BTN_Close", Bind(this, &ModalGuildUIInput::_SceneDelete), 3);
    IF_InputBG = _window->Require<InputField>("IF_InputBG");
    _TX_Input_num = _window->Require<Text>("TX_num_word");
    const auto limitWord = _window->Require("TX_limit_word");
    // The label is captured by value because the listener outlives this routine's locals. Length
    // counts characters, not bytes: "ギルド" is 3, though it takes 9 bytes in UTF-8. The limit notice
    // is hidden at 49 and appears at 50.
    IF_InputBG->onValueChanged.Add(this, Bind(this, [this, limitWord](const std::string& text) {
                                       const int length = Utf8::Length(text);
                                       _TX_Input_num->SetText(fmt::format("{}/{}", length, CountLimit));
                                       if (limitWord) limitWord->SetActive(length >= CountLimit);
                                   }));
    _Show();
}

void ModalGuildUIInput::OnDestroy() { EndCallback = nullptr; }

void ModalGuildUIInput::_OnWrite() { StartRoutine(this, AddBoardAction()); }

Routine ModalGuildUIInput::AddBoardAction() {
    // A local object, so the block ends with the routine on the refused path as well as on
    // success.
    TouchBlock block(TouchOrder);
    _MrlGuildAction->AddBoard(IF_InputBG->GetText());
    const auto posting = _MrlGuildAction->ASyncExecute();
    co_await posting;
    const auto result = ActionGuild::GetAddBoardResult(posting);
    if (!result->IsOk()) {
        // Two orders above the dialog, which stays open with the text still in its field.
        ModalCommon::Create(result->Message, {}, false, _SortOrder + 2);
        co_return;
    }
    // Copied before the dialog closes, because OnDestroy clears the member and the tab would never
    // receive the new list.
    const auto end = EndCallback;
    _SceneDelete();
    if (end) end(result->Boards, result->AllBoardsNum);
    // The post lands at the top of a list that may look no different at a glance: it is said.
    UICommonMessage::Create(Localize("ギルドの掲示板に書き込みました。"), {}, UISortOrder::MessageOnModal);
}

}  // namespace MrlApp::Scenes::Guild
