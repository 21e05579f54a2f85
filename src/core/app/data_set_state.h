#pragma once
#include <string>
#include <vector>

#include "data/metdata.h"
#include "geo/geocoding.h"
#include "pvgis/fetch.h"

namespace orvex {

// What the pages share: the data set on screen, the single-plane days of the plane and weather
// pages, and the two lists that live as long as the program.
struct TDataSetState {
  TPVGISMetData MetData;
  // The horizon every download asks with, set on the horizon page; empty: the terrain's own.
  THorizonProfile UserHorizon;
  std::vector<TPVGISPlaneDay> PlaneDays;
  TDataSetCache DataSetCache;
  std::vector<TGPSResult> GeocodeHits;  // of the last address search
  // Every project file this window loaded or saved: exports never replace one
  // (ExportTargetAllowed).
  std::vector<std::string> ProjectFiles;
};

class TPageContext;
// False, after a message box naming the file, when `path` is one of the project files of `data`:
// an export there would destroy the project the data came from. Saving the project itself there
// is an ordinary save and does not ask this.
bool ExportTargetAllowed(TPageContext& context, const TDataSetState& data, const std::string& path);

}  // namespace orvex
