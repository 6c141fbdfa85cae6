#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "data/DataTypeValue.h"
#include "shops/alchemy/ActionAlchemy.h"
#include "shops/alchemy/AlchemyRecords.h"

namespace Platform {
class Button;
class RawImage;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class SpineObject;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Renkin {

// What drives one prize card: the child named after its frame holds the picture, the new mark and the animator.
struct LotteryItemIconUtility {
    static std::string FrameName(int rarity);
    static Handle<RawImage> GetIconRawImage(const Handle<SceneObject>& obj, int rarity);
    static void IconSetActive(const Handle<SceneObject>& obj, int rarity, bool isActive);
    static void IconAnimationStart(const Handle<SceneObject>& obj, int rarity, const std::string& anime);
    static void IconAnimationSetFlag(const Handle<SceneObject>& obj, int rarity, const std::string& name, bool value);
    static void SetNewIcon(const Handle<SceneObject>& obj, int rarity, bool isNew);
    // Also true when the card has no animator or no loop state, so that no flow waits on it for ever.
    static bool IsAnimationEnd(const Handle<SceneObject>& obj, int rarity);
};

using ShopsCallback = Callback<void(std::optional<std::vector<Ref<Parts::Alchemy::Shop>>>)>;

struct RenkinResultArgument : SceneArgument {
    ShopsCallback ReturnCallback;
    Callback<> CloseCallback;
    int SortOrder = 0;
    Ref<Parts::ActionAlchemy> Action;
    Ref<Parts::Alchemy::Price> Price;
    Parts::Alchemy::PayType PayType{};
    std::vector<Ref<Parts::Alchemy::PrizeLottery>> Prize;
    std::vector<Ref<DataTypeValue>> Rewards;
    std::vector<std::string> AnimList;
    std::string EffectName;
    Ref<Parts::Alchemy::Shop> Shop;
    Callback<> LoadCallback;
    Callback<> FarmMenuCallback;
};

// The draw's result: a production chosen by chance from the best rarity drawn, then the prizes as cards that
// open one by one, the bonus, and "one more" or OK.
class RenkinResultUI : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/renkin/scenes/renkin_result_ui_00.ab";
    static constexpr auto SceneName = "renkin_result_ui_00";
    static constexpr auto CanvasName = "CV_renkin_result_ui_00";
    static constexpr auto PrefabBundle = "downloads/renkin/prefabs.ab";
    static constexpr auto SpineBundle = "downloads/common/spines/effect/rk0000/rk0000.ab";
    static constexpr int MaxCards = 12;
    // What the opening effect shows of a payment in piyo metal, raid points or tickets.
    static constexpr auto SPName_Piyometal = "m70025";
    static constexpr auto SPName_RP = "m70028";
    static constexpr auto SPName_Ticket = "m71127";

    NAMED_MEMBER_ENUM(ProductState, int, Start, TapWait, Playing, TapWait2, Playing2, Result, End);
    NAMED_MEMBER_ENUM(ProductType, int, Normal_S_S_S, Normal_S_S_G, Normal_S_G_G, Normal_S_G_P, Normal_S_S_P,
                      Step_S_S_S_G, Step_S_S_S_P, Step_S_S_G_P, Step_S_G_G_P, Special_P_P_P, Medama);

    static void Create(const Ref<Parts::ActionAlchemy>& acton, const Ref<Parts::Alchemy::Price>& price,
                       Parts::Alchemy::PayType payType, const std::vector<Ref<Parts::Alchemy::PrizeLottery>>& prize,
                       const std::vector<Ref<DataTypeValue>>& rewards, const ShopsCallback& callback,
                       const Callback<>& closeCallback, int sortOrder, const std::vector<std::string>& animList,
                       const std::string& effectName, const Ref<Parts::Alchemy::Shop>& shop,
                       const Callback<>& loadCallback, const Callback<>& menuCallback);

    // ---- The rules, apart from the screen

    // Whether any shop still offers a price of the same count, id and amount.
    static bool IsPriceOffered(const std::vector<Ref<Parts::Alchemy::Shop>>& shops, const Parts::Alchemy::Price& price);
    // Platinum beats gold beats silver; normal prizes count for nothing.
    static Parts::Alchemy::Rarity TopRarity(const std::vector<Ref<Parts::Alchemy::PrizeLottery>>& prizes);
    static bool IsPickup(const std::vector<Ref<Parts::Alchemy::PrizeLottery>>& prizes,
                         const Parts::Alchemy::Shop& shop);
    // The weighted pick for a roll in [0, total weight of the rarity).
    static ProductType PickProduct(Parts::Alchemy::Rarity top, int roll);
    static int TotalWeight(Parts::Alchemy::Rarity top);
    // Rolls, and replaces the pick in a shop that takes piyo metal, points or an item.
    static std::vector<std::string> ChoiceProduct(Parts::Alchemy::Rarity rarity, const Parts::Alchemy::Shop& shop,
                                                  bool isPicup, int prizeCount);
    static std::vector<std::string> Animations(ProductType type, int prizeCount);
    // The seconds at which a skip lands, or none.
    static std::optional<float> SkipPoint(const std::string& animation);
    static std::string EffectNameFor(int prizeCount);
    // 1 to 3: the layout for that many cards.
    static int LayoutNo(int prizeCount);

    std::optional<std::vector<Ref<Parts::Alchemy::Shop>>> ResultAfterShops;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void OnFrame() override;

    Routine ChangeInItemIcon(Handle<SceneObject> effect);
    void CallLabelEvent(const std::string& label, float time);
    void _Play(const std::string& animation, const Callback<>& completion, float from = 0);
    bool _IsPlaying(const std::string& animation) const;
    float _TrackTime() const;

    void _OnScreen();
    void _OnTapWait();
    void StartProduct();
    void _OnSecondTapWait();
    void StartScond();
    void _OnSkip();
    void OnAllSkip();
    void ProductEnd();
    Routine SetLotteryResultPrize();
    void OnResultSkip();
    void _OpenPrizeDetail(int index);
    bool _IsWaitingForTap() const;

    void _OnOneMore();
    void _SetOneMoreOpen(bool isOpen);
    void _OnOneMoreOff();
    Routine ExecuteAction(Ref<Parts::Alchemy::Price> price);
    void _RestertProduct();
    bool _CanDrawAgain() const;
    void _OnReturnTop();
    void _SceneDelete();

    Ref<RenkinResultArgument> _arg;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<Parts::SpineObject> ProductSpine;
    Handle<SceneObject> InEffect, _center, _screenObj, _skip, _oneMore, _ok, _toPost, _tapPrompt;
    std::array<Handle<SceneObject>, 3> _layouts;
    Handle<Button> _oneMoreButton;
    // Covers the greyed One more, to say why no draw can follow.
    Handle<SceneObject> _oneMoreOff;
    Callback<> _screenAction;
    std::vector<std::string> _animList;
    int animCount = 0;
    ProductState _ProductState = ProductState::Start;
    float _SkipTargetTime = 0;
    bool _IsAllSkiped = false;
    // The stop animation has ended, and only a tap goes on.
    bool _isSecondTapWait = false;
    OrderedMap<int, Ref<Template>> RarityIcons;
    std::vector<Handle<SceneObject>> prizeItems;
    int _OpenCount = 0, _SetCount = 0, _SkipedCount = 0;
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Renkin
