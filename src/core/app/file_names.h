#pragma once
#include <string>
#include <string_view>

#include "data/metdata.h"

namespace orvex {

// A position as pictures and captions name it: "szél. 47.4333°, hossz. 19.0400°".
std::string PlaceText(float latitude, float longitude, char separator);

// The years a data set covers as its pictures and captions name them: "2005–2023", a typical
// year's name, or the monthly means.
std::string SetPeriod(const TPVGISMetData& data);

// A file name a save dialog suggests: what the file holds and for where, e.g.
// "Budapest_TMY_2005-2023.epw". `place` is the user's name of the place, else the position
// ("47.43N_19.18E"); characters a file name should not carry become "_", dashes "-".
std::string SuggestedFileName(std::string_view place, float latitude, float longitude,
                              std::string_view what, std::string_view extension);

}  // namespace orvex
