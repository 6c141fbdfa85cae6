/*
 * Declares the dialog in which the player chooses a look. Create packs the result handler and the
 * sort order into one Argument and adds the scene with it.
 */
#pragma once

#include "tutorial/ModalTutorial.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts::Tutorial {

// The choice of a look. Its result is a SelectAvatarType.
class ModalTutorial01 : public ModalTutorial {
public:
    enum class SelectAvatarType { Unkown, Boy, Girl, Custom };

    static constexpr auto AssetBundleName = "downloads/tutorial/scenes/modal_tutorial_01.ab";
    static constexpr auto SceneName = "modal_tutorial_01";

    static void Create(const ResultHandler& resultAction, int sortOrder) {
        AddScene<ModalTutorial01>(Make<Argument>(resultAction, sortOrder));
    }

private:
    Routine Setup() override;
    Routine _ShowOwnLook();
    void _SetupChoice(std::string_view path, SelectAvatarType type);
    // The type travels as std::any, so a by-value any_cast has to name SelectAvatarType exactly;
    // asking for an int would throw std::bad_any_cast.
    Routine _OnSelect(std::any type);
    Routine _OnOk();

    SelectAvatarType _selectType = SelectAvatarType::Unkown;
    Handle<Button> _okButton;
    OrderedMap<SelectAvatarType, Handle<SceneObject>> _selectFrames;
};

}  // namespace MrlApp::Parts::Tutorial
