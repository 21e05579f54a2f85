// The PVGIS non-interactive API, as far as Orvex uses it, under /api/v5_3/, /api/v5_2/ and the
// unversioned /api/.
#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "catalogue.h"
#include "gzip_body.h"
#include "horizon.h"
#include "pvgis_text.h"
#include "services.h"
#include "typical_year_text.h"

namespace standin {
namespace {

constexpr int MaxYears = 40;
// The service builds a typical year from ten years or more and refuses a shorter period.
constexpr int MinTypicalYearSpan = 10;
// Answers already built, by request target: the model takes tens of milliseconds per year of
// hours, which would otherwise add to every answer of a benchmark run (counted plain).
constexpr std::size_t CacheBytes = std::size_t{256} << 20;

// The service has no data over the sea and says so with status 400. The stand-in's sea is one
// box of the Ionian Sea, far from any coast, so that a test can ask for a place there.
bool OverSea(double latitude, double longitude) {
  return latitude >= 34 && latitude <= 36 && longitude >= 17 && longitude <= 21;
}
constexpr char OverSeaMessage[] = "Location over the sea. Please, select another location.";

// PVGIS answers a bad request with status 400 and a small JSON message.
class TBadRequest : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

void BadRequest(httplib::Response& res, const std::string& message) {
  res.status = 400;
  res.set_content(fmt::format("{{\"message\": \"{}\", \"status\": 400}}", message),
                  "application/json");
}

template <typename T>
T Required(const httplib::Request& req, const char* key) {
  if (!req.has_param(key)) throw TBadRequest(fmt::format("{}: Missing value", key));
  const std::string text = req.get_param_value(key);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw TBadRequest(fmt::format("{}: Incorrect value", key));
  return value;
}

// The user horizon of a request; empty without one.
std::vector<double> UserHorizon(const httplib::Request& req) {
  if (!req.has_param("userhorizon")) return {};
  try {
    return ParseUserHorizon(req.get_param_value("userhorizon"));
  } catch (const std::invalid_argument& e) {
    throw TBadRequest(e.what());
  }
}

bool Flag(const httplib::Request& req, const char* key) {
  return req.has_param(key) && req.get_param_value(key) == "1";
}

class TPvgisService {
 public:
  explicit TPvgisService(bool legacyNames) : LegacyNames(legacyNames) {}

  void SeriesCalc(const httplib::Request& req, httplib::Response& res) {
    Answer(req, res, [&] {
      const auto [query, database] = PlaneQuery(req);
      TPlaneQuery series = query;
      series.StartYear = Required<int>(req, "startyear");
      series.EndYear = Required<int>(req, "endyear");
      if (series.StartYear < database.FirstYear || series.StartYear > database.LastYear)
        throw TBadRequest(fmt::format("startyear: Incorrect value ({} offers {}-{})", database.Name,
                                      database.FirstYear, database.LastYear));
      if (series.EndYear < database.FirstYear || series.EndYear > database.LastYear)
        throw TBadRequest(fmt::format("endyear: Incorrect value ({} offers {}-{})", database.Name,
                                      database.FirstYear, database.LastYear));
      if (series.StartYear > series.EndYear)
        throw TBadRequest("startyear: must not be after endyear");
      if (series.EndYear - series.StartYear >= MaxYears)
        throw TBadRequest("endyear: Incorrect value");
      // Where the recorded typical year was taken, its years tell what it tells.
      const bool recorded = IsRecordedPlace(series.Latitude, series.Longitude) &&
                            series.Database == DefaultDatabase(VersionOfPath(req.path));
      return SeriesText(series, recorded ? &RecordedHours() : nullptr);
    });
  }

  void DRCalc(const httplib::Request& req, httplib::Response& res) {
    Answer(req, res, [&] {
      TPlaneQuery query = PlaneQuery(req).first;
      query.Month = req.has_param("month") ? Required<int>(req, "month") : 0;
      if (query.Month < 0 || query.Month > 12) throw TBadRequest("month: Incorrect value");
      query.Columns = {Flag(req, "global"), Flag(req, "clearsky"), Flag(req, "glob_2axis"),
                       Flag(req, "showtemperatures")};
      // Without a choice the service gives the fixed plane's global columns.
      if (!query.Columns.Global && !query.Columns.ClearSky && !query.Columns.Tracker)
        query.Columns.Global = true;
      query.LocalTime = Flag(req, "localtime");
      return ProfileText(query);
    });
  }

  // The typical year is the real service's reply for 45 N 8 E, 2005-2023, told for the position
  // and period asked: its months are dated into that period, and a month that is not the
  // recording's own takes its radiation and temperature from the planes of its year, so that the
  // typical year and those planes tell the same everywhere.
  void TypicalYear(const httplib::Request& req, httplib::Response& res) {
    Answer(req, res, [&] {
      const double latitude = Required<double>(req, "lat");
      const double longitude = Required<double>(req, "lon");
      if (latitude < -90 || latitude > 90) throw TBadRequest("lat: Incorrect value");
      if (longitude < -180 || longitude > 180) throw TBadRequest("lon: Incorrect value");
      if (OverSea(latitude, longitude)) throw TBadRequest(OverSeaMessage);
      const TApiVersion version = VersionOfPath(req.path);
      const TDatabase* database = FindDatabase(version, DefaultDatabase(version), false);
      int first = RecordedFirstYear, last = RecordedLastYear;
      if (req.has_param("startyear") || req.has_param("endyear")) {
        first = Required<int>(req, "startyear");
        last = Required<int>(req, "endyear");
        for (const int year : {first, last})
          if (database && (year < database->FirstYear || year > database->LastYear))
            throw TBadRequest(
                fmt::format("startyear, endyear: Incorrect value (PVGIS {} offers {}-{})",
                            ReleaseOf(version), database->FirstYear, database->LastYear));
        if (last - first + 1 < MinTypicalYearSpan)
          throw TBadRequest(fmt::format(
              "startyear, endyear: the period must span at least {} years", MinTypicalYearSpan));
      }
      const std::string format =
          req.has_param("outputformat") ? req.get_param_value("outputformat") : "csv";
      const TTypicalYearPlace place{latitude, longitude, first, last};
      const std::vector<double> horizon = UserHorizon(req);
      if (format == "csv")
        return TypicalYearCsv(RecordedFile("tmy_45.000_8.000_2005_2023.csv"), place, horizon);
      if (format == "epw")
        return TypicalYearEpw(RecordedFile("tmy_45.000_8.000_2005_2023.epw"), place);
      throw TBadRequest("outputformat: Incorrect value (the stand-in serves csv and epw)");
    });
  }

  // The terrain horizon of the point in the JSON form (the only one the stand-in gives).
  void PrintHorizon(const httplib::Request& req, httplib::Response& res) {
    Answer(req, res, [&] {
      const double latitude = Required<double>(req, "lat");
      const double longitude = Required<double>(req, "lon");
      if (latitude < -90 || latitude > 90) throw TBadRequest("lat: Incorrect value");
      if (longitude < -180 || longitude > 180) throw TBadRequest("lon: Incorrect value");
      if (req.has_param("outputformat") && req.get_param_value("outputformat") != "json")
        throw TBadRequest("outputformat: Incorrect value (the stand-in serves json)");
      return PrintHorizonJson(latitude, longitude);
    });
  }

 private:
  static const TRecordedTypicalHours& RecordedHours() {
    static const TRecordedTypicalHours hours =
        RecordedTypicalHours(RecordedFile("tmy_45.000_8.000_2005_2023.csv"));
    return hours;
  }

  static std::string RecordedFile(const char* name) {
    const std::string path = std::string(STANDIN_TMY_DIR) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::pair<TPlaneQuery, TDatabase> PlaneQuery(const httplib::Request& req) const {
    TPlaneQuery query;
    query.Latitude = Required<double>(req, "lat");
    query.Longitude = Required<double>(req, "lon");
    if (query.Latitude < -90 || query.Latitude > 90) throw TBadRequest("lat: Incorrect value");
    if (query.Longitude < -180 || query.Longitude > 180) throw TBadRequest("lon: Incorrect value");
    if (OverSea(query.Latitude, query.Longitude)) throw TBadRequest(OverSeaMessage);
    const TApiVersion version = VersionOfPath(req.path);
    query.Release = ReleaseOf(version);
    query.Database = req.has_param("raddatabase") ? req.get_param_value("raddatabase")
                                                  : DefaultDatabase(version);
    const TDatabase* database = FindDatabase(version, query.Database, LegacyNames);
    if (!database)
      throw TBadRequest(fmt::format("raddatabase: Incorrect value ({} is not offered by PVGIS {})",
                                    query.Database, query.Release));
    query.Angle = req.has_param("angle") ? Required<double>(req, "angle") : 0.0;
    query.Aspect = req.has_param("aspect") ? Required<double>(req, "aspect") : 0.0;
    if (query.Angle < 0 || query.Angle > 90) throw TBadRequest("angle: Incorrect value");
    if (query.Aspect < -180 || query.Aspect > 180) throw TBadRequest("aspect: Incorrect value");
    query.UserHorizon = UserHorizon(req);
    return {query, *database};
  }

  // A built answer, plain and (made when first asked for) gzip-compressed.
  struct TBuilt {
    std::string Text;
    std::once_flag Compressing;
    std::string Compressed;
  };

  // Validates and builds the answer once per target; later requests share it, compressed
  // once too: compressing 13 years of hours at once costs more than the wait of a benchmark.
  template <typename TBuild>
  void Answer(const httplib::Request& req, httplib::Response& res, TBuild&& build) {
    std::shared_ptr<TBuilt> built;
    {
      const std::lock_guard lock(Mutex);
      if (const auto found = Cache.find(req.target); found != Cache.end()) built = found->second;
    }
    if (!built) {
      built = std::make_shared<TBuilt>();
      try {
        built->Text = build();
      } catch (const TBadRequest& e) {
        BadRequest(res, e.what());
        return;
      }
      const std::lock_guard lock(Mutex);
      if (CachedBytes + built->Text.size() > CacheBytes) {
        Cache.clear();
        CachedBytes = 0;
      }
      if (const auto [entry, added] = Cache.emplace(req.target, built); added)
        CachedBytes += built->Text.size();
      else
        built = entry->second;
    }
    if (!OffersGzip(req)) {
      res.set_content(built->Text, "text/plain; charset=utf-8");
      return;
    }
    std::call_once(built->Compressing, [&] { built->Compressed = Gzip(built->Text); });
    res.set_content(built->Compressed, "text/plain; charset=utf-8");
    res.set_header("Content-Encoding", "gzip");
    WithdrawCompressionOffer(req);
  }

  const bool LegacyNames;
  std::mutex Mutex;
  std::map<std::string, std::shared_ptr<TBuilt>> Cache;
  std::size_t CachedBytes = 0;
};

}  // namespace

void AddPvgisService(httplib::Server& server, bool legacyNames) {
  // The routes outlive this call: the service lives as long as the program.
  static TPvgisService service(legacyNames);
  for (const char* prefix : {"/api", "/api/v5_2", "/api/v5_3"}) {
    server.Get(
        std::string(prefix) + "/seriescalc",
        [](const httplib::Request& req, httplib::Response& res) { service.SeriesCalc(req, res); });
    server.Get(
        std::string(prefix) + "/DRcalc",
        [](const httplib::Request& req, httplib::Response& res) { service.DRCalc(req, res); });
    server.Get(
        std::string(prefix) + "/tmy",
        [](const httplib::Request& req, httplib::Response& res) { service.TypicalYear(req, res); });
    server.Get(std::string(prefix) + "/printhorizon",
               [](const httplib::Request& req, httplib::Response& res) {
                 service.PrintHorizon(req, res);
               });
  }
}

}  // namespace standin
