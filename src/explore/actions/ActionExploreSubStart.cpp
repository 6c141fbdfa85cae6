/*
 * Checks whether an explore may start at a check point, asks the server to start it and builds the
 * local explore state from the reply. Entry conditions are text expressions over ids;
 * CheckCondition rewrites them into plain logic and evaluates them against ids gathered from the
 * party, accessories or warehouse. UpdateAction first settles the saved explore and the check
 * point, because the later checks use the check point and ocean type found there. Continuing an
 * explore skips the deck, condition and EP checks. Apply clears the old explore before importing
 * the new one, and marks it valid near the end.
 */
#include "explore/actions/ActionExploreSubStart.h"

#include <regex>

#include "api/BrokenReply.h"
#include "api/UserDataResponse.h"
#include "common/Localize.h"
#include "common/MrlEvaluate.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/response/ExploreReplies.h"
#include "data/rules/AccessoryManager.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomoDeck.h"
#include "data/user/UserOtomos.h"
#include "explore/actions/ExplorePost.h"

namespace MrlApp::Parts::ExploreSub {

using Code = MirrelActionResultCode;

namespace {

constexpr int NgFail = ToInt(ResponseCode::NgFail);

const Master::ExploreTable& Explores() { return *GameManager::MasterData->Explores; }

int CountIn(const std::vector<int>& ids, int id) { return static_cast<int>(std::ranges::count(ids, id)); }

// The callback receives the whole list built so far, not just its own part, which lets the
// attribute check skip values already present. Units without a master record add nothing.
std::vector<int> Ids(const std::vector<Ref<UserOtomo>>& otomos, auto&& idsOf) {
    std::vector<int> ids;
    for (const auto& otomo : otomos) {
        if (!otomo->MItem) continue;
        idsOf(*otomo->MItem, ids);
    }
    return ids;
}

}  // namespace

// ---- Entry conditions

bool ActionExploreSubStart::CheckCondition(const Master::Expression& cond, const std::vector<int>& condIds,
                                           int condNum) {
    // The comparison comes first among the alternatives, so "101>=2" is read as a whole and not as
    // two separate ids. A comparison asks how often an id occurs, a bare number whether it occurs
    // at all, and -1 is a marker that is true here.
    static const std::regex pattern(R"(([0-9]+)\s*(<=|>=|<|>|==)\s*([0-9]+)|\-1|[0-9]+)");
    static const std::regex conjunctions[] = {std::regex("and"), std::regex("or")};
    const auto joined = [](const std::string& text) {
        return std::regex_replace(std::regex_replace(text, conjunctions[0], "&&"), conjunctions[1], "||");
    };

    // Each match is replaced where it stands, so that a number written earlier, or the digits of a longer one, are
    // never taken for it.
    std::vector<int> hits;
    std::string working;
    const std::string& body = cond.body;
    auto last = body.cbegin();
    for (std::sregex_iterator match(body.begin(), body.end(), pattern), end; match != end; ++match) {
        const std::smatch& found = *match;
        // Text between matches, such as brackets, is kept; only the words "and" and "or" are
        // turned into operators.
        working += joined(std::string(last, found[0].first));
        if (found[1].matched && found[2].matched && found[3].matched) {
            const int left = Strings::ParseInt(found[1].str()).value_or(0);
            // Only the left number is an id and is replaced by its count; the operator and the
            // right number stay as written. With 205 present three times, "205 >= 2" becomes "3 >=
            // 2".
            working += std::to_string(CountIn(condIds, left));
            working += std::string(found[1].second, found[0].second);
        } else if (found.str() == "-1") {
            // Always met at this point; CheckDuplicateCondition gives the marker its meaning.
            working += "true";
        } else {
            const int id = Strings::ParseInt(found.str()).value_or(0);
            const bool isListed = CountIn(condIds, id) > 0;
            working += isListed ? "true" : "false";
            // Only bare ids that are present count as hits. Ids inside a comparison do not, so
            // they add nothing towards condNum below.
            if (isListed) hits.push_back(id);
        }
        last = found[0].second;
    }
    working += joined(std::string(last, body.cend()));

    try {
        // An expression that cannot be evaluated counts as not met, so a malformed condition
        // refuses entry and does not raise.
        if (!Common::MrlEvaluate::Evaluate<bool>(working)) return false;
    } catch (const std::exception&) {
        return false;
    }
    // Below one there is no minimum, and the expression alone decides.
    if (condNum < 1) return true;
    if (hits.empty()) return false;
    // Counts entries, repeats included. For "3 or 7" with condNum 3 and ids 3, 3, 7, 9, the hits
    // are 3 and 7, and three entries match, so the condition is met.
    const auto inHits = std::ranges::count_if(condIds, [&](int id) { return std::ranges::count(hits, id) > 0; });
    return inHits >= condNum;
}

bool ActionExploreSubStart::CheckDuplicateCondition(const Master::Expression& cond, const std::vector<int>& condIds) {
    // The marker -1 forbids repeats in the ids; without it any repeat is allowed. Ids 1, 2, 1 fail
    // under the marker, while an empty list passes.
    if (cond.body.find("-1") == std::string::npos) return true;
    for (std::size_t i = 0; i < condIds.size(); ++i) {
        if (std::ranges::count(condIds, condIds[i]) > 1) return false;
    }
    return true;
}

bool ActionExploreSubStart::CheckStartCondOtomoUnits(const Master::CheckPoint::GoConditionData& cond,
                                                     const std::vector<Ref<UserOtomo>>& otomos) {
    if (cond.Otomo.isEmpty) return true;
    // The expression is tested on item ids but repeats are looked for among group ids, so two
    // different units of one group count as a duplicate.
    const auto ids = Ids(otomos, [](const Master::Otomo& unit, auto& out) { out.push_back(unit.exploreItemId); });
    const auto groups = Ids(otomos, [](const Master::Otomo& unit, auto& out) { out.push_back(unit.exploreGroupId); });
    return CheckCondition(cond.Otomo, ids, 0) && CheckDuplicateCondition(cond.Otomo, groups);
}

bool ActionExploreSubStart::CheckStartCondOtomoKinds(const Master::CheckPoint::GoConditionData& cond,
                                                     const std::vector<Ref<UserOtomo>>& otomos) {
    if (cond.OtomoKind.isEmpty) return true;
    // A unit adds every kind it has, so otomoKindNum counts matching kinds, not units. Under the
    // -1 marker, two units that share a kind are refused.
    const auto kinds = Ids(otomos, [](const Master::Otomo& unit, auto& out) {
        for (const int kind : unit.kinds) out.push_back(kind);
    });
    return CheckCondition(cond.OtomoKind, kinds, cond.otomoKindNum) && CheckDuplicateCondition(cond.OtomoKind, kinds);
}

bool ActionExploreSubStart::CheckStartCondOtomoAttributes(const Master::CheckPoint::GoConditionData& cond,
                                                          const std::vector<Ref<UserOtomo>>& otomos) {
    if (cond.Attribute.isEmpty) return true;
    // Distinct over the whole party, in the order first seen.
    const auto attributes = Ids(otomos, [](const Master::Otomo& unit, auto& out) {
        // Since each attribute is listed once, a comparison sees a count of zero or one, however
        // many units share it.
        for (const int attribute : unit.attributes)
            if (std::ranges::count(out, attribute) == 0) out.push_back(attribute);
    });
    return CheckCondition(cond.Attribute, attributes, 0);
}

bool ActionExploreSubStart::CheckStartCondOtomoCharacters(const Master::CheckPoint::GoConditionData& cond,
                                                          const std::vector<Ref<UserOtomo>>& otomos) {
    if (cond.Character.isEmpty) return true;
    std::vector<int> characters;
    for (const auto& otomo : otomos) {
        if (!otomo->MItem) continue;
        // Repeats are kept here, so a comparison can ask for the same character more than once.
        for (const auto& character : OtomoUtility::GetOtomoCharacters(otomo->MItem))
            characters.push_back(character->characterId);
    }
    return CheckCondition(cond.Character, characters, 0);
}

bool ActionExploreSubStart::CheckStartCondAccessories(const Master::CheckPoint::GoConditionData& cond) {
    if (cond.Accessory.isEmpty) return true;
    std::vector<int> ids;
    for (const auto& accessory : Make<AccessoryManager>()->Items()) ids.push_back(accessory->farmItemId);
    return CheckCondition(cond.Accessory, ids, 0);
}

bool ActionExploreSubStart::CheckStartCondHaveItems(const Master::CheckPoint::GoConditionData& cond) {
    if (cond.HaveItem.isEmpty && cond.HaveItemCon.isEmpty && cond.ClearHaveItemCon.isEmpty) return true;
    std::vector<int> ids;
    // Entries with nothing left are ignored. Each remaining entry adds its id once, so a
    // comparison counts entries and not quantities.
    for (const auto& item : GameManager::UserData->Farm->GetWarehouseItems())
        if (item->quantity > 0) ids.push_back(item->farmItemId);
    // The three expressions are tested on the same ids, and every one that is not empty has to
    // hold.
    for (const auto* expression : {&cond.HaveItem, &cond.HaveItemCon, &cond.ClearHaveItemCon}) {
        if (!expression->isEmpty && !CheckCondition(*expression, ids, 0)) return false;
    }
    return true;
}

// ---- The step

Routine ActionExploreSubStart::UpdateAction(Ref<MirrelOperation>) {
    // The order matters: _CheckCP sets the check point and ocean type that _CheckExploreStart
    // reads, and may change the id sent in the form.
    _CheckSaveData();
    _CheckCP();
    if (!_isContinueExplore) co_await _CheckExploreStart();

    WebForm form = ActionExplore::InstanceForm();
    form.AddField("checkpoint_id", _checkPointId);
    // Without a positive deck number the field is left out altogether.
    if (_deckNo > 0) form.AddField("deck_no", _deckNo);
    Apply(co_await PostExplore<Response::Explore::ExploreStart>("sm_explore_start.php", form));
}

void ActionExploreSubStart::_CheckSaveData() const {
    const auto explore = GameManager::UserData->Explore;
    // A saved explore for another check point is marked invalid before the request goes out. Its
    // data is cleared only when the reply is applied.
    if (explore->isValid && explore->exploreProgress->checkPointId != _checkPointId) explore->isValid = false;
}

void ActionExploreSubStart::_CheckCP() {
    const auto lookup = Explores().CheckPointLookups.GetItem(_checkPointId);
    if (!lookup) {
        // An unknown check point is an error for a new start. When continuing, the step goes on
        // with -1 as the id and without a check point record.
        if (!_isContinueExplore) throw ActionException(Code::NgNotFound, NgFail, Localize(_errorStringNotFoundCP));
        _checkPointId = -1;
        return;
    }
    _mstCheckPoint = Explores().GetCheckPoint(_checkPointId);
    if (const auto ocean = Explores().GetOcean(lookup->oceanId)) _oceanType = ocean->type;
}

Routine ActionExploreSubStart::_CheckExploreStart() {
    const auto user = GameManager::UserData;
    const bool isNormalOcean = _oceanType == OceanType::Normal || _oceanType == OceanType::Event;
    // The kind of deck and the kind of ocean must agree both ways: a normal deck belongs to Normal
    // and Event oceans, any other deck to the remaining types.
    if (UserOtomoDeck::IsNormalDeck(_deckNo) != isNormalOcean)
        throw ActionException(Code::NgInputError, NgFail, Localize(_errorStringInput));

    int slots = 0, count = 0;
    const auto otomos = UserOtomoDeck::Normalize(static_cast<OtomoDeckNoType>(_deckNo), user->Otomo, slots, count);
    // Normalize reports through count how many units the deck holds; an empty party is refused
    // before any condition is looked at.
    if (count == 0) throw ActionException(Code::NgOtomoNotFound, NgFail, Localize(_errorStringNotFoundOtomo));
    co_await NextFrame();

    // Without a check point record there are neither conditions nor a cost to test.
    if (_mstCheckPoint) {
        const auto& cond = _mstCheckPoint->GoCond;
        const bool isMet = CheckStartCondOtomoUnits(cond, otomos) && CheckStartCondOtomoKinds(cond, otomos) &&
                           CheckStartCondOtomoAttributes(cond, otomos) && CheckStartCondOtomoCharacters(cond, otomos) &&
                           CheckStartCondAccessories(cond) && CheckStartCondHaveItems(cond);
        if (!isMet) throw ActionException(Code::NgNotMached, NgFail, Localize(_errorStringGoCondition));

        const float rate = user->ReduceExploreActionPoint();
        // The cost is rounded down after the reduction: a rate of 0.5 on 15 EP gives 7.5, so 7 are
        // needed, and having exactly 7 is enough.
        const int need = static_cast<int>(std::floor(rate * static_cast<float>(_mstCheckPoint->useEp)));
        if (user->Profile->EpCur() < need)
            throw ActionException(Code::NgEpShortage, NgFail, Localize(_errorStringEpShortage));
    }
    co_await NextFrame();
}

void ActionExploreSubStart::Apply(const Ref<Response::Explore::ExploreStart>& reply) {
    const auto user = GameManager::UserData;
    const auto facade = ExParent();
    UserDataResponse::SetResponse(user->Profile, reply->user_profile);
    user->Profile->SetModify();
    // Both clears have to come before the imports below, or they would wipe what was just read.
    user->Explore->Clear();
    facade->ClearExploreData();
    facade->ImportUserExplore(reply->explore_progress);
    const auto em = facade->ExMan();

    if (reply->explore_deck) {
        em->Deck->ImportResponse(*reply->explore_deck);
        const auto saved = UserOtomoDeck::GetDeck(static_cast<OtomoDeckNoType>(_deckNo), user->Otomo);
        // The player's saved deck is brought into line only if the reply speaks of the same deck.
        // Slots are matched by number, and the data is marked as modified only if a unit really
        // changed.
        if (saved && saved->deckNo == reply->explore_deck->deck_no) {
            bool isChanged = false;
            for (const auto* unit : NonNull(reply->explore_deck->decks)) {
                const auto slot = Master::Lookup::First(saved->decks, &UserOtomoDeck::Deck::no, unit->no);
                if (slot && slot->objectId != unit->object_id) {
                    slot->objectId = unit->object_id;
                    isChanged = true;
                }
            }
            if (isChanged) user->Otomo->SetModify();
        }
    }

    auto accessories = reply->explore_accessories;
    // Empty records go first, because the sort key reads fields of every entry.
    std::erase(accessories, nullptr);
    // Ordered by item, scene, type and asset, so the result does not depend on the order in the
    // reply unless all four are equal.
    std::ranges::stable_sort(accessories, {}, [](const auto& record) {
        return std::tuple(record->farm_item_id, record->scene, record->type, record->asset_id);
    });
    em->AccessoryMgr->ImportFromExploreResponse(accessories);
    user->Explore->accessories = em->AccessoryMgr->Items();

    const auto formChanges = GameManager::MasterData->OtomoFormChanges;
    for (const auto* record : NonNull(reply->explore_otomos)) {
        // Every command and record finds its unit by id.
        if (Master::Lookup::First(em->Units, &UserBattleOtomo::objectId, record->object_id))
            throw BrokenReply(fmt::format("two units of id {} in one party", record->object_id));
        const auto unit = Make<UserBattleOtomo>(*record);
        unit->unitType = UnitType::Otomo;
        unit->InitFormChange(formChanges && formChanges->IsExist(unit->exploreItemId));
        unit->CheckFormChangeState();
        em->Units.push_back(unit);
    }
    // Called once the whole party is in place, not unit by unit.
    facade->UpdateOtomoParams(true, false, true);

    // A raid boss id of zero means there is none to import.
    if (reply->raidboss && reply->raidboss->raidboss_id > 0) em->ImportUserRaidboss(reply->raidboss);
    em->ImportUserOtomo(reply->sum_info);
    Utility::ServerResponseUpdateItemMultipleCase(reply->update_data, false);
    // Set only after the units and items have been taken in, so a reply refused for a repeated id
    // never gets this far.
    user->Explore->isValid = true;
    user->Explore->SetModify();
    user->reduceExploreActionPoint = reply->reduce_ep_rate;
}

}  // namespace MrlApp::Parts::ExploreSub
