#pragma once
#include <QDialog>

#include "base/settings.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace orvex {

// "Beállítások": every key of orvex.ini in one form. OK stays off while a field is wrong, and
// the line under the fields names it. The window reads the file at start, so the new values
// take effect on the next start.
class TSettingsDialog : public QDialog {
  Q_OBJECT

 public:
  TSettingsDialog(QWidget* parent, const TSettings& current);

  // The values of the form; SettingsFilePath and CacheDirectory come from `current` unchanged.
  TSettings Settings() const;

  // The first wrong field's message, or empty when every field may be saved.
  QString Problem() const;

 private:
  TSettings Current_;
  QLineEdit* PVGISBaseAddress_;
  QLineEdit* PVGISApiPath_;
  QLineEdit* GeocodingBaseAddress_;
  QLineEdit* GeocodingAccessKey_;
  QLineEdit* MapBaseAddress_;
  QSpinBox* ConnectTimeout_;
  QSpinBox* TransferTimeout_;
  QSpinBox* ParallelTransfers_;
  QSpinBox* MaxRequestsPerSecond_;
  QSpinBox* CacheSizeLimitMB_;
  QLineEdit* CAFile_;
  QComboBox* Language_;
  QLabel* ProblemLabel_;
  QDialogButtonBox* Buttons_;

  void Revalidate();
  void ChooseCAFile();
};

}  // namespace orvex
