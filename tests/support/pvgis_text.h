#pragma once
#include <functional>
#include <string>

namespace orvex {

// Small responses in the service's two text forms, built in tests.

// Hourly series: `days` days from 1 January of `year`, header and legend around the data.
// `line(dayIndex, hour)` gives the fields after the time stamp.
std::string SeriesResponse(int year, int days,
                           const std::function<std::string(int day, int hour)>& fields);

// Monthly profiles: `blocks` blocks of 24 "HH:MM" lines with header lines between them.
// `fields(month, hour)` gives the text after "HH:MM" (each field preceded by two tabs).
std::string ProfileResponse(int blocks,
                            const std::function<std::string(int month, int hour)>& fields);

// `body` with the latitude and longitude of its header (the text forms' "Latitude (decimal
// degrees):" lines, an EPW file's LOCATION line) replaced by the lat= and lon= of `url`, as the
// service prints them. Other bodies, or a URL without a position, come back unchanged.
std::string WithAskedPlace(const std::string& url, std::string body);

}  // namespace orvex
