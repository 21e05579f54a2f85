// cache clear: empties the disk cache of PVGIS replies.
#include <iostream>
#include <memory>

#include "cli_common.h"
#include "pvgis/cached_transfer.h"

namespace orvex::cli {

void AddCacheCommand(CLI::App& app, TCliContext& context) {
  CLI::App* cache = app.add_subcommand("cache", "A PVGIS válaszok lemezes gyorsítótára");
  cache->require_subcommand(1);
  cache->add_subcommand("clear", "A gyorsítótár törlése; kiírja, hány bejegyzés törlődött")
      ->callback([&context] {
        // With the cache switched off (CacheSizeLimitMB=0) the folder may still hold old replies.
        TSettings settings = context.Settings;
        if (settings.CacheSizeLimitMB <= 0) settings.CacheSizeLimitMB = 1;
        const int removed = ReplyCacheFor(settings)->Clear();
        std::cout << removed << " bejegyzés törölve\n";
      });
}

}  // namespace orvex::cli
