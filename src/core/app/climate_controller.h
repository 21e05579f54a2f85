#pragma once
#include <optional>

#include "app/data_set_state.h"
#include "app/page_context.h"
#include "weather/climate_table.h"

namespace orvex {

// The page "Havi klímaadatok": the monthly climate table of the data set on screen, with the
// room and limit temperatures and the limit type of the weather page, its chart of the
// irradiation per orientation, the table on the clipboard and in a CSV file.
class TClimateController {
 public:
  TClimateController(TPageContext& context, TDataSetState& data);

  void CalcClimateButtonClick();
  void CopyClimateButtonClick();
  void ClimateCsvSaveButtonClick();
  // A new data set on screen: its table replaces the old one, quietly (an unreadable limit on
  // the weather page leaves the table empty until the button is pressed).
  void DataSetChanged();

  // The table on the page; nullopt while it is empty.
  const std::optional<TClimateTable>& Shown() const { return Shown_; }

 private:
  TPageContext& Context_;
  TMainView& View_;
  TDataSetState& Data_;
  std::optional<TClimateTable> Shown_;

  void Clear();
  void Show(const TDegreeHourOptions& options);
};

}  // namespace orvex
