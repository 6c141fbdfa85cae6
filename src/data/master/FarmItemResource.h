/*
 * Holds the drawing data of farm items as plain records, plus two tables for looking them up. A
 * FarmItemResource carries its parameter, idle, aura and window blocks by value, so the blocks
 * exist even for an item that has no aura or window; the sign of one number in the block tells
 * whether it counts. FarmItemResourceTable finds a record by id and gives null when there is none,
 * while FarmItemResourceIndexTable only answers whether a resource exists.
 */
#pragma once

#include "common/Prelude.h"
#include "data/Position.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// How an item is drawn.
struct FarmItemResource : Object {
    struct ParamData {
        float scale = 1;
        std::int16_t folderNo = 0;
        std::int16_t packNo = 0;
        std::int16_t shadowFarm = 0;
        std::int16_t shadowExplore = 0;
        bool isGround = false;
        PositionInt16 ofsIcon;
        PositionInt16 ofsExp;
        PositionInt16 ofsHp;
        PositionInt16 ofsEff;
        PositionInt16 ofsEffA;
        PositionInt16 ofsEffB;
        std::int16_t effAId = 0;
        std::int16_t effBId = 0;
        bool isSpAnim = false;
        FIELDS(scale, folderNo, packNo, shadowFarm, shadowExplore, isGround, ofsIcon, ofsExp, ofsHp, ofsEff, ofsEffA,
               ofsEffB, effAId, effBId, isSpAnim);
    };

    // The schedule of idle animations.
    struct FrameData {
        struct NodeData {
            bool isWalk = false;
            std::int16_t anm = 0;
            std::int16_t min = 0;
            std::int16_t max = 0;
            std::int16_t rate = 0;
            float speed = 0;
            FIELDS(isWalk, anm, min, max, rate, speed);
        };

        std::int16_t num = 0;
        std::int16_t rateMax = 0;
        std::int16_t stopNum = 0;
        std::int16_t stopRateMax = 0;
        std::int16_t stopAnm = 0;
        std::int16_t stopAnmLast = 0;
        std::vector<NodeData> Node;
        FIELDS(num, rateMax, stopNum, stopRateMax, stopAnm, stopAnmLast, Node);
    };

    struct AuraData {
        // Starts at -1 because IsAura accepts 0 as a real aura; a default of 0 would turn an item
        // without aura data into one that has an aura.
        std::int16_t no = -1;
        std::int16_t walk1 = 0;
        FIELDS(no, walk1);
    };

    struct WindowData {
        // -1 means that there is no window, while animation 0 already counts as one.
        std::int16_t anm = -1;
        std::int16_t repeat = 0;
        std::int16_t type = 0;
        FIELDS(anm, repeat, type);
    };

    int resourceId = 0;
    int resNo = 0;
    std::string thumbnail;
    ParamData Param;
    FrameData Frame;
    AuraData Aura;
    WindowData Window;
    FIELDS(resourceId, resNo, thumbnail, Param, Frame, Aura, Window);

    bool IsAura() const { return Aura.no >= 0; }
    bool IsWindow() const { return Window.anm >= 0; }
};

struct FarmItemResourceTable : Object {
    std::vector<Ref<FarmItemResource>> Items;
    FIELDS(Items);

    Ref<FarmItemResource> GetItem(int id) const { return Lookup::Direct(Items, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

struct FarmItemResourceIndexTable : Object {
    std::vector<int> indexes;
    FIELDS(indexes);

    // A negative position means that the resource is absent. Position 0 is a hit, so the test has
    // to be >= 0 and not > 0.
    bool isExist(int resourceId) const { return Lookup::PositionOf(indexes, resourceId) >= 0; }
};

}  // namespace MrlApp::Types::Master
