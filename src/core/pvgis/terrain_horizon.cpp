/*
 * Builds the printhorizon request, turns its JSON reply into a horizon profile and lays the user's
 * obstructions over it. ResolveUserHorizon is the outermost step: it asks for the terrain only
 * when there are obstructions, through QueryTerrainHorizon, which sends one URL and hands the text
 * to ReadTerrainHorizon. Malformed replies and replies for another place end in TOrvexError, while
 * nullopt travels up unchanged as the sign that there is no answer to use.
 */
#include "pvgis/terrain_horizon.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/messages.h"
#include "base/text_forms.h"
#include "pvgis/cached_transfer.h"
#include "pvgis/query.h"
#include "pvgis/response_lines.h"

namespace orvex {

std::string TerrainHorizonUrl(const std::string& serviceRoot, float latitude, float longitude) {
  return fmt::format("{}/printhorizon?lat={}&lon={}&outputformat=json", serviceRoot,
                     FormatPointF(latitude), FormatPointF(longitude));
}

namespace {

nlohmann::json ParseReply(std::string_view json) {
  // With exceptions turned off, the parser returns a discarded value on bad JSON, so the caller
  // gets a TOrvexError quoting the body and not the library's own exception.
  nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
  if (reply.is_discarded() || !reply.is_object())
    throw TOrvexError(Msg(TMsg::TerrainReplyNotJson, BodyExcerpt(json)));
  return reply;
}

THorizonProfile ProfileOf(const nlohmann::json& reply) {
  const auto outputs = reply.find("outputs");
  const bool hasProfile = outputs != reply.end() && outputs->is_object() &&
                          outputs->contains("horizon_profile") &&
                          outputs->at("horizon_profile").is_array();
  if (!hasProfile) throw TOrvexError(std::string(Text(TMsg::TerrainReplyNoProfile)));
  const nlohmann::json& points = outputs->at("horizon_profile");
  // The count must be settled first: the step and the expected bearing of each index below hold
  // only for 49 points, where 360 / 48 gives 7.5 degrees.
  if (points.size() != TerrainHorizonPoints)
    throw TOrvexError(Msg(TMsg::TerrainReplyPointCount, points.size(), TerrainHorizonPoints));
  // The service's azimuth A counts from south, west positive: the bearing from north,
  // clockwise, is A + 180.
  const double step = 360.0 / static_cast<double>(TerrainHorizonPoints - 1);
  THorizonProfile profile;
  // Stops one short of the end, so 48 heights are stored; the last point, which repeats the first,
  // is not examined.
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const nlohmann::json& point = points[i];
    // On a point that is not an object, find gives end(), so the tests below fail without touching
    // a value.
    const auto a = point.find("A"), h = point.find("H_hor");
    const bool numbers = point.is_object() && a != point.end() && h != point.end() &&
                         a->is_number() && h->is_number();
    // Index 2 must carry A = -165, as -165 + 180 = 15 = 2 * 7.5; A = 0, due south, belongs at
    // index 24, bearing 180. The fallback values are never stored, since a point without numbers
    // is refused below.
    const double bearing = numbers ? a->get<double>() + 180.0 : 0.0;
    const double height = numbers ? h->get<double>() : -1.0;
    // Each point where the documented order puts it, so the heights are truly equally spaced.
    if (!numbers || std::abs(bearing - static_cast<double>(i) * step) > 0.01 || height < -90 ||
        height > 90)
      throw TOrvexError(Msg(TMsg::TerrainReplyBadPoint, i + 1, point.dump()));
    profile.Heights.push_back(static_cast<float>(height));
  }
  return profile;
}

}  // namespace

THorizonProfile ReadTerrainHorizon(std::string_view json) { return ProfileOf(ParseReply(json)); }

THorizonProfile ReadTerrainHorizon(std::string_view json, float latitude, float longitude) {
  const nlohmann::json reply = ParseReply(json);
  // The place the reply was made for, where it says: another place's hills are no answer.
  const nlohmann::json* location = nullptr;
  // Each level is tested before it is entered, so a reply with no usable location leaves the
  // pointer null and skips the comparison.
  if (const auto inputs = reply.find("inputs"); inputs != reply.end() && inputs->is_object())
    if (const auto found = inputs->find("location"); found != inputs->end() && found->is_object())
      location = &*found;
  if (location) {
    const auto lat = location->find("latitude"), lon = location->find("longitude");
    if (lat != location->end() && lon != location->end() && lat->is_number() && lon->is_number()) {
      const double repliedLat = lat->get<double>(), repliedLon = lon->get<double>();
      // The same tolerance as SamePlace in reply_check.cpp; the two should change together.
      const auto same = [](double asked, double replied) {
        return std::abs(asked - replied) <= 0.0005 + 1e-5;
      };
      if (!same(latitude, repliedLat) || !same(longitude, repliedLon))
        throw TOrvexError(Msg(TMsg::ReplyPlaceMismatch, FormatFixed(latitude, 3, '.'),
                              FormatFixed(longitude, 3, '.'), FormatFixed(repliedLat, 3, '.'),
                              FormatFixed(repliedLon, 3, '.')));
    }
  }
  // The profile is read last, so a reply for another place is reported as such even when its
  // profile is also bad.
  return ProfileOf(reply);
}

std::optional<THorizonProfile> QueryTerrainHorizon(const std::string& serviceRoot, float latitude,
                                                   float longitude, const TTransferAll& transfer) {
  std::vector<THttpResult> results =
      transfer({TerrainHorizonUrl(serviceRoot, latitude, longitude)});
  // One URL was sent, so one result is kept; this also gives front() an element to refer to if the
  // list came back empty.
  results.resize(1);
  return ReadSettled(results, [&]() -> std::optional<THorizonProfile> {
    const std::optional<std::string> text = TransferText(std::move(results.front()));
    if (!text) return std::nullopt;
    return ReadTerrainHorizon(*text, latitude, longitude);
  });
}

std::optional<THorizonProfile> ResolveUserHorizon(const THorizonInput& input,
                                                  const std::string& serviceRoot, float latitude,
                                                  float longitude, const TTransferAll& transfer) {
  // Without obstructions nothing is transferred, and an empty Heights is returned as an empty
  // profile, which is distinct from nullopt.
  if (input.Obstructions.empty()) return input.Heights;
  const std::optional<THorizonProfile> terrain =
      QueryTerrainHorizon(serviceRoot, latitude, longitude, transfer);
  if (!terrain) return std::nullopt;
  return CombineHorizon(*terrain, input.Obstructions);
}

}  // namespace orvex
