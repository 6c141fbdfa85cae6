#pragma once

#include "common/Prelude.h"
#include "help/HelpModalList.h"
#include "ui/bases/ToExploreUIModal.h"

namespace Common::Loader {
class LoadOperation;
}  // namespace Common::Loader

namespace Platform {
class RawImage;
class ScrollView;
class Template;
class Text;
}  // namespace Platform

namespace MrlApp::Scenes::Global {

struct HelpDetailArgument : SceneArgument {
    HelpModalList::History History;
    std::vector<Ref<HelpModalList::HelpMainData>> LinkWord;
    Callback<void(const HelpModalList::History&)> ActionEnd;
    int SortOrder = 0;
};

// One help entry: title, picture and text, in which glossary words are highlighted and lead to their entry on
// the same page. Only the help list opens it.
class HelpModaDetail : public Explore::ToExploreUIModal {
public:
    struct HelpLinkData {
        std::string word;
        // Where the word starts in the shown text, in characters, marks counted.
        int index = 0;
        int helpId = 0;
    };
    // A text and its links, as the page shows them.
    struct MarkedText {
        std::string text;
        std::vector<HelpLinkData> links;
    };

    static constexpr auto AssetBundleName = "downloads/help/scenes/modal_help_ui_details.ab";
    static constexpr auto SceneName = "modal_help_ui_details";
    static constexpr auto CanvasName = "CV_modal_help_ui_details";
    static constexpr auto ImageBundle = "downloads/help/images/help_img.ab";
    static constexpr auto LinkPrefab = "linkbtn";
    static constexpr auto LinkOpen = "<color=#0000eeee>";
    static constexpr auto LinkClose = "</color>";
    static constexpr bool isHistoryOn = false;

    static void Create(const HelpModalList::History& history,
                       const std::vector<Ref<HelpModalList::HelpMainData>>& LinkWordList,
                       const Callback<void(const HelpModalList::History&)>& action, int sortOrder);

    // Turns "[word]" and "[#0123word]" into highlighted words with their targets in the glossary.
    static MarkedText CheckLinkWord(const std::string& text,
                                    const std::vector<Ref<HelpModalList::HelpMainData>>& glossary);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void CreateHelpPage(const Ref<HelpModalList::HelpMainData>& entry);
    Routine UpdateModal();
    void _PlaceLinks();
    void _ClearLinks();
    void LinkPress(int key);
    Routine _ChangePage(Ref<HelpModalList::HelpMainData> entry);
    void BtnFuncClose();

    Ref<HelpDetailArgument> _argument;
    HelpModalList::History History;
    int page = 0;
    Handle<SceneObject> _canvas;
    Handle<Text> text_title;
    Handle<Text> text_help;
    Handle<RawImage> img_banner;
    Handle<ScrollView> sclRect;
    Ref<Common::Loader::LoadOperation> ImageData;
    Ref<Template> _linkPrefab;
    std::vector<HelpLinkData> _links;
    std::vector<Handle<SceneObject>> _linkButtons;
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Global
