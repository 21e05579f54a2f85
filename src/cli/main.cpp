// orvex-cli: the headless front end over the same core, for batch work and scripting.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/databases.h"
#include "app/version.h"
#include "base/messages.h"
#include "cli_common.h"
#include "load_settings.h"

int main(int argc, char** argv) {
  using orvex::Msg;
  using orvex::TMsg;
  orvex::cli::TCliContext context;
  // The language comes first: the help texts are built in it.
  try {
    context.Settings = orvex::LoadSettings();
  } catch (const std::exception& e) {
    std::cerr << "orvex-cli: " << e.what() << "\n";
    return 1;
  }
  orvex::SetLanguage(orvex::ChosenLanguage(context.Settings));
  for (const std::string& notice : context.Settings.Notices)
    std::cerr << "orvex-cli: " << notice << "\n";
  // A refused setting stands in with its default: a script would get other answers than it
  // asked for, so nothing runs until the file is put right.
  for (const std::string& problem : context.Settings.Problems)
    std::cerr << "orvex-cli: " << problem << "\n";
  if (!context.Settings.Problems.empty()) return 1;

  CLI::App app{Msg(TMsg::CliDescription, orvex::VersionText())};
  app.require_subcommand(1);
  app.set_version_flag("--version",
                       "Orvex " + orvex::VersionText() + " (" + orvex::ReleaseText() + ")",
                       Msg(TMsg::CliVersion));
  app.add_option("--pvgis", context.PVGISOverride, Msg(TMsg::CliPvgisOption));
  app.add_option("--api-path", context.ApiPathOverride, Msg(TMsg::CliApiPathOption));
  app.add_option("--decimal-separator", context.DecimalSeparator,
                 Msg(TMsg::CliDecimalSeparatorOption))
      ->check([](const std::string& s) { return s.size() == 1 ? "" : Msg(TMsg::CliOneCharacter); });
  app.add_subcommand("databases", Msg(TMsg::CliDatabasesCommand))->callback([] {
    std::cout << orvex::DatabaseCatalogueText();
  });
  app.add_subcommand("version", Msg(TMsg::CliVersion))->callback([] {
    std::cout << "Orvex " << orvex::VersionText() << "\n";
  });
  orvex::cli::AddDownloadCommands(app, context);
  orvex::cli::AddDayCommands(app, context);
  orvex::cli::AddWeatherCommands(app, context);
  orvex::cli::AddGenerateCommand(app, context);
  orvex::cli::AddGeocodeCommand(app, context);
  orvex::cli::AddCacheCommand(app, context);
  orvex::cli::AddClimateCommand(app, context);
  orvex::cli::AddBatchCommand(app, context);
  orvex::cli::AddHorizonCommand(app, context);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  } catch (const std::exception& e) {
    std::cerr << "orvex-cli: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
