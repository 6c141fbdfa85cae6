/*
 * Works out a placed item's state and icons by running a builder's rules in a fixed order: age,
 * then work, then companion. Icons pile up in the order they are added, while the state is a
 * single value that later rules overwrite, so changing the order changes the outcome. The work
 * step also leaves behind whether help is possible and whether the item is ripe, and the companion
 * step decides by both. A clicked item skips the work step and so enters the companion step with
 * the state still None.
 */
#include "farm/world/items/ItemStatus.h"

#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"

namespace MrlApp::Scenes::Farm {

namespace {

using State = PartsItem::FarmStateType;
using Master::FarmItemType;

// Applies the rules one after the other.
class StatusBuilder {
public:
    StatusBuilder(const FarmItem& master, bool isHelp) : _master(master), _isHelp(isHelp) {}

    void AddAge() {
        switch (_master.Attribute.olden) {
            case FarmItemType::AttrOldenBaby: return _Add(StateIcon::Baby);
            case FarmItemType::AttrOldenYoung: return _Add(StateIcon::Young);
            case FarmItemType::AtrrOldenOld: return _Add(StateIcon::Old);
            default: return;
        }
    }

    void AddWork(const UserFarmItem& item, const ItemStatus::Situation& situation) {
        // From here on `_isHelp` also needs the operation's condition. When it is false the state
        // is still set, and just the icon is held back.
        _isHelp = _isHelp && situation.isOperable;
        // These three cases exclude each other and end the work step, with care first. `_isRipe`
        // then stays false, which AddCompanion relies on to recognise Piyo and Mascot.
        if (item.isCared) return _Set(State::Mascot, StateIcon::Harvest, _isHelp);
        if (item.isMadeFood) return _Set(State::FoodFut, StateIcon::Kago, _isHelp);
        if (_master.Attribute.isPiyoFlg && situation.isPiyoCared) return _Set(State::Piyo, StateIcon::Harvest, _isHelp);
        _AddNeed();
        _isRipe = _master.Attribute.isHarvestFlg;
        // Ripeness replaces the need found just before: Water becomes Crop, while Starvation is
        // kept as CropAndStarvation. An icon already added for the need remains.
        if (_isRipe) status.state = status.state == State::Starvation ? State::CropAndStarvation : State::Crop;
        _AddOperationIcon(situation.isUsable);
    }

    void AddCompanion(const UserOtomo& otomo) {
        // Kept because damage and condition may overwrite the state below, and the product may
        // have to win it back.
        const State before = status.state;
        if (otomo.vitCur < otomo.vitMax)
            status.state = before == State::Starvation ? State::DamageAndStarvation : State::Damage;
        // Weak and Trauma replace even the damage state. Anorexia and Forget add an icon and leave
        // the state alone.
        _AddCondition(otomo.condition);

        // Its product and a guest's work come before its care, unless the item says otherwise.
        if (!_isHelp || _master.Attribute.isOtomoOperation) return;
        // A ripe companion in Good condition with `vitCur` 5 of 10 goes from Crop to Damage and
        // back to Crop here. A ripe one with Forget and full `vitCur` still stands at Crop, which
        // the other branch clears to None.
        if (_isRipe ? otomo.condition == OtomoCondition::Good : before == State::Piyo || before == State::Mascot) {
            status.state = before;
        } else if (status.state == State::Crop || status.state == State::CropAndStarvation) {
            status.state = State::None;
        }
    }

    ItemStatus status;

private:
    void _Add(StateIcon icon) { status.icons.push_back(icon); }
    void _Set(State state, StateIcon icon, bool showsIcon = true) {
        status.state = state;
        if (showsIcon) _Add(icon);
    }

    void _AddNeed() {
        const auto& attribute = _master.Attribute;
        const bool isPlant = _master.Info.itemCategory == FarmItemType::ItemCategoryPlant;
        // The icon for a need is shown just when the master names no operation icon, that is, a
        // negative one. With 0 neither this nor _AddOperationIcon adds an icon.
        const bool showsIcon = _isHelp && _master.Info.operationIcon < 0;
        // The first need that applies wins, in the order water, hungry, starvation. The withered
        // checks are reached when none of them does.
        if (attribute.isWaterFlg)
            return _Set(State::Water, isPlant ? StateIcon::Water : StateIcon::Fishfood, showsIcon);
        if (attribute.isHungry) return _Set(State::Hungry, StateIcon::Hungry, showsIcon);
        if (attribute.isHunger) return _Set(State::Starvation, StateIcon::Starvation, showsIcon);
        if (showsIcon && attribute.isWithered) _Add(isPlant ? StateIcon::Remove : StateIcon::Destroy);
        if (attribute.isWitheredFlg) status.state = State::Witered;
    }

    void _AddOperationIcon(bool isUsable) {
        const int icon = _master.Info.operationIcon;
        // For Function, usability replaces the earlier answer instead of narrowing it, and
        // AddCompanion then goes by the new value.
        if (icon == ToInt(StateIcon::Function)) _isHelp = isUsable;
        if (!_isHelp) return;
        if (icon > 0) _Add(static_cast<StateIcon>(icon));
        if (icon < 0 && _isRipe) _Add(StateIcon::Dummy);
    }

    void _AddCondition(OtomoCondition condition) {
        switch (condition) {
            case OtomoCondition::Weak: return _Set(State::Weak, StateIcon::Weak);
            case OtomoCondition::Trauma: return _Set(State::Trauma, StateIcon::Trauma);
            case OtomoCondition::Anorexia: return _Add(StateIcon::Anorexia);
            case OtomoCondition::Forget: return _Add(StateIcon::Forget);
            default: return;
        }
    }

    const FarmItem& _master;
    bool _isHelp;
    bool _isRipe = false;
};

}  // namespace

ItemStatus ItemStatus::Of(const FarmItem& master, const UserFarmItem& item, const Ref<UserOtomo>& otomo,
                          const Situation& situation) {
    StatusBuilder builder(master, situation.isHelpable);
    builder.AddAge();
    if (!situation.isClicked) builder.AddWork(item, situation);
    if (otomo) builder.AddCompanion(*otomo);
    return builder.status;
}

}  // namespace MrlApp::Scenes::Farm
