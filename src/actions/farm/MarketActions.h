#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"
#include "data/user/SharedList.h"
#include "data/user/UserMarket.h"

namespace MrlApp::Parts {

// The market sells for the game's money. Each of its actions flushes the change log and answers with the offers.
// This one only reads them; a success leaves its result Unexecuted, unless the flush has marked it Ok.
class ActionMarket : public ActionFarm {
public:
    ActionMarket();

    Ref<UserMarket> GetUserMarket() const { return userMarket; }
    const std::vector<Ref<BuyItem>>& GetBuyItems() const { return userMarket->BuyItems; }

    Ref<UserMarket> userMarket = Make<UserMarket>();

protected:
    void SetMarket(const Ref<Response::Market>& market);

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) final;
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// Buys into the warehouse.
class ActionMarketBuy : public ActionMarket {
public:
    ActionMarketBuy(int inId, int inQuantity) : id(inId), quantity(inQuantity) {}

protected:
    // Lists the purchases and puts them into the warehouse.
    void SetWarehouseResult(const std::vector<Ref<Response::UserWarehouseItemInsert>>& rows);

    int id;
    int quantity;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// A cell and a direction.
struct RequestMarketBuyFarmPickItem : Object {
    int x = 0;
    int y = 0;
    int d = 0;
    FIELDS(x, y, d);

    RequestMarketBuyFarmPickItem() = default;
    RequestMarketBuyFarmPickItem(int x, int y, int d) : x(x), y(y), d(d) {}
};

struct RequestMarketBuyFarmPick : Object {
    std::vector<Ref<RequestMarketBuyFarmPickItem>> items;
    FIELDS(items);
};

// Buys one item for each placement, straight onto a farm. The farm result lists them.
class ActionMarketBuyFarmPick : public ActionMarketBuy {
public:
    static constexpr int NumPosElement = 3;
    using Placements = std::vector<Ref<RequestMarketBuyFarmPickItem>>;
    // Rows of x, y and direction.
    using Grid = std::vector<std::vector<int>>;

    ActionMarketBuyFarmPick(int inId, Placements inItems, UserFarmItemLocate inLocate)
        : ActionMarketBuy(inId, 1), items(std::move(inItems)), locate(inLocate) {}
    ActionMarketBuyFarmPick(int inId, Grid inPositions, UserFarmItemLocate inLocate)
        : ActionMarketBuy(inId, 1), positions(std::move(inPositions)), locate(inLocate) {}

protected:
    // The placements as they are sent. Throws ActionException for a malformed grid.
    std::string _Deploy() const;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    Placements items;
    Grid positions;
    UserFarmItemLocate locate;
};

// Buys an item and attaches it to one on the main farm.
class ActionMarketBuyFarmAttach : public ActionMarketBuyFarmPick {
public:
    ActionMarketBuyFarmAttach(int inId, Placements inItems, int inAssetId)
        : ActionMarketBuyFarmPick(inId, std::move(inItems), UserFarmItemLocate::Farm), assetId(inAssetId) {}
    ActionMarketBuyFarmAttach(int inId, Grid inPositions, int inAssetId)
        : ActionMarketBuyFarmPick(inId, std::move(inPositions), UserFarmItemLocate::Farm), assetId(inAssetId) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    int assetId;
};

// Marks offers as seen.
class ActionMarketRead : public ActionMarket {
public:
    explicit ActionMarketRead(const SharedList<int>& ids) : idList(ids) {}

protected:
    Routine _MarkRead(std::string command);

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation>) override { return _MarkRead("sm_market_read.php"); }

    SharedList<int> idList;
};

}  // namespace MrlApp::Parts
