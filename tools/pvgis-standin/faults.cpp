#include "faults.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

#include "gzip_body.h"

namespace standin {
namespace {

constexpr std::size_t GarbageBytes = 64 * 1024;
constexpr std::size_t MiB = 1024 * 1024;

std::string AddressText(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto& in = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
  } else if (address.ss_family == AF_INET6) {
    const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
  }
  return text;
}

int PortOf(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET)
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6)
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return -1;
}

// httplib hands a route no socket, so the connection of a request is found by its two
// addresses among the process's descriptors.
int ConnectionSocket(const httplib::Request& req) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    int fd = -1;
    try {
      fd = std::stoi(entry.path().filename().string());
    } catch (...) {
      continue;
    }
    sockaddr_storage local{}, peer{};
    socklen_t localLength = sizeof local, peerLength = sizeof peer;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0) continue;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) continue;
    if (PortOf(local) == req.local_port && PortOf(peer) == req.remote_port &&
        AddressText(peer) == req.remote_addr)
      return fd;
  }
  return -1;
}

// The peer sees the connection end before a single byte of an answer.
void DropConnection(const httplib::Request& req, httplib::Response& res) {
  if (const int fd = ConnectionSocket(req); fd >= 0) {
    shutdown(fd, SHUT_RDWR);
    return;
  }
  // Not found: at least break off after the headers.
  res.set_content_provider(1, "text/plain",
                           [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

// When the answer of the request this thread works on is due: --latency-ms after it arrived.
// httplib serves a request on one thread from its arrival to its answer.
thread_local std::chrono::steady_clock::time_point AnswerDue;

void SleepForever() {
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

std::string ReplayFileName(const std::string& target) {
  std::string name = target.starts_with('/') ? target.substr(1) : target;
  for (char& c : name) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '.' || c == '-';
    if (!keep) c = '_';
  }
  return name + ".txt";
}

TFaults::TFaults(const TStandinOptions& options) : Options(options) {
  if (!Options.LogFile.empty()) {
    LogStream.open(Options.LogFile, std::ios::app);
    if (!LogStream) throw std::runtime_error("cannot open the log file " + Options.LogFile);
  }
  // 300 KiB on the wire, 300 MiB once inflated.
  if (Options.FailMode == TFailMode::GzipBomb) GzipBomb = Gzip(std::string(300 * MiB, '0'));
}

void TFaults::Log(const httplib::Request& req) {
  if (!LogStream.is_open()) return;
  const std::lock_guard lock(LogMutex);
  LogStream << req.method << ' ' << req.target;
  // For a benchmark that counts arrivals per second: the time the request arrived, not the
  // time someone read the log.
  if (Options.LogTimes)
    LogStream << '\t'
              << std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now() - Started)
                         .count() /
                     1000.0;
  LogStream << '\n' << std::flush;
}

bool TFaults::ShouldFail(long number, const httplib::Request& req) const {
  if (Options.FailNth > 0 && number == Options.FailNth) return true;
  return !Options.FailPath.empty() && req.target.find(Options.FailPath) != std::string::npos;
}

void TFaults::Fail(const httplib::Request& req, httplib::Response& res) const {
  switch (Options.FailMode) {
    case TFailMode::Status500:
      res.status = 500;
      res.set_content("stand-in: injected failure\n", "text/plain");
      break;
    case TFailMode::Status429:
      res.status = 429;
      res.set_header("Retry-After", "1");
      res.set_content("stand-in: too many requests\n", "text/plain");
      break;
    case TFailMode::Close:
      DropConnection(req, res);
      break;
    case TFailMode::Html200:
      res.set_content("<!DOCTYPE html><html><body><h1>Maintenance</h1></body></html>\n",
                      "text/html");
      break;
    case TFailMode::Json200:
      res.set_content(R"({"message": "Internal error", "status": 500})", "application/json");
      break;
    case TFailMode::Empty200:
      res.set_content("", "text/plain");
      break;
    case TFailMode::Escape500:
      res.status = 500;
      res.set_content("\x1b]0;owned\x07\x1b[2J\x1b[31mred alert\x1b[0m\r\nbell\x07\n",
                      "text/plain");
      break;
    case TFailMode::Drip:
      // A byte a second, for ever: only the client's low-speed limit or deadline ends it.
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return sink.write("x", 1);
      });
      break;
    case TFailMode::BigChunked:
      // Chunked, so no length warns the client: 400 MiB, past any sane cap.
      res.set_chunked_content_provider(
          "text/plain", [sent = std::make_shared<std::size_t>(0)](size_t, httplib::DataSink& sink) {
            static const std::string chunk(MiB, 'x');
            if (*sent >= 400) {
              sink.done();
              return true;
            }
            ++*sent;
            return sink.write(chunk.data(), chunk.size());
          });
      break;
    case TFailMode::GzipBomb:
      WithdrawCompressionOffer(req);
      res.set_header("Content-Encoding", "gzip");
      res.set_content(GzipBomb, "text/plain");
      break;
    case TFailMode::RedirectLoop:
      res.set_redirect(req.target);
      break;
    case TFailMode::RedirectToHttp:
      // The same address and target without TLS, as a misconfigured front server would send.
      res.set_redirect("http://" + req.get_header_value("Host") + req.target);
      break;
  }
}

void TFaults::Replay(const httplib::Request& req, httplib::Response& res) const {
  const std::string name = ReplayFileName(req.target);
  std::ifstream file(std::filesystem::path(Options.ReplayDir) / name, std::ios::binary);
  if (!file) {
    res.status = 404;
    res.set_content("stand-in: no recording " + name + "\n", "text/plain");
    return;
  }
  std::ostringstream body;
  body << file.rdbuf();
  res.set_content(body.str(), "text/plain; charset=utf-8");
}

httplib::Server::HandlerResponse TFaults::Before(const httplib::Request& req,
                                                 httplib::Response& res) {
  using httplib::Server;
  const long number = ++Requests;
  Log(req);
  AnswerDue =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(Options.LatencyMilliseconds);
  // A routed answer is built during the wait (After() sleeps what is left); the answers made
  // here wait first.
  const bool routed = !Options.NeverAnswer && !ShouldFail(number, req) && !Options.Garbage &&
                      Options.OversizeMebibytes <= 0 && Options.ReplayDir.empty();
  if (routed) return Server::HandlerResponse::Unhandled;
  std::this_thread::sleep_until(AnswerDue);
  if (Options.NeverAnswer) SleepForever();
  if (ShouldFail(number, req)) {
    Fail(req, res);
    return Server::HandlerResponse::Handled;
  }
  if (Options.Garbage) {
    std::mt19937 random(static_cast<std::uint32_t>(number));
    std::string bytes(GarbageBytes, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    res.set_content(bytes, "application/octet-stream");
    return Server::HandlerResponse::Handled;
  }
  if (Options.OversizeMebibytes > 0) {
    // Streamed, so a huge answer costs no memory here.
    const std::size_t length = static_cast<std::size_t>(Options.OversizeMebibytes) * MiB;
    res.set_content_provider(length, "text/plain",
                             [](std::size_t offset, std::size_t left, httplib::DataSink& sink) {
                               static const std::string chunk(MiB, 'x');
                               const std::size_t n = std::min(left, chunk.size());
                               (void)offset;
                               return sink.write(chunk.data(), n);
                             });
    return Server::HandlerResponse::Handled;
  }
  if (!Options.ReplayDir.empty()) {
    Replay(req, res);
    return Server::HandlerResponse::Handled;
  }
  return Server::HandlerResponse::Unhandled;
}

void TFaults::After(const httplib::Request&, httplib::Response& res) {
  // Runs after the body was built and compressed, just before it is sent.
  std::this_thread::sleep_until(AnswerDue);
  if (!Options.TruncateBytes || res.body.size() <= *Options.TruncateBytes) return;
  res.body.resize(*Options.TruncateBytes);
  // The length was already worked out from the whole body; the short answer stays well-formed.
  res.headers.erase("Content-Length");
  res.set_header("Content-Length", std::to_string(res.body.size()));
}

}  // namespace standin
