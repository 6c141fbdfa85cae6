/*
 * Turns SDL's mouse, key and text events into calls on Input, and tells SDL where text is being
 * edited. SDL counts rows down from the top and Screen counts up from the bottom, so both
 * directions flip y. The last pointer position and the last text area are kept between calls.
 */
#include "platform/render/WindowInput.h"

#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Sdl.h"

namespace Platform {

namespace {

// Aims at the pixel's centre: with a height of 600, row 0 becomes 599.5 and row 599 becomes 0.5.
Vec2 ToScreen(int x, int y) { return {x + 0.5f, Screen::Height() - y - 0.5f}; }

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Other keys go on to the second switch, so Ctrl+Left is still Left.
    if (key.mod & (KMOD_CTRL | KMOD_GUI)) {
        switch (key.sym) {
            case SDLK_a: return Key::SelectAll;
            case SDLK_c: return Key::Copy;
            case SDLK_x: return Key::Cut;
            case SDLK_v: return Key::Paste;
        }
    }
    switch (key.sym) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        default: return std::nullopt;
    }
}

}  // namespace

void ForwardInput(const SDL_Event& event) {
    static Vec2 mouse;
    switch (event.type) {
        case SDL_MOUSEMOTION: mouse = ToScreen(event.motion.x, event.motion.y); return Input::PointerMove({0, mouse});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Stored before the button is checked, as the wheel event takes its position from
            // here.
            mouse = ToScreen(event.button.x, event.button.y);
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return event.type == SDL_MOUSEBUTTONDOWN ? Input::PointerDown({0, mouse}) : Input::PointerUp({0, mouse});
        case SDL_MOUSEWHEEL: return Input::Wheel(mouse, event.wheel.preciseY);
        case SDL_TEXTINPUT: return Input::TypeText(event.text.text);
        case SDL_TEXTEDITING: return Input::Compose(event.edit.text);
        case SDL_KEYDOWN:
            if (const auto key = KeyOf(event.key.keysym)) Input::PressKey(*key, event.key.keysym.mod & KMOD_SHIFT);
            return;
    }
}

void UpdateTextInput() {
    // SDL starts with it on.
    static std::optional<Rect> placed = Rect();
    // Stores the new area and compares the old one, so SDL hears only of changes. As `placed`
    // starts with a rectangle, a first call without a text area counts as a change and stops the
    // input.
    if (std::exchange(placed, Input::textArea) == Input::textArea) return;
    if (!placed) return SDL_StopTextInput();
    // SDL wants the top edge: with a height of 600, an area from y 100 to 130 starts at row 470.
    SDL_Rect area{RoundToInt(placed->x), Screen::Height() - RoundToInt(placed->Max().y), RoundToInt(placed->width),
                  RoundToInt(placed->height)};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace Platform
