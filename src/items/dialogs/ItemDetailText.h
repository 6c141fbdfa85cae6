#pragma once

#include "items/dialogs/ModalItemDetail.h"

namespace MrlApp::Parts::UI {

// The description of a farm item: its main text, its flag text with the item's live values, and notes.
//
// A flag text may hold "%CT0%" and "%FL0%" (a counter, a flag), "%COST%" (the feed), "%AP%" (the cost of watering)
// and formulas in braces, in which "now" is the server's time. What cannot be worked out is left blank.
class ItemDetailText {
public:
    // The owned item may be null.
    ItemDetailText(ModalItemDetail::DispType display, Ref<IItemDataData> entry, Ref<FarmItem> master,
                   Ref<UserFarmItem> owned)
        : _display(display), _entry(std::move(entry)), _master(std::move(master)), _owned(std::move(owned)) {}

    std::string Build();
    // Whether the text last built goes stale within a second.
    bool HasCountdown() const { return _hasCountdown; }

    static std::string TimeLeft(std::int64_t limit);

private:
    std::string _GetDesc() const;
    std::string _GetDescF();

    std::string _FillTemplate(std::string text) const;
    std::string _FillFormulas(std::string_view text) const;
    std::string _FillCounters(std::string_view text, bool isOperand) const;
    std::string _Calculate(std::string_view formula) const;
    std::string _WateringCost() const;

    std::string _StoredNotes();
    std::string _PlacedNotes();
    std::string _OtomoNotes() const;
    std::string _ExpiryNote() const;
    std::string _GetDescClicked();
    bool _IsClicked() const;
    void _RefreshPlacedItem() const;

    ModalItemDetail::DispType _display;
    Ref<IItemDataData> _entry;
    Ref<FarmItem> _master;
    Ref<UserFarmItem> _owned;
    bool _hasCountdown = false;
};

}  // namespace MrlApp::Parts::UI
