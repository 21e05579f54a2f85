#pragma once
#include <QDialog>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/settings.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace orvex {

// "Több hely": a places file, a command run over every place (the same run as orvex-cli batch),
// the result table shown as it grows, copied in the clipboard convention.
class TPlacesDialog : public QDialog {
  Q_OBJECT

 public:
  TPlacesDialog(QWidget* parent, const TSettings& settings);
  ~TPlacesDialog() override;

 private:
  void ChooseFile();
  void Start();
  void Cancel();
  void TakeLines();
  void Copy();
  void reject() override;

  TSettings Settings_;
  QLineEdit* File_;
  QComboBox* Command_;
  QPushButton* Run_;
  QPushButton* Cancel_;
  QPushButton* Copy_;
  QProgressBar* Progress_;
  QLabel* Status_;
  QTableWidget* Table_;
  QTimer* Timer_;

  // Shared with the run's thread.
  struct TShared {
    std::mutex Mutex;
    std::vector<std::string> Lines;
    size_t Done = 0, Total = 0;
    bool Finished = false;
    std::string Outcome;
  };
  std::shared_ptr<TShared> Shared_;
  std::atomic<bool> Cancelled_{false};
  std::thread Worker_;
  std::vector<std::vector<std::string>> Rows_;  // the header, then a row per place
};

}  // namespace orvex
