#pragma once

#include "common/Prelude.h"
#include "objects/HObjectFarmItem.h"

namespace MrlApp::Parts {

// A companion or an enemy in a battle.
class HObjectExploreItem : public HObjectFarmItem {
public:
    static Handle<HObjectExploreItem> CreateInstance(const Ref<UserBattleOtomo>& unit,
                                                     const Handle<SceneObject>& parent, Vec3 pos, float scale);

    // Null for an enemy.
    Ref<UserFarmItem> UItem() override;
    // These and Res go on describing the first form after a form change.
    Ref<FarmItem> MItem() override;
    Parts::ShadowType ShadowType() override;

    // ---- The labels of its animations, collected so that the battle can time its effects

    // Empties the queue. Collecting ends by itself with the label "end".
    void InitRecieveLabel(bool flg);
    void CallLabelEvent(const std::string& label) override;
    void GetLabel(const std::string& label);
    // Takes them out, oldest first.
    std::vector<std::string> GetReceiveLabelAll() { return std::exchange(LabelList, {}); }
    bool CheckEndLabelLoad() const { return _checkLabel || !LabelList.empty(); }

    // ---- Form change

    // Asked only once.
    bool IsFormChange();
    // isRescission is the way back. While a change runs the call is dropped, and the completion with it.
    void FormChange(const Ref<UserBattleOtomo>& toOtomo, bool isRescission, const Callback<>& formChangeComplete = {});

    Ref<UserBattleOtomo> BattleUnit;
    std::vector<std::string> LabelList;

private:
    Routine _FormChange(Ref<UserOtomo> next, bool isRescission, Callback<> complete);

    bool _checkLabel = false;
    std::optional<bool> _canChangeForm;
};

}  // namespace MrlApp::Parts
