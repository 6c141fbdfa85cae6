/*
 * Builds the rows that replies carry from a player's stored state. UserProfile is the centre: the
 * Fill helpers each write their own fields of one fresh row, and ShortProfile is derived from the
 * result. UpdateItemData sends that profile together with the farms, the items the running command
 * has changed, their companions and the visitors. Two players meet in OwnerProfile, which shows
 * one to the other and also serves Visitors.
 */
#include "server/game/Replies.h"

#include "data/rules/MirrelYear.h"
#include "server/game/EventEntries.h"
#include "server/game/Farms.h"
#include "server/game/GuildHall.h"
#include "server/game/Masters.h"
#include "server/game/Setting.h"
#include "server/game/Social.h"
#include "server/game/StoreRoom.h"

namespace Server::Replies {

namespace {

constexpr int NeutralPercent = 100;
// The client takes any stage above 100 for the end.
constexpr int NoFurtherStage = MostAreas + 1;

void FillGauge(const Player& player, GaugeKind kind, int& value, int& span, int& left, int& since) {
    // GaugeOf brings the stored gauge up to the present; the profile's own fields may be behind.
    const Gauge& gauge = player.GaugeOf(kind);
    value = gauge.value;
    span = Player::GaugeSpan(kind);
    since = gauge.since;
    // Seconds until the next point, and 0 once full. With since 1000, a span of 180 and now 1060,
    // 120 are left.
    left = value < player.GaugeMax(kind) ? since + span - player.request.now : 0;
}

void FillGauges(ResponseUserProfile& row, const Player& player) {
    const auto& level = LevelMaster(player.profile.level);
    FillGauge(player, GaugeKind::Ap, row.farm_ap_cur, row.farm_ap_gain_span, row.farm_ap_gain_left, row.farm_ap_time);
    FillGauge(player, GaugeKind::Ep, row.expl_ap_cur, row.expl_ap_gain_span, row.expl_ap_gain_left, row.expl_ap_time);
    FillGauge(player, GaugeKind::Bp, row.bp_cur, row.bp_date_span, row.bp_gain_left, row.bp_time);
    // The AP maximum goes out in its parts, from level, extension and guild, while EP and BP are
    // sent as the finished GaugeMax.
    row.farm_ap_max_base = level.maxAp;
    row.farm_ap_max_extend = player.profile.apExtend;
    row.add_farm_ap_by_guild = GuildHall::ApBonusOf(player);
    row.expl_ap_max = player.GaugeMax(GaugeKind::Ep);
    row.bp_max = player.GaugeMax(GaugeKind::Bp);
    row.help_ap_max = Relations::HelpsInAll;
    row.food_cur = player.profile.food;
    row.food_max_base = level.maxFeedStorageSize;
    row.food_max_extend = player.profile.foodExtend;
    row.recover_hp_per_care = level.recoveryOtomoHpCare;
    row.recover_hp_per_day = level.recoveryOtomoHpDay;
}

void FillIdentity(ResponseUserProfile& row, const Player& player) {
    const Profile& profile = player.profile;
    row.member_id = player.MemberId();
    row.member_permit = profile.permit;
    row.public_search_key = profile.searchKey;
    row.nickname = profile.nickname;
    // A farm's name may change once after it was first given.
    row.is_nickname_change = !profile.hasChangedNickname;
    row.comment = profile.comment;
    row.url_info = player.request.baseUrl + Setting::Get().addresses.at("url_info");
    row.user_total_days = profile.loginDays;
    row.tutorial_end_flg = profile.isTutorialEnd;
    // Quests, and with them the events, open once the tutorial has handed out the first ones.
    row.is_start_quest_receivable = profile.isTutorialEnd || !player.Part<QuestLog>().quests.empty();
    row.is_birthday_regist = profile.birthday != 0;
    row.birth = profile.birthday;
    row.guild_join_time = profile.guildJoinTime;
    row.is_send_gift = !profile.guild.empty();
    row.current_time = player.request.now;
}

void FillBalances(ResponseUserProfile& row, const Profile& profile) {
    row.farm_level = profile.level;
    row.farm_exp = profile.exp;
    row.total_day_count = profile.day;
    row.deny = profile.deny;
    row.jewel = profile.jewel;
    row.stone_balance = profile.stone;
    row.friendship = profile.friendship;
    row.gacha_ticket = profile.gachaTicket;
    row.point = profile.point;
    row.evp = profile.evp;
    row.rp = profile.rp;
}

void FillCapacities(ResponseUserProfile& row, const Player& player) {
    const Profile& profile = player.profile;
    const auto& limits = Setting::Get().limits;
    row.equip_block = LevelMaster(profile.level).maxEquipSlot;
    row.warehouse_max = player.WarehouseMax();
    row.warehouse_num = player.WarehouseCount();
    // Steps still for sale: with 10 steps of 20 and 60 bought, 10 - 3 leaves 7. Extensions beyond
    // the last step give 0, not a negative count.
    row.warehouse_extend_rt =
        std::max(limits.warehouseSteps - Divide(profile.warehouseExtend, limits.warehouseStep), 0);
    // Once no step is left, this and the final maximum both equal the present one. Before that,
    // 100 places with 7 steps of 20 to go give 120 next and 240 at the end.
    row.warehouse_extend_next = row.warehouse_max + (row.warehouse_extend_rt > 0 ? limits.warehouseStep : 0);
    row.warehouse_extend_max = row.warehouse_max + row.warehouse_extend_rt * limits.warehouseStep;
    row.warehouse_extend_jewel = limits.warehouseStepJewel;
    row.exterior_max = StoreRoom::Exterior(player).Capacity();
    row.otomo_store_max = StoreRoom::OtomoStore(player).Capacity();
    row.is_exist_sub_farm = player.Part<Land>().Find(FarmNo::Sub) != nullptr;
    row.is_exterior_open = profile.level >= limits.exteriorLevel;
    row.is_guild_open = profile.level >= limits.guildLevel;
    row.is_exchange_open = profile.level >= limits.exchangeLevel || profile.hasHadPoints;
}

void FillEffects(ResponseUserProfile& row, const Profile& profile, int now) {
    // An expiry that has passed goes out as 0, so old times can stay in the profile without being
    // cleared. The second of expiry itself counts as over.
    const auto whileRunning = [now](int until) { return until > now ? until : 0; };
    row.watering_auto_expire_time = whileRunning(profile.wateringAutoUntil);
    row.move_speedup_expire_time = whileRunning(profile.moveSpeedupUntil);
    row.explore_auto_expire_time = whileRunning(profile.exploreAutoUntil);
    row.is_explore_auto = row.explore_auto_expire_time != 0;
    row.explore_exp_add_times = NeutralPercent;
    row.farm_exp_add_times_all = row.recover_hp_item_up_rate = NeutralPercent;
    // The stored percent can outlast its time, so the time is tested first: a running bonus of 50
    // sends 150, a finished one 100.
    if (profile.expBonusUntil > now) row.farm_exp_add_times_all += profile.expBonusPercent;
    row.farm_exp_add_times = row.farm_exp_add_times_all;

    // DailyCount holds only the last day written; On gives 0 for another day, so yesterday's
    // adverts drop out without a reset.
    const int today = DayOf(now);
    row.ad_recover_count_max_day = Setting::Get().limits.advertsPerDay;
    row.ad_recover_ap_count_day = profile.apAdverts.On(today);
    row.ad_recover_ep_count_day = profile.epAdverts.On(today);
    row.ad_recover_bp_count_day = profile.bpAdverts.On(today);
    row.ad_recover_count_day = row.ad_recover_ap_count_day + row.ad_recover_ep_count_day + row.ad_recover_bp_count_day;
}

Ref<ResponseUserFarmArea> AreaList(std::vector<int> areas) {
    const auto list = Make<ResponseUserFarmArea>();
    list->areas = std::move(areas);
    return list;
}

// What the client calls a stage is the number of areas.
Ref<ResponseUserFarmExtend> NextExtension(const Land::Farm& farm) {
    const auto offer = Make<ResponseUserFarmExtend>();
    // Counts areas, while farm.stage counts the stages of the plan, which may hold several areas
    // each. The two numbers are not interchangeable.
    offer->now_stage = CountOf(AreasOf(farm));
    // The answer for a farm that is fully extended; it stands if the return below is taken.
    offer->after_stage = NoFurtherStage;
    offer->area = AreaList(AreasForSale(farm));
    if (offer->area->areas.empty() || offer->now_stage >= MostAreas) return offer;

    // farm.stage counts the open stages, so as an index it names the next one: with 1 open, at(1)
    // is the second. The check above has to come first, as there may be no next stage to read.
    const Setting::Stage& next = Setting::Get().PlanOf(farm.no).stages.at(farm.stage);
    // One area at a time: 6 areas offer 7. The price follows the stage alone and stays the same
    // until farm.stage moves on.
    offer->after_stage = offer->now_stage + 1;
    offer->req_farm_level = next.level;
    offer->pay_deny = next.deny;
    offer->pay_jewel = next.jewel;
    for (const auto& item : next.items) offer->pay_items.push_back(Amount(item.Value()));
    return offer;
}

}  // namespace

Ref<ResponseUserProfile> UserProfile(const Player& player) {
    const auto row = Make<ResponseUserProfile>();
    FillIdentity(*row, player);
    FillBalances(*row, player.profile);
    FillGauges(*row, player);
    FillCapacities(*row, player);
    FillEffects(*row, player.profile, player.request.now);
    row->events = EventEntries::RaidStandings(player);
    return row;
}

// Goes through the full profile, so that both rows agree on the derived values they share.
Ref<UserProfileUpdate> ShortProfile(const Player& player) {
    const auto whole = UserProfile(player);
    const auto row = Make<UserProfileUpdate>();
    // Most keys are the same in both.
    ReadJson(ToJsonValue(*whole), *row);
    // These keys are named differently in the two rows, so the copy by key cannot carry them; a
    // further field of that sort needs a line here.
    row->ap = whole->farm_ap_cur;
    row->ep = whole->expl_ap_cur;
    row->bp = whole->bp_cur;
    row->exp = whole->farm_exp;
    row->level = whole->farm_level;
    row->food = whole->food_cur;
    row->guild_ticket = whole->stone_balance;
    row->piyometal = whole->friendship;
    return row;
}

// The row is about the owner, but the relation, helps and presents depend on who looks. Both
// parameters have the same type, so swapping them still compiles.
Ref<ResponseOwnerProfile> OwnerProfile(const Player& owner, const Player& viewer) {
    const Profile& profile = owner.profile;
    const auto row = Make<ResponseOwnerProfile>();
    row->member_id = owner.MemberId();
    row->member_permit = profile.permit;
    row->nickname = profile.nickname;
    row->thumbnail_url = PictureUrl(owner.request, profile.pictureNo);
    row->comment = profile.comment;
    row->access_time = profile.accessTime;
    row->total_day_count = profile.day;
    if (owner.Part<Land>().Find(FarmNo::Sub)) row->sub_farm_nos = {ToInt(FarmNo::Sub)};
    row->farm_level = profile.level;
    row->equip_block = LevelMaster(profile.level).maxEquipSlot;
    row->guild_join_time = profile.guildJoinTime;
    row->guild_name = profile.guild;
    row->is_send_gift = !profile.guild.empty();

    const Standing standing(viewer, owner);
    row->user_relation = standing.relation;
    row->guild_relation = standing.isGuildMate;
    row->help_count_user = standing.helpsGiven;
    row->help_count_all = standing.helpsGivenInAll;
    row->help_left = standing.helpsLeft;
    row->present_left = standing.presentsLeft;
    return row;
}

std::string PictureUrl(const Request& request, int pictureNo) {
    // No slash is added, so baseUrl has to end in one: picture 3 becomes portraits/3.png below it.
    return fmt::format("{}portraits/{}.png", request.baseUrl, pictureNo);
}

std::vector<Ref<ResponseUserFarmInfo>> FarmInfos(const Player& player) {
    std::vector<Ref<ResponseUserFarmInfo>> infos;
    const int day = player.profile.day;
    for (const Land::Farm& farm : player.Part<Land>().farms) {
        const Setting::FarmPlan& plan = Setting::Get().PlanOf(farm.no);
        const auto info = infos.emplace_back(Make<ResponseUserFarmInfo>());
        info->farm_no = farm.no;
        info->locate = ToInt(LocationOf(farm.no));
        info->change_season_deny = plan.seasonDeny;
        info->year = MirrelYear::GetYear(day);
        // The main farm's stored season is ignored in favour of the calendar's; year and day come
        // from the calendar for all farms.
        info->season = ToInt(farm.no == FarmNo::Main ? MirrelYear::GetSeason(day) : farm.season);
        info->day = MirrelYear::GetDay(day);
        info->farm_area = AreaList(AreasOf(farm));
        info->extend = NextExtension(farm);
    }
    return infos;
}

std::vector<Ref<ResponseVisitor>> Visitors(const Player& player) {
    std::vector<Ref<ResponseVisitor>> visitors;
    for (const int id : player.Part<Land>().visitors) {
        const auto account = player.request.store.FindAccount(id);
        // A visitor whose account is not found is passed over; the id stays in the list.
        if (!account) continue;
        const auto visitor = visitors.emplace_back(Make<ResponseVisitor>());
        // The roles turn here: the visitor is the owner shown, and the player is the viewer.
        visitor->owner = OwnerProfile({player.request, *account}, player);
        visitor->costumes = account->Part<Closet>().outfit;
    }
    return visitors;
}

Ref<ResponseUserAlbums> Albums(const Player& player) {
    const auto albums = Make<ResponseUserAlbums>();
    for (const auto& entry : player.Part<Album>().entries) {
        // The last branch takes every other type, so a new AlbumType would land among the costumes
        // until it is given its own.
        auto& list = entry->type == AlbumType::Farm      ? albums->farm
                     : entry->type == AlbumType::Explore ? albums->explore
                                                         : albums->costume;
        // By position: the id, how many were ever had, how many are held. Swapping the last two
        // would go unnoticed by the compiler.
        list.emplace_back(Make<ResponseUserAlbumData>())->d = {entry->id, entry->count, entry->quantity};
    }
    return albums;
}

Ref<ResponseUpdateOtomo> CompanionUpdate(const Companion& companion) {
    const auto row = Make<ResponseUpdateOtomo>();
    // Copied by key, so a field reaches the reply only if both types name it alike.
    ReadJson(ToJsonValue(companion), *row);
    return row;
}

Ref<ResponseUpdateItemData> UpdateItemData(const Player& player) {
    const auto data = Make<ResponseUpdateItemData>();
    data->user_profile = UserProfile(player);
    data->farm_infos = FarmInfos(player);
    const OwnedItems changed = player.ChangedItems();
    AddItems(data->farm_items, changed);
    for (const auto& item : changed) {
        // An item without a companion has objectId 0. For any other the companion must still be
        // listed, as the result is dereferenced.
        if (item->objectId != 0) data->otomos.push_back(CompanionUpdate(*player.FindCompanion(item->objectId)));
    }
    AddProgress(*data, player);
    data->visitors = Visitors(player);
    return data;
}

Ref<UpdateExploreItem> ItemChanges(const Player& player) {
    const auto changes = Make<UpdateExploreItem>();
    for (const auto& item : player.ChangedItems()) {
        const auto row = changes->items.emplace_back(Make<UpdateExploreItem::UpdateItem>());
        row->asset_id = item->assetId;
        row->object_id = item->objectId;
        row->quad_cts = item->counters;
        row->locate = static_cast<std::int16_t>(item->locate);
        row->quantity = item->quantity;
        // The kind of removal is not sent, only that there was one; removed items are still among
        // ChangedItems, so that the reply can report them.
        row->deleted_flg = item->deleted == UserFarmItemDeletedFlg::None ? 0 : 1;
        row->pos_x = item->x;
        row->pos_y = item->y;
        row->dir = item->dir;
        row->equip = item->equip;
        row->expire_time = item->expireTime;
        row->update_time = item->updateTime;
        row->regist_time = item->registTime;
    }
    return changes;
}

Ref<ResponseDataTypeValue> Amount(const DataTypeValue& amount) {
    const auto row = Make<ResponseDataTypeValue>();
    row->type = amount.type;
    row->value = amount.value;
    // Narrowed to 16 bits, so it holds up to 32767. A currency's amount is in value, as PostTo
    // also reads it, and is copied without a cast.
    row->quantity = static_cast<std::int16_t>(amount.quantity);
    return row;
}

}  // namespace Server::Replies
