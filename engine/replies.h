#pragma once
// Fixed replies that more than one handler gives.
#include <string_view>

namespace replies {
inline constexpr std::string_view kNotUnderstood =
    "I don't understand that command. Type 'help' for available commands.";
}
