/*
 * Plays the result of a draw: an opening animation that waits for a tap, the main animation, then
 * the prize cards one by one, and last the buttons to draw again or leave. OnStart loads the parts
 * and calls _RestertProduct, which is also where a repeated draw begins after ExecuteAction.
 * _ProductState tells which stage is running, and _screenAction holds what a tap on the screen
 * does at that moment, so the stages hand over by replacing it. The animations come from
 * _animList, with animCount as the index of the current one. Both ways of closing share _isClosed,
 * so the scene is closed once.
 */
#include "shops/alchemy/RenkinResultUI.h"

#include "common/Localize.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "core/sound/MrlSoundManager.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "objects/drawing/LoadUnitTemplate.h"
#include "objects/drawing/SpineObject.h"
#include "platform/anim/Animator.h"
#include "platform/input/Gestures.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "quests/ModalGetItem.h"
#include "shops/alchemy/ModalRenkinUIConfirm.h"
#include "texts/Alchemy.h"
#include "texts/Common.h"
#include "ui/LoadTemplate.h"
#include "ui/thumbnails/ItemBase.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Renkin {

using namespace Parts::Alchemy;
using Global::MrlSE;
using Parts::UI::ModalCommon;
using Quest::ModalGetItem;

namespace {

constexpr int ConfirmOrder = UISortOrder::ItemDetailOnModal;
constexpr int GetItemOrder = UISortOrder::ItemGetModal;
constexpr int DetailOrder = UISortOrder::ItemDetail;
// Seconds into the opening animation before a tap counts and the tap prompt appears.
constexpr float TapFrom = 1.6f;
// While no tap comes, the opening animation repeats from this second and not from its beginning.
constexpr float StartLoopFrom = 3.0f;
constexpr float FramesPerSecond = 30;
constexpr float EffectY = 205;
constexpr float IconSize = 120;
constexpr float CardPause = 0.05f;
// In the layouts of two rows, this many cards go into the first.
constexpr int FirstRow = 5;
// The placeholder takes the frame name, as in "renkin_item_gold_start".
constexpr auto CardStart = "renkin_item_{0}_start";

struct Weight {
    RenkinResultUI::ProductType type;
    int weight;
};

using Type = RenkinResultUI::ProductType;

// Weights are relative and need not add up to 100: the platinum table sums to 192, so Normal_S_G_P
// comes up in 80 of 192 rolls. The gold table sums to 55 and the silver one to 30. An unknown
// rarity gets an empty table, whose total is 0.
const std::vector<Weight>& WeightsOf(Rarity top) {
    static const std::vector<Weight> Platinum{
        {Type::Normal_S_S_S, 5},  {Type::Normal_S_S_G, 5}, {Type::Normal_S_G_G, 5},  {Type::Normal_S_G_P, 80},
        {Type::Normal_S_S_P, 40}, {Type::Step_S_S_S_G, 5}, {Type::Step_S_S_S_P, 10}, {Type::Step_S_S_G_P, 20},
        {Type::Step_S_G_G_P, 20}, {Type::Special_P_P_P, 2}};
    static const std::vector<Weight> Gold{
        {Type::Normal_S_S_S, 5}, {Type::Normal_S_S_G, 20}, {Type::Normal_S_G_G, 20}, {Type::Step_S_S_S_G, 10}};
    static const std::vector<Weight> Silver{{Type::Normal_S_S_S, 30}};
    static const std::vector<Weight> None;
    switch (top) {
        case Rarity::Platinum: return Platinum;
        case Rarity::Gold: return Gold;
        case Rarity::Silver: return Silver;
        default: return None;
    }
}

// Turns a number of prizes into an index from 0 to 10: one prize gives 0, ten give 9, eleven or
// more give 10, and none gives 0 as well.
int StartIndex(int prizeCount) { return std::clamp(prizeCount - 1, 0, 10); }

// Returns null for a null card or a missing frame, and the helpers below rest on that to do
// nothing in such cases.
Handle<SceneObject> FrameOf(const Handle<SceneObject>& obj, int rarity) {
    return obj ? obj->Find(LotteryItemIconUtility::FrameName(rarity)) : nullptr;
}

Handle<Animator> AnimatorOf(const Handle<SceneObject>& obj, int rarity) {
    const auto frame = FrameOf(obj, rarity);
    return frame ? frame->GetComponent<Animator>() : nullptr;
}

// The amount the player has of a means of payment; itemId matters for PayType::Item alone. A type
// that is not listed yields the largest int, so _CanDrawAgain treats it as affordable.
int Held(PayType type, int itemId) {
    const auto& profile = *GameManager::UserData->Profile;
    switch (type) {
        case PayType::Jewel: return profile.jewel;
        case PayType::Piyometal: return profile.piyometal;
        case PayType::RP: return profile.rp;
        case PayType::Ticket: return profile.gachaTicket;
        case PayType::Item: return GameManager::UserData->Farm->GetWarehouseItemHaveNum(itemId);
    }
    return std::numeric_limits<int>::max();
}

void Show(const Handle<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// The prize's name, and its amount in the count format: a currency's amount is its value.
void ShowPrizeText(const Handle<SceneObject>& card, int rarity, const Utility::ItemData& shown) {
    const auto frame = FrameOf(card, rarity);
    if (!frame) return;
    if (const auto name = frame->Find<Text>("TX_name")) name->SetText(shown.Name);
    if (const auto num = frame->Find<Text>("TX_num")) {
        num->SetText(Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_FMT_NUM), "#num#",
                                      Format::Grouped(shown.Quantitiy)));
    }
}

}  // namespace

REGISTER_COMPONENT(RenkinResultUI);

// ---- A card

std::string LotteryItemIconUtility::FrameName(int rarity) {
    // Rarities other than 1 and 2 share the silver frame, in step with OnStart, which loads the
    // silver card for both 0 and 3.
    return rarity == 1 ? "platinum" : rarity == 2 ? "gold" : "silver";
}

Handle<RawImage> LotteryItemIconUtility::GetIconRawImage(const Handle<SceneObject>& obj, int rarity) {
    return obj ? obj->Find<RawImage>(FrameName(rarity) + "/RIMG_item") : nullptr;
}

void LotteryItemIconUtility::IconSetActive(const Handle<SceneObject>& obj, int rarity, bool isActive) {
    Show(FrameOf(obj, rarity), isActive);
}

void LotteryItemIconUtility::IconAnimationStart(const Handle<SceneObject>& obj, int rarity, const std::string& anime) {
    const auto animator = AnimatorOf(obj, rarity);
    const std::string state = Format::Fill(anime, FrameName(rarity));
    // A card without this state is left as it is.
    if (animator && animator->HasState(state)) animator->Play(state);
}

void LotteryItemIconUtility::IconAnimationSetFlag(const Handle<SceneObject>& obj, int rarity, const std::string& name,
                                                  bool value) {
    if (const auto animator = AnimatorOf(obj, rarity)) animator->SetBool(name, value);
}

void LotteryItemIconUtility::SetNewIcon(const Handle<SceneObject>& obj, int rarity, bool isNew) {
    if (const auto frame = FrameOf(obj, rarity)) Show(frame->Find("new_mark"), isNew);
}

bool LotteryItemIconUtility::IsAnimationEnd(const Handle<SceneObject>& obj, int rarity) {
    const auto animator = AnimatorOf(obj, rarity);
    const std::string loop = Format::Fill("renkin_item_{0}_loop", FrameName(rarity));
    // A card that cannot reach its loop counts as finished: one with no animator, without a loop
    // state, or inactive. Otherwise the waits in SetLotteryResultPrize would not end for it.
    return !animator || !animator->HasState(loop) || !animator->Owner()->IsActive() || animator->IsState(loop);
}

// ---- The rules

bool RenkinResultUI::IsPriceOffered(const std::vector<Ref<Shop>>& shops, const Price& price) {
    // A price is the same if count, id and cost agree. ExecuteAction uses this to see whether the
    // price just paid can still be bought.
    for (const auto& shop : shops) {
        for (const auto& offered : shop->Prices) {
            if (offered->GachaCount == price.GachaCount && offered->GachaPriceId == price.GachaPriceId &&
                offered->GachaPrice == price.GachaPrice)
                return true;
        }
    }
    return false;
}

Rarity RenkinResultUI::TopRarity(const std::vector<Ref<PrizeLottery>>& prizes) {
    // A smaller number is a rarer prize, so the minimum is sought. Zero is left out, as it would
    // beat platinum: 3, 0 and 2 give 2. An empty draw gives Silver.
    int top = static_cast<int>(Rarity::Silver);
    for (const auto& prize : prizes) {
        const int rarity = static_cast<int>(prize->Rarity);
        if (rarity != 0) top = std::min(top, rarity);
    }
    return static_cast<Rarity>(top);
}

bool RenkinResultUI::IsPickup(const std::vector<Ref<PrizeLottery>>& prizes, const Shop& shop) {
    for (const auto& drawn : prizes) {
        const auto entry =
            std::ranges::find_if(shop.Prizes, [&](const auto& prize) { return prize->Value == drawn->Value; });
        // The first entry with the same value decides. A flag other than 0 is enough here, which
        // is wider than the 2 or 3 that RenkinDetail::Pickups asks for.
        if (entry != shop.Prizes.end() && (*entry)->CMFlag != 0) return true;
    }
    return false;
}

int RenkinResultUI::TotalWeight(Rarity top) {
    int total = 0;
    for (const auto& entry : WeightsOf(top)) total += entry.weight;
    return total;
}

RenkinResultUI::ProductType RenkinResultUI::PickProduct(Rarity top, int roll) {
    // Walks the running sum until it passes the roll. For Gold the sums are 5, 25, 45 and 55: a
    // roll of 4 picks Normal_S_S_S, 24 picks Normal_S_S_G and 25 picks Normal_S_G_G. An empty
    // table or a roll at or above the total falls through to Normal_S_S_S.
    int sum = 0;
    for (const auto& entry : WeightsOf(top)) {
        sum += entry.weight;
        if (sum > roll) return entry.type;
    }
    return ProductType::Normal_S_S_S;
}

std::vector<std::string> RenkinResultUI::Animations(ProductType type, int prizeCount) {
    // The list starts with the opening animation, numbered by the prize count: ten prizes give
    // "start_10". The Step types add two more entries and the others one. StartProduct and _OnSkip
    // tell the two kinds apart by that length.
    const int k = StartIndex(prizeCount);
    std::vector<std::string> list{type == ProductType::Special_P_P_P ? fmt::format("start_platinum_{:02}", k + 1)
                                                                     : fmt::format("start_{:02}", k + 1)};
    switch (type) {
        case ProductType::Normal_S_S_S: list.push_back("normal_S_S_Silver"); break;
        case ProductType::Normal_S_S_G: list.push_back("normal_S_S_Gold"); break;
        case ProductType::Normal_S_G_G: list.push_back("normal_S_G_Gold"); break;
        case ProductType::Normal_S_G_P: list.push_back("normal_S_G_Platinum"); break;
        case ProductType::Normal_S_S_P: list.push_back("normal_S_S_Platinum"); break;
        case ProductType::Step_S_S_S_G: list.insert(list.end(), {"stop_S_S_Silver", "restart_S_Gold"}); break;
        case ProductType::Step_S_S_S_P: list.insert(list.end(), {"stop_S_S_Silver", "restart_S_Platinum"}); break;
        case ProductType::Step_S_S_G_P: list.insert(list.end(), {"stop_S_S_Gold", "restart_G_Platinum"}); break;
        case ProductType::Step_S_G_G_P: list.insert(list.end(), {"stop_S_G_Gold", "restart_G_Platinum"}); break;
        case ProductType::Special_P_P_P: list.push_back("special_P_P_Platinum"); break;
        case ProductType::Medama: list.push_back("medama"); break;
    }
    return list;
}

std::vector<std::string> RenkinResultUI::ChoiceProduct(Rarity rarity, const Shop& shop, bool isPicup, int prizeCount) {
    const int total = TotalWeight(rarity);
    // With an empty table there is no range to roll in, so the roll is 0 and PickProduct falls
    // back.
    ProductType type = PickProduct(rarity, total > 0 ? Random::Range(0, total) : 0);
    const bool isPlainShop = std::ranges::any_of(shop.Prices, [](const auto& price) {
        return price->PayType == PayType::Piyometal || price->PayType == PayType::RP || price->PayType == PayType::Item;
    });
    // A shop with a price in piyometal, RP or items ignores the roll, and its animation depends on
    // whether a pickup prize was drawn.
    if (isPlainShop) type = isPicup ? ProductType::Medama : ProductType::Normal_S_S_S;
    return Animations(type, prizeCount);
}

std::optional<float> RenkinResultUI::SkipPoint(const std::string& animation) {
    // The point to which a skip jumps and from which the result counts as shown, in seconds: 234
    // frames at 30 a second make 7.8, and 150 make 5. Opening animations have no such point, which
    // keeps OnFrame from taking them for a result.
    int frame = 0;
    if (animation.starts_with("normal_") || animation == "special_P_P_Platinum")
        frame = 234;
    else if (animation.starts_with("stop_"))
        frame = 386;
    else if (animation.starts_with("restart_"))
        frame = 259;
    else if (animation == "medama")
        frame = 150;
    if (frame == 0) return std::nullopt;
    return frame / FramesPerSecond;
}

std::string RenkinResultUI::EffectNameFor(int prizeCount) {
    // One prize gives "renkin_item_01"; eleven or more give "renkin_item_11".
    return fmt::format("renkin_item_{:02}", StartIndex(prizeCount) + 1);
}

// Layouts are numbered from 1, so callers subtract 1 to index _layouts. Five prizes use layout 1,
// six to ten use layout 2, and more use layout 3.
int RenkinResultUI::LayoutNo(int prizeCount) { return prizeCount <= 5 ? 1 : prizeCount <= 10 ? 2 : 3; }

// ---- The start

void RenkinResultUI::Create(const Ref<Parts::ActionAlchemy>& acton, const Ref<Price>& price, PayType payType,
                            const std::vector<Ref<PrizeLottery>>& prize, const std::vector<Ref<DataTypeValue>>& rewards,
                            const ShopsCallback& callback, const Callback<>& closeCallback, int sortOrder,
                            const std::vector<std::string>& animList, const std::string& effectName,
                            const Ref<Shop>& shop, const Callback<>& loadCallback, const Callback<>& menuCallback) {
    // An empty animList or effectName is allowed: OnStart then works them out from the prizes and
    // the shop.
    const auto argument = Make<RenkinResultArgument>();
    argument->Action = acton;
    argument->Price = price;
    argument->PayType = payType;
    argument->Prize = prize;
    argument->Rewards = rewards;
    argument->SortOrder = sortOrder;
    argument->ReturnCallback = callback;
    argument->CloseCallback = closeCallback;
    argument->AnimList = animList;
    argument->EffectName = effectName;
    argument->Shop = shop;
    argument->LoadCallback = loadCallback;
    argument->FarmMenuCallback = menuCallback;
    AddScene<RenkinResultUI>(argument);
}

Routine RenkinResultUI::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _arg = args.As<RenkinResultArgument>();
    if (!_arg) co_return;
    if (!_thumbMgr) _thumbMgr = Make<ThumbnailManager>();
    const auto canvas = Owner()->Require<Canvas>(CanvasName);
    canvas->sortingOrder = _arg->SortOrder;
    _center = Owner()->Require("center");
    const auto camera = Owner()->Require<Camera>("ProductCamera");
    _screenObj = canvas->Owner()->Require("Screen");
    _skip = canvas->Owner()->Require("BTN_skip");
    _tapPrompt = canvas->Owner()->Find("TapPrompt");

    ProductSpine = Make<Parts::SpineObject>();
    co_await ProductSpine->Initialize(_center, Parts::LoadUnitSpine::CreateLoadUnitSpine(SpineBundle, "rk0000.prefab"),
                                      false);
    // Labels placed in the animation arrive at CallLabelEvent, which turns them into sounds.
    ProductSpine->AddCallbackEventDetail(Bind(this, &RenkinResultUI::CallLabelEvent));

    for (const auto& [rarity, name] : std::initializer_list<std::pair<int, const char*>>{{0, "item_silver.prefab"},
                                                                                         {1, "item_platinum.prefab"},
                                                                                         {2, "item_gold.prefab"},
                                                                                         {3, "item_silver.prefab"}}) {
        co_await LoadTemplate(PrefabBundle, name,
                              [this, rarity](Ref<Template> loaded) { RarityIcons[rarity] = loaded; });
    }

    _animList = _arg->AnimList;
    const int count = CountOf(_arg->Prize);
    // Without a shop the list stays empty, and _RestertProduct then goes straight to the cards.
    if (_animList.empty() && _arg->Shop)
        _animList = ChoiceProduct(TopRarity(_arg->Prize), *_arg->Shop, IsPickup(_arg->Prize, *_arg->Shop), count);
    // Written back into the argument because _RestertProduct later uses the same name as the state
    // to play.
    if (_arg->EffectName.empty()) _arg->EffectName = EffectNameFor(count);
    Ref<Template> effect;
    co_await LoadTemplate(PrefabBundle, _arg->EffectName + ".prefab", [&](Ref<Template> loaded) { effect = loaded; });
    if (effect) {
        InEffect = effect->Instantiate(_center);
        const Vec3 at = InEffect->LocalPosition();
        InEffect->SetLocalPosition(Vec3{at.x, EffectY, at.z});
        // The effect stays hidden until its icon has been exchanged; _RestertProduct shows it.
        InEffect->SetActive(false);
        co_await ChangeInItemIcon(InEffect);
    }
    ProductSpine->GO()->SetActive(true);

    GameManager::SetTouchDisable(false);
    // Puts this camera one above the highest other live camera, so that its picture is drawn over
    // theirs. With others at 0 and 4 it gets 5; with none, 1.
    float depth = 0;
    for (const auto& other : Camera::AllLive()) {
        if (other != camera) depth = std::max(depth, other->depth);
    }
    camera->depth = depth + 1;

    _oneMore = canvas->Owner()->Require("BTN_oneMore");
    _ok = canvas->Owner()->Require("BTN_ok");
    _oneMoreButton = _oneMore->GetComponent<Button>();
    _oneMoreOff = canvas->Owner()->Require("BTN_oneMore_off");
    _oneMoreOff->GetComponent<Button>()->onClick.Add(this, Bind(this, &RenkinResultUI::_OnOneMoreOff));
    for (int no = 1; no <= CountOf(_layouts); ++no)
        _layouts.at(no - 1) = canvas->Owner()->Require(fmt::format("item_layout_0{}", no));
    _toPost = canvas->Owner()->Require("toPost");
    _skip->GetComponent<Button>()->onClick.Add(this, Bind(this, &RenkinResultUI::OnAllSkip));
    _oneMoreButton->onClick.Add(this, Bind(this, &RenkinResultUI::_OnOneMore));
    _ok->GetComponent<Button>()->onClick.Add(this, Bind(this, &RenkinResultUI::_OnReturnTop));
    _screenObj->GetComponent<Button>()->onClick.Add(this, Bind(this, &RenkinResultUI::_OnScreen));
    for (const auto& layout : _layouts) Show(layout, false);
    // BTN_oneMore_off is missing here because _RestertProduct hides it before the canvas is shown.
    for (const auto& object : {_toPost, _oneMore, _ok, _skip, _tapPrompt}) Show(object, false);
    // Its words leave the prize cards and the buttons in sight, where the grey One more's lay across a card.
    Parts::UI::UICommonMessage::KeepInSight(this, [self = Handle<RenkinResultUI>(this), canvas] {
        std::optional<Parts::UI::WordSight> sight;
        // The scene may be gone when this is called; an empty result is returned then.
        if (!self) return sight;
        sight.emplace();
        for (const auto* row : {"item_layout_01/item", "item_layout_02/item_1", "item_layout_02/item_2",
                                "item_layout_03/item_1", "item_layout_03/item_2"})
            sight->Keep(canvas->Owner()->Require(row).Get());
        for (const auto* part : {"toPost", "BTN_oneMore", "BTN_oneMore_off", "BTN_ok"})
            sight->Avoid(canvas->Owner()->Require(part).Get());
        return sight;
    });

    // Leaving through the hub menu closes this scene first and then lets the owner open what was
    // chosen.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] {
        _SceneDelete();
        _arg->FarmMenuCallback.CallIfSet();
    }));
    // The hub menu is off while the animations run and comes back at the end of
    // SetLotteryResultPrize.
    Registry::Get(Keys::SetHubMenuActive)(false);
    _RestertProduct();
    _arg->LoadCallback.CallIfSet();
    canvas->Owner()->SetActive(true);
}

// The icon of what was paid goes into the opening effect; one that never arrives is not waited for.
Routine RenkinResultUI::ChangeInItemIcon(Handle<SceneObject> effect) {
    std::string icon;
    switch (_arg->PayType) {
        case PayType::Piyometal: icon = SPName_Piyometal; break;
        case PayType::RP: icon = SPName_RP; break;
        case PayType::Ticket: icon = SPName_Ticket; break;
        case PayType::Item:
            if (_arg->Shop) icon = Utility::GetUtilityItemData(DataType::Farm, _arg->Shop->FarmItemId, 1)->Thumbnail;
            break;
        // Other payments, jewels among them, keep the picture the effect was built with.
        default: co_return;
    }
    for (const auto& renderer : effect->GetComponentsInChildren<SpriteRenderer>(true)) {
        // The old sprite is removed first; otherwise the wait below would take it for the new one
        // and end at once.
        renderer->sprite = nullptr;
        _thumbMgr->LoadSprite(renderer, icon);
        // Ends when the sprite has arrived, when its load is over without one, or when the
        // renderer itself is gone, which is why the renderer is tested again before the size is
        // set.
        co_await Until([this, renderer] { return !renderer || renderer->sprite || !_thumbMgr->IsLoading(renderer); });
        if (renderer) renderer->size = {IconSize, IconSize};
    }
}

// ---- The production

void RenkinResultUI::CallLabelEvent(const std::string& label, float time) {
    // After a jump, labels from the stretch that was passed over would sound together; those
    // before the target time are dropped.
    if (time < _SkipTargetTime) return;
    static const std::map<std::string, float, std::less<>> SeVolumeTable{
        {"se1001", 0.5f}, {"se1015", 1.0f}, {"se1019", 1.0f}};
    // Labels not in the table play at full volume.
    const auto volume = SeVolumeTable.find(label);
    GameManager::MrlSound()->CheckLabel_PlaySE(label, false, volume == SeVolumeTable.end() ? 1.0f : volume->second);
}

void RenkinResultUI::_Play(const std::string& animation, const Callback<>& completion, float from) {
    // The earlier completion is removed first, so the animation being replaced cannot set off a
    // step that no longer applies. The track time is set after the start because it belongs to the
    // new animation.
    ProductSpine->RemoveCallbackPlayComplete();
    ProductSpine->AddCallbackPlayComplete(completion);
    ProductSpine->PlayAnimation(animation, false);
    if (from > 0) ProductSpine->SetTrackTime(from);
}

bool RenkinResultUI::_IsPlaying(const std::string& animation) const {
    return ProductSpine->PlayAnimationName() == animation;
}

float RenkinResultUI::_TrackTime() const { return ProductSpine->GetTrackTime(); }

// The screen button and the cards both end up here. What a tap does depends on the stage that last
// set _screenAction, and with none set the tap is ignored.
void RenkinResultUI::_OnScreen() { _screenAction.CallIfSet(); }

// Its own completion handler: the opening replays from 3 seconds on until StartProduct removes the
// handler. The skip target keeps labels before that point from sounding again.
void RenkinResultUI::_OnTapWait() {
    _SkipTargetTime = StartLoopFrom;
    _Play(_animList.at(0), Bind(this, &RenkinResultUI::_OnTapWait), StartLoopFrom);
}

void RenkinResultUI::StartProduct() {
    // An early tap is ignored, and because _screenAction is still set a later one works.
    if (_TrackTime() < TapFrom) return;
    Show(InEffect, false);
    _screenAction = nullptr;
    ProductSpine->RemoveCallbackPlayComplete();
    ++animCount;
    // Three entries mean a two-stage animation: the first stage ends in _OnSecondTapWait and needs
    // a tap to go on, while a list of two runs through to ProductEnd.
    const bool isStep = CountOf(_animList) >= 3;
    _screenAction = Bind(this, &RenkinResultUI::_OnSkip);
    if (isStep) {
        _Play(_animList.at(animCount), Bind(this, &RenkinResultUI::_OnSecondTapWait));
        _ProductState = ProductState::TapWait2;
    } else {
        _Play(_animList.at(animCount), Bind(this, &RenkinResultUI::ProductEnd));
        _ProductState = ProductState::Playing;
    }
    Show(_skip, true);
}

// Repeats the tail of the "stop_" animation, from 386 / 30 or about 12.9 seconds, until the player
// taps. The skip point can be dereferenced because animCount is on a "stop_" entry here, and those
// have one.
void RenkinResultUI::_OnSecondTapWait() {
    _isSecondTapWait = true;
    _SkipTargetTime = *SkipPoint(_animList.at(animCount));
    _Play(_animList.at(animCount), Bind(this, &RenkinResultUI::_OnSecondTapWait), _SkipTargetTime);
    _screenAction = Bind(this, &RenkinResultUI::StartScond);
}

void RenkinResultUI::StartScond() {
    _isSecondTapWait = false;
    _screenAction = Bind(this, &RenkinResultUI::_OnSkip);
    // The second stage starts from zero; with the old target its early labels would stay silent.
    _SkipTargetTime = 0;
    ++animCount;
    _Play(_animList.at(animCount), Bind(this, &RenkinResultUI::ProductEnd));
    _ProductState = ProductState::Playing;
}

// The first tap jumps to the skip point. In a two-stage animation the next tap starts the second
// stage; in the last stage further taps do nothing and the animation runs out by itself.
void RenkinResultUI::_OnSkip() {
    const std::string& entry = _animList.at(animCount);
    const float point = SkipPoint(entry).value_or(0);
    // True while the "stop_" animation of a two-stage list is current, that is, with animCount at
    // 1.
    const bool isOnStop = CountOf(_animList) >= 3 && animCount <= 1;
    if (_IsPlaying(entry) && _TrackTime() >= point) {
        _screenAction = nullptr;
        if (isOnStop) StartScond();
        return;
    }
    // Set before the track time moves, so that labels in the part jumped over are already shut
    // out.
    _SkipTargetTime = point;
    ProductSpine->SetTrackTime(point);
    _screenAction = nullptr;
    if (isOnStop) _screenAction = Bind(this, &RenkinResultUI::StartScond);
}

void RenkinResultUI::OnAllSkip() {
    // Works once a draw; _RestertProduct clears the flag.
    if (std::exchange(_IsAllSkiped, true)) return;
    const std::string last = _animList.back();
    const float point = SkipPoint(last).value_or(0);
    // The last animation is already past its skip point, and jumping would take it back.
    if (_IsPlaying(last) && _TrackTime() >= point) return;
    // The index has to follow the jump, because _OnSkip and _OnSecondTapWait read the current
    // entry through it.
    animCount = CountOf(_animList) - 1;
    _isSecondTapWait = false;
    _SkipTargetTime = point;
    _Play(last, Bind(this, &RenkinResultUI::ProductEnd), point);
    _screenAction = nullptr;
    _ProductState = ProductState::Playing;
}

// The prompt appears at the two points where the production stands still until a tap: in the
// opening, once taps count, and at the end of the first stage.
bool RenkinResultUI::_IsWaitingForTap() const {
    if (!ProductSpine) return false;
    if (_ProductState == ProductState::TapWait) return _TrackTime() >= TapFrom;
    return _ProductState == ProductState::TapWait2 && _isSecondTapWait;
}

void RenkinResultUI::OnFrame() {
    // Compared first so that the object is switched on a change and not on each frame.
    if (_tapPrompt && _tapPrompt->IsActiveSelf() != _IsWaitingForTap()) _tapPrompt->SetActive(_IsWaitingForTap());
    if (_ProductState != ProductState::Playing || !ProductSpine) return;
    const auto point = SkipPoint(ProductSpine->PlayAnimationName());
    // Passing the skip point moves the state to Result, so what follows runs once a draw. The
    // animation itself goes on and ends in ProductEnd.
    if (!point || _TrackTime() < *point) return;
    Show(_toPost, true);
    // A missing price means it is no longer offered. BTN_oneMore is still hidden at this stage, so
    // its grey twin stays hidden too.
    if (!_arg->Price && _oneMoreButton) _SetOneMoreOpen(false);
    _ProductState = ProductState::Result;
}

void RenkinResultUI::ProductEnd() {
    Show(_skip, false);
    // Taps have no effect from here until the cards begin to open in SetLotteryResultPrize.
    _screenAction = nullptr;
    ProductSpine->RemoveCallbackPlayComplete();
    Show(_layouts.at(LayoutNo(CountOf(_arg->Prize)) - 1), true);
    Show(InEffect, false);
    StartRoutine(this, SetLotteryResultPrize());
}

// ---- The cards

Routine RenkinResultUI::SetLotteryResultPrize() {
    // _OpenCount counts cards whose opening has finished, _SetCount those whose sound has been
    // dealt with, and _SkipedCount marks how far a tap has opened them.
    _OpenCount = _SetCount = _SkipedCount = 0;
    const auto& prizes = _arg->Prize;
    const int count = CountOf(prizes);
    for (const auto& layout : _layouts) Show(layout, false);
    const auto& layout = _layouts.at(LayoutNo(count) - 1);
    // With no prizes the layout stays hidden, the loops below have nothing to do and the buttons
    // appear after short pauses.
    Show(layout, !prizes.empty());

    for (const auto& card : prizeItems) {
        if (card) card->Destroy();
    }
    prizeItems.clear();
    std::vector<Handle<SceneObject>> rows;
    if (LayoutNo(count) == 1) {
        rows = {layout->Require("item")};
    } else {
        rows = {layout->Require("item_1"), layout->Require("item_2")};
    }
    for (const auto& row : rows) {
        // Clears whatever else lies in the rows. Going backwards keeps the remaining indices right
        // if a child leaves its parent at once.
        for (int i = row->ChildCount() - 1; i >= 0; --i) row->Child(i)->Destroy();
    }
    const int shown = std::min(count, MaxCards);
    for (int i = 0; i < shown; ++i) {
        const auto& prize = prizes[i];
        const int rarity = static_cast<int>(prize->Rarity);
        const auto* card = RarityIcons.Find(rarity);
        if (!card || !*card) continue;
        // Of ten prizes, 0 to 4 go into the first row and 5 to 9 into the second; layout 1 has a
        // single row for them.
        const auto& row = rows.size() == 1 || i < FirstRow ? rows.front() : rows.back();
        const auto object = (*card)->Instantiate(row);
        prizeItems.push_back(object);
        const auto data = Utility::GetUtilityItemData(prize->Type, prize->Value, 1);
        // The text needs the real quantity, while the picture above is looked up for one piece.
        ShowPrizeText(object, rarity, *Utility::GetUtilityItemData(prize->Type, prize->Value, prize->Quantity));
        if (const auto image = LotteryItemIconUtility::GetIconRawImage(object, rarity)) {
            _thumbMgr->LoadImage(image, data->Thumbnail);
            image->Owner()->SetActive(true);
            // An inactive parent would keep the picture hidden even though it is active itself.
            if (image->Owner()->Parent()) image->Owner()->Parent()->SetActive(true);
        }
        LotteryItemIconUtility::IconAnimationSetFlag(object, rarity, "PlateAppearance", false);
        LotteryItemIconUtility::IconAnimationSetFlag(object, rarity, "ItemAppearance", false);
        // Frames stay hidden until the loop below brings them in one at a time.
        LotteryItemIconUtility::IconSetActive(object, rarity, false);
        // Cards pass their taps on to the screen's action, so tapping a card skips just as tapping
        // beside it does.
        object->GetOrAddComponent<Button>()->onClick.Add(this, Bind(this, &RenkinResultUI::_OnScreen));
        // The index is captured by value, since i changes with each turn of the loop.
        object->GetOrAddComponent<LongPressGesture>()->onLongPressed.Add(
            this, Bind(this, [this, i] { _OpenPrizeDetail(i); }));
    }
    const int cards = CountOf(prizeItems);

    const double noted = Time::UnscaledNow();
    for (int i = 0; i < cards; ++i) {
        const int rarity = static_cast<int>(prizes[i]->Rarity);
        LotteryItemIconUtility::IconSetActive(prizeItems[i], rarity, true);
        LotteryItemIconUtility::IconAnimationStart(prizeItems[i], rarity, CardStart);
        GameManager::MrlSound()->PlaySE_fromString("se1016", false, 1.0f);
        co_await Seconds(CardPause);
    }
    // Dealing the cards takes at least a second in total. Five cards use about 0.25 seconds in
    // pauses, so roughly 0.75 are waited here.
    if (const double passed = Time::UnscaledNow() - noted; passed < 1) co_await Seconds(static_cast<float>(1 - passed));

    // From now on a tap opens cards early.
    _screenAction = Bind(this, &RenkinResultUI::OnResultSkip);
    _OpenCount = _SetCount = 0;
    for (int i = 0; i < cards; ++i) {
        // _OpenCount equals i here: both start at 0 and rise once a turn, and OnResultSkip reads
        // the count without changing it.
        const auto& prize = prizes[_OpenCount];
        const int rarity = static_cast<int>(prize->Rarity);
        LotteryItemIconUtility::IconAnimationSetFlag(prizeItems[i], rarity, "ItemAppearance", true);
        LotteryItemIconUtility::SetNewIcon(prizeItems[i], rarity, prize->IsNew);
        // Cards that OnResultSkip has opened are covered by _SetCount and stay silent. If a tap
        // raised it to 4, cards 2 and 3 make no sound and card 4 does.
        if (_OpenCount >= _SetCount) {
            if (prize->Rarity == Rarity::Platinum) {
                GameManager::MrlSound()->PlaySE_fromString("se1018", true, 1.0f);
            } else {
                GameManager::MrlSound()->PlaySE_fromString("se1017", true, 0.5f);
            }
            ++_SetCount;
        }
        const auto card = prizeItems[i];
        // The next card waits until this one has reached its loop. Card and rarity are captured by
        // value, so the test does not depend on the loop's variables.
        co_await Until([card, rarity] { return LotteryItemIconUtility::IsAnimationEnd(card, rarity); });
        ++_OpenCount;
        co_await Seconds(CardPause);
    }
    co_await Until([this, &prizes] {
        for (int i = 0; i < CountOf(prizeItems); ++i) {
            if (!LotteryItemIconUtility::IsAnimationEnd(prizeItems[i], static_cast<int>(prizes[i]->Rarity)))
                return false;
        }
        return true;
    });
    co_await Seconds(CardPause);

    if (!_arg->Rewards.empty()) {
        ModalGetItem::Create(
            _arg->Rewards, ModalGetItem::InfoType::RenkinOmake, [](Ref<SceneArgument>) {},
            Utility::GetText(GameManager::GameText->GetTextList(TextLabel::FILE_ALCHEMY), TextLabel::ALCHEMY_OMAKE),
            GetItemOrder);
        co_await Seconds(CardPause);
    }

    // Must come before _SetOneMoreOpen, which shows the grey button only if BTN_oneMore is active.
    Show(_oneMore, true);
    Show(_ok, true);
    _SetOneMoreOpen(_CanDrawAgain());
    Registry::Get(Keys::SetHubMenuActive)(true);
    _screenAction = nullptr;
    // One more and OK act in this state alone, so it is set last.
    _ProductState = ProductState::End;
}

void RenkinResultUI::OnResultSkip() {
    const auto& prizes = _arg->Prize;
    // Opens cards from the current one up to the next platinum, which is left to open by itself.
    // The tap action stays set in that case, so a tap after the platinum can skip the rest.
    _SkipedCount = _OpenCount;
    for (; _SkipedCount < CountOf(prizeItems); ++_SkipedCount) {
        const auto& prize = prizes[_SkipedCount];
        if (prize->Rarity == Rarity::Platinum) break;
        LotteryItemIconUtility::IconAnimationSetFlag(prizeItems[_SkipedCount], static_cast<int>(prize->Rarity),
                                                     "ItemAppearance", true);
    }
    // One sound stands for the cards opened together, and raising _SetCount silences them in the
    // loop of SetLotteryResultPrize. If the tap opened nothing new, there is no sound.
    if (_SkipedCount > _SetCount) {
        GameManager::MrlSound()->PlaySE_fromString("se1017", false, 0.5f);
        _SetCount = _SkipedCount;
    }
    if (_SkipedCount >= CountOf(prizeItems)) _screenAction = nullptr;
}

void RenkinResultUI::_OpenPrizeDetail(int index) {
    // ExecuteAction replaces the prizes, so a card's index is checked against the current list.
    if (index >= CountOf(_arg->Prize)) return;
    const auto& prize = _arg->Prize[index];
    Parts::UI::ModalItemDetail::CreateCommon(Make<Parts::ItemBase>(prize->Type, prize->Value, 1), nullptr, {}, false,
                                             DetailOrder);
}

// ---- One more

bool RenkinResultUI::_CanDrawAgain() const {
    // The price is null once the shops have stopped offering it. Having exactly the cost is
    // enough: 300 held against a price of 300 leaves the button open.
    if (!_arg->Price) return false;
    return Held(_arg->Price->PayType, _arg->Shop ? _arg->Shop->FarmItemId : 0) >= _arg->Price->GachaPrice;
}

// BTN_oneMore_off appears when the real button cannot be used, and takes the tap in order to
// explain why. It shows only alongside a visible BTN_oneMore.
void RenkinResultUI::_SetOneMoreOpen(bool isOpen) {
    _oneMoreButton->SetInteractable(isOpen);
    _oneMoreOff->SetActive(!isOpen && _oneMore->IsActiveSelf());
}

void RenkinResultUI::_OnOneMoreOff() {
    GameManager::PlaySE(MrlSE::se0003);
    const auto& texts = GameManager::GameText->GetTextList(TextLabel::FILE_ALCHEMY);
    // This text stands if there is no price left; the branches below replace it when the player is
    // short of the means to pay.
    std::string message = Utility::GetText(texts, TextLabel::ALCHEMY_ONE_MORE_GONE);
    if (_arg->Price && _arg->Price->PayType == PayType::Jewel) {
        message = Strings::Replace(Utility::GetText(texts, TextLabel::ALCHEMY_ONE_MORE_SHORT), "#num#",
                                   std::to_string(_arg->Price->GachaPrice));
        message = Strings::Replace(message, "#have#", std::to_string(Held(PayType::Jewel, 0)));
    } else if (_arg->Price) {
        // Named as the draw's own grey button names it, where "not enough" left the player to guess of what.
        switch (_arg->Price->PayType) {
            case PayType::Ticket: message = Localize("錬金チケットが足りません。"); break;
            case PayType::Piyometal: message = Localize("ひよこメダルが足りません。"); break;
            case PayType::RP: message = Localize("レイドポイントが足りません。"); break;
            default: message = Utility::GetText(texts, TextLabel::ALCHEMY_ONE_MORE_LACK); break;
        }
    }
    Parts::UI::UICommonMessage::Create(message, {}, ConfirmOrder);
}

void RenkinResultUI::_OnOneMore() {
    if (_ProductState != ProductState::End || !_arg->Price) return;
    GameManager::PlaySE(MrlSE::se0000);
    // Jewels are spent after a confirmation, and the draw uses the price the dialog hands back.
    // Other payments go straight to the draw.
    if (_arg->Price->PayType == PayType::Jewel) {
        // The dialog's own load blocks touches; a draw blocks them again from its start.
        ModalRenkinUIConfirm::Create(_arg->Action, {},
                                     Bind(this,
                                          [this](Ref<Price> price) {
                                              GameManager::SetTouchDisable(true);
                                              StartRoutine(this, ExecuteAction(price));
                                          }),
                                     ConfirmOrder, _arg->Shop, _arg->Price);
        return;
    }
    // Touches are blocked before the request starts, so a second tap cannot send another draw.
    GameManager::SetTouchDisable(true);
    StartRoutine(this, ExecuteAction(_arg->Price));
}

Routine RenkinResultUI::ExecuteAction(Ref<Price> price) {
    // Leaving End makes _OnOneMore and _OnReturnTop refuse until the draw has been answered.
    _ProductState = ProductState::Start;
    const bool isSingle =
        price->PayType == PayType::Jewel || price->PayType == PayType::Ticket || price->PayType == PayType::Item;
    // Jewel, ticket and item prices are sent as a count of one, the others with their own
    // GachaCount: an RP price for ten draws sends 10, a jewel price for ten sends 1.
    _arg->Action->Lottery(price->GachaPriceId, isSingle ? 1 : price->GachaCount);
    const auto operation = _arg->Action->ASyncExecute();
    co_await operation;
    const auto result = Parts::ActionAlchemy::GetLotteryResult(operation);
    // Comes before the result is examined, so touches return after a failure as well.
    GameManager::SetTouchDisable(false);
    if (!result->IsOk()) {
        // After a failure the previous cards and buttons are still there, and End makes them
        // usable again.
        _ProductState = ProductState::End;
        ModalCommon::Create(result->Message);
        co_return;
    }
    // Kept for _OnReturnTop, which hands the shops as they are after the draw to the caller.
    ResultAfterShops = result->Shops;
    _arg->Prize = result->Lotteries;
    _arg->Rewards = result->Rewards;
    // Without a price, _CanDrawAgain answers no and the grey button takes over when the cards are
    // open.
    if (!IsPriceOffered(result->Shops, *price)) _arg->Price = nullptr;
    Registry::Get(Keys::SetHubMenuActive)(false);
    _animList.clear();
    if (_arg->Shop) {
        _animList = ChoiceProduct(TopRarity(_arg->Prize), *_arg->Shop, IsPickup(_arg->Prize, *_arg->Shop),
                                  CountOf(_arg->Prize));
    }
    _RestertProduct();
}

// Sets back what the previous draw left behind, then begins the opening. The prizes and _animList
// must be in place before the call.
void RenkinResultUI::_RestertProduct() {
    animCount = 0;
    _SkipTargetTime = 0;
    _IsAllSkiped = false;
    _isSecondTapWait = false;
    for (const auto& layout : _layouts) Show(layout, false);
    for (const auto& object : {_toPost, _oneMore, _ok}) Show(object, false);
    _oneMoreOff->SetActive(false);
    // Nothing was drawn: there is nothing to play or to open.
    if (_arg->Prize.empty() || _animList.empty()) {
        StartRoutine(this, SetLotteryResultPrize());
        return;
    }
    if (InEffect) {
        if (const auto animator = InEffect->GetComponent<Animator>(); animator && animator->HasState(_arg->EffectName))
            animator->Play(_arg->EffectName);
        InEffect->SetActive(true);
    }
    // If no tap comes before the opening ends, _OnTapWait keeps it going.
    _Play(_animList.at(0), Bind(this, &RenkinResultUI::_OnTapWait));
    _screenAction = Bind(this, &RenkinResultUI::StartProduct);
    // Moves Screen directly before the skip button, so that the button lies over it and can still
    // be pressed. Taking Screen out from in front shifts the button down by one: with Screen at 2
    // and the button at 5 the target is 4, and the button ends at 5 again.
    int target = _skip->SiblingIndex();
    if (_screenObj->SiblingIndex() < target) --target;
    _screenObj->SetSiblingIndex(target);
    _ProductState = ProductState::TapWait;
}

// ---- Closing

void RenkinResultUI::_OnReturnTop() {
    // Works when the cards are done, and not a second time.
    if (_ProductState != ProductState::End || _isClosed) return;
    GameManager::PlaySE(MrlSE::se0000);
    // The caller gets the shops before it is told that the scene closes.
    _arg->ReturnCallback.CallIfSet(ResultAfterShops);
    _arg->CloseCallback.CallIfSet();
    GameManager::NoticeChecker()->SetWait(false);
    _isClosed = true;
    DeleteScene();
}

// The way out through the hub menu, possible without the OK button. It does not call
// ReturnCallback, and it sets the effect volume again before the scene goes.
void RenkinResultUI::_SceneDelete() {
    if (std::exchange(_isClosed, true)) return;
    _arg->CloseCallback.CallIfSet();
    const auto sound = GameManager::MrlSound();
    sound->SetVolumeSE(sound->GetMaSterVolumeSE(1));
    GameManager::NoticeChecker()->SetWait(false);
    DeleteScene();
}

void RenkinResultUI::OnDestroy() {
    _screenAction = nullptr;
    // Tested because OnStart can end before these are made.
    if (ProductSpine) ProductSpine->Dispose();
    if (_thumbMgr) _thumbMgr->Dispose();
}

}  // namespace MrlApp::Scenes::Renkin
