/*
 * Declares the scene object behind the room's screen, which holds the scene argument, the click
 * events, the tab contents and the tab now open. Pages reach the argument and the click events
 * through the ISceneMyHome getters rather than through this class. A tab change runs as a routine
 * and so can span several frames, while CurrentTab can be read at any time and gives None until a
 * tab has been set.
 */
#pragma once

#include <any>

#include "common/Prelude.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/scenes/SceneRoot.h"
#include "myhome/ISceneMyHome.h"

namespace MrlApp::Scenes::MyHome {

// A declaration is enough here, since the header holds contents only through handles.
class ContentBase;

// The player's own room: outfits, accessories and running effects, a tab each, over the farm.
class SceneMyHome : public SceneRoot, public ISceneMyHome {
public:
    static constexpr auto AssetBundleName = "downloads/myhome/scenes/myhome_ui_top.ab";
    static constexpr auto SceneName = "myhome_ui_top";
    static constexpr auto CanvasName = "CV_myhome_ui_top";

    static void Create(Mode mode, TabType startTab, const Handle<Farm::FarmManager>& farmManager,
                       const Callback<>& endAction, const Handle<HObjectAvatar>& avatar);
    // The start tab, or the mode's own when the mode does not offer it.
    static TabType CheckModeAndStartTab(Mode mode, TabType startTab);
    static bool IsOffered(Mode mode, TabType tab);

    Handle<SceneObject> GO() const override { return Owner(); }
    // The clothes page reads this to choose its scroll view's use type: MyHome when true, Hensei
    // otherwise.
    bool IsMyHomeScene() const override { return true; }
    Ref<MyHome::SceneArgument> SceneArgument() const override { return _sceneArgument; }
    Ref<Parts::ClickEvents> ClickEvents() const override { return _clickEvents; }
    Routine OnHome() override;

    void StartTabChange(TabType changeTabType);
    void Exit(bool isReturnFarmScene);
    TabType CurrentTab() const { return _currentTabType; }

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void OnDestroy() override;
    Routine _TabChange(TabType changeTabType);
    Routine _OnHelp();
    Routine _OnTabClick(std::any tab);
    Handle<ContentBase> _Content(TabType tab) const;
    void _SetToggles(TabType current);
    void _PlaceHelp(TabType current);
    std::optional<::MrlApp::Parts::UI::WordSight> _WordSight() const;

    Ref<MyHome::SceneArgument> _sceneArgument;
    TabType _currentTabType = TabType::None;
    Ref<Parts::ClickEvents> _clickEvents;
    Handle<SceneObject> _canvasTop;
    Handle<SceneObject> _help;
    Vec2 _helpByFigure;
    std::vector<Handle<ContentBase>> _contents;
    bool _isTabChange = false;
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::MyHome
