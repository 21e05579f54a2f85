// fetch: the 13-plane data set; series: one plane's hourly series.
#include <iostream>

#include "base/error.h"
#include "base/parse.h"
#include "cli_common.h"
#include "pvgis/readers.h"

namespace orvex::cli {

namespace {

struct TFetchOptions {
  std::string Latitude, Longitude, Database = "PVGIS-SARAH", From = "2010", To = "2010";
  bool Monthly = false;
};

struct TSeriesOptions {
  std::string Input, Latitude, Longitude, Database = "PVGIS-SARAH", Year = "2010";
  std::string Tilt = "0", Bearing = "180";
  bool Monthly = false;
};

void RunFetch(const TFetchOptions& o, TCliContext& context) {
  TPVGISMetData data;
  data.DataType = o.Monthly ? DataTypeMonthly : DataTypeDaily;
  TDataSetCache cache;
  if (!FetchDataSet(data, ReadCoordinate(o.Latitude), ReadCoordinate(o.Longitude), o.Database,
                    o.From, o.To, cache, context.PVGISBaseAddress(), context.Transfer(),
                    context.StderrMessage()))
    throw TOrvexError("A letöltés nem sikerült.");
  PrintDayLines(data.Days, context.Separator());
}

void RunSeries(const TSeriesOptions& o, TCliContext& context) {
  TPVGISMetData data;
  data.DataType = o.Monthly ? DataTypeMonthly : DataTypeDaily;
  const float tilt = ParseNumber(o.Tilt);
  std::vector<TPVGISPlaneDay> days;
  if (!o.Input.empty()) {
    ReadPlaneDays(data, ReadTextFile(o.Input), tilt, days);
  } else {
    if (o.Latitude.empty() || o.Longitude.empty())
      throw TOrvexError("Adja meg a --lat és --lon értékét, vagy egy --input fájlt.");
    // The plane view's convention: a compass bearing, sent as the service's aspect.
    const float aspect = static_cast<float>(static_cast<double>(ParseNumber(o.Bearing)) - 180.0);
    if (!QueryPlane(data, ReadCoordinate(o.Latitude), ReadCoordinate(o.Longitude), o.Database,
                    o.Year, tilt, aspect, days, context.PVGISBaseAddress(), context.Transfer(),
                    context.StderrMessage()))
      throw TOrvexError("A letöltés nem sikerült.");
  }
  PrintDayLines(days, context.Separator());
}

}  // namespace

void AddDownloadCommands(CLI::App& app, TCliContext& context) {
  auto fetch = std::make_shared<TFetchOptions>();
  CLI::App* f = app.add_subcommand("fetch", "A 13 sík adatainak letöltése, napi összegek");
  f->add_option("--lat", fetch->Latitude, "Szélesség, fok")->required();
  f->add_option("--lon", fetch->Longitude, "Hosszúság, fok")->required();
  f->add_option("--database", fetch->Database, "PVGIS adatbázis");
  f->add_option("--from", fetch->From, "Első év");
  f->add_option("--to", fetch->To, "Utolsó év");
  f->add_flag("--monthly", fetch->Monthly, "Havi átlagértékek");
  f->callback([fetch, &context] { RunFetch(*fetch, context); });

  auto series = std::make_shared<TSeriesOptions>();
  CLI::App* s = app.add_subcommand("series", "Egy sík órás adatsora, napi összegek");
  s->add_option("--input", series->Input, "Mentett PVGIS válasz");
  s->add_option("--lat", series->Latitude, "Szélesség, fok");
  s->add_option("--lon", series->Longitude, "Hosszúság, fok");
  s->add_option("--database", series->Database, "PVGIS adatbázis");
  s->add_option("--year", series->Year, "Év");
  s->add_option("--tilt", series->Tilt, "Dőlésszög, fok");
  s->add_option("--bearing", series->Bearing, "Tájolás (0 észak, 180 dél), fok");
  s->add_flag("--monthly", series->Monthly, "Havi átlagértékek");
  s->callback([series, &context] { RunSeries(*series, context); });
}

}  // namespace orvex::cli
