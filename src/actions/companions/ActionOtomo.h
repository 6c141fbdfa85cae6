#pragma once

#include "api/MirrelActionMany.h"
#include "common/Prelude.h"
#include "data/enums/FarmEnums.h"
#include "data/enums/OtomoEnums.h"
#include "data/response/ResponseFwd.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {
struct StoreExtendInfo;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {

namespace OtomoSub {
class WorkData;
class StrengthenMaterialsResult;
struct StrengthenResult;
class SkillRankupMaterialsResult;
class SkillRankupResult;
class RankupMaterialsResult;
class RankupResult;
}  // namespace OtomoSub

// The companions' commands. Queue steps, execute, and read the last step's result with its reader. The change log is
// flushed first; a failed flush ends the run before any step. Any failure empties the queue, so a screen can keep one
// family for its life.
class ActionOtomo : public MirrelActionMany {
public:
    static constexpr auto GlobalKey = "OtomoWork";

    enum class ListType { All, Deposit, Strengthen, Rankup, SkillRankup, Sell };
    enum class AutoType { Balance, Offence, Defence, Toughness };
    // The grade of a strengthening or a skill's rank-up, as the server chose it.
    enum class SuccessType : std::uint8_t { Normal, Big, Ultra };
    using UserItems = std::vector<Ref<UserFarmItem>>;

    // An entry of a list: a companion with the item that carries it, or a plain item.
    struct ItemVariant : Object {
        ItemVariant(Ref<UserFarmItem> item, Ref<UserOtomo> otomo)
            : userFarmItem(std::move(item)), userOtomo(std::move(otomo)) {}

        bool IsOtomo() const { return static_cast<bool>(userOtomo); }

        Ref<UserFarmItem> userFarmItem;
        Ref<UserOtomo> userOtomo;
        // For the growth steps.
        std::vector<int> parameters;
    };
    using ItemList = std::vector<Ref<ItemVariant>>;

    struct ActionResult : MirrelActionResult {
        virtual int Count() const { return 0; }
        virtual ItemList Items() const { return {}; }
    };

    class ResultInList : public ActionResult {
    public:
        int Count() const override { return CountOf(_items); }
        ItemList Items() const override { return _items; }

        ItemList& GetList() { return _items; }
        void ItemImport(ItemList items) { _items = std::move(items); }
        void ItemMerge(ItemList items) { _items.insert(_items.end(), items.begin(), items.end()); }
        void ItemAdd(const Ref<ItemVariant>& item) { _items.push_back(item); }
        void ItemAdd(const Ref<UserFarmItem>& userFarmItem, const Ref<UserOtomo>& userOtomo) {
            ItemAdd(Make<ItemVariant>(userFarmItem, userOtomo));
        }
        void ItemRemove(const Ref<ItemVariant>& item);
        void ItemClear() { _items.clear(); }

    private:
        ItemList _items;
    };

    struct OtomosResult : ResultInList {
        // Only with the deposit's list.
        Ref<StoreExtendInfo> extendInfo;
    };
    struct ChangeLocateResult : ActionResult {};
    struct ChangeNameResult : ActionResult {};
    struct SellingResult : ActionResult {};
    // The decks of one kind, from the working copy.
    struct DeckResult : ActionResult {
        struct Deck : Object {
            int No() const;

            OtomoDeckType deckType = OtomoDeckType::Normal;
            OtomoDeckNoType deckNo = OtomoDeckNoType::Unkown;
            std::string deckName;
            std::int16_t minNo = 1;
            std::int16_t maxNo = 3;
            // Slot number to companion, only for the slots that hold a valid member.
            OrderedMap<int, Ref<UserOtomo>> otomos;
        };

        std::vector<Ref<Deck>> Decks;
    };
    struct EndDeckResult : ActionResult {};
    struct TrainingTopResult : ActionResult {};

    using MirrelActionMany::MirrelActionMany;

    // ---- The roster

    void GetOtomos(ListType listType);
    // To place a companion, first write the cell and the direction into its item.
    void ChangeLocate(UserFarmItemLocate locate, const UserItems& items);
    void Pick(const UserItems& items) { ChangeLocate(UserFarmItemLocate::Farm, items); }
    void PickSub(const UserItems& items) { ChangeLocate(UserFarmItemLocate::Farm2, items); }
    void Store(const UserItems& items) { ChangeLocate(UserFarmItemLocate::Deposit, items); }
    // An empty name brings the default one back; no name is an input error.
    void ChangeName(const Ref<UserOtomo>& targetOtomo, std::optional<std::string> otomoName);
    void Selling(const UserItems& sellItems);

    // ---- Decks. Edits go to a working copy, which EndDeck saves.

    void GetDeck(OtomoDeckType deckType);
    void CopyDeck(OtomoDeckNoType from, OtomoDeckNoType to);
    void SetDeck(OtomoDeckNoType to, int slotNo, int objectId);
    void AutoDeck(OtomoDeckNoType to, AutoType autoType);
    void EndDeck();

    // ---- Growth

    void GetTrainingTop();
    void GetStrengthenMaterials(const Ref<UserOtomo>& targetOtomo);
    void Strengthen(const Ref<UserOtomo>& targetOtomo, const UserItems& useMaterials);
    void GetRankupMaterials(const Ref<UserOtomo>& targetOtomo);
    void Rankup(const Ref<UserOtomo>& targetOtomo, const UserItems& useMaterials);
    void GetSkillRankupMaterials(const Ref<UserOtomo>& targetOtomo, const Ref<UserSkill>& targetSkill);
    void SkillRankup(const Ref<UserOtomo>& targetOtomo, const Ref<UserSkill>& targetSkill,
                     const UserItems& useMaterials);

    // ---- Readers

    // Never null: after a failure, or another kind of step, an empty result with the operation's outcome.
    using Operation = const Ref<MirrelOperation>&;
    static Ref<OtomosResult> GetOtomosResult(Operation operation) { return _SafeActionResult<OtomosResult>(operation); }
    static Ref<ChangeLocateResult> GetChangeLocateResult(Operation operation) {
        return _SafeActionResult<ChangeLocateResult>(operation);
    }
    static Ref<ChangeLocateResult> GetPickResult(Operation operation) { return GetChangeLocateResult(operation); }
    static Ref<ChangeLocateResult> GetPickSubResult(Operation operation) { return GetChangeLocateResult(operation); }
    static Ref<ChangeLocateResult> GetStoreResult(Operation operation) { return GetChangeLocateResult(operation); }
    static Ref<ChangeNameResult> GetChangeNameResult(Operation operation) {
        return _SafeActionResult<ChangeNameResult>(operation);
    }
    static Ref<SellingResult> GetSellingResult(Operation operation) {
        return _SafeActionResult<SellingResult>(operation);
    }
    static Ref<DeckResult> GetDeckResult(Operation operation) { return _SafeActionResult<DeckResult>(operation); }
    // A companion that may stand in a deck: on a farm, and within its period.
    static bool IsCheckDeckInOtomo(const Ref<UserOtomo>& otomo);
    // One that the automatic formation may choose: also neither hungry nor withered, and without a use limit.
    static bool IsCheckAutoDeckInOtomo(const Ref<UserOtomo>& otomo);
    static Ref<DeckResult> GetCopyDeckResult(Operation operation) { return _SafeActionResult<DeckResult>(operation); }
    static Ref<DeckResult> GetCopySetResult(Operation operation) { return _SafeActionResult<DeckResult>(operation); }
    static Ref<DeckResult> GetAutoSetResult(Operation operation) { return _SafeActionResult<DeckResult>(operation); }
    static Ref<EndDeckResult> GetEndDeckResult(Operation operation) {
        return _SafeActionResult<EndDeckResult>(operation);
    }
    static Ref<TrainingTopResult> GetTrainingTopResult(Operation operation) {
        return _SafeActionResult<TrainingTopResult>(operation);
    }
    // In GrowthSteps.cpp, with the growth results.
    static Ref<OtomoSub::StrengthenMaterialsResult> GetStrengthenMaterialsResult(Operation operation);
    static Ref<OtomoSub::StrengthenResult> GetStrengthenResult(Operation operation);
    static Ref<OtomoSub::RankupMaterialsResult> GetRankupMaterialsResult(Operation operation);
    static Ref<OtomoSub::RankupResult> GetRankupResult(Operation operation);
    static Ref<OtomoSub::SkillRankupMaterialsResult> GetSkillRankupMaterialsResult(Operation operation);
    static Ref<OtomoSub::SkillRankupResult> GetSkillRankupResult(Operation operation);

    // ---- What the steps share

    // One for all families, until ClearCache.
    const Ref<OtomoSub::WorkData>& Work();
    // Those on a farm or in the deposit.
    std::vector<Ref<UserOtomo>> Otomos();
    // The unsaved decks outlast it.
    static void ClearCache();
    static void UpdateProfile(const Ref<Response::ResponseUserProfile>& responseUserProfile);

private:
    template <class T>
    static Ref<T> _SafeActionResult(Operation operation) {
        return operation->GetResultOrEmpty<T>();
    }

    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    Ref<OtomoSub::WorkData> _work;
};

}  // namespace MrlApp::Parts
