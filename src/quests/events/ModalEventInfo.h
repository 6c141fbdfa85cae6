#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/GameText.h"
#include "data/master/Event.h"

namespace MrlApp::Scenes::Quest {

struct ModalEventInfoArgument : SceneArgument {
    Ref<Master::Event> MData;
    bool IsJoin = false;
    int SortOrder = 0;
    // The opener's event texts; null when the dialog loads its own.
    Ref<TextList> TextList;
};

// An event's title and description, and while it is open the way to its quest list.
class ModalEventInfo : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_event_ui_details_info.ab";
    static constexpr auto SceneName = "modal_event_ui_details_info";
    static constexpr auto CanvasName = "CV_modal_event_ui_details_info";
    // The fitted window: no lower than its ribbon, close button and button need, and this far inside the screen's
    // top and foot, for the ribbon above it and the button below.
    static constexpr float MinHeight = 300;
    static constexpr float ScreenMargin = 40;
    // Between the box's edge and its words, and between the words and the note.
    static constexpr float TextGap = 10;

    static void Create(int eventId, int sortOrder, const SceneArgument::Handler& actionEnd);
    static void Create(const Ref<Master::Event>& mData, bool isJoin, int sortOrder,
                       const SceneArgument::Handler& actionEnd, const Ref<TextList>& textList);

    // The title over the description, with the server's markup turned into ours.
    static std::string InfoText(const Master::Event& event);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupInfo();
    void _SetupButton();
    void _SetupNote();
    void _FitWindow();
    void _OnClose();
    void _OnJoinEvent();
    bool _IsRaid() const;
    bool _IsOverItsList() const;
    int _TakenOfItsList() const;
    void _SceneDelete();

    Ref<ModalEventInfoArgument> _sceneArg;
    Ref<TextList> _textList = Make<TextList>();
    bool _isDeleted = false;
};

}  // namespace MrlApp::Scenes::Quest
