// The monkey. Each thing that it does is a journey line, written to the replay before it runs and run as a
// journey runs it, so that the replay does exactly what the monkey did.

#include "drive/Monkey.h"

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>

#include "Worktree.h"
#include "core/GameManager.h"
#include "core/scenes/SceneInit.h"
#include "drive/DeadScreen.h"
#include "drive/Reachable.h"
#include "drive/View.h"
#include "farm/Farm.h"
#include "platform/base/Files.h"
#include "platform/base/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiQuery.h"
#include "ui/paging/MrlScrollRect.h"

namespace Drive::Monkey {

std::vector<std::string> MainsMissed(const std::vector<std::string>& reached);

namespace {

namespace fs = std::filesystem;
using MrlApp::GameManager;
using Words = std::vector<std::string>;

// Longer than any load stands still, even over the slowest network that the monkey makes: a full download then
// takes longer, but its gauge fills all the while.
constexpr int DeadScreenFrames = 30 * Time::FramesPerSecond;
constexpr int UsualTransferFrames = 3;
// The comment and the include at the top of the replay.
constexpr int ReplayHeaderLines = 2;
// After so many actions on the same screens the monkey looks for the way out, and after twice as many it
// closes the game: a player who is lost goes back.
constexpr int StuckActions = 150;
// A screen seen fewer times than this is still new to the monkey.
constexpr int FreshLooks = 40;
// For so many looks after a tap, a screen that comes up counts as its doing.
constexpr int TapLooks = 3;
// A way to a button that takes more actions than this has gone wrong somewhere.
constexpr int GoalSteps = 24;
// So many looks into a life count as where a restart leads.
constexpr int FirstLooks = 12;
// A restart costs the way back from the title: it counts as so many taps. Early in a life the title is on its
// way anyway.
constexpr int RestartCost = 6;
// A page glides in within a second; a list that never settles is not waited on for longer.
constexpr int MaxSlideRests = 6;

std::string StatePath(const Options& options) { return options.dataFolder + "/monkey.json"; }

// What one life of the monkey hands to the next; everything else it finds on the screen.
struct State : Object {
    std::int64_t dice = 0;
    int life = 0;
    int frames = 0;
    int taps = 0;
    // Since something last offered to take a tap, or a gauge last filled.
    DeadScreen deadScreen;
    int lines = 0;
    bool isPaused = false;
    // Actions until the stand-in comes back up; 0 while it is up.
    int downFor = 0;
    bool isWindingDown = false;
    // The wind-down has restarted the game to get to a farm, and has spent so long on the way.
    bool hasRestartedToEnd = false;
    int windDownFrames = 0;
    std::vector<std::string> scenes;
    // What the error dialogs said, each once.
    std::vector<std::string> errors;
    // By the button's path: how often it was tapped, and how often a screen came up after it.
    OrderedMap<std::string, int> tapped;
    OrderedMap<std::string, int> opened;
    // The button of the last tap, the screens that were up before it, and for how many more looks a new one
    // counts as its doing.
    std::string lastButton;
    std::vector<std::string> shownBefore;
    int looksLeft = 0;
    // Whether another touch has come since that tap.
    bool isTouchedSince = false;
    // By the scene: how often the monkey has looked at it. By the button: the screens that came up after it.
    OrderedMap<std::string, int> looks;
    OrderedMap<std::string, std::vector<std::string>> leadsTo;
    // The screens that are up, and for how many actions they have stayed the same.
    std::vector<std::string> shown;
    int sameFor = 0;
    // Buttons not yet tapped in sight before the last tap; by the button, how many more its last tap brought
    // into sight (a menu that opens, a page that turns, a list that scrolls).
    int untappedBefore = 0;
    OrderedMap<std::string, int> reveals;
    // Actions since a screen still new, or a button not yet tapped, was last in sight.
    int staleFor = 0;
    // Its map, for the ways to what it has not tried: by each button that it has seen, the screen that it stands
    // on, the button whose tap brought it into sight and the list that holds it; by the list, the button whose
    // tap first showed it.
    OrderedMap<std::string, std::string> standsOn;
    OrderedMap<std::string, std::string> shownBy;
    OrderedMap<std::string, std::string> listOf;
    OrderedMap<std::string, std::string> listShownBy;
    // By the button, the screens whose buttons came into sight after its taps (a dialog's close leads back to
    // what it covered): those of its first tap, then those that came after each tap again, since a screen may
    // come of itself just after a tap. Those whose buttons were in sight before the last tap, and came since.
    OrderedMap<std::string, Words> goesTo;
    std::vector<std::string> inSightBefore;
    std::vector<std::string> arrived;
    // By the list, how often it has been scrolled on to see its end; -1 once its end was in sight.
    OrderedMap<std::string, int> listScrolls;
    // The screens of a life's first looks, where a restart leads; the looks of this life.
    std::vector<std::string> firstShown;
    int lifeLooks = 0;
    // The button that it is on its way to, the actions spent on the way, and by the button how often a way failed.
    std::string goal;
    int goalSteps = 0;
    bool hasWaitedOnGoal = false;
    OrderedMap<std::string, int> goalFailed;
    // The buttons on the way to what the last gifts are for, and for how many more button taps they count.
    std::vector<std::string> giftGoals;
    int giftGoalTaps = 0;
    // Of those, the buttons that it walks to by the map though it has tapped them before: a way that must be
    // gone again, as to a boss that stood after the attack.
    std::vector<std::string> wayGoals;
    // For so many more actions after coins, a level or things to build with, the farm's edge weighs more: an area
    // for sale is what they are for.
    int edgeFor = 0;
    // Actions until the stand-in's maintenance ends; 0 while the game is open.
    int maintenanceFor = 0;
    // What it typed last, which a second field (a password's re-entry) may want again.
    std::string lastTyped;
    // A raid boss that the player struck stood after it: the neighbours may end it, for its victory and rewards.
    bool hasStruckStandingBoss = false;
    // The login of one's own that it made or was given, for a new device's sign-in; the one that it is typing into
    // the making's dialog, which counts once that dialog says it is made.
    std::string loginId;
    std::string loginPassword;
    std::string newLoginId;
    std::string newLoginPassword;
    // What the last gifts brought by the name that its entry in a list shows, as a player looks for what came.
    Words giftNames;
    // A way that a gift readied, step by step, by the end of each step's path and the screen that it is for, which
    // the walker goes though tapped before; by the step, its taps since the gift; for so many more button taps.
    OrderedMap<std::string, std::string> sureWay;
    OrderedMap<std::string, int> sureStepTaps;
    int sureWayTaps = 0;
    FIELDS(dice, life, frames, taps, deadScreen, lines, isPaused, downFor, isWindingDown, hasRestartedToEnd,
           windDownFrames, scenes, errors, tapped, opened, lastButton, shownBefore, looksLeft, isTouchedSince, looks,
           leadsTo, shown, sameFor, untappedBefore, reveals, staleFor, standsOn, shownBy, listOf, listShownBy, goesTo,
           inSightBefore, arrived, listScrolls, firstShown, lifeLooks, goal, goalSteps, hasWaitedOnGoal, goalFailed,
           giftGoals, giftGoalTaps, wayGoals, edgeFor, maintenanceFor, lastTyped, hasStruckStandingBoss, loginId,
           loginPassword, newLoginId, newLoginPassword, giftNames, sureWay, sureStepTaps, sureWayTaps);
};

// Its own dice, apart from the game's, so that looking at the screen changes nothing that the game draws.
class Dice {
public:
    explicit Dice(std::int64_t& state) : _state(state) {}

    // splitmix64
    std::uint64_t Next() {
        std::uint64_t z = static_cast<std::uint64_t>(_state) + 0x9E3779B97F4A7C15ull;
        _state = static_cast<std::int64_t>(z);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int count) { return count <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(double share) { return static_cast<double>(Next() >> 11) * 0x1p-53 < share; }
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        return list.at(Below(CountOf(list)));
    }
    // An index into the weights, in proportion to them.
    int Weighted(const std::vector<double>& weights) {
        double total = 0;
        for (const double weight : weights) total += weight;
        double left = static_cast<double>(Next() >> 11) * 0x1p-53 * total;
        for (int i = 0; i < CountOf(weights); ++i) {
            if ((left -= weights[i]) < 0) return i;
        }
        return CountOf(weights) - 1;
    }

private:
    std::int64_t& _state;
};

// A run goes deep into a few kinds of gift rather than thin over all of them, and runs of different seeds go
// into different kinds: by the seed alone, each kind is favoured in three of any ten seeds in a row, and
// neglected in three.
constexpr double FavouredGift = 3, NeglectedGift = 1. / 3;

double GiftFavour(std::uint64_t seed, int kind) {
    std::int64_t state = kind;
    const std::uint64_t turn = (seed + Dice(state).Next() % 10) % 10;
    return turn < 3 ? FavouredGift : turn < 6 ? NeglectedGift : 1;
}

// From a title that shows nothing else to the farm, the first that takes a tap each time: the download, a new
// player's look, a new game and the consent of a device that has agreed to nothing, the title.
const Words WaysToFarm = {"modal_title_ui_download_confirm_00/BTN_hai",
                          "modal_title_ui_download/BTN_OK",
                          "modal_tutorial_03/BTN_ok",
                          "modal_tutorial_01/BTN_ok",
                          "modal_tutorial_01/item_01",
                          "modal_gamestart_01/BTN_newgame",
                          "BTN_agree",
                          "TG_checkBox",
                          "BG_title00"};
constexpr auto NicknameField = "modal_nickname_input_00/InputField";
constexpr auto NicknameDone = "modal_nickname_input_00/BTN_Kettei";

// The lines that touch the screen.
const Words Touches = {"tap", "doubletap", "hold", "tap-both", "type"};

// The scenes under every screen of the farm.
const Words Underneath = {"SceneGlobal", "SceneNotice", "Persistent", "SceneFarm"};

// Texts that pass the checks: names, the search keys of the first player and of two neighbours, and ids and
// passwords for a login of one's own.
const Words Plain = {"Clover",   "Daisy", "Mirrel", "10000001",   "20000001",
                     "20000002", "5",     "120",    "cloverfarm", "four-leaves"};
// Texts that a player might type, and some that no player should.
const Words Typed = {
    "Clover",
    "",
    "a",
    "Mirrel Farm 2",
    "ひよこ農園",
    "🐮🌾🐔",
    "0",
    "-1",
    "99999999999",
    "%s%n{}",
    "<b>bold</b>",
    "' OR 1=1 --",
    "line\\nbreak",
    "                ",
    "ＡＢＣ全角",
    "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
};

// Keys that find something, by the dialog whose field takes them: a player types the ID that a friend gave.
const std::vector<std::pair<std::string, Words>> FieldKeys = {
    {"modal_user_search_ui_00", {"20000001", "20000002", "20000005"}},
    {"modal_guild_ui_search_input", {"30000001", "30000002", "30000003"}},
};

// The ways to fail a command, some more often than others.
const std::vector<std::pair<double, Words>> CommandFaults = {
    {3, {"drop"}},
    {3, {"drop-after"}},
    {1, {"http", "500"}},
    {1, {"http", "404"}},
    {1, {"not-json"}},
    {2, {"bad-digest"}},
    {1, {"no-svkey"}},
    {0.5, {"maintenance"}},
    {0.3, {"app-update"}},
    {0.3, {"data-update"}},
    {0.5, {"other-device"}},
    {0.5, {"message", "A message from the server"}},
    {0.5, {"code", "1001"}},
    {0.5, {"code", "1403"}},
    {0.5, {"code", "-2004"}},
    {0.5, {"refuse", "1006"}},
    {0.5, {"refuse", "1409"}},
    {0.5, {"refuse", "2003"}},
    {6, {"garble"}},
    // It costs half a minute of real time.
    {0.2, {"stall"}},
};
// What the stand-in may hand the player, so that screens past "too little" open: refills, chick cubes, things to
// attach, timber and stone, warehouse room, the second farm, seeds, the chicks' house, a pot; herbs, treats and books
// for companions, spyglasses and charts for the sea, crops and fruit to exchange for points, honey drops (the small
// refills that the AP's recovery lists apart).
const std::vector<int> Gifts = {901,  905,  911,  915,  921,  925,  2050, 7401, 7402, 7403, 7301,
                                7302, 8301, 8302, 8303, 1010, 4002, 6010, 814,  946,  8001, 8101,
                                8103, 8106, 8201, 8601, 8611, 912,  7001, 7201, 906};
// Companions that may come to stay in the deposit.
const std::vector<int> Companions = {9010, 9020, 9030, 9040, 9050, 9060, 9070};
// Hungry ones, whose detail shows the sign of their hunger; a tap on it tells what it means.
const std::vector<int> HungryCompanions = {9011, 9021, 9031, 9041, 9051, 9061};
const Words StatusGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Traning",
    "otomo_ui_menu/BTN_list",
    "otomo_ui_otomo_list/ItemBg",
    "modal_otomo_ui_otomo_details/IMG_condition_Icon1_1",
};
// The events of the sample masters, and the guilds of the neighbours.
const Words Events = {"11", "12", "13"};
const Words Guilds = {"Clover Club", "Early Birds", "Sunny Acres"};
// The raid event, and the event whose end the monkey may bring on: the harvest, whose places all earn a reward.
constexpr auto RaidEvent = "12";
// The sample's weakest raid boss has 5,000 HP at its first level: the neighbours' blows leave it 800, which one
// attack of a first party ends, while their own chance blows (a twentieth to a tenth of it) seldom do first.
constexpr auto WeakestRaidBoss = "1";
constexpr auto AllButItsLastBlow = "4200";
constexpr auto EndingEvent = "11";
// The harvest is also the guilds' event: its situation's guild tab ranks the player's guild, which takes part while
// the player is in one.
constexpr auto GuildEvent = "11";
const Words GuildRankGoals = {
    "BTN_EVP",
    "tab_off/tab02",
    "ranking_guild/BTN_Detail",
};
// What the player sees when a boss stood after their attack, and a neighbours' blow that no sample boss outlives.
constexpr auto RaidStoodScene = "modal_raid_ui_not_over";
constexpr auto BeatAnyBoss = "99999";
// Longer than any sample boss stays: one that stood after the player's blow escapes, for the lobby's failure.
constexpr auto PastAnyEscape = "3h";
// How often, beside the other actions, the gift after such a blow comes: a hundred actions or so after it, once its
// calls for help are done.
constexpr double StruckBossGift = 2;
// A companion on the main farm, which a raid party takes when it has nobody: a player may have left every companion
// in the deposit, and the attack would find nobody in the party.
const Words RaidCompanion = {"lodge", "9010", "5", "0", "12", "14"};
// The sample's strongest boss, which outlives a first party's attack and lets its finder call both other players
// and the guild.
constexpr auto StrongRaidBoss = "3";
// Treats, skill books, a wishing star; snare nets.
const std::vector<int> GrowthGifts = {8101, 8103, 8106};
constexpr int SnareNet = 8501;
// The gates shut for mending, and the pictures that the village's banner may show.
constexpr auto Maintenance = "\"The fences are being mended. Back soon!\"";
const Words BannerImages = {"../portraits/2.png", "../portraits/3.png"};
// A straw hat, a flower crown, a sun charm: worn by the player, so an item's detail has their effects.
const std::vector<int> Accessories = {8203, 8204, 8206};
// The kinds of gift, by their places in `_GiftOne`'s weights, that bring a welcome back, and that spend the party.
constexpr int WelcomeBackGift = 23, SpentPartyGift = 39;
// The soup for the harbour and the gift of wool, whose tasks are hand-ins; wool enough for the gift's one task, so
// that handing it in finishes the quest.
const Words SupplyQuests = {"4", "5"};
constexpr auto WoolQuest = "5";
constexpr int Wool = 7103;

// What a gift is for, as the buttons on the way there: each by the end of its path (a name, or names from the path
// in their order). For a while after the gift they weigh more, as a player goes to use what came.
const Words RaidGoals = {
    "BTN_RaidBattle",
    "buttons_raid_event/BTN_raidboss_list",
    "mylist/raid_panel",
    "calllist/raid_panel",
    "endlist_window/raid_panel",
    "tab/tab02",
    "tab/tab03",
    "BTN_recive",
    "BTN_powerx1",
    "BTN_powerx4",
    "BTN_powerx9",
    "buttons_raid_event/BTN_prepare",
    "raid_detail_01/BTN_detail",
    "BTN_pass",
    "BTN_support_request",
    "CV_modal_raid_ui_support_request00/BTN_otherUser",
    "CV_modal_raid_ui_support_request00/BTN_guild",
    "CV_modal_raid_ui_support_request01/BTN_hai",
    "CV_modal_raid_ui_rewards_01/BTN_detail",
    "CV_modal_raid_ui_rewards_01/BTN_receive",
    "CV_modal_raid_ui_rematch_01/BTN_continue",
    "raid_ui_00/BTN_raid",
    "massage_skip",
    "CV_modal_raid_ui_not_over/BTN_continue",
    "CV_modal_raid_ui_not_over/BTN_support_request",
    "CV_modal_raid_ui_victory/BTN_OK",
    "CV_modal_raid_ui_rewards_02/BTN_OK",
};
// A boss that outlives the attack: the calls for help, what they found, and the rematch.
const Words RaidCallGoals = {
    "BTN_support_request",
    "CV_modal_raid_ui_support_request00/BTN_guild",
    "CV_modal_raid_ui_support_request00/BTN_otherUser",
    "CV_modal_raid_ui_support_request02/BTN_OK",
    "CV_modal_raid_ui_support_request03/BTN_otherUser",
    "CV_modal_raid_ui_support_request04/BTN_OK",
    "CV_modal_raid_ui_rematch_01/BTN_continue",
    "raid_ui_00/BTN_raid",
};
// The names on that way that the walker goes again, though tapped before.
const Words RaidCallWay = {
    "BTN_RaidBattle",
    "BTN_raidboss_list",
    "mylist/raid_panel",
    "battle_btn/BTN_powerx1",
    "BTN_support_request",
    "CV_modal_raid_ui_support_request00/BTN_guild",
    "CV_modal_raid_ui_support_request00/BTN_otherUser",
};
// To the weakest boss of one's own, whose attack ends it: its victory and rewards, and the ended list's collect-all;
// and to the neighbours' finds that the first lobby calls the player to, one of which a free pass leaves.
const Words RaidStrikeWay = {
    "BTN_RaidBattle", "BTN_raidboss_list", "mylist/raid_panel", "battle_btn/BTN_powerx1", "calllist/raid_panel",
};
// And to a boss that ended after the player struck it: the lobby's ended list, whose entry opens its outcome.
const Words RaidEndWay = {
    "BTN_RaidBattle",
    "BTN_raidboss_list",
    "mylist_window/tab/tab02",
    "endlist_window/raid_panel",
};
// Each entry of the materials' lists takes its taps on its background, and so does a candidate for an awakening's slot.
const Words GrowthGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Traning",
    "otomo_ui_menu/BTN_kyouka",
    "otomo_ui_menu/BTN_kakusei",
    "otomo_ui_menu/BTN_skill_kyouka",
    "CV_modal_otomo_ui_select_otomo/ItemBg",
    "CV_material/ItemBg",
    "BTN_kyouka",
    "BTN_kakusei",
    "modal_small_02/BTN_right",
    "BTN_SkillSelect",
    "BTN_select",
    "kakusei_sozai/cv_item_icon",
    "CV_modal_otomo_ui_select_sozai/ItemBg",
    "kakusei_go/IMG_hatena",
    "BTN_GoOn",
    "otomo_ui_menu/BTN_list",
    "otomo_ui_otomo_list/ItemBg",
    "BTN_NameChange",
    "modal_otomo_ui_name_input/BTN_Kettei",
};
// A fox kit awakens with a wishing star alone; the first companions want materials that no gift hands out.
constexpr int FoxKit = 9070;
constexpr auto FoxKitName = "Fox kit";
// The awakening's way, which the walker goes again: the list holds the first companions too, and only the kit's
// choice leads on to the star's slot and the awakening's yes.
const Words AwakeningWay = {
    "otomo_ui_menu/BTN_kakusei",  "CV_modal_otomo_ui_select_otomo/ItemBg",
    "kakusei_sozai/cv_item_icon", "otomo_ui_kakusei/BTN_kakusei",
    "modal_small_02/BTN_right",
};
// A departure with nobody fit, which the walker goes to though the departure was made before.
const Words NoneFitWay = {"explore_ui_01/BTN_goExplore", "modal_tanken_ui_02/BTN_departure"};
// A parcel in the post, all of which is collected with nothing chosen: what came, by its kinds.
const Words CollectAllGoals = {
    "MenuSet/BTN_Post",
    "Left/BTN_Post",
    "post_ui_00/BTN_ReceiveAll",
    "modal_small_02/BTN_right",
};
const Words CollectAllWay = {"post_ui_00/BTN_ReceiveAll"};
// A companion in the deposit: its screen, and the room bought for more.
const Words DepositGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Traning",
    "otomo_ui_menu/BTN_azukarijo",
    "StockNum/BTN_Plus",
};
const Words DepositWay = {"otomo_ui_menu/BTN_azukarijo", "StockNum/BTN_Plus"};
// The gifts whose way starts on the farm, given only there: a restart at sea resumes the voyage, whose battles
// would spend the goals' taps. Snare nets are the other way round: a restart at sea goes back to a battle.
enum GiftKind { LodgeGift = 7, GrowthGift = 19, NetGift = 20, SeaGift = 25, NoneFitGift = 39 };
const std::vector<int> FarmWayGifts = {LodgeGift, GrowthGift, SeaGift, NoneFitGift};
constexpr double NetsAtSea = 4;
// A net is thrown by the player's own command: out of the auto battle first.
const Words CaptureGoals = {
    "command_omakase/BTN_omakase_out",
    "BTN_go",
    "BTN_approach",
    "BTN_attack",
    "BTN_capture",
    "CV_modal_battle_ui_item/ItemBg",
    "modal_item_detail_00/BTN_use",
};
// The net's own way in the battle, which the walker goes again for each throw.
const Words CaptureWay = {"command_omakase/BTN_omakase_out", "BTN_capture", "CV_modal_battle_ui_item/ItemBg",
                          "modal_item_detail_00/BTN_use"};
const Words GuildGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Guide_R",
    "MenuSet/BTN_Guild",
    "tab06a",
    "tab06b",
    "toggle_buttons/TG_01",
    "toggle_buttons/TG_02",
    "toggle_buttons/TG_03",
    "contents_menber_kanri_memberList/guild_user_list_memberKanri",
    "guild_kaisan/BTN_kaisan",
};
// Out of a guild: the list of guilds, and the search by a guild's ID.
const Words GuildSeekGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Guide_R",
    "MenuSet/BTN_Guild",
    "contents_mikanyuu1/BTN_join",
    "CV_modal_guild_ui_join/BTN_search",
    "CV_modal_guild_ui_search_input/BTN_search",
    "CV_modal_guild_ui_search_result/guild_list",
};
// A quest with a task to hand things in for: its list, and the task's supply; or one to take, whose taking hands
// over supplies after its comic.
const Words SupplyGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Quest",
    "Left/BTN_Quest",
    "CV_EventList_00/ItemBg",
    "CV_QuestList00/ItemBg",
    "CV_QuestList00/BTN_jutaku",
    "quest_ui_02/BTN_jutaku",
    "modal_quest_ui_01/Window",
    "modal_quest_ui_05_supplies/BTN_OK",
    "CV_TaskList00/BTN_nouhin",
    "modal_quest_ui_03/BTN_nouhin",
    "modal_quest_ui_clear_00/BTN_OK",
};
// The quests, and a hand-in task's supply, which the walker goes to again: the card and the quest that lead there
// are one of several alike.
const Words SupplyWay = {
    "MenuSet/BTN_Quest",
    "Left/BTN_Quest",
    "CV_TaskList00/BTN_nouhin",
};
// The second farm, by the profile, and its seasons.
const Words SubFarmGoals = {
    "UserSTatus/Image/avatarFrame01",
    "modal_profile_ui_profile/BTN_sub_farm",
    "BTN_seasonChange",
    "BTN_summer",
    "BTN_autumn",
    "BTN_winter",
};
// The soup for the harbour is the sample's quest whose taking hands over supplies.
constexpr auto SuppliedQuest = "4";
// Parcels enough to fill more than the small dialogs' rows: all of a page chosen and collected, or everything.
const Words PostGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Post",
    "Left/BTN_Post",
    "post_ui_00/BTN_SelectAll",
    "post_ui_00/BTN_ReceiveAll",
    "post_list/base_normal",
    "modal_small_02/BTN_right",
    "modal_receive_ui_03b/BTN_Uketoru",
};
// Something to wear, in the warehouse: an item's detail tells of its effects.
const Words AccessoryGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Guide_R",
    "MenuSet/BTN_warehouse",
    "safe_area/BTN_Warehouse",
    "CV_WarehouseUI_00/ItemBg",
    "modal_item_detail_00/BTN_Guide_R",
    "modal_item_detail_00/BTN_Guide_L",
    "BTN_accesary_spec",
};
// A compass for the premium auto-play and its settings at the departure, and charts for the ocean map's search.
constexpr int Compass = 946, SeaChart = 8611;
// The ocean map's flags and the island's move lead to the departure without a voyage first; the compass is used
// once its question is answered yes.
const Words SeaGoals = {
    "BTN_Tanken",
    "explore_ui_00/BTN_search",
    "cv_select_area/IMG_flag",
    "explore_ui_00/BTN_move",
    "explore_ui_01/BTN_goExplore",
    "modal_tanken_ui_02/BTN_premium",
    "modal_auto_premium_ui_00/BTN_use",
    "modal_auto_premium_ui_00/base",
    "modal_small_00/BTN_right",
    "modal_tanken_ui_02/BTN_omakase_setting",
};
// The search and the settings, which the walker goes to though the ocean map's buttons were tapped before.
const Words SeaWay = {"explore_ui_00/BTN_search", "modal_tanken_ui_02/BTN_premium",
                      "modal_tanken_ui_02/BTN_omakase_setting"};
// A party spent to the last HP on the farm, which the stand-in lets no one sail with: the departure says so.
const Words NoneFitGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Tanken",
    "cv_select_area/IMG_flag",
    "explore_ui_00/BTN_move",
    "explore_ui_01/BTN_goExplore",
    "modal_tanken_ui_02/BTN_departure",
};
// Honey drops, which the AP's recovery lists apart from the refills that it offers.
constexpr int HoneyDrop = 906;
const Words RecoveryGoals = {
    "Own/AP_Gauge",
    "modal_ap_recovery_ui_01/BTN_other",
    "modal_recovery_item_ui_00/BTN_use",
};
// Enough of a kitchen-garden crop to start the album's first collection, whose card then opens its detail.
constexpr int CollectionCrop = 7001;
// The album is on the menu's second page.
const Words AlbumGoals = {
    "BTN_Menu", "MenuSet/BTN_Guide_R", "BTN_Album", "album_ui_top/TG_Category02", "album_ui_top/collection_comp",
};
// Five taps from the farm, one of them the menu's page: a way that the walker goes, though tapped before, until the
// collection's detail has come up.
const Words AlbumWay = {"BTN_Album", "album_ui_top/TG_Category02", "album_ui_top/collection_comp"};
constexpr auto AlbumDetailScene = "modal_album_ui_detail";
// A login of one's own: made in the data link of the options or the title, which then shows the link; the options'
// deletion, which the stand-in refuses once; a new device's sign-in with it, after which the device is linked.
constexpr auto MakeLoginScene = "modal_createnew_ui_00";
constexpr auto SignInScene = "modal_login_ui_00";
constexpr auto LoginMadeScene = "modal_complete_ui_00";
constexpr auto DeletionScene = "modal_account_delete";
constexpr auto DeletionPath = "/account/delete";
constexpr auto IdStem = "meadow", PasswordStem = "haystack";
const Words OptionsWay = {"BTN_Menu", "MenuSet/BTN_Guide_R", "MenuSet/BTN_Option"};
const Words DataLinkGoals = {
    "other_menu/BTN_data",
    "title_ui_top/BTN_renkei",
    "modal_dataLinkage_00/BTN_ok",
};
const Words MakeLoginGoals = {
    "modal_login_ui_00/BTN_sasou",
    "modal_createnew_ui_00/BTN_touroku",
    "modal_complete_ui_00/BTN_ok",
};
// The deletion's notes are ticked apart from its goals, each by its box while it shows no tick.
constexpr auto DeletionNote = "IMG_select_base", DeletionTick = "IMG_select_check";
// Not its notes: a tap on one ticked takes the tick away, and weighed they are tapped over and over.
const Words DeletionGoals = {
    "other_menu/BTN_delete",
    "modal_account_delete/BTN_Delete",
    "modal_small_00/BTN_right",
    "modal_small_03/BTN_OK",
};
// The way to the deletion, which the walker goes with a login to delete, until the refusal has come up. Not the
// question's yes: the same dialog asks everywhere.
const Words DeletionWay = {"MenuSet/BTN_Option", "other_menu/BTN_delete", "modal_account_delete/BTN_Delete"};
constexpr auto DeletionRefusedScene = "modal_small_03";
const Words SignInGoals = {
    "modal_gamestart_01/BTN_login",
    "title_ui_top/BTN_renkei",
    "modal_login_ui_00/BTN_login",
    "modal_datalinkage_result_00/BTN_ok",
};
// A neighbour's ID, which the visit's search finds.
const std::vector<std::pair<std::string, std::string>> NeighbourKeys = {
    {"Bramble", "20000002"}, {"Juniper", "20000003"}, {"Poppy", "20000005"}};
const Words VisitSearchGoals = {
    "BTN_Menu",
    "MenuSet/BTN_user",
    "modal_visit_ui_00/BTN_search",
    "modal_user_search_ui_00/BTN_search",
    "modal_user_search_ui_01/BTN_visit",
};
// Points to spend: the exchange's offers, whose detail buys one.
const Words PointGoals = {
    "BTN_Menu",
    "MenuSet/BTN_Point",
    "point_ui_menu/BTN_item_koukan",
    "point_ui_list/TG_Category01",
    "point_ui_list/CV_ItemThumbnail_00/ItemBg",
    "modal_point_ui_detail/DD_num",
    "modal_point_ui_detail/BTN_buy",
};
// The ways that the guild's gifts, a neighbour's ID and points ready, each step with the screen that it is for ("" for
// one on the way). Their entries are on the menu's second page, which the gifts' weights alone seldom turn to, and
// each dialog lies a few taps further: the walker goes there by the map.
using SureWay = std::vector<std::pair<std::string, std::string>>;
const SureWay GuildMasterWay = {
    {"MenuSet/BTN_Guild", ""},
    {"contents/tab_off/tab06a", ""},
    {"contents_menber_kanri_memberList/guild_user_list_memberKanri", "modal_guild_ui_member"},
    {"contents_kanri_memberList/toggle_buttons/TG_02", ""},
    {"guild_kaisan/BTN_kaisan", "modal_guild_ui_kaisan"},
};
// Out of a guild: founding one, the list and its search by ID, a guild's detail, and an application withdrawn.
const SureWay GuildSeekWay = {
    {"MenuSet/BTN_Guild", ""},
    {"contents_mikanyuu1/BTN_build", "modal_guild_ui_build"},
    {"contents_mikanyuu1/BTN_join", ""},
    {"CV_modal_guild_ui_join/BTN_search", "modal_guild_ui_search_input"},
    {"CV_modal_guild_ui_search_input/BTN_search", "modal_guild_ui_search_result"},
    {"CV_modal_guild_ui_join/item_set/guild_list", "modal_guild_ui_detail"},
    {"CV_modal_guild_ui_detail/BTN_shinsei", ""},
    {"contents_mikanyuu2/BTN_torikeshi", "modal_guild_ui_shinsei_cansel"},
};
const SureWay VisitSearchWay = {
    {"MenuSet/BTN_user", ""},
    {"modal_visit_ui_00/BTN_search", "modal_user_search_ui_00"},
    {"modal_user_search_ui_00/BTN_search", "modal_user_search_ui_01"},
};
const SureWay PointWay = {
    {"MenuSet/BTN_Point", ""},
    {"point_ui_menu/BTN_item_koukan", ""},
    {"point_ui_list/CV_ItemThumbnail_00/ItemBg", "modal_point_ui_detail"},
};
// The search dialogs of those ways, and the result that a key which finds someone brings.
const std::vector<std::pair<std::string, std::string>> SearchResults = {
    {"modal_user_search_ui_00", "modal_user_search_ui_01"},
    {"modal_guild_ui_search_input", "modal_guild_ui_search_result"},
};
// Longer than a gift's goals: the way is walked between whatever else the monkey does, and a restart sets it back.
constexpr int SureWayTaps = 400;
// How much more the walker heads for a step of such a way than for a button not yet tapped, how often it heads for
// one alone, how much more for each step further along, and how many taps since the gift a step is worth.
constexpr double SureStepWeight = 60;
constexpr double SureStepShare = 0.6;
constexpr double SureStepDepthWeight = 4;
constexpr int SureStepTaps = 6;
// For so many actions after a gift that may open an area, the signs at the farm's edge weigh more.
constexpr int EdgeActions = 200;
// Buttons that a gift makes worth going to this many taps after it.
constexpr int GiftGoalTaps = 150;
constexpr double GiftGoalWeight = 30;
// The buttons on the way to each main screen, by the ends of their paths as a gift's goals are: while the screen
// is missing they are sought from wherever the monkey is, and weigh as much as a gift's goals.
const std::vector<std::pair<std::string, Words>> MainWays = {
    {"market", {"MenuSet/BTN_Sundries"}},
    {"shop", {"MenuSet/BTN_Shop"}},
    {"warehouse", {"MenuSet/BTN_warehouse", "safe_area/BTN_Warehouse"}},
    {"post", {"MenuSet/BTN_Post"}},
    {"quests", {"MenuSet/BTN_Quest"}},
    {"ocean", {"MenuSet/BTN_Tanken"}},
    // The ocean map's flag, or its move, opens the island whose check point sets out.
    {"voyage",
     {"MenuSet/BTN_Tanken", "cv_select_area/IMG_flag", "explore_ui_00/BTN_move", "explore_ui_01/BTN_goExplore",
      "modal_tanken_ui_02/BTN_departure"}},
    {"companions", {"MenuSet/BTN_Traning"}},
    {"guild", {"MenuSet/BTN_Guild"}},
    {"my home", {"MenuSet/BTN_Myhome"}},
    {"alchemy", {"MenuSet/BTN_Alchemy"}},
    {"a neighbour's farm", {"MenuSet/BTN_user", "modal_visit_ui_00/info_bg"}},
};
// A way to a missing main screen is sought again until it has been tapped so often.
constexpr int MainWayTaps = 4;
// How much more the walker heads for a button on a gift's way than for one not yet tapped, and how often it sets
// out while such a way is open.
constexpr double WayGoalWeight = 20;
constexpr double WayGoalChance = 0.3;

// The names of a path, without their places among namesakes.
Words PathNames(const std::string& path) {
    Words names = Strings::Split(path, '/');
    for (std::string& name : names) name = name.substr(0, name.find('['));
    return names;
}

// A button's path, with its place among namesakes where a list repeats one, so that each entry of a list is
// a button of its own.
std::string ButtonKey(const SceneObject& object) {
    std::string key = object.name;
    const Handle<SceneObject> parent = object.Parent();
    if (parent) {
        int place = 0, namesakes = 0;
        for (const Handle<SceneObject>& child : parent->Children()) {
            if (child->name != object.name) continue;
            if (child.Get() == &object) place = namesakes;
            ++namesakes;
        }
        if (namesakes > 1) key += fmt::format("[{}]", place);
        key = ButtonKey(*parent) + "/" + key;
    }
    return key;
}

// Close, back, cancel, home, retire: the ways out of a screen, by the button's own name. My home is somewhere else.
bool IsWayOut(const std::string& path) {
    std::string name = Strings::Split(path, '/').back();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("myhome") != std::string::npos) return false;
    return std::ranges::any_of(Words{"close", "back", "modoru", "home", "cancel", "cansel", "iie", "yameru", "retire"},
                               [&](const std::string& word) { return name.find(word) != std::string::npos; });
}

// The object that a button's key names, in sight or not.
Handle<SceneObject> FindByKey(const std::string& key) {
    const Words parts = Strings::Split(key, '/');
    for (const Handle<SceneObject>& root : Scene::AllRoots()) {
        if (root->name != parts.at(0)) continue;
        Handle<SceneObject> object = root;
        for (std::size_t i = 1; object && i < parts.size(); ++i) {
            std::string name = parts[i];
            int place = 0;
            if (name.ends_with(']')) {
                const std::size_t open = name.rfind('[');
                if (open != std::string::npos) {
                    place = std::atoi(name.c_str() + open + 1);
                    name.resize(open);
                }
            }
            Handle<SceneObject> found;
            for (const Handle<SceneObject>& child : object->Children()) {
                if (child->name == name && place-- == 0) {
                    found = child;
                    break;
                }
            }
            object = found;
        }
        if (object) return object;
    }
    return {};
}

Handle<ScrollView> ListOf(const SceneObject& object) {
    for (Handle<SceneObject> up = object.Parent(); up; up = up->Parent()) {
        if (const auto scroll = up->GetComponent<ScrollView>()) return scroll;
    }
    return {};
}

// An entry far down a long list is much like the ones before it.
bool IsLateEntry(const std::string& key) {
    for (std::size_t at = key.find('['); at != std::string::npos; at = key.find('[', at + 1)) {
        if (std::atoi(key.c_str() + at + 1) >= 3) return true;
    }
    return false;
}

const std::vector<std::pair<double, Words>> FileFaults = {
    {3, {"drop"}}, {1, {"http", "500"}}, {1, {"not-json"}}, {2, {"bad-digest"}}, {0.2, {"stall"}},
};

// A word as a script reads it back.
std::string Quoted(const std::string& word) {
    const bool isPlain = !word.empty() && std::ranges::none_of(word, [](char c) {
        return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '#';
    });
    return isPlain ? word : "\"" + Strings::Replace(word, "\"", "\\\"") + "\"";
}

// X Y from the top left, in whole pixels, as a PLACE.
Words Place(Vec2 point) {
    return {std::to_string(RoundToInt(point.x)), std::to_string(Screen::Height() - RoundToInt(point.y))};
}

Words Join(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

bool IsLoaded() { return MrlApp::Scenes::Init::SceneInit::IsInitialize; }

std::vector<std::string> ShownScenes() {
    std::vector<std::string> names;
    for (const Handle<SceneObject>& root : Scene::AllRoots()) {
        const std::string& name = root->GetScene()->Name();
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}

// What the monkey sees before it acts.
struct Sight {
    struct Scrollable {
        Vec2 point;
        bool isHorizontal = false;
        Handle<ScrollView> list;
    };
    std::vector<View::Tappable> tappables;
    std::vector<View::Tappable> fields;
    // A field in sight that nothing has been typed into yet.
    bool hasEmptyField = false;
    // Buttons within lists, where a drag scrolls the list to what is out of sight.
    std::vector<Scrollable> scrollables;
    std::vector<Vec2> farmPoints;
    // The signs of the areas for sale at the farm's edge, which are farm points too.
    std::vector<Vec2> signPoints;
    // Where on the screen, beyond its edge, the nearest sign out of sight would be.
    std::optional<Vec2> signAway;
    bool farmTakesTouches = false;
    // A paged list in sight still slides to its page.
    bool isSliding = false;

    bool IsDead() const { return tappables.empty() && !farmTakesTouches; }
};

// The screens whose buttons are in sight: where a finger can act now.
std::vector<std::string> InSight(const Sight& sight) {
    std::vector<std::string> names;
    for (const View::Tappable& tappable : sight.tappables) {
        const Handle<Scene> scene = tappable.object->GetScene();
        if (scene && std::ranges::find(names, scene->Name()) == names.end()) names.push_back(scene->Name());
    }
    return names;
}

void LookAtFarm(Sight& sight) {
    using namespace MrlApp::Scenes::Farm;
    if (!IsFarmLive()) return;
    const Rect screen = Rect::Between(Vec2(0), Screen::Size());
    sight.farmTakesTouches = !UiQuery::Raycast(Screen::Size() / 2.f);
    for (const FarmFigure& item : FarmItemFigures()) {
        const Vec2 position = FarmFigureFactsOf(item).position;
        for (const float up : {10.f, 35.f, 70.f}) {
            const Vec2 point = glm::round(FarmToScreen(position + Vec2(0, up)));
            if (!screen.Contains(point) || UiQuery::Raycast(point)) continue;
            if (FarmFigureAt(point) != item) continue;
            sight.farmPoints.push_back(point);
            break;
        }
    }
    const Vec2 middle = Screen::Size() / 2.f;
    for (const FarmFigure& area : FarmSignedAreas()) {
        const Vec2 sign = FarmFigureFactsOf(area).centre;
        const Vec2 centre = FarmToScreen(sign);
        if (!screen.Contains(centre) &&
            (!sight.signAway || glm::distance(centre, middle) < glm::distance(*sight.signAway, middle)))
            sight.signAway = centre;
        for (const float up : {0.f, 30.f, -30.f}) {
            const Vec2 point = glm::round(FarmToScreen(sign + Vec2(0, up)));
            if (!screen.Contains(point) || UiQuery::Raycast(point)) continue;
            if (FarmFigureAt(point) != area) continue;
            sight.farmPoints.push_back(point);
            sight.signPoints.push_back(point);
            break;
        }
    }
}

// A gauge is a slider that takes no touch. One under another screen's cover (a farm's timer beneath a dialog)
// says nothing of what is in front.
std::vector<DeadScreen::Gauge> GaugesInSight() {
    std::vector<DeadScreen::Gauge> gauges;
    // Namesakes, as the entries of a list, count apart.
    OrderedMap<std::string, int> namesakes;
    for (const Handle<SceneObject>& root : Scene::AllRoots()) {
        for (const Handle<Slider>& slider : root->GetComponentsInChildren<Slider>()) {
            const SceneObject& object = *slider->Owner();
            if (slider->IsInteractable() || !UiQuery::IsVisible(object)) continue;
            const Rect shown = UiQuery::ShownRect(object);
            if (shown.IsEmpty()) continue;
            const Handle<SceneObject> cover = UiQuery::Raycast(shown.Min() + shown.Size() / 2.f);
            if (cover && cover->GetScene() != object.GetScene()) continue;
            const std::string path = object.Path();
            const int place = namesakes[path]++;
            gauges.push_back({place == 0 ? path : fmt::format("{}[{}]", path, place), slider->NormalizedValue()});
        }
    }
    return gauges;
}

Sight Look() {
    Sight sight;
    sight.tappables = View::Tappables();
    for (const View::Tappable& tappable : sight.tappables) {
        if (const auto field = tappable.object->GetComponent<InputField>()) {
            sight.fields.push_back(tappable);
            if (field->GetText().empty()) sight.hasEmptyField = true;
        }
        if (const auto scroll = ListOf(*tappable.object)) {
            // A drag on the list's scroll bar moves the list the other way: the list is dragged by what it shows.
            const bool isBar = static_cast<bool>(tappable.object->GetComponent<Scrollbar>());
            const Vec2 point = isBar ? glm::round(UiQuery::ScreenRect(*scroll->Viewport()).Center()) : tappable.point;
            sight.scrollables.push_back({point, scroll->horizontal && !scroll->vertical, scroll});
            const auto paged = scroll->Owner()->GetComponent<MrlApp::MrlScrollRect>();
            if (paged && paged->IsGliding()) sight.isSliding = true;
        }
    }
    LookAtFarm(sight);
    return sight;
}

class Runner {
public:
    Runner(Journey& journey, int frames, bool hasFaults)
        : _journey(journey),
          _frames(frames),
          _hasFaults(hasFaults),
          _statePath(StatePath(journey.options)),
          _replayPath(ReplayPath(journey.options)) {}

    void Run() {
        _Begin();
        while (_journey.ending == Journey::Ending::None && !_hasEnded) {
            if (_state->frames >= _frames) _state->isWindingDown = true;
            if (_state->isWindingDown) {
                _WindDown();
            } else if (_slideRests < MaxSlideRests && Look().isSliding) {
                // A finger that lands while the page slides meets another entry, or none: a player waits.
                ++_slideRests;
                _Do({"frames", "10"});
            } else {
                _slideRests = 0;
                _Act(_See());
            }
            _Save();
        }
        // The monkey goes on in the next life.
        if (_journey.ending != Journey::Ending::None) --_journey.progress.nextLine;
        _Save();
    }

private:
    void _Begin() {
        if (const auto text = Files::Read(_statePath)) {
            _state = FromJson<State>(*text);
            _replay.open(_replayPath, std::ios::app);
        } else {
            _state = Make<State>();
            _state->dice = static_cast<std::int64_t>(_journey.options.seed);
            _state->life = _journey.progress.lives;
            fs::create_directories(fs::path(_replayPath).parent_path());
            _replay.open(_replayPath, std::ios::trunc);
            _replay << fmt::format("# A monkey's run of {} frames{}: mirrel-drive --seed {} {} plays it again.\n",
                                   _frames, _hasFaults ? " with faults" : "", _journey.options.seed,
                                   fs::path(_replayPath).filename().string())
                    << "include new-player.journey\n";
            // A refused sign-in is told in the error dialog too, so it is no failure by itself.
            _Do({"allow", "errors"});
        }
        if (!_replay) throw Failure("cannot write " + _replayPath);
        // A new device has no account to compare until it has made one.
        const bool isNewLife = std::exchange(_state->life, _journey.progress.lives) != _journey.progress.lives;
        // What a new life shows first is no button's doing.
        if (isNewLife) _state->looksLeft = 0;
        if (isNewLife) _state->lifeLooks = 0;
        if (isNewLife && !_journey.progress.account.empty()) _Do({"same-account"});
    }

    void _Save() { Files::Write(_statePath, ToJson(*_state)); }

    // Writes the line down, and runs it.
    void _Do(const Words& words) {
        // What comes up after another touch is no longer surely the last button's doing: a tap on a button that
        // is lost while another screen comes in would count that screen as its own.
        if (std::ranges::find(Touches, words.at(0)) != Touches.end()) _state->isTouchedSince = !_isButtonTap;
        std::vector<std::string> quoted;
        for (const std::string& word : words) quoted.push_back(Quoted(word));
        const std::string text = Strings::Join(quoted, " ");
        _replay << text << '\n' << std::flush;
        const int number = ReplayHeaderLines + ++_state->lines;
        const ScriptLine line{fmt::format("{}:{}: {}", _replayPath, number, text), words};

        const std::int64_t before = Time::Frame();
        try {
            _journey.RunLine(line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}\n{}", line.where, error.what()));
        }
        _lastFrames = static_cast<int>(Time::Frame() - before);
        _state->frames += _lastFrames;
        if (_journey.ending == Journey::Ending::None) _NoteScenes();
    }

    // Also those of every frame, since a screen may come and go within one line.
    void _NoteScenes() {
        for (const std::string& name : _journey.scenesShown) {
            if (std::ranges::find(_state->scenes, name) == _state->scenes.end()) _state->scenes.push_back(name);
        }
    }

    Sight _See() {
        _NoteScenes();
        const std::vector<std::string> shown = ShownScenes();
        for (const std::string& name : shown) ++_state->looks[name];
        if (std::ranges::find(shown, RaidStoodScene) != shown.end()) _state->hasStruckStandingBoss = true;
        _EndWaysAt(shown);
        _NoteLogin(shown);
        _state->sameFor = shown == _state->shown ? _state->sameFor + 1 : 0;
        _state->shown = shown;
        const bool isFirstLook = _state->looksLeft == TapLooks;
        const bool isAfterTap = _state->looksLeft > 0;
        // A button after which a screen came up leads somewhere.
        if (_state->looksLeft > 0) {
            --_state->looksLeft;
            const auto isNew = [this](const std::string& name) {
                return std::ranges::find(_state->shownBefore, name) == _state->shownBefore.end();
            };
            if (std::ranges::any_of(shown, isNew)) {
                if (!_state->isTouchedSince) {
                    ++_state->opened[_state->lastButton];
                    auto& leads = _state->leadsTo[_state->lastButton];
                    for (const std::string& name : shown) {
                        if (isNew(name) && std::ranges::find(leads, name) == leads.end()) leads.push_back(name);
                    }
                }
                _state->looksLeft = 0;
            }
        }
        for (const Handle<SceneObject>& message : View::Find("SceneSystemErrorConfirm/TX_Message00")) {
            const std::string text = View::TextOf(*message);
            if (std::ranges::find(_state->errors, text) == _state->errors.end()) _state->errors.push_back(text);
        }
        Sight sight = Look();
        // A login's making that its fields would not pass waits on them as an empty one does.
        if (_LoginFieldToMend(sight)) sight.hasEmptyField = true;
        // So does a search whose result a sure way wants, while its field holds nothing that finds someone.
        if (_SearchFieldToMend(sight)) sight.hasEmptyField = true;
        const int untapped = _Untapped(sight);
        // Over the looks after a tap, since a menu or a page may take a moment to come in.
        if (isAfterTap) {
            int& revealed = _state->reveals[_state->lastButton];
            revealed =
                isFirstLook ? untapped - _state->untappedBefore : std::max(revealed, untapped - _state->untappedBefore);
        }
        _untappedNow = untapped;
        _Learn(sight, isAfterTap);
        const bool isAnyFresh = std::ranges::any_of(shown, [this](const std::string& name) { return _IsFresh(name); });
        _isFreshNow = isAnyFresh;
        _state->staleFor = isAnyFresh || untapped > 0 ? 0 : _state->staleFor + 1;
        DeadScreen& dead = _state->deadScreen;
        const bool takesTaps = _state->isPaused || !sight.IsDead();
        // Gauges matter only where nothing takes a tap; a farm has thousands of objects to look through.
        dead.Look(takesTaps, takesTaps ? std::vector<DeadScreen::Gauge>() : GaugesInSight(),
                  takesTaps ? 0 : std::exchange(_lastFrames, 0));
        if (dead.frames > DeadScreenFrames) {
            _replay << "responsive\n" << std::flush;
            throw Failure(fmt::format("nothing has taken a tap, nor has a gauge filled, for {} s",
                                      dead.frames / Time::FramesPerSecond));
        }
        return sight;
    }

    Dice _Dice() { return Dice(_state->dice); }

    // Each button seen for the first time joins the map, with the tap that brought it into sight.
    void _Learn(const Sight& sight, bool isAfterTap) {
        _inSightNow = InSight(sight);
        if (isAfterTap) {
            for (const std::string& scene : _inSightNow) {
                const bool isNew = std::ranges::find(_state->inSightBefore, scene) == _state->inSightBefore.end();
                if (isNew && std::ranges::find(_state->arrived, scene) == _state->arrived.end())
                    _state->arrived.push_back(scene);
            }
            if (_state->looksLeft == 0) _NoteArrivals();
        }
        // Before the game has loaded: the first life begins on the farm.
        if (_state->lifeLooks++ < FirstLooks && !IsLoaded()) {
            for (const std::string& name : _state->shown) {
                if (std::ranges::find(_state->firstShown, name) == _state->firstShown.end())
                    _state->firstShown.push_back(name);
            }
        }
        Words buttonsNow;
        for (const View::Tappable& tappable : sight.tappables) {
            const Handle<Scene> scene = tappable.object->GetScene();
            if (!scene) continue;
            const std::string key = ButtonKey(*tappable.object);
            buttonsNow.push_back(key);
            const bool isNew = _state->standsOn.TryAdd(key, scene->Name());
            // Only where no other touch came after the tap: a menu that a stray tap opened is no doing of the
            // button tapped before it, and the way to its entries would lead through that button.
            const bool isShownByTap =
                isAfterTap && !_state->isTouchedSince && !_state->lastButton.empty() && _state->lastButton != key;
            // One first seen with no tap of its own before it (the menu as the tutorial left it open, a page that a
            // drag turned) has no way there: it learns one when a tap next brings it into sight.
            const bool isFoundAgain = !isNew && isShownByTap && !_state->shownBy.Find(key) &&
                                      std::ranges::find(_buttonsBeforeTap, key) == _buttonsBeforeTap.end();
            if (!isNew && !isFoundAgain) continue;
            if (isShownByTap) _state->shownBy.TryAdd(key, _state->lastButton);
            if (const auto list = ListOf(*tappable.object)) {
                const std::string listKey = ButtonKey(*list->Owner());
                _state->listOf.TryAdd(key, listKey);
                // A list is not brought into sight by one of its own entries.
                const std::string* lastList = _state->listOf.Find(_state->lastButton);
                if (isShownByTap && !(lastList && *lastList == listKey))
                    _state->listShownBy.TryAdd(listKey, _state->lastButton);
            }
        }
        _buttonsNow = std::move(buttonsNow);
        if (isAfterTap) _LearnListsShown(sight);
    }

    // A list whose entries were first seen without a tap of their own (a stray touch opened the menu while it came
    // in, or it was up when the life began) has no way into sight, and the walker could never open it: the first
    // button tap after which it comes into sight from out of it, with no other touch between, is that way.
    void _LearnListsShown(const Sight& sight) {
        if (_state->isTouchedSince || _state->lastButton.empty()) return;
        const std::string* lastList = _state->listOf.Find(_state->lastButton);
        for (const Sight::Scrollable& it : sight.scrollables) {
            if (!it.list) continue;
            const std::string listKey = ButtonKey(*it.list->Owner());
            if (lastList && *lastList == listKey) continue;
            if (std::ranges::find(_listsUpBefore, listKey) != _listsUpBefore.end()) continue;
            _state->listShownBy.TryAdd(listKey, _state->lastButton);
        }
    }

    // The lists on the map with no known way into sight that are up now, covered or not: a dialog's close that
    // uncovers one does not bring it.
    Words _ListsUp() const {
        Words lists, looked;
        for (const auto& [button, list] : _state->listOf) {
            if (_state->listShownBy.Find(list) || std::ranges::find(looked, list) != looked.end()) continue;
            looked.push_back(list);
            const Handle<SceneObject> object = FindByKey(list);
            if (object && UiQuery::IsVisible(*object)) lists.push_back(list);
        }
        return lists;
    }

    void _NoteArrivals() {
        Words arrived = std::exchange(_state->arrived, {});
        if (arrived.empty()) return;
        Words* goes = _state->goesTo.Find(_state->lastButton);
        if (!goes) return _state->goesTo.Add(_state->lastButton, arrived);
        Words both;
        for (const std::string& scene : *goes) {
            if (std::ranges::find(arrived, scene) != arrived.end()) both.push_back(scene);
        }
        *goes = both.empty() ? arrived : both;
    }

    // How many taps from what is in sight each screen is, by the buttons that have led to it, and the first of
    // them; a restart leads to the first screens of a life.
    struct Way {
        int taps = 0;
        std::string first;
        bool isRestart = false;
    };
    using Ways = OrderedMap<std::string, Way>;

    Ways _Ways(const Sight& sight) const {
        OrderedMap<std::string, Words> buttonsOn;
        for (const auto& [button, scene] : _state->standsOn) {
            const Words* goes = _state->goesTo.Find(button);
            if (goes && !goes->empty()) buttonsOn[scene].push_back(button);
        }
        const auto search = [&](const Words& starts, int taps, bool isRestart) {
            Ways ways;
            std::deque<std::string> queue;
            for (const std::string& start : starts) {
                if (ways.TryAdd(start, {taps, "", isRestart})) queue.push_back(start);
            }
            for (; !queue.empty(); queue.pop_front()) {
                const Way way = ways.at(queue.front());
                const Words* buttons = buttonsOn.Find(queue.front());
                for (const std::string& button : buttons ? *buttons : Words{}) {
                    for (const std::string& scene : _state->goesTo.at(button)) {
                        // A restart is the way to the title's own screens, not back to the farm.
                        if (isRestart && std::ranges::find(Reachable::Hubs(), scene) != Reachable::Hubs().end())
                            continue;
                        const std::string& first = !isRestart && way.first.empty() ? button : way.first;
                        if (ways.TryAdd(scene, {way.taps + 1, first, isRestart})) queue.push_back(scene);
                    }
                }
            }
            return ways;
        };
        Ways ways = search(InSight(sight), 0, false);
        // Only from the farm: a voyage or a battle goes on after a restart.
        if (_state->lifeLooks <= FirstLooks || !_IsOnFarm()) return ways;
        for (const auto& [scene, way] : search(_state->firstShown, RestartCost, true)) {
            Way* known = ways.Find(scene);
            if (!known) {
                ways.Add(scene, way);
            } else if (known->taps > way.taps) {
                *known = way;
            }
        }
        return ways;
    }

    // The button, then the one whose tap brought it (or its list) into sight, and so on back.
    Words _Chain(const std::string& button) const {
        Words chain = {button};
        while (chain.size() < 8) {
            const std::string* by = _state->shownBy.Find(chain.back());
            if (!by) {
                const std::string* list = _state->listOf.Find(chain.back());
                by = list ? _state->listShownBy.Find(*list) : nullptr;
            }
            if (!by || std::ranges::find(chain, *by) != chain.end()) break;
            chain.push_back(*by);
        }
        return chain;
    }

    // The fewest taps from here to the button by what the map knows, or none.
    std::optional<int> _Cost(const Words& chain, const Ways& ways) const {
        std::optional<int> cost;
        for (int i = 0; i < CountOf(chain); ++i) {
            const std::string* on = _state->standsOn.Find(chain[i]);
            const Way* way = on ? ways.Find(*on) : nullptr;
            if (way && (!cost || i + way->taps < *cost)) cost = i + way->taps;
        }
        return cost;
    }

    // A button not yet tapped, most often one near at hand; while a main screen is missing, the hubs' first,
    // and again those of a hub that have led nowhere yet (a tutorial, or a load, may have stood in the way), and
    // the ways to the missing screen most of all, from wherever it is, until they have had a few taps: a tap
    // lost while another screen came in counts that screen as its own doing.
    void _PickGoal(const Sight& sight) {
        const Ways ways = _Ways(sight);
        // A search whose result a sure way wants is typed into first: a walk elsewhere would close it.
        if (_SearchFieldToMend(sight)) return;
        if (_HasSureWay() && _Dice().Chance(SureStepShare) && _PickSureStep(ways)) return;
        const Words missed = MainsMissed(_state->scenes);
        const bool isBare = _IsBare();
        Words goals;
        std::vector<double> weights;
        for (const auto& [button, scene] : _state->standsOn) {
            const int* taps = _state->tapped.Find(button);
            const bool isHub =
                !missed.empty() && std::ranges::find(Reachable::Hubs(), scene) != Reachable::Hubs().end();
            const bool isMainWay = !missed.empty() && IsMainWay(button, missed);
            // The hub opens its screens from the bare farm: over another screen its taps may do nothing, and
            // the way there closes what covers it first.
            if (isHub && !isBare && !isMainWay) continue;
            const bool isWay = _IsWayGoal(button);
            const bool isSureStep = _IsSureStep(button);
            if (taps && !isWay && !isSureStep &&
                !((isMainWay || (isHub && !_HasLedOfItsOwn(button))) && *taps < MainWayTaps))
                continue;
            const std::optional<int> cost = _Cost(_Chain(button), ways);
            if (!cost) continue;
            double weight = 1. / ((1. + *cost) * (1. + *cost));
            if (isWay) weight *= WayGoalWeight;
            if (isSureStep) weight *= SureStepWeight;
            if (IsLateEntry(button)) weight *= 0.15;
            if (IsWayOut(button)) weight *= 0.3;
            weight *= isMainWay ? 100 : isHub ? 20 : 1;
            if (const int* failed = _state->goalFailed.Find(button)) weight /= 1. + 2. * *failed;
            if (isWay) {
                if (const Handle<SceneObject> object = FindByKey(button)) weight *= _NameFactor(*object);
            }
            goals.push_back(button);
            weights.push_back(weight);
        }
        if (goals.empty()) return;
        _state->goal = goals.at(_Dice().Weighted(weights));
        _state->goalSteps = 0;
    }

    // Whether a screen came up after the button that no other button has led to. A tap that comes just after another
    // one is lost while the first one's screen comes in, and that screen counts as the doing of both.
    bool _HasLedOfItsOwn(const std::string& button) const {
        const Words* leads = _state->leadsTo.Find(button);
        if (!leads) return false;
        return std::ranges::any_of(*leads, [&](const std::string& scene) {
            return std::ranges::none_of(_state->leadsTo, [&](const auto& other) {
                return other.first != button && std::ranges::find(other.second, scene) != other.second.end();
            });
        });
    }

    // Nothing but the hubs over the farm.
    bool _IsBare() const {
        return std::ranges::all_of(_state->shown, [](const std::string& scene) {
            return std::ranges::find(Reachable::Hubs(), scene) != Reachable::Hubs().end() ||
                   std::ranges::find(Underneath, scene) != Underneath.end();
        });
    }

    // The goal stands on a screen that is up, or one that is on its way there does.
    bool _IsGoalHere() const {
        if (_state->goal.empty()) return false;
        return std::ranges::any_of(_Chain(_state->goal), [this](const std::string& button) {
            const std::string* on = _state->standsOn.Find(button);
            return on && std::ranges::find(_state->shown, *on) != _state->shown.end();
        });
    }

    void _GiveUpGoal() {
        ++_state->goalFailed[_state->goal];
        _state->goal.clear();
    }

    // A button in a list that is in sight, scrolled out of it: a slow drag brings it in. A paged list turns only
    // after a long drag, and snaps back after a short one: it is swiped a page's way, from its far entry.
    bool _ScrollTo(const std::string& button, const Sight& sight) {
        const std::string* list = _state->listOf.Find(button);
        if (!list) return false;
        for (const Sight::Scrollable& it : sight.scrollables) {
            if (!it.list || ButtonKey(*it.list->Owner()) != *list) continue;
            const Handle<SceneObject> object = FindByKey(button);
            if (!object) return false;
            const Rect view = UiQuery::ScreenRect(*it.list->Viewport());
            Vec2 by = view.Center() - UiQuery::ScreenRect(*object).Center();
            if (!it.list->horizontal) by.x = 0;
            if (!it.list->vertical) by.y = 0;
            Vec2 from = it.point;
            if (it.list->Owner()->GetComponent<MrlApp::MrlScrollRect>()) {
                const Vec2 swipe = glm::sign(by) * 0.7f * Vec2(view.width, view.height);
                by = std::abs(by.x) >= std::abs(by.y) ? Vec2(swipe.x, 0) : Vec2(0, swipe.y);
                for (const Sight::Scrollable& other : sight.scrollables) {
                    if (other.list == it.list && glm::dot(other.point - from, by) < 0) from = other.point;
                }
            } else {
                by = glm::clamp(by, Vec2(-400), Vec2(400));
            }
            const Vec2 to = glm::clamp(from + by, Vec2(0), Screen::Size() - 1.f);
            by = glm::round(to - from);
            if (std::abs(by.x) + std::abs(by.y) < 8) return false;
            // DX DY are right and down. A tap while the list still moves would go to another entry.
            _Do(Join(Join({"drag"}, Place(from)),
                     {std::to_string(RoundToInt(by.x)), std::to_string(RoundToInt(-by.y)), "12"}));
            _Do({"frames", "30"});
            return true;
        }
        return false;
    }

    // A list that holds more than it shows is scrolled on to its end once, so that what it holds joins the map
    // early: the menu's second page, a shop's last shelf.
    bool _ScrollOnward(const Sight& sight) {
        for (const Sight::Scrollable& it : sight.scrollables) {
            if (!it.list || !it.list->content) continue;
            int& scrolls = _state->listScrolls[ButtonKey(*it.list->Owner())];
            if (scrolls < 0) continue;
            const bool isHorizontal = it.list->horizontal && !it.list->vertical;
            const Rect view = UiQuery::ScreenRect(*it.list->Viewport());
            const Rect content = UiQuery::ScreenRect(*it.list->content);
            const Vec2 at = it.list->NormalizedPosition();
            const bool isAll = isHorizontal ? content.width <= view.width + 1 : content.height <= view.height + 1;
            const bool isAtEnd = isHorizontal ? at.x >= 0.98f : at.y <= 0.02f;
            if (isAll || isAtEnd || scrolls >= 6) {
                scrolls = -1;
                continue;
            }
            ++scrolls;
            // From its entry nearest that end, for room: a paged list turns only after a long drag.
            Vec2 from = it.point;
            for (const Sight::Scrollable& other : sight.scrollables) {
                if (other.list != it.list) continue;
                if (isHorizontal ? other.point.x > from.x : other.point.y < from.y) from = other.point;
            }
            // To the right end by a drag to the left, to the bottom by one upwards.
            const float length = 0.7f * (isHorizontal ? view.width : view.height);
            const Vec2 to =
                glm::clamp(from + (isHorizontal ? Vec2(-length, 0) : Vec2(0, length)), Vec2(0), Screen::Size() - 1.f);
            const Vec2 by = glm::round(to - from);
            _Do(Join(Join({"drag"}, Place(from)),
                     {std::to_string(RoundToInt(by.x)), std::to_string(RoundToInt(-by.y)), "12"}));
            _Do({"frames", "30"});
            return true;
        }
        return false;
    }

    // The first of the chain that is in sight is tapped, or scrolled into sight.
    bool _TapOnChain(const Words& chain, const Sight& sight) {
        for (const std::string& button : chain) {
            for (const View::Tappable& tappable : sight.tappables) {
                if (ButtonKey(*tappable.object) != button) continue;
                // A menu that its last tap opens may still be coming in: a moment first, or the tap closes it.
                // When it has not come after that, the last tap closed it, or something else did: it opens again.
                if (button != _state->goal && button == _state->lastButton &&
                    !std::exchange(_state->hasWaitedOnGoal, true)) {
                    _Do({"frames", "20"});
                    return true;
                }
                _state->hasWaitedOnGoal = false;
                const bool isGoal = button == _state->goal;
                if (isGoal) _state->goal.clear();
                _TapButton(tappable);
                // What it was after, or the menu on the way, may take a moment to come, and a tap meanwhile would
                // go somewhere else.
                _Do({"frames", isGoal ? "30" : "20"});
                return true;
            }
            if (_ScrollTo(button, sight)) return true;
        }
        return false;
    }

    // One action on the way to the goal: what brings it into sight, else the first tap of the shortest way to its
    // screen, a restart where that leads there, or a way out of what covers it. False where there is none.
    bool _StepTowardsGoal(const Sight& sight) {
        const Words chain = _Chain(_state->goal);
        if (_IsOnHub(_state->goal) && !_IsBare() && _TapWayOut(sight)) return true;
        if (_TapOnChain(chain, sight)) return true;
        const Ways ways = _Ways(sight);
        const Way* best = nullptr;
        for (const std::string& button : chain) {
            const std::string* on = _state->standsOn.Find(button);
            const Way* way = on ? ways.Find(*on) : nullptr;
            if (way && (!best || way->taps < best->taps)) best = way;
        }
        if (best && !best->isRestart && !best->first.empty()) {
            if (_TapOnChain(_Chain(best->first), sight)) return true;
            if (_state->goal.empty()) return false;
        }
        // Out of what covers it, and only when that has not helped, by a restart.
        if (!(best && best->isRestart && _state->goalSteps > GoalSteps / 2) && _TapWayOut(sight)) return true;
        if (best && best->isRestart) {
            _Do({"restart"});
            return true;
        }
        // Early in a life the way is still loading.
        if (_state->lifeLooks > FirstLooks) _GiveUpGoal();
        return false;
    }

    bool _TapWayOut(const Sight& sight) {
        std::vector<const View::Tappable*> outs;
        for (const View::Tappable& tappable : sight.tappables) {
            if (IsWayOut(ButtonKey(*tappable.object))) outs.push_back(&tappable);
        }
        if (outs.empty()) return false;
        _TapButton(*_Dice().Pick(outs));
        return true;
    }

    bool _IsOnHub(const std::string& button) const {
        const std::string* on = _state->standsOn.Find(button);
        return on && std::ranges::find(Reachable::Hubs(), *on) != Reachable::Hubs().end();
    }

    int _Untapped(const Sight& sight) const {
        int count = 0;
        for (const View::Tappable& tappable : sight.tappables) {
            if (!_state->tapped.Find(ButtonKey(*tappable.object))) ++count;
        }
        return count;
    }

    // Seen seldom, or one that a player can reach and the monkey has not yet seen.
    bool _IsFresh(const std::string& scene) const {
        const int* looks = _state->looks.Find(scene);
        if (looks && *looks >= FreshLooks) return false;
        return looks || std::ranges::binary_search(Reachable::Scenes(), scene);
    }

    bool _IsStuck() const { return std::max(_state->sameFor, _state->staleFor) >= StuckActions; }

    // An entry of a list in sight that shows what the last gifts brought is the one to take, and the others of
    // its list hardly: the awakening's list holds the first companions too, which no gift can awaken.
    double _NameFactor(const SceneObject& object) const {
        if (_state->giftNames.empty() || !ListOf(object) || !UiQuery::IsVisible(object)) return 1;
        const Handle<SceneObject> entry = object.Parent();
        const std::string text = entry ? View::TextOf(*entry) : "";
        const bool isNamed = std::ranges::any_of(
            _state->giftNames, [&](const std::string& name) { return text.find(name) != std::string::npos; });
        const bool isListOfNames = std::ranges::any_of(_state->giftNames, [&](const std::string& name) {
            const Handle<SceneObject> list = ListOf(object)->Owner();
            return View::TextOf(*list).find(name) != std::string::npos;
        });
        return isNamed ? GiftGoalWeight : isListOfNames ? 1. / GiftGoalWeight : 1;
    }

    // Whether the button is on a way that a gift readied, which the walker goes again.
    bool _IsWayGoal(const std::string& path) const {
        if (_state->giftGoalTaps <= 0) return false;
        const Words names = PathNames(path);
        return std::ranges::any_of(_state->wayGoals, [&](const std::string& goal) { return IsOnGoal(names, goal); });
    }

    // Whether the button is on the way to what the last gifts are for: its path ends in a goal's last name and
    // holds the goal's other names above it, in their order.
    bool _IsGiftGoal(const std::string& path) const {
        if (_IsSureStep(path)) return true;
        if (_state->giftGoalTaps <= 0) return false;
        const Words names = PathNames(path);
        return std::ranges::any_of(_state->giftGoals, [&](const std::string& goal) { return IsOnGoal(names, goal); });
    }

    // The path's names end in the goal's last name and hold its other names above it, in their order.
    static bool IsOnGoal(const Words& names, const std::string& goal) {
        const Words wanted = Strings::Split(goal, '/');
        // Entries of a list may carry their number after the name; a button's grey stand-in, shown while it
        // cannot be pressed, is no way on.
        if (names.empty() || !names.back().starts_with(wanted.back())) return false;
        if (names.back() == wanted.back() + "_off") return false;
        auto at = names.begin();
        for (std::size_t i = 0; i + 1 < wanted.size(); ++i) {
            at = std::find(at, names.end() - 1, wanted[i]);
            if (at == names.end() - 1) return false;
            ++at;
        }
        return true;
    }

    // Whether the button is on the way to a main screen that is still missing.
    static bool IsMainWay(const std::string& path, const Words& missed) {
        const Words names = PathNames(path);
        return std::ranges::any_of(MainWays, [&](const auto& main) {
            return std::ranges::find(missed, main.first) != missed.end() &&
                   std::ranges::any_of(main.second, [&](const std::string& goal) { return IsOnGoal(names, goal); });
        });
    }

    // A button, most often one that has been tapped least, that has led to a screen still new, or that stands on
    // one. The ways out wait until a new screen has been looked over, and are sought once the monkey is stuck.
    const View::Tappable& _PickButton(const std::vector<View::Tappable>& tappables) {
        const Words missed = MainsMissed(_state->scenes);
        std::vector<double> weights;
        for (const View::Tappable& tappable : tappables) {
            const std::string path = ButtonKey(*tappable.object);
            const int* tapped = _state->tapped.Find(path);
            const int taps = tapped ? *tapped : 0;
            const auto* leads = _state->leadsTo.Find(path);
            const bool leadsToFresh =
                leads && std::ranges::any_of(*leads, [this](const std::string& name) { return _IsFresh(name); });
            const Handle<Scene> scene = tappable.object->GetScene();
            const bool isOnFresh = scene && _IsFresh(scene->Name());
            double weight = taps == 0 ? 8. : 1. / std::sqrt(static_cast<double>(taps));
            const int* revealed = _state->reveals.Find(path);
            weight *= leadsToFresh || (revealed && *revealed > 0) ? 4 : leads ? 1.5 : 1;
            if (isOnFresh) weight *= 2;
            if (IsWayOut(path)) weight *= _IsStuck() ? 20 : isOnFresh ? 0.3 : 1;
            if (_IsGiftGoal(path) || (!missed.empty() && IsMainWay(path, missed))) weight *= GiftGoalWeight;
            weight *= _NameFactor(*tappable.object);
            weights.push_back(weight);
        }
        return tappables.at(_Dice().Weighted(weights));
    }

    void _TapButton(const View::Tappable& tappable) {
        if (_state->looksLeft > 0) _NoteArrivals();
        const std::string path = ButtonKey(*tappable.object);
        ++_state->tapped[path];
        _state->lastButton = path;
        _state->shownBefore = ShownScenes();
        _state->looksLeft = TapLooks;
        _state->untappedBefore = _untappedNow;
        _state->inSightBefore = _inSightNow;
        _buttonsBeforeTap = _buttonsNow;
        _listsUpBefore = _ListsUp();
        if (_state->giftGoalTaps > 0 && --_state->giftGoalTaps == 0) {
            _state->giftGoals.clear();
            _state->wayGoals.clear();
            _state->giftNames.clear();
        }
        _NoteSureStep(path);
        _isButtonTap = true;
        _Tap(tappable.point);
        _isButtonTap = false;
    }

    // A point of something that takes taps, of the farm, or of anywhere.
    Vec2 _Aim(const Sight& sight) {
        Dice dice = _Dice();
        const int kind = dice.Weighted({sight.tappables.empty() ? 0. : 6., sight.farmPoints.empty() ? 0. : 3., 1});
        if (kind == 0) return _PickButton(sight.tappables).point;
        if (kind == 1) return dice.Pick(sight.farmPoints);
        return Vec2(dice.Between(0, Screen::Width() - 1), dice.Between(0, Screen::Height() - 1));
    }

    void _Tap(Vec2 point) {
        ++_state->taps;
        _Do(Join({"tap"}, Place(point)));
    }

    void _Act(const Sight& sight) {
        Dice dice = _Dice();
        if (_state->downFor > 0 && --_state->downFor == 0) return _Do({"server", "up"});
        if (_state->maintenanceFor > 0 && --_state->maintenanceFor == 0) return _EndMaintenance();
        if (_state->isPaused) {
            switch (dice.Weighted({75, 15, 5, 5})) {
                case 0: _state->isPaused = false; return _Do({"resume"});
                case 1: return _Wait();
                case 2: return _Do({"kill"});
                default: return _Do({"restart"});
            }
        }

        // At the title a player has come to play; its side dialogs are seen soon enough, or on purpose.
        if (!IsLoaded() && !_IsGoalHere() && !_IsFresh("title_ui_top") && !_IsSigningIn(sight) && dice.Chance(0.5) &&
            _TowardsFarm())
            return;
        // Lost for long, a player closes the game and starts it again.
        if (std::max(_state->sameFor, _state->staleFor) >= 2 * StuckActions) {
            _state->sameFor = _state->staleFor = 0;
            return _Do({"restart"});
        }
        // The deletion's button takes taps once all its notes are ticked, and a note tapped again loses its tick.
        if (const auto note = _NoteToTick(sight); note && dice.Chance(0.7)) return _TapButton(*note);
        const bool hasThings = !sight.tappables.empty();
        // With nothing new in sight, or now and then, it sets out for a button that it has not tapped, and mostly
        // keeps on its way; a way that takes too long has gone wrong.
        if (hasThings && _state->goal.empty()) {
            const bool isDull = _untappedNow == 0 && !_isFreshNow;
            // A main screen still missing halfway through is sought in earnest.
            const bool isMainMissing = !MainsMissed(_state->scenes).empty() && _IsOnFarm();
            double often = !isMainMissing ? 0.03 : 2 * _state->frames < _frames ? 0.15 : 0.5;
            if (!_state->wayGoals.empty() && _state->giftGoalTaps > 0) often = std::max(often, WayGoalChance);
            if (_HasSureWay()) often = std::max(often, WayGoalChance);
            if (dice.Chance(_IsStuck() ? 0.6 : isDull ? 0.35 : often)) _PickGoal(sight);
        }
        if (!_state->goal.empty() && ++_state->goalSteps > GoalSteps) _GiveUpGoal();
        if (!sight.scrollables.empty() && dice.Chance(0.5) && _ScrollOnward(sight)) return;
        if (hasThings && !_state->goal.empty() && dice.Chance(0.85) && _StepTowardsGoal(sight)) return;
        const double faults = _hasFaults ? 1 : 0;
        const bool isEdgeWeighed = _state->edgeFor > 0 && --_state->edgeFor > 0;
        // A player fills an empty field before pressing on.
        const double typing = sight.fields.empty() ? 0. : sight.hasEmptyField ? 60 : 6;
        switch (dice.Weighted({
            // More while a button not yet tapped is in sight, or the monkey is lost.
            hasThings ? (_IsStuck() || _untappedNow > 0 ? 120. : 40.) : 0,  // 0: something that takes taps
            sight.farmPoints.empty() ? 0. : 12,                             // 1: a thing on the farm
            6,                                                              // 2: anywhere
            hasThings ? 5. : 0,                                             // 3: again and again
            3,                                                              // 4: a double tap
            5,                                                              // 5: a long press
            7,                                                              // 6: a drag or a flick
            2,                                                              // 7: a pinch
            typing,                                                         // 8: typing
            8,                                                              // 9: a rest
            0.7,                                                            // 10: minimising
            0.1,                                                            // 11: a clean restart
            0.1,                                                            // 12: a kill
            4 * faults,                                                     // 13: a fault
            _state->downFor > 0 ? 0 : 0.3 * faults,                         // 14: the server goes down
            faults,                                                         // 15: a slower or faster network
            hasThings ? 4. : 0,                                             // 16: taps on what was there a moment ago
            hasThings ? 2. : 0,                                             // 17: two fingers at once
            _GiftWeight(),                                                  // 18: gifts from the stand-in
            0.015,                                                          // 19: a new device
            0.5,                                                            // 20: a while away
            _IsOnOpenFarm() ? 1.5 : 0,           // 21: out to sea, as the departure will send it
            sight.scrollables.empty() ? 0. : 3,  // 22: a list scrolled
            sight.signPoints.empty() ? 0.
            : isEdgeWeighed          ? 40
                                     : 1,  // 23: a sign at the farm's edge
            // 24: the farm dragged towards a sign out of sight
            isEdgeWeighed && sight.signPoints.empty() && sight.signAway && sight.farmTakesTouches ? 20. : 0,
        })) {
            case 0: return _TapButton(_PickButton(sight.tappables));
            case 1: return _Tap(dice.Pick(sight.farmPoints));
            case 2: return _Tap(Vec2(dice.Between(0, Screen::Width() - 1), dice.Between(0, Screen::Height() - 1)));
            case 3: {
                const Vec2 point = dice.Pick(sight.tappables).point;
                for (int i = dice.Between(2, 4); i > 0; --i) _Tap(point);
                return;
            }
            case 4: _state->taps += 2; return _Do(Join({"doubletap"}, Place(_Aim(sight))));
            case 5: {
                ++_state->taps;
                const Words seconds = {dice.Pick(Words{"0.4", "0.8", "1", "1.5", "2.5"})};
                return _Do(Join(Join({"hold"}, Place(_Aim(sight))), seconds));
            }
            case 6: return _Drag(sight);
            case 7: return _Do({"pinch", dice.Pick(Words{"0.5", "0.7", "1.4", "2"})});
            case 8: {
                const std::optional<View::Tappable> search = _SearchFieldToMend(sight);
                const std::optional<View::Tappable> mend = search ? search : _LoginFieldToMend(sight);
                const View::Tappable& field = mend ? *mend : dice.Pick(sight.fields);
                // A password is typed twice.
                const std::optional<std::string> login = _LoginTextFor(field);
                const bool isAgain = !_state->lastTyped.empty() && dice.Chance(0.3);
                _state->lastTyped = login && dice.Chance(0.8) ? *login
                                    : search                  ? _FindingKey(field)
                                    : isAgain                 ? _state->lastTyped
                                                              : _TextFor(field);
                _NoteTyped(field, _state->lastTyped);
                return _Do(Join(Join({"type"}, Place(field.point)), {_state->lastTyped}));
            }
            case 9: return _Wait();
            case 10: _state->isPaused = true; return _Do({"pause"});
            case 11: return _Do({"restart"});
            case 12: return _Do({"kill"});
            case 13: return _Fault();
            case 14: _state->downFor = dice.Between(2, 30); return _Do({"server", "down"});
            case 15:
                return _Do({"latency", std::to_string(dice.Pick(std::vector<int>{UsualTransferFrames, 1, 10, 30}))});
            case 16:
                for (int i = dice.Between(2, 4); i > 0; --i) _Tap(dice.Pick(sight.tappables).point);
                return;
            case 17:
                _state->taps += 2;
                return _Do(Join(Join({"tap-both"}, Place(dice.Pick(sight.tappables).point)), Place(_Aim(sight))));
            case 18: return _Gift();
            case 19: return _Do({"wipe"});
            case 20: {
                // Days seldom: the sample's events last a month, and the run should see them open.
                const Words aways = {"10m", "1h", "5h", "1d", "3d", "8d"};
                // While what a gift readied waits, a player stays near: a raid boss escapes within its hour.
                const bool isOnItsWay = _state->giftGoalTaps > 0;
                return _Do({"skip", aways.at(isOnItsWay ? 0 : dice.Weighted({6, 5, 3, 1, 0.25, 0.1}))});
            }
            case 22: {
                const Sight::Scrollable& list = dice.Pick(sight.scrollables);
                const int length = dice.Between(150, 450) * (dice.Chance(0.6) ? -1 : 1);
                const Words by =
                    list.isHorizontal ? Words{std::to_string(length), "0"} : Words{"0", std::to_string(length)};
                return _Do(Join(Join({"drag"}, Place(list.point)), Join(by, {std::to_string(dice.Between(4, 12))})));
            }
            case 23: return _Tap(dice.Pick(sight.signPoints));
            case 24: {
                // The farm follows the finger: from the middle, towards where the sign would be, slowly.
                const Vec2 from = glm::round(Screen::Size() / 2.f);
                const Vec2 by = glm::round(glm::clamp(from - *sight.signAway, Vec2(-400), Vec2(400)));
                return _Do(Join(Join({"drag"}, Place(from)),
                                {std::to_string(RoundToInt(by.x)), std::to_string(RoundToInt(-by.y)), "12"}));
            }
            default: return _Do({"try-sail", dice.Pick(Words{"1", "4"})});
        }
    }

    static bool _IsOnFarm() { return IsLoaded() && MrlApp::Scenes::Farm::IsFarmReady(); }

    // The departure leaves from a farm that no dialog covers: a scene change under open dialogs is nothing that a
    // player can do.
    bool _IsOnOpenFarm() const {
        return _IsOnFarm() && !_inSightNow.empty() && std::ranges::all_of(_inSightNow, [](const std::string& scene) {
                   return std::ranges::find(Reachable::Hubs(), scene) != Reachable::Hubs().end();
               });
    }

    // Only for an account the stand-in knows, and while it listens: a device without one (a new one, or after its
    // account's deletion) would hand the gift to whoever the stand-in heard from last, which may be gone.
    bool _CanGift() const {
        const std::string account = Journey::AccountFingerprint();
        return _state->downFor == 0 && !account.empty() && account != "unregistered";
    }

    // The main screens come first, as a player finds them in the first minutes: while one is missing, early in
    // the run, the gifts wait, and their goals with them.
    bool _AreGiftsWaiting() const { return 3 * _state->frames < _frames && !MainsMissed(_state->scenes).empty(); }

    // A gift's way that the walker goes again is open: another gift's restart would take the player off it.
    bool _IsWayOpen() const { return _state->giftGoalTaps > 0 && !_state->wayGoals.empty(); }

    // A boss that stood after the player's blow soon ends, by the neighbours or its escape, so that the lobby's ended
    // list has it while its way is fresh: its end is the way's next step, which nothing holds back.
    double _GiftWeight() const {
        if (!_CanGift() || _AreGiftsWaiting()) return 0;
        if (_state->hasStruckStandingBoss)
            return std::ranges::find(_state->shown, RaidStoodScene) == _state->shown.end() ? StruckBossGift : 0;
        return _IsWayOpen() ? 0 : 0.25;
    }

    // The game sees a gift when it next loads the farm, so a restart follows at once and the books stay true.
    // A few come together: each restart costs the way back from the title.
    void _Gift() {
        for (int i = _Dice().Between(1, 3); i > 0; --i) _GiftOne();
        _Do({std::exchange(_isNewDevice, false) ? "wipe" : "restart"});
    }

    void _GiftOne() {
        Dice dice = _Dice();
        const auto does = [](const Words& words) { return Join({"server", "do"}, words); };
        std::vector<Words> lines;
        const auto give = [&](Words words) { lines.push_back(does(words)); };
        // The boss that the player's attack left standing is beaten by the neighbours: the lobby's ended list
        // then opens its victory and rewards.
        // Now and then it escapes instead, and the ended list opens its failure.
        if (std::exchange(_state->hasStruckStandingBoss, false)) {
            const int fate = dice.Weighted({0.55, 0.35, 0.1});
            if (fate < 2) {
                _Do(fate == 0 ? does({"raid-others", BeatAnyBoss}) : Words{"skip", PastAnyEscape});
                _AddGoals(RaidGoals);
                return _AddWay(RaidEndWay);
            }
        }
        // The everyday gifts one share each, and those that ready a whole screen's way more.
        const std::vector<double> weights = {1,   1,   1,   1, 1,   1, 1,   1,   1,   1,   1,   1,  1,   1,
                                             1,   1,   2,   3, 1,   2, 1,   0.7, 1.5, 0.5, 1,   1,  0.7, 0.7,
                                             0.7, 1.5, 1.5, 2, 1.5, 1, 1.5, 0.7, 0.7, 1,   0.5, 0.5};
        std::vector<double> favoured = weights;
        for (int kind = 0; kind < CountOf(favoured); ++kind) favoured[kind] *= GiftFavour(_journey.options.seed, kind);
        const bool isAtSea = std::ranges::find(_state->shown, "SceneExplore") != _state->shown.end();
        for (const int kind : FarmWayGifts)
            if (!_IsOnFarm()) favoured.at(kind) = 0;
        if (isAtSea) favoured.at(NetGift) *= NetsAtSea;
        // A welcome back comes with the next farm, as a regular's calendars do: a restart in a voyage resumes it.
        if (!_IsOnFarm()) favoured.at(WelcomeBackGift) = 0;
        // A party spent to its last HP lets nobody sail until a day heals it: not while the voyage is still missing.
        const Words missed = MainsMissed(_state->scenes);
        if (std::ranges::find(missed, "voyage") != missed.end()) favoured.at(SpentPartyGift) = 0;
        switch (dice.Weighted(favoured)) {
            case 0:
                give({"money", std::to_string(dice.Between(1, 500) * 1000)});
                _state->edgeFor = EdgeActions;
                break;
            case 1: give({"gems", std::to_string(dice.Between(1, 300) * 10)}); break;
            case 2: give({"ap", dice.Pick(Words{"0", "3", "30", "60"})}); break;
            case 3:
                give({"level", std::to_string(dice.Between(2, 20))});
                _state->edgeFor = EdgeActions;
                break;
            case 4: give({"visitor", "Bramble"}); break;
            case 5: give({"message", "Bramble", "Fine weather for carrots"}); break;
            // The end of the tutorial, after which the login bonuses come, and now and then with a welcome back.
            case 6:
                if (_IsOnFarm() && dice.Chance(0.5)) {
                    _ReadyWelcomeBack(lines);
                } else {
                    lines.push_back({"server", "set", "profile.isTutorialEnd", "true"});
                }
                break;
            // A companion in the deposit, for the companions' screens and a party at sea.
            case 7:
                give({"lodge", std::to_string(dice.Pick(Companions)), std::to_string(dice.Between(1, 10))});
                _AddGoals(DepositGoals);
                _ReadyWay(DepositWay);
                break;
            case 8: give({"ep", dice.Pick(Words{"0", "5", "50"})}); break;
            case 9: give({"bp", dice.Pick(Words{"0", "3", "6"})}); break;
            // An event to take part in, and a raid boss that the next voyage meets.
            case 10: {
                const std::string event = dice.Pick(Events);
                give({"event-join", event, std::to_string(dice.Between(0, 40) * 50)});
                if (event == RaidEvent) _AddGoals(RaidGoals);
                if (event == GuildEvent) {
                    give({"in-a-guild"});
                    _AddGoals(GuildRankGoals);
                }
                break;
            }
            case 11: give({"raid-boss", dice.Pick(Words{"1", "2"})}); break;
            case 12: give({"quest", dice.Pick(Words{"1", "2", "3", "4", "5", "6", "7"})}); break;
            // Out of the guild, to look for one, or asked into another.
            case 13:
                give(dice.Chance(0.5) ? Words{"leave-guild"} : Words{"guild-invite", dice.Pick(Guilds)});
                _AddGoals(GuildSeekGoals);
                _AddSureWay(GuildSeekWay);
                break;
            case 14:
                give({"post", std::to_string(dice.Pick(Gifts)), std::to_string(dice.Between(1, 5))});
                _AddGoals(CollectAllGoals);
                _ReadyWay(CollectAllWay);
                break;
            // The second farm, which its frame and the move between farms show.
            case 15:
                give({"sub-farm"});
                _AddGoals(SubFarmGoals);
                break;
            // In the raid event with a boss of one's own, a party and the BP to strike: the lobby's way.
            case 17: {
                // Mostly the player's own boss is the weakest, and the neighbours leave it a last blow's worth of HP:
                // the player ends it before it escapes, to its victory and rewards. Else the strongest, which
                // stands after the attack, for the calls for help.
                if (!dice.Chance(0.7)) {
                    _ReadyStrongRaid(lines);
                    break;
                }
                give({"raid-boss", WeakestRaidBoss});
                give({"event-join", RaidEvent, std::to_string(dice.Between(1, 40) * 50)});
                give(RaidCompanion);
                give({"raid-ready"});
                give({"raid-others", AllButItsLastBlow});
                give({"bp", dice.Pick(Words{"3", "6"})});
                _AddGoals(RaidGoals);
                _AddWay(RaidStrikeWay);
                break;
            }
            // The neighbours strike the bosses that stand, and beat some: those the player struck end with rewards.
            case 18:
                give({"raid-others", dice.Pick(Words{"3000", "4500", "9000"})});
                _AddGoals(RaidGoals);
                break;
            // Treats, books and a wishing star, a fox kit that the star awakens, and the coins that it all costs:
            // each of the menu's three ways, to its result, with one restart.
            case 19:
                for (const int thing : GrowthGifts)
                    give({"give", std::to_string(thing), std::to_string(dice.Between(3, 10))});
                give({"lodge", std::to_string(FoxKit), std::to_string(dice.Between(1, 5))});
                give({"money", std::to_string(dice.Between(50, 150) * 1000)});
                _AddGoals(GrowthGoals);
                _ReadyWay(AwakeningWay);
                _state->giftNames = {FoxKitName};
                break;
            case 20:
                give({"give", std::to_string(SnareNet), std::to_string(dice.Between(5, 20))});
                _AddGoals(CaptureGoals);
                _ReadyWay(CaptureWay);
                break;
            // The harvest ends with the player placed, whose notice comes with a later reply.
            case 21:
                give({"event-join", EndingEvent, std::to_string(dice.Between(2, 100) * 50)});
                give({"event-end", EndingEvent});
                give({"in-a-guild"});
                _AddGoals(GuildRankGoals);
                break;
            // Now and then: a master with a mate inside cannot simply leave, and the screens without a guild wait.
            case 22:
                give({"guild-master"});
                _AddGoals(GuildGoals);
                _AddSureWay(GuildMasterWay);
                break;
            // Back after a long while, to a welcome back.
            case WelcomeBackGift: _ReadyWelcomeBack(lines); break;
            // A party all but spent, which the next foe at sea beats.
            case 24:
                give({"hurt", "all", "1"});
                _AddGoals(CaptureGoals);
                break;
            case 25:
                give({"give", std::to_string(Compass), "1"});
                give({"give", std::to_string(SeaChart), std::to_string(dice.Between(1, 3))});
                _AddGoals(SeaGoals);
                _ReadyWay(SeaWay);
                break;
            case 26:
                give({"give", std::to_string(CollectionCrop), "5"});
                _AddGoals(AlbumGoals);
                _AddWayUntil(AlbumWay, AlbumDetailScene);
                break;
            case 27:
                give({"give", std::to_string(HoneyDrop), std::to_string(dice.Between(1, 5))});
                give({"ap", "0"});
                _AddGoals(RecoveryGoals);
                break;
            case 28:
                give({"lodge", std::to_string(dice.Pick(HungryCompanions)), std::to_string(dice.Between(1, 5))});
                _AddGoals(StatusGoals);
                break;
            case 29: _GiveNews(lines); break;
            // Something to wear, whose effects the warehouse's detail tells.
            case 30:
                give({"give", std::to_string(dice.Pick(Accessories)), "1"});
                _AddGoals(AccessoryGoals);
                break;
            // A quest whose task takes things handed in; or, forgotten, the one whose taking hands over supplies,
            // which the gift must not take for the player.
            case 31: {
                const std::string quest = dice.Pick(SupplyQuests);
                give({quest == SuppliedQuest ? "forget-quest" : "quest", quest});
                if (quest == WoolQuest) give({"give", std::to_string(Wool), std::to_string(dice.Between(2, 6))});
                _AddGoals(SupplyGoals);
                _AddWay(SupplyWay);
                break;
            }
            // A new player is in a guild: out of it, to look for another.
            case 32:
                give({"leave-guild"});
                _AddGoals(GuildSeekGoals);
                _AddSureWay(GuildSeekWay);
                break;
            // A boss of one's own that outlives the attack, for the calls for help.
            case 33: _ReadyStrongRaid(lines); break;
            case 34: _GiveLogin(lines); break;
            // A neighbour's ID on the board, for the visit's search.
            case 35: {
                const auto& [name, key] = dice.Pick(NeighbourKeys);
                give({"message", name, fmt::format("My farm's ID is {}. Come and visit!", key)});
                _AddGoals(VisitSearchGoals);
                _AddSureWay(VisitSearchWay);
                break;
            }
            case 36:
                lines.push_back({"server", "set", "profile.point", std::to_string(dice.Between(2, 40) * 50)});
                _AddGoals(PointGoals);
                _AddSureWay(PointWay);
                break;
            // Parcels of one kind, more than a small dialog lists.
            case 37:
                give({"post", std::to_string(dice.Pick(Gifts)), std::to_string(dice.Between(1, 5)),
                      std::to_string(dice.Between(5, 9))});
                _AddGoals(PostGoals);
                break;
            // A farm as large as it grows, whose signs beyond its edge tell so.
            case 38:
                give({"farm-full"});
                _state->edgeFor = EdgeActions;
                break;
            // Every companion on the farm spent, until a day heals them.
            case SpentPartyGift:
                give({"hurt", "all", "0"});
                _AddGoals(NoneFitGoals);
                _ReadyWay(NoneFitWay);
                break;
            default:
                give({"give", std::to_string(dice.Pick(Gifts)), std::to_string(dice.Between(1, 20))});
                _state->edgeFor = EdgeActions;
        }
        for (const Words& line : lines) _Do(line);
    }

    // In the raid event with the strongest boss of one's own, a party, a guild and BP for a few attacks: it stands
    // after each, and its finder calls the guild and other players; half the time every neighbour is in it already, and
    // the calls find nobody. The walker goes that way again, as a player goes back to a boss that stood.
    void _ReadyStrongRaid(std::vector<Words>& lines) {
        Dice dice = _Dice();
        const auto give = [&](Words words) { lines.push_back(Join({"server", "do"}, words)); };
        give({"raid-boss", StrongRaidBoss});
        give({"event-join", RaidEvent, std::to_string(dice.Between(1, 40) * 50)});
        give(RaidCompanion);
        give({"raid-ready"});
        give({"in-a-guild"});
        if (dice.Chance(0.5)) give({"raid-called"});
        give({"bp", "6"});
        _AddGoals(RaidGoals);
        _AddGoals(RaidCallGoals);
        _AddWay(RaidCallWay);
    }

    // A way that a gift readied is what the walker heads for next: a way begun before the restart that followed
    // the gift is let go.
    void _ReadyWay(const Words& way) {
        _AddWay(way);
        _state->goal.clear();
    }

    // A welcome back follows a login bonus, which wants the tutorial ended and a day of play behind: a new player has
    // neither, and an absence alone would change nothing. A newcomer's calendar still comes before it.
    static void _ReadyWelcomeBack(std::vector<Words>& lines) {
        lines.push_back({"server", "set", "profile.isTutorialEnd", "true"});
        lines.push_back({"server", "do", "regular", "1"});
        lines.push_back({"server", "do", "been-away"});
    }

    void _AddWay(const Words& way) {
        for (const std::string& button : way)
            if (std::ranges::find(_state->wayGoals, button) == _state->wayGoals.end())
                _state->wayGoals.push_back(button);
    }

    // The steps of a way whose screens the run has not reached yet, each with no taps since the gift.
    void _AddSureWay(const SureWay& way) {
        for (const auto& [step, scene] : way) {
            if (!_IsReached(scene)) _state->sureWay[step] = scene;
            _state->sureStepTaps[step] = 0;
        }
        _state->sureWayTaps = SureWayTaps;
    }

    bool _IsReached(const std::string& scene) const {
        return !scene.empty() && std::ranges::find(_state->scenes, scene) != _state->scenes.end();
    }

    bool _HasSureWay() const {
        return _state->sureWayTaps > 0 && std::ranges::any_of(_state->sureWay, [this](const auto& step) {
                   return !step.second.empty() && !_IsReached(step.second);
               });
    }

    // How far along its way the step of this path lies, if it is one still to be gone: a screen's step until the
    // screen has come up, one on the way while any screen is still wanted; either for a few taps since the gift,
    // since what they lead to may have changed (a guild joined meanwhile).
    std::optional<int> _SureStep(const std::string& path) const {
        if (!_HasSureWay()) return std::nullopt;
        const Words names = PathNames(path);
        for (const auto& [step, scene] : _state->sureWay) {
            const bool isSpent = _state->sureStepTaps.Get(step) >= SureStepTaps;
            if (_IsReached(scene) || isSpent || !IsOnGoal(names, step)) continue;
            for (const SureWay* way : {&GuildMasterWay, &GuildSeekWay, &VisitSearchWay, &PointWay}) {
                const auto at = std::ranges::find(*way, step, [](const auto& it) { return it.first; });
                if (at != way->end()) return static_cast<int>(at - way->begin());
            }
        }
        return std::nullopt;
    }

    bool _IsSureStep(const std::string& path) const { return _SureStep(path).has_value(); }

    void _NoteSureStep(const std::string& path) {
        if (_state->sureWayTaps <= 0) return;
        if (--_state->sureWayTaps == 0) return _state->sureWay.clear();
        const Words names = PathNames(path);
        for (const std::string& step : _state->sureWay.Keys()) {
            if (IsOnGoal(names, step)) ++_state->sureStepTaps[step];
        }
    }

    // Mostly the walker heads for a step of that way that the map knows a way to, the further along the more: the
    // steps before it are on its way, and matter only while nothing beyond them is known.
    bool _PickSureStep(const Ways& ways) {
        Words goals;
        std::vector<double> weights;
        for (const auto& [button, scene] : _state->standsOn) {
            const std::optional<int> depth = _SureStep(button);
            if (!depth) continue;
            const std::optional<int> cost = _Cost(_Chain(button), ways);
            if (!cost) continue;
            double weight = std::pow(SureStepDepthWeight, *depth) / ((1. + *cost) * (1. + *cost));
            if (const int* failed = _state->goalFailed.Find(button)) weight /= 1. + 2. * *failed;
            goals.push_back(button);
            weights.push_back(weight);
        }
        if (goals.empty()) return false;
        _state->goal = goals.at(_Dice().Weighted(weights));
        _state->goalSteps = 0;
        return true;
    }

    // What the title and the farm's arrival show only now and then: the gates shut for mending for a while, a
    // request that goes wrong once, a regular's login bonus calendars, the village's banner.
    void _GiveNews(std::vector<Words>& lines) {
        Dice dice = _Dice();
        // A regular's calendars come with the next farm: a voyage that the restart resumes would have them wait,
        // and the monkey seldom goes home before its next restart, after which today's bonus is long taken.
        switch (dice.Weighted({0.6, 1, _IsOnFarm() ? 1. : 0, 1})) {
            case 0:
                lines.push_back({"server", "set", "@world", "service.maintenance", Maintenance});
                _state->maintenanceFor = dice.Between(10, 60);
                break;
            // Dropped before they are served, so the books stay true; the title's retries meet them all.
            case 1: lines.push_back({"server", "fail", "x4", "drop"}); break;
            case 2:
                lines.push_back({"server", "set", "profile.isTutorialEnd", "true"});
                lines.push_back({"server", "do", "regular", std::to_string(dice.Between(8, 40))});
                break;
            default:
                lines.push_back(
                    {"server", "set", "@world", "banner",
                     fmt::format(R"({{"image":"{}","infoType":{}}})", dice.Pick(BannerImages), dice.Between(0, 1))});
        }
    }

    // A login of one's own, made in the data link or handed over, with the deletion refused once and the player out
    // of the guild so that its notes can be ticked; with one made, now and then a new device that signs in by it.
    void _GiveLogin(std::vector<Words>& lines) {
        Dice dice = _Dice();
        _AddGoals(OptionsWay);
        _AddGoals(DataLinkGoals);
        if (!_state->loginId.empty() && dice.Chance(0.5)) {
            _isNewDevice = true;
            return _AddGoals(SignInGoals);
        }
        if (_state->loginId.empty() && dice.Chance(0.5)) {
            _AddGoals(MakeLoginGoals);
        } else if (_state->loginId.empty()) {
            // The replay's line count makes it one that no earlier gift took.
            _state->loginId = fmt::format("orchard{}", _state->lines);
            _state->loginPassword = fmt::format("{}{:04}", PasswordStem, dice.Below(10000));
            lines.push_back({"server", "do", "login", _state->loginId, _state->loginPassword});
        }
        lines.push_back({"server", "do", "leave-guild"});
        lines.push_back({"server", "fail", DeletionPath, "http", "500"});
        _AddGoals(DeletionGoals);
        // Only a login made or given shows the deletion.
        if (!_state->loginId.empty()) _AddWayUntil(DeletionWay, DeletionRefusedScene);
    }

    // A way for the walker that ends where it leads: once that screen has come up, the way's taps are wasted.
    void _AddWayUntil(const Words& way, const std::string& scene) {
        if (std::ranges::find(_state->scenes, scene) == _state->scenes.end()) _AddWay(way);
    }

    // The ways that end at a screen that is up now are gone.
    void _EndWaysAt(const std::vector<std::string>& shown) {
        for (const auto& [way, scene] :
             {std::pair{&AlbumWay, AlbumDetailScene}, {&DeletionWay, DeletionRefusedScene}}) {
            if (std::ranges::find(shown, scene) == shown.end()) continue;
            std::erase_if(_state->wayGoals,
                          [&](const std::string& goal) { return std::ranges::find(*way, goal) != way->end(); });
        }
    }

    // A device without an account, with a login to sign in by: the title's sign-in is what it came for.
    bool _IsSigningIn(const Sight& sight) const {
        if (_state->loginId.empty() || _state->giftGoalTaps <= 0) return false;
        if (std::ranges::find(_state->giftGoals, SignInGoals.front()) == _state->giftGoals.end()) return false;
        const std::string account = Journey::AccountFingerprint();
        if (!account.empty() && account != "unregistered") return false;
        return std::ranges::any_of(sight.tappables, [this](const View::Tappable& tappable) {
            return _IsGiftGoal(ButtonKey(*tappable.object));
        });
    }

    void _EndMaintenance() { _Do({"server", "set", "@world", "service.maintenance", "\"\""}); }

    void _AddGoals(const Words& goals) {
        for (const std::string& goal : goals) {
            if (std::ranges::find(_state->giftGoals, goal) == _state->giftGoals.end())
                _state->giftGoals.push_back(goal);
        }
        _state->giftGoalTaps = GiftGoalTaps;
    }

    void _Drag(const Sight& sight) {
        Dice dice = _Dice();
        const Vec2 from = _Aim(sight);
        const Vec2 to =
            glm::clamp(from + Vec2(dice.Between(-500, 500), dice.Between(-400, 400)), Vec2(0), Screen::Size() - 1.f);
        const Words place = Place(from);
        // DX DY are right and down.
        Words words = Join(Join({"drag"}, place),
                           {std::to_string(RoundToInt(to.x - from.x)), std::to_string(RoundToInt(from.y - to.y))});
        if (dice.Chance(0.4)) words.push_back(std::to_string(dice.Between(2, 8)));
        _Do(words);
    }

    // Mostly a key that the field's dialog finds something by, else names and keys, or odd texts.
    std::string _TextFor(const View::Tappable& field) {
        Dice dice = _Dice();
        const Handle<Scene> scene = field.object->GetScene();
        const auto keys =
            std::ranges::find_if(FieldKeys, [&](const auto& it) { return scene && it.first == scene->Name(); });
        if (keys != FieldKeys.end() && dice.Chance(0.6)) return dice.Pick(keys->second);
        return dice.Pick(dice.Chance(0.5) ? Plain : Typed);
    }

    // What a login's fields want: a new id, a password and the same again where one is made, the one made where it
    // signs in.
    std::optional<std::string> _LoginTextFor(const View::Tappable& field) {
        const Words names = PathNames(ButtonKey(*field.object));
        const std::string& box = names.size() >= 2 ? names[names.size() - 2] : names.back();
        if (names.front() == MakeLoginScene) {
            Dice dice = _Dice();
            if (box == "user_id") return fmt::format("{}{:05}", IdStem, dice.Below(100000));
            // The password field keeps one of its own that it holds, so that the re-entry still matches it.
            const bool isOwn = _state->newLoginPassword.starts_with(PasswordStem);
            if (isOwn || (box == "re_enter" && !_state->newLoginPassword.empty())) return _state->newLoginPassword;
            return fmt::format("{}{:04}", PasswordStem, dice.Below(10000));
        }
        if (names.front() != SignInScene || _state->loginId.empty()) return std::nullopt;
        if (names.back() == "IF_Input_guild_name") return _state->loginId;
        if (names.back() == "IF_Input_guild_PR") return _state->loginPassword;
        return std::nullopt;
    }

    // The keys that find someone in the field's dialog, if it has any.
    static const Words* KeysFor(const View::Tappable& field) {
        const Handle<Scene> scene = field.object->GetScene();
        const auto keys =
            std::ranges::find_if(FieldKeys, [&](const auto& it) { return scene && it.first == scene->Name(); });
        return keys == FieldKeys.end() ? nullptr : &keys->second;
    }

    std::string _FindingKey(const View::Tappable& field) {
        const Words* keys = KeysFor(field);
        return keys ? _Dice().Pick(*keys) : _TextFor(field);
    }

    // A search field in sight that holds no key that finds someone, while a sure way wants the search's result.
    std::optional<View::Tappable> _SearchFieldToMend(const Sight& sight) const {
        for (const View::Tappable& field : sight.fields) {
            const Words* keys = KeysFor(field);
            if (!keys) continue;
            const auto result = std::ranges::find_if(
                SearchResults, [&](const auto& it) { return it.first == field.object->GetScene()->Name(); });
            if (result == SearchResults.end() || !_IsWanted(result->second)) continue;
            const std::string text = field.object->GetComponent<InputField>()->GetText();
            if (std::ranges::find(*keys, text) == keys->end()) return field;
        }
        return std::nullopt;
    }

    // Whether a sure way's step is for that screen, which the run has not reached yet.
    bool _IsWanted(const std::string& scene) const {
        return _HasSureWay() && !_IsReached(scene) &&
               std::ranges::any_of(_state->sureWay, [&](const auto& step) { return step.second == scene; });
    }

    // The first field of a login's making in sight that does not hold the login that it is making.
    std::optional<View::Tappable> _LoginFieldToMend(const Sight& sight) const {
        for (const View::Tappable& field : sight.fields) {
            const Words names = PathNames(ButtonKey(*field.object));
            if (names.front() != MakeLoginScene || names.size() < 2) continue;
            const std::string& box = names[names.size() - 2];
            const std::string text = field.object->GetComponent<InputField>()->GetText();
            const bool isMade = box == "user_id" ? text == _state->newLoginId && text.starts_with(IdStem)
                                                 : text == _state->newLoginPassword && text.starts_with(PasswordStem);
            if (!isMade) return field;
        }
        return std::nullopt;
    }

    // A note of the deletion in sight that is not ticked yet, while a gift's way leads through the deletion.
    std::optional<View::Tappable> _NoteToTick(const Sight& sight) const {
        if (_state->giftGoalTaps <= 0 ||
            std::ranges::find(_state->giftGoals, DeletionGoals.at(1)) == _state->giftGoals.end())
            return std::nullopt;
        for (const View::Tappable& tappable : sight.tappables) {
            const Words names = PathNames(ButtonKey(*tappable.object));
            if (names.front() != DeletionScene || names.back() != DeletionNote) continue;
            const Handle<SceneObject> tick = tappable.object->FindDirectChild(DeletionTick);
            if (tick && !tick->IsActiveSelf()) return tappable;
        }
        return std::nullopt;
    }

    // What the making's fields hold, which is the login once it is made.
    void _NoteTyped(const View::Tappable& field, const std::string& text) {
        const Words names = PathNames(ButtonKey(*field.object));
        if (names.front() != MakeLoginScene || names.size() < 2) return;
        if (names[names.size() - 2] == "user_id") _state->newLoginId = text;
        if (names[names.size() - 2] == "password") _state->newLoginPassword = text;
    }

    // A login made is remembered; one deleted with its account is forgotten.
    void _NoteLogin(const std::vector<std::string>& shown) {
        const auto isShown = [&](const char* scene) { return std::ranges::find(shown, scene) != shown.end(); };
        if (isShown(LoginMadeScene) && !_state->newLoginId.empty()) {
            _state->loginId = std::exchange(_state->newLoginId, "");
            _state->loginPassword = std::exchange(_state->newLoginPassword, "");
        }
        // The deletion takes the keys at once, while its dialog is still up.
        if (isShown(DeletionScene) && Journey::AccountFingerprint() == "unregistered") {
            _state->loginId.clear();
            _state->loginPassword.clear();
        }
    }

    void _Wait() {
        Dice dice = _Dice();
        const int frames = dice.Chance(0.7)   ? dice.Between(1, 20)
                           : dice.Chance(0.9) ? dice.Between(20, 180)
                                              : dice.Between(180, 900);
        _Do({"frames", std::to_string(frames)});
    }

    void _Fault() {
        Dice dice = _Dice();
        const bool isFile = dice.Chance(0.2);
        const auto& faults = isFile ? FileFaults : CommandFaults;
        std::vector<double> weights;
        for (const auto& [weight, words] : faults) weights.push_back(weight);
        Words how = faults.at(dice.Weighted(weights)).second;
        if (how[0] == "garble") how.push_back(std::to_string(dice.Below(1'000'000)));

        Words words = {"server", "fail"};
        if (isFile) words.push_back("/");
        if (dice.Chance(0.2)) words.push_back("x" + std::to_string(dice.Between(2, 4)));
        _Do(Join(words, how));
    }

    // Puts back what the faults changed and, after a run without them, checks the books.
    void _WindDown() {
        if (_state->isPaused) {
            _state->isPaused = false;
            return _Do({"resume"});
        }
        if (_state->downFor > 0) {
            _state->downFor = 0;
            return _Do({"server", "up"});
        }
        if (std::exchange(_state->maintenanceFor, 0) > 0) return _EndMaintenance();
        if (_journey.progress.transferFrames != UsualTransferFrames)
            return _Do({"latency", std::to_string(UsualTransferFrames)});
        if (_hasFaults || IsLoaded()) {
            _hasEnded = true;
            if (!_hasFaults) _Do({"matches-server"});
            return;
        }
        // A game that has gone back to its title has nothing left to flush: a new life gets to the farm from a
        // title that shows nothing else.
        if (!std::exchange(_state->hasRestartedToEnd, true)) return _Do({"restart"});
        _state->windDownFrames += std::exchange(_lastFrames, 0);
        if (_state->windDownFrames > Journey::PatienceFrames) throw Failure("the game does not get back to its farm");
        if (!_TowardsFarm()) _Do({"frames", "6"});
    }

    // The next tap on the way from the title to the farm, if there is one on the screen.
    bool _TowardsFarm() {
        for (const Handle<SceneObject>& field : View::Find(NicknameField)) {
            const auto point = View::ReachOf(field).point;
            if (!point) continue;
            if (field->GetComponent<InputField>()->GetText() != "Clover") {
                _Do(Join({"type"}, Join(Place(glm::round(*point)), {"Clover"})));
                return true;
            }
            for (const Handle<SceneObject>& done : View::Find(NicknameDone)) {
                if (const auto reach = View::ReachOf(done).point) {
                    _Tap(glm::round(*reach));
                    return true;
                }
            }
        }
        for (const std::string& way : WaysToFarm) {
            for (const Handle<SceneObject>& object : View::Find(way)) {
                if (const auto point = View::ReachOf(object).point) {
                    _Tap(glm::round(*point));
                    return true;
                }
            }
        }
        return false;
        _Do({"frames", "6"});
    }

    Journey& _journey;
    const int _frames;
    const bool _hasFaults;
    const std::string _statePath;
    const std::string _replayPath;
    Ref<State> _state;
    std::ofstream _replay;
    int _lastFrames = 0;
    int _untappedNow = 0;
    // Rests in a row while a page slides.
    int _slideRests = 0;
    // While a button's own tap is written.
    bool _isButtonTap = false;
    // The gifts end in a new device rather than a restart.
    bool _isNewDevice = false;
    bool _isFreshNow = false;
    std::vector<std::string> _inSightNow;
    // The buttons in sight now, and at the last button's tap.
    Words _buttonsNow;
    Words _buttonsBeforeTap;
    // The lists with no known way into sight that were up before the last button tap; a new life begins without.
    std::vector<std::string> _listsUpBefore;
    bool _hasEnded = false;
};

// With a path, what first takes a tap must lie within what it names: a farm that took taps before its welcome came
// gave the player's first tap to the wrong screen.
void Responsive(Journey& journey, Arguments& arguments) {
    journey.Await([] { return Look().IsDead() ? "nothing takes a tap" : ""; });
    if (arguments.IsEmpty()) return;
    const std::string path = arguments.Word();
    const auto named = View::Find(path);
    const auto tappables = View::Tappables();
    const auto isNamed = [&named](const View::Tappable& tappable) {
        return std::ranges::any_of(named, [&](const auto& object) { return tappable.object->IsWithin(object); });
    };
    if (std::ranges::any_of(tappables, isNamed)) return;
    throw Failure((tappables.empty() ? "the farm" : tappables.front().object->Path()) + " takes taps before " + path);
}

const StepDefinition Steps[] = {
    {"monkey FRAMES [faults]",
     [](Journey& journey, Arguments& arguments) {
         const int frames = RoundToInt(arguments.Number());
         Runner(journey, frames, arguments.Take("faults")).Run();
     }},
    {"responsive [PATH]", Responsive},
};

}  // namespace

Script MakeScript(const Options& options) {
    Script script = ReadScript(Worktree::Folder("tests/journeys/new-player.journey"));
    Words words = {"monkey", std::to_string(options.monkeyFrames)};
    if (options.hasFaults) words.push_back("faults");
    script.push_back({"--monkey", words});
    return script;
}

std::string ReplayPath(const Options& options) {
    return fs::absolute(fs::path(options.shotFolder) / fmt::format("monkey-{}.journey", options.seed)).string();
}

std::string ScenesPath(const Options& options) {
    return fs::absolute(fs::path(options.shotFolder) / fmt::format("monkey-{}.scenes", options.seed)).string();
}

std::vector<std::string> NeverReached(const std::vector<std::string>& reached) {
    std::vector<std::string> never;
    for (const std::string& scene : Reachable::Scenes()) {
        if (std::ranges::find(reached, scene) == reached.end()) never.push_back(scene);
    }
    return never;
}

// The main screens that it did not find.
std::vector<std::string> MainsMissed(const std::vector<std::string>& reached) {
    std::vector<std::string> missed;
    for (const Reachable::MainScreen& main : Reachable::MainScreens()) {
        const bool isFound = std::ranges::any_of(
            main.scenes, [&](const std::string& scene) { return std::ranges::find(reached, scene) != reached.end(); });
        if (!isFound) missed.push_back(main.name);
    }
    return missed;
}

std::string MainsLine(const std::vector<std::string>& reached) {
    const std::vector<std::string> missed = MainsMissed(reached);
    const int total = CountOf(Reachable::MainScreens());
    return fmt::format("main screens {} of {}{}", total - CountOf(missed), total,
                       missed.empty() ? "" : " (not " + Strings::Join(missed, ", ") + ")");
}

std::string Coverage(const std::vector<std::string>& reached) {
    const std::vector<std::string> never = NeverReached(reached);
    const int total = CountOf(Reachable::Scenes());
    std::string text = fmt::format("reached {} of the {} reachable scenes", total - CountOf(never), total);
    if (never.empty()) return text;
    text += "; never:";
    for (const std::string& scene : never) {
        const std::string hint = Reachable::Hint(scene);
        text += "\n  " + scene + (hint.empty() ? "" : " (" + hint + ")");
    }
    return text;
}

std::string Summary(const Options& options) {
    const auto text = Files::Read(StatePath(options));
    const auto state = text ? FromJson<State>(*text) : Make<State>();
    // For the union over several runs.
    Files::Write(ScenesPath(options), Strings::Join(state->scenes, "\n") + "\n");
    // Each button that it found, how often it tapped it and where it led: what to look at when a screen is missed.
    std::string buttons;
    for (const auto& [path, taps] : state->tapped) {
        const auto* leads = state->leadsTo.Find(path);
        buttons += fmt::format("{}\t{}\t{}\n", taps, path, leads ? Strings::Join(*leads, " ") : "");
    }
    Files::Write(fs::path(ScenesPath(options)).replace_extension(".buttons").string(), buttons);
    std::string errors;
    for (const std::string& error : state->errors) errors += fmt::format("error dialog: {}\n", error);
    return errors +
           fmt::format("monkey: {} frames, {} taps, scenes {}; {}; {}\nmirrel-drive --seed {} {} plays it again",
                       state->frames, state->taps, state->scenes.empty() ? "none" : Strings::Join(state->scenes, ", "),
                       MainsLine(state->scenes), Coverage(state->scenes), options.seed, ReplayPath(options));
}

std::string Union(const Options& options, const std::vector<std::uint64_t>& seeds) {
    std::vector<std::string> all;
    std::string perRun;
    for (const std::uint64_t seed : seeds) {
        Options run = options;
        run.seed = seed;
        run.shotFolder = SeedFolder(options, seed);
        const auto text = Files::Read(ScenesPath(run));
        std::vector<std::string> reached;
        for (const std::string& scene : Strings::Split(text.value_or(""), '\n')) {
            if (scene.empty()) continue;
            reached.push_back(scene);
            if (std::ranges::find(all, scene) == all.end()) all.push_back(scene);
        }
        const int count = CountOf(Reachable::Scenes()) - CountOf(NeverReached(reached));
        perRun += fmt::format(
            "seed {}: {}\n", seed,
            text ? fmt::format("{} of {} scenes, {}", count, CountOf(Reachable::Scenes()), MainsLine(reached))
                 : "no record");
    }
    return perRun + "over all: " + Coverage(all);
}

std::string SeedFolder(const Options& options, std::uint64_t seed) {
    return (fs::path(options.shotFolder) / fmt::format("seed-{}", seed)).string();
}

}  // namespace Drive::Monkey
