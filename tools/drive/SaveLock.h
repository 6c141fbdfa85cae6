#pragma once

#include <sys/types.h>

#include <string>

namespace Drive {

// Another process that holds the write lock of the save, as a second copy of the game or a backup tool may. It lets
// go when told, or when this process ends.
class SaveLock {
public:
    // Holds that save's lock at once, unless the path is empty.
    explicit SaveLock(const std::string& path = {});
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    // Returns once the other process holds the lock; throws when it cannot take it.
    void Hold(const std::string& path);
    void LetGo();

private:
    pid_t _process = -1;
    int _release = -1;
};

}  // namespace Drive
