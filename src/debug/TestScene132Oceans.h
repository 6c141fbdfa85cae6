/*
 * Holds the state of a choice made in three steps, in slots that are created once and refilled at
 * each press. A slot joins a master record with the player's own record and a flag that drives its
 * button. The user records are shared by Ref with _oceanResult, so what a search changes there
 * shows through the slots as well.
 */
#pragma once

#include "actions/OceanActions.h"
#include "common/Prelude.h"
#include "platform/scene/Template.h"

namespace Platform {
// A declaration is enough here, since the header just names the type inside a Handle.
class Button;
}  // namespace Platform

namespace MrlApp::Tests {

// The player's oceans, one button each, with the islands and check points of the chosen one: a search
// there, and an explore started at the chosen check point.
class TestScene132Oceans : public Component {
public:
    // Tied to the scene: _Start requires a button for each number, so raising this to 13 also
    // needs a BTN_Island13.
    static constexpr int IslandSlots = 12;
    static constexpr int CheckPointSlots = 10;

    struct SelectIsland : Object {
        explicit SelectIsland(int number) : no(number) {}
        bool isBtn = false;
        int no = 0;
        Ref<Response::UserIsland> uIsland;
        Ref<Master::Island> mIsland;
    };

    struct SelectCheckPoint : Object {
        explicit SelectCheckPoint(int number) : no(number) {}
        bool isBtn = false;
        int no = 0;
        Ref<SelectIsland> selectIsland;
        Ref<Response::UserCheckPoint> uCP;
        Ref<Master::CheckPoint> mCP;
    };

    static inline const std::string _oceanInfoStr =
        "『{0}』\n島数 : {1} / {2}\n島発見率 : {3}\nギルド特典発見率 : {4}\n所持海図数 : {5}\n所持双眼鏡数 : {6}";

    Ref<Template> _prefabButton;
    FIELDS(_prefabButton);

    TestScene132Oceans();

    void _CreateButton(const Handle<SceneObject>& parentObj, Vec3 btnPos, const Ref<Master::Ocean>& mOcean,
                       const Ref<Response::UserOcean>& uOcean);
    void _OnOceanButtonAction(const Ref<Master::Ocean>& mOcean, const Ref<Response::UserOcean>& uOcean);
    void _OnIslandButtonAction(const Ref<SelectIsland>& selectIsland);
    void _OnCheckPointButtonAction(const Ref<SelectCheckPoint>& selectCP);

private:
    void OnBegin() override;
    Routine _Start();
    Routine _SearchIslandCoroutine(Ref<Master::Ocean> mOcean, Ref<Response::UserOcean> uOcean);
    Routine _ExploreStartCoroutine(Ref<SelectCheckPoint> selectCP);
    void _SetSelectCP(Ref<SelectCheckPoint> selectCP);

    int _guildSearchRate = 0;
    // The search listener of the ocean now shown, kept so that the next ocean can remove it.
    Ref<Job> _searchButtonDisposable;
    Ref<ActionGetOceanArea::ActionResult> _oceanResult;
    std::vector<Ref<SelectIsland>> _selectIslands;
    std::vector<Ref<SelectCheckPoint>> _selectCPs;
    // Null while nothing is chosen. Change it through _SetSelectCP, or the start button will not
    // follow.
    Ref<SelectCheckPoint> _rpSelectCP;
    Handle<Button> _goStart;
};

}  // namespace MrlApp::Tests
