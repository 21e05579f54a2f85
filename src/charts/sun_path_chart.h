#pragma once
#include <memory>

#include "views/sun_path_views.h"

class QChartView;

namespace orvex {

// The sun-path diagram, for the window's horizon page and orvex-cli horizon --plot alike: the
// terrain filled below its line, the user's profile over it, the month paths with their hour
// marks, and what a horizon hides in red.
std::unique_ptr<QChartView> MakeSunPathView();
// The same chart, empty, in a view of the window.
void SetUpSunPathView(QChartView& view);
// Replaces whatever the view showed with `chart`; the view must have a chart.
void FillSunPathView(QChartView& view, const TSunPathChart& chart);

}  // namespace orvex
