/*
 * Builds the request URLs for single planes and turns a finished transfer into its text, a cancel
 * or an error fit to show. PVGISRequestUrl picks the tool by data type and adds the user's
 * horizon; QueryPVGIS sends that URL and passes the result to TransferText. On an error status
 * TransferText first looks for the service's own words with ServiceMessage, and falls back to the
 * transfer's reason and an excerpt of the body. The text itself is not checked here.
 */
#include "pvgis/query.h"

#include <fmt/format.h>

#include "base/messages.h"
#include "base/percent_encode.h"
#include "base/text_forms.h"
#include "pvgis/response_lines.h"

namespace orvex {

std::string PVGISServiceRoot(std::string_view baseAddress, std::string_view apiPath) {
  while (!baseAddress.empty() && baseAddress.back() == '/') baseAddress.remove_suffix(1);
  while (!apiPath.empty() && apiPath.back() == '/') apiPath.remove_suffix(1);
  while (!apiPath.empty() && apiPath.front() == '/') apiPath.remove_prefix(1);
  // An empty path, or one of slashes alone, leaves just the base, so no slash dangles at the end.
  return apiPath.empty() ? std::string(baseAddress) : fmt::format("{}/{}", baseAddress, apiPath);
}

namespace {

std::string PVGISPlainRequestUrl(const std::string& serviceRoot, const TPVGISMetData& data,
                                 float tilt, float aspect) {
  // The monthly profile request carries no years, so FromYear and ToYear affect the daily form
  // only.
  if (data.DataType != DataTypeDaily)
    return fmt::format(
        "{}/DRcalc?lat={}&lon={}&raddatabase={}&usehorizon=1&global=1&showtemperatures=1"
        "&glob_2axis=1&angle={}&aspect={}&month=0&localtime=1",
        serviceRoot, FormatPointF(data.Latitude), FormatPointF(data.Longitude),
        PercentEncode(data.DatabaseName), FormatPointF(tilt), FormatPointF(aspect));
  // components=1 asks for beam, diffuse and reflected irradiance as separate columns, which the
  // hourly reader requires.
  return fmt::format(
      "{}/seriescalc?lat={}&lon={}&raddatabase={}&usehorizon=1&components=1&angle={}"
      "&aspect={}&startyear={}&endyear={}",
      serviceRoot, FormatPointF(data.Latitude), FormatPointF(data.Longitude),
      PercentEncode(data.DatabaseName), FormatPointF(tilt), FormatPointF(aspect),
      PercentEncode(data.FromYear), PercentEncode(data.ToYear));
}

}  // namespace

// The user's horizon goes last, so that the query reads as before when none is set.
std::string PVGISRequestUrl(const std::string& serviceRoot, const TPVGISMetData& data, float tilt,
                            float aspect) {
  return PVGISPlainRequestUrl(serviceRoot, data, tilt, aspect) + UserHorizonParameter(data.Horizon);
}

// A small scan, not a JSON parser: it takes the first "message" key found anywhere in the body and
// needs a colon and a quoted string after it, with blanks allowed between.
std::optional<std::string> ServiceMessage(std::string_view body) {
  // {"message": "lat: Incorrect value", "status": 400, ...}: the service's own words.
  size_t at = body.find("\"message\"");
  if (at == std::string_view::npos) return std::nullopt;
  // 9 is the length of "message" with its two quotes.
  at = body.find_first_not_of(" \t\r\n", at + 9);
  if (at == std::string_view::npos || body[at] != ':') return std::nullopt;
  at = body.find_first_not_of(" \t\r\n", at + 1);
  if (at == std::string_view::npos || body[at] != '"') return std::nullopt;
  std::string message;
  for (size_t i = at + 1; i < body.size(); ++i) {
    const char c = body[i];
    if (c == '"') return message;
    if (c != '\\') {
      message += c;
      continue;
    }
    // A backslash as the last byte escapes nothing; the string is unfinished and the result is
    // nullopt.
    if (++i == body.size()) break;
    switch (body[i]) {
      // Line breaks and tabs become blanks, so these escapes cannot split the message over several
      // lines.
      case 'n':
      case 'r':
      case 't':
        message += ' ';
        break;
      case 'u': {
        // \uXXXX of the Basic Latin and Latin-1 ranges as UTF-8; anything else as '?'.
        unsigned code = 0;
        for (size_t k = 1; k <= 4 && i + k < body.size(); ++k) {
          const char h = body[i + k];
          code = code * 16 + static_cast<unsigned>(h >= 'a'   ? h - 'a' + 10
                                                   : h >= 'A' ? h - 'A' + 10
                                                              : h - '0');
        }
        // Steps over the four hex digits; the loop's own ++i then moves past the last one. If the
        // body ends inside them, the loop stops and no message is returned.
        i += 4;
        if (code >= 0x20 && code < 0x80) {
          message += static_cast<char>(code);
        } else if (code >= 0xA0 && code < 0x800) {
          message += static_cast<char>(0xC0 | (code >> 6));
          message += static_cast<char>(0x80 | (code & 0x3F));
        } else {
          message += '?';
        }
        break;
      }
      // An escaped quote, backslash or slash stands for itself.
      default:
        message += body[i];
        break;
    }
  }
  // Reached only when the closing quote never came: a message cut short counts as none.
  return std::nullopt;
}

std::optional<std::string> TransferText(THttpResult result) {
  if (result.Ok) return std::move(result.Body);
  // Tested before any error is built, so a cancel is never reported as a failure.
  if (result.Cancelled) return std::nullopt;
  // A 404 of a live service almost always means an API path it does not have (5.1 is gone).
  const std::string pathHint =
      result.Status == 404 ? std::string(Text(TMsg::ApiPathHint)) : std::string();
  // Without a readable message in the body, control falls through to the general error below.
  if (result.Status >= 400)
    if (const std::optional<std::string> message = ServiceMessage(result.Body))
      throw TransferError(Msg(TMsg::ServiceError, BodyExcerpt(*message), result.Status, pathHint));
  const std::string excerpt = BodyExcerpt(result.Body);
  // The message puts its own full stop after the reason.
  std::string reason = std::move(result.Error);
  while (!reason.empty() && reason.back() == '.') reason.pop_back();
  // The excerpt sentence is left out when the body gives none, as when no reply arrived.
  throw TransferError(Msg(TMsg::RequestFailed, reason, pathHint) +
                      (excerpt.empty() ? "" : Msg(TMsg::ReplyBeginning, excerpt)));
}

std::optional<std::string> QueryPVGIS(THttpClient& client, const std::string& serviceRoot,
                                      const TPVGISMetData& data, float tilt, float aspect) {
  return TransferText(client.Get(PVGISRequestUrl(serviceRoot, data, tilt, aspect)));
}

}  // namespace orvex
