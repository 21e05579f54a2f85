#pragma once
#include <stdexcept>
#include <string>

namespace orvex {

// Every failure that reaches the user carries a UTF-8 message meant to be shown as it is.
class TOrvexError : public std::runtime_error {
 public:
  explicit TOrvexError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace orvex
