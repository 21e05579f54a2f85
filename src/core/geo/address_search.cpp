/*
 * Checks that a key is configured, sends the geocoding request through the caller's post function
 * and parses the body; a cancelled transfer gives nullopt, a failed one throws.
 */
#include "geo/address_search.h"

#include "base/messages.h"

namespace orvex {

namespace {

std::string WithoutKey(std::string text, const std::string& key) {
  // An empty key would be found at every position, so the loop below would never end.
  if (key.empty()) return text;
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
    text.replace(at, key.size(), "***");
  return text;
}

}  // namespace

std::optional<std::vector<TGPSResult>> SearchAddress(const TAddressSearch& search,
                                                     const TPostForm& post) {
  if (search.AccessKey.empty())
    throw TOrvexError(Msg(TMsg::GeocodingKeyMissing, search.SettingsFilePath.empty()
                                                         ? std::string("orvex.ini")
                                                         : search.SettingsFilePath));
  const THttpResult result =
      post(GeocodingRequestUrl(search.BaseAddress, search.AccessKey, search.Address),
           MaxGeocodeReplyBytes);
  if (!result.Ok) {
    // A cancel arrives as a result that is not Ok, so it is told apart before the throw.
    if (result.Cancelled) return std::nullopt;
    throw TOrvexError(WithoutKey(Msg(TMsg::GeocodingFailed, result.Error), search.AccessKey));
  }
  return GeocodeReplyHits(result.Body);
}

}  // namespace orvex
