#pragma once
#include <stdexcept>
#include <string>

namespace orvex {

// How a failure is shown. A warning is the everyday case: input refused, a reply that is no
// data, a transfer that failed. An error is a fault of the program itself.
enum class TSeverity { Warning, Error };

// Whose name heads the message box: the window's title, "Hiba" for a failed transfer (the
// service or the network, not the user, went wrong), or the program's bare name for faults.
enum class TCaption { Window, Failure, Program };

// Every failure that reaches the user carries a UTF-8 message meant to be shown as it is, and
// says how it wants to be shown; each front end has one place that shows it (the window's guard
// around every handler, orvex-cli's main).
class TOrvexError : public std::runtime_error {
 public:
  explicit TOrvexError(const std::string& message, TSeverity severity = TSeverity::Warning,
                       TCaption caption = TCaption::Window)
      : std::runtime_error(message), Severity(severity), Caption(caption) {}

  TSeverity Severity;
  TCaption Caption;
};

// A transfer that failed: the service's words or the network's reason.
inline TOrvexError TransferError(const std::string& message) {
  return TOrvexError(message, TSeverity::Warning, TCaption::Failure);
}

}  // namespace orvex
