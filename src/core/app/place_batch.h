#pragma once
// One operation over many places: a few places at once, their lines handed on in the order of
// the places file as they complete, a cancel that ends the transfers under way. orvex-cli batch
// and the window's "Több hely" dialog both run it.
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/period_degree_hours.h"
#include "base/error.h"
#include "data/places_file.h"
#include "pvgis/fetch.h"

namespace orvex {

// A place's figures, and what went wrong beside them (a year without data). `StopRun`, when not
// empty, says why the whole run cannot go on (an output folder that cannot be written): the
// place gets no line and no further place is begun.
struct TPlaceFigures {
  std::vector<std::string> Cells;
  std::vector<std::string> Failures;
  std::string StopRun;
};

// What an operation does at one place. Run returns nullopt when cancelled and throws TOrvexError
// for a failed place.
struct TPlaceWork {
  std::vector<std::string> Columns;
  std::function<std::optional<TPlaceFigures>(const TPlace&, const TTransferAll&)> Run;
};

// The degree-hours of `shape` at each place (its position replaced): two columns, hK and h, per
// row label. `notice` hears the notices of the first place that has any.
TPlaceWork DegreeHourPlaceWork(const TDegreeHourRun& shape, char separator,
                               std::function<void(const std::string&)> notice = nullptr);

// The monthly climate table of each place in one line: every month's and the year's cells, as
// orvex-cli climate prints them, one after the other. `load` gives the place's 13-plane set
// (nullopt when cancelled).
using TPlaceSetLoader =
    std::function<std::optional<TPVGISMetData>(const TPlace&, const TTransferAll&)>;
TPlaceWork ClimatePlaceWork(TPlaceSetLoader load, const TDegreeHourOptions& options,
                            char separator);

// The typical year on all 13 planes at each place, from `database`'s whole period.
TPlaceSetLoader TypicalYearSetLoader(std::string database, std::string serviceRoot);

// The header line of the table: name, lat, lon, the columns, message; tab-separated, with its
// line end.
std::string PlaceTableHeader(const TPlaceWork& work);

// Counts for a progress display, as the transfers of the run see them.
struct TPlaceBatchCounts {
  std::atomic<long> Asked{0};  // replies asked for, from the cache or not
  std::atomic<long> Sent{0};   // requests that went to the service
};
// `direct` counted as sent, and `cached` (the same behind the disk cache) as asked.
TTransferAll CountedSent(TTransferAll direct, TPlaceBatchCounts& counts);
TTransferAll CountedAsked(TTransferAll cached, TPlaceBatchCounts& counts);

struct TPlaceBatchProgress {
  size_t Done = 0;  // places whose line is out, in order
  size_t Total = 0;
  double Seconds = 0;
};

struct TPlaceBatchOutcome {
  size_t Done = 0;    // places with a line
  size_t Failed = 0;  // of those, with a message
  bool Cancelled = false;
  std::string StopMessage;  // why the run stopped before its end, when it did
};

// How many places a batch run has under way, so as many transfers (a client each) are made: as
// many as transfers may run at once (ParallelTransfers), so that ParallelTransfers=1 is one place
// at a time; more add a heap arena each.
size_t PlaceBatchWorkers(size_t places, int parallelTransfers);

// Runs `work` over `places`, one worker per transfer of `transfers` (each a client of its own).
// `line` gets each place's line, on the calling thread, in the order of `places`; after a cancel
// or a stop the lines complete behind an unfinished place follow in order too. `tick` is called
// at most about four times a second. `cancel` set (by the caller, from anywhere) ends the run:
// the transfers given must watch it too.
TPlaceBatchOutcome RunPlaceBatch(const std::vector<TPlace>& places, const TPlaceWork& work,
                                 const std::vector<TTransferAll>& transfers, char separator,
                                 const std::function<void(const std::string&)>& line,
                                 const std::function<void(const TPlaceBatchProgress&)>& tick,
                                 const std::atomic<bool>& cancel);

}  // namespace orvex
