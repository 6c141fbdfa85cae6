#pragma once

#include "common/Prelude.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

// Never log `svkey` or `user_key`: they are the player's credentials.
struct UserAccount : SaveDataBase {
    bool isLogin = false;
    // The login key.
    std::string svkey;
    // Empty until the player is registered.
    std::string user_key;
    std::string view_id;
    int is_name = 0;
    bool is_linkaged = false;
    // A new account keeps it until the player has chosen the avatar's look, in whatever later life that is.
    bool isLookToChoose = false;
    FIELDS_AFTER(SaveDataBase, svkey, user_key, view_id, is_name, is_linkaged, isLookToChoose);
    int platformNo = 0;

    bool IsRegistUser() const { return !user_key.empty(); }
    bool IsLogin() const { return IsRegistUser() && isLogin; }
    bool IsSetNickname() const { return is_name == 1; }
    bool IsLinkaged() const { return is_linkaged; }
};

}  // namespace MrlApp::Types
