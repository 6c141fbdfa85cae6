#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// A part of the user data that has its own entry in the local save.
struct SaveDataBase : Object {
    int hashID = 0;
    FIELDS(hashID);
    // Changed since it was last written.
    bool isModify = false;
    // Holds current data.
    bool isValid = false;

    SaveDataBase() { UpdateHash(); }

    void UpdateHash() { hashID = _identity; }
    void SetModify() {
        isModify = true;
        UpdateHash();
    }
    void ResetModify() { isModify = false; }

private:
    static inline int _lastIdentity = 0;
    int _identity = ++_lastIdentity;
};

}  // namespace MrlApp::Types
