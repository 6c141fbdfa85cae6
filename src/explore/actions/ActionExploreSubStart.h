#pragma once

#include "explore/actions/ActionExplore.h"

namespace MrlApp::Parts::ExploreSub {

// Begins an explore, or resumes the running one. A new start is checked here first: the check point, the deck, the
// entry conditions and the EP; a resume only asks the server again.
class ActionExploreSubStart : public ActionExplore::SubExploreAction {
public:
    ActionExploreSubStart(int checkPointId, int deckNo, int accessorySetNo, bool isContinueExplore)
        : _checkPointId(checkPointId),
          _deckNo(deckNo),
          _accessorySetNo(accessorySetNo),
          _isContinueExplore(isContinueExplore) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
    // Takes the reply as the step does once it has come.
    void Apply(const Ref<Response::Explore::ExploreStart>& reply);

    // The entry conditions, each met when its expression is empty.
    static bool CheckStartCondOtomoUnits(const Master::CheckPoint::GoConditionData& cond,
                                         const std::vector<Ref<UserOtomo>>& otomos);
    static bool CheckStartCondOtomoKinds(const Master::CheckPoint::GoConditionData& cond,
                                         const std::vector<Ref<UserOtomo>>& otomos);
    static bool CheckStartCondOtomoAttributes(const Master::CheckPoint::GoConditionData& cond,
                                              const std::vector<Ref<UserOtomo>>& otomos);
    static bool CheckStartCondOtomoCharacters(const Master::CheckPoint::GoConditionData& cond,
                                              const std::vector<Ref<UserOtomo>>& otomos);
    static bool CheckStartCondAccessories(const Master::CheckPoint::GoConditionData& cond);
    static bool CheckStartCondHaveItems(const Master::CheckPoint::GoConditionData& cond);

    // A bare number asks whether the id is listed, "a op b" compares how often a is listed with b, and -1 is true.
    // With condNum above 0, at least that many listed ids must be among the bare numbers found.
    static bool CheckCondition(const Master::Expression& cond, const std::vector<int>& condIds, int condNum);
    // Where the expression holds -1, no id may be listed twice.
    static bool CheckDuplicateCondition(const Master::Expression& cond, const std::vector<int>& condIds);

private:
    void _CheckSaveData() const;
    void _CheckCP();
    Routine _CheckExploreStart();

    int _checkPointId;
    int _deckNo;
    // Chosen on the departure screen; the server knows it already.
    [[maybe_unused]] int _accessorySetNo;
    bool _isContinueExplore;
    OceanType _oceanType = OceanType::Normal;
    Ref<Master::CheckPoint> _mstCheckPoint;
    std::string _errorStringInput = "入力エラー";
    std::string _errorStringEpShortage = "EPが足りません";
    std::string _errorStringNotFoundCP = "指定のチェックポイントは存在しません";
    std::string _errorStringNotFoundOtomo = "出撃可能なおともがいません";
    std::string _errorStringGoCondition = "進入条件を満たしていません";
};

}  // namespace MrlApp::Parts::ExploreSub
