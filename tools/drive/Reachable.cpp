/*
 * Works out which scenes a player can reach by taps: it collects the scene names from the packed
 * content bundles, then takes away those declared in the developers' XML and those in a list kept
 * by hand. That difference is computed once and kept for the process. The main screens, the hubs
 * and the hints are lists kept by hand too, and nothing ties them to the content when they are
 * edited. Stale makes that check, by comparing the four lists with a fresh reading of the bundles.
 */
#include "drive/Reachable.h"

#include <filesystem>
#include <regex>
#include <set>

#include "Worktree.h"
#include "platform/assets/BundleIndex.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Zip.h"
#include "platform/base/Files.h"

namespace Drive::Reachable {

namespace {

namespace fs = std::filesystem;
using namespace Platform;

// Shown only by `./play --scene NAME`, to look at the art: no button of the game leads there.
constexpr auto Gallery = "a gallery of the art, shown only by ./play --scene";

// Built and tested, but no button of the game opens them yet: journeys bring them up with a drive step.
constexpr auto NoButton = "nothing in the game opens it; journeys open it with a drive step";

// An entry here takes its scene out of Scenes(), by exact name. The same name must then stand in
// none of the other three lists, or Stale reports it. The reason is text for a reader and plays no
// part in the matching.
const std::vector<LeftOut> Left = {
    {"Gallery", Gallery},
    {"ObjectGallery", Gallery},
    {"SeaGallery", Gallery},
    {"SeaThicket", Gallery},
    {"SeaCave", Gallery},
    {"SeaReef", Gallery},
    {"SeaFoes", Gallery},
    {"modal_otherMenu_ui_00", NoButton},
    {"modal_mirrelstone_ui_log", NoButton},
    {"modal_event_ui_result", NoButton},
    {"modal_notice_ui_01", "the web view that hands its page's last message back: nothing in the game opens it"},
    {"SceneRenkin", "the alchemy screen alone, for a journey's scene step; from the farm it opens over the farm"},
    {"SceneDownload", "nothing changes to it: the title downloads in a dialog of its own and goes on to the game"},
    {"modal_title_ui_save_notice",
     "only a save that the disk has damaged or lost brings it up (a kill leaves a sound one); journeys damage it "
     "with a drive step"},
};

// The farm's main screens, from the hub and the mode bar, each by the scenes that show it.
const std::vector<MainScreen> Mains = {
    {"market", {"store_ui_00"}},
    {"shop", {"shop_ui_00"}},
    {"warehouse", {"warehouse_ui_00"}},
    {"post", {"post_ui_00"}},
    {"quests", {"quest_ui_00"}},
    {"ocean", {"explore_ui_00"}},
    {"voyage", {"SceneExplore"}},
    {"companions", {"otomo_ui_menu"}},
    {"guild", {"guild_ui_top", "guild_ui_top_mikanyuu"}},
    {"my home", {"myhome_ui_top"}},
    {"alchemy", {"renkin_ui_top"}},
    {"a neighbour's farm", {"farm_ui_10"}},
};

// These must be packed and not left out, just as the scenes of the main screens must, and Stale
// holds them to it.
const std::vector<std::string> HubScenes = {"farm_ui_00", "menu_ui_00", "mode_menu_ui_00"};

// What the runs found in the way of a scene that a player does reach.
constexpr auto RaidLobby =
    "behind a raid event's dialog, once the player has joined the event: the bosses found at sea, or whose finders "
    "called";
// Shared by the raid screen, its party screen and two of its dialogs, so a change of wording has
// to stay true for all four.
constexpr auto RaidAttack = "an attack from the lobby or at sea on a boss that stands, with a raid party and BP";
// It names two ways to the same dialogs, the player's own last blow and a win by others, since
// either is enough to bring up the reward and victory dialogs that use it.
constexpr auto RaidWin =
    "the last blow on a boss before it escapes within its hour, or the lobby's ended list after others beat one struck";
// It covers the rematch and the first three support requests. The last two have a text of their
// own below, as they need more: every neighbour must be in the fight already.
constexpr auto RaidCall = "an attack on a boss of one's own that it survives; the guild only where the boss allows it";
constexpr auto RaidNobody =
    "a call for help on a boss of one's own that survived, once every neighbour is in it; the guild's where allowed";
// Kept apart from the attack's text, because the button counts only while the choice of power is
// still open.
constexpr auto RaidInfo = "the raid screen's boss button, while its attacks wait for a choice of power";
// The counterpart of the win: the boss has to be struck by the player first, and then get away.
constexpr auto RaidEscaped = "the lobby's ended list, for a boss that the player struck and that escaped";
constexpr auto Login =
    "a new login: an id and a password typed twice that the stand-in takes, in the data link of the options or the "
    "title";
// Serves both the search's input and its result, since the second follows from the first.
constexpr auto GuildSearch =
    "out of a guild (a new player is in one), the guild list's search, with a guild's ID typed";
// Serves the strengthening screen and both of its results, the companion's and the skill's, so it
// names both ways in.
constexpr auto Strengthen =
    "the companion menu's strengthening or skill, a companion, then treats or books chosen and paid for, seven taps "
    "in a row";
// Serves the awakening screen and three dialogs on the way through it, and so lists the slot, the
// mark and the payment as separate places to tap.
constexpr auto Awaken =
    "the companion menu's awakening of a fox kit with a wishing star (the first companions want materials that "
    "nobody hands out): the star's slot, the new trait's mark, or the awakening paid for";
constexpr auto BattleGrowth =
    "a companion's rise at sea: the skill of its new level, or now and then a skill it knows lifted a level";

// These scenes stay in Scenes() and are still counted as reachable; a hint only tells how to get
// there. A scene is looked up from the top and the first entry wins, so a second entry for one
// name would never be seen. Taking a scene off this list is harmless to the count, while moving it
// to the left-out list means removing it here.
const std::vector<LeftOut> Hints = {
    {"raid_ui_00", RaidAttack},
    {"otomo_ui_hensei_raid", RaidAttack},
    {"modal_raid_ui_battle_log", RaidLobby},
    {"modal_raid_ui_battlelist00", RaidLobby},
    {"modal_raid_ui_failure", RaidEscaped},
    {"modal_raid_ui_info", RaidLobby},
    {"modal_raid_ui_not_over", RaidAttack},
    {"modal_raid_ui_prepare", RaidAttack},
    {"modal_raid_ui_raidinfo_02", RaidInfo},
    {"modal_raid_ui_recive", RaidWin},
    {"modal_raid_ui_rematch_01", RaidCall},
    {"modal_raid_ui_rewards_01", RaidWin},
    {"modal_raid_ui_rewards_02", RaidWin},
    {"modal_raid_ui_support_request00", RaidCall},
    {"modal_raid_ui_support_request01", RaidCall},
    {"modal_raid_ui_support_request02", RaidCall},
    {"modal_raid_ui_support_request03", RaidNobody},
    {"modal_raid_ui_support_request04", RaidNobody},
    {"modal_raid_ui_victory", RaidWin},
    {"modal_raid_ui_weakpoint", RaidLobby},
    {"otomo_ui_kyouka", Strengthen},
    {"otomo_ui_kakusei", Awaken},
    {"modal_otomo_ui_result_kyouka", Strengthen},
    {"modal_otomo_ui_result_kakusei", Awaken},
    {"modal_otomo_ui_result_skill_kyouka", Strengthen},
    {"modal_otomo_ui_select_sozai", Awaken},
    {"modal_otomo_ui_kakusei_info", Awaken},
    {"modal_title_ui_maintenance_00", "only while the stand-in says that the game is under maintenance"},
    {"modal_complete_ui_00", Login},
    {"modal_dataLinkage_00",
     "the data link of the options or the title, once this device has made a login or signed in"},
    {"modal_datalinkage_result_00",
     "a sign-in at the title of a device without a farm, with an id and password made before, or an outside one"},
    {"modal_account_delete",
     "the options' deletion, shown only for an account with a login of its own or an outside one"},
    {"modal_small_03", "a deletion that the server fails to carry out: out of a guild, with its three notes ticked"},
    {"modal_area_extend_ui_01",
     "a sign of the plan beyond a farm of a hundred areas, as large as a farm grows: the sample's plan goes on past "
     "it"},
    {"modal_guild_ui_kaisan", "a guild that the player masters (none at first), then its members tab's management"},
    {"modal_guild_ui_search_input", GuildSearch},
    {"modal_guild_ui_search_result", GuildSearch},
    {"modal_user_search_ui_01", "the visit's search, with a farmer's ID typed into it"},
    {"modal_profile_ui_notice_detail",
     "a notice of more than one line, as a level that opened offers leaves, in the profile"},
    {"modal_myhome_ui_accessary_detail",
     "something to wear, which the sample hands out only at level 16: the warehouse's item detail, or a long press in "
     "my home"},
    {"modal_quest_ui_03", "a quest with a hand-in task taken, then the task's supply in its list"},
    {"modal_battle_ui_skill_learning", BattleGrowth},
    {"modal_battle_ui_skill_lvup", BattleGrowth},
    {"modal_tanken_ui_00", "the ocean map's search, with a chart of that sea in the warehouse"},
    {"modal_tanken_ui_03",
     "a departure with no companion fit to sail: every one hungry, fallen or spent to its last HP, or none left"},
    {"modal_battle_ui_capture",
     "a net that catches the one foe left standing, an animal that can be caught, in a battle fought by the player's "
     "own commands: a throw catches one time in five or so, and half of the misses let it flee"},
    {"modal_tanken_ui_auto_setting", "the departure's auto-play settings, while a compass's premium auto-play runs"},
    {"modal_status_detail_ui_00", "the icon of a companion's detail while it is hungry, starved or out of sorts"},
    {"modal_recovery_item_ui_00", "the AP recovery's other refills, with honey drops in the warehouse"},
    {"modal_album_ui_detail", "the album's collections tab, then the card of a collection begun"},
    {"modal_guild_ui_member",
     "a guild that the player masters, with another member in it: its management's members list, that member's row"},
    {"modal_login_ui_series_loginbonus",
     "the first farm of a day after some days in a row, past the newcomers' calendar; a login that resumes a voyage "
     "shows it only back home, and a restart before that takes the day's bonus unseen"},
    {"modal_quest_ui_05_supplies",
     "taking by its own button a quest that hands over supplies (the soup for the harbour), after its comic"},
    {"modal_quest_ui_clear_00", "the last task of a quest done, or its last things handed in: the farm then says so"},
    {"modal_receive_ui_02a",
     "the post's collect-all with nothing chosen, its question answered, when the box holds four kinds or fewer"},
    {"modal_receive_ui_03b", "more than four parcels of the post chosen (a page's select-all), then collected"},
    {"modal_seasonSelect_ui_00", "the second farm (by the profile's button), then the season on its frame"},
    {"modal_event_ui_ranking_01",
     "an event's situation, then the details of the guild's place, while the player's guild takes part in it"},
};

// Gives the names of the scenes in every bundle, the developers' included. Being a set, it holds a
// name once however many bundles carry it, and hands the names on in sorted order, which Scenes()
// relies on. It opens and parses each bundle's index on every call, so a caller that needs the
// names repeatedly should keep the result.
std::set<std::string> PackedScenes() {
    const std::string folder = Resources::ContentFolder();
    // The built-in bundle is named outright, because the walk below looks only into the asset
    // folder.
    std::vector<std::string> bundles{folder + "/" + ContentLayout::BuiltInFile};
    // The walk goes down to any depth and throws when the folder does not exist, so missing
    // content shows up as an error and not as a short list of scenes.
    for (const auto& entry : fs::recursive_directory_iterator(folder + "/" + ContentLayout::AssetFolder)) {
        if (entry.path().extension() == ".ab") bundles.push_back(entry.path());
    }
    std::set<std::string> names;
    for (const std::string& path : bundles) {
        // A bundle that cannot be read throws here. Passing over it would drop its scenes from the
        // reachable ones and make Stale report names that are still in use.
        const Zip zip(Files::Read(path).value());
        BundleIndex index;
        ReadJson(Json::Parse(zip.Read(BundleIndex::FileName)), index);
        for (const BundleIndex::Entry& entry : index.assets) {
            // The index lists assets of other types too; only the scenes count here.
            if (entry.type == "scene") names.insert(entry.name);
        }
    }
    return names;
}

// The developers' scenes are those declared under content/debug; they are all built in, so the packed content
// does not tell them apart.
std::set<std::string> DeveloperScenes() {
    // The word boundary keeps <scenes> from matching, the space before name keeps out an attribute
    // such as filename, and [^>]* holds the match within one tag, even when the tag runs over
    // several lines. From <scene id="a" name="Foo"> the captured group is Foo. An attribute
    // written with single quotes would not be found.
    static const std::regex Declaration(R"re(<scene\b[^>]*\sname="([^"]+)")re");
    std::set<std::string> names;
    // This reads the sources in the worktree, not the packed content, so the worktree has to be
    // there: the walk throws without the folder.
    for (const auto& entry : fs::recursive_directory_iterator(Worktree::Folder("content/debug"))) {
        if (entry.path().extension() != ".xml") continue;
        const std::string text = Files::Read(entry.path()).value();
        // The iterator keeps pointing into the text, so the text must live in a variable for as
        // long as the loop runs. The default-made iterator marks the end.
        for (std::sregex_iterator it(text.begin(), text.end(), Declaration), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

// Compares whole names, with case, so leaving out SeaCave does not touch a scene whose name merely
// starts so.
bool IsLeftOut(const std::string& scene) {
    return std::ranges::any_of(Left, [&](const LeftOut& it) { return it.scene == scene; });
}

}  // namespace

// The work is done at the first call. Later calls return the same list, so content that changes
// while the program runs is not noticed, and the reference stays valid. Should the first call
// throw, nothing is kept and the next call tries again.
const std::vector<std::string>& Scenes() {
    static const std::vector<std::string> scenes = [] {
        const std::set<std::string> developers = DeveloperScenes();
        std::vector<std::string> list;
        // The set yields the names in byte order, with capitals before small letters: SceneExplore
        // comes before farm_ui_00. Filtering keeps that order, as the header promises.
        for (const std::string& scene : PackedScenes()) {
            if (!developers.contains(scene) && !IsLeftOut(scene)) list.push_back(scene);
        }
        return list;
    }();
    return scenes;
}

const std::vector<LeftOut>& LeftOuts() { return Left; }

const std::vector<MainScreen>& MainScreens() { return Mains; }

const std::vector<std::string>& Hubs() { return HubScenes; }

// Looks only in the hints, not in the reasons of the left-out scenes, so a left-out or unknown
// name gives an empty string, just like a reachable scene without a hint.
std::string Hint(const std::string& scene) {
    const auto hint = std::ranges::find(Hints, scene, &LeftOut::scene);
    return hint == Hints.end() ? "" : hint->why;
}

// Reads the bundles afresh and does not use the list kept by Scenes(). A name that is wrong in
// several lists appears once for each of them, and an empty result means that all four lists agree
// with the content.
std::vector<std::string> Stale() {
    const std::set<std::string> packed = PackedScenes();
    std::vector<std::string> stale;
    // For this list only a vanished scene is an error, since being left out is its very purpose.
    for (const LeftOut& it : Left) {
        if (!packed.contains(it.scene)) stale.push_back(it.scene);
    }
    // A hint for a left-out scene could never be of use, as Scenes() does not offer that scene, so
    // it counts as stale even while the scene is packed.
    for (const LeftOut& it : Hints) {
        if (!packed.contains(it.scene) || IsLeftOut(it.scene)) stale.push_back(it.scene);
    }
    // Each alternative is checked by itself: of the guild's two scenes, one that vanished is
    // reported although the other would still show the screen.
    for (const MainScreen& main : Mains) {
        for (const std::string& scene : main.scenes) {
            if (!packed.contains(scene) || IsLeftOut(scene)) stale.push_back(scene);
        }
    }
    for (const std::string& scene : HubScenes) {
        if (!packed.contains(scene) || IsLeftOut(scene)) stale.push_back(scene);
    }
    return stale;
}

}  // namespace Drive::Reachable
