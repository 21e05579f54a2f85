#pragma once
#include <functional>

class QWidget;

namespace orvex {

// Runs `work` once, when `widget` is first shown (before the show is handled further); not if
// the widget is destroyed first.
void RunOnFirstShow(QWidget& widget, std::function<void()> work);

// Runs `work` once, after the top-level `window` has first been exposed and its first paint
// handled: for what need not delay the window's appearance. Installed before the window is
// shown; `work` does not run if the window is destroyed first.
void RunAfterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace orvex
