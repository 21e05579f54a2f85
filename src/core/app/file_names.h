#pragma once
#include <string>
#include <string_view>

namespace orvex {

// A file name a save dialog suggests: what the file holds and for where, e.g.
// "Budapest_TMY_2005-2023.epw". `place` is the user's name of the place, else the position
// ("47.43N_19.18E"); characters a file name should not carry become "_", dashes "-".
std::string SuggestedFileName(std::string_view place, float latitude, float longitude,
                              std::string_view what, std::string_view extension);

}  // namespace orvex
