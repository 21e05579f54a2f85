/*
 * Searches the database catalogue, prints it, and checks download requests against it. The check
 * goes from position to database to years and throws at the first failure, so the user gets one
 * message at a time.
 */
#include "app/databases.h"

#include <optional>

#include <fmt/format.h>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"

namespace orvex {

// The name must match exactly, including case.
int FindDatabase(std::string_view name) {
  for (size_t i = 0; i < Databases.size(); ++i)
    if (Databases[i].Name == name) return static_cast<int>(i);
  return -1;
}

namespace {

int YearOf(std::string_view text) {
  const std::optional<long long> year = TryParseInteger(text);
  // The range is tested on the long long, before the cast to int could cut a large number down to
  // a plausible year.
  if (!year || *year < 1 || *year > 9999) throw TOrvexError(Msg(TMsg::InvalidYear, text));
  return static_cast<int>(*year);
}

}  // namespace

void CheckDownloadRequest(const TDataSetIdentity& request) {
  const float latitude = request.Latitude, longitude = request.Longitude;
  const std::string_view databaseName = request.DatabaseName;
  const bool hourly = request.DataType == DataTypeDaily;
  const std::string_view fromYear = request.FromYear, toYear = request.ToYear;
  // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
  if (!(latitude >= -90 && latitude <= 90))
    throw TOrvexError(Msg(TMsg::LatitudeOutOfRange, FormatGeneral(latitude, 8, '.')));
  if (!(longitude >= -180 && longitude <= 180))
    throw TOrvexError(Msg(TMsg::LongitudeOutOfRange, FormatGeneral(longitude, 8, '.')));
  const int index = FindDatabase(databaseName);
  if (index < 0) throw TOrvexError(Msg(TMsg::DatabaseRetired, databaseName));
  // Other data types return here, so their year texts are never parsed.
  if (!hourly) return;
  const TDatabaseInfo& entry = Databases[static_cast<size_t>(index)];
  const int first = YearOf(fromYear), last = YearOf(toYear);
  if (first > last) throw TOrvexError(Msg(TMsg::YearsReversed, first, last));
  // With the order already checked, testing both ends covers the whole period. For PVGIS-NSRDB,
  // 2005 to 2018 passes on 2005 and throws on 2018, which is past 2015.
  for (const int year : {first, last})
    if (year < entry.FromYear || year > entry.ToYear)
      throw TOrvexError(
          Msg(TMsg::YearOutsideDatabase, entry.Name, entry.FromYear, entry.ToYear, year));
}

std::string DatabaseCatalogueText() {
  std::string text;
  for (const TDatabaseInfo& entry : Databases)
    text += fmt::format("{}\t{}\t{}\t{}\n", entry.Name, entry.FromYear, entry.ToYear,
                        Text(entry.DescriptionMsg));
  return text;
}

}  // namespace orvex
