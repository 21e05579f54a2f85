#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/metdata.h"

namespace orvex {

// A reply is used only when it answers the question asked: a reply for another place or period
// (a mixed-up proxy, a misconfigured service, a planted file) is an error that says what was
// asked and what came, never data.

// The place a reply's header names: "Latitude (decimal degrees):" and "Longitude (decimal
// degrees):" of the text forms (tab or blank before the number), or the LOCATION line of an EPW
// file. Throws TOrvexError when either differs from the request by more than the 3 decimals the
// service prints; a header without them (an older form) is not checked.
void CheckReplyPlace(std::string_view text, float latitude, float longitude);

// Every day's year within `fromYear`..`toYear`; throws TOrvexError naming the first one outside.
void CheckReplyYears(const std::vector<TPVGISMetDay>& days, int fromYear, int toYear);
void CheckReplyYears(const std::vector<TPVGISPlaneDay>& days, int fromYear, int toYear);

}  // namespace orvex
