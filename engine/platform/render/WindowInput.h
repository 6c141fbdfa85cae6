#pragma once

union SDL_Event;

namespace Platform {

// Hands a mouse, key or text event to Input: the left button is a touch.
void ForwardInput(const SDL_Event& event);
// Switches the input method on while a text is being edited, and places it there.
void UpdateTextInput();

}  // namespace Platform
