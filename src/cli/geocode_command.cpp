// geocode: the places the geocoding service finds for an address.
#include <iostream>

#include "app/version.h"
#include "base/error.h"
#include "base/messages.h"
#include "cli_common.h"
#include "geo/address_search.h"

namespace orvex::cli {

void AddGeocodeCommand(CLI::App& app, TCliContext& context) {
  // Both strings are shared with the callback because CLI11 writes into them during parse, after
  // this function has returned.
  auto address = std::make_shared<std::string>();
  auto base = std::make_shared<std::string>();
  CLI::App* g = app.add_subcommand("geocode", Msg(TMsg::CliGeocodeCommand));
  // A name without dashes makes this a positional argument: the address is given without an option
  // name.
  g->add_option("address", *address, Msg(TMsg::CliAddressOption))->required();
  g->add_option("--geocoding", *base, Msg(TMsg::CliGeocodingOption));
  g->callback([address, base, &context] {
    const TSettings& settings = context.Settings;
    // An empty --geocoding falls back to the address in the settings; the access key comes from
    // the settings in both cases.
    const TAddressSearch search{base->empty() ? settings.GeocodingBaseAddress : *base,
                                settings.GeocodingAccessKey, settings.SettingsFilePath, *address};
    const std::optional<std::vector<TGPSResult>> hits =
        SearchAddress(search, [&context](const std::string& url, std::size_t maxBytes) {
          // The client is made at the first request and kept in the context, so further requests
          // reuse it and a search that sends none creates none.
          if (!context.Client)
            context.Client = MakeCurlHttpClient(HttpOptionsFrom(context.Settings, UserAgentText()));
          return context.Client->PostEmptyForm(url, maxBytes, nullptr);
        });
    // No result at all and an empty list end in the same error, so the loop below has at least one
    // hit.
    if (!hits || hits->empty()) throw TOrvexError(Msg(TMsg::NoGeocodeHits));
    for (const TGPSResult& hit : *hits)
      std::cout << hit.Description << '\t' << hit.Position.Latitude().DecimalText() << '\t'
                << hit.Position.Longitude().DecimalText() << '\n';
  });
}

}  // namespace orvex::cli
