#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"
#include "data/enums/ListEnums.h"
#include "data/user/StoreExtendInfo.h"

// The chicks' house, a store for decorations that only the server knows in full. Every action here ends by putting
// one page of it into the user data.
namespace MrlApp::Parts {

struct FormField;

// Lists a page. No categories stand for all.
class ActionExterior : public ActionFarm {
public:
    using Categories = std::vector<ExteriorCategory>;

    ActionExterior(Categories categories, int page, SortType sort, const Ref<ActionFarmParam>& param = {})
        : ActionExterior(std::move(categories), page, 1, sort, param) {}
    ActionExterior(Categories categories, int page, int pageNum, SortType sort, const Ref<ActionFarmParam>& param = {});

    Ref<StoreExtendInfo> extendInfo = Make<StoreExtendInfo>();

protected:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void SetExterior(const Ref<Response::ResponseExterior>& exterior);
    // The page to show afterwards, and then the command's own fields.
    std::vector<FormField> PageFields(const std::vector<FormField>& more) const;

private:
    Categories category;
    int page;
    int pageNum;
    SortType sort;
};

class ActionExteriorExtend : public ActionExterior {
public:
    ActionExteriorExtend(Categories categories, int page, SortType sort)
        : ActionExterior(std::move(categories), page, sort) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

// Takes items out, onto a farm or into the warehouse.
class ActionExteriorPick : public ActionExterior {
public:
    ActionExteriorPick(UserFarmItemLocate to, const Ref<ActionFarmParam>& param, Categories categories, int page,
                       SortType sort)
        : ActionExterior(std::move(categories), page, sort, param), locate(to) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    UserFarmItemLocate locate;
};

class ActionExteriorSell : public ActionExterior {
public:
    ActionExteriorSell(const Ref<ActionFarmParam>& param, Categories categories, int page, int pageNum, SortType sort)
        : ActionExterior(std::move(categories), page, pageNum, sort, param) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

class ActionExteriorStore : public ActionExterior {
public:
    ActionExteriorStore(UserFarmItemLocate from, const Ref<ActionFarmParam>& param, Categories categories, int page,
                        SortType sort)
        : ActionExterior(std::move(categories), page, sort, param), locate(from) {}

    // Tells the house's own refusals from other server errors.
    bool checkServerError(const Ref<Response::ResponseBase>& response) override;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    UserFarmItemLocate locate;
};

}  // namespace MrlApp::Parts
