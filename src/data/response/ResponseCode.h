#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types::Response {

// Above 0 the command was refused; below 0 the system failed. Some names share a value.
NAMED_ENUM(
    ResponseCode, int, Ok = 0, TrialUserProhibit = 400, Ng_ip_duplicate = 500, Ng_farmap_shortage = 1000,
    NgDenyShortage = 1001, Ng_food_shortage = 1002, Ng_jewel_shortage = 1003, NgFuncitemUnusable = 1004,
    Ng_stop_modify_myfarm = 1005, NgWarehouseFull = 1006, Ng_general_user_invalid = 1007, NgHelpApShortage = 1008,
    Ng_no_place = 1009, NgApOver = 1010, NgHelpApTotalShortage = 1011, Ng_no_place2 = 1012, Ng_no_place3 = 1013,
    Ng_ep_shortage = 1014, NgEpOver = 1015, NgBpOver = 1017, NgFoodOver = 1018, NgGachaTicketOver = 1020,
    NgApMaxOver = 1021, NgEpMaxOver = 1022, NgBpMaxOver = 1023, NgFoodMaxOver = 1024, NgApMax = 1031, NgEpMax = 1032,
    NgBpMax = 1033, NgFoodMax = 1034, NgExteriorFull = 1200, NgExteriorTimeLimit = 1201, NgExteriorStore = 1202,
    NgOtomoStoreFull = 1300, Ng_otomo_store_time_limit = 1301, Ng_otomo_store_ng_status = 1302, NgShortage = 1400,
    NgNotFound = 1401, NgNotUsed = 1402, NgItemNotFound = 1403, NgOver = 1404, NgNeedNot = 1405, NgCannnot = 1406,
    NgIdInvalid = 1407, NgInvalid = 1408, NgRequestInvalid = 1409, NgFail = 1450, NgFuncitemUnusableOk = 1500,
    NgUserProfileBirthSet = 1510, NgUserProfileNameSet = 1511, NgAdRecoverCountOver = 1520, NgPresent = 1600,
    NgHelp = 1700, NgTextEmpty = 2000, NgTextLong = 2001, NgTextNotPrint = 2002, NgTextNgWord = 2003,
    NgTextUseSystem = 2004, Ng_recv_request_reply = 3000, Ng_send_request_repeal = 3001, Ng_lost_item = 4000,
    NgMarketLock = 5000, NgMarketNotExist = 5001, NgMarketQuantityInvalid = 5002, NgMarketLimitOver = 5003,
    NgMarketShiftInvalid = 5004, NgMarketPosInvalid = 5005, NgMarketIdInvalid = 5006, Ng_not_guild_member = 10000,
    Ng_belong_guild_member = 10002, Ng_not_exist_guild = 10004, Ng_max_guild_member = 10003, Ng_not_time_later = 10006,
    Ng_already_request_guild = 10008, Ng_already_clear = 11006, NgNotNeedUse = 11007, Ng_not_have_item = 11008,
    Ng_item_shortage = 11009, Ng_already_complete = 11010, Ng_time_over = 11012, Ng_change_master = 11014,
    Ng_not_in_deck = 11011, Ng_already_in_deck = 11013, Ng_no_otomo_data = 11014, Ng_not_capture = 11015,
    Ng_over_num = 11016, Ng_event_lock = 11017, Ng_no_invite = 11018, Ng_no_request = 11019,
    Ng_drop_guild_master = 11020, Ng_no_guild = 11021, Ng_event_end_explore_kick = 11022, Ng_no_raiddata = 11023,
    Ng_already_raid_subdue = 11024, Ng_bp_shortage = 11025, Ng_not_support_otomo = 11026, Ng_target_weak = 11027,
    Ng_equip_overlimit = 11028, Ng_no_raidentry = 11029, Ng_raidboss_locked = 11030, Ng_raid_help_cancel_free = 11031,
    Ng_raid_help_cancel_guild = 11032, Ng_raid_help_cancel_damage = 11033, Ng_raid_help_cancel_free_recover = 11035,
    Ng_raid_escaped = 11034, Ng_raid_help_cancel_mine = 11036, Ng_battle_use_tool = 11037, Ng_event_reward_over = 12000,
    Ng_not_user_comeback = 13000, Ng_otomo_store_request_iid = 14000, Ng_otomo_store_less_item = 14001,
    NgQuestReceived = 15001, NgQuestClear = 15002, NgQuestNotExist = 15003, NgQuestNotClear = 15004,
    NgQuestRewardReceived = 15005, NgEquipOverLimitId = 16029, NgEquipOverLimitCostume = 16030,
    NgAccountUsernameUse = 20001, NgAccountUsernamePassword = 20002, NgAccountNotFound = 20003, NgClientGeneral = -1,
    NgWaitingResponse = -10, NgFatalError = -20, Invalid_node = -1001, Alloc_node = -1002,
    Node_has_already_registered = -1003, User_does_not_exist = -1004, User_has_already_registered = -1005,
    Input_data_fault = -1006, Session_timeout = -1007, NgSmUpdateInsert = -1008, UserNotExist = -1009,
    TimeError = -1010, ValidationError = -2000, Vkey_error = -2001, Invalid_action_name = -2002,
    DataversionUpdated = -2003, Farm_item_error = -2004, Profile_error = -2005, Farm_item_not_found = -2006,
    Farm_item_expire = -2007, Farm_item_time_out = -2008, SecurityError = -2010, SecurityTimeError = -2011,
    AppversionUpdated = -2012, AppversionUpdated2 = -2013, AppversionUpdated3 = -2014,
    Album_quantity_farm_error = -2101, Album_quantity_explore_error = -2102, Album_quantity_costume_error = -2103,
    NgQuestTaskNotReceived = -2501, NgQuestTaskItemNotFound = -2502, NgQuestTaskItemShortage = -2503,
    NgQuestTaskQuantityInvalid = -2504, NgQuestInvalid = -2505, NgQuestTaskSkipInvalid = -2506,
    NgQuestTaskSkipJewelShort = -2507, NotSupportTerminal = -3000, NotSupportAction = -3000, VersionNotExist = -4000,
    Adodb_error = -5000, Db_hostinfo = -5001, Apc_data_error = -6000, Library_error = -8000, Platform_api_error = -8001,
    Portal1_api_error = -8002, Portal2_api_error = -8006, Portal3_api_error = -8007, MaintenanceMode = -9000,
    User_access_denied = -9001, User_regist_limit = -9002, Block_by_user = -9003, Farm_item_locked = -9010,
    Ng_not_guild_master = -10001, Ng_not_delete_authority = -10005, Ng_not_invite_guild = -10007, NgNoData = -11000,
    Ng_not_select_data = -11001, Ng_over_select_data = -11002, Ng_already_result = -11003, Ng_not_result = -11004,
    Ng_no_clear = -11005, Insert_error = -11006, Update_error = -11007, Ng_valid_deck = -11008, NgInvalidType = -11009,
    NgNoDataAttach = -11100, Oauth_error = -19999, No_cache_data = -29999, AppVersionUpdate = -30001,
    DataVersionUpdate = -30002, SvkeyError = -40001, NgMessage = -50001, Ng_fantastic = -89999,
    Develop_member_error = -99996, Syntax = -99997, SyntaxError = -99998, Syntax2 = -99999);

// How a payload is encoded. The client speaks JsonGzip and plain JSON only.
NAMED_ENUM(SerializeType, std::uint8_t, Unknown, Json, MsgPackCli, MessagePack, Debug = 9, JsonGzip = 11,
           MsgPackCliGzip, MessagePackGzip, JsonLZ4 = 21, MsgPackCliLZ4, MessagePackLZ4);

}  // namespace MrlApp::Types::Response

namespace MrlApp::Types {
using Response::ResponseCode;
using Response::SerializeType;
}  // namespace MrlApp::Types
