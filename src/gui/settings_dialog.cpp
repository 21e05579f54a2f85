/*
 * Builds the settings form from a TSettings, checks it as the user types, and turns it back into a
 * TSettings. The constructor fills the widgets from the given values and keeps a copy in Current_,
 * which Settings() uses as the base of its result. Problem() is the one check behind both the red
 * line with the OK button's state, refreshed through Revalidate(), and the last look before the
 * dialog accepts. Nothing here writes the settings to disk: the caller takes them from Settings().
 */
#include "settings_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace orvex {

namespace {

// Gives UTF-8 without outer blanks. The checks trim in the same way, so the text that was checked
// is the text that is returned.
std::string Core(const QString& text) { return text.trimmed().toStdString(); }

QLineEdit* AddText(QWidget* owner, const char* name, const std::string& value) {
  auto* edit = new QLineEdit(QString::fromStdString(value), owner);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMinimumWidth(320);
  return edit;
}

// The range must come before the value: a new QSpinBox spans 0 to 99 and would cut 300 down to 99.
// A value outside the given range is clamped without a word, so a stored 20 for ParallelTransfers
// appears, and is returned, as 13.
QSpinBox* AddNumber(QWidget* owner, const char* name, int minimum, int maximum, int value) {
  auto* box = new QSpinBox(owner);
  box->setObjectName(QString::fromLatin1(name));
  box->setRange(minimum, maximum);
  box->setValue(value);
  return box;
}

// The programs put the tool's path right after it, so the address is scheme and host only.
QString AddressProblem(const QLineEdit& edit, const QString& field) {
  const QString text = edit.text().trimmed();
  const QUrl url(text, QUrl::StrictMode);
  if ((!text.startsWith(QLatin1String("http://")) && !text.startsWith(QLatin1String("https://"))) ||
      !url.isValid() || url.host().isEmpty())
    return field + TSettingsDialog::tr(": http:// vagy https:// kezdetű cím kell.");
  return {};
}

}  // namespace

TSettingsDialog::TSettingsDialog(QWidget* parent, const TSettings& current)
    : QDialog(parent), Current_(current) {
  setObjectName(QStringLiteral("SettingsDialog"));
  setWindowTitle(tr("Beállítások"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  PVGISBaseAddress_ = AddText(this, "PVGISBaseAddress", current.PVGISBaseAddress);
  PVGISApiPath_ = AddText(this, "PVGISApiPath", current.PVGISApiPath);
  GeocodingBaseAddress_ = AddText(this, "GeocodingBaseAddress", current.GeocodingBaseAddress);
  GeocodingAccessKey_ = AddText(this, "GeocodingAccessKey", current.GeocodingAccessKey);
  // The key is a secret of the user's account: not shown, not offered to copy.
  GeocodingAccessKey_->setEchoMode(QLineEdit::Password);
  MapBaseAddress_ = AddText(this, "MapBaseAddress", current.MapBaseAddress);
  // The loader accepts 1 to 86400 seconds for both time-outs, so a value saved from these two
  // boxes is read back without a complaint.
  ConnectTimeout_ = AddNumber(this, "ConnectTimeout", 1, 3600, current.ConnectTimeoutSeconds);
  TransferTimeout_ = AddNumber(this, "TransferTimeout", 1, 86400, current.TransferTimeoutSeconds);
  // 13 plane downloads at most run at once, so more would never be used.
  ParallelTransfers_ = AddNumber(this, "ParallelTransfers", 1, 13, current.ParallelTransfers);
  // The service answers at most 30 calls a second from one address, and refuses beyond.
  MaxRequestsPerSecond_ = AddNumber(this, "MaxRequestsPerSecond", 1, MaxRequestsPerSecondLimit,
                                    current.MaxRequestsPerSecond);
  CacheSizeLimitMB_ = AddNumber(this, "CacheSizeLimitMB", 0, 100000, current.CacheSizeLimitMB);
  // Qt shows this text in place of the box's minimum, so it stands for 0 only while the range
  // starts at 0.
  CacheSizeLimitMB_->setSpecialValueText(tr("nincs tárolás"));
  CAFile_ = AddText(this, "CAFile", current.CAFile);
  CAFile_->setPlaceholderText(tr("a rendszer tanúsítványtára"));
  auto* chooseCA = new QToolButton(this);
  chooseCA->setObjectName(QStringLiteral("CAFileButton"));
  chooseCA->setText(QStringLiteral("…"));
  // The language: the setting's value with each item; a language is named in itself.
  Language_ = new QComboBox(this);
  Language_->setObjectName(QStringLiteral("Language"));
  Language_->addItem(tr("a rendszer nyelve szerint"), QString());
  Language_->addItem(QStringLiteral("magyar"), QStringLiteral("hu"));
  Language_->addItem(QStringLiteral("English"), QStringLiteral("en"));
  // A stored code without an item, such as "de", gives -1 and selects the system's language;
  // Settings() then returns that item's empty value instead of "de".
  const int language = Language_->findData(QString::fromStdString(current.Language));
  Language_->setCurrentIndex(language < 0 ? 0 : language);
  auto* caRow = new QHBoxLayout;
  caRow->addWidget(CAFile_, 1);
  caRow->addWidget(chooseCA);

  auto* form = new QFormLayout;
  form->addRow(tr("PVGIS szolgáltatás címe:"), PVGISBaseAddress_);
  form->addRow(tr("PVGIS API útvonala:"), PVGISApiPath_);
  form->addRow(tr("Címkereső szolgáltatás címe:"), GeocodingBaseAddress_);
  form->addRow(tr("Címkereső hozzáférési kulcsa:"), GeocodingAccessKey_);
  form->addRow(tr("Térkép címe:"), MapBaseAddress_);
  form->addRow(tr("Kapcsolódási időkorlát [s]:"), ConnectTimeout_);
  form->addRow(tr("Átviteli időkorlát [s]:"), TransferTimeout_);
  form->addRow(tr("Párhuzamos letöltések:"), ParallelTransfers_);
  form->addRow(tr("Kérések másodpercenként legfeljebb:"), MaxRequestsPerSecond_);
  form->addRow(tr("Letöltések tárolása lemezen [MB]:"), CacheSizeLimitMB_);
  form->addRow(tr("Tanúsítványkiadók fájlja (CA):"), caRow);
  form->addRow(tr("Nyelv:"), Language_);

  ProblemLabel_ = new QLabel(this);
  ProblemLabel_->setObjectName(QStringLiteral("ProblemLabel"));
  ProblemLabel_->setStyleSheet(QStringLiteral("color: #b00000"));
  ProblemLabel_->setWordWrap(true);
  auto* note = new QLabel(tr("Az új beállítások a program újraindítása után érvényesek."), this);
  note->setObjectName(QStringLiteral("RestartNote"));
  note->setWordWrap(true);

  Buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  Buttons_->setObjectName(QStringLiteral("ButtonBox"));
  Buttons_->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  Buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Mégse"));
  // OK is checked again here because Revalidate() runs on text changes only: a CA file deleted
  // after the last edit would otherwise still be accepted.
  connect(Buttons_, &QDialogButtonBox::accepted, this, [this] {
    if (Problem().isEmpty()) accept();
  });
  connect(Buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(chooseCA, &QToolButton::clicked, this, [this] { ChooseCAFile(); });

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(ProblemLabel_);
  layout->addWidget(note);
  layout->addWidget(Buttons_);

  // This must follow the creation of the fields, the label and the buttons, since it finds only
  // edits that exist and Revalidate() uses the other two. The search is recursive, so it also
  // meets the edits inside the spin boxes, which costs just an extra check.
  for (QLineEdit* edit : findChildren<QLineEdit*>())
    connect(edit, &QLineEdit::textChanged, this, [this] { Revalidate(); });
  // The fields were filled before the signals were connected, so a wrong stored value is reported
  // on opening only through this call.
  Revalidate();
}

TSettings TSettingsDialog::Settings() const {
  TSettings result = Current_;
  result.PVGISBaseAddress = Core(PVGISBaseAddress_->text());
  result.PVGISApiPath = Core(PVGISApiPath_->text());
  result.GeocodingBaseAddress = Core(GeocodingBaseAddress_->text());
  result.GeocodingAccessKey = Core(GeocodingAccessKey_->text());
  result.MapBaseAddress = Core(MapBaseAddress_->text());
  result.ConnectTimeoutSeconds = ConnectTimeout_->value();
  result.TransferTimeoutSeconds = TransferTimeout_->value();
  result.ParallelTransfers = ParallelTransfers_->value();
  result.MaxRequestsPerSecond = MaxRequestsPerSecond_->value();
  // When the loader refused the cache folder, the limit here is 0 and KeptInFile names both cache
  // keys. Entering 500 drops only the size's name from that list; leaving 0 keeps both.
  result.CacheSizeLimitMB = CacheSizeLimitMB_->value();
  // A size the user sets here is saved, even while the file's cache folder stands refused.
  if (result.CacheSizeLimitMB != Current_.CacheSizeLimitMB)
    std::erase(result.KeptInFile, std::string("CacheSizeLimitMB"));
  result.CAFile = Core(CAFile_->text());
  result.Language = Core(Language_->currentData().toString());
  return result;
}

// Checks the three addresses, then the API path, then the CA file, and stops at the first fault.
// The numbers need no check, as their boxes enforce the ranges. Field names are only marked for
// translation in the table and translated by tr() in the loop.
QString TSettingsDialog::Problem() const {
  const std::pair<const QLineEdit*, const char*> addresses[] = {
      {PVGISBaseAddress_, QT_TR_NOOP("PVGIS szolgáltatás címe")},
      {GeocodingBaseAddress_, QT_TR_NOOP("Címkereső szolgáltatás címe")},
      {MapBaseAddress_, QT_TR_NOOP("Térkép címe")},
  };
  for (const auto& [edit, field] : addresses) {
    const QString problem = AddressProblem(*edit, tr(field));
    if (!problem.isEmpty()) return problem;
  }
  const QString path = PVGISApiPath_->text().trimmed();
  if (!path.startsWith(QLatin1Char('/')) || path.contains(QLatin1Char(' ')))
    return tr("PVGIS API útvonala: \"/\" jellel kezdődő útvonal kell, pl. /api/v5_3.");
  // An empty field is valid and means the system's certificate store. A folder is refused, while a
  // link to a regular file passes.
  const QString ca = CAFile_->text().trimmed();
  if (!ca.isEmpty() && !QFileInfo(ca).isFile())
    return tr("Tanúsítványkiadók fájlja: nincs ilyen fájl.");
  return {};
}

void TSettingsDialog::Revalidate() {
  const QString problem = Problem();
  ProblemLabel_->setText(problem);
  Buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}

void TSettingsDialog::ChooseCAFile() {
  const QString file =
      QFileDialog::getOpenFileName(this, tr("Tanúsítványkiadók fájlja"), CAFile_->text(),
                                   tr("PEM fájlok (*.pem *.crt);;Minden fájl (*)"));
  // Cancelling returns an empty name and leaves the field as it was. A chosen file sets the text,
  // and that signal runs Revalidate().
  if (!file.isEmpty()) CAFile_->setText(file);
}

}  // namespace orvex
