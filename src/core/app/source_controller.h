#pragma once
#include <string_view>

#include "app/data_set_state.h"
#include "app/page_context.h"
#include "geo/gpspos.h"

namespace orvex {

// The position and data-source strip: geographic position in both notations, the map link,
// the address search, the database catalogue and period, the 13-plane download and the
// project files of the menu.
class TSourceController {
public:
  TSourceController(TPageContext& context, TDataSetState& data);

  void GPSModeChange();
  void ShowOnMapButtonClick();
  void SearchByAddressButtonClick();
  void DatabaseNameChange();
  void GetMetDataButtonClick();
  void RefreshDataSetControls();
  void LoadProjectClick();
  void SaveProjectClick();

  // Reads the position from the notation in use and shows it in the other one; other pages
  // call it before they send a request.
  const TGPSPos& ReadPosition();
  const TGPSPos& Position() const { return Position_; }

  // The default position of a new window.
  static constexpr float DefaultLatitude = 47.433334f;
  static constexpr float DefaultLongitude = 19.183332f;

private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TGPSPos Position_;

  void ShowComponent(const TGPSPosComponent& component, TControl type, TControl degree,
                     TControl minute, TControl second);
  void ReadComponent(TGPSPosComponent& component, TControl type, TControl degree,
                     TControl minute, TControl second);
  // Position into the degree controls, and with ShowPosition also into the decimal edits.
  void ShowPositionDegrees();
  void ShowPosition();
  void FillDatabaseYears(std::string_view firstYear, std::string_view lastYear);
  // Puts a loaded data set into the window: position, database, years, data type.
  void ShowLoadedDataSet();
};

}  // namespace orvex
