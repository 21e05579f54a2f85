#pragma once
#include <functional>
#include <string>

#include "chart_file.h"

class QChartView;

namespace orvex {

// Gives the chart view the context menu "Kép mentése…" (PNG or SVG, by a file dialog) and
// "Kép másolása" (a picture on the clipboard, for pasting into a report). A picture is saved only
// where `allowed` agrees (it refuses the project file, and says so).
void AddChartImageMenu(QChartView& view, std::function<bool(const std::string&)> allowed);

}  // namespace orvex
