/*
 * Three list requests about the premium currency share one template base, which keeps the
 * requested range, both balances and the received rows. A derived class fixes the row type and
 * supplies the coroutine that the base leaves open. A caller passes a start and, if it likes, a
 * count, runs the action, and then reads the page from the action's own fields.
 */
#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

// Where premium currency came from or went to.
NAMED_ENUM(JewelUsePlace, int, Unknown, OutgoExpire, Buy, OutgoBuy, OutgoUnlock, OutgoTaskSkip, OutgoBattle, Post,
           OutgoPosetSend, OutgoBuyFunction, OutgoGacha, OutgoFarmAreaExtend, Quest, Craft, OutgoCraft, OutgoOther,
           Manage = 98, OutgoManage);

// The amount is split into three parts here, while an outgoing entry has a single figure.
struct JewelHistoryIncomeItem : Object {
    int id = 0;
    // Empty braces give 0, which is Unknown.
    JewelUsePlace usePlace{};
    int usePay = 0;
    int useExtra = 0;
    int useFree = 0;
    std::string note;
    int registTime = 0;
    int expireTime = 0;
};

struct JewelHistoryOutgoItem : Object {
    int id = 0;
    JewelUsePlace usePlace{};
    int usePoint = 0;
    std::string note;
    int registTime = 0;
};

struct JewelExpireListItem : Object {
    int id = 0;
    int type = 0;
    int issue = 0;
    int point = 0;
    int registTime = 0;
    int expireTime = 0;
};

// One page of a list about the premium currency. These actions do not flush the change log.
template <class Item>
class ActionJewelPage : public MirrelAction {
public:
    static constexpr int COUNT_DEFAULT = 10;

    explicit ActionJewelPage(int inStart, int inCount = COUNT_DEFAULT) : start(inStart), count(inCount) {}

    const std::vector<Ref<Item>>& GetHistories() const { return Items; }

    // The paid and the free balance.
    int balance = 0;
    int balanceFree = 0;
    // The length of the whole list.
    int countAll = 0;
    std::vector<Ref<Item>> Items;

protected:
    // The reply type is a separate parameter because the row type does not determine it. The
    // command is taken by value, so the coroutine keeps its own copy while it is suspended.
    template <class Reply>
    Routine _Read(std::string command);

private:
    int start;
    int count;
};

class ActionJewelHistoryIncome : public ActionJewelPage<JewelHistoryIncomeItem> {
public:
    using ActionJewelPage::ActionJewelPage;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

class ActionJewelHistoryOutgo : public ActionJewelPage<JewelHistoryOutgoItem> {
public:
    using ActionJewelPage::ActionJewelPage;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

class ActionJewelExpireList : public ActionJewelPage<JewelExpireListItem> {
public:
    using ActionJewelPage::ActionJewelPage;

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
