#pragma once

#include <string>
#include <string_view>

namespace common {

// Windows-1250 text in capitals: ASCII letters and the Polish letters
// ą ę ł ń ó ś ź ż; every other byte is left as it is (so ć stays small).
std::string upperPolish(std::string_view cp1250);

}  // namespace common
