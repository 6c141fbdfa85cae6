#pragma once

#include "core/scenes/SceneModal.h"
#include "data/ListboxData.h"
#include "ui/lists/RefineData.h"

namespace Platform {
class Dropdown;
class Toggle;
}  // namespace Platform

namespace MrlApp::Parts::UI {

struct ModalRefineArgment : SceneArgument {
    void SetUpdate(bool isUpdate, Ref<RefineData> data) {
        IsUpdate = isUpdate;
        Data = std::move(data);
    }

    RefineDispType DispType{};
    int SortOrder = 0;
    // The player changed something and confirmed.
    bool IsUpdate = false;
    // Null unless confirmed.
    Ref<RefineData> Data;
};

// Edits one screen's list filter. Only a confirmation saves it.
class ModalRefine : public SceneModal {
public:
    using DispType = RefineDispType;

    // One screen's categories, in the order of their toggles.
    struct CategoryField : Object {
        std::vector<RefineData::CategoryType> categories;
        FIELDS(categories);
    };

    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_refine_00.ab";
    static constexpr auto SceneName = "modal_refine_00";
    static constexpr auto CanvasName = "CV_Modal_Refine_00";
    static constexpr int PeriodToggleMax = 2, CategoryToggleMax = 8;

    FIELDS(_CategoryTable);

    // `actionEnd` gets a ModalRefineArgment.
    static void Create(DispType dispType, const SceneArgument::Handler& actionEnd, int sortOrder);
    // The screen's saved filter.
    static Ref<RefineData> GetRefineData(DispType dispType);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupPeriod();
    void _SetupCategory();
    Routine _SetupRoot();
    void _SetupButtons();
    void _AddToggle(const Handle<Toggle>& toggle, int flag, bool isOn, void (ModalRefine::*action)(int, bool));

    void _ActionPeriodToggle(int flag, bool isOn);
    void _ActionCategoryToggle(int flag, bool isOn);
    void _ActionRoot(int index);
    void _ActionEnter();
    void _ActionReset();

    int _RootIndexToListBoxIndex(int root) const;
    int _ListBoxIndexToRootIndex(int index) const;

    // By DispType.
    std::vector<Ref<CategoryField>> _CategoryTable;

    Ref<ModalRefineArgment> _sceneArg;
    Ref<RefineData> _data;
    Ref<ListboxData> _listBox;
    std::vector<Handle<Toggle>> _toggles;
    Handle<Dropdown> _rootDropdown;
    bool _isUpdate = false;
};

}  // namespace MrlApp::Parts::UI
