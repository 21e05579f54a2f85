#include "pvgis/readers.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <optional>

#include "base/parse.h"
#include "pvgis/response_lines.h"
#include "solar/sun_position.h"

namespace orvex {

namespace {

constexpr std::string_view ProfileSeparator = "\t\t";

bool IsProfileLine(std::string_view line) { return line.size() > 3 && line[2] == ':'; }
bool IsSeriesLine(std::string_view line) { return line.size() > 10 && line[8] == ':'; }

std::string MonthDate(int month) { return fmt::format("2000{:02}15", month); }

// "HH:MM" or "HHMM" into decimal hours.
std::optional<float> ClockTime(std::string_view hours, std::string_view minutes) {
  const auto hh = TryParseInteger(hours);
  const auto mm = TryParseInteger(minutes);
  if (!hh || !mm) return std::nullopt;
  return static_cast<float>(static_cast<double>(*hh) + static_cast<double>(*mm) / 60.0);
}

std::optional<float> ProfileTime(std::string_view field) {
  const size_t colon = field.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return ClockTime(field.substr(0, colon), field.substr(colon + 1));
}

std::optional<float> SeriesTime(std::string_view hhmm) {
  return ClockTime(hhmm.substr(0, 2), hhmm.substr(std::min<size_t>(2, hhmm.size())));
}

// The next field of a line, read as a number; nullopt ends the line.
std::optional<float> NextNumber(std::string_view& rest, std::string_view separator) {
  return TryParseNumber(CutFieldView(rest, separator, true));
}

// Sun height from the beam on the plane and the beam normal to the sun. The ratio is the sine of
// the elevation; a ratio a rounding beyond 1 still gives a height, not NaN.
float HeightFromBeamRatio(float beam, float beamNormal) {
  if (!(beamNormal > 0)) return 0;
  const double ratio = std::clamp(static_cast<double>(beam) / beamNormal, -1.0, 1.0);
  return static_cast<float>(std::asin(ratio) * 180.0 / Pi);
}

// The day in progress of a data-set reading, worked on where it is stored: a vertical plane
// fills the day at its position (the same as filling a copy and putting it back, without
// moving 4 KB per day twice).
struct TDataSetReading {
  TPVGISMetData& Data;
  int Plane;
  TPVGISMetDay* Day = nullptr;
  std::string Date;  // empty: no day in progress
  size_t Position = 0;
  // Lines read while no dated day is in progress (a blank date) land here and are dropped.
  TPVGISMetDay Scratch{};

  void StoreDay() {
    if (Plane == HorizontalPlane)
      Day->ComputeDaySums();
    else
      ++Position;
  }
  // False when a vertical plane has no day left to fill. A horizontal day goes to the end of
  // the set at once and is filled there.
  bool BeginDay(const std::string& date) {
    if (date.empty()) {
      Scratch = TPVGISMetDay{};
      Day = &Scratch;
      return true;
    }
    if (Plane == HorizontalPlane) {
      Day = &Data.Days.emplace_back();
      Day->Date = date;
      return true;
    }
    if (Position >= Data.Days.size()) return false;
    Day = &Data.Days[Position];
    return true;
  }
};

// The monthly form: every 24 data lines make one month, whatever stands between them, and a
// 13th block is never read. beginMonth(j) returns false to stop; readLine(slot, line) reads.
template <typename TBegin, typename TRead>
void WalkProfileLines(std::string_view text, TBegin&& beginMonth, TRead&& readLine) {
  TLineCursor cursor(text);
  std::string_view line;
  int month = 1, slot = 0;
  while (cursor.Next(line)) {
    if (!IsProfileLine(line)) continue;
    if (slot == 0 && (month > 12 || !beginMonth(month++))) return;
    readLine(slot, line);
    slot = (slot + 1) % 24;
  }
}

// The hourly form: newDate(date) is called when the stamp's date changes and returns false to
// stop; readHour(h, hhmm, rest) gets the lines of hours 0 to 23. An hour that is no number ends
// the whole response.
template <typename TNewDate, typename TRead>
void WalkSeriesLines(std::string_view text, TNewDate&& newDate, TRead&& readHour) {
  TLineCursor cursor(text);
  std::string_view line, currentDate;  // as the reading starts: no date
  while (cursor.Next(line)) {
    if (!IsSeriesLine(line)) continue;
    std::string_view rest = line;
    std::string_view stamp = CutFieldView(rest, ",", true);
    const std::string_view date = CutFieldView(stamp, ":", true);
    const std::string_view hhmm = stamp;
    if (date != currentDate) {
      if (!newDate(date)) return;
      currentDate = date;
    }
    const std::optional<long long> h = TryParseInteger(hhmm.substr(0, 2));
    if (!h) return;
    if (*h >= 0 && *h <= 23) readHour(static_cast<size_t>(*h), hhmm, rest);
  }
}

}  // namespace

bool ReadProfileLine(TPVGISMetHour& hour, std::string_view line, int plane) {
  const auto p = static_cast<size_t>(plane);
  std::string_view rest = line;
  const std::optional<float> time = ProfileTime(CutFieldView(rest, ProfileSeparator, true));
  if (!time) return false;
  if (plane == HorizontalPlane) hour.Time = *time;
  const auto global = NextNumber(rest, ProfileSeparator);
  if (!global) return false;
  hour.IReflected[p] = *global;  // the global value until beam and diffuse are known
  const auto beam = NextNumber(rest, ProfileSeparator);
  if (!beam) return false;
  hour.IDIR[p] = *beam;
  const auto diffuse = NextNumber(rest, ProfileSeparator);
  if (!diffuse) return false;
  hour.IDIFF[p] = *diffuse;
  hour.IReflected[p] = static_cast<float>(static_cast<double>(*global) - *beam - *diffuse);
  if (plane != HorizontalPlane) return true;
  CutFieldView(rest, ProfileSeparator, true);  // global on the sun-tracking plane: not used
  const auto beamNormal = NextNumber(rest, ProfileSeparator);
  if (!beamNormal) return false;
  CutFieldView(rest, ProfileSeparator, true);  // diffuse on the sun-tracking plane: not used
  const auto airTemp = NextNumber(rest, ProfileSeparator);
  if (!airTemp) return false;
  hour.AirTemp = *airTemp;
  hour.SunHeight = HeightFromBeamRatio(hour.IDIR[p], *beamNormal);
  return true;
}

bool ReadSeriesLine(TPVGISMetHour& hour, std::string_view time, std::string_view rest,
                    int plane) {
  const auto p = static_cast<size_t>(plane);
  if (plane == HorizontalPlane) {
    const std::optional<float> t = SeriesTime(time);
    if (!t) return false;
    hour.Time = *t;
  }
  float* const targets[] = {&hour.IDIR[p], &hour.IDIFF[p], &hour.IReflected[p], &hour.SunHeight,
                            &hour.AirTemp};
  const size_t fields = plane == HorizontalPlane ? 5 : 3;
  for (size_t i = 0; i < fields; ++i) {
    const auto value = NextNumber(rest, ",");
    if (!value) return false;
    *targets[i] = *value;
  }
  return true;
}

void ReadPlaneLines(TPVGISMetData& data, std::string_view text, int plane) {
  TDataSetReading reading{data, plane, nullptr, {}, 0, {}};
  reading.Day = &reading.Scratch;
  // Starts the day of `date`; false (and no day in progress) when a vertical plane has none.
  const auto begin = [&](std::string date) {
    if (!reading.Date.empty()) reading.StoreDay();
    reading.Date = std::move(date);
    if (reading.BeginDay(reading.Date)) return true;
    reading.Date.clear();
    return false;
  };
  if (data.DataType != DataTypeDaily) {
    WalkProfileLines(
        text,
        [&](int month) {
          if (!begin(MonthDate(month))) return false;
          if (plane == HorizontalPlane) CalcDeclination(*reading.Day);
          return true;
        },
        [&](int slot, std::string_view line) {
          ReadProfileLine(reading.Day->HourRecords[static_cast<size_t>(slot)], line, plane);
        });
  } else {
    if (plane == HorizontalPlane) {
      // Room for the days of 24 lines each, so the set is not moved while it grows.
      const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
      data.Days.reserve(data.Days.size() + std::min(MaxSeriesDays, lines / 24 + 2));
    }
    WalkSeriesLines(
        text,
        [&](std::string_view date) {
          // Only the horizontal plane adds days; the vertical ones end with the set anyway.
          if (!reading.Date.empty() && plane == HorizontalPlane &&
              data.Days.size() >= MaxSeriesDays) {
            reading.StoreDay();
            reading.Date.clear();
            return false;
          }
          return begin(std::string(date));
        },
        [&](size_t h, std::string_view hhmm, std::string_view rest) {
          ReadSeriesLine(reading.Day->HourRecords[h], hhmm, rest, plane);
        });
  }
  if (!reading.Date.empty()) reading.StoreDay();
}

bool ReadPlaneProfileLine(TPVGISPlaneHour& hour, std::string_view line, float tilt) {
  std::string_view rest = line;
  const std::optional<float> time = ProfileTime(CutFieldView(rest, ProfileSeparator, true));
  if (!time) return false;
  hour.Time = *time;
  const auto global = NextNumber(rest, ProfileSeparator);
  if (!global) return false;
  hour.IReflected = *global;
  const auto beam = NextNumber(rest, ProfileSeparator);
  if (!beam) return false;
  hour.IDIR = *beam;
  const auto diffuse = NextNumber(rest, ProfileSeparator);
  if (!diffuse) return false;
  hour.IDIFF = *diffuse;
  hour.IReflected = static_cast<float>(static_cast<double>(*global) - *beam - *diffuse);
  CutFieldView(rest, ProfileSeparator, true);
  const auto beamNormal = NextNumber(rest, ProfileSeparator);
  if (!beamNormal) return false;
  CutFieldView(rest, ProfileSeparator, true);
  const auto airTemp = NextNumber(rest, ProfileSeparator);
  if (!airTemp) return false;
  hour.AirTemp = *airTemp;
  // Only a horizontal plane's beam gives the sun height; tilted planes keep 0.
  hour.SunHeight = tilt == 0 ? HeightFromBeamRatio(hour.IDIR, *beamNormal) : 0;
  return true;
}

bool ReadPlaneSeriesLine(TPVGISPlaneHour& hour, std::string_view time, std::string_view rest) {
  const std::optional<float> t = SeriesTime(time);
  if (!t) return false;
  hour.Time = *t;
  float* const targets[] = {&hour.IDIR, &hour.IDIFF, &hour.IReflected, &hour.SunHeight,
                            &hour.AirTemp};
  for (float* target : targets) {
    const auto value = NextNumber(rest, ",");
    if (!value) return false;
    *target = *value;
  }
  return true;
}

void ReadPlaneDays(const TPVGISMetData& data, std::string_view text, float tilt,
                   std::vector<TPVGISPlaneDay>& output) {
  TPVGISPlaneDay day;
  const auto begin = [&](std::string date) {
    if (!day.Date.empty()) {
      day.ComputeDaySums();
      output.push_back(day);
    }
    day.Reset();
    day.Date = std::move(date);
  };
  if (data.DataType != DataTypeDaily) {
    WalkProfileLines(
        text,
        [&](int month) {
          begin(MonthDate(month));
          return true;
        },
        [&](int slot, std::string_view line) {
          ReadPlaneProfileLine(day.HourRecords[static_cast<size_t>(slot)], line, tilt);
        });
  } else {
    WalkSeriesLines(
        text,
        [&](std::string_view date) {
          // The same bound as the data set: garbage with a new "date" on every line must not
          // grow the list without end.
          if (!day.Date.empty() && output.size() + 1 >= MaxSeriesDays) {
            begin("");
            return false;
          }
          begin(std::string(date));
          return true;
        },
        [&](size_t h, std::string_view hhmm, std::string_view rest) {
          ReadPlaneSeriesLine(day.HourRecords[h], hhmm, rest);
        });
  }
  if (!day.Date.empty()) {
    day.ComputeDaySums();
    output.push_back(day);
  }
}

}  // namespace orvex
