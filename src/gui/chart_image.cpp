/*
 * Adds two context-menu actions to a chart view, one saving its picture to a file and one copying
 * it to the clipboard. Both ask the describe callback at the moment of the click, so the title and
 * file name fit what is shown then. While the picture is made, a scoped object puts the title on
 * the chart and afterwards restores the old one.
 */
#include "chart_image.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QPixmap>

#include "charts.h"
#include "handler_guard.h"

namespace orvex {

namespace {

// The chart carries `title` while a picture of it is made; the screen's chart has none.
class TTitledChart {
 public:
  TTitledChart(QChartView& view, const std::string& title) : Chart_(&BuiltChart(view)) {
    if (!Chart_ || title.empty()) return;
    Before_ = Chart_->title();
    Chart_->setTitle(QString::fromStdString(title));
    // Applies the new layout at once; otherwise a picture taken straight away could still have the
    // old one, without room for the title.
    Chart_->layout()->activate();
    Titled_ = true;
  }
  ~TTitledChart() {
    // An empty title changed nothing, so there is nothing to restore.
    if (!Titled_) return;
    Chart_->setTitle(Before_);
    Chart_->layout()->activate();
  }
  // A copy would restore the title a second time, perhaps while the picture is still being made.
  TTitledChart(const TTitledChart&) = delete;
  TTitledChart& operator=(const TTitledChart&) = delete;

 private:
  QChart* Chart_;
  QString Before_;
  bool Titled_ = false;
};

}  // namespace

void AddChartImageMenu(QChartView& view, std::function<bool(const std::string&)> allowed,
                       std::function<TChartImage()> describe) {
  // The view is the parent of both actions and deletes them with itself.
  auto* save = new QAction(QCoreApplication::translate("Orvex", "Kép mentése…"), &view);
  save->setObjectName(QStringLiteral("SaveChartImage"));
  auto* copy = new QAction(QCoreApplication::translate("Orvex", "Kép másolása"), &view);
  copy->setObjectName(QStringLiteral("CopyChartImage"));
  view.addAction(save);
  view.addAction(copy);
  view.setContextMenuPolicy(Qt::ActionsContextMenu);

  // This connection copies describe and the one for copying moves it, so their order matters.
  QObject::connect(
      save, &QAction::triggered, &view, [&view, allowed = std::move(allowed), describe] {
        const TChartImage image = describe();
        // Goes in as the kind selected at first and comes back as the one chosen.
        QString filter = QCoreApplication::translate("Orvex", "PNG kép (*.png)");
        QString path = QFileDialog::getSaveFileName(
            &view, QCoreApplication::translate("Orvex", "Kép mentése"),
            QString::fromStdString(image.FileName),
            QCoreApplication::translate("Orvex", "PNG kép (*.png);;SVG rajz (*.svg)"), &filter);
        if (path.isEmpty()) return;
        // A name typed without an ending gets the one of the chosen kind; the suggested ".png"
        // follows a change of kind to SVG.
        const bool svg = filter.startsWith(QLatin1String("SVG"));
        const QString suffix = svg ? QStringLiteral(".svg") : QStringLiteral(".png");
        // A suggested "chart.png" saved as SVG is cut to "chart" and gets ".svg" below. A
        // different name typed with ".png" keeps its ending.
        if (svg && path.endsWith(QString::fromStdString(image.FileName)) &&
            path.endsWith(QLatin1String(".png")))
          path.chop(4);
        if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
            !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
          path += suffix;
        // The locals are captured by reference, so the guarded function has to run before this
        // handler returns.
        RunGuarded(view.window(), [&view, &path, &allowed, &image] {
          // Asked after the ending is settled, so the check sees the final path.
          if (!allowed(path.toStdString())) return;
          // Lives to the end of the guarded function, so the old title returns even if saving
          // throws.
          const TTitledChart titled(view, image.Title);
          SaveChartImage(view, path);
        });
      });
  QObject::connect(copy, &QAction::triggered, &view, [&view, describe = std::move(describe)] {
    // Must be a named object: a temporary would drop the title before the view is grabbed.
    const TTitledChart titled(view, describe().Title);
    QApplication::clipboard()->setPixmap(view.grab());
  });
}

}  // namespace orvex
