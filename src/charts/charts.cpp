#include "charts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsItem>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QToolTip>
#include <QValueAxis>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/messages.h"

namespace orvex {

namespace {

enum class TSeriesKind { Bar, StackedBar, Line, Points };
enum class TAxisSide { Left, Right };

struct TSeriesDesign {
  const char* Name;
  TSeriesKind Kind;
  TAxisSide Side;
  std::optional<TMsg> Title;
  QColor Marks;  // background of the value marks; no colour: marks hidden
  QColor Colour = {};
  const char* Label = nullptr;  // a title that needs no translation ("30°"), when Title is none
};

// A title of the design in the language of the interface; none is empty.
QString TitleText(const std::optional<TMsg>& title) {
  if (!title) return {};
  const std::string_view text = Text(*title);
  QString result =
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toHtmlEscaped();
  // A long title keeps its unit on a line of its own: on a small screen the chart elides the
  // title's end, and the unit is what must not go. A note after the unit ("[hK] (…)") goes to
  // a line of its own for the same reason, and then the unit moves down only when the line it
  // ends is itself long ("Degree-hours [hK]", not "Fokóra [hK]").
  constexpr qsizetype LongTitle = 24, LongLine = 14;
  if (result.size() <= LongTitle) return result;
  const qsizetype note = result.indexOf(QStringLiteral("] ("));
  const qsizetype unitLineEnd = note > 0 ? note + 1 : result.size();
  const qsizetype unit = result.lastIndexOf(QStringLiteral(" ["), unitLineEnd - 1);
  if (note > 0) result.replace(note + 1, 1, QStringLiteral("<br>"));
  if (unit > 0 && result.at(unitLineEnd - 1) == u']' && (note < 0 || unitLineEnd > LongLine))
    result.replace(unit, 1, QStringLiteral("<br>"));
  return result;
}

// One palette for every chart, safe for the colour-blind (Okabe and Ito): direct radiation
// orange, diffuse blue, temperature black.
const QColor DirectColour(0xE6, 0x9F, 0x00);
const QColor DiffuseColour(0x00, 0x72, 0xB2);
const QColor TemperatureColour(Qt::black);

struct TAxisDesign {
  std::optional<TMsg> Title;
  std::optional<double> Min;
  std::optional<double> Max;
  bool Grid = true;
  bool DashedGrid = false;
  const char* LabelFormat = nullptr;  // Qt's own when not given
  int TickCount = 0;                  // Qt's own when not given
  // Starts near the smallest value rather than at zero, so that values a few per cent apart
  // look different; the axis title says so.
  bool FromNearSmallest = false;
  // At most this many labelled ticks after a refit (0: as many as Qt's nice numbers give). Qt
  // cuts a label to "…" where the axis's height shared among its ticks is below a line of text.
  int MostTicks = 0;
};

struct TChartDesign {
  const char* Name;
  bool Legend;
  std::vector<TSeriesDesign> Series;
  TAxisDesign Left;
  TAxisDesign Right;
  TAxisDesign Bottom;       // a value axis; charts with bars get a category axis instead
  int CategoryLabels = 16;  // at most this many labels under the bars
  bool HourAxis = false;    // bars are the hours of a day: labelled 0 to 24 at their real time
};

// The climate page: a line per plane over the months, the horizontal one black and the twelve
// bearings round the colour circle (hue = bearing), so neighbouring facades look alike.
TChartDesign ClimateChartDesign() {
  const auto& Names = ClimateSeriesNames;
  static const char* const Bearings[] = {"0°",   "30°",  "60°",  "90°",  "120°", "150°",
                                         "180°", "210°", "240°", "270°", "300°", "330°"};
  TChartDesign design{"Chart6", true,
                      {},       {TMsg::ChartClimateAxis, 0.0, {}, true, false, "%.0f"},
                      {},       {TMsg::ChartMonthAxis, 1.0, 12.0, true, false, "%.0f", 12}};
  design.Series.push_back(
      {Names[0], TSeriesKind::Line, TAxisSide::Left, TMsg::ChartHorizontal, {}, TemperatureColour});
  for (int p = 0; p < 12; ++p)
    design.Series.push_back({Names[p + 1],
                             TSeriesKind::Line,
                             TAxisSide::Left,
                             std::nullopt,
                             {},
                             QColor::fromHsv(p * 30, 220, 210),
                             Bearings[p]});
  return design;
}

const std::vector<TChartDesign>& ChartDesigns() {
  static const std::vector<TChartDesign> designs = {
      {"Chart1",
       true,
       {{"Series1", TSeriesKind::Bar, TAxisSide::Left, TMsg::ChartRadiation, QColor(255, 240, 200),
         DirectColour},
        {"Series2", TSeriesKind::Line, TAxisSide::Right, TMsg::ChartTemperature,
         QColor(235, 235, 235), TemperatureColour}},
       {TMsg::ChartMonthRadiationAxis, 0.0, {}, true, false},
       {TMsg::ChartMonthTemperatureAxis, {}, {}, false, false},
       {TMsg::ChartMonthDayAxis, {}, {}, true, false}},
      {"Chart2",
       true,
       {{"Series3", TSeriesKind::StackedBar, TAxisSide::Left, TMsg::ChartDirect, {}, DirectColour},
        {"Series4",
         TSeriesKind::StackedBar,
         TAxisSide::Left,
         TMsg::ChartDiffuse,
         {},
         DiffuseColour},
        {"Series5",
         TSeriesKind::Line,
         TAxisSide::Right,
         TMsg::ChartTemperature,
         {},
         TemperatureColour}},
       {TMsg::ChartRadiationAxis, {}, {}, true, false},
       {TMsg::ChartTemperatureAxis, {}, {}, false, false},
       {TMsg::ChartHourAxis, {}, {}, true, false},
       13,
       true},
      {"Chart3",
       true,
       {{"Series6",
         TSeriesKind::StackedBar,
         TAxisSide::Left,
         TMsg::ChartDirectShort,
         {},
         DirectColour},
        {"Series7",
         TSeriesKind::StackedBar,
         TAxisSide::Left,
         TMsg::ChartDiffuseShort,
         {},
         DiffuseColour},
        {"Series8",
         TSeriesKind::Line,
         TAxisSide::Right,
         TMsg::ChartTemperatureShort,
         {},
         TemperatureColour}},
       // Beside the month chart there is room for the units only: the legend names the series.
       {TMsg::ChartRadiationUnitAxis, 0.0, {}, true, false},
       {TMsg::ChartTemperatureUnitAxis, {}, {}, false, false, nullptr, 0, false, 4},
       {},
       7,
       true},
      {"Chart4",
       true,
       {{"Series9", TSeriesKind::Line, TAxisSide::Left, TMsg::ChartModelValues, {}, DiffuseColour},
        {"Series10",
         TSeriesKind::Points,
         TAxisSide::Left,
         TMsg::ChartGivenValues,
         {},
         DirectColour}},
       {TMsg::ChartPlaneValueAxis, 0.0, 1000.0, true, false},
       {},
       {TMsg::ChartAngleAxis, 0.0, 360.0, true, false}},
      {"Chart5",
       true,
       {{"Series11", TSeriesKind::Bar, TAxisSide::Left, TMsg::ChartDegreeHours, {}, DiffuseColour},
        {"Series12", TSeriesKind::Line, TAxisSide::Left, TMsg::ChartMean, {}, TemperatureColour}},
       {TMsg::ChartYearsDegreeHoursAxis, {}, {}, true, false, "%.0f", 0, true},
       {},
       {TMsg::ChartYearAxis, {}, {}, true, false}},
      ClimateChartDesign(),
  };
  return designs;
}

// One value mark: its text on a rounded box, standing above its point.
class TMarkItem : public QGraphicsItem {
 public:
  TMarkItem(const QString& text, const QColor& background, QGraphicsItem* parent)
      : QGraphicsItem(parent), Text_(text), Background_(background) {
    Font_.setPointSizeF(Font_.pointSizeF() * 0.8);
    const QRectF textBox = QFontMetricsF(Font_).boundingRect(text);
    const qreal width = textBox.width() + 6, height = textBox.height() + 2;
    Box_ = QRectF(-width / 2, -height - 4, width, height);
    setZValue(1000);
  }

  const QString& Text() const { return Text_; }
  bool InPlot = false;  // within the plot area; drawn unless an earlier mark covers it
  QRectF boundingRect() const override { return Box_.adjusted(-1, -1, 1, 1); }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
    painter->setPen(QPen(Qt::gray));
    painter->setBrush(Background_);
    painter->drawRoundedRect(Box_, 4, 4);
    painter->setPen(Qt::black);
    painter->setFont(Font_);
    painter->drawText(Box_, Qt::AlignCenter, Text_);
  }

 private:
  QString Text_;
  QColor Background_;
  QFont Font_;
  QRectF Box_;
};

// The value marks of one series, with the texts the model gives for its points. Qt Charts has
// no per-point label text, so they are items of the chart kept over their points as the plot
// area and the axes change.
class TSeriesMarks : public QObject {
 public:
  static constexpr char ObjectName[] = "SeriesMarks";

  TSeriesMarks(QChart& chart, QAbstractSeries& series, QColor background, QObject& owner)
      : QObject(&owner), Chart_(chart), Series_(series), Background_(std::move(background)) {
    setObjectName(QString::fromLatin1(ObjectName));
    connect(&chart, &QChart::plotAreaChanged, this, [this] { Place(); });
    for (QAbstractAxis* axis : chart.axes())
      if (auto* values = qobject_cast<QValueAxis*>(axis))
        connect(values, &QValueAxis::rangeChanged, this, [this] { Place(); });
  }

  static TSeriesMarks* Of(QObject& owner) {
    return dynamic_cast<TSeriesMarks*>(
        owner.findChild<QObject*>(QString::fromLatin1(ObjectName), Qt::FindDirectChildrenOnly));
  }

  QStringList Texts() const {
    QStringList texts;
    for (const TMark& mark : Items_) texts.append(mark.Item->Text());
    return texts;
  }

  // Anchors in the series' own coordinates; an empty text shows no mark.
  void Set(const QList<QPointF>& anchors, const std::vector<QString>& texts) {
    for (TMark& mark : Items_) delete mark.Item;
    Items_.clear();
    for (qsizetype i = 0; i < anchors.size() && i < qsizetype(texts.size()); ++i) {
      if (texts[size_t(i)].isEmpty()) continue;
      Items_.push_back({anchors[i], new TMarkItem(texts[size_t(i)], Background_, &Chart_)});
    }
    Place();
  }

 private:
  // The items are the chart's children and go with it; they are deleted here only when new
  // marks replace them, while the chart surely lives.
  struct TMark {
    QPointF Anchor;
    TMarkItem* Item;
  };
  QChart& Chart_;
  QAbstractSeries& Series_;
  QColor Background_;
  std::vector<TMark> Items_;

  void Place() {
    const QRectF plot = Chart_.plotArea();
    for (TMark& mark : Items_) {
      const QPointF at = Chart_.mapToPosition(mark.Anchor, &Series_);
      mark.Item->setPos(at);
      mark.Item->InPlot = Series_.isVisible() && at.x() >= plot.left() && at.x() <= plot.right();
    }
    HideCoveredMarks(Chart_);
  }

  // Marks of all series of a chart, earlier ones first: a mark that would overlap one already
  // drawn is left out, so a full month stays readable instead of becoming one band of boxes.
  static void HideCoveredMarks(QChart& chart) {
    std::vector<QRectF> drawn;
    for (QGraphicsItem* child : chart.childItems()) {
      auto* mark = dynamic_cast<TMarkItem*>(child);
      if (!mark) continue;
      const QRectF box = mark->mapRectToParent(mark->boundingRect());
      const bool free =
          mark->InPlot && std::none_of(drawn.begin(), drawn.end(),
                                       [&](const QRectF& other) { return other.intersects(box); });
      mark->setVisible(free);
      if (free) drawn.push_back(box);
    }
  }
};

QValueAxis* MakeValueAxis(const TAxisDesign& design) {
  auto* axis = new QValueAxis;
  axis->setTitleText(TitleText(design.Title));
  axis->setGridLineVisible(design.Grid);
  if (design.LabelFormat) axis->setLabelFormat(QString::fromLatin1(design.LabelFormat));
  if (design.TickCount > 0) axis->setTickCount(design.TickCount);
  if (design.DashedGrid) {
    QPen pen(QColor(255, 128, 128));
    pen.setStyle(Qt::DashLine);
    axis->setGridLinePen(pen);
  }
  // The bounds the design fixes survive every refit; the others follow the data.
  if (design.FromNearSmallest) axis->setProperty("fromNearSmallest", true);
  if (design.MostTicks > 0) axis->setProperty("mostTicks", design.MostTicks);
  if (design.Min) axis->setProperty("fixedMin", *design.Min);
  if (design.Max) axis->setProperty("fixedMax", *design.Max);
  axis->setRange(design.Min.value_or(0.0), design.Max.value_or(1.0));
  return axis;
}

void AttachValueAxis(QChart& chart, QAbstractSeries& series, QAbstractAxis& bottom,
                     QValueAxis& side) {
  chart.addSeries(&series);
  series.attachAxis(&bottom);
  series.attachAxis(&side);
}

// The values of one hour of a day chart: its time, then every bar set and line at that hour.
QString HourToolTip(QChart& chart, int index) {
  const double hour = chart.property("firstHour").toDouble() + index;
  const int minutes = int(std::lround(hour * 60));
  const QLocale locale;
  QStringList lines{QString::asprintf("%02d:%02d", minutes / 60 % 24, minutes % 60)};
  for (QAbstractSeries* series : chart.series()) {
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
      for (QBarSet* set : bars->barSets())
        if (index < set->count())
          lines.append(set->label() + QStringLiteral(": ") +
                       locale.toString(set->at(index), 'f', 0) + QStringLiteral(" W/m2"));
    } else if (auto* line = qobject_cast<QXYSeries*>(series); line && index < line->count()) {
      lines.append(line->name() + QStringLiteral(": ") +
                   locale.toString(line->at(index).y(), 'f', 1) + QStringLiteral(" °C"));
    }
  }
  return lines.join(QLatin1Char('\n'));
}

// Qt's graphics view answers the pointer's tooltip event from the chart items, which have no
// tips, and so hides the tip the chart has just shown for its point; the charts keep their own.
class TOwnToolTips : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) return true;
    return QObject::eventFilter(watched, event);
  }
};

void FitAxes(QChart& chart);

void BuildChart(QChartView& view, const TChartDesign& design) {
  auto* chart = new QChart;
  chart->legend()->setVisible(design.Legend);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setLocalizeNumbers(true);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(2, 2, 2, 2));

  const bool hasBars = std::any_of(design.Series.begin(), design.Series.end(), [](const auto& s) {
    return s.Kind == TSeriesKind::Bar || s.Kind == TSeriesKind::StackedBar;
  });
  const bool hasRight = std::any_of(design.Series.begin(), design.Series.end(),
                                    [](const auto& s) { return s.Side == TAxisSide::Right; });

  QAbstractAxis* bottom = nullptr;
  if (hasBars) {
    // Bars stand at their index, 0 to n-1; the labels name some of them by their X value, as
    // many as the chart has room for (Qt's own category axis would elide them all).
    auto* categories = new QCategoryAxis;
    categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    categories->setGridLineVisible(false);
    categories->setRange(-0.5, 0.5);
    categories->setProperty("barCategories", true);
    categories->setProperty("maxLabels", design.CategoryLabels);
    categories->setProperty("hourAxis", design.HourAxis);
    categories->setTitleText(TitleText(design.Bottom.Title));
    bottom = categories;
  } else {
    bottom = MakeValueAxis(design.Bottom);
  }
  QValueAxis* left = MakeValueAxis(design.Left);
  QValueAxis* right = hasRight ? MakeValueAxis(design.Right) : nullptr;
  chart->addAxis(bottom, Qt::AlignBottom);
  chart->addAxis(left, Qt::AlignLeft);
  if (right) chart->addAxis(right, Qt::AlignRight);

  QAbstractBarSeries* bars = nullptr;
  for (const TSeriesDesign& s : design.Series) {
    const QString name = QString::fromLatin1(s.Name);
    const QString title = s.Title || !s.Label ? TitleText(s.Title) : QString::fromUtf8(s.Label);
    QValueAxis& side = s.Side == TAxisSide::Right ? *right : *left;
    switch (s.Kind) {
      case TSeriesKind::Bar:
      case TSeriesKind::StackedBar: {
        if (!bars) {
          bars = s.Kind == TSeriesKind::Bar ? static_cast<QAbstractBarSeries*>(new QBarSeries)
                                            : new QStackedBarSeries;
          bars->setBarWidth(0.8);
          AttachValueAxis(*chart, *bars, *bottom, side);
        }
        auto* set = new QBarSet(title);
        set->setObjectName(name);
        if (s.Colour.isValid()) {
          set->setColor(s.Colour);
          set->setBorderColor(s.Colour.darker(115));
        }
        bars->append(set);
        if (s.Marks.isValid()) new TSeriesMarks(*chart, *bars, s.Marks, *set);
        break;
      }
      case TSeriesKind::Line: {
        auto* line = new QLineSeries;
        line->setObjectName(name);
        line->setName(title);
        AttachValueAxis(*chart, *line, *bottom, side);
        QPen pen = line->pen();
        pen.setWidth(2);
        if (s.Colour.isValid()) pen.setColor(s.Colour);
        line->setPen(pen);
        if (s.Marks.isValid()) new TSeriesMarks(*chart, *line, s.Marks, *line);
        break;
      }
      case TSeriesKind::Points: {
        auto* points = new QScatterSeries;
        points->setObjectName(name);
        points->setName(title);
        points->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        points->setMarkerSize(8);
        if (s.Colour.isValid()) points->setColor(s.Colour);
        AttachValueAxis(*chart, *points, *bottom, side);
        break;
      }
    }
  }
  if (design.HourAxis && bars)
    for (QBarSet* set : bars->barSets())
      QObject::connect(set, &QBarSet::hovered, chart, [chart](bool over, int index) {
        if (!over) {
          QToolTip::hideText();
          return;
        }
        QToolTip::showText(QCursor::pos(), HourToolTip(*chart, index));
      });
  view.viewport()->installEventFilter(new TOwnToolTips(&view));
  FitAxes(*chart);  // a new chart is empty: no numbers on its axes yet
  // The view lets go of the chart it made for itself without deleting it: that one is ours.
  std::unique_ptr<QChart> previous(view.chart());
  view.setChart(chart);
  view.setRenderHint(QPainter::Antialiasing);
}

// The bar series that holds a set, with the chart it belongs to.
std::pair<QChart*, QAbstractBarSeries*> OwnerOf(const QBarSet& set) {
  for (QObject* object = set.parent(); object; object = object->parent())
    if (auto* series = qobject_cast<QAbstractBarSeries*>(object)) return {series->chart(), series};
  return {nullptr, nullptr};
}

// The span of the values an axis shows: what its series hold, bars measured from 0 and
// stacked bars summed per category.
std::optional<std::pair<double, double>> DataSpan(QChart& chart, QAbstractAxis& axis) {
  std::optional<std::pair<double, double>> span;
  const auto add = [&span](double value) {
    if (!std::isfinite(value)) return;
    if (!span) span.emplace(value, value);
    span->first = std::min(span->first, value);
    span->second = std::max(span->second, value);
  };
  const bool vertical = axis.orientation() == Qt::Vertical;
  for (QAbstractSeries* series : chart.series()) {
    if (!series->attachedAxes().contains(&axis)) continue;
    if (auto* xy = qobject_cast<QXYSeries*>(series)) {
      for (const QPointF& point : xy->points()) add(vertical ? point.y() : point.x());
    } else if (auto* bars = qobject_cast<QAbstractBarSeries*>(series); bars && vertical) {
      const bool stacked = qobject_cast<QStackedBarSeries*>(bars) != nullptr;
      int categories = 0;
      for (const QBarSet* set : bars->barSets())
        categories = std::max(categories, int(set->count()));
      for (int i = 0; i < categories; ++i) {
        double positive = 0, negative = 0;
        for (const QBarSet* set : bars->barSets()) {
          const double value = i < set->count() ? set->at(i) : 0.0;
          if (stacked) {
            (value >= 0 ? positive : negative) += value;
          } else {
            add(value);
          }
        }
        if (stacked) {
          add(positive);
          add(negative);
        }
      }
    }
  }
  return span;
}

// Labels every k-th bar, k the smallest of 1, 2, 5, 10, ... that keeps the labels within the
// axis' room. Labels must differ for Qt, so a repeated one is left out.
void LabelBars(QCategoryAxis& axis, const QStringList& labels) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  const qsizetype count = labels.size();
  const int room = std::max(1, axis.property("maxLabels").toInt());
  qsizetype step = 1;
  for (const qsizetype candidate : {1, 2, 5, 10, 20, 50, 100}) {
    step = candidate;
    if ((count + step - 1) / step <= room) break;
  }
  axis.setStartValue(-0.5);
  for (qsizetype i = 0; i < count; i += step)
    if (!axis.categoriesLabels().contains(labels[i])) axis.append(labels[i], qreal(i));
  axis.setRange(-0.5, std::max<qreal>(0.5, qreal(count) - 0.5));
}

// The hours of a day, bar i standing at firstHour + i: labels 0 to 24 on whole hours, every
// step-th of them, the smallest step of 1, 2, 3, 4, 6 that fits the axis' room.
void LabelHours(QCategoryAxis& axis, qsizetype count, double firstHour) {
  for (const QString& label : axis.categoriesLabels()) axis.remove(label);
  const int room = std::max(2, axis.property("maxLabels").toInt());
  int step = 6;
  for (const int candidate : {1, 2, 3, 4, 6})
    if (24 / candidate + 1 <= room) {
      step = candidate;
      break;
    }
  const qreal low = std::min(-0.5, -firstHour);
  const qreal high = std::max(qreal(count) - 0.5, 24 - firstHour);
  axis.setStartValue(low);
  for (int hour = 0; hour <= 24; hour += step) axis.append(QString::number(hour), hour - firstHour);
  axis.setRange(low, high);
}

void FitAxes(QChart& chart) {
  for (QAbstractAxis* abstractAxis : chart.axes()) {
    auto* axis = qobject_cast<QValueAxis*>(abstractAxis);
    if (!axis) continue;
    if (axis->property("barCategories").toBool()) {
      // Without a bar the axis has no labels, and Qt then draws its title at the chart's top.
      if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
        categories->setTitleVisible(categories->count() > 0);
      continue;
    }
    const auto span = DataSpan(chart, *axis);
    // An empty chart shows no numbers: ticks of a range nobody chose would read as data. Nor
    // its title, which Qt would squeeze into an ellipsis beside an axis without labels.
    axis->setLabelsVisible(span.has_value());
    axis->setTitleVisible(span.has_value());
    const QVariant fixedMin = axis->property("fixedMin");
    const QVariant fixedMax = axis->property("fixedMax");
    if (fixedMin.isValid() && fixedMax.isValid()) continue;
    if (!span) continue;
    double low = fixedMin.isValid() ? fixedMin.toDouble() : span->first;
    double high = fixedMax.isValid() ? fixedMax.toDouble() : span->second;
    if (axis->property("fromNearSmallest").toBool()) {
      // The smallest bar keeps some height: a quarter of the spread below it, never below 0.
      const double spread = high > low ? high - low : std::abs(high) * 0.1;
      low = std::max(0.0, low - spread * 0.25);
    }
    if (high <= low) high = low + 1;
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    // Too many ticks for the axis: every other one, the range widened by a step where their
    // count is even, so that the ticks stay on the same nice values.
    for (const int most = axis->property("mostTicks").toInt();
         most > 1 && axis->tickCount() > most && !fixedMin.isValid() && !fixedMax.isValid();) {
      const int steps = axis->tickCount() - 1;
      const double step = (axis->max() - axis->min()) / steps;
      if (steps % 2 != 0) axis->setMax(axis->max() + step);
      axis->setTickCount((steps + steps % 2) / 2 + 1);
    }
    // Nice numbers may move a bound the design fixes; put it back.
    if (fixedMin.isValid()) axis->setMin(fixedMin.toDouble());
    if (fixedMax.isValid()) axis->setMax(fixedMax.toDouble());
  }
}

QPointF ChartPosition(QChartView& view, QPointF position) {
  return view.chart()->mapFromScene(view.mapToScene(position.toPoint()));
}

}  // namespace

namespace {

// A chart that waits for its view's first show (or first use): a child of the view that runs
// the build once. The window's pages hide five of its seven charts at start, and making their
// axes, series and layout then kept the window from appearing for about 20 ms.
class TPendingChart : public QObject {
 public:
  TPendingChart(QChartView& view, std::function<void(QChartView&)> build)
      : QObject(&view), View_(view), Build_(std::move(build)) {
    view.installEventFilter(this);
  }
  bool Waiting() const { return static_cast<bool>(Build_); }
  // The content given while waiting: each fill gives the whole content, so the last one counts.
  void SetFill(std::function<void(QChartView&)> fill) { Fill_ = std::move(fill); }
  void Run() {
    if (!Build_) return;
    View_.removeEventFilter(this);
    const std::function<void(QChartView&)> build = std::move(Build_);
    const std::function<void(QChartView&)> fill = std::move(Fill_);
    Build_ = nullptr;
    Fill_ = nullptr;
    build(View_);
    if (fill) fill(View_);
    deleteLater();  // it may be running inside its own event filter
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &View_ && event->type() == QEvent::Show) Run();
    return false;
  }

 private:
  QChartView& View_;
  std::function<void(QChartView&)> Build_, Fill_;
};

TPendingChart* PendingChart(QChartView& view) {
  for (QObject* child : view.children())
    if (auto* pending = dynamic_cast<TPendingChart*>(child); pending && pending->Waiting())
      return pending;
  return nullptr;
}

}  // namespace

void BuildWhenShown(QChartView& view, std::function<void(QChartView&)> build) {
  new TPendingChart(view, std::move(build));
}

QChart& BuiltChart(QChartView& view) {
  if (TPendingChart* pending = PendingChart(view)) pending->Run();
  return *view.chart();
}

void FillWhenBuilt(QChartView& view, std::function<void(QChartView&)> fill) {
  if (TPendingChart* pending = PendingChart(view))
    pending->SetFill(std::move(fill));
  else
    fill(view);
}

const char* ChartOfSeries(std::string_view series) {
  for (const TChartDesign& design : ChartDesigns())
    for (const TSeriesDesign& s : design.Series)
      if (series == s.Name) return design.Name;
  return nullptr;
}

void BuildCharts(QWidget& window) {
  for (const TChartDesign& design : ChartDesigns())
    if (auto* view = window.findChild<QChartView*>(QString::fromLatin1(design.Name)))
      BuildWhenShown(*view, [&design](QChartView& shown) { BuildChart(shown, design); });
}

std::unique_ptr<QChartView> MakeChartView(TChartKind kind) {
  const char* name = kind == TChartKind::Month ? "Chart1"
                     : kind == TChartKind::Day ? "Chart2"
                                               : "Chart4";
  auto view = std::make_unique<QChartView>();
  view->setObjectName(QString::fromLatin1(name));
  for (const TChartDesign& design : ChartDesigns())
    if (std::string_view(design.Name) == name) BuildChart(*view, design);
  return view;
}

QObject* FindChartSeries(QWidget& window, const QString& name) {
  for (QChartView* view : window.findChildren<QChartView*>())
    if (QObject* found = FindChartSeries(*view, name)) return found;
  return nullptr;
}

QObject* FindChartSeries(QChartView& view, const QString& name) {
  for (QAbstractSeries* series : BuiltChart(view).series()) {
    if (series->objectName() == name) return series;
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
      for (QBarSet* set : bars->barSets())
        if (set->objectName() == name) return set;
  }
  return nullptr;
}

void SetXYPoints(QXYSeries& series, const QList<QPointF>& points,
                 const std::vector<QString>& marks) {
  // Over a category axis a bar stands at its index, so a line drawn with it must too.
  const QList<QAbstractAxis*> axes = series.attachedAxes();
  const bool overCategories = std::any_of(axes.begin(), axes.end(), [](QAbstractAxis* axis) {
    return axis->property("barCategories").toBool();
  });
  QList<QPointF> placed = points;
  if (overCategories)
    for (qsizetype i = 0; i < placed.size(); ++i) placed[i].setX(qreal(i));
  series.replace(placed);
  if (QChart* chart = series.chart()) FitAxes(*chart);
  if (TSeriesMarks* marksOfSeries = TSeriesMarks::Of(series)) marksOfSeries->Set(placed, marks);
}

void SetBarValues(QBarSet& set, const QList<qreal>& values, const QStringList& categories,
                  const std::vector<QString>& marks, std::optional<double> firstHour) {
  set.remove(0, set.count());
  set.append(values);
  set.setProperty("categories", categories);
  const auto [chart, series] = OwnerOf(set);
  if (!chart) return;
  for (QAbstractAxis* axis : chart->axes(Qt::Horizontal, series))
    if (auto* categoryAxis = qobject_cast<QCategoryAxis*>(axis)) {
      if (categoryAxis->property("hourAxis").toBool() && firstHour) {
        chart->setProperty("firstHour", *firstHour);
        LabelHours(*categoryAxis, values.size(), *firstHour);
      } else {
        LabelBars(*categoryAxis, categories);
      }
    }
  FitAxes(*chart);
  if (TSeriesMarks* marksOfSet = TSeriesMarks::Of(set)) {
    QList<QPointF> anchors;
    for (qsizetype i = 0; i < values.size(); ++i) anchors.append(QPointF(qreal(i), values[i]));
    marksOfSet->Set(anchors, marks);
  }
}

QStringList BarCategories(const QBarSet& set) { return set.property("categories").toStringList(); }

QStringList SeriesMarkTexts(QObject& series) {
  const TSeriesMarks* marks = TSeriesMarks::Of(series);
  return marks ? marks->Texts() : QStringList();
}

void FixAxisRange(QChartView& view, Qt::Alignment side, double minimum, double maximum) {
  for (QAbstractAxis* axis : BuiltChart(view).axes())
    if (axis->alignment() == side) {
      axis->setProperty("fixedMin", minimum);
      axis->setProperty("fixedMax", maximum);
      axis->setRange(minimum, maximum);
    }
}

int BarIndexAt(QChartView& view, QBarSet& set, QPointF position) {
  QChart* chart = view.chart();
  const auto [owner, series] = OwnerOf(set);
  if (!chart || owner != chart) return -1;
  const QPointF at = ChartPosition(view, position);
  if (!chart->plotArea().contains(at)) return -1;
  const QPointF value = chart->mapToValue(at, series);
  const int index = qRound(value.x());
  if (index < 0 || index >= set.count()) return -1;
  // Side-by-side sets share the category's bar width; a stacked set takes all of it.
  const double width = series->barWidth();
  const bool stacked = qobject_cast<QStackedBarSeries*>(series) != nullptr;
  const int sets = stacked ? 1 : std::max<qsizetype>(1, series->count());
  const int slot = stacked ? 0 : std::max<qsizetype>(0, series->barSets().indexOf(&set));
  const double left = index - width / 2 + slot * width / sets;
  if (value.x() < left || value.x() > left + width / sets) return -1;
  double base = 0;
  if (stacked)
    for (QBarSet* other : series->barSets()) {
      if (other == &set) break;
      base += index < other->count() ? other->at(index) : 0.0;
    }
  const double top = base + set.at(index);
  return value.y() >= std::min(base, top) && value.y() <= std::max(base, top) ? index : -1;
}

int PointIndexAt(QChartView& view, QXYSeries& series, QPointF position, qreal radius) {
  QChart* chart = view.chart();
  if (!chart || series.chart() != chart || !series.isVisible()) return -1;
  const QPointF at = ChartPosition(view, position);
  const QList<QPointF> points = series.points();
  for (int i = 0; i < points.size(); ++i) {
    const QPointF delta = chart->mapToPosition(points[i], &series) - at;
    if (std::hypot(delta.x(), delta.y()) <= radius) return i;
  }
  return -1;
}

TChartPointer::TChartPointer(QChartView& view, std::function<int(QPointF)> hitTest,
                             std::function<void(int)> onMove, std::function<void(int)> onClick)
    : QObject(&view),
      HitTest_(std::move(hitTest)),
      OnMove_(std::move(onMove)),
      OnClick_(std::move(onClick)) {
  view.viewport()->setMouseTracking(true);
  view.viewport()->installEventFilter(this);
}

bool TChartPointer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    OnMove_(HitTest_(static_cast<QMouseEvent*>(event)->position()));
  } else if (event->type() == QEvent::MouseButtonPress) {
    // Only a click on a point is a series click; the empty chart does nothing.
    const int index = HitTest_(static_cast<QMouseEvent*>(event)->position());
    if (index >= 0) OnClick_(index);
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orvex
