#pragma once

#include "companions/list/ItemDataList_OtomoMenuCom.h"

namespace MrlApp::Scenes::Otomo {

// The companions of a list screen: filtered by where they stand, and in sale mode only those on sale now.
class OtomoItemList : public ItemDataList_OtomoMenuCom {
public:
    OtomoItemList(int type, int refine);

    // Keeps the descending flag.
    void ClearData(int type, int refine);
    // False when it was so already.
    bool SetSellMode(bool isSellMode);

    // Attack is raid attack, for a raid party.
    bool IsRaidMode = false;

protected:
    void _UpdateDisplayList() override;
    bool _isRefineData(const Ref<Object>& data) const override;

private:
    bool _isSellMode = false;
};

}  // namespace MrlApp::Scenes::Otomo
