#pragma once

#include <filesystem>
#include <string_view>

#include "platform/base/Files.h"

#ifndef MIRREL_WORKTREE_FROM_PROGRAMS
#error "Only sources given MIRREL_WORKTREE_FROM_PROGRAMS in their CMakeLists.txt may ask where the worktree lies"
#endif

namespace Worktree {

// A folder of the worktree that built the running program, found from the program's folder. A path compiled in
// would differ between worktrees and keep the objects that read it out of the shared compiler cache.
inline std::filesystem::path Folder(std::string_view below) {
    return (std::filesystem::path(Platform::Files::ProgramFolder()) / MIRREL_WORKTREE_FROM_PROGRAMS / below)
        .lexically_normal();
}

}  // namespace Worktree
