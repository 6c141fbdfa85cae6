#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "platform/ui/Button.h"

namespace MrlApp::Parts::UI {

struct UICommonMessageArgument : SceneArgument {
    UICommonMessageArgument(std::string message, int sortOrder) : Message(std::move(message)), SortOrder(sortOrder) {}

    std::string Message;
    int SortOrder;
    // The hub menu stays open under it, as under a refusal that speaks of what the open menu shows.
    bool IsMenuKept = false;
    // The count of presses when it was asked for: a word a later tap asks for is that tap's answer.
    std::int64_t AskedAtPress = 0;
    // A tap while it stands hurries it on.
    bool IsHurriedByTap = false;
};

// What a word said over a screen leaves in sight there: `kept`, what it speaks of, as her figure on an island's map
// or a herb's count in stock; `frame`, the screen's own buttons and panels, which the word moved off those does not
// land on. Screen points, y up.
struct WordSight {
    static constexpr float Gap = 12;

    std::vector<Rect> kept;
    std::vector<Rect> frame;
    // How far a word moved off what it keeps in sight stands from it, in screen pixels: a list that fills its panel
    // leaves only a narrow band above the panel's buttons.
    float gap = Gap;
    // A word moved under what it keeps in sight takes the middle of the room down to the next panel, as between the
    // battle's figures, which bob as they stand, and its ribbon.
    bool isCentredBelow = false;

    // Each by what of it shows now, as a row half scrolled out of its list; one not in sight counts for nothing.
    void Keep(const SceneObject* part);
    void Avoid(const SceneObject* part);
};

// A short message that removes itself. It blocks no touches.
class UICommonMessage : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/message_ui_00.ab";
    static constexpr auto SceneName = "message_ui_00";
    static constexpr auto CanvasName = "cv_message_ui00";
    // A text of this many lines stays that much longer.
    static constexpr int AddWaitCount = 3;
    static constexpr float AddWaitSecond = 1;

    // While another message is loading or up this one waits for it to go, and its `actionEnd` runs once it
    // has been shown: messages show one at a time, in the order they were asked for. A word with no `actionEnd`
    // that is up or waiting already is not said again; one up that a later tap asks for again stands its time anew.
    // One with no `actionEnd` that is up goes at once for a word that a later tap asks for, so that each tap's
    // answer shows as it is tapped.
    static void Create(const std::string& message, const SceneArgument::Handler& actionEnd, int sortOrder);
    // The same word without closing the hub menu, which any other scene's start folds: a refusal of a tap off what
    // the open menu shows must leave that menu there.
    static void CreateOverMenu(const std::string& message, int sortOrder);
    // A word that a flow waits on while the screen takes no touches, as a new quest's before its supplies: a tap goes
    // to hurrying it on, where it was lost under the blocker while the word ran its time.
    static void CreateHurriedByTap(const std::string& message, const SceneArgument::Handler& actionEnd, int sortOrder);
    // A word that no longer holds, as "Pick a look first" once a look is picked, goes at once if it is up, and is
    // not said if it waits.
    static void Withdraw(const std::string& message);
    // The word is up, or waits its turn.
    static bool IsSaying(const std::string& message) { return _IsUpOrWaiting(message); }
    // A grey button's word on what it waits for: it goes once the button lights, as when the pick it asked for has
    // been made, where it stood on for its full time over the lit button.
    static void SayWhileGrey(const Handle<Button>& button, const std::string& message, int sortOrder);
    // While `owner` lives, a word moves off what `sight` names, under it or over it, as a word on the farm moves off
    // her. The one named last that is up counts; a screen under a dialog is not up and gives none. One that is up but
    // keeps nothing in sight yet, as a map whose figure is still to stand, has the word wait to move until it does.
    using SightOf = std::function<std::optional<WordSight>()>;
    static void KeepInSight(const Handle<Object>& owner, SightOf sight);

private:
    static bool _IsUpOrWaiting(const std::string& message);
    static void _HoldAgainIfUp(const std::string& message);
    static Routine _ShowInTurn();
    static Routine _WithdrawOnceLit(Handle<Button> button, std::string message);
    static void _Ask(const Ref<UICommonMessageArgument>& argument);
    static std::optional<WordSight> _KeptInSight();
    Routine StartCoroutine() override;
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _AnimWaitCoroutine();
    Routine _GoOnTap();
    bool _StandClearOfMyAvatar(const Handle<SceneObject>& screen);
    Routine _StandClearOfMyAvatarOnceShown(Handle<SceneObject> screen);
    Routine _KeepClearOnFarm(Handle<SceneObject> screen);

    bool _isViewLifted = false;

    // The scene changer keeps one copy of a scene, so a second message would be refused while the first stands.
    static inline std::deque<Ref<UICommonMessageArgument>> _waiting;
    static inline Ref<Job> _showing;
    // The words of the last one added, which stands while the scene does.
    static inline std::string _addedMessage;
    // Whether the one added gives way to a later tap's word: none waits on its end.
    static inline bool _addedGivesWay = false;
    static inline std::int64_t _addedAtPress = 0;
    // A later tap asked for the word that is up: it stands its time again from then.
    static inline bool _isAskedAgain = false;
    struct Sight {
        Handle<Object> owner;
        SightOf sight;
    };
    static inline std::vector<Sight> _sights;
};

}  // namespace MrlApp::Parts::UI
