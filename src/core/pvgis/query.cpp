#include "pvgis/query.h"

#include <fmt/format.h>

#include "base/percent_encode.h"
#include "base/text_forms.h"
#include "pvgis/response_lines.h"

namespace orvex {

std::string PVGISServiceRoot(std::string_view baseAddress, std::string_view apiPath) {
  while (!baseAddress.empty() && baseAddress.back() == '/') baseAddress.remove_suffix(1);
  while (!apiPath.empty() && apiPath.back() == '/') apiPath.remove_suffix(1);
  while (!apiPath.empty() && apiPath.front() == '/') apiPath.remove_prefix(1);
  return apiPath.empty() ? std::string(baseAddress) : fmt::format("{}/{}", baseAddress, apiPath);
}

std::string PVGISRequestUrl(const std::string& serviceRoot, const TPVGISMetData& data, float tilt,
                            float aspect) {
  if (data.DataType != DataTypeDaily)
    return fmt::format(
        "{}/DRcalc?lat={}&lon={}&raddatabase={}&usehorizon=1&global=1&showtemperatures=1"
        "&glob_2axis=1&angle={}&aspect={}&month=0&localtime=1",
        serviceRoot, FormatPointF(data.Latitude), FormatPointF(data.Longitude),
        PercentEncode(data.DatabaseName), FormatPointF(tilt), FormatPointF(aspect));
  return fmt::format(
      "{}/seriescalc?lat={}&lon={}&raddatabase={}&usehorizon=1&components=1&angle={}"
      "&aspect={}&startyear={}&endyear={}",
      serviceRoot, FormatPointF(data.Latitude), FormatPointF(data.Longitude), PercentEncode(data.DatabaseName),
      FormatPointF(tilt), FormatPointF(aspect), PercentEncode(data.FromYear), PercentEncode(data.ToYear));
}

std::optional<std::string> TransferText(THttpResult result) {
  if (result.Ok) return std::move(result.Body);
  if (result.Cancelled) return std::nullopt;
  throw TTransferError("Hiba az adatlekéréskor!" + result.Error + " " + JoinLines(result.Body));
}

std::optional<std::string> QueryPVGIS(THttpClient& client, const std::string& serviceRoot,
                                      const TPVGISMetData& data, float tilt, float aspect) {
  return TransferText(client.Get(PVGISRequestUrl(serviceRoot, data, tilt, aspect)));
}

}  // namespace orvex
