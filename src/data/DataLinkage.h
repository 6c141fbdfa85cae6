#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

NAMED_ENUM(AccountType, int, None = -1, Talvora, Yahoo, Google, Twitter, Facebook, Trial, UnRegisted, Line, Sm, Pl,
           Siwa);

// The names of the kinds of account link, as ids in the title's texts.
struct DataLinkage {
    static bool isAvailableAccountType(int accountType);
    // Throws for a type that is not available.
    static int getAccountTypeToTextId(int accountType);
};

}  // namespace MrlApp::Types
