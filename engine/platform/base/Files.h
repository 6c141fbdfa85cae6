#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Files {

// Nothing when the file cannot be read.
std::optional<std::string> Read(const std::string& path);
// Makes the folder and those above it that are missing, owner-only, as the files in them are. Throws std::system_error.
void MakeFolders(const std::string& folder);
// Replaces the file in one step, owner-only, and makes its folders. Throws std::system_error.
void Write(const std::string& path, std::string_view bytes);
// Adds to the end of the file, which it creates owner-only, with its folders. Throws std::system_error.
void Append(const std::string& path, std::string_view bytes);
// True for a relative name that cannot leave its folder: no "..", no leading "/", no backslash.
bool IsSafeRelativePath(std::string_view path);
// The folder of the running program.
std::string ProgramFolder();

}  // namespace Platform::Files
