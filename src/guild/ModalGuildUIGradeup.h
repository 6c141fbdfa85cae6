#pragma once

#include "guild/GuildPanels.h"
#include "guild/GuildParts.h"

#include <string>

namespace Platform {
class Button;
class Dropdown;
class Slider;
}  // namespace Platform

namespace MrlApp::Scenes::Guild {

// Puts guild tickets into one facility, and stays open to show its new state.
class ModalGuildUIGradeup : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_gradeup.ab";
    static constexpr auto SceneName = "modal_guild_ui_gradeup";
    static constexpr auto CanvasName = "CV_modal_guild_ui_gradeup";

    static void Create(const Callback<>& actionEnd, int sortOrder, const Ref<Types::Guild::Facility>& faci,
                       const Ref<Parts::ActionGuild>& action, const GuildRefresh& updateCallback,
                       Types::Guild::FacilityType iconType);

    // The counts the picker offers: 0 up to what is owned and still needed; only 0 when nothing can go in.
    static std::vector<int> TicketChoices(int owned, int nextInvest);
    // The share of the next level already paid; full when there is nothing to pay.
    static float GaugeOf(const Types::Guild::Facility& faci);
    static int GetFacilityDescliption(Types::Guild::FacilityType type);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void SetData();
    void _OnNumSelect(int index);
    std::string _InvestedWords(int tickets, int levelBefore) const;
    std::string _UseRefusedWords() const;
    Routine UseGuildTicket();
    Routine _OnClose();

    Callback<> EndCallback;
    Ref<Types::Guild::Facility> _facility;
    Ref<Parts::ActionGuild> _Action;
    GuildRefresh _UpdateCallback;
    std::vector<int> _choices;
    Handle<Platform::Button> _BTN_useBtn;
    Handle<Platform::Dropdown> _DD_num;
    Handle<Platform::Slider> _Ticket_gauge;
};

}  // namespace MrlApp::Scenes::Guild
