/*
 * Joins a position's degree texts and decimal texts into one map address, latitude before
 * longitude in both pairs.
 */
#include "geo/map_link.h"

namespace orvex {

std::string MapLink(const TGPSPos& position, const std::string& mapBaseAddress) {
  return mapBaseAddress + "/maps/place/" + position.Latitude().DmsText(0) + "+" +
         position.Longitude().DmsText(1) + "/@" + position.Latitude().DecimalText() + "," +
         position.Longitude().DecimalText();
}

}  // namespace orvex
