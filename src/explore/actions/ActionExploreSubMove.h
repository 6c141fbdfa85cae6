#pragma once

#include "explore/actions/ActionExplore.h"

namespace MrlApp::Parts::ExploreSub {

// The records that several explore requests send.
struct Request {
    // One unit's state. An enemy names itself by its index.
    struct UpdateOtomo : Object {
        int object_id = 0;
        int vit_cur = 0;
        int condition_state = 0;
        int condition_turn = 0;
        int hero_skill_charge_up = 0;
        std::int16_t fc_cnt = 0;
        std::int16_t fc_num = 0;
        FIELDS(object_id, vit_cur, condition_state, condition_turn, hero_skill_charge_up, fc_cnt, fc_num);
    };

    struct UseItem : Object {
        // The server expects this value.
        static constexpr int DeletedFlg = 11;

        int asset_id = 0;
        int quantity = 0;
        int deleted_flg = DeletedFlg;
        int update_time = 0;
        FIELDS(asset_id, quantity, deleted_flg, update_time);
    };

    struct CheckData : Object {
        FIELDS();
    };

    static std::vector<Ref<UpdateOtomo>> GetUpdateOtomoRequest(const std::vector<Ref<UserBattleOtomo>>& units);
    static std::vector<Ref<UseItem>> GetUseItemRequest(const std::vector<Ref<UserFarmItem>>& items);
};

// Walks on to the next battle or to the end of the area, and keeps the events met for the scene to play.
class ActionExploreSubMove : public ActionExplore::SubExploreAction {
public:
    Routine UpdateAction(Ref<MirrelOperation> operation) override;
    // Takes the reply as the step does once it has come.
    void Apply(const Ref<Response::Explore::ExploreMove>& reply);
};

// Meets the battle event where the party stands, or avoids it.
class ActionExploreSubBattleIn : public ActionExplore::SubExploreAction {
public:
    explicit ActionExploreSubBattleIn(ExploreBattleInSelect battleInSelect) : _battleInSelect(battleInSelect) {}
    Routine UpdateAction(Ref<MirrelOperation> operation) override;
    void Apply(const Ref<Response::Explore::BattleIn>& reply);

private:
    void _Check();

    ExploreBattleInSelect _battleInSelect;
};

// Reports a battle that has ended, and takes what it yielded.
class ActionExploreSubBattleOut : public ActionExplore::SubExploreAction {
public:
    struct RequestData : Object {
        struct UpdateProgress : Object {
            int battle_of_issue = 0;
            int remaining_yell_turn = 0;
            FIELDS(battle_of_issue, remaining_yell_turn);
        };

        Ref<UpdateProgress> update_progress = Make<UpdateProgress>();
        std::vector<Ref<Request::UpdateOtomo>> update_otomos;
        std::vector<Ref<Request::UseItem>> use_items;
        std::vector<Ref<DataTypeValue>> add_items;
        std::vector<int> down_enemies;
        Ref<Request::CheckData> check_data = Make<Request::CheckData>();
        FIELDS(update_progress, update_otomos, use_items, add_items, down_enemies, check_data);
    };

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
    Ref<RequestData> CreateRequest();
    void Apply(const Ref<Response::Explore::BattleOut>& reply);
};

// Goes on with a lost battle: the server restores the party.
class ActionExploreSubBattleContinue : public ActionExplore::SubExploreAction {
public:
    struct RequestData : Object {
        struct UpdateProgress : Object {
            int battle_of_issue = 0;
            FIELDS(battle_of_issue);
        };

        Ref<UpdateProgress> update_progress = Make<UpdateProgress>();
        std::vector<Ref<Request::UpdateOtomo>> update_otomos;
        std::vector<Ref<Request::UpdateOtomo>> update_enemies;
        FIELDS(update_progress, update_otomos, update_enemies);
    };

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
    void Apply(const Ref<Response::Explore::BattleContinue>& reply);
};

}  // namespace MrlApp::Parts::ExploreSub
