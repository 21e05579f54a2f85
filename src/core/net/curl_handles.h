#pragma once
// Owners of the libcurl handles used by the curl client. Private to net/.
#include <curl/curl.h>

#include <utility>

namespace orvex {

// libcurl's functions. The library is loaded on the first transfer, not when the program
// starts: with the TLS, directory and Kerberos libraries it brings, loading it took a tenth of
// the window's start, and many sessions work from the cache or a project file alone.
struct TCurlApi {
  decltype(&curl_global_init) GlobalInit;
  decltype(&curl_global_cleanup) GlobalCleanup;
  decltype(&curl_easy_init) EasyInit;
  decltype(&curl_easy_cleanup) EasyCleanup;
  decltype(&curl_easy_setopt) EasySetopt;
  decltype(&curl_easy_getinfo) EasyGetinfo;
  decltype(&curl_easy_strerror) EasyStrerror;
  decltype(&curl_multi_init) MultiInit;
  decltype(&curl_multi_cleanup) MultiCleanup;
  decltype(&curl_multi_add_handle) MultiAddHandle;
  decltype(&curl_multi_remove_handle) MultiRemoveHandle;
  decltype(&curl_multi_perform) MultiPerform;
  decltype(&curl_multi_poll) MultiPoll;
  decltype(&curl_multi_info_read) MultiInfoRead;
  decltype(&curl_multi_strerror) MultiStrerror;
  decltype(&curl_slist_append) SlistAppend;
  decltype(&curl_slist_free_all) SlistFreeAll;
  decltype(&curl_mime_init) MimeInit;
  decltype(&curl_mime_free) MimeFree;
};

// Loads libcurl and runs its curl_global_init once per process (thread-safe, a function-local
// static); throws TOrvexError when the library or one of its functions cannot be had.
const TCurlApi& Curl();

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

// A handle exists only once the library is loaded, so Curl() cannot throw here.
inline void ReleaseEasy(CURL* h) noexcept { Curl().EasyCleanup(h); }
inline void ReleaseMulti(CURLM* h) noexcept { Curl().MultiCleanup(h); }
inline void ReleaseSlist(curl_slist* h) noexcept { Curl().SlistFreeAll(h); }
inline void ReleaseMime(curl_mime* h) noexcept { Curl().MimeFree(h); }

using TEasyHandle = TCurlOwner<CURL, ReleaseEasy>;
using TMultiHandle = TCurlOwner<CURLM, ReleaseMulti>;
using TSlist = TCurlOwner<curl_slist, ReleaseSlist>;
using TMime = TCurlOwner<curl_mime, ReleaseMime>;

}  // namespace orvex
