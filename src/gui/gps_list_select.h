#pragma once
#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "app/main_view.h"

namespace Ui {
class GPSListSelectForm;
}

namespace orvex {

// The hit selection dialog of an address search. A double click on a row, Enter on it or OK
// accepts it; Mégse or Esc leaves without a choice. "Térképen mutat" opens the selected hit's map
// link and leaves the dialog open.
class TGPSListSelectForm : public QDialog {
  Q_OBJECT

 public:
  TGPSListSelectForm(QWidget* parent, std::vector<TGeocodeHitRow> rows,
                     std::function<void(const std::string&)> openUrl);
  ~TGPSListSelectForm() override;

  // The row the user accepted, or -1 when none is selected.
  int SelectedRow() const;

 private:
  std::unique_ptr<Ui::GPSListSelectForm> Ui_;
  std::vector<TGeocodeHitRow> Rows_;
  std::function<void(const std::string&)> OpenUrl_;

  void ShowOnMapButtonClick();
};

}  // namespace orvex
