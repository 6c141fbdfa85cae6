#pragma once

#include "common/Prelude.h"
#include "data/master/OtomoGrowth.h"
#include "data/user/UserFwd.h"
#include "data/user/UserOtomoDeck.h"

namespace MrlApp::Parts::OtomoSub {

// What the companions' steps share between runs and between screens. It lives in the volatility store.
class WorkData : public Object {
public:
    template <class Table>
    using ByFarmItemId = OrderedMap<int, Ref<typename Table::Material>>;

    // The companions on a farm or in the deposit, and the items there or in the warehouse. Each call looks anew.
    std::vector<Ref<UserOtomo>> Otomos() const;
    std::vector<Ref<UserFarmItem>> FarmItems() const;

    // The copy of the decks that the formation screen edits. It is stored apart, and so outlasts this object.
    Ref<UserOtomoDeck> Decks();
    void ResetDecks();

    // Of training, from 0 to 1.
    float DenyCostRate() const { return _denyCostRate; }
    void SetDenyCostRate(float rate) { _denyCostRate = Clamp01(rate); }

    const ByFarmItemId<OtomoStrMatTable>& MstStrengthens();
    const ByFarmItemId<OtomoSkillRankMatTable>& MstSkillRankups();

private:
    static constexpr auto _VolatilityOtomoDeckKey = "ActionOtomoDeck";

    float _denyCostRate = 1;
    Ref<UserOtomoDeck> _userOtomoDeck;
    ByFarmItemId<OtomoStrMatTable> _mstStrengthens;
    ByFarmItemId<OtomoSkillRankMatTable> _mstSkillRankups;
};

}  // namespace MrlApp::Parts::OtomoSub
