#pragma once

#include "common/Prelude.h"
#include "myhome/ISceneMyHome.h"

namespace MrlApp::Scenes::MyHome {

// One tab of my home.
class ContentBase : public Component {
public:
    // Blocks touches for a scope, through the screen's counter.
    class [[nodiscard]] BusyBlock {
    public:
        explicit BusyBlock(Ref<ContentBase> content) : _content(std::move(content)) {
            _content->Scene().SetTouchDisable(true);
        }
        BusyBlock(const BusyBlock&) = delete;
        BusyBlock& operator=(const BusyBlock&) = delete;
        ~BusyBlock() { _content->Scene().SetTouchDisable(false); }

    private:
        Ref<ContentBase> _content;
    };

    // The screen's root component, which is an ISceneMyHome.
    void SetScene(Ref<Component> sceneRoot) { _sceneRoot = std::move(sceneRoot); }
    ISceneMyHome& Scene() const { return dynamic_cast<ISceneMyHome&>(*_sceneRoot); }
    virtual MyHome::TabType TabType() const = 0;

    // Either may fail: see IsShown afterwards. A tab that could not be left has told the player why.
    Routine ContentEnable(bool isEnable) { return isEnable ? OnContentEnable() : OnContentDisable(); }
    bool IsShown() const { return Owner()->IsActiveSelf(); }

    // Once a second while the tab is shown, until the returned job stops or the owner's life ends. A cell keeps
    // the job rather than its bound action: an action bound to the cell and kept by it would keep the cell for good.
    Ref<Job> RegistEveryTimer(const Callback<>& action) { return _timerActions.Add(action); }
    Ref<Job> RegistEveryTimer(const Handle<Object>& owner, const Callback<>& action) {
        return _timerActions.Add(owner, action);
    }
    void RemoveEveryTimer(const Callback<>& action) { _timerActions.Remove(action); }
    void ClearEveryTimer() { _timerActions.Clear(); }

protected:
    virtual Routine OnContentEnable() = 0;
    virtual Routine OnContentDisable() = 0;
    virtual void _TimerAction() { _timerActions(); }

    void OnEnable() override { _timerActionDisposable = Every(this, 1, Bind(this, &ContentBase::_TimerAction)); }
    void OnDisable() override { StopAndClear(_timerActionDisposable); }

private:
    Ref<Component> _sceneRoot;
    Ref<Job> _timerActionDisposable;
    Listeners<> _timerActions;
};

}  // namespace MrlApp::Scenes::MyHome
