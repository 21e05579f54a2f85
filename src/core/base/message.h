#pragma once
#include <functional>
#include <string_view>

namespace orvex {

// How a lower floor tells the user something on its own (text, caption); app/ connects it to
// the window's message box.
using TMessageFn = std::function<void(std::string_view text, std::string_view caption)>;

}  // namespace orvex
