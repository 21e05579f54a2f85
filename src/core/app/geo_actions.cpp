/*
 * Links the position with the outside services: it opens the position on a map, and it turns an
 * address into a position. The search runs its request under a progress dialog, keeps the hits in
 * Data_, lets the user choose when there are several, and writes the chosen one into Position_ and
 * the coordinate fields.
 */
#include "app/source_controller.h"
#include "base/messages.h"
#include "base/text_forms.h"
#include "geo/address_search.h"
#include "geo/map_link.h"

namespace orvex {

void TSourceController::ShowOnMapButtonClick() {
  // Takes over what the fields say now, so the link does not show an earlier position.
  ReadPosition();
  View_.OpenUrl(MapLink(Position_, Context_.Settings.MapBaseAddress));
}

void TSourceController::SearchByAddressButtonClick() {
  const TAddressSearch search{Context_.Settings.GeocodingBaseAddress,
                              Context_.Settings.GeocodingAccessKey,
                              Context_.Settings.SettingsFilePath, View_.Text(TControl::Address)};
  std::optional<std::vector<TGPSResult>> hits =
      SearchAddress(search, [this](const std::string& url, std::size_t maxBytes) {
        // The work may run on another thread, so it fills this local and does not touch the view.
        // RunWithProgress returns only after the work has, which keeps the captured references
        // valid.
        THttpResult result;
        THttpClient& client = Context_.Client();
        // Under the same dialog and "Mégse" as the downloads: a silent service can be left.
        View_.RunWithProgress(Text(TMsg::SearchingAddress), 1, [&](TProgress& progress) {
          result = client.PostEmptyForm(url, maxBytes, [&progress](int finished) {
            progress.Report(finished);
            return !progress.Cancelled();
          });
        });
        return result;
      });
  // No list at all is different from an empty one: here the earlier hits and the position stay,
  // while an empty list replaces the hits and is reported.
  if (!hits) return;
  Data_.GeocodeHits = std::move(*hits);

  int chosen = -1;
  if (Data_.GeocodeHits.empty()) {
    Context_.ShowMessage(Text(TMsg::NoGeocodeHits));
    return;
  }
  if (Data_.GeocodeHits.size() == 1) {
    chosen = 0;
  } else {
    std::vector<TGeocodeHitRow> rows;
    for (const TGPSResult& hit : Data_.GeocodeHits)
      rows.push_back({hit.Description, hit.Position.Latitude().DecimalText(),
                      hit.Position.Longitude().DecimalText(),
                      MapLink(hit.Position, Context_.Settings.MapBaseAddress)});
    chosen = View_.SelectGeocodeHit(rows);
  }
  // The dialog gives -1 when cancelled, and then the position stays as it was.
  if (chosen < 0 || chosen >= static_cast<int>(Data_.GeocodeHits.size())) return;

  // Position_ is set first, because the two fields below are formatted from it.
  Position_ = Data_.GeocodeHits[static_cast<size_t>(chosen)].Position;
  ShowPositionDegrees();
  View_.SetText(TControl::Latitude, FormatGeneral(Position_.Latitude().ToDecimal(), 8,
                                                  Context_.Locale.DecimalSeparator));
  View_.SetText(TControl::Longitude, FormatGeneral(Position_.Longitude().ToDecimal(), 8,
                                                   Context_.Locale.DecimalSeparator));
}

}  // namespace orvex
