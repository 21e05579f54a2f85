// geocode: the places the geocoding service finds for an address.
#include <iostream>

#include "app/version.h"
#include "base/error.h"
#include "cli_common.h"
#include "geo/geocoding.h"

namespace orvex::cli {

void AddGeocodeCommand(CLI::App& app, TCliContext& context) {
  auto address = std::make_shared<std::string>();
  auto base = std::make_shared<std::string>();
  CLI::App* g = app.add_subcommand("geocode", "Cím keresése (a kulcs a beállítási fájlból)");
  g->add_option("address", *address, "A keresett cím")->required();
  g->add_option("--geocoding", *base, "A geokódoló szolgáltatás címe (a beállítás helyett)");
  g->callback([address, base, &context] {
    const TSettings& settings = context.Settings;
    if (settings.GeocodingAccessKey.empty())
      throw TOrvexError("A cím alapján kereséshez meg kell adni a geokódoló szolgáltatás kulcsát "
                        "a beállítási fájlban (GeocodingAccessKey).");
    if (!context.Client) context.Client = MakeCurlHttpClient(HttpOptionsFrom(settings, UserAgentText()));
    const THttpResult result = context.Client->PostEmptyForm(GeocodingRequestUrl(
        base->empty() ? settings.GeocodingBaseAddress : *base, settings.GeocodingAccessKey,
        *address));
    if (!result.Ok) throw TOrvexError("A cím alapján keresés nem sikerült: " + result.Error);
    const std::vector<TGPSResult> hits = GeocodeReplyHits(result.Body);
    if (hits.empty()) throw TOrvexError("A pozíció lekérés a cím alapján nem sikerült.");
    for (const TGPSResult& hit : hits)
      std::cout << hit.Description << '\t' << hit.Position.Latitude().DecimalText() << '\t'
                << hit.Position.Longitude().DecimalText() << '\n';
  });
}

}  // namespace orvex::cli
