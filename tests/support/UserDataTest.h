#pragma once

#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "platform/storage/LocalStore.h"
#include "support/EngineTest.h"

namespace Testing {

// Gives the game an empty user data, and an empty store in memory.
class UserDataTest : public EngineTest {
public:
    UserDataTest() {
        LocalStore::Close();
        MrlApp::GameManager::UserData = user;
    }
    ~UserDataTest() override {
        MrlApp::GameManager::UserData = nullptr;
        LocalStore::Close();
    }

    const Ref<MrlApp::UserData> user = Make<MrlApp::UserData>();
};

}  // namespace Testing
