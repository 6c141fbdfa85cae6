/*
 * Opens a list of options above the rest of the screen and turns a tap on a row into the new
 * value. Show clones the template, fills and places the copy, then lays a screen-wide blocker
 * beneath it; Hide removes both. A set _list means that the list is open. Value changes pass
 * through SetValueWithoutNotify, which keeps the value in range and the caption in step.
 */
#include "platform/ui/Dropdown.h"

#include <fmt/core.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiQuery.h"

namespace Platform {

REGISTER_COMPONENT(Dropdown);

namespace {

constexpr int ListSortingOrder = 30000;

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    _options.insert(_options.end(), options.begin(), options.end());
    _ShowCaption();
}

void Dropdown::ClearOptions() {
    _options.clear();
    SetValueWithoutNotify(0);
}

void Dropdown::SetValueWithoutNotify(int value) {
    // With three options, 7 becomes 2. With none, the inner max keeps the upper bound at 0 rather
    // than -1, and the caption goes blank.
    _value = Clamp(value, 0, std::max(CountOf(_options) - 1, 0));
    _ShowCaption();
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so choosing the current row again reports nothing.
    if (_value != before) onValueChanged(_value);
}

void Dropdown::_ShowCaption() {
    if (captionText) captionText->SetText(_value >= 0 && _value < CountOf(_options) ? _options[_value] : "");
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    // A tap on the open list's frame bubbles up to here.
    const bool isOnList = event.pressed && _list && event.pressed->IsWithin(_list);
    if (IsInteractable() && !isOnList) Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Show() {
    if (_list || _options.empty()) return;
    _list = listTemplate->Clone(listTemplate->Parent());
    _list->name = "Dropdown List";
    _list->GetOrAddComponent<Canvas>()->sortingOrder = ListSortingOrder;
    _AddRows();
    _list->SetActive(true);
    // The chosen row in sight, where a long list opened at its top with the choice, as a sale's 6, out of sight below.
    const auto view = _list->GetComponent<ScrollView>();
    if (const auto chosen = _list->Find(fmt::format("Item {}", _value)); view && chosen) view->Reveal(*chosen);
    _KeepListOnScreen();
    _AddBlocker();
}

void Dropdown::Hide() {
    // Both handles are emptied before anything is destroyed, so a call to Hide from within this
    // one finds nothing left to do.
    for (const Handle<SceneObject>& part : {std::exchange(_list, nullptr), std::exchange(_blocker, nullptr)}) {
        if (!part) continue;
        part->SetActive(false);
        part->Destroy();
    }
}

void Dropdown::_AddRows() {
    // Taken from the copy, so the template itself stays unchanged for the next opening.
    const Handle<SceneObject> pattern = _list->GetComponentInChildren<Toggle>(true)->Owner();
    const Handle<SceneObject> holder = pattern->Parent();
    const float rowHeight = pattern->Size().y;
    // The rows have a group of their own, whatever group the dropdown stands in.
    holder->GetOrAddComponent<ToggleGroup>()->allowSwitchOff = true;

    for (int index = 0; index < CountOf(_options); ++index) {
        const Handle<SceneObject> row = pattern->Clone(holder);
        row->name = fmt::format("Item {}", index);
        row->SetActive(true);
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, rowHeight});
        // Rows hang from the holder's top edge: at a height of 40, row 2 sits at -80.
        row->SetAnchoredPosition({0, -rowHeight * index});
        for (const auto& label : row->GetComponentsInChildren<Text>(true)) label->SetText(_options[index]);

        const auto toggle = row->GetComponent<Toggle>();
        toggle->SetIsOnWithoutNotify(index == _value);
        PointerEvents::Of(row)->onClick.Add(Bind(this, [this, index](const PointerEvent&) {
            // The list closes first, so listeners to the change find it closed and may open it
            // again.
            Hide();
            SetValue(index);
        }));
    }
    pattern->SetActive(false);

    const float rowsHeight = rowHeight * CountOf(_options);
    const float room = holder == _list ? _list->Size().y : holder->Parent()->Size().y;
    // Room is the height that rows have in the frame. A list of 200 with room for 180 and rows of
    // 120 shrinks by 60 to 140. Longer rows leave the frame as it is, unless they stand directly
    // in the list, which then grows to hold them.
    if (rowsHeight < room || holder == _list) _list->SetSize(_list->Size() + Vec2(0, rowsHeight - room));
    holder->SetSize({holder->Size().x, rowsHeight});
}

void Dropdown::_KeepListOnScreen() {
    if (UiQuery::ScreenRect(*_list).y >= 0) return;
    // Mirrors its place about the dropdown, so that it opens upwards.
    const float lift = 2 * (Owner()->WorldRect().Center().y - _list->WorldRect().Center().y);
    _list->SetPosition(Vec2(_list->Position()) + Vec2(0, lift));
}

void Dropdown::_AddBlocker() {
    _blocker = SceneObject::Create("Blocker", Owner()->GetComponentInParent<Canvas>()->Root()->Owner());
    _blocker->SetAnchors({0, 0}, {1, 1});
    // One order under the list, so rows still get their taps while a tap elsewhere lands here and
    // closes the list.
    _blocker->AddComponent<Canvas>()->sortingOrder = ListSortingOrder - 1;
    _blocker->AddComponent<Button>()->onClick.Add(Bind(this, &Dropdown::Hide));
}

}  // namespace Platform
