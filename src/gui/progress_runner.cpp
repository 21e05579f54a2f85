#include "progress_runner.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <atomic>
#include <exception>
#include <thread>

namespace orvex {

namespace {

// A progress dialog that stays up until the work has ended: "Mégse", Escape and the close box
// only ask the work to stop. Hiding it early would let the user start another action while the
// worker still runs.
class TWorkDialog : public QProgressDialog {
 public:
  TWorkDialog(QWidget* parent, const QString& text, int total) : QProgressDialog(parent) {
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(parent ? parent->window()->windowTitle() : QString());
    setLabelText(text);
    auto* bar = new QProgressBar(this);
    bar->setFormat(QStringLiteral("%v / %m"));
    setBar(bar);
    CancelButton_ = new QPushButton(QCoreApplication::translate("Orvex", "Mégse"), this);
    setCancelButton(CancelButton_);
    setRange(0, total > 0 ? total : 0);
    setValue(0);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(0);
    // QProgressDialog hides itself on cancel; we only want the request.
    disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
    connect(this, &QProgressDialog::canceled, this, [this] {
      Cancelled.store(true);
      CancelButton_->setEnabled(false);
    });
  }

  std::atomic<bool> Cancelled{false};

 protected:
  void reject() override { emit canceled(); }
  void closeEvent(QCloseEvent* event) override {
    emit canceled();
    event->ignore();
  }

 private:
  QPushButton* CancelButton_ = nullptr;
};

class TDialogProgress : public TProgress {
 public:
  explicit TDialogProgress(TWorkDialog& dialog) : Dialog_(&dialog) {}

  void Report(int done) override {
    // Called on the worker thread: the dialog is updated on its own thread. A report that
    // arrives after the dialog is gone is dropped with it.
    QMetaObject::invokeMethod(
        Dialog_, [dialog = Dialog_, done] { dialog->setValue(done); }, Qt::QueuedConnection);
  }
  bool Cancelled() const override { return Dialog_->Cancelled.load(); }

 private:
  TWorkDialog* Dialog_;
};

}  // namespace

void RunWithProgressDialog(QWidget* parent, const QString& text, int total,
                           const std::function<void(TProgress&)>& work) {
  TWorkDialog dialog(parent, text, total);
  TDialogProgress progress(dialog);
  QEventLoop loop;
  std::exception_ptr failure;

  dialog.show();
  std::thread worker([&] {
    try {
      work(progress);
    } catch (...) {
      failure = std::current_exception();
    }
    // Queued, so it is seen even when the loop has not started yet.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  dialog.hide();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace orvex
