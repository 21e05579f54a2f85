/*
 * Renders hourly weather days as CSV text and writes text to a file by way of a temporary one. The
 * two functions are independent of each other.
 */
#include "weather/weather_export.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "base/error.h"
#include "base/messages.h"

namespace orvex {

std::string WeatherCsvText(const std::vector<TPVGISPlaneDay>& days) {
  std::string text = "time,T2m,G(h),Gb(h),Gd(h),H_sun\n";
  // An estimate of 48 characters per hour line, to spare reallocations; longer text still fits.
  text.reserve(days.size() * 24 * 48);
  for (const TPVGISPlaneDay& day : days)
    for (size_t hour = 0; hour < day.HourRecords.size(); ++hour) {
      const TPVGISPlaneHour& h = day.HourRecords[hour];
      // The stamp takes the record's index as the hour, not its Time field, so records must be in
      // hour order.
      fmt::format_to(std::back_inserter(text), "{}:{:02}00,{:.2f},{:.2f},{:.2f},{:.2f},{:.2f}\n",
                     day.Date, hour, h.AirTemp, h.IDIR + h.IDIFF, h.IDIR, h.IDIFF, h.SunHeight);
    }
  return text;
}

void WriteTextFileAtomically(const std::string& path, std::string_view text) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so the test below also catches a late write error, as well as a
    // failed open.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      throw TOrvexError(Msg(TMsg::FileNotWritable, path));
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    // The reason is copied first, as removing the file may change errno.
    const std::string reason = std::strerror(errno);
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw TOrvexError(Msg(TMsg::FileNotWritableDetail, path, reason));
  }
}

}  // namespace orvex
