#pragma once
#include <chrono>
#include <functional>
#include <set>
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
  // The user typed into a position field (either notation) or chose a hemisphere: the other
  // notation follows at once, or the field is marked when its text does not read.
  void PositionEdited(TControl field);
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

  // Draws the pages of the day chosen in the time strip; run whenever a new data set arrives.
  std::function<void()> DataSetShown;
  // Runs when the position or the database changed.
  std::function<void()> QuestionChanged;

  // The default position of a new window.
  static constexpr float DefaultLatitude = 47.433334f;
  static constexpr float DefaultLongitude = 19.183332f;

 private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  TGPSPos Position_;
  std::set<TControl> InvalidFields_;  // marked while typing; a request refuses to start

  // The first field of the notation in use that is marked, with its text, named for the user.
  void RefuseInvalidField();
  // Reads one coordinate from the notation in use without storing anything; the first field
  // that does not read is returned in `failed`.
  // A position field read whole; a text that is not one number (or a minute or second of 60
  // or more) focuses the field and throws a message naming it.
  float ReadField(TControl field);
  void FetchCurrentDataSet();
  // The typical year of the chosen period on all 13 planes, in place of the data set.
  void FetchTypicalYearSet();
  std::string FieldProblem(TControl field, const std::string& text) const;
  bool TryReadAxis(int axis, bool byDegree, TGPSPosComponent& component, TControl& failed) const;
  void ShowAxis(int axis);
  void MarkAxis(int axis, bool byDegree, TControl failed);

  void ShowComponent(const TGPSPosComponent& component, TControl type, TControl degree,
                     TControl minute, TControl second);
  void ReadComponent(TGPSPosComponent& component, TControl type, TControl degree, TControl minute,
                     TControl second);
  // Position into the degree controls, and with ShowPosition also into the decimal edits.
  void ShowPositionDegrees();
  void ShowPosition();
  // The status bar note of a finished download or cache hit.
  void ShowFetchStatus(bool fromCache, double seconds);
  void FillDatabaseYears(std::string_view firstYear, std::string_view lastYear);
  // Puts a loaded data set into the window: position, database, years, data type.
  void ShowLoadedDataSet();
};

}  // namespace orvex
