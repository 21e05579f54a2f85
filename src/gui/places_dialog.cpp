/*
 * Builds the dialog that runs one chosen command over a file of places and shows the results as
 * they come in. A worker thread does the run and puts finished lines, a count and a closing
 * message into a mutex-guarded shared block. A timer on the GUI thread empties that block into the
 * table, so the worker touches no widget. The run's thread must be joined before another is
 * started and before the dialog goes, because it reads the dialog's cancel flag.
 */
#include "places_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <fstream>
#include <sstream>

#include "app/place_batch.h"
#include "app/version.h"
#include "base/error.h"
#include "base/messages.h"
#include "data/places_file.h"
#include "net/http_client.h"
#include "pvgis/cached_transfer.h"
#include "pvgis/query.h"
#include "views/clipboard_text.h"

namespace orvex {

namespace {

// Splits one table line at its tabs and keeps empty cells, so columns stay aligned with the
// header: "a\t\tb\n" gives "a", "" and "b", and an empty line gives one empty cell. A single
// closing newline is dropped first, or it would end up in the last cell.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  size_t start = 0;
  for (size_t tab; (tab = text.find('\t', start)) != std::string::npos; start = tab + 1)
    cells.push_back(text.substr(start, tab - start));
  cells.push_back(text.substr(start));
  return cells;
}

}  // namespace

TPlacesDialog::TPlacesDialog(QWidget* parent, const TSettings& settings)
    : QDialog(parent), Settings_(settings), Shared_(std::make_shared<TShared>()) {
  setWindowTitle(tr("Több hely"));
  auto* layout = new QVBoxLayout(this);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(new QLabel(tr("Helyek fájlja:"), this));
  File_ = new QLineEdit(this);
  File_->setReadOnly(true);
  fileRow->addWidget(File_, 1);
  auto* open = new QPushButton(tr("Megnyitás…"), this);
  fileRow->addWidget(open);
  layout->addLayout(fileRow);

  auto* commandRow = new QHBoxLayout;
  commandRow->addWidget(new QLabel(tr("Parancs:"), this));
  Command_ = new QComboBox(this);
  Command_->addItem(tr("Fokórák, típusév (TMY)"));
  Command_->addItem(tr("Fokórák 2005–2023 évenként, átlaguk és a típusév"));
  Command_->addItem(tr("Havi klímaadatok, típusév mind a 13 síkon"));
  commandRow->addWidget(Command_, 1);
  Run_ = new QPushButton(tr("Futtatás"), this);
  Cancel_ = new QPushButton(tr("Mégse"), this);
  Copy_ = new QPushButton(tr("Táblázat másolása"), this);
  commandRow->addWidget(Run_);
  commandRow->addWidget(Cancel_);
  commandRow->addWidget(Copy_);
  layout->addLayout(commandRow);

  Progress_ = new QProgressBar(this);
  Status_ = new QLabel(this);
  layout->addWidget(Progress_);
  layout->addWidget(Status_);
  Table_ = new QTableWidget(this);
  Table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table_->verticalHeader()->setVisible(false);
  layout->addWidget(Table_, 1);
  resize(900, 500);

  // Nothing can be run before a file is chosen, nor copied before a run has given rows.
  // ChooseFile, Start and TakeLines switch these buttons from here on.
  Run_->setEnabled(false);
  Cancel_->setEnabled(false);
  Copy_->setEnabled(false);
  Timer_ = new QTimer(this);
  Timer_->setInterval(250);
  connect(Timer_, &QTimer::timeout, this, [this] { TakeLines(); });
  connect(open, &QPushButton::clicked, this, [this] { ChooseFile(); });
  connect(Run_, &QPushButton::clicked, this, [this] { Start(); });
  connect(Cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(Copy_, &QPushButton::clicked, this, [this] { Copy(); });
}

TPlacesDialog::~TPlacesDialog() {
  // The flag comes before the join, so the wait lasts only until the run notices it. Destroying a
  // std::thread that is still joinable would end the program.
  Cancelled_ = true;
  if (Worker_.joinable()) Worker_.join();
}

void TPlacesDialog::ChooseFile() {
  const QString path = QFileDialog::getOpenFileName(this, tr("Helyek fájlja"), File_->text(),
                                                    tr("CSV fájl (*.csv)"));
  // A dismissed file dialog keeps the earlier path and the button states as they were.
  if (path.isEmpty()) return;
  File_->setText(path);
  // A new file may be picked during a run, but Run stays off until TakeLines has joined the
  // thread.
  Run_->setEnabled(!Worker_.joinable());
}

// Reads the places, prepares the table and the transfers, then hands the work to a new thread and
// returns at once. Worker_ must not be joinable here, since assigning over a running std::thread
// ends the program; the disabled Run button sees to that.
void TPlacesDialog::Start() {
  std::vector<TPlace> places;
  try {
    // The file is read and parsed before anything else changes, so an error leaves the previous
    // results in the table.
    std::ifstream in(File_->text().toStdString(), std::ios::binary);
    if (!in) throw TOrvexError(Msg(TMsg::FileNotOpened, File_->text().toStdString()));
    std::ostringstream text;
    text << in.rdbuf();
    places = ReadPlaces(text.str());
  } catch (const TOrvexError& e) {
    QMessageBox::warning(this, windowTitle(), QString::fromStdString(e.what()));
    return;
  }
  const std::string serviceRoot =
      PVGISServiceRoot(Settings_.PVGISBaseAddress, Settings_.PVGISApiPath);
  // The first two commands share this shape: both ask for the typical year, and the second adds
  // the years 2005 to 2023.
  TDegreeHourRun shape;
  shape.Typical = true;
  if (Command_->currentIndex() == 1) {
    shape.From = 2005;
    shape.To = 2023;
  }
  shape.ServiceRoot = serviceRoot;
  // The climate table as orvex-cli batch climate --tmy gives it: 20 °C room, 12 °C limit.
  const TPlaceWork work = Command_->currentIndex() == 2
                              ? ClimatePlaceWork(TypicalYearSetLoader("PVGIS-SARAH3", serviceRoot),
                                                 TDegreeHourOptions{}, '.')
                              : DegreeHourPlaceWork(shape, '.');

  // Rows_ restarts with the header as row 0, so the number of result rows is Rows_.size() - 1 from
  // here on.
  Rows_ = {Cells(PlaceTableHeader(work))};
  // Clearing also removes the header labels, so they are set again below, after the column count
  // that limits how many are taken.
  Table_->clear();
  Table_->setRowCount(0);
  Table_->setColumnCount(static_cast<int>(Rows_[0].size()));
  QStringList header;
  for (const std::string& cell : Rows_[0]) header << QString::fromStdString(cell);
  Table_->setHorizontalHeaderLabels(header);
  Progress_->setRange(0, static_cast<int>(places.size()));
  Progress_->setValue(0);
  Status_->clear();
  // A fresh block for each run: no line or finished mark of the previous one can show up in this
  // one.
  Shared_ = std::make_shared<TShared>();
  Shared_->Total = places.size();
  // Must be reset before the thread starts, or a run after a cancelled one would stop at once.
  Cancelled_ = false;
  Run_->setEnabled(false);
  Cancel_->setEnabled(true);
  Copy_->setEnabled(false);

  std::shared_ptr<const TReplyCache> cache = ReplyCacheFor(Settings_);
  // A cache that reports a problem is left out, and the run then uses the direct transfers.
  if (cache && cache->Problem()) cache = nullptr;
  const int parallel = std::max(1, Settings_.ParallelTransfers);
  std::vector<TTransferAll> transfers;
  // As orvex-cli batch.
  for (size_t w = 0; w < PlaceBatchWorkers(places.size(), parallel); ++w) {
    // Each transfer gets an HTTP client of its own, while the cache, if there is one, is shared by
    // them all.
    std::shared_ptr<THttpClient> client =
        MakeCurlHttpClient(HttpOptionsFrom(Settings_, UserAgentText()));
    TTransferAll direct = [client, parallel, this](const std::vector<std::string>& urls,
                                                   const TResultSink& each) {
      // The callback answers false as soon as the cancel flag is set, so a cancel reaches the
      // transfers too and not just the loop over places.
      client->GetEach(
          urls, parallel, [this](int) { return !Cancelled_; }, each);
    };
    transfers.push_back(cache ? CachingTransfer(std::move(direct), cache) : std::move(direct));
  }
  // The thread owns its places and transfers and shares the block, so it needs nothing of Start's
  // locals after Start returns. Only the cancel flag is reached through the dialog. The places are
  // moved away here, so their count had to be used earlier.
  Worker_ = std::thread([this, shared = Shared_, places = std::move(places), work,
                         transfers = std::move(transfers)] {
    TPlaceBatchOutcome outcome;
    try {
      outcome = RunPlaceBatch(
          places, work, transfers, '.',
          [&](const std::string& line) {
            const std::lock_guard lock(shared->Mutex);
            shared->Lines.push_back(line);
          },
          [&](const TPlaceBatchProgress& progress) {
            const std::lock_guard lock(shared->Mutex);
            shared->Done = progress.Done;
          },
          Cancelled_);
    } catch (const std::exception& e) {
      // An exception leaving a thread function would end the program, so it becomes the message
      // shown when the run is over.
      outcome.StopMessage = e.what();
    }
    // Message, count and finished mark change under one lock, so TakeLines cannot see a finished
    // run without its message. A stop message outranks a cancel, and a cancel outranks failed
    // places; a run with none of these leaves the message empty.
    const std::lock_guard lock(shared->Mutex);
    shared->Outcome = !outcome.StopMessage.empty() ? outcome.StopMessage
                      : outcome.Cancelled ? Msg(TMsg::BatchInterrupted, outcome.Done, places.size())
                      : outcome.Failed > 0
                          ? Msg(TMsg::BatchPlacesFailed, outcome.Failed, places.size())
                          : std::string();
    shared->Done = outcome.Done;
    shared->Finished = true;
  });
  Timer_->start();
}

// Runs on each timer tick, on the GUI thread. Lines and finished mark are taken under the same
// lock, and the mark is set after the batch has returned, so the tick that sees it also holds the
// last lines.
void TPlacesDialog::TakeLines() {
  std::vector<std::string> lines;
  size_t done = 0;
  bool finished = false;
  std::string outcome;
  {
    const std::lock_guard lock(Shared_->Mutex);
    // Swapping leaves an empty list for the worker and keeps the lock short; the slow table work
    // comes after its release.
    lines.swap(Shared_->Lines);
    done = Shared_->Done;
    finished = Shared_->Finished;
    outcome = Shared_->Outcome;
  }
  for (const std::string& line : lines) {
    Rows_.push_back(Cells(line));
    const int row = Table_->rowCount();
    Table_->insertRow(row);
    for (size_t c = 0; c < Rows_.back().size(); ++c)
      Table_->setItem(row, static_cast<int>(c),
                      new QTableWidgetItem(QString::fromStdString(Rows_.back()[c])));
  }
  // Rows and count arrive separately, so the larger one is shown: with a count of 3 and 4 result
  // rows the bar stands at 4.
  Progress_->setValue(static_cast<int>(std::max(done, Rows_.size() - 1)));
  if (!finished) return;
  Timer_->stop();
  // The thread has nothing left to do but return, so this join is short. It also makes Worker_
  // ready for the next Start.
  if (Worker_.joinable()) Worker_.join();
  Table_->resizeColumnsToContents();
  Status_->setText(QString::fromStdString(outcome));
  Run_->setEnabled(!File_->text().isEmpty());
  Cancel_->setEnabled(false);
  Copy_->setEnabled(Rows_.size() > 1);
}

// Only asks: the buttons and the status change when TakeLines sees the run finished.
void TPlacesDialog::Cancel() { Cancelled_ = true; }

void TPlacesDialog::Copy() {
  QApplication::clipboard()->setText(QString::fromStdString(GridText(Rows_)));
}

void TPlacesDialog::reject() {
  // Closing ends the run first: its thread uses the dialog's cancel flag.
  Cancelled_ = true;
  // Blocks the window until the run has noticed the flag and returned.
  if (Worker_.joinable()) Worker_.join();
  QDialog::reject();
}

}  // namespace orvex
