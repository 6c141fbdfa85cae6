/*
 * Gives each growth request of ActionOtomo a step that stands for it and ends in failure. Calling
 * a method only queues the step; nothing is reported until the action is executed. The step then
 * passes its class name to NotYet and throws with NgNotUsed. The companion and item arguments are
 * not used.
 */
#include "common/NotYet.h"
#include "companions/actions/ActionOtomo.h"

namespace MrlApp::Parts {

namespace {

// Ends the run as a failure, so that no screen takes it for done.
struct MissingStep : MirrelActionMany::SubAction {
    explicit MissingStep(std::string className) : className(std::move(className)) {}

    Routine UpdateAction(Ref<MirrelOperation>) override {
        NotYet(className);
        // A step that returned normally would count as done, and the caller would look for a
        // result that was not produced.
        throw ActionException(MirrelActionResultCode::NgNotUsed, {});
    }

    std::string className;
};

}  // namespace

void ActionOtomo::GetTrainingTop() { _AddSubAction(Make<MissingStep>("ActionOtomoSubTrainingTop")); }
void ActionOtomo::GetStrengthenMaterials(const Ref<UserOtomo>&) {
    _AddSubAction(Make<MissingStep>("ActionOtomoSubStrengthenMaterials"));
}
void ActionOtomo::Strengthen(const Ref<UserOtomo>&, const UserItems&) {
    _AddSubAction(Make<MissingStep>("ActionOtomoSubStrengthen"));
}
void ActionOtomo::GetRankupMaterials(const Ref<UserOtomo>&) {
    _AddSubAction(Make<MissingStep>("ActionOtomoSubRankupMaterials"));
}
void ActionOtomo::Rankup(const Ref<UserOtomo>&, const UserItems&) {
    _AddSubAction(Make<MissingStep>("ActionOtomoSubRankup"));
}
void ActionOtomo::GetSkillRankupMaterials(const Ref<UserOtomo>&, const Ref<UserSkill>&) {
    _AddSubAction(Make<MissingStep>("ActionOtomoSubSkillRankupMaterials"));
}
void ActionOtomo::SkillRankup(const Ref<UserOtomo>&, const Ref<UserSkill>&, const UserItems&) {
    _AddSubAction(Make<MissingStep>("ActionOtomoSubSkillRankup"));
}

}  // namespace MrlApp::Parts
