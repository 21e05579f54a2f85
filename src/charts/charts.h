#pragma once
#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class QAbstractBarSeries;
class QBarSet;
class QChart;
class QChartView;
class QWidget;
class QXYSeries;

namespace orvex {

// Gives each chart view of the window (Chart1 .. Chart6) its chart, axes and named series
// (Series1 .. Series25) when the view is first shown or first used (BuiltChart). Bar series of
// the design are bar sets here: a stacked pair of bar series is one stacked Qt series with two
// sets.
void BuildCharts(QWidget& window);

// Runs `build` once: on the view's first show, or on the first BuiltChart() of it if that comes
// sooner.
void BuildWhenShown(QChartView& view, std::function<void(QChartView&)> build);
// The view's chart, built now if it was waiting to be shown.
QChart& BuiltChart(QChartView& view);
// Runs `fill` on the view now, or once its chart is built if it is still waiting; a later fill
// before then takes the place of an earlier one (a fill gives the chart's whole content).
void FillWhenBuilt(QChartView& view, std::function<void(QChartView&)> fill);

// The chart view (Chart1 .. Chart6) whose design has the series of that name, or nullptr.
const char* ChartOfSeries(std::string_view series);

// The climate chart's series, one per plane: the horizontal first, then the vertical planes
// facing 0, 30, ... 330 degrees.
inline constexpr const char* ClimateSeriesNames[] = {
    "Series13", "Series14", "Series15", "Series16", "Series17", "Series18", "Series19",
    "Series20", "Series21", "Series22", "Series23", "Series24", "Series25"};

// The charts the window shows that can also be drawn on their own: the month (Chart1), the
// day (Chart2) and the plane chart of the generation page (Chart4).
enum class TChartKind { Month, Day, Plane };

// A chart view of its own, not in any window, with the chart the window gives that kind: the
// same design of titles, colours, axes, series and marks.
std::unique_ptr<QChartView> MakeChartView(TChartKind kind);

// The series or bar set with that objectName in any chart of the window, or nullptr.
QObject* FindChartSeries(QWidget& window, const QString& name);
// The same in the chart of one view.
QObject* FindChartSeries(QChartView& view, const QString& name);

// Replace the values of a series in place and fit the automatic axes to the new data. A bar
// set also gives the category labels of its axis; a line over bar categories is drawn at the
// categories, point i at category i. `marks` are the value marks of the points, shown where
// the series has marks; an empty text shows none.
void SetXYPoints(QXYSeries& series, const QList<QPointF>& points,
                 const std::vector<QString>& marks = {});
// On a chart of the hours of a day, `firstHour` is the time of the first bar (PVGIS stamps the
// hours at :10): the axis then reads whole hours and the bars stand at their real time.
void SetBarValues(QBarSet& set, const QList<qreal>& values, const QStringList& categories,
                  const std::vector<QString>& marks = {},
                  std::optional<double> firstHour = std::nullopt);

// The category labels a bar set was given by SetBarValues, one per bar.
QStringList BarCategories(const QBarSet& set);

// The value marks a series or bar set shows now, in point order.
QStringList SeriesMarkTexts(QObject& series);

// Fixes the limits of the chart's axis on that side (Qt::AlignLeft, AlignRight, AlignBottom);
// later data no longer moves them.
void FixAxisRange(QChartView& view, Qt::Alignment side, double minimum, double maximum);

// Hit tests at a position of the view's viewport: the index of the bar of `set` or of the
// point of `series` under it, or -1.
int BarIndexAt(QChartView& view, QBarSet& set, QPointF position);
int PointIndexAt(QChartView& view, QXYSeries& series, QPointF position, qreal radius);

// Reports pointer movement over a chart view and clicks on it, with the index that a hit test
// finds (-1 when the pointer is over nothing).
class TChartPointer : public QObject {
 public:
  TChartPointer(QChartView& view, std::function<int(QPointF)> hitTest,
                std::function<void(int)> onMove, std::function<void(int)> onClick);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<int(QPointF)> HitTest_;
  std::function<void(int)> OnMove_;
  std::function<void(int)> OnClick_;
};

}  // namespace orvex
