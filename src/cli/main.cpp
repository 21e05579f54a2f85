// orvex-cli: the headless front end over the same core, for batch work and scripting.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/databases.h"
#include "app/version.h"
#include "cli_common.h"
#include "load_settings.h"

int main(int argc, char** argv) {
  orvex::cli::TCliContext context;
  CLI::App app{"Orvex " + orvex::VersionText() + " parancssori változat"};
  app.require_subcommand(1);
  app.set_version_flag("--version",
                       "Orvex " + orvex::VersionText() + " (" + orvex::ReleaseText() + ")",
                       "A program változata");
  app.add_option("--pvgis", context.PVGISOverride,
                 "A PVGIS szolgáltatás címe (a beállítás helyett)");
  app.add_option("--api-path", context.ApiPathOverride,
                 "A PVGIS API útvonala a beállítás (PVGISApiPath) helyett; alapértelmezés "
                 "/api/v5_3, a PVGIS-SARAH2 és PVGIS-NSRDB adatbázishoz /api/v5_2");
  app.add_option("--decimal-separator", context.DecimalSeparator, "Tizedesjel a kiírt számokban")
      ->check([](const std::string& s) { return s.size() == 1 ? "" : "egy karakter kell"; });
  app.add_subcommand("databases", "A PVGIS adatbázisai: név, első év, utolsó év, leírás")
      ->callback([] { std::cout << orvex::DatabaseCatalogueText(); });
  app.add_subcommand("version", "A program változata")->callback([] {
    std::cout << "Orvex " << orvex::VersionText() << "\n";
  });
  orvex::cli::AddDownloadCommands(app, context);
  orvex::cli::AddDayCommands(app, context);
  orvex::cli::AddWeatherCommands(app, context);
  orvex::cli::AddGenerateCommand(app, context);
  orvex::cli::AddGeocodeCommand(app, context);
  orvex::cli::AddCacheCommand(app, context);
  try {
    context.Settings = orvex::LoadSettings();
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << "orvex-cli: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
