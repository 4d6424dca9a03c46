#pragma once

#include <map>
#include <string>

namespace bake {

// An uncompressed archive of these files (name to bytes). The same files always give the same bytes.
std::string Zip(const std::map<std::string, std::string>& files);

} // namespace bake
