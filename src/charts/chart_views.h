#pragma once
#include <QSize>
#include <QString>
#include <vector>

#include "views/chart_point.h"
#include "views/day_views.h"
#include "views/generation_views.h"

class QBarSet;
class QChartView;
class QObject;
class QXYSeries;

namespace orvex {

// The core's chart points into a line, a scatter series or a bar set, as the window shows
// them: a bar's category is its X value (a whole day, or an hour with one decimal), the label
// of a point is its value mark.
void SetChartPoints(QObject& series, const std::vector<TChartPoint>& points);

// The core's month, day and plane chart into a view made by MakeChartView of that kind, the way
// the window's pages fill theirs.
void FillChartView(QChartView& view, const TMonthChart& chart);
void FillChartView(QChartView& view, const TDayChart& chart);
void FillChartView(QChartView& view, const TPlaneChart& chart);
void FillChartView(QChartView& view, const TYearChart& chart);
void FillChartView(QChartView& view, const TClimateChart& chart);

// A picture of a view of its own (MakeChartView) at `size` pixels, PNG or SVG by the name's
// ending: laid out at that size off the screen, then saved as SaveChartImage saves.
void SaveChartPicture(QChartView& view, const QString& path, QSize size);

// The hover text of a day of the month chart: the day, its radiation and mean temperature.
// Empty for an index that is no day of the chart.
QString MonthDayToolTip(const QBarSet& radiation, const QXYSeries& temperature, int index);

}  // namespace orvex
