#pragma once

#include "common/Prelude.h"

// The numbers are part of the tutorial table's format.
namespace MrlApp::Parts::Tutorial {

// No tutorial starts by Pack.
NAMED_ENUM(WakeupType, std::uint8_t, Unkown, Scene, QuestReceive, Pack);

// Unkown shows no overlay.
NAMED_ENUM(GuideType, std::int16_t, Unkown, Normal, Wipe);

// Manual keeps the target of the step before.
NAMED_ENUM(TargetType, std::uint8_t, Unkown, None, UIObject, UIItemObject, FarmObject, Manual, FunctionStart, FarmArea,
           FarmPut);

NAMED_ENUM(IconType, std::uint8_t, Unkown, None, Cursor, TapIcon, SwipeIcon, PinchInIcon, PinchOutIcon, TypeMax);

// What a screen reports itself as.
NAMED_ENUM(SceneNo, std::int16_t, Unkown, Farm_Home, Quest_Top, Quest_List, Quest_Task_List, Warehouse, Post,
           Modal_Comic, Modal_Item_Detail, Farm_Put, Modal_Farm_LevelUp, Modal_Farm_Extend, Warehouse_ItemUse,
           Post_Receive, AP_Recovery_Home, Store, Modal_Store_BuyItem, Modal_Quest_Clear, Modal_Get_Reward,
           Modal_SellingCheck);

// The features that can be locked until a tutorial is cleared.
NAMED_ENUM(LockNo, std::uint8_t, Unkown, MainMenu, Profile, Warehouse, Quest, Craft, Shop, Store, Renkin, Explore,
           Otomo, Post, Mission, OtherMenu, MyHome, PiyoHouse, Guild, PointExchange, Zukan, Help, OtherUser, Option,
           DataLink, GoTitle, Daily, FoodIcon, APIcon, EPIcon, BPIcon, BuyIJewelcon, PRBanner, FarmBoardIcon, InfoIcon,
           AutoWartering, RaidIcon, EventIcon, Ranking);

}  // namespace MrlApp::Parts::Tutorial
