/*
 * Supplies page controllers with network transfers, postponed warnings and number parsing for
 * edits. A transfer from ProgressTransfer runs under the view's progress dialog, with the reply
 * cache in front when that is usable. Warnings taken in by MessageBox gather in Warnings_ until
 * ShowWarnings shows them, while a bad edit moves the focus and throws TOrvexError.
 */
#include "app/page_context.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "app/version.h"
#include "pvgis/cached_transfer.h"
#include "pvgis/query.h"

#include "base/error.h"
#include "base/messages.h"
#include "base/parse.h"

namespace orvex {

// ReplyCache_ is built from the member Settings, as the parameter is already moved from; this
// needs Settings declared before ReplyCache_ in the class.
TPageContext::TPageContext(TMainView& view, TLocaleInfo locale, TSettings settings,
                           THttpClient* client)
    : View(view),
      Locale(std::move(locale)),
      Settings(std::move(settings)),
      Client_(client),
      ReplyCache_(ReplyCacheFor(Settings)) {}

TPageContext::~TPageContext() = default;

std::string TPageContext::PVGISServiceRoot() const {
  // The leading :: reaches the free function; the bare name would find this member.
  return ::orvex::PVGISServiceRoot(Settings.PVGISBaseAddress, Settings.PVGISApiPath);
}

THttpClient& TPageContext::Client() {
  // A client passed in stays the caller's; one made here is owned by OwnClient_ and reused by
  // later calls.
  if (!Client_) {
    OwnClient_ = MakeCurlHttpClient(HttpOptionsFrom(Settings, UserAgentText()));
    Client_ = OwnClient_.get();
  }
  return *Client_;
}

TTransferAll TPageContext::ProgressTransfer(std::string text) {
  // The replies reach `each` on the progress dialog's worker thread while this one waits.
  TTransferAll transfer = [this, text = std::move(text)](const std::vector<std::string>& urls,
                                                         const TResultSink& each) {
    // Fetched before the dialog starts, so a client made on first use is made on the calling
    // thread.
    THttpClient& client = Client();
    View.RunWithProgress(text, static_cast<int>(urls.size()), [&](TProgress& progress) {
      client.GetEach(
          urls, Settings.ParallelTransfers,
          [&progress](int finished) {
            progress.Report(finished);
            return !progress.Cancelled();
          },
          each);
    });
  };
  if (!ReplyCache_ || ReplyCache_->Problem()) return transfer;  // said once, at the start
  return CachingTransfer(std::move(transfer), ReplyCache_);
}

std::optional<std::string> TPageContext::ReplyCacheProblem() const {
  return ReplyCache_ ? ReplyCache_->Problem() : std::nullopt;
}

void TPageContext::ShowMessage(std::string_view text) {
  View.ShowMessage(text, View.Text(TControl::MainForm));
}

// The returned function only stores. The same text and caption are kept once, but the same text
// under another caption is a separate warning. It captures this, so the context must outlive it.
TMessageFn TPageContext::MessageBox() {
  return [this](std::string_view text, std::string_view caption) {
    const std::pair<std::string, std::string> warning{text, caption};
    if (std::find(Warnings_.begin(), Warnings_.end(), warning) == Warnings_.end())
      Warnings_.push_back(warning);
  };
}

void TPageContext::ShowWarnings() {
  std::vector<std::pair<std::string, std::string>> warnings;
  // Emptied before the first box opens, so a warning added meanwhile waits for the next call and
  // the loop's list stays unchanged.
  warnings.swap(Warnings_);
  for (const auto& [text, caption] : warnings) View.ShowMessage(text, caption);
}

std::vector<std::string> NumberItems(int from, int to) {
  std::vector<std::string> items;
  for (int i = from; i <= to; ++i) items.push_back(std::to_string(i));
  return items;
}

namespace {

// The caption the user sees beside an edit that takes a number.
std::optional<TMsg> FieldName(TControl edit) {
  switch (edit) {
    case TControl::Compass:
      return TMsg::FieldOrientation;
    case TControl::Gradient:
      return TMsg::FieldTilt;
    case TControl::Latitude:
      return TMsg::FieldLatitude;
    case TControl::Longitude:
      return TMsg::FieldLongitude;
    case TControl::LatitudeSecond:
      return TMsg::FieldLatitudeSecond;
    case TControl::LongitudeSecond:
      return TMsg::FieldLongitudeSecond;
    case TControl::RoomTemp:
      return TMsg::FieldRoomTemp;
    case TControl::LimitTemp:
      return TMsg::FieldLimitTemp;
    default:
      return std::nullopt;
  }
}

}  // namespace

void RefuseEditText(TMainView& view, TControl edit) {
  const std::string text = view.Text(edit);
  view.Focus(edit);
  const std::optional<TMsg> field = FieldName(edit);
  throw TOrvexError(field ? Msg(TMsg::InvalidFieldValue, Text(*field), text)
                          : Msg(TMsg::InvalidValue, text));
}

float ParseEditNumber(TMainView& view, TControl edit) {
  const std::string text = view.Text(edit);
  try {
    return ParseNumber(text);
  } catch (const TOrvexError&) {
    view.Focus(edit);
    const std::optional<TMsg> field = FieldName(edit);
    // Without a caption for the edit, the parser's own error goes on unchanged.
    if (!field) throw;
    throw TOrvexError(Msg(TMsg::InvalidFieldValue, Text(*field), text));
  }
}

}  // namespace orvex
