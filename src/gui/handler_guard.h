#pragma once
#include <QString>
#include <functional>

#include "app/version.h"

class QWidget;

namespace orvex {

// The application title: the task bar name and the caption of the standard error box.
inline constexpr const char* ApplicationTitle = ProgramName;

// The standard error box: critical icon, the application title as caption, the message.
void ShowErrorBox(QWidget* parent, const QString& message);

class TOrvexError;

// A failure meant for the user, in the box it asks for: its icon and its caption.
void ShowFailure(QWidget* parent, const TOrvexError& failure);

// Runs one event handler of the window. An exception that escapes it ends the action and is
// shown in the standard error box; the program goes on with whatever state was reached.
void RunGuarded(QWidget* parent, const std::function<void()>& handler) noexcept;

}  // namespace orvex
