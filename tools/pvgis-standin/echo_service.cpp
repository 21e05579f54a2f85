// Diagnostic routes: they let the client's tests see what actually went over the wire.
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "services.h"

namespace standin {
namespace {

// The body is never read: httplib refuses a multipart form without parts, which is exactly what
// an empty form is, so its Content-Length stands for it. A body left unread would garble the
// next request on the connection, hence the close.
void Echo(const httplib::Request& req, httplib::Response& res) {
  std::string text;
  auto out = std::back_inserter(text);
  fmt::format_to(out, "method: {}\ntarget: {}\n", req.method, req.target);
  for (const char* name :
       {"User-Agent", "Accept", "Accept-Encoding", "Content-Type", "Content-Length"})
    fmt::format_to(out, "{}: {}\n", name, req.get_header_value(name));
  if (req.has_header("Content-Length")) res.set_header("Connection", "close");
  res.set_content(text, "text/plain; charset=utf-8");
}

void Redirect(const httplib::Request& req, httplib::Response& res) {
  const int left = std::stoi(req.matches[1]);
  res.set_redirect(left > 1 ? fmt::format("/redirect/{}", left - 1) : std::string("/echo"));
}

}  // namespace

void AddEchoService(httplib::Server& server) {
  server.Get("/echo", Echo);
  server.Post("/echo", [](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader&) { Echo(req, res); });
  server.Get(R"(/redirect/(\d{1,3}))", Redirect);
}

}  // namespace standin
