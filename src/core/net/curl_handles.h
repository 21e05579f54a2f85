#pragma once
// Owners of the libcurl handles used by the curl client. Private to net/.
#include <curl/curl.h>

#include <utility>

namespace orvex {

// libcurl wants curl_global_init once per process before any handle exists; a function-local
// static makes that thread-safe without a start-up hook.
void EnsureCurlGlobalInit();

// A move-only owner of one C handle with a noexcept release.
template <typename THandle, auto Release>
class TCurlOwner {
 public:
  TCurlOwner() noexcept = default;
  explicit TCurlOwner(THandle* handle) noexcept : Handle(handle) {}
  TCurlOwner(const TCurlOwner&) = delete;
  TCurlOwner& operator=(const TCurlOwner&) = delete;
  TCurlOwner(TCurlOwner&& other) noexcept : Handle(std::exchange(other.Handle, nullptr)) {}
  TCurlOwner& operator=(TCurlOwner&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.Handle, nullptr));
    return *this;
  }
  ~TCurlOwner() { Reset(); }

  THandle* Get() const noexcept { return Handle; }
  explicit operator bool() const noexcept { return Handle != nullptr; }
  void Reset(THandle* handle = nullptr) noexcept {
    if (Handle) Release(Handle);
    Handle = handle;
  }

 private:
  THandle* Handle = nullptr;
};

inline void ReleaseEasy(CURL* h) noexcept { curl_easy_cleanup(h); }
inline void ReleaseMulti(CURLM* h) noexcept { curl_multi_cleanup(h); }
inline void ReleaseSlist(curl_slist* h) noexcept { curl_slist_free_all(h); }
inline void ReleaseMime(curl_mime* h) noexcept { curl_mime_free(h); }

using TEasyHandle = TCurlOwner<CURL, ReleaseEasy>;
using TMultiHandle = TCurlOwner<CURLM, ReleaseMulti>;
using TSlist = TCurlOwner<curl_slist, ReleaseSlist>;
using TMime = TCurlOwner<curl_mime, ReleaseMime>;

}  // namespace orvex
