/*
 * Turns computed day and year radiation data into two XML layouts, one holding a single day and
 * the other a series of days. Each function passes a lambda to WriteXmlFileAtomically, which runs
 * it against a temporary file and renames that over the target only once everything has been
 * written. An exception inside the lambda therefore leaves an existing file as it was.
 */
#include "data/termoplan_files.h"

#include <fmt/format.h>
#include <cmath>

#include "base/text_forms.h"
#include "data/project_file.h"

namespace orvex {

void WriteApproximatedDataFile(const std::string& path, const TPVGISMetData& data,
                               const TMetDay& day, char separator) {
  const auto one = [separator](float v) { return FormatFixed(v, 1, separator); };
  WriteXmlFileAtomically(path, "utf-8", [&](TXmlWriter& writer) {
    writer.StartElement("OrvexResult");
    // Without days or horizon this writes only the set's own attributes and closes its element, so
    // MetDay follows as a sibling.
    WriteMetData(writer, data, false);
    writer.StartElement("MetDay");
    WriteTextAttribute(writer, "Date",
                       fmt::format("{}.{}.{}", day.YearNumber, day.MonthNumber, day.DayNumber));
    for (const TMetHour& hour : day.HourRecords) {
      writer.StartElement("MetHour");
      WriteNumberAttribute(writer, "Time", hour.Time);
      writer.Attribute("SunHeight", one(hour.SunHeight));
      writer.Attribute("Azimut", one(hour.Azimut));
      writer.Attribute("AirTemp", one(hour.AirTemp));
      writer.Attribute("IDIR", one(hour.DIR));
      writer.Attribute("IDIFF_f", one(hour.DIFF_f));
      writer.Attribute("IDIFF_i", one(hour.DIFF_i));
      writer.Attribute("IDIFF_v", one(hour.DIFF_v));
      writer.Attribute("IDIFF_f2", one(hour.DIFF_f2));
      writer.EndElement();
    }
    writer.EndElement();
    writer.EndElement();
  });
}

void WriteMeteorologyFile(const std::string& path, const std::vector<TPVGISPlaneDay>& days,
                          const std::string& seriesName, const std::string& yearText,
                          float latitude, int timeCorrection, char separator) {
  const auto one = [separator](float v) { return FormatFixed(v, 1, separator); };
  WriteXmlFileAtomically(path, "ISO-8859-2", [&](TXmlWriter& writer) {
    writer.StartElement("MeteorologyDatas");
    writer.Attribute("Name", seriesName + " " + yearText);
    writer.Attribute("Latitude", FormatFixed(latitude, 2, separator));
    for (const TPVGISPlaneDay& day : days) {
      writer.StartElement("MeteorologyDayData");
      writer.Attribute("Month", std::to_string(DateMonth(day.Date)));
      writer.Attribute("Day", std::to_string(DateDay(day.Date)));
      // Attributes must precede the first Radiation child, because libxml2 refuses them once a
      // child element has begun.
      writer.Attribute("AvarageTemp", one(day.AverageAirTemp));
      for (const TPVGISPlaneHour& hour : day.HourRecords) {
        // The negated test also skips a NaN height; a day with no sunlit hour still keeps its
        // element and temperature.
        if (!(hour.SunHeight > 0)) continue;
        writer.StartElement("Radiation");
        // The corrected hour is written as it comes, also below 0 or above 23.
        const long long clock = static_cast<long long>(std::floor(hour.Time)) + timeCorrection;
        // A Time of 11.5 with a correction of 1 gives floor 11, plus 1, so "12:30".
        writer.Attribute("Time", std::to_string(clock) + ":30");
        writer.Attribute("IDir", one(hour.IDIR));
        writer.Attribute("IDiff", one(hour.IDIFF));
        writer.EndElement();
      }
      writer.EndElement();
    }
    writer.EndElement();
  });
}

}  // namespace orvex
