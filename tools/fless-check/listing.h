#pragma once

#include <string>
#include <vector>

namespace flesscheck {

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items);

} // namespace flesscheck
