#pragma once

#include "common/Prelude.h"

namespace Platform {
class Button;
class FlickGesture;
class Text;
class Toggle;
}  // namespace Platform

namespace Common::Debug {

// A side menu that a horizontal flick slides in (rightward) and out, with factories for its entries.
class DebugUIMenu : public Component {
public:
    // The layer of the developers' own objects.
    static constexpr int DebugLayer = 31;
    static constexpr float SlideWidth = 256;
    static constexpr float SlideSeconds = 1;

    bool IsOpen() const { return _isOpen; }
    void SetIsOpen(bool isOpen);
    // Each change of IsOpen.
    Listeners<bool> Opened;
    Handle<SceneObject> ContentsArea();

    // Null when the template cannot be had.
    Handle<Text> CreateLabel(const std::string& name);
    Handle<Button> CreateButton(const std::string& name, Callback<> action, bool isEnable = true);
    Handle<Toggle> CreateToggleButton(const std::string& name, bool isOn, Callback<void(bool)> action);
    Handle<Toggle> CreateRadioButton(const std::string& name, bool isOn, const Handle<Toggle>& sameGroupToggle,
                                     Callback<void(bool)> action);

    void _OnOpenUpdate(float value);

protected:
    virtual void OnStart() {}
    virtual void OnOpenStart() {}
    virtual void OnCloseStart() {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBegin() override;
    Routine _Start();
    void _HandleFlick();
    Handle<SceneObject> _Instantiate(const std::string& templateName);

    Handle<SceneObject> _uiBaseObject;
    Handle<SceneObject> _contentsArea;
    Handle<FlickGesture> _gesture;
    Ref<Job> _flickListener;
    bool _isOpen = false;
};

}  // namespace Common::Debug
