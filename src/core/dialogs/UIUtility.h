#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/DataType.h"

namespace MrlApp::Parts::UI {

class UIUtility {
public:
    // Lets a routine wait until a dialog or a fade calls back:
    //
    //     const auto wait = UIUtility::CreateWaitProcedure();
    //     ModalCommon::Create(message, {}, true, 0, wait->EndModal());
    //     co_await wait;
    class WaitProcedure : public Awaitable {
    public:
        bool IsDone() const override { return !_isWait; }
        Routine Wait();
        void Reset();

        void CallbackEndAction() { _isWait = false; }
        void CallbackEndModal(Ref<SceneArgument> arg);
        void CallbackEndInt(int arg);
        // Those three, bound to this handle.
        Callback<> EndAction() { return Bind(this, &WaitProcedure::CallbackEndAction); }
        SceneArgument::Handler EndModal() { return Bind(this, &WaitProcedure::CallbackEndModal); }
        Callback<void(int)> EndInt() { return Bind(this, &WaitProcedure::CallbackEndInt); }

        // What was handed back: a dialog's argument, null unless it is a T; or a number.
        template <class T = SceneArgument>
        Ref<T> Argument() const {
            return _argument.As<T>();
        }
        std::optional<int> IntArgument() const { return _intArgument; }

    private:
        bool _isWait = true;
        Ref<SceneArgument> _argument;
        std::optional<int> _intArgument;
    };

    static Ref<WaitProcedure> CreateWaitProcedure() { return Make<WaitProcedure>(); }

    // Fills the "before_after" view below the object, if it has one, with a currency's icon and two amounts.
    static void SetBeforeAfterParams(const Handle<SceneObject>& parentObj, DataType type, int beforeNum, int afterNum);
    static void SetBeforeAfterOneParams(const Handle<SceneObject>& obj, DataType type, int num);
};

}  // namespace MrlApp::Parts::UI
