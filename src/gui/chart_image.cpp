#include "chart_image.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPixmap>

#include "handler_guard.h"

namespace orvex {

void AddChartImageMenu(QChartView& view, std::function<bool(const std::string&)> allowed) {
  auto* save = new QAction(QCoreApplication::translate("Orvex", "Kép mentése…"), &view);
  save->setObjectName(QStringLiteral("SaveChartImage"));
  auto* copy = new QAction(QCoreApplication::translate("Orvex", "Kép másolása"), &view);
  copy->setObjectName(QStringLiteral("CopyChartImage"));
  view.addAction(save);
  view.addAction(copy);
  view.setContextMenuPolicy(Qt::ActionsContextMenu);

  QObject::connect(save, &QAction::triggered, &view, [&view, allowed = std::move(allowed)] {
    QString filter = QCoreApplication::translate("Orvex", "PNG kép (*.png)");
    QString path = QFileDialog::getSaveFileName(
        &view, QCoreApplication::translate("Orvex", "Kép mentése"),
        view.objectName() + QStringLiteral(".png"),
        QCoreApplication::translate("Orvex", "PNG kép (*.png);;SVG rajz (*.svg)"), &filter);
    if (path.isEmpty()) return;
    // A name typed without an ending gets the one of the chosen kind.
    const QString suffix =
        filter.startsWith(QLatin1String("SVG")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
      path += suffix;
    RunGuarded(view.window(), [&view, &path, &allowed] {
      if (allowed(path.toStdString())) SaveChartImage(view, path);
    });
  });
  QObject::connect(copy, &QAction::triggered, &view,
                   [&view] { QApplication::clipboard()->setPixmap(view.grab()); });
}

}  // namespace orvex
