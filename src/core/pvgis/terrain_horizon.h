#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/horizon.h"
#include "pvgis/fetch.h"

namespace orvex {

// The points of the service's printhorizon reply: every 7.5 degrees, the last repeating the first.
inline constexpr size_t TerrainHorizonPoints = 49;

// `<root>/printhorizon?lat=..&lon=..&outputformat=json`.
std::string TerrainHorizonUrl(const std::string& serviceRoot, float latitude, float longitude);

// The terrain profile of a printhorizon JSON reply ("outputs.horizon_profile", points {A, H_hor}
// with A from -180 to 180, 0 south and west positive) as heights from north, clockwise: the
// repeated last point left out. A reply without the profile, with another number of points, or
// with a point that is not two numbers throws TOrvexError.
THorizonProfile ReadTerrainHorizon(std::string_view json);
// The same, and a reply whose "inputs.location" names another place than the one asked for (by
// more than the service's 3 decimals) throws TOrvexError; one without it is not checked.
THorizonProfile ReadTerrainHorizon(std::string_view json, float latitude, float longitude);

// The terrain horizon of a point through `transfer` (the disk cache keeps it like any reply);
// nullopt when the user cancelled. A failed transfer throws TransferError(), a reply that is no
// profile TOrvexError.
std::optional<THorizonProfile> QueryTerrainHorizon(const std::string& serviceRoot, float latitude,
                                                   float longitude, const TTransferAll& transfer);

// What the user gave: the whole horizon as heights, or obstructions to lay over the terrain.
struct THorizonInput {
  THorizonProfile Heights;
  std::vector<TObstruction> Obstructions;
};

// The profile to send for `input`: the heights as given, or the obstructions combined with the
// terrain horizon of the point (asked for here); empty when nothing is given. nullopt when the
// user cancelled the terrain's transfer.
std::optional<THorizonProfile> ResolveUserHorizon(const THorizonInput& input,
                                                  const std::string& serviceRoot, float latitude,
                                                  float longitude, const TTransferAll& transfer);

}  // namespace orvex
