#include "common/NotYet.h"
#include "companions/actions/ActionOtomo.h"

namespace MrlApp::Parts {

namespace {

// Ends the run as a failure, so that no screen takes it for done.
struct MissingStep : MirrelActionMany::SubAction {
    explicit MissingStep(std::string className) : className(std::move(className)) {}

    Routine UpdateAction(Ref<MirrelOperation>) override {
        NotYet(className);
        throw ActionException(MirrelActionResultCode::NgNotUsed, {});
    }

    std::string className;
};

}  // namespace

void ActionOtomo::GetDeck(OtomoDeckType) { _AddSubAction(Make<MissingStep>("ActionOtomoSubGetDeck")); }
void ActionOtomo::CopyDeck(OtomoDeckNoType, OtomoDeckNoType) {
    _AddSubAction(Make<MissingStep>("ActionOtomoSubCopyDeck"));
}
void ActionOtomo::SetDeck(OtomoDeckNoType, int, int) { _AddSubAction(Make<MissingStep>("ActionOtomoSubSetDeck")); }
void ActionOtomo::AutoDeck(OtomoDeckNoType, AutoType) { _AddSubAction(Make<MissingStep>("ActionOtomoSubAutoDeck")); }
void ActionOtomo::EndDeck() { _AddSubAction(Make<MissingStep>("ActionOtomoSubEndDeck")); }

}  // namespace MrlApp::Parts
