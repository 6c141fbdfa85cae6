/*
 * Shows the profile of the player held in GameManager::UserData->OwnerProf, with the party,
 * accessories, guild and ranking place. OnStart opens the window, builds one slot object for each
 * party and accessory place, then fetches the equipment, the invitation state and the rank before
 * SetupDate fills the labels and the canvas is shown. Slots hold what they display and open its
 * detail on a tap; a party slot also calls back to the dialog when that detail closes. Switching
 * tabs only changes nowType and refills the party. The guild invitation is offered after two guild
 * requests have confirmed it is possible, and can be sent once per opening.
 */
#include "profile/ModalProfileOther.h"

#include "actions/ActionUserSearch.h"
#include "actions/ProfileActions.h"
#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/enums/OtomoEnums.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSearch.h"
#include "guild/ActionGuild.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "profile/ModalBoard.h"
#include "ui/thumbnails/OtomoStar.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalProfileOther);

namespace {

// Fixed orders, where the dialog's other children are placed relative to _sortOrder.
constexpr int DetailOrder = UISortOrder::NestedModal, InviteErrorOrder = UISortOrder::ItemDetailOnModal;

// Lets a slot take taps even when its object carries no Button: one is added then, and an existing
// one is reused.
Handle<Button> ButtonOn(const Handle<SceneObject>& obj) {
    const auto button = obj->GetComponent<Button>();
    return button ? button : obj->AddComponent<Button>();
}

}  // namespace

// Parts are taken with Require, as a slot cannot work without them. The slot starts with no
// companion and keeps the look of the art until SetData or SetEmpty runs.
OtherProfileOtomo::OtherProfileOtomo(const Handle<SceneObject>& obj, const Ref<ThumbnailManager>& thumbnailManager,
                                     const Callback<>& endCallback)
    : obj(obj),
      ThumbnailImage(obj->Require<RawImage>("cv_item_icon/itemBg/RIMG_item")),
      otomoStar(obj->Require<OtomoStar>("otomo_star")),
      EmptyImage(obj->Require("itemBg_empty")),
      _thumManager(thumbnailManager),
      EndCallback(endCallback),
      btn(ButtonOn(obj)) {}

// Kept apart from the constructor; until it is called the slot ignores taps.
void OtherProfileOtomo::Listen() { btn->onClick.Add(obj, Bind(this, &OtherProfileOtomo::OnTap)); }

// A null companion is a valid input and means an empty place, so a deck with gaps can be passed
// entry by entry.
void OtherProfileOtomo::SetData(const Ref<UserOtomo>& otomo) {
    if (!otomo) return SetEmpty();
    _Otomo = otomo;
    const auto master = GameManager::MasterData->Otomos->GetItem(otomo->exploreItemId);
    otomoStar->Owner()->SetActive(true);
    // A companion missing from the master data still shows, with a base rank of 0 beside its own
    // rank.
    otomoStar->setStar(master ? master->baseRank : 0, otomo->rank);
    ThumbnailImage->Owner()->SetActive(true);
    // The season comes from the viewing player's profile, not from the owner's.
    _thumManager->LoadImage(ThumbnailImage,
                            OtomoUtility::GetDisplayFarmItemThumbnail(otomo, GameManager::UserData->Profile->season()));
    EmptyImage->SetActive(false);
}

// Clearing _Otomo matters as much as the picture: OnTap decides by it whether to open the detail
// or say that the place is free.
void OtherProfileOtomo::SetEmpty() {
    _Otomo = nullptr;
    otomoStar->Owner()->SetActive(false);
    ThumbnailImage->Owner()->SetActive(false);
    EmptyImage->SetActive(true);
}

void OtherProfileOtomo::SetActive(bool isActive) { obj->SetActive(isActive); }

void OtherProfileOtomo::OnTap() {
    // An empty place looks like the own party's "+" that picks a companion; it says whose party it is.
    if (!_Otomo) {
        GameManager::PlaySE(MrlSE::se0003);
        UICommonMessage::Create(
            Strings::Replace(Localize("#name#さんのパーティのこの席はあいています。"), "#name#",
                             Platform::TextLayout::Literal(GameManager::UserData->OwnerProf->nickname)),
            {}, DetailOrder);
        return;
    }
    GameManager::PlaySE(MrlSE::se0000);
    // The detail screen takes a farm item, so one is made for this tap and wrapped around the
    // companion. It is not added to the user data here.
    const auto item = Make<UserFarmItem>(-1);
    item->SetUserOtomo(_Otomo);
    item->objectId = -1;
    item->MItem = GameManager::MasterData->FarmItems->GetItemFromExploreItemId(_Otomo->exploreItemId);
    // farmItemId is copied only when the master row was found; otherwise the item goes on with
    // MItem null.
    if (item->MItem) item->farmItemId = item->MItem->farmItemId;
    // The lambda turns the screen's callback without arguments into EndDetail, which passes the
    // end on to the dialog.
    Registry::Get(Keys::OpenOtomoDetail)(item, Bind(this, [this] { EndDetail(0, {}); }), DetailOrder);
}

// Neither argument is used, and a slot made without a callback just ends here.
void OtherProfileOtomo::EndDetail(int, std::string) { EndCallback.CallIfSet(); }

OtherProfileItem::OtherProfileItem(const Handle<SceneObject>& obj, const Ref<ThumbnailManager>& thumbnailManager)
    : obj(obj),
      ThumbnailImage(obj->Require<RawImage>("itemBg/RIMG_item")),
      EmptyImage(obj->Require("itemBg_empty")),
      btn(ButtonOn(obj)),
      _thumManager(thumbnailManager) {}

void OtherProfileItem::Listen() { btn->onClick.Add(obj, Bind(this, &OtherProfileItem::OnTap)); }

// A null accessory, one without a farm item and one without resource data all end as an empty
// slot. So whenever _Item is set, there was a thumbnail to show for it.
void OtherProfileItem::SetData(const Ref<UserAccessory>& item) {
    const auto look = item && item->userFarmItem ? Utility::GetItemResourceData(item->userFarmItem->MItem) : nullptr;
    if (!look) return SetEmpty();
    _Item = item;
    ThumbnailImage->Owner()->SetActive(true);
    _thumManager->LoadImage(ThumbnailImage, look->thumbnail);
    EmptyImage->SetActive(false);
}

void OtherProfileItem::SetEmpty() {
    _Item = nullptr;
    ThumbnailImage->Owner()->SetActive(false);
    EmptyImage->SetActive(true);
}

void OtherProfileItem::SetActive(bool isActive) { obj->SetActive(isActive); }

void OtherProfileItem::OnTap() {
    // An empty accessory slot stays silent, unlike an empty party slot, which answers with a
    // message.
    if (!_Item) return;
    GameManager::PlaySE(MrlSE::se0000);
    Registry::Get(Keys::OpenAccessoryInfo)(_Item, _thumManager, 0);
}

// IsOnDetail keeps its default of false, so a sortOrder of 10 stays 10, where ModalProfile would
// open at 12.
void ModalProfileOther::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalProfileOtherArgment>();
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    AddScene<ModalProfileOther>(argument);
}

Routine ModalProfileOther::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalProfileOtherArgment>();
    if (!_sceneArg) co_return;
    _sortOrder = _sceneArg->SortOrder + (_sceneArg->IsOnDetail ? 2 : 0);
    const auto canvas = _OpenWindow(CanvasName, _sceneArg->ThumbMgr);
    const auto& owner = *GameManager::UserData->OwnerProf;

    _window->Require("BTN_sub_farm")->SetActive(owner.IsExistSubFarm());
    // The first party object has no number and the rest count from 1: "hensei/otomo",
    // "hensei/otomo (1)" and so on to "hensei/otomo (4)". All five are built at once, and the tabs
    // only show or hide them.
    for (int i = 0; i < PartySlots; ++i) {
        const auto slot = Make<OtherProfileOtomo>(
            _window->Require(i == 0 ? std::string("hensei/otomo") : fmt::format("hensei/otomo ({})", i)), _thumbMgr,
            Bind(this, &ModalProfileOther::_ActionModalEnd));
        slot->Listen();
        OtomoParty.push_back(slot);
    }
    // These are numbered from 1 in the art but stored from 0, so "accessory/item1" is
    // Accessorys.at(0).
    for (int i = 1; i <= AccessorySlots; ++i) {
        Accessorys.push_back(Make<OtherProfileItem>(_window->Require(fmt::format("accessory/item{}", i)), _thumbMgr));
        Accessorys.back()->Listen();
    }
    Sougu = Make<OtherProfileItem>(_window->Require("sougu/item1"), _thumbMgr);
    Sougu->Listen();

    _SetupButton("WindowTitle/BTN_Close", true, Bind(this, [this] { _sceneArg->Result = ResultType::Close; }),
                 ToInt(MrlSE::se0002));
    _SetupButton(
        "WindowTitle/BTN_board", false,
        Bind(this, [this] { ModalBoard::Create({}, _sortOrder + 2, GameManager::UserData->OwnerProf->memberId); }),
        ToInt(MrlSE::se0000));
    _SetupButton("BTN_sub_farm", true, Bind(this, [this] { _sceneArg->Result = ResultType::SubFarm; }),
                 ToInt(MrlSE::se0000));
    // The buttons sit on the tab_off objects; _ContentsChange shows the matching tab_on object for
    // the chosen one.
    _SetupButton("contents/tab_off/tab01", false, Bind(this, &ModalProfileOther::_ContentsChangeNormal),
                 ToInt(MrlSE::se0001));
    _SetupButton("contents/tab_off/tab02", false, Bind(this, &ModalProfileOther::_ContentsChangeRaid),
                 ToInt(MrlSE::se0001));

    const auto invite = _window->Find("BTN_invite_guild");
    const auto detail = Make<ActionOtherProfileGet>(owner.memberId);
    co_await detail->ASyncExecute();
    // When the request fails, both equipment lists stay empty and SetupDate shows empty slots; the
    // dialog opens all the same.
    if (detail->Result->IsOk()) {
        EquipAccessorys = detail->accessoryEquips;
        EquipOtomoAccessory = detail->otomoEquips;
        // Whether the player's guild has room for the owner is the guild's to tell, on the way there.
        const bool isInvitable =
            GameManager::UserData->OwnerProf->guildName.empty() && GameManager::UserData->Profile->IsInGuild();
        // Hidden before the check starts. _CheckInvitable shows it again only at its very end, so
        // each of its early exits leaves the button hidden.
        if (invite) invite->SetActive(false);
        if (invite && isInvitable) co_await _CheckInvitable(invite);
    }

    // Must finish before SetupDate, which copies _rankText into the label.
    co_await _FetchRank(owner.memberId);
    co_await _PutAvatar(GameManager::UserData->OwnerProf->OwnerCostume);
    SetupDate();
    _Show(canvas);
}

// The party slots call back into the dialog, so they go with it.
void ModalProfileOther::OnDestroy() {
    OtomoParty.clear();
    Accessorys.clear();
    Sougu = nullptr;
}

void ModalProfileOther::SetupDate() {
    const auto& owner = *GameManager::UserData->OwnerProf;
    // Text typed by players goes in through SetPlainText, here and for the comment and guild name;
    // the dialog's own strings and numbers use SetText.
    _window->Require<Text>("TX_user_name")->SetPlainText(owner.nickname);
    _window->Require<Text>("farmLv/TX_num_farmLv")->SetText(std::to_string(owner.farmLevel));
    _window->Require<Text>("PR/TX_PR")->SetPlainText(owner.comment);
    if (owner.guildName.empty())
        _window->Require<Text>("guild/TX_name")->SetText(Localize("ギルドに所属していません"));
    else
        _window->Require<Text>("guild/TX_name")->SetPlainText(owner.guildName);
    _window->Require<Text>("farmLv/TX_num_ranking")->SetText(_rankText);

    // Three slots: a longer list shows its first three.
    for (int i = 0; i < AccessorySlots; ++i) {
        // A shorter list empties the rest: with two accessories, the third slot is cleared.
        if (i < CountOf(EquipAccessorys))
            Accessorys.at(i)->SetData(EquipAccessorys.at(i));
        else
            Accessorys.at(i)->SetEmpty();
    }
    // There is one slot for the whole list. Each entry overwrites the one before, so the last one
    // is what remains.
    if (EquipOtomoAccessory.empty()) Sougu->SetEmpty();
    for (const auto& accessory : EquipOtomoAccessory) Sougu->SetData(accessory);
    SetOtomo();
}

// Also run on each change of tab, so it must undo what the other tab left behind. It first sets
// which slots are visible and empties those, then lays the deck over them.
void ModalProfileOther::SetOtomo() {
    const auto deck = OtomoUtility::GetDeckToOtomos(
        nowType == DispType::Raid ? OtomoDeckNoType::Raid1 : OtomoDeckNoType::Normal1, true);
    for (int i = 0; i < PartySlots; ++i) {
        const bool isShown = IsSlotShown(i, nowType);
        OtomoParty.at(i)->SetActive(isShown);
        if (isShown) OtomoParty.at(i)->SetEmpty();
    }
    // On the normal tab a deck of two fills slots 0 and 1, leaves 2 empty and keeps 3 and 4
    // hidden. SetActive comes again here because a deck longer than three shows its further slots
    // even on that tab. Entries past the fifth are dropped.
    for (int i = 0; i < CountOf(deck) && i < PartySlots; ++i) {
        OtomoParty.at(i)->SetActive(true);
        OtomoParty.at(i)->SetData(deck.at(i));
    }
}

void ModalProfileOther::_ContentsChangeNormal() { _ContentsChange(DispType::Normal); }

void ModalProfileOther::_ContentsChangeRaid() { _ContentsChange(DispType::Raid); }

void ModalProfileOther::_ContentsChange(DispType type) {
    // Set before SetOtomo, which picks the deck and the visible slots from it.
    nowType = type;
    _window->Require("contents/tab_on/tab01")->SetActive(type == DispType::Normal);
    _window->Require("contents/tab_on/tab02")->SetActive(type == DispType::Raid);
    SetOtomo();
}

void ModalProfileOther::_SetupButton(std::string_view path, bool isSceneDelete, const Callback<>& action, int seNo) {
    _WireButton(_window->Find<Button>(path), isSceneDelete, action, seNo);
}

// Runs when a companion's detail closes and sets the shared background one below this dialog: 9
// for a dialog at 10.
void ModalProfileOther::_ActionModalEnd() { GameManager::SetSortOrderBackTransBG(_sortOrder - 1); }

Routine ModalProfileOther::_CheckInvitable(Handle<SceneObject> invite) {
    using Types::Guild::ViewerState;
    // One action object serves both requests in turn: a call chooses the request, ASyncExecute
    // starts it, and the result is read from the routine that was awaited. That is why the routine
    // is kept in a variable.
    const auto guild = Make<ActionGuild>(GameManager::UserData->Profile);
    guild->GetInfo();
    const auto reading = guild->ASyncExecute();
    co_await reading;
    const auto info = ActionGuild::GetGetInfoResult(reading);
    // Goes on only if the answer describes the player's own guild and carries its data. No message
    // is raised, since the player has not asked for anything yet.
    if (!info->IsOk() || info->ViewerState != ViewerState::MyGuild || !info->GuildInfo) co_return;
    _guildInfo = info->GuildInfo;
    guild->InvitedUsers();
    const auto listing = guild->ASyncExecute();
    co_await listing;
    const auto invited = ActionGuild::GetInvitedUsersResult(listing);
    // The button's handle is tested again because two waits have passed since it was looked up.
    if (!invited->IsOk() || !invite) co_return;
    // Member ids compare as text.
    const std::string owner = GameManager::UserData->OwnerProf->memberId;
    const bool isAsked = std::ranges::any_of(invited->Users, [&](const auto& user) { return user->memberId == owner; });
    // Invitations still pending hold their places in the guild.
    const int taken = _guildInfo->memberNum + CountOf(invited->Users);
    if (isAsked || taken >= _guildInfo->memberMax) co_return;
    invite->SetActive(true);
    // Wired only now, so the button has no invite action before the checks have passed.
    _SetupButton("BTN_invite_guild", false, Bind(this, &ModalProfileOther::_OnInvite), ToInt(MrlSE::se0000));
}

// The id is taken by value: the routine still needs it after its wait, when a reference to the
// caller's string might no longer hold.
Routine ModalProfileOther::_FetchRank(std::string memberId) {
    // The profile's detail holds no place, so it is read from the ranking the visit list opens on: one page of the
    // leading hundred. A farmer further down, or in no ranking at all as the guide, is told so in words, where a bare
    // dash read as a place not known.
    constexpr int RankedShown = 100;
    const auto search = Make<ActionUserSearch>(GameManager::UserData->Profile);
    search->Ranking(Search::RankingType::Weekly, 1, RankedShown);
    const auto reading = search->ASyncExecute();
    co_await reading;
    const auto ranking = search->GetRankingResult(reading);
    // A failed reading leaves _rankText at its first value, the dash. An answer that arrives
    // replaces it with a number or with words.
    if (!ranking->IsOk() || !ranking->Searches) co_return;
    const auto& users = ranking->Searches->Users;
    const auto found = std::ranges::find(users, memberId, [](const auto& user) { return user->memberId; });
    // Being on the page is not enough: an entry with rank 0 counts as having no place.
    if (found != users.end() && (*found)->rank > 0) {
        _rankText = std::to_string((*found)->rank);
    } else {
        // Tells "below the page" from "not ranked". With 250 ranked and 100 on the page, an owner
        // who is absent is called outside the top 100. With 40 ranked, all on the page, absence
        // means no ranking, as does an entry found with rank 0.
        const bool isBeyond = ranking->Searches->ItemNum > CountOf(users) && found == users.end();
        _rankText = Localize(isBeyond ? "上位100位圏外" : "ランキング外");
    }
}

// A button's callback cannot wait, so the sending runs as a routine started on this dialog.
void ModalProfileOther::_OnInvite() { StartRoutine(this, _Invite()); }

Routine ModalProfileOther::_Invite() {
    // Held across the wait and released when the routine ends, on the early return as well.
    TouchBlock block;
    const auto guild = Make<ActionGuild>(GameManager::UserData->Profile);
    guild->InviteRequestSend(GameManager::UserData->OwnerProf->memberId);
    const auto sending = guild->ASyncExecute();
    co_await sending;
    const auto result = ActionGuild::GetInviteRequestSendResult(sending);
    // The server's message is shown and the button stays usable, so the player can try again.
    if (!result->IsOk()) {
        ModalCommon::Create(result->Message, {}, true, InviteErrorOrder);
        co_return;
    }
    _guildInfo = result->GuildInfo;
    // Asked once: the button has done its work, and a second tap on it says so rather than nothing.
    if (const auto button = _window->Find<Button>("BTN_invite_guild")) {
        // From here a tap goes to onRefusedClick instead of sending a second invitation.
        button->SetInteractable(false);
        button->onRefusedClick.Add(
            this, Bind(this, [this] {
                // Looked up again at the time of the tap, as this runs long after the handle above
                // was found.
                const auto grey = _window->Find<Button>("BTN_invite_guild");
                if (!grey) return;
                UICommonMessage::SayWhileGrey(
                    grey,
                    Strings::Replace(Localize("#name#さんはもう招待しています。"), "#name#",
                                     Platform::TextLayout::Literal(GameManager::UserData->OwnerProf->nickname)),
                    _sortOrder + 2);
            }));
    }
}

}  // namespace MrlApp::Parts::UI
