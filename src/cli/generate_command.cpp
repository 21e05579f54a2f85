// generate: hourly direct and diffuse values from daily values of arbitrary planes.
#include <iostream>

#include "app/generate_from_planes.h"
#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"
#include "base/text_forms.h"
#include "cli_common.h"
#include "plot.h"
#include "views/clipboard_text.h"
#include "views/generation_views.h"

namespace orvex::cli {

namespace {

// The numbers stay text here; RunGenerate converts them, passing the option's name along with
// each.
struct TGenerateOptions {
  std::string Input, Latitude, Month, Day;
  bool MonthlyEnergy = false, Correct = false;
  std::string Plot;
};

// Reads the planes from a text file, generates the day from them and prints three blocks to
// stdout: the generated hours, the source table with its computed columns, and the error summary.
// Duplicates go to stderr, which keeps stdout to the results.
void RunGenerate(const TGenerateOptions& o, TCliContext& context) {
  RefuseOutputOverInput(context, {{"--plot", o.Plot}}, {{"--input", o.Input}});
  if (!o.Plot.empty()) CheckPlotName(o.Plot);
  const char sep = context.Separator();
  const int month = static_cast<int>(OptionInteger("--month", o.Month));
  const int day = static_cast<int>(OptionInteger("--day", o.Day));
  // The same generationDay feeds the calculation, the printed hours and the chart, so all three
  // use one sun path and one value factor.
  const TGenerationDay generationDay =
      GenerationDay(month, day, ReadCoordinate("--lat", o.Latitude), o.MonthlyEnergy);

  // The rows as they would stand in the source table, cut the way a paste cuts them. The tables
  // printed are data: their headers read the same in every language.
  std::vector<std::vector<std::string>> table{SourceTableHeader()};
  // Two views of the same input: table is what gets printed, rows is what gets calculated. Each
  // entry of rows carries its index in table, where the header takes index 0.
  std::vector<TPlaneRowText> rows;
  // The line is taken by value because CutField removes each field from the front of it.
  for (std::string line : SplitClipboardLines(ReadTextFile(o.Input))) {
    if (line.empty()) continue;
    // This reference holds only until the next emplace_back, which may move the table's rows.
    std::vector<std::string>& row = table.emplace_back();
    // Five cells are pushed whatever the line holds, so row[3] and row[4] exist when the results
    // are written below.
    for (int c = 0; c < 5; ++c) row.push_back(CutField(line, "\t", true));
    // Blank lines add no table row, so the index is not the line number: for a first line, a blank
    // one and a third line, the third gets index 2.
    rows.push_back({row[0], row[1], row[2], static_cast<int>(table.size()) - 1});
  }
  const TPlaneGenerationResult result =
      GenerateFromPlanes({generationDay, rows, std::nullopt, o.Correct, sep,
                          [](const std::string& duplicate) { std::cerr << duplicate << "\n"; }});

  std::vector<std::vector<std::string>> generated{GeneratedTableHeader()};
  for (std::vector<std::string>& row : GeneratedRows(generationDay.Sun, result.Model, sep))
    generated.push_back(std::move(row));
  // Planes and Cells run in parallel by i, but the target row comes from Planes[i].Row. A table
  // row that no plane points to keeps the cells it was read with.
  for (size_t i = 0; i < result.Planes.size(); ++i) {
    std::vector<std::string>& row = table[static_cast<size_t>(result.Planes[i].Row)];
    row[3] = result.Cells[i].Computed;
    row[4] = result.Cells[i].Deviation;
  }
  std::cout << GridText(generated) << "\n"
            << GridText(table) << "\n"
            << ErrorSummaryText(result.Summary, sep) << "\n";
  if (result.Note && !result.Note->empty()) std::cout << *result.Note << "\n";
  // Drawn after the text is out, so a picture that cannot be written does not cost the printed
  // results.
  if (!o.Plot.empty()) {
    // The window's first choice: the tilt of the first plane, round the compass.
    const float tilt = result.Planes.front().Tilt;
    PlotPlanes(o.Plot,
               FillPlaneChart(result.Planes, result.Model, generationDay.Sun,
                              generationDay.ValueFactor, true, tilt),
               month, day, tilt, sep);
  }
}
}  // namespace

// CLI11 itself refuses a command line without --input, --lat, --month or --day, so RunGenerate
// does not test these for being empty.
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
