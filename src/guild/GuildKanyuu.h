#pragma once

#include "guild/GuildPanels.h"

namespace Platform {
class Button;
class Dropdown;
class RawImage;
class Text;
class Toggle;
}  // namespace Platform

namespace MrlApp::Types {
struct ListboxData;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Guild {

// One player of the invitation tab: a candidate with an invite button, or an invited player with a withdraw button.
class InvitationItem : public Object {
public:
    InvitationItem(Handle<SceneObject> obj, const Callback<void(Ref<Types::Guild::User>)>& invite,
                   const Callback<void(Ref<Types::Guild::InviteUser>)>& cancel);

    void SetData(const Ref<Types::Guild::InviteUser>& user, bool isMaster);
    void SetData(const Ref<Types::Guild::User>& user, bool isInvited);
    void SetPos(Vec2 at);
    void Stop();

    Handle<SceneObject> baseObj;
    bool _IsInvited = false;
    // What a tap on the grey button says: why this player cannot be invited, or the invitation withdrawn.
    std::string RefusedWords;

private:
    void _Fill(const Types::Guild::User& user, int labelId, bool isInteractable);
    void _OnButton();

    Handle<Platform::Button> _BTN_sasou;
    Callback<void(Ref<Types::Guild::User>)> InviteCallback;
    Callback<void(Ref<Types::Guild::InviteUser>)> CancelCallback;
    Ref<Types::Guild::User> _User;
    Ref<Types::Guild::InviteUser> _InviteUser;
    // Whom the row shows, and the word on its button.
    std::string _shownId;
    Ref<Job> _thumbnail;
};

// The invitation tab: candidates outside any guild and the players invited already, six a page.
class GuildKanyuu : public Component {
public:
    static constexpr int PAGE_ITEM_NUM = 6;
    static constexpr int PAGE_WIDTH = 1192;
    static constexpr int ITEM_WIDTH = 588;
    static constexpr int ITEM_HEIGHT = 126;
    static constexpr int RowViews = 9;

    void Initialize(const GuildRefresh& refreshCallback, const Ref<Parts::ActionGuild>& action, bool isMaster,
                    const Ref<Types::ListboxData>& listbox);
    void SetData(const Ref<Types::Guild::UserGuild>& info = {});

    // Level high to low and equal levels by member id as text, or the exact reverse.
    static bool InviteUserSort(const Types::Guild::User& a, const Types::Guild::User& b, int sortIndex);
    // Where row k of a page stands.
    static Vec2 RowPosition(int page, int k, bool isInvitedList);
    // Nobody more can be asked: the invited, the members and the applicants fill the guild.
    static bool IsFull(const Ref<Types::Guild::UserGuild>& guild);

    GuildRefresh RefreshCallback;

private:
    void OnDestroy() override;
    void OnModeChange(bool isOn);
    void OnSortChange(int index);
    Routine GetNonUsers();
    Routine GetInvitedUsers();
    // A fresh list, sorted and shown from its first page.
    Routine _ShowFromFirstPage();
    Routine ScrollPageUpdate(int h, int v);
    void PageUpdate(int page);
    void _Sort();
    bool IsInvitedExist(const Types::Guild::User& user) const;
    void OnInvite(Ref<Types::Guild::User> user);
    void OnInviteCancel(Ref<Types::Guild::InviteUser> user);
    Routine InviteAction(Ref<Types::Guild::User> user, bool isCancel);

    bool isInitialized = false;
    bool IsMaster = false;
    bool IsInvitedMode = false;
    Ref<Parts::ActionGuild> GuildAction;
    Handle<Platform::Toggle> _TG_01Tgl, _TG_02Tgl;
    Handle<Platform::Button> _BTN_Guide_L, _BTN_Guide_R;
    Handle<Platform::Dropdown> _DD_Sort;
    Ref<Types::ListboxData> _GuildInviteList;
    Handle<Parts::MrlScrollRectPage> _ScrollRect;
    std::vector<Ref<InvitationItem>> InvitationList;
    std::vector<Ref<Types::Guild::User>> UserList;
    std::vector<Ref<Types::Guild::InviteUser>> InviteUserList;
    Ref<Types::Guild::UserGuild> _GuildInfo;
    int Currentpage = 0;
};

}  // namespace MrlApp::Scenes::Guild
