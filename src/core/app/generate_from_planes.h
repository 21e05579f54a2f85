#pragma once
// Hourly direct and diffuse values of a day from daily values of arbitrary planes: the
// generation page and orvex-cli generate both run it and only show its result.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "solar/generation.h"
#include "solar/plane_rows.h"
#include "views/generation_views.h"

namespace orvex {

// The day of the generation: its sun positions and the factor that turns a value into a day's
// sum. Throws TOrvexError for a month out of range, a date 2021 has not, or a polar night.
struct TGenerationDay {
  TSunPositions Sun;
  float ValueFactor = 24;
};
TGenerationDay GenerationDay(int month, int day, float latitude, bool monthlyEnergy);

struct TPlaneGenerationRequest {
  TGenerationDay Day;
  std::vector<TPlaneRowText> Rows;  // the source table, each with its row number
  // The model on screen: measured (and corrected) as it stands instead of solving a new one.
  std::optional<TPlaneModel> Start;
  bool Correct = false;  // the minimal correction, from Start or from the solved model as shown
  char Separator = '.';
  // Told at once, before any failure: each plane given again and dropped.
  std::function<void(const std::string&)> Warn;
};

struct TPlaneGenerationResult {
  std::vector<TPlane> Planes;           // the planes read, each with its row
  TPlaneModel Model;                    // the model measured: solved, given or corrected
  std::optional<std::string> Note;      // when solved: which values the planes left open
  std::vector<TPlaneErrorCells> Cells;  // per plane: its computed value and deviation
  TErrorSummary Summary;
};

// Too few planes, or planes that do not determine the model, throw TOrvexError.
TPlaneGenerationResult GenerateFromPlanes(const TPlaneGenerationRequest& request);

// The generated grid below its header: azimuth, sun height, direct value; the diffuse column
// holds the model's two factors in its first two rows.
std::vector<std::vector<std::string>> GeneratedRows(const TSunPositions& sun,
                                                    const TPlaneModel& model, char separator);

}  // namespace orvex
