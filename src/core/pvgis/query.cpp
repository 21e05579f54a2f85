#include "pvgis/query.h"

#include <fmt/format.h>

#include "base/text_forms.h"
#include "pvgis/response_lines.h"

namespace orvex {

namespace {

// Texts go into the query percent-encoded, so a database name or year can never add or change
// a query key. The catalogue's names and plain years come through unchanged.
std::string QueryText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '-' ||
        c == '.' || c == '_' || c == '~')
      out += c;
    else
      out += fmt::format("%{:02X}", u);
  }
  return out;
}

}  // namespace

std::string PVGISRequestUrl(const std::string& baseAddress, const TPVGISMetData& data, float tilt,
                            float aspect) {
  if (data.DataType != DataTypeDaily)
    return fmt::format(
        "{}/api/DRcalc?lat={}&lon={}&raddatabase={}&usehorizon=1&global=1&showtemperatures=1"
        "&glob_2axis=1&angle={}&aspect={}&month=0&localtime=1",
        baseAddress, FormatPointF(data.Latitude), FormatPointF(data.Longitude),
        QueryText(data.DatabaseName), FormatPointF(tilt), FormatPointF(aspect));
  return fmt::format(
      "{}/api/seriescalc?lat={}&lon={}&raddatabase={}&usehorizon=1&components=1&angle={}"
      "&aspect={}&startyear={}&endyear={}",
      baseAddress, FormatPointF(data.Latitude), FormatPointF(data.Longitude), QueryText(data.DatabaseName),
      FormatPointF(tilt), FormatPointF(aspect), QueryText(data.FromYear), QueryText(data.ToYear));
}

std::optional<std::string> TransferText(THttpResult result, const TMessageFn& message) {
  if (result.Ok) return std::move(result.Body);
  if (!result.Cancelled && message)
    message("Hiba az adatlekéréskor!" + result.Error + " " + JoinLines(result.Body), "Hba");
  return std::nullopt;
}

std::optional<std::string> QueryPVGIS(THttpClient& client, const std::string& baseAddress,
                                      const TPVGISMetData& data, float tilt, float aspect,
                                      const TMessageFn& message) {
  return TransferText(client.Get(PVGISRequestUrl(baseAddress, data, tilt, aspect)), message);
}

}  // namespace orvex
