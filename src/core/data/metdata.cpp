/*
 * Clears and sums the days of downloaded data sets, recognises a typical year, compares the
 * questions two sets answer and finds a day by its date. Dates stay text and are taken apart on
 * each use, so the typical-year check and the day search both go through the same date readers. An
 * error in reading a date therefore passes out of those two as well.
 */
#include "data/metdata.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"

#include <utility>

namespace orvex {

namespace {

int DatePart(const std::string& date, size_t from, size_t length) {
  // substr would throw std::out_of_range for a start past the end; this gives the program's own
  // error instead. A date that ends exactly at `from` passes and hands ParseInteger an empty text.
  if (date.size() < from) throw TOrvexError(Msg(TMsg::InvalidDateText, date));
  return static_cast<int>(ParseInteger(std::string_view(date).substr(from, length)));
}

}  // namespace

void TPVGISMetDay::Reset() {
  Date.clear();
  for (TPVGISMetHour& hour : HourRecords) hour.Clear();
}

void TPVGISMetDay::ComputeDaySums() {
  float irradiation = 0, temperature = 0;
  for (const TPVGISMetHour& hour : HourRecords) {
    // Each record stands for one hour, so adding the 24 hourly values gives the day's sum in
    // Wh/m2.
    irradiation +=
        hour.IDIR[HorizontalPlane] + hour.IDIFF[HorizontalPlane] + hour.IReflected[HorizontalPlane];
    temperature += hour.AirTemp;
  }
  IrradiationProDay = irradiation;
  // The divisor is fixed, so an hour left cleared counts as 0 degrees.
  AverageAirTemp = temperature / 24;
}

void TPVGISPlaneDay::Reset() {
  Date.clear();
  for (TPVGISPlaneHour& hour : HourRecords) hour.Clear();
}

void TPVGISPlaneDay::ComputeDaySums() {
  float irradiation = 0, temperature = 0;
  for (const TPVGISPlaneHour& hour : HourRecords) {
    irradiation += hour.IDIR + hour.IDIFF + hour.IReflected;
    temperature += hour.AirTemp;
  }
  IrradiationProDay = irradiation;
  AverageAirTemp = temperature / 24;
}

int DateYear(const std::string& date) { return DatePart(date, 0, 4); }
int DateMonth(const std::string& date) { return DatePart(date, 4, 2); }
int DateDay(const std::string& date) { return DatePart(date, 6, 2); }

bool IsTypicalYear(const TPVGISMetData& data) {
  // The whole calendar once, January to December, and more than one year among its months.
  if (data.DataType != DataTypeDaily || data.Days.size() < 365 || data.Days.size() > 366)
    return false;
  if (DateMonth(data.Days.front().Date) != 1 || DateMonth(data.Days.back().Date) != 12)
    return false;
  bool severalYears = false;
  for (size_t i = 1; i < data.Days.size(); ++i) {
    const std::string &before = data.Days[i - 1].Date, &date = data.Days[i].Date;
    if (DateMonth(date) < DateMonth(before)) return false;
    // A change of year is allowed only together with a change of month: 20050131 followed by
    // 20070201 passes and marks several years, while 20050115 followed by 20070116 fails.
    if (DateMonth(date) == DateMonth(before) && DateYear(date) != DateYear(before)) return false;
    severalYears = severalYears || DateYear(date) != DateYear(before);
  }
  return severalYears;
}

bool TDataSetIdentity::SameQuestion(const TDataSetIdentity& other) const {
  if (Latitude != other.Latitude || Longitude != other.Longitude) return false;
  if (DatabaseName != other.DatabaseName || DataType != other.DataType) return false;
  if (Horizon != other.Horizon) return false;
  return DataType == DataTypeMonthly || (FromYear == other.FromYear && ToYear == other.ToYear);
}

const TPVGISMetDay* TPVGISMetData::FindDay(int year, int month, int day) const {
  // Compared as 16-bit numbers, as the dates are stored.
  const auto y = static_cast<int16_t>(year), m = static_cast<int16_t>(month),
             d = static_cast<int16_t>(day);
  for (const TPVGISMetDay& candidate : Days)
    if (static_cast<int16_t>(DateYear(candidate.Date)) == y &&
        static_cast<int16_t>(DateMonth(candidate.Date)) == m &&
        static_cast<int16_t>(DateDay(candidate.Date)) == d)
      return &candidate;
  return nullptr;
}

TPVGISMetDay* TPVGISMetData::FindDay(int year, int month, int day) {
  // Casting const away is allowed here because this overload runs only on a non-const object,
  // whose days can be changed.
  return const_cast<TPVGISMetDay*>(std::as_const(*this).FindDay(year, month, day));
}

}  // namespace orvex
