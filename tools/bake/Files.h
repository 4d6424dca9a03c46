#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

// Throws std::runtime_error when the file cannot be read.
std::string ReadFile(const Path& path);
// Makes the folders and replaces the file in one step, so that no other process sees half of it. A file that already
// holds these bytes is left alone.
void WriteFile(const Path& path, std::string_view bytes);
// The files with that extension directly in the folder, sorted; none when there is no such folder.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension);

std::string Sha256(std::string_view bytes);

} // namespace bake
