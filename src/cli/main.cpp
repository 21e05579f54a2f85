// orvex-cli: the headless front end over the same core.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/version.h"

int main(int argc, char** argv) {
  CLI::App app{"Orvex " + orvex::VersionText() + " parancssori változat"};
  app.require_subcommand(1);
  app.add_subcommand("version", "A program változata")->callback([] {
    std::cout << "Orvex " << orvex::VersionText() << "\n";
  });
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return 0;
}
