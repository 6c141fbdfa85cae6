#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Scenes::Global {

// The dialog for failures at system level. It stands outside the scene changer, and only one is up at a time.
class SceneSystemErrorConfirm : public SceneModal {
public:
    enum class Type { Box, Confirm };
    // All but Normal are reported to the server before the buttons work.
    enum class ExType { Normal, ServerError, ClientError };
    enum class KindType { None = -1, Ok, Yes = Ok, No, Body, End };

    class SceneArgument : public Scenes::SceneArgument {
    public:
        SceneArgument(SceneSystemErrorConfirm::Type type, SceneSystemErrorConfirm::ExType exType,
                      std::string sendString);

        // An empty text is not stored; an empty action is.
        void SetKind(KindType kindType, const std::string& text, const Callback<>& action = {});
        void SetSelect(KindType kindType) { Select = kindType; }
        // Of the same type, with no key or text that is missing here.
        bool Equals(const Ref<Object>& other) const;
        int HashCode();

        SceneSystemErrorConfirm::Type Type;
        SceneSystemErrorConfirm::ExType ExType;
        OrderedMap<KindType, std::string> Strings;
        OrderedMap<KindType, Callback<>> Actions;
        KindType Select = KindType::None;
        std::string SendString;

    private:
        int _uniqueID = 0;
    };

    // From Create until a button is pressed.
    static inline Ref<SceneArgument> UrgentSceneArgument;

    // A button's action runs once the dialog is gone. While another dialog is up these return false, and none of
    // their actions ever runs. The end action is only kept with the argument: no button runs it.
    static bool CreateOneButton(const std::string& bodyText, const std::string& okText, const Callback<>& okAction,
                                const Callback<>& endAction = {}, ExType exType = ExType::Normal,
                                const std::string& sendString = {});
    static bool CreateTwoButton(const std::string& bodyText, const std::string& yesText, const std::string& noText,
                                const Callback<>& yesAction, const Callback<>& noAction,
                                const Callback<>& endAction = {}, ExType exType = ExType::Normal);
    static bool Create(const Ref<SceneArgument>& argument);

private:
    void OnDestroy() override;
    void PreStart() override;
    Routine StartCoroutine() override;
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;

    void _SetupButton(const Handle<SceneObject>& canvas, const Ref<SceneArgument>& argument, std::string_view findName,
                      KindType kindType);
    void _OnButton(const Ref<SceneArgument>& argument, KindType kindType);
    // Static: the button's action comes after the dialog has gone, with its scene.
    static Routine OnButtonCoroutine(Ref<Platform::Scene> scene, Callback<> action);

    std::vector<Handle<Button>> _buttons;
};

}  // namespace MrlApp::Scenes::Global
