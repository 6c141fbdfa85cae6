#pragma once

#include "ui/lists/PagedDialog.h"

namespace MrlApp::Scenes::Explore {

// The base of a dialog with a few large pages, which the derived dialog fills itself.
class ModalPageCom : public PagedDialog {
public:
    static constexpr auto DDDataName = "otomo_menu";

    ModalPageCom();

protected:
    // After every page change.
    virtual void UpDatePage(int /*nowpage*/) {}

    void initComBuf(int thumnaliType);
    // `pageMax` holds until the pages are next counted from GetListCount.
    Routine _SetupScrollView(MrlScrollRect::PageUpdate scrollPageUpdate, int pageMax);
    void SetSelectPage(int pageNo);
    void UpdatePagerBtn() override;

    // The choice is neither saved nor applied: the derived dialog reads it.
    void SetDropDownFunc();
    void InitDropDownName();
    int GetDDIndex() const { return _dd_index; }
    void _SceneDelete(bool isHome);

    Ref<ItemListArgument> _sceneArg;

private:
    Routine BuildPage(int page) override;

    int _dd_index = 0;
};

}  // namespace MrlApp::Scenes::Explore
