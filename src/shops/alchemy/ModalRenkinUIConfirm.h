/*
 * Declares the confirm dialog for a jewel draw, the argument that opens it and the display of two
 * amounts inside it. Create packs its parameters into a RenkinConfirmArgument, which the scene
 * keeps until OnDestroy and from which its handlers read the shop, the price and the callbacks.
 * BeforeAfter looks up its child objects once, when it is constructed, and later calls only change
 * them.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "shops/alchemy/ActionAlchemy.h"
#include "shops/alchemy/AlchemyRecords.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace MrlApp::Scenes::Renkin {

// An amount of one currency now and after a payment, each capped for show with its own mark.
class BeforeAfter : public Object {
public:
    // A new currency needs a case in Cap and an entry in the icon table of the constructor.
    NAMED_MEMBER_ENUM(IconType, int, Denny, Stone, Point, Ticket, Piyocube, Pinkcube);

    explicit BeforeAfter(const Handle<SceneObject>& object);
    void SetType(IconType type);
    // Uses the cap of the type last set, or that of Stone if SetType has not been called.
    void SetValue(int before, int after);
    static int Cap(IconType type);

private:
    Handle<SceneObject> _Obj;
    IconType _CurrentType = IconType::Stone;
    Handle<Text> _TX_before_num, _TX_after_num;
    // Either is null when the layout has no overflow mark on that side.
    Handle<SceneObject> _before_OverflowPlus, _after_OverflowPlus;
    OrderedMap<IconType, Handle<SceneObject>> _BeforeIcons, _AfterIcons;
};

struct RenkinConfirmArgument : SceneArgument {
    RenkinConfirmArgument(Ref<Parts::ActionAlchemy> action, Ref<Parts::Alchemy::Shop> shop,
                          Ref<Parts::Alchemy::Price> price, int sortOrder, SceneArgument::Handler closeCallback,
                          Callback<void(Ref<Parts::Alchemy::Price>)> execAction)
        : CloseCallback(std::move(closeCallback)),
          SortOrder(sortOrder),
          Shop(std::move(shop)),
          Price(std::move(price)),
          Action(std::move(action)),
          ExecAction(std::move(execAction)) {}

    // Called with null when the player closes the dialog without confirming.
    SceneArgument::Handler CloseCallback;
    // The canvas takes this order, and the legal notice opens two above it.
    int SortOrder;
    Ref<Parts::Alchemy::Shop> Shop;
    Ref<Parts::Alchemy::Price> Price;
    Ref<Parts::ActionAlchemy> Action;
    // Called with Price when the player confirms; starting the draw is its task.
    Callback<void(Ref<Parts::Alchemy::Price>)> ExecAction;
};

// Asks before a draw in jewels, with the balance before and after it; it sends nothing itself.
class ModalRenkinUIConfirm : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/renkin/scenes/modal_renkin_ui_confirm.ab";
    static constexpr auto SceneName = "modal_renkin_ui_confirm";
    static constexpr auto CanvasName = "CV_modal_renkin_ui_confirm";

    // One of the two callbacks runs, depending on the button pressed. The parameter order differs
    // from that of RenkinConfirmArgument's constructor.
    static void Create(const Ref<Parts::ActionAlchemy>& action, const SceneArgument::Handler& closeCallback,
                       const Callback<void(Ref<Parts::Alchemy::Price>)>& executeCallback, int sortOrder,
                       const Ref<Parts::Alchemy::Shop>& shop, const Ref<Parts::Alchemy::Price>& price);
    // The item name of the legal notice: the shop's name, and the reduced-price text.
    static std::string LegalItemName(const Parts::Alchemy::Shop& shop, const Parts::Alchemy::Price& price);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    // Needs _window and _BeforeAfter, so OnStart sets both first.
    void UpdateView();
    void _ActionClose();
    void _OnGotoRenkinStart();
    void _OnSCTA();
    void _SceneDelete();

    Ref<RenkinConfirmArgument> _sceneArg;
    Ref<BeforeAfter> _BeforeAfter;
    Handle<SceneObject> _window;
    // Set by _SceneDelete and tested by the button handlers, so a press that arrives after the
    // choice has no effect.
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Renkin
