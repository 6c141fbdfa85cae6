#pragma once

#include "data/DataTypeValue.h"
#include "data/user/UserLoginBonus.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Login {

struct LoginBonusArgument : SceneArgument {
    LoginBonusArgument(Handler actionEnd, int sortOrder) : SortOrder(sortOrder) { CallbackEnd = std::move(actionEnd); }

    int SortOrder;
};

// What the login-bonus dialogs share. They only show: the server handed the rewards out when they were fetched.
class LoginBonusModal : public Explore::ToExploreUIModal {
protected:
    enum class DayLabel { Date, Number };

    LoginBonusModal(std::string sceneName, std::string canvasName) {
        SetSceneName(std::move(sceneName), std::move(canvasName));
    }

    virtual void SetPageInfo() = 0;

    // The slots "item_icon1" and on, and today's reward.
    void SetSeries(const UserLoginBonus& bonus, int slotCount, DayLabel label);
    void SetSlot(const Handle<SceneObject>& slot, const DataTypeValue& reward);

private:
    Routine OnStart(Ref<SceneArgument> args) final;
    void _SetReward(const Handle<SceneObject>& parent, Name imageName, Name countName, const DataTypeValue& reward);
    void _Close(void (*playSound)());
    void _SayDay(int index);
    void _SayMoneyCame() const;
    static Routine _SayOnceClear(std::string text);

    int _sortOrder = 0;
    std::vector<std::string> _dayWords;
    // Today's coins or gems, which the bars take on as the dialog closes.
    std::optional<DataTypeValue> _todaysMoney;
};

}  // namespace MrlApp::Scenes::Login
