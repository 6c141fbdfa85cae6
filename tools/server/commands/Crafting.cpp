// Crafting: each recipe of the tables without an opusType (the exchange's offers have one) turns warehouse
// materials into its product, up to its limit of makes. Its openLimitType is the list it shows in. A recipe is new
// until it has been made once, and never when the player holds or once had its product.

#include "data/master/CraftItem.h"
#include "data/master/ManagePeriod.h"
#include "data/response/CraftReplies.h"
#include "data/rules/Utility.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

using Recipe = Master::CraftItem;

// Bounds a single request, whatever the recipe's own limit, and so also holds for recipes without
// one.
constexpr int MaxTimes = 50;

// The player's count of makes, with one entry for each recipe, found by its opus.
struct Crafts : Object {
    static constexpr auto PartName = "crafts";

    struct Entry {
        int opus = 0;
        int made = 0;
        FIELDS(opus, made);
    };

    std::vector<Entry> entries;
    FIELDS(entries);
};

// Ties one request's player to the recipe tables. List and Craft share _IsOpen, so a recipe that
// isn't listed can't be made by sending its id. The methods are const, yet they change the
// player's parts.
class Workshop {
public:
    explicit Workshop(Request& request) : player(request) {}

    Ref<Response::Craft> List() const {
        const auto craft = Make<Response::Craft>();
        craft->normal = Make<Response::CraftItems>();
        craft->limited = Make<Response::CraftItems>();
        craft->special = Make<Response::CraftItems>();
        for (const auto& recipe : Masters().CraftItems->Items) {
            if (!_IsOpen(*recipe)) continue;
            const auto row = _Row(*recipe);
            // Only Limited itself goes to the limited list, and Special and everything above it to
            // the special one; any other value falls to normal.
            const auto list = row->view_type == CraftViewType::Limited   ? craft->limited
                              : row->view_type >= CraftViewType::Special ? craft->special
                                                                         : craft->normal;
            list->crafts.push_back(row);
            list->num = CountOf(list->crafts);
        }
        return craft;
    }

    // Takes the materials of the recipe in the field "id", "times" over, and gives its product.
    void Craft() const {
        const auto recipe = Masters().CraftItems->GetItem(player.request.Int("id"));
        const int times = player.request.Int("times");
        if (!recipe || !_IsOpen(*recipe)) Refuse(ResponseCode::Input_data_fault, "There is no such recipe.");
        if (times < 1 || times > MaxTimes) Refuse(ResponseCode::Input_data_fault, "That many cannot be made.");
        // An end time of 0 means no end. The comparison is strict, so a recipe can still be made
        // in the second it closes.
        if (_EndTime(*recipe) > 0 && _EndTime(*recipe) < player.request.now)
            Refuse(ResponseCode::Ng_time_over, "That recipe has closed.");
        // A reference into the entries, raised at the end. Adding an entry for another recipe in
        // between could move the vector's storage and leave it dangling.
        int& made = _EntryOf(*recipe).made;
        // A limit of 0 means no limit. With a limit of 5 and 3 made, two more pass, while three
        // would make 6 and are refused whole.
        if (recipe->limitNum > 0 && made + times > recipe->limitNum)
            Refuse(ResponseCode::Ng_already_complete, "That cannot be made so often.");

        for (const auto& material : recipe->Materials) {
            const DataTypeValue& cost = *material->DataValue;
            // The quantity grows with the makes while the value, which says what is paid, stays: 3
            // for one make becomes 12 for four.
            player.Pay({cost.type, cost.quantity * times, cost.value}, {JewelUsePlace::OutgoOther, "craft"},
                       UserFarmItemDeletedFlg::ItemUse);
        }
        const DataTypeValue& product = *recipe->ProductItem;
        if (product.type == DataType::Farm) {
            player.RequireRoom(product.value, product.quantity * times);
            player.AddItem(product.value, product.quantity * times);
        } else {
            // A currency's amount is its value.
            const bool isCurrency = product.type != DataType::Costume;
            // A currency worth 100 made three times is granted as quantity 1 and value 300. A
            // costume's value is its id, so there the quantity is multiplied instead.
            player.Grant({product.type, isCurrency ? 1 : product.quantity * times,
                          isCurrency ? product.value * times : product.value});
        }
        // Comes last, so a make that was refused on the way isn't counted against the limit.
        made += times;
    }

    // Public because MakeRecipe delivers and reports the changes through the same player that
    // Craft worked on.
    const Player player;

private:
    static bool _IsOpen(const Recipe& recipe) {
        return recipe.opusType == 0 && recipe.ProductItem->type != DataType::Unknown &&
               Utility::IsValidManagePeriod(recipe.managePeriodId);
    }

    static int _EndTime(const Recipe& recipe) {
        // The period is looked up only for a valid id; the 0 returned otherwise is what Craft
        // reads as no end.
        if (!Utility::IsValidIdManagePeriodId(recipe.managePeriodId)) return 0;
        return Utility::GetManagePeriodData(recipe.managePeriodId)->trueETime;
    }

    // Farm goods and costumes each have their own record of what was held. Other products, such as
    // currencies, are never known, so their recipes stay new until the first make.
    bool _IsKnown(const DataTypeValue& product) const {
        if (product.type == DataType::Farm) return player.Knows(product.value);
        return product.type == DataType::Costume && player.Part<Album>().WasEverHad(AlbumType::Costume, product.value);
    }

    // Adds an entry with nothing made when the recipe has none, so merely listing recipes fills
    // the part as well. The reference holds only until the next entry is added.
    Crafts::Entry& _EntryOf(const Recipe& recipe) const {
        auto& entries = player.Part<Crafts>().entries;
        const auto entry = std::ranges::find(entries, recipe.opusId, &Crafts::Entry::opus);
        if (entry != entries.end()) return *entry;
        return entries.emplace_back(Crafts::Entry{.opus = recipe.opusId});
    }

    Ref<Response::CraftItem> _Row(const Recipe& recipe) const {
        const int made = _EntryOf(recipe).made;
        const auto row = Make<Response::CraftItem>();
        row->opus_id = recipe.opusId;
        row->view_type =
            recipe.openLimitType == 0 ? CraftViewType::Normal : static_cast<CraftViewType>(recipe.openLimitType);
        row->open_type = CraftOpenType::Open;
        row->e_time = _EndTime(recipe);
        row->no = recipe.recipeNo;
        row->is_new = made == 0 && !_IsKnown(*recipe.ProductItem);
        row->is_make = made > 0;
        row->make_num = made;
        row->limit_num = recipe.limitNum;
        row->category = recipe.categoryType;
        row->type = recipe.ProductItem->type;
        row->id = recipe.ProductItem->value;
        row->quantity = recipe.ProductItem->quantity;
        // Compares the warehouse with the needs of a single make, not of several. A recipe without
        // materials counts as having them all.
        bool isHaveAll = true;
        for (const auto& material : recipe.Materials) {
            const DataTypeValue& need = *material->DataValue;
            const auto line = Make<Response::MaterialItem>();
            line->type = need.type;
            line->id = need.value;
            line->quantity = need.quantity;
            line->is_have = need.type == DataType::Farm && player.CountInWarehouse(need.value) >= need.quantity;
            isHaveAll = isHaveAll && line->is_have;
            row->materials.push_back(line);
        }
        row->mstatus = isHaveAll;
        return row;
    }

    const ClientRules _rules;
};

Ref<ResponseCraft> List(Request& request) {
    const auto reply = Make<ResponseCraft>();
    reply->craft = Workshop(request).List();
    return reply;
}

Ref<ResponseCraftMake> MakeRecipe(Request& request) {
    const Workshop workshop(request);
    workshop.Craft();
    workshop.player.DeliverAll();
    const auto reply = Make<ResponseCraftMake>();
    reply->user_profile = Replies::UserProfile(workshop.player);
    Replies::AddItems(reply->warehouse_update_items, workshop.player.ChangedItems());
    // Listed again after the craft, so the rows show the new count of makes and what is left of
    // the materials.
    reply->craft = workshop.List();
    return reply;
}

const Command CraftCommand("sm_craft.php", List);
const Command CraftMakeCommand("sm_craft_make.php", MakeRecipe);

}  // namespace

}  // namespace Server
