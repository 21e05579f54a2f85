// pvgis-standin: a local stand-in for the PVGIS web API and the geocoding service, for tests and
// benchmarks.
#include <httplib.h>
#include <sys/socket.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "faults.h"
#include "services.h"
#include "standin_options.h"

namespace {

constexpr int ListenBacklog = 128;

// httplib prefers brotli whenever a client offers it and compresses at brotli's slowest
// setting, which takes seconds for a year of hours. So "br" is struck from the offer before
// routing and answers come gzip-compressed (or plain). httplib hands the hook a const request
// but owns it as a plain local, so the change is safe.
void DropBrotliOffer(const httplib::Request& req) {
  auto& headers = const_cast<httplib::Headers&>(req.headers);
  const auto found = headers.find("Accept-Encoding");
  if (found == headers.end()) return;
  std::string kept;
  std::istringstream offers(found->second);
  for (std::string offer; std::getline(offers, offer, ',');) {
    const auto first = offer.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    offer = offer.substr(first);
    if (offer.substr(0, offer.find_first_of(" ;")) == "br") continue;
    kept += (kept.empty() ? "" : ", ") + offer;
  }
  found->second = kept;
}

std::unique_ptr<httplib::Server> MakeServer(const standin::TStandinOptions& options) {
  if (options.CertFile.empty()) return std::make_unique<httplib::Server>();
  return std::make_unique<httplib::SSLServer>(options.CertFile.c_str(), options.KeyFile.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const standin::TStandinOptions options = standin::ParseStandinOptions(argc, argv);
  // A peer that hangs up mid-answer must not kill the server.
  std::signal(SIGPIPE, SIG_IGN);

  try {
    auto server = MakeServer(options);
    if (!server->is_valid()) {
      std::cerr << "pvgis-standin: cannot use the certificate or key\n";
      return 1;
    }
    // The default pool of 8 threads would queue a 13-plane download behind kept-alive
    // connections.
    const int threads = options.Threads;
    server->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // httplib listens with a backlog of 5; a burst of parallel connects should not have to wait
    // for SYN retransmits, so the socket is noted here and listened on again below.
    int listenSocket = -1;
    server->set_socket_options([&listenSocket](socket_t sock) {
      httplib::default_socket_options(sock);
      listenSocket = sock;
    });

    // Headers and body go out in separate writes; with Nagle on, each answer would wait for
    // the peer's delayed ACK.
    server->set_tcp_nodelay(true);

    standin::TFaults faults(options);
    server->set_pre_routing_handler([&faults](const httplib::Request& req, httplib::Response& res) {
      DropBrotliOffer(req);
      return faults.Before(req, res);
    });
    server->set_post_routing_handler(
        [&faults](const httplib::Request& req, httplib::Response& res) { faults.After(req, res); });
    standin::AddPvgisService(*server, !options.CurrentNamesOnly);
    standin::AddEchoService(*server);
    standin::AddGeocodingService(*server, options.GeocodingKey);

    const int port = options.Port == 0
                         ? server->bind_to_any_port(options.Host)
                         : (server->bind_to_port(options.Host, options.Port) ? options.Port : -1);
    if (port <= 0) {
      std::cerr << "pvgis-standin: cannot listen on " << options.Host << ':' << options.Port
                << '\n';
      return 1;
    }
    if (listenSocket >= 0) ::listen(listenSocket, ListenBacklog);
    std::cout << "listening on " << port << std::endl;
    return server->listen_after_bind() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "pvgis-standin: " << e.what() << '\n';
    return 1;
  }
}
