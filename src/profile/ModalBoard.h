#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Button;
class InputField;
class RawImage;
class ScrollView;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
struct BoardMessage;
struct BoardMessages;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

struct WordSight;

// One row of a board.
class BoardWriteData : public Object {
public:
    explicit BoardWriteData(const Handle<SceneObject>& obj);

    // Binds the row's buttons.
    void Listen();
    void SetData(const Ref<BoardMessage>& message, bool isMine);
    void Delete();
    void SetHide();
    void SetPos(float y);
    void setDeleteCallback(const Callback<void(int)>& callback) { DeleteCallback = callback; }

private:
    void OnDelete();
    void OnClick();

    Handle<SceneObject> _Obj;
    Ref<BoardMessage> _Msg;
    Handle<Text> _TX_textTxt;
    Handle<Text> _TX_timeTxt;
    Handle<Text> _TX_nameTxt;
    Handle<Button> DeleteBtn;
    Handle<RawImage> Icon;
    Handle<Button> ThumBtn;
    Callback<void(int)> DeleteCallback;
};

// A player's message board, to read and write on. Pages of ten load as the list reaches its end.
class ModalBoard : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/profile/scenes/modal_profile_ui_board.ab";
    static constexpr auto SceneName = "modal_profile_ui_board";
    static constexpr auto CanvasName = "CV_modal_profile_ui_board";
    static constexpr int READ_COUNT_NUM = 10;

    // `actionEnd` gets the messages last shown.
    static void Create(const Callback<void(Ref<BoardMessages>)>& actionEnd, int sortOrder, const std::string& memberId);

    // After a deletion: more pages only when the page that came back was full.
    static bool IsLimitAfterDelete(int returned) { return returned < READ_COUNT_NUM; }

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine BoardMessage(std::string memberId, int index);
    void UpdateScroll(Vec2 position);
    Routine GetBoardMessage();
    void UpdateDetailsSize();
    void DeleteMessage(int id);
    void SendDelete();
    Routine BoardMessageDelete(int id, std::string memberId);
    void _TappedOpenEdit();
    void ReturnEditModal(const Ref<BoardMessages>& list);
    void _SceneDelete(const Callback<>& action);
    Ref<BoardWriteData> _Wrap(const Handle<SceneObject>& obj);
    std::optional<WordSight> _WordSight() const;

    Ref<struct ModalBoardArgment> _sceneArg;
    int _sortOrder = 0;
    std::string MemberId;
    Callback<void(Ref<BoardMessages>)> _EndCallbac;
    std::vector<Ref<Parts::BoardMessage>> WritenList;
    std::vector<Ref<BoardWriteData>> ObjectList;
    Handle<ScrollView> _scroll;
    Handle<SceneObject> _Container;
    Handle<SceneObject> srcItem;
    // Said in place of the rows while the board has none.
    Handle<SceneObject> _emptyNote;
    bool isMine = false;
    bool isNextSearching = false;
    bool IsLimit = false;
    Vec2 LoastPos{0, 1};
    int targetBoardId = 0;
    bool _isClosed = false;
};

struct ModalBoardArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    bool IsOnDetail = false;
    std::string MemberId;
    Callback<void(Ref<BoardMessages>)> CloseCallback;
};

// Writes a message on a board.
class ModalBoardInput : public SceneModal {
public:
    enum class ResultType { Close, Put, Use, Delete };

    static constexpr auto AssetBundleName = "downloads/profile/scenes/modal_profile_ui_board_input.ab";
    static constexpr auto SceneName = "modal_profile_ui_board_input";
    static constexpr auto CanvasName = "CV_modal_profile_ui_board_input";
    static constexpr int CountLimit = 100;

    // After a post that the server took, `actionEnd` gets the board's first page.
    static void Create(const Callback<void(Ref<BoardMessages>)>& actionEnd, int sortOrder, const std::string& memberId);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnValueChange(const std::string& text);
    void _TappedSend();
    Routine BoardMessageAdd(std::string memberId, std::string text);
    void _SceneDelete();

    Ref<struct ModalBoardInputArgment> _sceneArg;
    int _sortOrder = 0;
    Handle<InputField> _input;
    Handle<Text> _counter;
    bool _isSending = false;
    bool _isClosed = false;
};

struct ModalBoardInputArgment : Scenes::SceneArgument {
    int SortOrder = 0;
    bool IsOnDetail = false;
    std::string MemberId;
    ModalBoardInput::ResultType Result = ModalBoardInput::ResultType::Close;
    Callback<void(Ref<BoardMessages>)> CloseCallback;
};

}  // namespace MrlApp::Parts::UI
