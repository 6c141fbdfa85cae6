/*
 * Derives the craft and exchange actions from one base that owns the recipe list and two
 * coroutines. An action overrides _ASyncExecuteCoroutine to pick the command and, for making,
 * whether otomos are replaced; the rest of the work is done in _List or _Make. The result object
 * exists from construction and is filled when the reply arrives.
 */
#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"
#include "data/user/UserCraft.h"

namespace MrlApp::Parts {

// Crafting and the point exchange both deal in recipes. Each action answers with its list of them, and saves nothing.
class ActionCraft : public MirrelActionBase {
public:
    // The ids are sent joined by commas, 5 and 8 as "5,8"; with no ids the field goes out empty.
    explicit ActionCraft(std::vector<int> ids = {}) : idList(std::move(ids)) {}

    Ref<UserCraft> GetUserCraft() const { return userCraft; }

    Ref<UserCraft> userCraft = Make<UserCraft>();

protected:
    // Tells _Make whether to hand the reply's otomos to ActionUserOtomo. The exchanges pass
    // Ignore, so otomos in their replies go unused.
    enum class Otomos { Ignore, Replace };

    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override { return _List(operation, "sm_craft.php"); }
    Routine _List(Ref<MirrelOperation> operation, std::string command);
    Routine _Make(Ref<MirrelOperation> operation, std::string command, int id, int times, Otomos otomos);

private:
    void SetCraft(const Ref<Response::Craft>& craft);

    std::vector<int> idList;
};

// The base keeps an empty id list here, as _Make sends a single id and a number of times instead.
class ActionCraftMake : public ActionCraft {
public:
    ActionCraftMake(int inId, int inTimes) : id(inId), times(inTimes) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override {
        return _Make(operation, "sm_craft_make.php", id, times, Otomos::Replace);
    }

    int id;
    int times;
};

class ActionExchangeItemForPoint : public ActionCraft {
public:
    using ActionCraft::ActionCraft;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override {
        return _List(operation, "sm_exchange_item_for_point.php");
    }
};

// Inherits the listing action, but its override replaces that request: running it sends the exe
// command, and the list is refreshed from that reply.
class ActionExchangeItemForPointExe : public ActionExchangeItemForPoint {
public:
    ActionExchangeItemForPointExe(int inId, int inTimes) : id(inId), times(inTimes) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override {
        return _Make(operation, "sm_exchange_item_for_point_exe.php", id, times, Otomos::Ignore);
    }

    int id;
    int times;
};

class ActionExchangePointForItem : public ActionCraft {
public:
    using ActionCraft::ActionCraft;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override {
        return _List(operation, "sm_exchange_point_for_item.php");
    }
};

class ActionExchangePointForItemExe : public ActionExchangePointForItem {
public:
    ActionExchangePointForItemExe(int inId, int inTimes) : id(inId), times(inTimes) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override {
        return _Make(operation, "sm_exchange_point_for_item_exe.php", id, times, Otomos::Ignore);
    }

    int id;
    int times;
};

}  // namespace MrlApp::Parts
