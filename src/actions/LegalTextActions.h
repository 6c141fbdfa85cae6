#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

// These hand their texts out through the operation, whose result stays Unexecuted on success.

class ActionGetAgreeText : public MirrelActionBase {
public:
    struct Response;
    struct ActionResult : MirrelActionResult {
        std::string bodyText;
    };

    // Empty after a failure.
    std::string GetBodyText(const Ref<MirrelOperation>& operation) const;

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    std::string APIName = "sm_get_agree_text.php";
};

class ActionGetSCLawText : public ActionGetAgreeText {
public:
    ActionGetSCLawText() { APIName = "sm_get_sclaw_text.php"; }
};

// The five texts of the title's manual.
class ActionGetVariousNotations : public MirrelActionBase {
public:
    struct Response;
    struct ActionResult : MirrelActionResult {
        std::string tos, pp, cr, pm, st;

        void Import(const Response& reply);
    };

    // Null after a failure.
    Ref<ActionResult> GetResult(const Ref<MirrelOperation>& operation) const {
        return operation->GetResult<ActionResult>();
    }

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
