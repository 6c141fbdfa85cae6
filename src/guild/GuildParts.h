#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/user/UserGuild.h"

namespace Platform {
class Button;
class RawImage;
class Text;
}  // namespace Platform

// What the guild's screens and dialogs share: the tab button, the board row and the dialog frame.
namespace MrlApp::Scenes::Guild {

// A tab as a pair of looks: `off` takes the click, `on` shows the selection. Either may carry a badge.
class GuildUITab : public Object {
public:
    GuildUITab(Handle<SceneObject> on, Handle<SceneObject> off, std::string badgePath);

    void SetCallback(const Callback<void(int)>& callback, int mode);
    void SetButtonView(bool isActive);
    // A count below 1 leaves the badge's number as it was.
    void SetBadge(bool isView, int num);
    void OnClick();
    void SetActive(bool val);

    Handle<SceneObject> onObj, offObj, OnBadge, OffBadge;
    std::string BadgePath;
    Callback<void(int)> ClickCallback;
    int Mode = 0;
    bool ButtonView = false;
};

// One post of the board.
class GuildUIBoard : public Object {
public:
    GuildUIBoard(Handle<SceneObject> board, const Callback<void(Ref<Types::Guild::Board>)>& deleteCallback);

    void SetData(const Ref<Types::Guild::Board>& board);
    void SetHide();
    void SetPos(float y);
    void OnDelete();
    void Stop();

    Handle<SceneObject> boardObj;
    Handle<Platform::RawImage> IMG_thumbnail;
    Handle<Platform::Text> TX_text, TX_name, TX_time;
    Handle<SceneObject> IMG_icon_new;
    Handle<Platform::Button> BTN_delete;
    Callback<void(Ref<Types::Guild::Board>)> DeleteCallback;
    Ref<Types::Guild::Board> BoardData;

private:
    Ref<Job> _thumbnail;
};

// The frame of every guild dialog: its canvas at the sort order, its window, and buttons that play their sound.
class GuildDialog : public SceneModal {
protected:
    Handle<SceneObject> _OpenFrame(std::string_view canvasName, int sortOrder);
    // For the dialog's life, and never once it is closing.
    void _SetupButton(std::string_view path, const Callback<>& action, int seNo);
    void _SetupButton(const Handle<Platform::Button>& button, const Callback<>& action, int seNo);
    void _Show();
    // Closes once; later calls do nothing.
    void _SceneDelete();

    Handle<SceneObject> _canvas, _window;
    int _SortOrder = 0;
    bool _isClosed = false;
};

// What a player typed, never read as markup, cut with an ellipsis to fit.
void SetPlainWithEllipsis(const Handle<Platform::Text>& text, const std::string& value);

// "1,234", and the maximum with "+" beyond it.
std::string TicketText(int tickets);

}  // namespace MrlApp::Scenes::Guild
