#include "geo/address_search.h"

namespace orvex {

namespace {

std::string WithoutKey(std::string text, const std::string& key) {
  if (key.empty()) return text;
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
    text.replace(at, key.size(), "***");
  return text;
}

}  // namespace

std::optional<std::vector<TGPSResult>> SearchAddress(const TAddressSearch& search,
                                                     const TPostForm& post) {
  if (search.AccessKey.empty())
    throw TGeocodingKeyMissing(
        "A cím alapján kereséshez meg kell adni a MapQuest geokódoló szolgáltatás kulcsát: a "
        "beállítási fájl (" +
        (search.SettingsFilePath.empty() ? std::string("orvex.ini") : search.SettingsFilePath) +
        ") GeocodingAccessKey kulcsaként.");
  const THttpResult result =
      post(GeocodingRequestUrl(search.BaseAddress, search.AccessKey, search.Address));
  if (!result.Ok) {
    if (result.Cancelled) return std::nullopt;
    throw TOrvexError(
        WithoutKey("A cím alapján keresés nem sikerült: " + result.Error, search.AccessKey));
  }
  return GeocodeReplyHits(result.Body);
}

}  // namespace orvex
