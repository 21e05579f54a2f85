/*
 * Runs one operation over a list of places on several threads and hands on one tab-separated line
 * per place in list order. A TPlaceWork joins the column names to the function that computes a
 * place's cells; DegreeHourPlaceWork and ClimatePlaceWork build the two kinds. In RunPlaceBatch
 * the workers claim places by a shared index and store finished lines under a mutex, while the
 * calling thread passes them on from the front and joins the workers at the end.
 */
#include "app/place_batch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "app/typical_year.h"
#include "base/messages.h"
#include "weather/climate_table.h"

namespace orvex {

namespace {

// A tab or line break inside a name, cell or message would split the table row, so each becomes a
// space.
std::string CellText(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

// With ',' as separator, 47.5 becomes "47,5".
std::string Coordinate(float value, char separator) {
  std::string text = fmt::format("{}", value);
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

// Missing cells become empty fields and surplus ones are dropped, so the message keeps its column:
// two columns and no cells still give two empty fields before it.
std::string Line(const TPlace& place, const std::vector<std::string>& cells, size_t columns,
                 const std::string& message, char separator) {
  std::string line = CellText(place.Name) + '\t' + Coordinate(place.Latitude, separator) + '\t' +
                     Coordinate(place.Longitude, separator);
  for (size_t i = 0; i < columns; ++i) line += '\t' + (i < cells.size() ? CellText(cells[i]) : "");
  return line + '\t' + CellText(message) + '\n';
}

}  // namespace

TPlaceWork DegreeHourPlaceWork(const TDegreeHourRun& shape, char separator,
                               std::function<void(const std::string&)> notice) {
  TPlaceWork work;
  for (const std::string& label : DegreeHourRowLabels(shape)) {
    work.Columns.push_back(label + " hK");
    work.Columns.push_back(label + " h");
  }
  // Shared by pointer because a once_flag cannot be copied while std::function needs a copyable
  // callable; all copies of Run thus use one flag.
  auto noticed = std::make_shared<std::once_flag>();
  work.Run = [shape, separator, notice, noticed](
                 const TPlace& place,
                 const TTransferAll& transfer) -> std::optional<TPlaceFigures> {
    // A copy for each call, since several workers may run this function at once with different
    // positions.
    TDegreeHourRun run = shape;
    run.Latitude = place.Latitude;
    run.Longitude = place.Longitude;
    const TDegreeHourFigures figures = PeriodDegreeHours(run, transfer, separator);
    // Rows computed before the cancel are dropped too: the place counts as not done.
    if (figures.Cancelled) return std::nullopt;
    if (notice && !figures.Notices.empty())
      std::call_once(*noticed, [&] {
        for (const std::string& text : figures.Notices) notice(text);
      });
    TPlaceFigures out;
    // Cell 0 is the row's label, which the column names already carry.
    for (const auto& row : figures.Rows)
      for (size_t i = 1; i < row.size(); ++i) out.Cells.push_back(row[i]);
    out.Failures = figures.Failures;
    return out;
  };
  return work;
}

TPlaceWork ClimatePlaceWork(TPlaceSetLoader load, const TDegreeHourOptions& options,
                            char separator) {
  TPlaceWork work;
  // The table of an empty input supplies the labels: row names in column 0, headings in row 0.
  // Columns are listed row by row, the same order in which Run lists the cells.
  const std::vector<std::vector<std::string>> shape = ClimateTableRows({}, separator);
  for (size_t r = 1; r < shape.size(); ++r)
    for (size_t c = 1; c < shape[r].size(); ++c)
      work.Columns.push_back(shape[r][0] + " " + shape[0][c]);
  work.Run = [load = std::move(load), options, separator](
                 const TPlace& place,
                 const TTransferAll& transfer) -> std::optional<TPlaceFigures> {
    const std::optional<TPVGISMetData> data = load(place, transfer);
    if (!data) return std::nullopt;
    if (data->Days.empty())
      throw TOrvexError(
          Msg(TMsg::ClimateNoDays, fmt::format("{} {}", place.Latitude, place.Longitude)));
    TPlaceFigures out;
    const std::vector<std::vector<std::string>> rows =
        ClimateTableRows(CalcClimateTable(*data, options), separator);
    for (size_t r = 1; r < rows.size(); ++r)
      for (size_t c = 1; c < rows[r].size(); ++c) out.Cells.push_back(rows[r][c]);
    return out;
  };
  return work;
}

TPlaceSetLoader TypicalYearSetLoader(std::string database, std::string serviceRoot) {
  return [database = std::move(database), serviceRoot = std::move(serviceRoot)](
             const TPlace& place, const TTransferAll& transfer) -> std::optional<TPVGISMetData> {
    std::optional<TTypicalYearSet> set = TypicalYearSet(
        {place.Latitude, place.Longitude, database, std::nullopt, std::nullopt, serviceRoot, {}},
        transfer);
    if (!set) return std::nullopt;
    return std::move(set->Data);
  };
}

std::string PlaceTableHeader(const TPlaceWork& work) {
  std::string header = "name\tlat\tlon";
  for (const std::string& column : work.Columns) header += '\t' + column;
  return header + "\tmessage\n";
}

// Holds counts by reference, so counts must outlive the returned transfer. URLs are counted before
// the transfer runs, so a failed one counts as well.
TTransferAll CountedSent(TTransferAll direct, TPlaceBatchCounts& counts) {
  return [direct = std::move(direct), &counts](const std::vector<std::string>& urls,
                                               const TResultSink& each) {
    counts.Sent += static_cast<long>(urls.size());
    direct(urls, each);
  };
}

TTransferAll CountedAsked(TTransferAll cached, TPlaceBatchCounts& counts) {
  return [cached = std::move(cached), &counts](const std::vector<std::string>& urls,
                                               const TResultSink& each) {
    counts.Asked += static_cast<long>(urls.size());
    cached(urls, each);
  };
}

// Zero or a negative setting counts as 1: 10 places with 0 give one worker, 3 places with 8 give
// three, and no places give none.
size_t PlaceBatchWorkers(size_t places, int parallelTransfers) {
  return std::min(places, static_cast<size_t>(std::max(1, parallelTransfers)));
}

TPlaceBatchOutcome RunPlaceBatch(const std::vector<TPlace>& places, const TPlaceWork& work,
                                 const std::vector<TTransferAll>& transfers, char separator,
                                 const std::function<void(const std::string&)>& line,
                                 const std::function<void(const TPlaceBatchProgress&)>& tick,
                                 const std::atomic<bool>& cancel) {
  // Guards lines, over, failed and stopMessage. The two vector<bool> need it even for different
  // places, because neighbouring bits share storage. stop and next are atomic and are read without
  // it.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<std::string>> lines(places.size());
  std::vector<bool> over(places.size(), false);  // finished, with a line or cancelled
  std::vector<bool> failed(places.size(), false);
  std::string stopMessage;
  std::atomic<bool> stop{false};
  std::atomic<size_t> next{0};

  const auto workOn = [&](const TTransferAll& transfer) {
    for (;;) {
      // Looked at before a place is claimed, so a claimed place always runs until work.Run returns
      // or throws.
      if (cancel || stop) return;
      const size_t i = next++;
      if (i >= places.size()) return;
      std::optional<std::string> text;
      bool bad = false;
      try {
        const std::optional<TPlaceFigures> figures = work.Run(places[i], transfer);
        if (figures && !figures->StopRun.empty()) {
          // This lock ends with its block, before the one below takes the same mutex; the mutex is
          // not recursive. The first stop message is the one kept.
          const std::lock_guard lock(mutex);
          if (stopMessage.empty()) stopMessage = figures->StopRun;
          stop = true;
        } else if (figures) {
          std::string message;
          for (const std::string& failure : figures->Failures)
            message += (message.empty() ? "" : "; ") + failure;
          bad = !figures->Failures.empty();
          text = Line(places[i], figures->Cells, work.Columns.size(), message, separator);
        }
      } catch (const std::exception& e) {
        // An exception leaving a thread would end the program, so it becomes the place's line,
        // with empty cells and the error as message.
        bad = true;
        text = Line(places[i], {}, work.Columns.size(), e.what(), separator);
      }
      // The place's replies and figures are gone by now: only its line is kept, until handed on.
      const std::lock_guard lock(mutex);
      lines[i] = std::move(text);
      failed[i] = bad;
      // Set even without a line, so a cancelled place does not hold up those behind it.
      over[i] = true;
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  const size_t workers = std::min(places.size(), transfers.size());
  for (size_t w = 0; w < workers; ++w) threads.emplace_back(workOn, std::cref(transfers[w]));

  const auto started = std::chrono::steady_clock::now();
  // Set one second back so that the first pass through the loop already ticks.
  auto lastTick = started - std::chrono::seconds(1);
  size_t handed = 0;
  {
    std::unique_lock lock(mutex);
    while (handed < places.size() && !cancel && !stop) {
      // The time limit matters because setting cancel wakes nobody; it also keeps the ticks coming
      // while no place finishes.
      changed.wait_for(lock, std::chrono::milliseconds(250));
      // With places 0 and 2 finished and 1 still running, only 0 goes out; 2 waits for 1.
      // Callbacks run with the mutex held, so workers wait to store results meanwhile.
      while (handed < places.size() && over[handed]) {
        if (lines[handed]) line(*lines[handed]);
        ++handed;
      }
      const auto now = std::chrono::steady_clock::now();
      if (tick && now - lastTick >= std::chrono::milliseconds(250)) {
        lastTick = now;
        tick({handed, places.size(), std::chrono::duration<double>(now - started).count()});
      }
    }
  }
  // After the joins no worker is left, so the results are read without the mutex.
  for (std::thread& thread : threads) thread.join();
  TPlaceBatchOutcome outcome;
  for (size_t i = 0; i < places.size(); ++i) {
    // Only lines not yet handed on go out here, passing over places without one; after a full run
    // there are none.
    if (i >= handed && lines[i]) line(*lines[i]);
    outcome.Done += lines[i] ? 1 : 0;
    outcome.Failed += failed[i] ? 1 : 0;
  }
  // A cancel that comes when every place already has its line does not mark the run cancelled.
  outcome.Cancelled = cancel && outcome.Done < places.size();
  outcome.StopMessage = stopMessage;
  return outcome;
}

}  // namespace orvex
