#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

struct ModalTitleRegulationArgument : TitleDialogArgument<> {
    enum class RegulationViewType { List, Detail };
    enum class ViewType { List, Notice, Riyoukiyaku, Privacypolicy, Right, LawSettlement, LawBusiness };

    ModalTitleRegulationArgument(int sortOrder, RegulationViewType firstView, ViewType page)
        : TitleDialogArgument(nullptr, sortOrder), FirstView(firstView), Page(page) {}

    RegulationViewType FirstView;
    ViewType Page;
};

// The legal notations: a list, and a page for each.
class ModalTitleUIRegulation : public TitleDialog<ModalTitleUIRegulation, ModalTitleRegulationArgument> {
public:
    static constexpr auto SceneName = "modal_title_ui_regulation";
    static constexpr auto CanvasName = "CV_modal_title_ui_regulation";
    using RegulationViewType = ModalTitleRegulationArgument::RegulationViewType;
    using ViewType = ModalTitleRegulationArgument::ViewType;

    // Opened on a page, it has no way back to the list.
    static void Create(int sortOrder, RegulationViewType firstView, ViewType viewType) {
        Open(sortOrder, firstView, viewType);
    }

private:
    Routine SetUp() override;
    void SetView(RegulationViewType menuType, ViewType type);
};

}  // namespace MrlApp::Scenes::Title
