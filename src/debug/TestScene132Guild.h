#pragma once

#include "debug/TestHarness.h"
#include "guild/ActionGuild.h"

namespace MrlApp::Tests {

// The guild's commands, one button each; a target is read first and picked at random.
class TestScene132Guild : public TestHarness {
public:
    const Ref<ActionGuild>& _MrlGuildAction() const { return _action; }

    // They walk the records and output nothing.
    static void _DebugPrintGuilds(const GuildSub::GuildList& guilds);
    static void _DebugPrintGuild(const Ref<GuildSub::UserGuild>& g);

private:
    void OnBegin() override;
    Routine _Start();
    Routine _Run();
    // The text of "IF_<name>"; empty when it is not there.
    std::string _Field(const char* name) const;
    void _ClearField(const char* name) const;

    Routine _GuildInfo();
    Routine _GuildCreate();
    Routine _GuildInvestFacility();
    Routine _GuildGetBoard();
    Routine _GuildAddBoard();
    Routine _GuildDelBoard();
    Routine _GuildChangeInfo();
    Routine _GuildChangeMaster();
    Routine _GuildKickMember();
    Routine _GuildDissolution();
    Routine _GuildDropout();
    Routine _GuildNonUsers();
    Routine _GuildInvitedUsers();
    Routine _GuildInvitedGuilds();
    Routine _GuildInviteRequestSend();
    Routine _GuildInviteRequestCancel();
    Routine _GuildInviteRequestReject();
    Routine _GuildGetGuilds();
    Routine _GuildJoinRequestSend();
    Routine _GuildJoinOk();
    Routine _GuildJoinRequestCancel();
    Routine _GuildJoinReject();
    // A member other than the master, when the info reads.
    Routine _PickNonMaster(Callback<void(std::string)> act);

    Ref<ActionGuild> _action;
    Ref<MirrelOperation> _operation;
};

}  // namespace MrlApp::Tests
