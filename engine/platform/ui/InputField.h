#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace Platform {

// Editable text. A tap gives it the keyboard; Enter, Escape, Tab or a tap elsewhere ends the edit.
class InputField : public Selectable {
public:
    NAMED_MEMBER_ENUM(ContentType, int, Standard, Integer, Alphanumeric, Ascii);

    InputField();

    Handle<Text> textComponent;
    // Active while the field is empty.
    Handle<SceneObject> placeholder;
    // In characters; 0 for none.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    // Shows dots, and cannot be copied from.
    bool isPassword = false;
    // Shift and Enter start a new line.
    bool multiLine = false;
    bool readOnly = false;
    FIELDS_AFTER(Selectable, _text, textComponent, placeholder, characterLimit, contentType, isPassword, multiLine,
                 readOnly);

    // Also for changes made by code.
    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;
    // Enter in a field of one line, after the edit has ended: what a form's own button would do.
    Listeners<> onSubmit;
    // Characters that the content type turned away, so that a screen can say what the field takes.
    Listeners<> onRefused;

    const std::string& GetText() const { return _text; }
    // Drops what the limit and the content type do not allow.
    void SetText(const std::string& text);
    // The grey words of the empty field; often a name the player typed, so never read as markup.
    void SetHint(std::string text);

    bool IsFocused() const { return !_listeners.empty(); }
    static bool IsAnyFocused();
    void Focus();
    void EndEdit();

    bool Takes(Interest interest) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { _Show(); }
    void OnDisable() override;

private:
    void OnLateFrame() override { _Show(); }

    void _OnKey(Key key, bool withShift);
    void _OnAnyPress(Pointer pointer);
    bool _Accepts(char32_t character) const;
    void _ReplaceSelection(const std::string& text);
    void _Erase(int direction);
    void _CopySelection() const;
    void _MoveCaret(int position, bool extendsSelection);
    int _CaretAt(Vec2 screenPoint) const;
    int _CaretOnLine(int lineStep) const;
    void _Show();

    std::string _text;
    std::string _composition;
    int _caret = 0;
    int _selectionStart = 0;
    double _blinkStart = 0;
    std::vector<Ref<Job>> _listeners;
};

}  // namespace Platform
