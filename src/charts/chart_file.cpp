#include "chart_file.h"

#include <QChartView>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>

#include "base/error.h"
#include "base/messages.h"
#include "charts.h"

namespace orvex {

namespace {

bool IsSvgName(const QString& path) {
  return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

[[noreturn]] void CannotWrite(const QString& path) {
  throw TOrvexError(Msg(TMsg::ChartImageNotWritable, path.toStdString()));
}

}  // namespace

void CheckChartImageName(const QString& path) {
  if (!IsSvgName(path) && !path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
    throw TOrvexError(Msg(TMsg::ChartImageName, path.toStdString()));
}

void SaveChartImage(QChartView& view, const QString& path) {
  CheckChartImageName(path);
  const QChart& chart = BuiltChart(view);
  // Written beside the target and renamed onto it at the end: a failure leaves no half picture.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) CannotWrite(path);
  if (IsSvgName(path)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(view.size());
    svg.setViewBox(QRect(QPoint(0, 0), view.size()));
    // At the view's resolution: at the generator's own 72 dpi the texts came out a quarter
    // smaller than on the screen (9 units for a 12 pixel font).
    svg.setResolution(view.logicalDpiX());
    svg.setTitle(chart.title());
    QPainter painter;
    if (!painter.begin(&svg)) CannotWrite(path);
    view.render(&painter);
    painter.end();
  } else if (!view.grab().save(&file, "PNG")) {
    CannotWrite(path);
  }
  if (!file.commit()) CannotWrite(path);
}

}  // namespace orvex
