#pragma once

#include "common/Prelude.h"
#include "data/user/UserGuild.h"

namespace Platform {
class Image;
class RawImage;
class Slider;
class Text;
class Sprite;
}  // namespace Platform

namespace MrlApp::Parts {
class ActionGuild;
}  // namespace MrlApp::Parts

// The guild top screen's panels that show the guild itself: its base info, its news and its facilities.
namespace MrlApp::Scenes::Guild {

using GuildRefresh = Callback<void(Ref<Types::Guild::UserGuild>)>;

class GuildBaseInfo : public Component {
public:
    void Initialize(const GuildRefresh& refreshCallback, const Ref<Parts::ActionGuild>& action, bool isMemebr,
                    const Callback<>& deleteCallback);
    void SetData(const Ref<Types::Guild::UserGuild>& info);

    // The gauge of the level: its share of the way to the next one. Nothing to go gives 0.
    static float GaugeOf(const Types::Guild::UserGuild& info);

    GuildRefresh RefreshCallback;
    Callback<> DeleteCallback;

private:
    void OnDestroy() override;
    void OnSecession();
    void SecessionExecute();
    Routine SecessionAction();
    void _TellLeft();
    void _OnIDCopy();

    bool isInitialized = false;
    bool _isMember = false;
    Ref<Parts::ActionGuild> GuildAction;
    Ref<Types::Guild::UserGuild> _Info;
    Ref<Job> _thumbnail;
};

class GuildNews : public Component {
public:
    void Initialize(const GuildRefresh& refreshCallback, const Ref<Parts::ActionGuild>& action);
    void SetData(const Ref<Types::Guild::UserGuild>& info);

    // One line a log, oldest first as sent, each ending with a line break.
    static std::string NewsText(const Types::Guild::UserGuild& info);

    GuildRefresh RefreshCallback;

private:
    bool isInitialized = false;
    Ref<Parts::ActionGuild> GuildAction;
};

// One facility row. Its icon is the row's child named for the facility's type.
class Privilege : public Object {
public:
    Privilege(Handle<SceneObject> obj, Ref<Parts::ActionGuild> action, GuildRefresh updateCallback, bool isMemebr);

    void SetData(const Ref<Types::Guild::Facility>& faci);
    void OnOpenUpgrade();

    Handle<SceneObject> baseObj;
    Ref<Types::Guild::Facility> faci;

private:
    Ref<Parts::ActionGuild> _Action;
    GuildRefresh _UpdateCallback;
};

class GuildTokuten : public Component {
public:
    static constexpr int RowCount = 9;

    void Initialize(const GuildRefresh& refreshCallback, const Ref<Parts::ActionGuild>& action, bool isMember);
    void SetData(Ref<Types::Guild::UserGuild> info);

    // The row's picture for a facility type; the empty text for any other.
    static std::string IconName(Types::Guild::FacilityType type);

    GuildRefresh RefreshCallback;

    std::vector<Ref<Privilege>> PrivilegeList;

private:
    void OnDestroy() override;

    bool isInitialized = false;
    bool IsMember = false;
    Ref<Parts::ActionGuild> GuildAction;
};

}  // namespace MrlApp::Scenes::Guild
