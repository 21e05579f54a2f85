#include "net/curl_handles.h"

#include "base/error.h"
#include "base/messages.h"

namespace orvex {
namespace {

class TCurlGlobal {
 public:
  TCurlGlobal() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw TOrvexError(std::string(Text(TMsg::NetworkLibraryFailed)));
  }
  ~TCurlGlobal() { curl_global_cleanup(); }
  TCurlGlobal(const TCurlGlobal&) = delete;
  TCurlGlobal& operator=(const TCurlGlobal&) = delete;
};

}  // namespace

void EnsureCurlGlobalInit() { static const TCurlGlobal global; }

}  // namespace orvex
