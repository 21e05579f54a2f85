/*
 * Loads libcurl at run time and hands out a table of its functions. The first call of Curl()
 * builds a function-local static that opens the library, looks up each function and then runs the
 * global initialisation; later calls return the same table. A failure at any step throws, so no
 * caller sees a half-filled table.
 */
#include "net/curl_handles.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "base/error.h"
#include "base/messages.h"

namespace orvex {
namespace {

// libcurl's file name by its ABI version, the one the headers were written for.
constexpr const char* CurlLibraryName = "libcurl.so.4";

class TCurlLoaded {
 public:
  TCurlLoaded() {
    // Never closed: handles may outlive any owner of this, up to the end of the process.
    void* library = dlopen(CurlLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) Fail(dlerror());
    const auto load = [library](auto& function, const char* name) {
      // decltype of the parameter is a reference, so it is stripped to get the plain function
      // pointer type for the cast.
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
      if (!function) Fail(name);
    };
    load(Api.GlobalInit, "curl_global_init");
    load(Api.GlobalCleanup, "curl_global_cleanup");
    load(Api.EasyInit, "curl_easy_init");
    load(Api.EasyCleanup, "curl_easy_cleanup");
    load(Api.EasySetopt, "curl_easy_setopt");
    load(Api.EasyGetinfo, "curl_easy_getinfo");
    load(Api.EasyStrerror, "curl_easy_strerror");
    load(Api.MultiInit, "curl_multi_init");
    load(Api.MultiCleanup, "curl_multi_cleanup");
    load(Api.MultiAddHandle, "curl_multi_add_handle");
    load(Api.MultiRemoveHandle, "curl_multi_remove_handle");
    load(Api.MultiPerform, "curl_multi_perform");
    load(Api.MultiPoll, "curl_multi_poll");
    load(Api.MultiInfoRead, "curl_multi_info_read");
    load(Api.MultiStrerror, "curl_multi_strerror");
    load(Api.SlistAppend, "curl_slist_append");
    load(Api.SlistFreeAll, "curl_slist_free_all");
    load(Api.MimeInit, "curl_mime_init");
    load(Api.MimeFree, "curl_mime_free");
    // Runs last, so a missing function throws before there is any global state to clean up.
    if (Api.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) Fail("curl_global_init");
  }
  ~TCurlLoaded() { Api.GlobalCleanup(); }
  TCurlLoaded(const TCurlLoaded&) = delete;
  TCurlLoaded& operator=(const TCurlLoaded&) = delete;

  TCurlApi Api{};

 private:
  [[noreturn]] static void Fail(const char* detail) {
    throw TOrvexError(Msg(TMsg::NetworkLibraryFailed, CurlLibraryName, detail ? detail : ""));
  }
};

}  // namespace

const TCurlApi& Curl() {
  // If the constructor throws, the static stays unbuilt and the next call tries again.
  static const TCurlLoaded loaded;
  return loaded.Api;
}

}  // namespace orvex
