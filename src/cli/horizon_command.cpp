// horizon: the terrain horizon of a point and the sun-path diagram over it.
#include <iostream>

#include "base/error.h"
#include "base/messages.h"
#include "base/text_forms.h"
#include "cli_common.h"
#include "plot.h"
#include "pvgis/terrain_horizon.h"

namespace orvex::cli {

namespace {

// Latitude and Longitude stay text so that an empty string can mean not given; neither option is
// marked as required.
struct THorizonCli {
  std::string Latitude, Longitude, Plot;
  THorizonOptions Horizon;
};

// The coordinates, the picture name and the horizon file are all dealt with before the query, so a
// mistake in one of them costs no download. The terrain table is printed with or without --plot.
void RunHorizon(const THorizonCli& o, TCliContext& context) {
  if (o.Latitude.empty() || o.Longitude.empty()) throw TOrvexError(Msg(TMsg::CliGiveLatLon));
  const float latitude = ReadCoordinate("--lat", o.Latitude);
  const float longitude = ReadCoordinate("--lon", o.Longitude);
  if (!o.Plot.empty()) CheckPlotName(o.Plot);
  RefuseOutputOverInput(context, {{"--plot", o.Plot}}, {{"--horizon-file", o.Horizon.File}});
  const THorizonInput input = o.Horizon.Read();
  // An empty optional becomes the download error; past that test terrain can be dereferenced.
  const std::optional<THorizonProfile> terrain =
      QueryTerrainHorizon(context.PVGISServiceRoot(), latitude, longitude, context.Transfer());
  if (!terrain) throw TOrvexError(Msg(TMsg::CliDownloadFailed));
  // The heights are spread evenly over the full circle, so their number sets the step: 48 heights
  // give 7.5 degrees, and the rows start 0, 7.5, 15.
  const double step = 360.0 / static_cast<double>(terrain->Heights.size());
  for (size_t i = 0; i < terrain->Heights.size(); ++i)
    std::cout << FormatGeneral(static_cast<double>(i) * step, 15, context.Separator()) << '\t'
              << FormatFixed(terrain->Heights[i], 1, context.Separator()) << '\n';
  // The user's profile matters only to the picture. Its file has still been read above, so an
  // unreadable one can stop the command without --plot too.
  if (o.Plot.empty()) return;
  // The obstructions over the terrain just read: the profile a download would send.
  const THorizonProfile user =
      input.Obstructions.empty() ? input.Heights : CombineHorizon(*terrain, input.Obstructions);
  // Terrain and user profile are passed separately so that the diagram can show both.
  PlotSunPath(o.Plot, latitude, longitude, *terrain, user, context.Separator());
}

}  // namespace

void AddHorizonCommand(CLI::App& app, TCliContext& context) {
  // Kept alive by the callback's copy, since CLI11 fills the fields only when the command line is
  // parsed.
  auto horizon = std::make_shared<THorizonCli>();
  CLI::App* h = app.add_subcommand("horizon", Msg(TMsg::CliHorizonCommand));
  h->add_option("--lat", horizon->Latitude, Msg(TMsg::CliLatitudeOption));
  h->add_option("--lon", horizon->Longitude, Msg(TMsg::CliLongitudeOption));
  horizon->Horizon.AddOptions(*h);
  h->add_option("--plot", horizon->Plot, Msg(TMsg::CliHorizonPlotOption));
  h->callback([horizon, &context] { RunHorizon(*horizon, context); });
}

}  // namespace orvex::cli
