#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"

// A visitor's help waits on the server until the farm's owner has seen it and said yes or no.
namespace MrlApp::Parts {

class ActionFarmHelpCheck : public MirrelActionBase {
public:
    explicit ActionFarmHelpCheck(bool isVisitor) : isVisitor(isVisitor) {}

    bool IsHelped() const { return isHelped; }

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    bool isVisitor;
    bool isHelped = false;
};

// The result's rows say what the help would change; the farm stays as it is.
class ActionFarmHelpPreview : public ActionFarm {
public:
    // Throws ActionException without a member id.
    ActionFarmHelpPreview(const Ref<UserProfile>& inUser, std::string visitorId);

    // As they would be afterwards.
    std::vector<Ref<UserFarmItem>> userFarmItems;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    std::string memberId;
};

class ActionFarmHelpReply : public ActionFarm {
public:
    // Throws ActionException without a member id.
    ActionFarmHelpReply(const Ref<UserProfile>& inUser, std::string visitorId, bool isApprove);

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    void _QueueRows(const Response::ResponseFarmHelpReply& reply);

    std::string memberId;
    bool isApprove;
};

}  // namespace MrlApp::Parts
