#pragma once

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>

#include "platform/base/Files.h"

namespace Testing {

// Another program that holds the save in exclusive mode, as `sqlite3` does for whoever opens it to look: SQLite
// then cannot read the log beside the file.
class ExclusiveHolder {
public:
    explicit ExclusiveHolder(const std::string& path) : _said(path + ".holder") {
        _process = popen(fmt::format("sqlite3 '{}' > '{}'", path, _said).c_str(), "w");
        if (!_process) return;
        std::fputs("PRAGMA locking_mode=EXCLUSIVE;\nBEGIN EXCLUSIVE;\nSELECT 'held';\n", _process);
        std::fflush(_process);
        for (int wait = 0; wait < 500 && !IsHolding(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ~ExclusiveHolder() { LetGo(); }

    bool IsHolding() const { return Platform::Files::Read(_said).value_or("").find("held") != std::string::npos; }

    void LetGo() {
        if (!_process) return;
        std::fputs("ROLLBACK;\n.quit\n", _process);
        pclose(std::exchange(_process, nullptr));
    }

private:
    std::string _said;
    FILE* _process = nullptr;
};

}  // namespace Testing
