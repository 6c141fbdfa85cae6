/*
 * Answers Escape by pressing the first reachable button whose name is on a shared list.
 * SetButtonNames fills that list and starts listening; OnKey then calls Press, and reports through
 * onUnanswered when Press finds nothing. Press searches canvas by canvas and sends the chosen
 * object the events of a full tap.
 */
#include "platform/ui/EscapeKey.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiQuery.h"

namespace Platform::EscapeKey {

namespace {

using Interest = PointerTarget::Interest;

std::vector<std::string> buttonNames;

void FindNamed(SceneObject& object, const std::string& name, std::vector<Handle<SceneObject>>& found) {
    // An inactive object ends the search of its whole branch. Parents are found before their
    // children.
    if (!object.IsActive()) return;
    if (object.name == name) found.emplace_back(&object);
    for (const auto& child : object.ChildList()) FindNamed(*child, name, found);
}

// Pressed where a tap would press it: its own handler, and nothing in front of it.
bool IsReachable(const Handle<SceneObject>& object, Vec2& centre) {
    if (!UiQuery::IsVisible(*object) || UiQuery::HandlerOf(object, Interest::Press) != object) return false;
    centre = UiQuery::ShownRect(*object).Center();
    // The ray finds what is in front at the centre; a popup over the button gives another handler,
    // and the button is passed over.
    return UiQuery::HandlerOf(UiQuery::Raycast(centre), Interest::Press) == object;
}

void Send(const Handle<SceneObject>& object, void (PointerTarget::*handler)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Handle<PointerTarget>& target : object->GetComponents<PointerTarget>()) {
        // Checked again before each call, as an earlier handler may have destroyed the object or
        // one of its components.
        if (object && target && target->IsLive()) Guarded([&] { ((*target).*handler)(event); });
    }
}

void OnKey(Key key, bool) {
    if (key != Key::Escape || InputField::IsAnyFocused()) return;
    if (!Press()) onUnanswered();
}

}  // namespace

void SetButtonNames(std::vector<std::string> names) {
    // A static is set up once, so later calls replace the names without adding a second listener.
    static const Ref<Job> listening = Input::onKey.Add(&OnKey);
    buttonNames = std::move(names);
}

bool Press() {
    if (InputField::IsAnyFocused()) return false;
    for (Canvas* canvas : UiQuery::TouchedCanvases()) {
        // Names are tried within one canvas before the next is looked at, so a less preferred name
        // on an earlier canvas beats the preferred one on a later canvas.
        for (const std::string& name : buttonNames) {
            // "Canvas/Button" is that button only on the canvas of that name.
            const std::size_t slash = name.find('/');
            if (slash != std::string::npos && canvas->Owner()->name != std::string_view(name).substr(0, slash))
                continue;
            std::vector<Handle<SceneObject>> found;
            FindNamed(*canvas->Owner(), slash == std::string::npos ? name : name.substr(slash + 1), found);
            for (const auto& object : found) {
                Vec2 centre;
                if (!IsReachable(object, centre)) continue;
                const PointerEvent event{0, centre, centre, {0, 0}, object, nullptr};
                Send(object, &PointerTarget::OnPointerDown, event);
                Send(object, &PointerTarget::OnPointerUp, event);
                Send(object, &PointerTarget::OnPointerClick, event);
                return true;
            }
        }
    }
    return false;
}

}  // namespace Platform::EscapeKey
