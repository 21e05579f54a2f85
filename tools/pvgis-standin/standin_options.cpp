/*
 * Turns the command line into a TStandinOptions with CLI11. Each option is bound to a field or a
 * local variable that already holds its default, so an option left out keeps that value. Parsing
 * checks ranges and names and either ends the process or lets the function go on to translate the
 * failure mode from text to TFailMode.
 */
#include "standin_options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <string>

namespace standin {

// The parser keeps references to the bound variables and writes through them during parse, so they
// must outlive that call. capture_default_str copies the value a variable has at that moment into
// the help text, so defaults must be set before it.
TStandinOptions ParseStandinOptions(int argc, char** argv) {
  TStandinOptions options;
  CLI::App app{
      "A local stand-in for the PVGIS web API (seriescalc, DRcalc) and the MapQuest "
      "geocoding API, with faults on demand"};
  app.add_option("--host", options.Host, "address to listen on")->capture_default_str();
  app.add_option("--port", options.Port,
                 "port; 0 picks a free one (the first output line names it)")
      ->capture_default_str();
  auto* cert = app.add_option("--cert", options.CertFile, "PEM certificate: serve HTTPS");
  auto* key = app.add_option("--key", options.KeyFile, "PEM private key of --cert");
  // Each option requires the other: giving only one is a parse error, and giving neither leaves
  // both paths empty.
  cert->needs(key);
  key->needs(cert);
  app.add_option("--threads", options.Threads, "worker threads")
      ->capture_default_str()
      ->check(CLI::Range(1, 1024));
  app.add_option("--latency-ms", options.LatencyMilliseconds, "delay before every answer")
      ->check(CLI::NonNegativeNumber);
  // The check runs on given values only, so the default 0, meaning no failure, stays possible
  // although --fail-nth 0 is refused.
  app.add_option("--fail-nth", options.FailNth, "fail the Nth request (1-based, all paths)")
      ->check(CLI::PositiveNumber);
  app.add_option("--fail-path", options.FailPath,
                 "fail every request whose path and query contain this text");
  std::string failMode = "500";
  app.add_option("--fail-mode", failMode,
                 "how a failing request fails: 500, 429 (with Retry-After: 1), close, html200 "
                 "(an HTML page), json200 (a JSON error with status 200), empty200, escape500 "
                 "(terminal escape sequences in the body) or drip (one byte a second)")
      ->check(CLI::IsMember({"500", "429", "close", "html200", "json200", "empty200", "escape500",
                             "drip", "bigchunked", "gzipbomb", "redirectloop", "tohttp"}))
      ->capture_default_str();
  // The field is optional so that --truncate-bytes 0, an empty body, differs from not cutting at
  // all.
  app.add_option("--truncate-bytes", options.TruncateBytes, "cut every body to N bytes");
  app.add_flag("--garbage", options.Garbage, "answer random binary bytes");
  app.add_option("--oversize-mb", options.OversizeMebibytes, "answer a body of N MiB")
      ->check(CLI::PositiveNumber);
  app.add_flag("--never-answer", options.NeverAnswer, "accept requests and never answer");
  app.add_option("--replay", options.ReplayDir, "serve recorded answers from this folder")
      ->check(CLI::ExistingDirectory);
  app.add_option("--log", options.LogFile, "append one line per request to this file");
  app.add_flag("--log-times", options.LogTimes,
               "end each log line with a tab and the milliseconds since the start");
  app.add_flag("--current-names-only", options.CurrentNamesOnly,
               "/api/ takes only the databases of PVGIS 5.3, as the real service does");
  app.add_option("--geocoding-key", options.GeocodingKey,
                 "the only access key the geocoding service accepts")
      ->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help also arrives here as a ParseError. app.exit prints the help or the error message and
    // returns the matching exit code, 0 for help.
    std::exit(app.exit(e));
  }
  // IsMember has already refused unknown names, so the last branch stands for "500" alone. A new
  // mode needs its name in that list and a branch here; with the name alone it would silently act
  // as 500.
  options.FailMode = failMode == "429"            ? TFailMode::Status429
                     : failMode == "close"        ? TFailMode::Close
                     : failMode == "html200"      ? TFailMode::Html200
                     : failMode == "json200"      ? TFailMode::Json200
                     : failMode == "empty200"     ? TFailMode::Empty200
                     : failMode == "escape500"    ? TFailMode::Escape500
                     : failMode == "drip"         ? TFailMode::Drip
                     : failMode == "bigchunked"   ? TFailMode::BigChunked
                     : failMode == "gzipbomb"     ? TFailMode::GzipBomb
                     : failMode == "redirectloop" ? TFailMode::RedirectLoop
                     : failMode == "tohttp"       ? TFailMode::RedirectToHttp
                                                  : TFailMode::Status500;
  return options;
}

}  // namespace standin
