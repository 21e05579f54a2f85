// cache clear: empties the disk cache of PVGIS replies.
#include <iostream>
#include <memory>

#include "base/error.h"
#include "base/messages.h"
#include "cli_common.h"
#include "pvgis/cached_transfer.h"

namespace orvex::cli {

void AddCacheCommand(CLI::App& app, TCliContext& context) {
  CLI::App* cache = app.add_subcommand("cache", Msg(TMsg::CliCacheCommand));
  cache->require_subcommand(1);
  cache->add_subcommand("clear", Msg(TMsg::CliCacheClearCommand))->callback([&context] {
    // With the cache switched off (CacheSizeLimitMB=0) the folder may still hold old replies.
    TSettings settings = context.Settings;
    if (settings.CacheSizeLimitMB <= 0) settings.CacheSizeLimitMB = 1;
    const std::shared_ptr<const TReplyCache> cache = ReplyCacheFor(settings);
    if (const std::optional<std::string> problem = cache->Problem()) throw TOrvexError(*problem);
    const int removed = cache->Clear();
    std::cout << Msg(TMsg::CliEntriesRemoved, removed) << "\n";
  });
}

}  // namespace orvex::cli
