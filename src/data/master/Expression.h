#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"

namespace MrlApp::Types::Master {

// An amount: a fixed number, or else a formula.
struct ExNum {
    bool isCountable = true;
    int num = 0;
    std::string expr;
    FIELDS(isCountable, num, expr);

    bool IsValid() const { return num != 0 || !expr.empty(); }
    bool IsNumValid() const { return num != 0; }
    static bool IsNumValid(const ExNum* amount) { return amount && amount->IsNumValid(); }
    std::string Num() const { return isCountable ? std::to_string(num) : expr; }
};

// A formula or a condition. The flags say what the body contains, so that readers can skip it.
struct Expression {
    bool isEmpty = true;
    bool isDelete = false;
    bool isNow = false;
    bool isOtomoLimit = false;
    std::string body;
    FIELDS(isEmpty, isDelete, isNow, isOtomoLimit, body);
};

// What a change, an operation or an attachment produces.
struct ChangeItem {
    int farmItemId = 0;
    ExNum Num;
    Expression Expr;
    FIELDS(farmItemId, Num, Expr);
};

struct ChangeItems {
    std::vector<int> farmItemIds;
    ExNum Num;
    Expression Expr;
    FIELDS(farmItemIds, Num, Expr);
};

// When a rule applies.
struct ItemCondition {
    // In percent.
    std::uint8_t rate = 100;
    // 0 for any.
    std::uint8_t season = 0;
    // The item's counter that holds the percentage instead, or negative.
    std::int16_t ctRate = -1;
    Expression Expr;
    FIELDS(rate, season, ctRate, Expr);
};

struct OpenConditionBase {
    Expression QuestClear;
    Expression QuestReceive;
    Expression QuestReceiveOnly;
    Expression AlbumKindId;
    Expression HaveItemId;
    FIELDS(QuestClear, QuestReceive, QuestReceiveOnly, AlbumKindId, HaveItemId);
};

struct CloseConditionBase {
    Expression QuestClear;
    Expression AlbumKindId;
    Expression HaveItemId;
    FIELDS(QuestClear, AlbumKindId, HaveItemId);
};

}  // namespace MrlApp::Types::Master
