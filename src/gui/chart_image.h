#pragma once
#include "chart_file.h"

class QChartView;

namespace orvex {

// Gives the chart view the context menu "Kép mentése…" (PNG or SVG, by a file dialog) and
// "Kép másolása" (a picture on the clipboard, for pasting into a report).
void AddChartImageMenu(QChartView& view);

}  // namespace orvex
