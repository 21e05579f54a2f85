#pragma once
#include <string>

namespace orvex {

// What a saved or copied picture of a chart says of itself: a title naming the page, the place
// and the period or day, and a file name the save dialog suggests
// ("47.43N_19.18E_havi_2010-01.png").
struct TChartImage {
  std::string Title;
  std::string FileName;
};

}  // namespace orvex
