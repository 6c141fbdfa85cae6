/*
 * Declares three panels for guild administration and the tab component that holds them. The tab
 * keeps a toggle, a content object and a panel handle for each, and takes the guild through
 * SetData, while each panel receives a UserGuild through its own Initialize. Both list panels keep
 * the records in one vector and the row objects in another, and page through a MrlScrollRectPage.
 * The GuildRefresh callback travels from the tab's Initialize signature down to the panels and,
 * for members, to the single row.
 */
#pragma once

#include "guild/GuildPanels.h"

namespace Platform {
// Forward declarations are enough for the Handle members below; a source file that calls into
// these types has to include their headers.
class Button;
class InputField;
class Toggle;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {
struct WordSight;
}

namespace MrlApp::Scenes::Guild {

// Where row view `index` of a six-a-page list stands: two columns, three rows, pages side by side.
Vec2 GuildRowPosition(int index);

// Drives a row object of the scene and is no component itself, so the list has to hold it by Ref
// for as long as the row is in use.
class MemberListItem : public Object {
public:
    static constexpr Color MyColor{1, 0.9098039f, 0.68235296f, 1};
    static constexpr Color OtherColor{1, 1, 1, 1};

    MemberListItem(Handle<SceneObject> obj, const GuildRefresh& refreshCallback);

    void SetData(const Ref<Types::Guild::Member>& member, bool isMaster, bool isMasterView);
    void Stop();

    Handle<SceneObject> baseObj;
    Ref<Types::Guild::Member> MemberData;
    GuildRefresh RefreshCallback;

private:
    void MemberEditEnd(Ref<Types::Guild::UserGuild> info);

    Handle<Platform::Button> BaseBtn, ThumbnailBtn;
    Ref<Job> _thumbnail;
    bool _isMasterView = false;
};

class GuildMemberList : public Component {
public:
    static constexpr int PAGE_NUM_MAX = 6;
    static constexpr int PAGE_WIDTH = 1196;
    static constexpr int RowViews = 9;

    // A routine can outlive the call that starts it, so its arguments come by value and live in
    // the coroutine frame; a reference could dangle after the first suspension.
    Routine Initialize(Ref<Types::Guild::UserGuild> info, GuildRefresh refreshCallback);
    // The viewer first, then by member id as text.
    static void MyMostSort(std::vector<Ref<Types::Guild::Member>>& members, const std::string& viewerId);

private:
    void OnDestroy() override;
    void PageUpdate(int page);
    // Takes the horizontal page first, the shape that InitializePage is given in GuildKanyuu.
    Routine UpdatePage(int h, int v);

    bool isInitialized = false;
    Ref<Types::Guild::UserGuild> _Info;
    std::vector<Ref<MemberListItem>> MemberList;
    std::vector<Ref<Types::Guild::Member>> MemberUserList;
    GuildRefresh RefreshCallback;
    Handle<Parts::MrlScrollRectPage> _ScrollRect;
    int currentPage = 0;
};

class GuildAdmin : public Component {
public:
    Routine Initialize(Ref<Types::Guild::UserGuild> info, GuildRefresh callback, Ref<Parts::ActionGuild> action,
                       Callback<> deleteCallback);
    void SetData(const Ref<Types::Guild::UserGuild>& info);

private:
    void OnDestroy() override;
    Routine OnNameChange();
    Routine OnPRChange();
    Routine OnGuildBreak();
    Routine ChangeInfoAction(std::string name, std::string pr);
    // Naming std::optional of a type that is only forward declared is allowed in a declaration;
    // the definition needs the full WordSight.
    std::optional<Parts::UI::WordSight> _WordSight() const;

    bool isInitialized = false;
    Handle<Platform::InputField> _IF_Input_guild_name, _IF_Input_guild_PR;
    Ref<Parts::ActionGuild> GuildAction;
    Ref<Types::Guild::UserGuild> _Info;
    GuildRefresh Callback_;
    Callback<> DeleteCallback;
    Ref<Parts::ClickEvents> _clickEvents;
};

class PendingUserItem : public Object {
public:
    // Both answers carry the member id as a string and not the JoinUser, matching OnJoinOK and
    // OnReject in GuildPending.
    PendingUserItem(Handle<SceneObject> obj, const Callback<void(std::string)>& ok,
                    const Callback<void(std::string)>& reject);

    void SetData(const Ref<Types::Guild::JoinUser>& user, bool isLimit);
    void Stop();

    Handle<SceneObject> baseObj;
    Ref<Types::Guild::JoinUser> UserData;

private:
    Handle<Platform::Button> _BTN_syoudaku;
    Callback<void(std::string)> OkCallback, RejectCallback;
    Ref<Job> _thumbnail;
};

class GuildPending : public Component {
public:
    static constexpr int PAGE_NUM_MAX = 6;
    // Ten units narrower than the page of GuildMemberList (1196), so the two widths can't be
    // swapped or merged.
    static constexpr int ScrollPageWidth = 1186;
    static constexpr int RowViews = 9;

    Routine Initialize(Ref<Types::Guild::UserGuild> info, GuildRefresh refreshCallback);

private:
    void OnDestroy() override;
    void PageUpdate(int page);
    Routine UpdatePage(int h, int v);
    void _ShowCounts();
    void OnJoinOK(std::string memberId);
    void OnReject(std::string memberId);
    // The flag tells acceptance from refusal. The id is taken by value because it must survive the
    // wait for the reply.
    Routine AnswerAction(std::string memberId, bool isAccepted);

    bool isInitialized = false;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Ref<Types::Guild::UserGuild> _Info;
    Handle<Parts::MrlScrollRectPage> ScrollRect;
    std::vector<Ref<PendingUserItem>> PendingUserList;
    std::vector<Ref<Types::Guild::JoinUser>> RequestUserList;
    GuildRefresh RefreshCallback;
    int currentPage = 0;
};

// The member tab: the member list, and for the master the management and the pending applications.
class GuildKanriAndMemberList : public Component {
public:
    // The enumerators share their names with the panel handles MemberList, Admin and Pending
    // below, so the enum has to stay scoped; unscoped, the names would clash within the class.
    NAMED_MEMBER_ENUM(GuildAdminMode, int, MemberList, Admin, Pending);

    // Plain function and no routine, so references do here. The master flag enters through this
    // call, as SetData brings only the guild.
    void Initialize(const GuildRefresh& refreshCallback, const Ref<Parts::ActionGuild>& action, bool isMaster,
                    const Callback<>& deleteCallback);
    void SetData(const Ref<Types::Guild::UserGuild>& info);

    GuildRefresh RefreshCallback;
    Callback<> DeleteCallback;

private:
    void _ShowToggles();
    void OnMemberList(bool isOn);
    void OnAdmin(bool isOn);
    void OnPending(bool isOn);

    bool isInitialized = false;
    bool IsMaster = false;
    GuildAdminMode CurrentMode = GuildAdminMode::MemberList;
    Ref<Parts::ActionGuild> GuildAction;
    Ref<Types::Guild::UserGuild> _Info;
    Handle<Platform::Toggle> _TG_01Tgl, _TG_02Tgl, _TG_03Tgl;
    Handle<SceneObject> _contents_kanri_memberList, _contents_guild_kanri, _contents_syoudaku_mati;
    Handle<GuildMemberList> MemberList;
    Handle<GuildAdmin> Admin;
    Handle<GuildPending> Pending;
};

}  // namespace MrlApp::Scenes::Guild
