#include "pvgis/query.h"

#include <fmt/format.h>

#include "base/percent_encode.h"
#include "base/text_forms.h"
#include "pvgis/response_lines.h"

namespace orvex {

std::string PVGISRequestUrl(const std::string& baseAddress, const TPVGISMetData& data, float tilt,
                            float aspect) {
  if (data.DataType != DataTypeDaily)
    return fmt::format(
        "{}/api/DRcalc?lat={}&lon={}&raddatabase={}&usehorizon=1&global=1&showtemperatures=1"
        "&glob_2axis=1&angle={}&aspect={}&month=0&localtime=1",
        baseAddress, FormatPointF(data.Latitude), FormatPointF(data.Longitude),
        PercentEncode(data.DatabaseName), FormatPointF(tilt), FormatPointF(aspect));
  return fmt::format(
      "{}/api/seriescalc?lat={}&lon={}&raddatabase={}&usehorizon=1&components=1&angle={}"
      "&aspect={}&startyear={}&endyear={}",
      baseAddress, FormatPointF(data.Latitude), FormatPointF(data.Longitude), PercentEncode(data.DatabaseName),
      FormatPointF(tilt), FormatPointF(aspect), PercentEncode(data.FromYear), PercentEncode(data.ToYear));
}

std::optional<std::string> TransferText(THttpResult result) {
  if (result.Ok) return std::move(result.Body);
  if (result.Cancelled) return std::nullopt;
  throw TTransferError("Hiba az adatlekéréskor!" + result.Error + " " + JoinLines(result.Body));
}

std::optional<std::string> QueryPVGIS(THttpClient& client, const std::string& baseAddress,
                                      const TPVGISMetData& data, float tilt, float aspect) {
  return TransferText(client.Get(PVGISRequestUrl(baseAddress, data, tilt, aspect)));
}

}  // namespace orvex
