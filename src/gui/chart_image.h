#pragma once
#include <functional>
#include <string>

#include "app/chart_images.h"
#include "chart_file.h"

class QChartView;

namespace orvex {

// Gives the chart view the context menu "Kép mentése…" (PNG or SVG, by a file dialog) and
// "Kép másolása" (a picture on the clipboard, for pasting into a report). A picture is saved only
// where `allowed` agrees (it refuses the project file, and says so). `describe` gives the title
// the picture carries (place and period) and the name the dialog suggests.
void AddChartImageMenu(QChartView& view, std::function<bool(const std::string&)> allowed,
                       std::function<TChartImage()> describe);

}  // namespace orvex
