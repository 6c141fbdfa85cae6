#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Platform {

// A choice from a list that opens on a tap.
class Dropdown : public Selectable {
public:
    Handle<Text> captionText;
    // An inactive child that holds one Toggle, with a Text below it, as the pattern of a row. While the list is
    // open its copy is "Dropdown List", and the rows are "Item 0", "Item 1"... It is shortened to fit few rows.
    Handle<SceneObject> listTemplate;
    FIELDS_AFTER(Selectable, captionText, listTemplate, _options, _value);

    // Also for changes made by code.
    Listeners<int> onValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    // Also goes back to value 0, without a report.
    void ClearOptions();
    int Value() const { return _value; }
    // Clamped to the options.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override { _ShowCaption(); }
    void OnDisable() override;

private:
    void _ShowCaption();
    void _AddRows();
    void _KeepListOnScreen();
    void _AddBlocker();

    std::vector<std::string> _options;
    int _value = 0;
    Handle<SceneObject> _list;
    Handle<SceneObject> _blocker;
};

}  // namespace Platform
