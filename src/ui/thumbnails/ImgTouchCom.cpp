/*
 * Turns taps and long presses on a scene object into callbacks that carry an item key. The
 * handlers read the key and the actions when they fire, so a later InitTouchData can swap them
 * without wiring again.
 */
#include "ui/thumbnails/ImgTouchCom.h"

#include "platform/input/Gestures.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(ImgTouchCom);

void ImgTouchCom::InitTouchData(const Handle<SceneObject>& go, int key, KeyAction actionTap, KeyAction actionPress) {
    GO = go;
    ItemKey = key;
    _actionTap = std::move(actionTap);
    _actionPress = std::move(actionPress);
    // Handlers stay on the object they were wired to, so moving to another one takes a
    // DestoryTouch first.
    if (_handlers.empty()) InitTouch();
}

void ImgTouchCom::InitTouch() {
    const auto flick = GO->GetOrAddComponent<FlickGesture>();
    const auto tap = GO->GetOrAddComponent<TapGesture>();
    const auto longPress = GO->GetOrAddComponent<LongPressGesture>();
    tap->AddFriendlyGesture(flick);
    longPress->AddFriendlyGesture(flick);
    _handlers = {
        flick->onFlicked.Add(Bind(this, [this] { _isFlick = true; })),
        tap->onTapped.Add(Bind(this, [this] { _OnPress(_actionTap); })),
        longPress->onLongPressed.Add(Bind(this, [this] { _OnPress(_actionPress); })),
    };
}

void ImgTouchCom::_OnPress(const KeyAction& action) {
    if (!std::exchange(_isFlick, false)) action.CallIfSet(ItemKey);
}

void ImgTouchCom::DestoryTouch() {
    // The exchange empties the list, which is what makes the next InitTouchData wire again.
    for (const Ref<Job>& handler : std::exchange(_handlers, {})) handler->Stop();
    _actionTap = _actionPress = nullptr;
    ItemKey = -1;
}

}  // namespace MrlApp::Parts
