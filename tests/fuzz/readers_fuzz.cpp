// The PVGIS reply forms through the readers: the 13-plane set, a single plane, the typical year,
// the terrain horizon; and the user's horizon texts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/error.h"
#include "pvgis/readers.h"
#include "pvgis/terrain_horizon.h"
#include "pvgis/tmy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  if (size < 1) return 0;
  // The first byte chooses the form and the plane; the rest is the reply.
  const bool monthly = bytes[0] & 1;
  const int plane = (bytes[0] >> 1) % 13;
  const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);
  orvex::TPVGISMetData data;
  data.DataType = monthly ? orvex::DataTypeMonthly : orvex::DataTypeDaily;
  try {
    orvex::ReadPlaneLines(data, text, 12);
    if (plane != 12) orvex::ReadPlaneLines(data, text, plane);
  } catch (const orvex::TOrvexError&) {
  }
  std::vector<orvex::TPVGISPlaneDay> days;
  try {
    orvex::ReadPlaneDays(data, text, 30, days);
  } catch (const orvex::TOrvexError&) {
  }
  try {
    orvex::ReadTypicalYear(text);
  } catch (const orvex::TOrvexError&) {
  }
  try {
    orvex::ReadTerrainHorizon(text, 45, 8);
  } catch (const orvex::TOrvexError&) {
  }
  try {
    orvex::ParseHorizonHeights(text);
  } catch (const orvex::TOrvexError&) {
  }
  try {
    orvex::ParseObstructions(text);
  } catch (const orvex::TOrvexError&) {
  }
  return 0;
}
