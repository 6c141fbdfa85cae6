#pragma once

#include "explore/view/PartsBattleItem.h"

namespace MrlApp::Parts {
class HObjectExploreItem;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Explore {

// A companion or an enemy on the field: how both are made, the poses both take, their revive on the spot and their
// run from the field, each to its own side.
class PartsBattleFighter : public PartsBattleItem {
public:
    void BattleWaitAnimation();
    void AttackAnimation(bool isDirect);
    void DamegeAnimation();
    void DamageWaittAnimation();
    void RecoverAnimation();
    void SkillAnimation();
    void AutoReciveAnimation();
    Routine CallAutoReciveAnimation();
    void ReviveAfter();
    virtual void EscapeAnimation() = 0;
    void SetOtomoApraxia();

protected:
    // Both kinds stand on an explore unit's figure, made out of sight under the director's object; they take taps
    // and follow the scene's time scale from the start.
    template <class Unit>
    static Handle<Unit> _CreateFighter(const Handle<ExploreEventManager>& manager, int charNo, int charType,
                                       const Ref<UserBattleOtomo>& unitData, float size) {
        const Handle<HObjectExploreItem> figure = _CreateFigure(manager, unitData, size);
        const auto unit = _FigureObject(figure)->AddComponent<Unit>();
        unit->_Enter(figure, manager, charNo, charType, size);
        return unit;
    }
    // Removed as this unit's own object rather than by its decimal name, which a unit of the other side may share.
    void _DestroyFigure();
    static constexpr float RunOffDistance = 800, RunOffSeconds = 1.5f;
    // Runs RunOffDistance to the given side over RunOffSeconds, scaled, and is out of play from then on.
    void _RunOff(bool toRight);
    std::string _IdleLabel(const char* normal = "standby6");
    // While its own revive motion plays.
    virtual void _ShowShadow(bool /*shown*/) {}

private:
    static Handle<HObjectExploreItem> _CreateFigure(const Handle<ExploreEventManager>& manager,
                                                    const Ref<UserBattleOtomo>& unitData, float size);
    static Handle<SceneObject> _FigureObject(const Handle<HObjectExploreItem>& figure);
    void _Enter(const Handle<HObjectExploreItem>& figure, const Handle<ExploreEventManager>& manager, int charNo,
                int charType, float size);
};

}  // namespace MrlApp::Scenes::Explore
