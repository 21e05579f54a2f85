#include "app/main_form.h"
#include "base/error.h"
#include "base/text_forms.h"
#include "geo/map_link.h"

namespace orvex {

namespace {

// Whatever a failed transfer reports, the access key never reaches the user's screen.
std::string WithoutKey(std::string text, const std::string& key) {
  if (key.empty()) return text;
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
    text.replace(at, key.size(), "***");
  return text;
}

}  // namespace

void TMainForm::ShowOnMapButtonClick() {
  ReadPosition();
  View_.OpenUrl(MapLink(Position, Settings_.MapBaseAddress));
}

void TMainForm::SearchByAddressButtonClick() {
  if (Settings_.GeocodingAccessKey.empty()) {
    View_.ShowMessage(
        "A cím alapján kereséshez meg kell adni a MapQuest geokódoló szolgáltatás kulcsát: a "
        "beállítási fájl (" +
            (Settings_.SettingsFilePath.empty() ? std::string("orvex.ini")
                                                : Settings_.SettingsFilePath) +
            ") GeocodingAccessKey kulcsaként.",
        View_.Text(TControl::MainForm));
    return;
  }
  const std::string url = GeocodingRequestUrl(Settings_.GeocodingBaseAddress,
                                              Settings_.GeocodingAccessKey,
                                              View_.Text(TControl::Address));
  THttpResult result;
  THttpClient& client = Client();
  View_.RunWithProgress("Cím keresése...", 1, [&](TProgress& progress) {
    result = client.PostEmptyForm(url);
    progress.Report(1);
  });
  if (!result.Ok) {
    if (result.Cancelled) return;
    throw TOrvexError(WithoutKey("A cím alapján keresés nem sikerült: " + result.Error,
                                 Settings_.GeocodingAccessKey));
  }
  GeocodeHits = GeocodeReplyHits(result.Body);

  int chosen = -1;
  if (GeocodeHits.empty()) {
    View_.ShowMessage("A pozíció lekérés a cím alapján nem sikerült.",
                      View_.Text(TControl::MainForm));
    return;
  }
  if (GeocodeHits.size() == 1) {
    chosen = 0;
  } else {
    std::vector<TGeocodeHitRow> rows;
    for (const TGPSResult& hit : GeocodeHits)
      rows.push_back({hit.Description, hit.Position.Latitude().DecimalText(),
                      hit.Position.Longitude().DecimalText(),
                      MapLink(hit.Position, Settings_.MapBaseAddress)});
    chosen = View_.SelectGeocodeHit(rows);
  }
  if (chosen < 0 || chosen >= static_cast<int>(GeocodeHits.size())) return;

  Position = GeocodeHits[static_cast<size_t>(chosen)].Position;
  ShowPositionDegrees();
  View_.SetText(TControl::Latitude,
                FormatGeneral(Position.Latitude().ToDecimal(), 8, Locale_.DecimalSeparator));
  View_.SetText(TControl::Longitude,
                FormatGeneral(Position.Longitude().ToDecimal(), 8, Locale_.DecimalSeparator));
}

}  // namespace orvex
