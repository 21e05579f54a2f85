// generate: hourly direct and diffuse values from daily values of arbitrary planes.
#include <iostream>

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "cli_common.h"
#include "plot.h"
#include "solar/plane_rows.h"
#include "views/clipboard_text.h"
#include "views/generation_views.h"

namespace orvex::cli {

namespace {

struct TGenerateOptions {
  std::string Input, Latitude, Month, Day;
  bool MonthlyEnergy = false, Correct = false;
  std::string Plot;
};

void RunGenerate(const TGenerateOptions& o, TCliContext& context) {
  RefuseOutputOverInput(context, {{"--plot", o.Plot}}, {{"--input", o.Input}});
  if (!o.Plot.empty()) CheckPlotName(o.Plot);
  const char sep = context.Separator();
  const int month = static_cast<int>(OptionInteger("--month", o.Month));
  if (month < 1 || month > 12) throw TOrvexError(Msg(TMsg::CliMonthRange));
  const TSunPositions sun = GenerationSunPositions(
      month, static_cast<int>(OptionInteger("--day", o.Day)), ReadCoordinate("--lat", o.Latitude));
  if (sun.Azimuths.empty()) throw TOrvexError(Msg(TMsg::NoSunPositions));
  const float factor = GenerationValueFactor(o.MonthlyEnergy, month);

  // The rows as they would stand in the source table, cut the way a paste cuts them. The tables
  // printed are data: their headers read the same in every language.
  std::vector<std::vector<std::string>> table{
      {"tájolás", "dőlésszög", "érték", "számított", "hiba"}};
  std::vector<TPlaneRowText> rows;
  for (std::string line : SplitClipboardLines(ReadTextFile(o.Input))) {
    if (line.empty()) continue;
    std::vector<std::string>& row = table.emplace_back();
    for (int c = 0; c < 5; ++c) row.push_back(CutField(line, "\t", true));
    rows.push_back({row[0], row[1], row[2], static_cast<int>(table.size()) - 1});
  }
  TSourcePlanes source = ReadSourcePlanes(rows, factor, sun, sep);
  for (const std::string& duplicate : source.Duplicates) std::cerr << duplicate << "\n";
  std::vector<TPlane>& planes = source.Planes;
  RequirePlaneCount(planes, static_cast<int>(sun.Azimuths.size()));
  const TPlaneModel solved = SolveSourcePlanes(planes, static_cast<int>(sun.Azimuths.size()));
  // The corrections start from the table's values, as the window's do.
  TPlaneModel model = o.Correct ? ModelAsShown(solved) : solved;
  if (o.Correct) MinimalCorrection(planes, model, factor);

  std::vector<std::vector<std::string>> generated{{"azimut", "napmagasság", "napirányú", "diffúz"}};
  for (size_t k = 0; k < sun.Azimuths.size(); ++k)
    generated.push_back({FormatFixed(sun.Azimuths[k], 1, sep), FormatFixed(sun.Heights[k], 1, sep),
                         FormatFixed(model.DirectValues[k], 1, sep),
                         k == 0   ? FormatFixed(model.DiffuseSky, 2, sep)
                         : k == 1 ? FormatFixed(model.DiffuseTilt, 2, sep)
                                  : ""});
  std::vector<TPlaneError> errors;
  const TErrorSummary summary = EvaluatePlanes(planes, model, factor, &errors);
  for (size_t i = 0; i < planes.size(); ++i) {
    std::vector<std::string>& row = table[static_cast<size_t>(planes[i].Row)];
    const TPlaneErrorCells cells = PlaneErrorCells(errors[i], sep);
    row[3] = cells.Computed;
    row[4] = cells.Deviation;
  }
  std::cout << GridText(generated) << "\n"
            << GridText(table) << "\n"
            << ErrorSummaryText(summary, sep) << "\n";
  if (const std::string note = UnderDeterminedText(solved, planes.size()); !note.empty())
    std::cout << note << "\n";
  if (!o.Plot.empty()) {
    // The window's first choice: the tilt of the first plane, round the compass.
    const float tilt = planes.front().Tilt;
    PlotPlanes(o.Plot, FillPlaneChart(planes, model, sun, factor, true, tilt), month,
               static_cast<int>(OptionInteger("--day", o.Day)), tilt, sep);
  }
}
}  // namespace

void AddGenerateCommand(CLI::App& app, TCliContext& context) {
  auto options = std::make_shared<TGenerateOptions>();
  CLI::App* g = app.add_subcommand("generate", Msg(TMsg::CliGenerateCommand));
  g->add_option("--input", options->Input, Msg(TMsg::CliPlanesInputOption))->required();
  g->add_option("--lat", options->Latitude, Msg(TMsg::CliLatitudeOption))->required();
  g->add_option("--month", options->Month, Msg(TMsg::CliMonthOption))->required();
  g->add_option("--day", options->Day, Msg(TMsg::CliDayOption))->required();
  g->add_flag("--monthly-energy", options->MonthlyEnergy, Msg(TMsg::CliMonthlyEnergyOption));
  g->add_flag("--correct", options->Correct, Msg(TMsg::CliCorrectOption));
  g->add_option("--plot", options->Plot, Msg(TMsg::CliGeneratePlotOption));
  g->callback([options, &context] { RunGenerate(*options, context); });
}

}  // namespace orvex::cli
