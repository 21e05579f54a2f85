#pragma once
#include <string>
#include <vector>

#include "data/metdata.h"
#include "data/metday.h"

namespace orvex {

// The approximated day for the energy program: "OrvexResult" with the data set's identity and
// 24 "MetHour" elements. "Time" carries a point; the other eight values use `separator`.
void WriteApproximatedDataFile(const std::string& path, const TPVGISMetData& data,
                               const TMetDay& day, char separator);

// A year of daily temperatures and sunlit-hour radiation for the energy program, encoded in
// ISO-8859-2. Characters of the name that ISO-8859-2 lacks are written as character references.
void WriteMeteorologyFile(const std::string& path, const std::vector<TPVGISPlaneDay>& days,
                          const std::string& seriesName, const std::string& yearText,
                          float latitude, int timeCorrection, char separator);

}  // namespace orvex
