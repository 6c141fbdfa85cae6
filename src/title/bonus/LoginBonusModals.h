/*
 * Declares three login-bonus dialogs and the arguments that open them. Each Create packs the
 * rewards, the end handler and the sort order into an argument and adds the scene. The base class
 * later takes the order from that argument and calls SetPageInfo, which fetches it again under its
 * concrete type, so Create and SetPageInfo must agree on that type.
 */
#pragma once

#include "title/bonus/LoginBonusModal.h"

namespace MrlApp::Scenes::Login {

struct ModalLBArgment : LoginBonusArgument {
    ModalLBArgment(Ref<UserLoginBonus> bonus, Handler actionEnd, bool isDaily, int sortOrder)
        : LoginBonusArgument(std::move(actionEnd), sortOrder), Bonus(std::move(bonus)), IsDaily(isDaily) {}

    Ref<UserLoginBonus> Bonus;
    // True picks the calendar's ribbon and date labels, false the other ribbon and day numbers.
    bool IsDaily;
};

// The calendar, or the run of consecutive days.
class LoginBonusModalSeries : public LoginBonusModal {
public:
    // These names are static, so they can be read from the type before a dialog exists.
    static constexpr auto AssetBundleName = "downloads/login/scenes/modal_login_ui_series_loginbonus.ab";
    static constexpr auto SceneName = "modal_login_ui_series_loginbonus";
    static constexpr auto CanvasName = "CV_modal_login_ui_series_loginbonus";

    static void Create(const Ref<UserLoginBonus>& bonus, const SceneArgument::Handler& actionEnd, bool isDaily,
                       int sortOrder) {
        AddScene<LoginBonusModalSeries>(Make<ModalLBArgment>(bonus, actionEnd, isDaily, sortOrder));
    }
    // The constructor passes on names only; the bonus comes with the scene's argument and is read
    // in SetPageInfo.
    LoginBonusModalSeries() : LoginBonusModal(SceneName, CanvasName) {}

private:
    void SetPageInfo() override;
};

// A new player's first week.
class LoginBonusModalBiginner : public LoginBonusModal {
public:
    static constexpr auto AssetBundleName = "downloads/login/scenes/modal_login_ui_beginner_loginbonus.ab";
    static constexpr auto SceneName = "modal_login_ui_beginner_loginbonus";
    static constexpr auto CanvasName = "CV_modal_login_ui_beginner_loginbonus";

    static void Create(const Ref<UserLoginBonus>& bonus, const SceneArgument::Handler& actionEnd, int sortOrder) {
        // The false only fills the shared argument: this dialog's SetPageInfo does not read it and
        // asks for date labels itself.
        AddScene<LoginBonusModalBiginner>(Make<ModalLBArgment>(bonus, actionEnd, false, sortOrder));
    }
    LoginBonusModalBiginner() : LoginBonusModal(SceneName, CanvasName) {}

private:
    void SetPageInfo() override;
};

// The rewards here are a bare list, without dates, a current day or marks for what was got, hence
// an argument type of its own.
struct ModalComeBackArgment : LoginBonusArgument {
    ModalComeBackArgment(std::vector<Ref<DataTypeValue>> bonus, Handler actionEnd, int sortOrder)
        : LoginBonusArgument(std::move(actionEnd), sortOrder), Bonus(std::move(bonus)) {}

    // A separate list from the caller's, which may change or go after Create. The copy is of the
    // references, not of the rewards behind them.
    std::vector<Ref<DataTypeValue>> Bonus;
};

// The presents for a player who has been away for long.
class LoginBonusModalComeBack : public LoginBonusModal {
public:
    static constexpr auto AssetBundleName = "downloads/login/scenes/modal_login_ui_comeback_bonus.ab";
    static constexpr auto SceneName = "modal_login_ui_comeback_bonus";
    static constexpr auto CanvasName = "CV_modal_login_ui_comeback_bonus";

    static void Create(const std::vector<Ref<DataTypeValue>>& items, const SceneArgument::Handler& actionEnd,
                       int sortOrder) {
        AddScene<LoginBonusModalComeBack>(Make<ModalComeBackArgment>(items, actionEnd, sortOrder));
    }
    LoginBonusModalComeBack() : LoginBonusModal(SceneName, CanvasName) {}

private:
    void SetPageInfo() override;
};

}  // namespace MrlApp::Scenes::Login
