#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_view.h"
#include "base/locale_info.h"
#include "base/message.h"
#include "base/settings.h"
#include "net/http_client.h"
#include "pvgis/fetch.h"
#include "pvgis/reply_cache.h"

namespace orvex {

// What every page controller works with: the view, the locale, the settings and the network.
class TPageContext {
 public:
  // Without a client the libcurl one is made from the settings when first needed.
  TPageContext(TMainView& view, TLocaleInfo locale, TSettings settings, THttpClient* client);
  ~TPageContext();
  TPageContext(const TPageContext&) = delete;
  TPageContext& operator=(const TPageContext&) = delete;

  TMainView& View;
  const TLocaleInfo Locale;
  const TSettings Settings;

  char Separator() const { return Locale.DecimalSeparator; }
  // The PVGIS address and API path of the settings, joined.
  std::string PVGISServiceRoot() const;
  THttpClient& Client();
  // Transfers under the window's progress dialog, as many at once as the settings allow, behind
  // the disk cache of PVGIS replies (never for geocoding: its URL carries the key).
  TTransferAll ProgressTransfer(std::string text);
  // The disk cache of the settings; nullptr when they keep none.
  const TReplyCache* ReplyCache() const { return ReplyCache_.get(); }
  // Why the disk cache of the settings is not used (its folder is another user's, open to others,
  // relative, ...); nullopt when it is used or switched off.
  std::optional<std::string> ReplyCacheProblem() const;
  // The program's own message box, captioned with the window's caption.
  void ShowMessage(std::string_view text);
  // For the lower floors that warn on their own (CalcSunPath): the warnings wait until
  // ShowWarnings(), so that they come after the results are drawn and never twice.
  TMessageFn MessageBox();
  void ShowWarnings();

 private:
  THttpClient* Client_;
  std::unique_ptr<THttpClient> OwnClient_;
  std::shared_ptr<const TReplyCache> ReplyCache_;
  std::vector<std::pair<std::string, std::string>> Warnings_;  // text, caption
};

// "from" to "to" as drop-down items.
std::vector<std::string> NumberItems(int from, int to);

// Reads a number from an edit; on failure the focus goes to the edit and the error goes on.
float ParseEditNumber(TMainView& view, TControl edit);
// The same message for an edit whose text holds more than its number ("12x").
[[noreturn]] void RefuseEditText(TMainView& view, TControl edit);

}  // namespace orvex
