#include "views/generation_views.h"

#include <fmt/format.h>

#include "base/messages.h"
#include "base/parse.h"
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

TPlaneModel ModelAsShown(const TPlaneModel& model) {
  TPlaneModel shown = model;
  // Through the very texts of the table, so that both front ends start from the same numbers.
  for (double& value : shown.DirectValues) value = ParseNumber(FormatFixed(value, 1, '.'));
  shown.DiffuseSky = ParseNumber(FormatFixed(model.DiffuseSky, 2, '.'));
  shown.DiffuseTilt = ParseNumber(FormatFixed(model.DiffuseTilt, 2, '.'));
  return shown;
}

std::string UnderDeterminedText(const TPlaneModel& model, size_t planes) {
  if (!model.Smoothest) return {};
  return Msg(TMsg::UnderDetermined, model.DirectValues.size() + 2, model.DirectValues.size(),
             planes, model.Rank);
}

}  // namespace orvex
