/*
 * Declares the requests on the post box: a base that reads a filtered page, two actions derived
 * from it that receive or sell entries, and a separate one for the history. The derived actions
 * override the base's coroutine but reuse its field building and its SetPost, so each of them also
 * refreshes the page in the user data. The outcome of receiving and the history are kept in the
 * action and are read from it after the run.
 */
#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/user/UserPost.h"

namespace MrlApp::Parts {

// A declaration is enough here, since the vector of it only appears in a function declaration.
// Code that defines or calls _WithPage needs the full type.
struct FormField;

// Reads a page of the post box into the user data's Post.
class ActionUserPost : public MirrelAction {
public:
    ActionUserPost(const Ref<UserProfile>& inUser, int inPage, int inPageNum, PostSort inSort, RestrictPeriod inPeriod,
                   RestrictCategory inCategory, RestrictRoute inRoute);
    // Shorter form that passes 1 for inPageNum.
    ActionUserPost(const Ref<UserProfile>& inUser, int inPage, PostSort inSort, RestrictPeriod inPeriod,
                   RestrictCategory inCategory, RestrictRoute inRoute)
        : ActionUserPost(inUser, inPage, 1, inSort, inPeriod, inCategory, inRoute) {}

protected:
    // The given fields, then the page and its filters.
    std::vector<FormField> _WithPage(std::vector<FormField> fields) const;
    // Static, because it depends on the reply alone and not on the page this action asked for.
    static void SetPost(const Ref<Response::ResponsePostInfo>& info);

private:
    // Private, yet still virtual: the subclasses replace it with their own request and cannot call
    // this one.
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    // The page and filters as requested. They are fixed at construction and are not updated from
    // the reply.
    int page;
    int pageNum;
    PostSort sort;
    RestrictPeriod period;
    RestrictCategory category;
    RestrictRoute route;
};

// The next two take the chosen entries, or with `inIsAll` every one, and then read the page.

class ActionUserPostReceive : public ActionUserPost {
public:
    ActionUserPostReceive(std::vector<int> inIds, bool inIsAll, int inPage, int inPageNum, PostSort inSort,
                          RestrictPeriod inPeriod, RestrictCategory inCategory, RestrictRoute inRoute);

    Ref<UserPostReceiveInfo> GetReceiveInfo() const { return info; }

    // Made together with the action, so it is not null before the run, just empty.
    Ref<UserPostReceiveInfo> info = Make<UserPostReceiveInfo>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void SetReceiveInfo(const Response::ResponsePostReceiveInfo& received);

    // Not sent when isAll is true.
    std::vector<int> ids;
    bool isAll;
};

class ActionUserPostSell : public ActionUserPost {
public:
    // Unlike receiving, selling lets the caller name the user.
    ActionUserPostSell(const Ref<UserProfile>& inUser, std::vector<int> inIds, bool inIsAll, int inPage, int inPageNum,
                       PostSort inSort, RestrictPeriod inPeriod, RestrictCategory inCategory, RestrictRoute inRoute);
    // Shorter form that passes 1 for inPageNum and moves the ids on.
    ActionUserPostSell(const Ref<UserProfile>& inUser, std::vector<int> inIds, bool inIsAll, int inPage,
                       PostSort inSort, RestrictPeriod inPeriod, RestrictCategory inCategory, RestrictRoute inRoute)
        : ActionUserPostSell(inUser, std::move(inIds), inIsAll, inPage, 1, inSort, inPeriod, inCategory, inRoute) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    // Ignored when isAll is true, as in the receiving action.
    std::vector<int> ids;
    bool isAll;
};

// What became of earlier post.
class ActionUserPostHistory : public MirrelAction {
public:
    // Derives from MirrelAction directly, since the history has neither filters nor a page in the
    // user data's Post.
    ActionUserPostHistory(const Ref<UserProfile>& inUser, int inPage, int inPageNum)
        : MirrelAction(inUser), page(inPage), pageNum(inPageNum) {}

    Ref<UserPostHistory> GetUserPostHistory() const { return userPostHistory; }

    // Exists from construction and is filled in place, so it may be fetched before the run and
    // read afterwards.
    Ref<UserPostHistory> userPostHistory = Make<UserPostHistory>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void SetPostHistory(const Response::ResponsePostHistory& reply);

    int page;
    int pageNum;
};

}  // namespace MrlApp::Parts
