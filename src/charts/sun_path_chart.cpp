#include "sun_path_chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>
#include <cmath>
#include <string_view>

#include "base/messages.h"
#include "charts.h"

namespace orvex {

namespace {

QString MsgText(TMsg id) {
  const std::string_view text = Text(id);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QList<QPointF> Points(const std::vector<TChartPoint>& points) {
  QList<QPointF> list;
  for (const TChartPoint& point : points) list.append(QPointF(point.X, point.Y));
  return list;
}

void Attach(QChart& chart, QAbstractSeries* series) {
  chart.addSeries(series);
  for (QAbstractAxis* axis : chart.axes()) series->attachAxis(axis);
}

// Winter paths blue, summer ones orange; the months after June darker, so that the two months
// on one path (January and November, say) are told apart.
QColor MonthColour(int month) {
  const double summer = (1 - std::cos((month - 0.5) * 2 * 3.141592653589793 / 12)) / 2;
  return QColor::fromHsvF(0.6 - 0.5 * summer, 0.8, month <= 6 ? 0.9 : 0.55);
}

void HideFromLegend(QChart& chart, QAbstractSeries* series) {
  for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(false);
}

// The hour texts beside the marks. Qt Charts labels points only with their values, so these are
// text items of the chart, put in place again whenever the plot area moves.
class THourLabels : public QObject {
 public:
  static THourLabels& Of(QChart& chart) {
    for (QObject* child : chart.children())
      if (auto* labels = dynamic_cast<THourLabels*>(child)) return *labels;
    return *new THourLabels(chart);
  }

  void Set(const std::vector<TChartPoint>& points) {
    qDeleteAll(Items_);
    Items_.clear();
    Points_.clear();
    for (const TChartPoint& point : points) {
      auto* item = new QGraphicsSimpleTextItem(QString::fromStdString(point.Label), &Chart_);
      QFont font = item->font();
      font.setPointSizeF(font.pointSizeF() * 0.8);
      item->setFont(font);
      item->setZValue(10);
      Items_.append(item);
      Points_.append(QPointF(point.X, point.Y));
    }
    Place();
  }

 private:
  explicit THourLabels(QChart& chart) : QObject(&chart), Chart_(chart) {
    connect(&chart, &QChart::plotAreaChanged, this, [this] { Place(); });
  }

  void Place() {
    for (qsizetype i = 0; i < Items_.size(); ++i) {
      const QPointF at = Chart_.mapToPosition(Points_[i]);
      const QRectF box = Items_[i]->boundingRect();
      // Above the mark, clear of it.
      Items_[i]->setPos(at.x() - box.width() / 2, at.y() - box.height() - 4);
    }
  }

  QChart& Chart_;
  QList<QGraphicsSimpleTextItem*> Items_;
  QList<QPointF> Points_;
};

const QColor TerrainColour(0x8C, 0x7B, 0x5A);
const QColor UserColour(0x6A, 0x1B, 0x9A);
const QColor HiddenColour(0xD5, 0x2B, 0x1E);

}  // namespace

std::unique_ptr<QChartView> MakeSunPathView() {
  auto view = std::make_unique<QChartView>();
  SetUpSunPathView(*view);
  return view;
}

void SetUpSunPathView(QChartView& view) {
  auto chart = std::make_unique<QChart>();
  auto* bearing = new QValueAxis;
  bearing->setRange(0, 360);
  bearing->setTickCount(13);
  bearing->setLabelFormat(QStringLiteral("%.0f"));
  bearing->setTitleText(MsgText(TMsg::ChartSunBearingAxis));
  auto* elevation = new QValueAxis;
  elevation->setRange(0, 90);
  elevation->setTickCount(10);
  elevation->setLabelFormat(QStringLiteral("%.0f"));
  elevation->setTitleText(MsgText(TMsg::ChartSunElevationAxis));
  chart->addAxis(bearing, Qt::AlignBottom);
  chart->addAxis(elevation, Qt::AlignLeft);
  chart->legend()->setAlignment(Qt::AlignRight);
  // The view lets go of the chart it made for itself without deleting it: that one is ours.
  std::unique_ptr<QChart> previous(view.chart());
  view.setChart(chart.release());
  view.setRenderHint(QPainter::Antialiasing);
}

void FillSunPathView(QChartView& view, const TSunPathChart& data) {
  QChart& chart = BuiltChart(view);
  chart.removeAllSeries();
  if (!data.Terrain.empty()) {
    auto* upper = new QLineSeries;
    upper->append(Points(data.Terrain));
    auto* terrain = new QAreaSeries(upper);
    upper->setParent(terrain);  // the area does not own its line
    terrain->setName(MsgText(TMsg::ChartTerrainHorizon));
    terrain->setColor(TerrainColour.lighter(150));
    terrain->setBorderColor(TerrainColour);
    Attach(chart, terrain);
  }
  for (const TSunPathChart::TDayPath& day : data.Days) {
    // A path that crosses north (south of the equator, or a midnight sun) is drawn in pieces,
    // never as a line back across the whole diagram; only its first piece is in the legend.
    QLineSeries* piece = nullptr;
    double last = 0;
    for (const TChartPoint& point : day.Path) {
      if (!piece || std::abs(point.X - last) > 180) {
        const bool first = piece == nullptr;
        piece = new QLineSeries;
        piece->setColor(MonthColour(day.Month));
        piece->setName(QString::fromStdString(day.Name));
        Attach(chart, piece);
        if (!first) HideFromLegend(chart, piece);
      }
      piece->append(point.X, point.Y);
      last = point.X;
    }
  }
  if (!data.User.empty()) {
    auto* user = new QLineSeries;
    user->append(Points(data.User));
    user->setName(MsgText(TMsg::ChartUserHorizon));
    QPen pen(UserColour);
    pen.setWidthF(2.5);
    pen.setStyle(Qt::DashLine);
    user->setPen(pen);
    Attach(chart, user);
  }
  auto* hiddenPath = new QScatterSeries;
  hiddenPath->append(Points(data.HiddenPath));
  hiddenPath->setMarkerSize(4);
  hiddenPath->setColor(HiddenColour);
  hiddenPath->setBorderColor(HiddenColour);
  Attach(chart, hiddenPath);
  HideFromLegend(chart, hiddenPath);
  auto* open = new QScatterSeries;
  open->append(Points(data.OpenHours));
  open->setMarkerSize(7);
  open->setColor(Qt::white);
  open->setBorderColor(Qt::black);
  Attach(chart, open);
  HideFromLegend(chart, open);
  auto* hidden = new QScatterSeries;
  hidden->append(Points(data.HiddenHours));
  hidden->setName(MsgText(TMsg::ChartHiddenHours));
  hidden->setMarkerSize(9);
  hidden->setColor(HiddenColour);
  hidden->setBorderColor(Qt::black);
  Attach(chart, hidden);
  THourLabels::Of(chart).Set(data.HourLabels);
}

}  // namespace orvex
