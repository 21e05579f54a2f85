#include "gps_list_select.h"

#include "ui_gps_list_select.h"

namespace orvex {

TGPSListSelectForm::TGPSListSelectForm(QWidget* parent, std::vector<TGeocodeHitRow> rows,
                                       std::function<void(const std::string&)> openUrl)
    : QDialog(parent),
      Ui_(std::make_unique<Ui::GPSListSelectForm>()),
      Rows_(std::move(rows)),
      OpenUrl_(std::move(openUrl)) {
  Ui_->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  QTreeWidget& list = *Ui_->GPSList;
  list.setColumnWidth(0, 300);
  list.setColumnWidth(1, 80);
  list.setColumnWidth(2, 80);
  for (const TGeocodeHitRow& row : Rows_)
    list.addTopLevelItem(new QTreeWidgetItem(
        QStringList{QString::fromStdString(row.Description), QString::fromStdString(row.Latitude),
                    QString::fromStdString(row.Longitude)}));
  list.setCurrentItem(nullptr);
  list.clearSelection();
  connect(&list, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
  connect(Ui_->ShowOnMapButton, &QPushButton::clicked, this,
          [this] { ShowOnMapButtonClick(); });
}

TGPSListSelectForm::~TGPSListSelectForm() = default;

int TGPSListSelectForm::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = Ui_->GPSList->selectedItems();
  return selected.isEmpty() ? -1 : Ui_->GPSList->indexOfTopLevelItem(selected.constFirst());
}

void TGPSListSelectForm::ShowOnMapButtonClick() {
  const int row = SelectedRow();
  if (row >= 0 && row < static_cast<int>(Rows_.size()))
    OpenUrl_(Rows_[static_cast<size_t>(row)].MapLink);
}

}  // namespace orvex
