#include "views/generation_views.h"

#include "base/text_forms.h"

namespace orvex {

TPlaneErrorCells PlaneErrorCells(const TPlaneError& error, char separator) {
  return {FormatFixed(error.Computed, 1, separator),
          FormatFixed(error.Deviation, 1, separator) + " (" +
              FormatFixed(error.Percent, 1, separator) + "%)"};
}

std::string ErrorSummaryText(const TErrorSummary& summary, char separator) {
  const auto one = [separator](float v) { return FormatFixed(v, 1, separator); };
  return one(summary.Min) + " ; " + one(summary.Max) + " ; " + one(summary.Mean) + " ; " +
         one(summary.Sum);
}

}  // namespace orvex
