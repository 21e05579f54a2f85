#include "pvgis/readers.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "pvgis/response_lines.h"
#include "solar/sun_position.h"

namespace orvex {

namespace {

constexpr std::string_view SeriesColumns = "time,Gb(i),Gd(i),Gr(i),H_sun,T2m";
constexpr int MonthCount = 12;
constexpr int ProfileHours = 24;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithTime(std::string_view line) {
  if (line.size() < 4) return false;
  for (size_t i = 0; i < 4; ++i)
    if ((line[i] | 0x20) != "time"[i]) return false;
  return true;
}

// "HH:MM" and then a tab, a blank or the end.
bool IsProfileLine(std::string_view line) {
  return line.size() >= 5 && IsDigit(line[0]) && IsDigit(line[1]) && line[2] == ':' &&
         IsDigit(line[3]) && IsDigit(line[4]) &&
         (line.size() == 5 || line[5] == '\t' || line[5] == ' ');
}

// Eight ASCII digits: each byte's high half is 3 and its low half stays below 10 (adding 6
// does not carry into the high half).
bool EightDigits(const char* p) {
  uint64_t x;
  std::memcpy(&x, p, sizeof x);
  constexpr uint64_t High = 0xF0F0F0F0F0F0F0F0, Threes = 0x3030303030303030;
  return (x & High) == Threes && ((x + 0x0606060606060606) & High) == Threes;
}

// An 8-digit date (or a blank one) and a colon: the stamp of an hourly line.
inline bool IsSeriesLine(std::string_view line) {
  if (line.size() <= 10 || line[8] != ':') return false;
  return EightDigits(line.data()) ||
         line.substr(0, 8).find_first_not_of(' ') == std::string_view::npos;
}

// The usual stamp "YYYYMMDD:HHMM," at `p`, with 16 bytes there to read: every byte within its
// bounds at once.
inline bool UsualSeriesStamp(const char* p) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i low =
      _mm_setr_epi8('0', '0', '0', '0', '0', '0', '0', '0', ':', '0', '0', '0', '0', ',', 0, 0);
  const __m128i high =
      _mm_setr_epi8('9', '9', '9', '9', '9', '9', '9', '9', ':', '9', '9', '9', '9', ',', -1, -1);
  const __m128i within = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(bytes, low), bytes),
                                       _mm_cmpeq_epi8(_mm_min_epu8(bytes, high), bytes));
  return _mm_movemask_epi8(within) == 0xFFFF;
#else
  return EightDigits(p) && p[8] == ':' && IsDigit(p[9]) && IsDigit(p[10]) && IsDigit(p[11]) &&
         IsDigit(p[12]) && p[13] == ',';
#endif
}

std::string MonthDate(int month) { return fmt::format("2000{:02}15", month); }

// A reading never stops short without a word: beyond the bound, the reply is refused whole.
[[noreturn]] void FailTooManyDays() { throw TOrvexError(Msg(TMsg::TooManyDays, MaxSeriesDays)); }

// `what`: TMsg::HourlyData or TMsg::MonthlyDailyProfile.
[[noreturn]] void FailNoData(TMsg what, std::string_view text) {
  const std::string excerpt = BodyExcerpt(text);
  throw TOrvexError(Msg(TMsg::NoDataInReply, Text(what),
                        excerpt.empty() ? std::string(Text(TMsg::EmptyExcerpt)) : excerpt));
}

[[noreturn]] void FailCut(const std::string& detail) {
  throw TOrvexError(Msg(TMsg::ReplyTruncated, detail));
}

// "HH:MM" or "HHMM" into decimal hours.
std::optional<float> ClockTime(std::string_view hours, std::string_view minutes) {
  const auto hh = TryParseInteger(hours);
  const auto mm = TryParseInteger(minutes);
  if (!hh || !mm) return std::nullopt;
  return static_cast<float>(static_cast<double>(*hh) + static_cast<double>(*mm) / 60.0);
}

constexpr std::array<double, 100> MinuteFractions = [] {
  std::array<double, 100> table{};
  for (int m = 0; m < 100; ++m) table[static_cast<size_t>(m)] = m / 60.0;
  return table;
}();

[[gnu::always_inline]] inline std::optional<float> SeriesTime(std::string_view hhmm) {
  if (hhmm.size() == 4 && IsDigit(hhmm[0]) && IsDigit(hhmm[1]) && IsDigit(hhmm[2]) &&
      IsDigit(hhmm[3])) {
    const int hh = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
    const int mm = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
    return static_cast<float>(static_cast<double>(hh) + MinuteFractions[static_cast<size_t>(mm)]);
  }
  return ClockTime(hhmm.substr(0, 2), hhmm.substr(std::min<size_t>(2, hhmm.size())));
}

// DecimalFloat's float for at most seven digits, by a product with the rounded 1/10^n and no check:
// such a quotient is never a float halfway point itself (that takes eight digits or more) and
// lies more than 2^-48 of its size away from every one, so the product's error (below 2^-51)
// cannot carry it across. (A division costs more than the rest of the field here.)
inline float ShortDecimalFloat(uint32_t mantissa, int decimals) {
  static constexpr double Inverses[] = {1e0, 1e-1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 1e-7};
  return static_cast<float>(static_cast<double>(mantissa) * Inverses[decimals]);
}

// Up to eight digit values (0..9), the first in the lowest byte and unused low bytes 0, as a
// number: pairs, then fours, then the eight combined by multiplication.
inline uint64_t EightDigitValue(uint64_t v) {
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
  return (v * 10000 + (v >> 32)) & 0xFFFFFFFF;
}

// "0.", "0.0," and "0.00," as the first bytes of a little-endian word.
constexpr uint64_t ZeroStart = 0x2E30;
constexpr uint64_t ZeroField1 = 0x2C302E30;
constexpr uint64_t ZeroField2 = 0x2C30302E30;

// Inlined into the line loop: a call per field cost a sixth of the reading.
// `Signed`: the field may be negative (a temperature); an irradiance never is, and a minus there
// takes the general way below.
// `Roomy`: nine bytes or more of the reply follow `end`, so that a word read at any place up to
// `end` stays within the reply. (The short way never passes `end`: the bytes after it are blanks
// or a line end, which stop a number before its comma.)
template <bool Signed, bool Roomy>
[[gnu::always_inline]] inline bool NextSeriesNumber(const char*& p, const char* end, float& value) {
  // A number of at most seven characters with its comma in the next eight bytes: found and
  // read without a loop over its characters.
  if (Roomy || end - p >= 8) {
    uint64_t x;
    std::memcpy(&x, p, sizeof x);
    bool negative = false;
    if constexpr (Signed) {
      negative = (x & 0xFF) == '-';
      if (negative) {
        if (!Roomy && end - p < 9) goto general;
        std::memcpy(&x, p + 1, sizeof x);
      }
    }
    const char* const q = p + (negative ? 1 : 0);
    // Half the hours of a year are night: no irradiance, "0.0" or "0.00".
    if ((x & 0xFFFF) == ZeroStart) {
      const bool short1 = (x & 0xFFFFFFFF) == ZeroField1;
      if (short1 || (x & 0xFFFFFFFFFF) == ZeroField2) {
        value = negative ? -0.0f : 0.0f;
        p = q + (short1 ? 4 : 5);
        return true;
      }
    }
    const uint64_t digits = x ^ 0x3030303030303030;  // digit bytes become 0..9
    // The high bit of every byte that is no digit (a byte above 9 overflows 0x76 into bit 7;
    // a carry out of a byte only spoils bytes after the first stop).
    const uint64_t stops = ((digits + 0x7676767676767676) | digits) & 0x8080808080808080;
    const uint64_t after = stops & (stops - 1);
    const int whole = std::countr_zero(stops) / 8;  // 8 where no byte stops
    const int length = std::countr_zero(after) / 8;
    // The form the service prints: digits, a point, digits and the comma. Any other takes the
    // general way.
    if (length < 8 && whole > 0 && length > whole + 1 && q[whole] == '.' && q[length] == ',')
        [[likely]] {
      // The point taken out: the fraction's digits move down one byte onto it. Bytes beyond
      // the number leave at the shift to the top.
      const uint64_t wholeBytes = (uint64_t{1} << (8 * whole)) - 1;
      const uint64_t joined = (digits & wholeBytes) | ((digits >> 8) & ~wholeBytes);
      const uint64_t mantissa = EightDigitValue(joined << (8 * (9 - length)));
      const float magnitude =
          ShortDecimalFloat(static_cast<uint32_t>(mantissa), length - whole - 1);
      value = negative ? -magnitude : magnitude;
      p = q + length + 1;
      return true;
    }
  }
general:  // any other field, and a negative one too near the line's end for a word after its minus
  __attribute__((unused));
  const char* const start = p;
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  float magnitude = 0;
  if (const char* stop = ReadDecimal(p, end, magnitude); stop && (stop == end || *stop == ',')) {
    p = stop == end ? end : stop + 1;
    value = negative ? -magnitude : magnitude;
    return true;
  }
  std::string_view rest(start, static_cast<size_t>(end - start));
  const std::optional<float> general = TryParseNumber(CutFieldView(rest, ",", true));
  p = rest.empty() ? end : rest.data();  // an emptied view may no longer point anywhere
  if (!general) return false;
  value = *general;
  return true;
}

// The three irradiances after the stamp (never below zero) into their targets; false at a field
// that is no number, with the fields before it stored.
template <bool Roomy>
[[gnu::always_inline]] inline bool ReadSeriesFields(const char*& p, const char* end, float& beam,
                                                    float& diffuse, float& reflected) {
  return NextSeriesNumber<false, Roomy>(p, end, beam) &&
         NextSeriesNumber<false, Roomy>(p, end, diffuse) &&
         NextSeriesNumber<false, Roomy>(p, end, reflected);
}

// The same and then the sun height and the air temperature.
template <bool Roomy>
[[gnu::always_inline]] inline bool ReadSeriesFields(const char*& p, const char* end, float& beam,
                                                    float& diffuse, float& reflected,
                                                    float& sunHeight, float& airTemp) {
  return ReadSeriesFields<Roomy>(p, end, beam, diffuse, reflected) &&
         NextSeriesNumber<true, Roomy>(p, end, sunHeight) &&
         NextSeriesNumber<true, Roomy>(p, end, airTemp);
}

// The fields of `rest`, a part of a line of `text`: away from the reply's end without a bound
// check for each field. An empty rest may point anywhere (a field cut off the whole line leaves
// it so), so only a rest with bytes in it counts as a place in the reply.
template <typename... TTargets>
[[gnu::always_inline]] inline bool ReadSeriesFields(std::string_view text, std::string_view rest,
                                                    TTargets&... targets) {
  const char* p = rest.data();
  const char* const end = p + rest.size();
  const bool roomy = !rest.empty() && text.data() + text.size() - end >= 9;
  return roomy ? ReadSeriesFields<true>(p, end, targets...)
               : ReadSeriesFields<false>(p, end, targets...);
}

// The days a reply of 24 lines a day may hold, judged from the length of its lines at the
// start: a count of all its line feeds took a thirteenth of the reading. The first weeks of a
// series are winter days, whose short nights of "0.0" make the lines shorter than the year's
// mean, so the estimate errs upwards; a quarter more covers the rest.
size_t EstimateSeriesDays(std::string_view text) {
  if (text.empty()) return 0;
  const std::string_view start = text.substr(0, 64 * 1024);
  size_t lines = 1;
  const char* p = start.data();
  const char* const end = p + start.size();
  while (const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
    ++lines;
    p = static_cast<const char*>(lf) + 1;
  }
  const double perLine = static_cast<double>(start.size()) / static_cast<double>(lines);
  const double days = static_cast<double>(text.size()) / perLine / 24.0;
  return std::min(MaxSeriesDays, static_cast<size_t>(days * 1.25) + 2);
}

// Sun height from the beam on the plane and the beam normal to the sun. The ratio is the sine of
// the elevation; a ratio a rounding beyond 1 still gives a height, not NaN.
float HeightFromBeamRatio(float beam, float beamNormal) {
  if (!(beamNormal > 0)) return 0;
  const double ratio = std::clamp(static_cast<double>(beam) / beamNormal, -1.0, 1.0);
  return static_cast<float>(std::asin(ratio) * 180.0 / Pi);
}

// The next field of a monthly line: fields stand between runs of tabs.
std::string_view NextTabField(std::string_view& rest) {
  const size_t start = rest.find_first_not_of('\t');
  if (start == std::string_view::npos) {
    rest = {};
    return {};
  }
  rest.remove_prefix(start);
  const size_t end = std::min(rest.find('\t'), rest.size());
  const std::string_view field = rest.substr(0, end);
  rest.remove_prefix(end);
  return TrimBlanks(field);
}

// One hourly line into one hour of the set: the horizontal plane's, with the hour's time, sun
// height and air temperature, or a vertical plane's three irradiances. False where a field ended
// the line early; the fields before it stay. Inlined into the walk of each: a call per line, with
// the values passed through memory, cost a tenth of the reading.
[[gnu::always_inline]] inline bool ReadHorizontalSeriesLine(std::string_view text,
                                                            TPVGISMetHour& hour,
                                                            std::string_view time,
                                                            std::string_view rest) {
  constexpr auto p = static_cast<size_t>(HorizontalPlane);
  const std::optional<float> t = SeriesTime(time);
  if (!t) return false;
  hour.Time = *t;
  return ReadSeriesFields(text, rest, hour.IDIR[p], hour.IDIFF[p], hour.IReflected[p],
                          hour.SunHeight, hour.AirTemp);
}

[[gnu::always_inline]] inline bool ReadVerticalSeriesLine(std::string_view text,
                                                          TPVGISMetHour& hour, size_t p,
                                                          std::string_view rest) {
  return ReadSeriesFields(text, rest, hour.IDIR[p], hour.IDIFF[p], hour.IReflected[p]);
}

bool ReadPlaneSeriesLine(std::string_view text, TPVGISPlaneHour& hour, std::string_view time,
                         std::string_view rest) {
  const std::optional<float> t = SeriesTime(time);
  if (!t) return false;
  hour.Time = *t;
  return ReadSeriesFields(text, rest, hour.IDIR, hour.IDIFF, hour.IReflected, hour.SunHeight,
                          hour.AirTemp);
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

// The monthly form: a month is the run of "HH:MM" lines after its header lines, 24 of them; a
// column-header line names the columns of the lines after it. beginMonth(m) returns false to
// stop; readLine(slot, values) stores one hour. Throws on anything short of twelve whole months.
template <typename TBegin, typename TRead>
void WalkProfileLines(std::string_view text, bool withTracker, TBegin&& beginMonth,
                      TRead&& readLine) {
  TLineCursor cursor(text);
  std::string_view line;
  TProfileColumns columns;
  int month = 0, slot = 0;
  bool inBlock = false;
  const auto endBlock = [&] {
    if (inBlock && slot < ProfileHours) FailCut(Msg(TMsg::MonthHoursShort, month, slot));
    inBlock = false;
  };
  while (cursor.Next(line)) {
    if (!IsProfileLine(line)) {
      endBlock();
      if (month == MonthCount) return;
      if (StartsWithTime(line) && line.find('\t') != std::string_view::npos)
        columns = ReadProfileColumns(line, withTracker);
      continue;
    }
    if (!inBlock || slot == ProfileHours) {
      if (month == MonthCount) return;  // a 13th block is never read
      if (!beginMonth(++month)) return;
      inBlock = true;
      slot = 0;
    }
    const std::optional<TProfileValues> values = ReadProfileValues(line, columns, withTracker);
    if (!values) throw TOrvexError(Msg(TMsg::ReplyLineUnreadable, BodyExcerpt(line)));
    readLine(slot++, *values);
  }
  endBlock();
  if (month == 0) FailNoData(TMsg::MonthlyDailyProfile, text);
  if (month < MonthCount) FailCut(Msg(TMsg::OnlyMonthsArrived, month));
}

struct TSeriesWalk {
  bool Header = false;       // a column-header line came before the data
  bool EndedOnData = false;  // the body's last line was a data line: no legend after the data
};

// The hourly form: newDate(date) is called when the stamp's date changes and returns false to
// stop; readHour(h, hhmm, rest) gets the lines of hours 0 to 23. An hour that is no number ends
// the whole response. A column line other than the service's throws.
template <typename TNewDate, typename TRead>
TSeriesWalk WalkSeriesLines(std::string_view text, TNewDate&& newDate, TRead&& readHour) {
  TSeriesWalk walk;
  TLineCursor cursor(text);
  const char* const textEnd = text.data() + text.size();
  std::string_view line, currentDate;  // as the reading starts: no date
  bool data = false;
  uint64_t currentWord = 0;  // the current date's eight bytes, where it has eight
  while (cursor.Next(line)) {
    if (line.size() > 14 && textEnd - line.data() >= 16 && UsualSeriesStamp(line.data())) {
      // The usual stamp "YYYYMMDD:HHMM," needs no search, no trimming and no check of its
      // hour's digits; its date compares as one word.
      uint64_t dateWord;
      std::memcpy(&dateWord, line.data(), sizeof dateWord);
      if (dateWord != currentWord || currentDate.size() != 8) {
        if (!newDate(line.substr(0, 8))) return walk;
        currentDate = line.substr(0, 8);
        currentWord = dateWord;
      }
      data = true;
      const auto h = static_cast<size_t>((line[9] - '0') * 10 + (line[10] - '0'));
      if (h <= 23) readHour(h, line.substr(9, 4), line.substr(14));
      walk.EndedOnData = cursor.AtEnd();
      continue;
    }
    if (!IsSeriesLine(line)) {
      if (!data && StartsWithTime(line)) {
        if (!line.starts_with(SeriesColumns))
          throw TOrvexError(Msg(TMsg::UnexpectedHourlyColumns, SeriesColumns, BodyExcerpt(line)));
        walk.Header = true;
      }
      continue;
    }
    std::string_view rest = line;
    std::string_view stamp = CutFieldView(rest, ",", true);
    const std::string_view date = CutFieldView(stamp, ":", true);
    const std::string_view hhmm = stamp;
    data = true;
    if (date != currentDate) {
      if (!newDate(date)) return walk;
      currentDate = date;
      if (date.size() == 8) std::memcpy(&currentWord, date.data(), sizeof currentWord);
    }
    int h = 0;
    if (hhmm.size() >= 2 && IsDigit(hhmm[0]) && IsDigit(hhmm[1])) {
      h = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
    } else {
      const std::optional<long long> parsed = TryParseInteger(hhmm.substr(0, 2));
      if (!parsed) return walk;
      if (*parsed < 0 || *parsed > 23) continue;
      h = static_cast<int>(*parsed);
    }
    if (h <= 23) readHour(static_cast<size_t>(h), hhmm, rest);
    walk.EndedOnData = cursor.AtEnd();
  }
  return walk;
}

void CheckSeriesEnd(const TSeriesWalk& walk) {
  // A reply that began with the service's header ends with its legend; without it the
  // transfer stopped early.
  if (walk.Header && walk.EndedOnData) FailCut(std::string(Text(TMsg::HourlySeriesEndMissing)));
}

}  // namespace

TProfileColumns ReadProfileColumns(std::string_view header, bool withTracker) {
  TProfileColumns columns{-1, -1, -1, -1, -1};
  std::string_view rest = header;
  std::string found;
  for (int index = 0; !rest.empty(); ++index) {
    const std::string_view name = NextTabField(rest);
    if (name.empty()) break;
    found += (found.empty() ? "" : ", ") + std::string(name);
    if (name == "G(i)")
      columns.Global = index;
    else if (name == "Gb(i)")
      columns.Beam = index;
    else if (name == "Gd(i)")
      columns.Diffuse = index;
    else if (name == "Gb(n)")
      columns.BeamNormal = index;
    else if (name == "T2m")
      columns.AirTemp = index;
  }
  std::string missing;
  const std::pair<int, const char*> needed[] = {{columns.Global, "G(i)"},
                                                {columns.Beam, "Gb(i)"},
                                                {columns.Diffuse, "Gd(i)"},
                                                {withTracker ? columns.BeamNormal : 1, "Gb(n)"},
                                                {withTracker ? columns.AirTemp : 1, "T2m"}};
  for (const auto& [index, name] : needed)
    if (index < 1) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (!missing.empty())
    throw TOrvexError(Msg(TMsg::DailyProfileMissingColumn, missing, BodyExcerpt(found)));
  return columns;
}

std::optional<TProfileValues> ReadProfileValues(std::string_view line,
                                                const TProfileColumns& columns, bool withTracker) {
  std::string_view rest = line;
  const std::string_view time = NextTabField(rest);
  const size_t colon = time.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  TProfileValues values;
  const std::optional<float> clock = ClockTime(time.substr(0, colon), time.substr(colon + 1));
  if (!clock) return std::nullopt;
  values.Time = *clock;
  std::pair<int, float*> wanted[] = {{columns.Global, &values.Global},
                                     {columns.Beam, &values.Beam},
                                     {columns.Diffuse, &values.Diffuse},
                                     {withTracker ? columns.BeamNormal : -1, &values.BeamNormal},
                                     {withTracker ? columns.AirTemp : -1, &values.AirTemp}};
  int last = 0;
  for (const auto& [index, target] : wanted) last = std::max(last, index);
  int found = 0, needed = 0;
  for (const auto& [index, target] : wanted) needed += index > 0 ? 1 : 0;
  for (int index = 1; index <= last; ++index) {
    const std::string_view field = NextTabField(rest);
    if (field.empty()) return std::nullopt;
    for (const auto& [wantedIndex, target] : wanted) {
      if (wantedIndex != index) continue;
      const std::optional<float> value = TryParseNumber(field);
      if (!value) return std::nullopt;
      *target = *value;
      ++found;
    }
  }
  if (found < needed) return std::nullopt;
  return values;
}

void ReadPlaneLines(TPVGISMetData& data, std::string_view text, int plane) {
  const size_t daysBefore = data.Days.size();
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
  const auto p = static_cast<size_t>(plane);
  const bool horizontal = plane == HorizontalPlane;
  try {
    if (data.DataType != DataTypeDaily) {
      WalkProfileLines(
          text, horizontal,
          [&](int month) {
            if (!begin(MonthDate(month))) return false;
            if (horizontal) CalcDeclination(*reading.Day);
            return true;
          },
          [&](int slot, const TProfileValues& values) {
            TPVGISMetHour& hour = reading.Day->HourRecords[static_cast<size_t>(slot)];
            hour.IDIR[p] = values.Beam;
            hour.IDIFF[p] = values.Diffuse;
            hour.IReflected[p] = static_cast<float>(static_cast<double>(values.Global) -
                                                    values.Beam - values.Diffuse);
            if (!horizontal) return;
            hour.Time = values.Time;
            hour.AirTemp = values.AirTemp;
            hour.SunHeight = HeightFromBeamRatio(values.Beam, values.BeamNormal);
          });
    } else {
      if (horizontal) {
        // Room for the days, so the set is not moved while it grows.
        data.Days.reserve(data.Days.size() + EstimateSeriesDays(text));
      }
      const auto newDate = [&](std::string_view date) {
        // Only the horizontal plane adds days; the vertical ones end with the set anyway.
        if (!reading.Date.empty() && horizontal && data.Days.size() >= MaxSeriesDays)
          FailTooManyDays();
        return begin(std::string(date));
      };
      // A walk for each kind of plane, so that neither asks per line which one it reads.
      const TSeriesWalk walk =
          horizontal
              ? WalkSeriesLines(
                    text, newDate,
                    [&](size_t h, std::string_view hhmm, std::string_view rest)
                        __attribute__((always_inline)) {
                          ReadHorizontalSeriesLine(text, reading.Day->HourRecords[h], hhmm, rest);
                        })
              : WalkSeriesLines(
                    text, newDate,
                    [&](size_t h, std::string_view, std::string_view rest)
                        __attribute__((always_inline)) {
                          ReadVerticalSeriesLine(text, reading.Day->HourRecords[h], p, rest);
                        });
      CheckSeriesEnd(walk);
    }
    if (!reading.Date.empty()) reading.StoreDay();
    if (horizontal && data.Days.size() == daysBefore)
      FailNoData(data.DataType == DataTypeDaily ? TMsg::HourlyData : TMsg::MonthlyDailyProfile,
                 text);
    if (!horizontal && reading.Position < data.Days.size()) {
      if (reading.Position == 0)
        FailNoData(data.DataType == DataTypeDaily ? TMsg::HourlyData : TMsg::MonthlyDailyProfile,
                   text);
      FailCut(Msg(TMsg::VerticalPlaneDayCount, reading.Position, data.Days.size()));
    }
  } catch (...) {
    if (horizontal) data.Days.resize(daysBefore);
    throw;
  }
}

void ReadPlaneDays(const TPVGISMetData& data, std::string_view text, float tilt,
                   std::vector<TPVGISPlaneDay>& output) {
  const size_t daysBefore = output.size();
  TPVGISPlaneDay day;
  const auto begin = [&](std::string date) {
    if (!day.Date.empty()) {
      day.ComputeDaySums();
      output.push_back(day);
    }
    day.Reset();
    day.Date = std::move(date);
  };
  try {
    if (data.DataType != DataTypeDaily) {
      WalkProfileLines(
          text, true,
          [&](int month) {
            begin(MonthDate(month));
            return true;
          },
          [&](int slot, const TProfileValues& values) {
            TPVGISPlaneHour& hour = day.HourRecords[static_cast<size_t>(slot)];
            hour.Time = values.Time;
            hour.IDIR = values.Beam;
            hour.IDIFF = values.Diffuse;
            hour.IReflected = static_cast<float>(static_cast<double>(values.Global) - values.Beam -
                                                 values.Diffuse);
            hour.AirTemp = values.AirTemp;
            // Only a horizontal plane's beam gives the sun height; tilted planes keep 0.
            hour.SunHeight = tilt == 0 ? HeightFromBeamRatio(values.Beam, values.BeamNormal) : 0;
          });
    } else {
      const TSeriesWalk walk = WalkSeriesLines(
          text,
          [&](std::string_view date) {
            // The same bound as the data set: garbage with a new "date" on every line must not
            // grow the list without end.
            if (!day.Date.empty() && output.size() + 1 >= MaxSeriesDays) FailTooManyDays();
            begin(std::string(date));
            return true;
          },
          [&](size_t h, std::string_view hhmm, std::string_view rest) {
            ReadPlaneSeriesLine(text, day.HourRecords[h], hhmm, rest);
          });
      CheckSeriesEnd(walk);
    }
    if (!day.Date.empty()) {
      day.ComputeDaySums();
      output.push_back(day);
    }
    if (output.size() == daysBefore)
      FailNoData(data.DataType == DataTypeDaily ? TMsg::HourlyData : TMsg::MonthlyDailyProfile,
                 text);
  } catch (...) {
    output.resize(daysBefore);
    throw;
  }
}

}  // namespace orvex
