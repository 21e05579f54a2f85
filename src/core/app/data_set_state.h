#pragma once
#include <vector>

#include "data/metdata.h"
#include "geo/geocoding.h"
#include "pvgis/fetch.h"

namespace orvex {

// What the pages share: the data set on screen, the single-plane days of the plane and weather
// pages, and the two lists that live as long as the program.
struct TDataSetState {
  TPVGISMetData MetData;
  std::vector<TPVGISPlaneDay> PlaneDays;
  TDataSetCache DataSetCache;
  std::vector<TGPSResult> GeocodeHits;  // of the last address search
};

}  // namespace orvex
