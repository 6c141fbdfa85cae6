#pragma once

#include "server/game/Player.h"

namespace Server {

// The stand-in's own data: the files of content/server/, read as one record. See docs/content.md.
struct Setting {
    // One of the three.
    struct Gift {
        int item = 0;
        int deny = 0;
        int jewel = 0;
        int quantity = 1;
        FIELDS(item, deny, jewel, quantity);

        DataTypeValue Value() const;
    };
    using Gifts = std::vector<Gift>;

    struct Limits {
        // Seconds a point.
        int apSpan = 0, epSpan = 0, bpSpan = 0;
        int epMax = 0, bpMax = 0;
        int exteriorMax = 0, otomoStoreMax = 0;
        // How far items can enlarge those two, and how many of the item a step of that costs.
        int exteriorCeiling = 0, otomoStoreCeiling = 0, roomStepCost = 0;
        int advertsPerDay = 0;
        int warehouseStep = 0, warehouseStepJewel = 0, warehouseSteps = 0;
        // The levels at which these open.
        int exteriorLevel = 0, guildLevel = 0, exchangeLevel = 0;
        int pictureCount = 0;
        FIELDS(apSpan, epSpan, bpSpan, epMax, bpMax, exteriorMax, otomoStoreMax, exteriorCeiling, otomoStoreCeiling,
               roomStepCost, advertsPerDay, warehouseStep, warehouseStepJewel, warehouseSteps, exteriorLevel,
               guildLevel, exchangeLevel, pictureCount);
    };

    // The areas that a stage adds, and what each of them takes.
    struct Stage {
        std::vector<int> areas;
        int level = 1;
        int deny = 0;
        Gifts items;
        // In place of the money and the items; 0 for no such offer.
        int jewel = 0;
        FIELDS(areas, level, deny, items, jewel);
    };

    struct FarmPlan {
        std::vector<Stage> stages;
        int seasonDeny = 0;
        FIELDS(stages, seasonDeny);

        std::vector<int> AreasAt(int stage) const;
    };

    // The items that each sign stands for. A negative id is a flipped item.
    using Legend = OrderedMap<std::string, std::vector<int>>;

    // A picture of part of a farm, a character a cell.
    struct Patch {
        std::array<int, 2> at{};
        std::vector<std::string> rows;
        // On top of the common one.
        Legend legend;
        FIELDS(at, rows, legend);
    };

    // How a farm and its farmer start out.
    struct Homestead {
        int stage = 1;
        std::vector<std::string> patches;
        // Any opens the sub farm.
        std::vector<std::string> subPatches;
        // Costume id and colour, in the order in which they are put on.
        std::vector<std::array<int, 2>> outfit;
        std::string guild;
        int picture = 1;
        FIELDS(stage, patches, subPatches, outfit, guild, picture);
    };

    // A companion that a new player starts with, beside those of the patches: on the main farm at that cell, or
    // in the deposit without one.
    struct Lodger {
        int item = 0;
        int level = 1;
        int rank = 0;
        std::vector<int> at;
        FIELDS(item, level, rank, at);
    };

    struct NewPlayer : Homestead {
        Gifts gifts;
        int food = 0;
        int guildTickets = 0;
        std::vector<int> costumes;
        std::vector<int> quests;
        std::vector<Lodger> companions;
        FIELDS_AFTER(Homestead, gifts, food, guildTickets, costumes, quests, companions);
    };

    struct Neighbour : Homestead {
        std::string name;
        std::string key;
        std::string comment;
        int level = 1;
        int weeklyExp = 0;
        int day = 0;
        FIELDS_AFTER(Homestead, name, key, comment, level, weeklyExp, day);
    };

    struct Milestone {
        int days = 0;
        Gifts gifts;
        FIELDS(days, gifts);
    };

    struct Bonuses {
        Gifts daily, serial, regist;
        std::vector<Milestone> total;
        // One of them on every so many login days.
        Gifts random;
        int randomEvery = 1;
        Milestone comeback;
        Gift visit;
        FIELDS(daily, serial, regist, total, random, randomEvery, comeback, visit);
    };

    // Alchemy: a price is paid in `payType` (1 gems, 2 piyometal, 3 raid points, 4 tickets, 5 the shop's item) and
    // draws `count` prizes, each from the package of a prize chosen by rate among those with stock left.
    struct AlchemyPrice {
        int id = 0;
        int payType = 1;
        int spType = 0;
        int price = 0;
        int count = 1;
        bool isOmake = false, isPlural = false, isPriceDown = false;
        // Draws a day, and draws in all; 0 for none.
        int limitDaily = 0, limitCount = 0;
        // Comes with each draw of the price.
        Gifts bonus;
        FIELDS(id, payType, spType, price, count, isOmake, isPlural, isPriceDown, limitDaily, limitCount, bonus);
    };
    struct AlchemyPrize {
        int rarity = 0;
        int package = 0;
        float rate = 0;
        float platinumRate = 0;
        // Prizes in all; 0 for no end.
        int stock = 0;
        int cmFlag = 0;
        std::string desc;
        FIELDS(rarity, package, rate, platinumRate, stock, cmFlag, desc);
    };
    struct AlchemyShop {
        int id = 0;
        std::string name, desc, banner, logo;
        int type = 1;
        int farmItemId = 0;
        int priority = 0;
        std::vector<std::string> priceBanners, priceDescs;
        std::vector<AlchemyPrice> prices;
        std::vector<AlchemyPrize> prizes;
        FIELDS(id, name, desc, banner, logo, type, farmItemId, priority, priceBanners, priceDescs, prices, prizes);
    };

    // Guilds: what a level takes and holds, the facilities, and the guilds that the world starts with.
    struct GuildPlan {
        struct Level {
            // Guild points in all.
            int points = 0;
            int capacity = 5;
            int apBonus = 0;
            FIELDS(points, capacity, apBonus);
        };
        struct Facility {
            std::string name, desc;
            int maxLv = 5;
            // Tickets a level.
            int cost = 10;
            // The effect, a level.
            int value = 1;
            FIELDS(name, desc, maxLv, cost, value);
        };
        // Members are the neighbours who name the guild; the master is one of them.
        struct Seed {
            std::string name, key, comment, master;
            int points = 0;
            std::vector<int> facilityLevels;
            // Writer and text.
            std::vector<std::array<std::string, 2>> board;
            std::vector<std::string> logs;
            // Invites every new player.
            bool invites = false;
            // Turns every application down, as its comment says.
            bool declines = false;
            FIELDS(name, key, comment, master, points, facilityLevels, board, logs, invites, declines);
        };
        std::vector<Level> levels;
        std::vector<Facility> facilities;
        std::vector<Seed> seeds;
        // Guild points a ticket.
        int ticketPoints = 10;
        FIELDS(levels, facilities, seeds, ticketPoints);
    };

    Limits limits;
    FarmPlan mainFarm, subFarm;
    Legend legend;
    OrderedMap<std::string, Patch> patches;
    NewPlayer newPlayer;
    // The first is the guide, who keeps the sample farm and is in no ranking.
    std::vector<Neighbour> neighbours;
    // From the guide, on a new player's board.
    std::string welcome;
    Bonuses bonuses;
    // By their keys in the replies. An address is relative to the stand-in's own.
    OrderedMap<std::string, std::string> addresses, notations;
    std::vector<AlchemyShop> alchemyShops;
    GuildPlan guildPlan;
    FIELDS(limits, mainFarm, subFarm, legend, patches, newPlayer, neighbours, welcome, bonuses, addresses, notations,
           alchemyShops, guildPlan);

    // Read on first use. Throws DataError.
    static const Setting& Get();

    const FarmPlan& PlanOf(FarmNo no) const { return no == FarmNo::Main ? mainFarm : subFarm; }
};

}  // namespace Server
