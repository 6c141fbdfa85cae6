/*
 * Declares the scene that lists what a set of shops can give and at what rates, together with the
 * pieces it is built from. Create takes the same values that ModalRenkinDetailArgument carries,
 * and OnStart receives a scene argument. The scene keeps its shops, tabs, prize rows and rarity
 * headings in separate lists, and SetPrize takes the shop whose prizes are wanted.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "shops/alchemy/AlchemyRecords.h"

namespace Platform {
class RawImage;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Renkin {

struct ModalRenkinDetailArgument : SceneArgument {
    // The shops, the handler and the manager are taken by value and moved into place, so a caller
    // that passes a temporary pays for no copy of the list.
    ModalRenkinDetailArgument(Ref<ThumbnailManager> thumbMgr, int sortOrder,
                              std::vector<Ref<Parts::Alchemy::Shop>> shops, int defaultRenkinId,
                              SceneArgument::Handler close)
        : CloseCallback(std::move(close)),
          SortOrder(sortOrder),
          DefaultRenkinId(defaultRenkinId),
          Shops(std::move(shops)),
          ThumbMgr(std::move(thumbMgr)) {}

    // Members are initialised in the order they are declared here, which is also the order of the
    // constructor's list; keep the two alike when adding one.
    SceneArgument::Handler CloseCallback;
    int SortOrder;
    // The index in Shops of the tab shown first.
    int DefaultRenkinId;
    std::vector<Ref<Parts::Alchemy::Shop>> Shops;
    Ref<ThumbnailManager> ThumbMgr;
};

// One shop's tab, in its selected and its unselected form.
class RenkinTab : public Object {
public:
    RenkinTab(Handle<SceneObject> on, Handle<SceneObject> off);
    void SetOn(bool isActive);
    void SetActive(bool isActive);
    void SetData(Parts::Alchemy::ShopType priceType, const std::string& name);
    // Both accessors return a reference into the tab, good for as long as the tab lives; copy the
    // handle to keep it longer.
    const Handle<SceneObject>& OnObject() const { return _TabOn; }
    const Handle<SceneObject>& OffObject() const { return _TabOff; }

private:
    Handle<SceneObject> _TabOn, _TabOff;
};

// A rarity's heading with its rate.
class RenkinRarityLabel : public Component {
public:
    void Initialize();
    void SetRate(const std::string& ratio);

private:
    Handle<Text> _TX_ratio;
};

// One prize of the rates page.
class RenkinDetailItem : public Component {
public:
    void Initialize();
    void SetData(const Ref<ThumbnailManager>& thubMgr, const std::string& path, const std::string& name,
                 const std::string& txt, const std::string& message, const Parts::Alchemy::Prize& prize, bool isStone);
    // The method has the same name as the enum, so the type is written with its namespace here.
    Parts::Alchemy::Rarity Rarity() const { return _Rarity; }

    // "{0}x{1}" for gems, "{1}{0}" for coins, else the name.
    static std::string NameText(const Parts::Alchemy::Prize& prize, const std::string& name);

private:
    Handle<RawImage> _RIMG_banner;
    Handle<Text> _TX_text, _TX_name, _TX_message, _TX_ratio, _TX_ratio_label;
    Handle<SceneObject> _IMG_new, _ratio;
    // Starts at the enum's zero value, the one RenkinResultUI::TopRarity leaves out of its
    // comparison.
    Parts::Alchemy::Rarity _Rarity{};
};

// The prize rates of every shop, a tab a shop, and a page of notes.
class ModalRenkinUIDetail : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/renkin/scenes/modal_renkin_ui_detail.ab";
    static constexpr auto SceneName = "modal_renkin_ui_detail";
    static constexpr auto CanvasName = "CV_modal_renkin_ui_detail";
    static constexpr int TemplateTabs = 6;

    static void Create(const Ref<ThumbnailManager>& thumbMgr, const SceneArgument::Handler& callback, int sortOrder,
                       const std::vector<Ref<Parts::Alchemy::Shop>>& shops, int defaultRenkinId);
    void SetPrize(const Ref<Parts::Alchemy::Shop>& shop);

    std::vector<Ref<RenkinTab>> TabList;
    std::vector<Handle<RenkinDetailItem>> PrizeList;
    OrderedMap<Parts::Alchemy::Rarity, Handle<RenkinRarityLabel>> RarityLabelList;
    std::vector<Ref<Parts::Alchemy::Shop>> ShopList;
    int CurrentTab = 0;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SelectTab(int index);
    void _CategoryChange(bool isActive);
    void _ActionClose();

    Ref<ModalRenkinDetailArgument> _sceneArg;
    Handle<SceneObject> _window, _page1, _page2, _list;
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Renkin
