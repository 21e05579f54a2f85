/*
 * Fills a list with the hits of a search and lets the user choose one by its index. Each hit
 * becomes one top-level item, added in the order of Rows_, so an item's index also serves as the
 * index into Rows_; sorting or filtering the list would break that link. The caller reads the
 * choice through SelectedRow while the dialog still exists.
 */
#include "gps_list_select.h"

#include <QPushButton>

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
    list.addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromStdString(row.Description),
                                                         QString::fromStdString(row.Latitude),
                                                         QString::fromStdString(row.Longitude)}));
  // Start with no row chosen, so that SelectedRow gives -1 until the user picks one.
  list.setCurrentItem(nullptr);
  list.clearSelection();
  connect(&list, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
  // OK is the dialog's default button, so Enter on the list accepts the chosen row; with no row
  // chosen it stays off and Enter does nothing rather than return "no choice" as a choice.
  QPushButton* ok = Ui_->ButtonBox->button(QDialogButtonBox::Ok);
  ok->setText(tr("OK"));
  ok->setEnabled(false);
  Ui_->ButtonBox->button(QDialogButtonBox::Cancel)->setText(tr("Mégse"));
  connect(&list, &QTreeWidget::itemSelectionChanged, this,
          [this, ok] { ok->setEnabled(SelectedRow() >= 0); });
  connect(Ui_->ButtonBox, &QDialogButtonBox::accepted, this, [this] {
    if (SelectedRow() >= 0) accept();
  });
  connect(Ui_->ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Ui_->ShowOnMapButton, &QPushButton::clicked, this, [this] { ShowOnMapButtonClick(); });
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
TGPSListSelectForm::~TGPSListSelectForm() = default;

int TGPSListSelectForm::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = Ui_->GPSList->selectedItems();
  return selected.isEmpty() ? -1 : Ui_->GPSList->indexOfTopLevelItem(selected.constFirst());
}

// With no row selected the index is -1, which the range check stops before the cast to size_t
// would make it huge.
void TGPSListSelectForm::ShowOnMapButtonClick() {
  const int row = SelectedRow();
  if (row >= 0 && row < static_cast<int>(Rows_.size()))
    OpenUrl_(Rows_[static_cast<size_t>(row)].MapLink);
}

}  // namespace orvex
