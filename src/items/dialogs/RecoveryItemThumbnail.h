#pragma once

#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Parts::UI {

struct RecoveryBulkItem;

// An item card that tells what the item recovers, and how many are left.
class RecoveryItemThumbnail : public ItemThumbnail00 {
public:
    using ItemThumbnail00::ItemThumbnail00;

    // "+20".
    static std::string PlusText(int recoveryNum);

    // Null shows a blank.
    void SetData(const Ref<RecoveryBulkItem>& item);
    void Update(const RecoveryBulkItem& item);
    void SetNullData() override;
};

}  // namespace MrlApp::Parts::UI
