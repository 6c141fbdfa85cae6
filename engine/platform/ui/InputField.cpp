/*
 * Edits a line or block of text with a caret, a selection and an input method. Focus hooks the
 * field to the input events and EndEdit unhooks it, so one field at a time takes keys. Typing,
 * pasting, erasing and SetText all go through _ReplaceSelection, which filters, limits and reports
 * the change. Caret moves go through _MoveCaret, and both end in _Show, which rebuilds what the
 * labels display. Positions count characters, not bytes, hence the decoding around each edit.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/device/Device.h"
#include "platform/ui/UiQuery.h"

namespace Platform {

REGISTER_COMPONENT(InputField);

namespace {

constexpr double BlinkSeconds = 1;
constexpr char32_t PasswordDot = U'●';

Handle<InputField> focused;

}  // namespace

InputField::InputField() { pressedColor = Color::White(); }

bool InputField::Takes(Interest interest) const {
    // A drag is taken only during an edit, to select text; before that it is left to others.
    return interest == Interest::Press || (interest == Interest::Drag && IsFocused());
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::SetText(const std::string& text) {
    // Selects the whole text and replaces it, so text set by code meets the same filter, limit and
    // report as typed text.
    _selectionStart = 0;
    _caret = Utf8::Length(_text);
    _ReplaceSelection(text);
}

void InputField::SetHint(std::string text) {
    if (const auto hint = placeholder ? placeholder->GetComponent<Text>() : nullptr)
        hint->SetPlainText(std::move(text));
}

// EndEdit leaves `focused` pointing at the field, so the handle alone does not tell whether an
// edit is going on.
bool InputField::IsAnyFocused() { return focused && focused->IsFocused(); }

void InputField::Focus() {
    if (IsFocused() || !IsLive() || !IsInteractable()) return;
    // The former field reports the end of its edit before this one starts to listen.
    if (focused) focused->EndEdit();
    focused = this;
    _listeners = {
        Input::onKey.Add(Bind(this, &InputField::_OnKey)),
        Input::onPointerDown.Add(Bind(this, &InputField::_OnAnyPress)),
        Input::onCompose.Add(Bind(this, [this](std::string text) { _composition = readOnly ? "" : std::move(text); })),
        Input::onText.Add(Bind(this,
                               [this](const std::string& text) {
                                   // The finished text takes the place of the composition, which
                                   // would otherwise be shown beside it.
                                   _composition.clear();
                                   if (!readOnly) _ReplaceSelection(text);
                               })),
    };
    _MoveCaret(Utf8::Length(_text), false);
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    for (const Ref<Job>& listener : std::exchange(_listeners, {})) listener->Stop();
    _composition.clear();
    Input::textArea.reset();
    _Show();
    // Listeners get a copy, so one that sets the text again does not change the string it was
    // handed.
    onEndEdit(std::string(_text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Focus();
    // Focus puts the caret at the end, so the touched place is set after it. Focus may also have
    // refused, as on a disabled field.
    if (IsFocused()) _MoveCaret(_CaretAt(event.position), false);
}

void InputField::OnDrag(const PointerEvent& event) {
    if (IsFocused()) _MoveCaret(_CaretAt(event.position), true);
}

void InputField::_OnAnyPress(Pointer pointer) {
    const Handle<SceneObject> hit = UiQuery::Raycast(pointer.position);
    // A press on nothing, or on an object outside the field, ends the edit; one on the field's own
    // children does not.
    if (!hit || !hit->IsWithin(Owner())) EndEdit();
}

void InputField::_OnKey(Key key, bool withShift) {
    // The input method has the keys meanwhile.
    if (!_composition.empty()) return;
    // With characters 2 to 5 selected and no Shift, Left goes to 2 and Right to 5 instead of one
    // step from the caret.
    const bool leavesSelection = _caret != _selectionStart && !withShift;
    switch (key) {
        case Key::Left: return _MoveCaret(leavesSelection ? std::min(_caret, _selectionStart) : _caret - 1, withShift);
        case Key::Right: return _MoveCaret(leavesSelection ? std::max(_caret, _selectionStart) : _caret + 1, withShift);
        case Key::Up: return _MoveCaret(_CaretOnLine(-1), withShift);
        case Key::Down: return _MoveCaret(_CaretOnLine(1), withShift);
        case Key::Home: return _MoveCaret(0, withShift);
        case Key::End: return _MoveCaret(Utf8::Length(_text), withShift);
        case Key::Backspace: return _Erase(-1);
        case Key::Delete: return _Erase(1);
        // As in desktop chats: Enter is done, Shift and Enter break the line.
        case Key::Enter:
            if (multiLine && withShift && !readOnly) return _ReplaceSelection("\n");
            EndEdit();
            // Comes after EndEdit, so onEndEdit is heard before onSubmit.
            if (!multiLine) onSubmit();
            return;
        case Key::Escape:
        case Key::Tab: return EndEdit();
        // The first move sets the selection's start at 0, the second stretches it to the end.
        case Key::SelectAll: _MoveCaret(0, false); return _MoveCaret(Utf8::Length(_text), true);
        case Key::Copy: return _CopySelection();
        // A direction of 0 erases the selection alone; with nothing selected the text stays as it
        // is.
        case Key::Cut: _CopySelection(); return _Erase(0);
        case Key::Paste:
            if (!readOnly) _ReplaceSelection(Device::Clipboard());
            return;
    }
}

bool InputField::_Accepts(char32_t character) const {
    // Control characters are refused whatever the content type, except a line break in a field of
    // several lines.
    if (character < U' ' || character == 0x7f) return character == U'\n' && multiLine;
    const bool isAscii = character < 0x80;
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::Integer: return character >= U'0' && character <= U'9';
        // The ASCII test must come first, as isalnum is defined only for values that fit an
        // unsigned char.
        case ContentType::Alphanumeric: return isAscii && std::isalnum(static_cast<int>(character));
        case ContentType::Ascii: return isAscii;
    }
    return false;
}

void InputField::_ReplaceSelection(const std::string& text) {
    std::u32string characters = Utf8::Decode(_text);
    // The length is among the three because erase throws when its start lies past the end.
    const int first = std::min({_caret, _selectionStart, CountOf(characters)});
    characters.erase(first, std::abs(_caret - _selectionStart));

    std::u32string added = Utf8::Decode(text);
    const bool isRefused = std::erase_if(added, [this](char32_t character) { return !_Accepts(character); }) > 0;
    // Counted after the selection is gone: with a limit of 10 and 8 characters left, 5 new ones
    // are cut to 2. The max keeps a text already over the limit from giving a negative count. A
    // limit of 0 means none, and text cut here does not count as refused.
    if (characterLimit > 0) added = added.substr(0, std::max(characterLimit - CountOf(characters), 0));
    characters.insert(first, added);

    const std::string before = std::exchange(_text, Utf8::Encode(characters));
    // The caret is settled before the reports, so a listener that edits the text starts from a
    // valid position.
    _MoveCaret(first + CountOf(added), false);
    if (_text != before) onValueChanged(std::string(_text));
    if (isRefused) onRefused();
}

void InputField::_Erase(int direction) {
    if (readOnly) return;
    // With no selection, one is made of the neighbouring character. At either end of the text the
    // clamp leaves it empty, and nothing is erased.
    if (_caret == _selectionStart) _MoveCaret(_caret + direction, true);
    _ReplaceSelection({});
}

void InputField::_CopySelection() const {
    if (isPassword || _caret == _selectionStart) return;
    Device::SetClipboard(Utf8::Substring(_text, std::min(_caret, _selectionStart), std::abs(_caret - _selectionStart)));
}

void InputField::_MoveCaret(int position, bool extendsSelection) {
    _caret = Clamp(position, 0, Utf8::Length(_text));
    if (!extendsSelection) _selectionStart = _caret;
    // Restarting the blink keeps the caret lit just after each move.
    _blinkStart = Time::UnscaledNow();
    _Show();
}

int InputField::_CaretAt(Vec2 screenPoint) const {
    return textComponent->CaretAt(UiQuery::ScreenToLocal(*textComponent->Owner(), screenPoint));
}

int InputField::_CaretOnLine(int lineStep) const {
    const TextLayout& layout = textComponent->Layout();
    const Rect bar = layout.CaretRect(_caret);
    // Aims one caret height above or below the caret's middle and takes the nearest place there; y
    // grows upwards, so a step of 1 down is subtracted.
    return layout.CaretAt(bar.Center() - Vec2(0, bar.height * lineStep));
}

void InputField::_Show() {
    const auto hint = placeholder ? placeholder->GetComponent<Text>() : nullptr;
    if (placeholder) {
        placeholder->SetActive(_text.empty() && _composition.empty());
        // A hint set through the label's own setter would read a typed name's tags; a field shows words as they are.
        if (hint) {
            hint->richText = false;
            hint->caret.reset();
        }
    }
    if (!textComponent) return;

    std::u32string shown = Utf8::Decode(_text);
    const std::u32string composed = Utf8::Decode(_composition);
    const int caret = std::min(_caret, CountOf(shown));
    // The composition is put in for display only; _text stays unchanged until the input method
    // delivers its text.
    shown.insert(caret, composed);
    // Done after the insertion, so composed characters are hidden as well.
    if (isPassword) std::ranges::fill(shown, PasswordDot);
    textComponent->SetPlainText(Utf8::Encode(shown));
    textComponent->wraps = multiLine;

    // An idle field has an unlit caret at its start, which keeps a long text inside the frame.
    textComponent->caret = Text::Caret{.isLit = false};
    if (!IsFocused()) return;
    // Lit for the first half of each period: 1.3 seconds after a move leaves 0.3, which is lit,
    // and 1.7 leaves 0.7, which is not.
    const bool isLit = std::fmod(Time::UnscaledNow() - _blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    // The empty field's caret stands at the start of its grey words: at the start of an empty centred text it stood
    // in their middle, as if it were among them.
    if (hint && placeholder->IsActiveSelf()) {
        hint->caret = Text::Caret{0, 0, isLit};
    } else {
        // While composing, the caret stands after the composed words and the selection starts
        // before them: caret 3 with 2 composed characters gives 5 and 3.
        textComponent->caret =
            Text::Caret{caret + CountOf(composed), composed.empty() ? _selectionStart : caret, isLit};
    }
    Input::textArea = UiQuery::ScreenRect(*Owner());
}

}  // namespace Platform
