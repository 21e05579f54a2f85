#pragma once
#include <QString>
#include <functional>

#include "app/main_view.h"

class QWidget;

namespace orvex {

// Runs `work` on a worker thread while a modal progress dialog ("done / total" and a "Mégse"
// button) keeps the window painted and answering. Returns when `work` has returned; an
// exception from `work` is thrown again here, on the calling thread.
void RunWithProgressDialog(QWidget* parent, const QString& text, int total,
                           const std::function<void(TProgress&)>& work);

}  // namespace orvex
