#pragma once

#include "core/sound/MrlSound.h"
#include "farm/ui/frames/UIFrameBase.h"

namespace Platform {
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace Platform

namespace MrlApp::Scenes::Farm {

// The head-up frame on another player's farm, main or sub: who owns it, the favourite mark, the season, and for a
// guild mate the help gauge and presents. Every move from here, to another farm or home, is a scene change.
class UIOtherFarmFrame : public UIFrameBase {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/farm_ui_10.ab";
    static constexpr auto SceneName = "farm_ui_10";
    static constexpr auto CanvasName = "CV_FarmUI_10";
    // Of the owner's guild mates, and the player's helps in a day.
    static constexpr int HelpGaugeMax = 5;
    static constexpr int HelpCountMaxAll = 50;

    static void Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                       const FlagAction& actionSelect, const FlagAction& actionHome);
    static Handle<UIOtherFarmFrame> GetComponent() { return FindLoaded<UIOtherFarmFrame>(); }

    // Helps the player has left today, of all they may give.
    static int HelpsLeftInAll(int helpCountAll) { return std::max(HelpCountMaxAll - helpCountAll, 0); }
    // The farm text that says why no present can be given now; none when one can.
    static std::optional<int> PresentRefusal();

    void UpdateThumbnail() override;
    void UpdateSeason(Season season) override;

private:
    void _OnStart() override;
    void _SetupStatus();
    void _SetupFavorite();
    void _SetupHelpGauge();
    void _SetupFarmChange();
    void _AddClick(std::string_view name, Routine (UIOtherFarmFrame::*press)(), MrlSE sound);

    Routine _OnOtherProfile();
    // WaitEndModal for a window that stands over the season mark.
    Routine _WaitEndWindow();
    void OnOtherProfileEnd(bool toSubFarm);
    Routine _OnPresent();
    Routine _OnFavoriteLocked();
    Routine _OnSeasonMark();
    Routine _OnUserList();
    void _ActionUserSearchList(const Ref<SceneArgument>& arg);
    Routine _OnFarmChange();
    Routine _OnBackHome();
    Routine _EditFavorite(bool isAdd);

    Handle<Image> _imgSeason;
    Handle<Toggle> _tgFavorite;
    Handle<Slider> _sliderAp;
    Handle<Text> _tmpAp;
};

}  // namespace MrlApp::Scenes::Farm
