#pragma once

#include "guild/GuildPanels.h"
#include "guild/GuildParts.h"

namespace Platform {
class InputField;
class ScrollView;
}  // namespace Platform

namespace MrlApp::Parts::UI {
struct WordSight;
}

namespace MrlApp::Scenes::Guild {

// The board tab: four rows recycled over the posts, a page more loaded at the end, posting and deleting.
class GuildKeijiban : public Component {
public:
    static constexpr int RowPitch = 202;
    static constexpr int ContentPadding = 44;
    static constexpr int FirstRowY = -30;
    static constexpr int RowViews = 4;

    void Initialize(const GuildRefresh& refreshCallback, const Ref<Parts::ActionGuild>& action);
    void SetData(const Ref<Types::Guild::UserGuild>& info = {});

    // The first post that the rows show at a normalized position, for a viewport's height.
    static int FirstVisible(float y, int posts, float viewportHeight);

    GuildRefresh RefreshCallback;

private:
    void OnDestroy() override;
    Routine GetBoardData(int offset);
    void UpdateDetailsSize();
    void UpdateScroll(Vec2 position);
    void _OnInputMessage();
    void WriteResult(std::vector<Ref<Types::Guild::Board>> boards, int allBoardsNum);
    void DeleteBoard(Ref<Types::Guild::Board> board);
    Routine DeleteBoardAction(Ref<Types::Guild::Board> board);
    std::optional<Parts::UI::WordSight> _WordSight() const;

    bool isInitialized = false;
    Ref<Parts::ActionGuild> GuildAction;
    std::vector<Ref<GuildUIBoard>> boardViewList;
    std::vector<Ref<Types::Guild::Board>> boardList;
    Handle<Platform::ScrollView> _ScrollRect;
    Handle<SceneObject> details, viewport;
    bool isNextSearching = false;
    int MaxBoadrdNum = 0;
    Vec2 LoastPos{0, 1};
    Ref<Job> _loading;
};

// The board's first page after a post, and how many posts the board holds.
using BoardWritten = Callback<void(std::vector<Ref<Types::Guild::Board>>, int)>;

// Writes a post.
class ModalGuildUIInput : public GuildDialog {
public:
    static constexpr auto AssetBundleName = "downloads/guild/scenes/modal_guild_ui_input.ab";
    static constexpr auto SceneName = "modal_guild_ui_input";
    static constexpr auto CanvasName = "CV_modal_guild_ui_input";
    static constexpr int CountLimit = 50;

    static void Create(const BoardWritten& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void _OnWrite();
    Routine AddBoardAction();

    BoardWritten EndCallback;
    Ref<Parts::ActionGuild> _MrlGuildAction;
    Handle<Platform::InputField> IF_InputBG;
    Handle<Platform::Text> _TX_Input_num;
};

}  // namespace MrlApp::Scenes::Guild
