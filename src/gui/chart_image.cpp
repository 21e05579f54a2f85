#include "chart_image.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QFileDialog>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

#include "base/error.h"
#include "handler_guard.h"

namespace orvex {

void SaveChartImage(QChartView& view, const QString& path) {
  if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(view.size());
    svg.setViewBox(QRect(QPoint(0, 0), view.size()));
    svg.setTitle(view.chart() ? view.chart()->title() : QString());
    QPainter painter;
    // QSvgGenerator says nothing of a file it cannot open but refuses the painter.
    if (!painter.begin(&svg)) throw TOrvexError("A kép nem menthető ide: " + path.toStdString());
    view.render(&painter);
    painter.end();
    return;
  }
  if (!view.grab().save(path, "PNG"))
    throw TOrvexError("A kép nem menthető ide: " + path.toStdString());
}

void AddChartImageMenu(QChartView& view) {
  auto* save = new QAction(QStringLiteral("Kép mentése…"), &view);
  save->setObjectName(QStringLiteral("SaveChartImage"));
  auto* copy = new QAction(QStringLiteral("Kép másolása"), &view);
  copy->setObjectName(QStringLiteral("CopyChartImage"));
  view.addAction(save);
  view.addAction(copy);
  view.setContextMenuPolicy(Qt::ActionsContextMenu);

  QObject::connect(save, &QAction::triggered, &view, [&view] {
    QString filter = QStringLiteral("PNG kép (*.png)");
    QString path = QFileDialog::getSaveFileName(
        &view, QStringLiteral("Kép mentése"), view.objectName() + QStringLiteral(".png"),
        QStringLiteral("PNG kép (*.png);;SVG rajz (*.svg)"), &filter);
    if (path.isEmpty()) return;
    // A name typed without an ending gets the one of the chosen kind.
    const QString suffix =
        filter.startsWith(QLatin1String("SVG")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
      path += suffix;
    RunGuarded(view.window(), [&view, &path] { SaveChartImage(view, path); });
  });
  QObject::connect(copy, &QAction::triggered, &view,
                   [&view] { QApplication::clipboard()->setPixmap(view.grab()); });
}

}  // namespace orvex
