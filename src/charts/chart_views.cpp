#include "chart_views.h"

#include "base/messages.h"

#include <QApplication>
#include <QBarSet>
#include <QChartView>
#include <QLocale>
#include <QXYSeries>
#include <array>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "chart_file.h"
#include "charts.h"

namespace orvex {

namespace {

QObject& SeriesOf(QChartView& view, const char* name) {
  QObject* series = FindChartSeries(view, QString::fromLatin1(name));
  if (!series)
    throw std::logic_error("FillChartView: " + view.objectName().toStdString() + " has no " + name);
  return *series;
}

}  // namespace

void SetChartPoints(QObject& series, const std::vector<TChartPoint>& points) {
  std::vector<QString> marks;
  marks.reserve(points.size());
  for (const TChartPoint& point : points) marks.push_back(QString::fromStdString(point.Label));
  if (auto* xy = qobject_cast<QXYSeries*>(&series)) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const TChartPoint& point : points) list.append(QPointF(point.X, point.Y));
    SetXYPoints(*xy, list, marks);
  } else if (auto* set = qobject_cast<QBarSet*>(&series)) {
    // A bar's category is its X value: the day of the month, the hour of the day.
    QList<qreal> values;
    QStringList categories;
    // Labels, not amounts: a year reads 2010, never 2,010.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (const TChartPoint& point : points) {
      values.append(point.Y);
      // Whole days stay whole; hours of a day keep one decimal, enough to tell them apart.
      categories.append(point.X == std::round(point.X) ? locale.toString(qint64(point.X))
                                                       : locale.toString(point.X, 'f', 1));
    }
    SetBarValues(*set, values, categories, marks,
                 points.empty() ? std::nullopt : std::optional<double>(points.front().X));
  }
}

void FillChartView(QChartView& view, const TMonthChart& chart) {
  SetChartPoints(SeriesOf(view, "Series1"), chart.Radiation);
  SetChartPoints(SeriesOf(view, "Series2"), chart.Temperature);
}

void FillChartView(QChartView& view, const TDayChart& chart) {
  // The day page's chart, or the smaller one beside the month chart.
  const bool side = view.objectName() == QLatin1String("Chart3");
  SetChartPoints(SeriesOf(view, side ? "Series6" : "Series3"), chart.Direct);
  SetChartPoints(SeriesOf(view, side ? "Series7" : "Series4"), chart.Diffuse);
  SetChartPoints(SeriesOf(view, side ? "Series8" : "Series5"), chart.Temperature);
}

void FillChartView(QChartView& view, const TPlaneChart& chart) {
  // An empty chart keeps the axes it had.
  if (chart.ValueMax > 0) FixAxisRange(view, Qt::AlignLeft, 0, chart.ValueMax);
  if (chart.AngleMax > 0) FixAxisRange(view, Qt::AlignBottom, 0, chart.AngleMax);
  SetChartPoints(SeriesOf(view, "Series10"), chart.Given);
  SetChartPoints(SeriesOf(view, "Series9"), chart.Computed);
}

void FillChartView(QChartView& view, const TYearChart& chart) {
  SetChartPoints(SeriesOf(view, "Series11"), chart.Years);
  SetChartPoints(SeriesOf(view, "Series12"), chart.Mean);
}

void FillChartView(QChartView& view, const TClimateChart& chart) {
  static_assert(std::size(ClimateSeriesNames) == std::tuple_size_v<decltype(chart.Planes)>);
  for (size_t p = 0; p < chart.Planes.size(); ++p)
    SetChartPoints(SeriesOf(view, ClimateSeriesNames[p]), chart.Planes[p]);
}

void SaveChartPicture(QChartView& view, const QString& path, QSize size) {
  CheckChartImageName(path);
  // Laid out as on the screen, but never put there: the view, its viewport and the chart take
  // the size only when the view is shown and its posted events have run.
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.resize(size);
  view.show();
  QApplication::processEvents();
  SaveChartImage(view, path);
}

QString MonthDayToolTip(const QBarSet& radiation, const QXYSeries& temperature, int index) {
  const QStringList days = BarCategories(radiation);
  if (index < 0 || index >= radiation.count() || index >= days.size()) return {};
  const QLocale locale;
  QStringList lines{QString::fromStdString(Msg(TMsg::ChartDayTip, days[index].toStdString())),
                    radiation.label() + QStringLiteral(": ") +
                        locale.toString(radiation.at(index), 'f', 2) + QStringLiteral(" kWh/m2")};
  if (index < temperature.count())
    lines.append(temperature.name() + QStringLiteral(": ") +
                 locale.toString(temperature.at(index).y(), 'f', 1) + QStringLiteral(" °C"));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace orvex
