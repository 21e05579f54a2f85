// Diagnostic routes: they let the client's tests see what actually went over the wire.
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "services.h"

namespace standin {
namespace {

void Echo(const httplib::Request& req, httplib::Response& res) {
  std::string text;
  auto out = std::back_inserter(text);
  fmt::format_to(out, "method: {}\ntarget: {}\n", req.method, req.target);
  for (const char* name : {"User-Agent", "Accept", "Accept-Encoding", "Content-Type"})
    fmt::format_to(out, "{}: {}\n", name, req.get_header_value(name));
  fmt::format_to(out, "body-bytes: {}\nform-parts: {}\n", req.body.size(), req.files.size());
  fmt::format_to(out, "body: {}\n", req.body);
  res.set_content(text, "text/plain; charset=utf-8");
}

void Redirect(const httplib::Request& req, httplib::Response& res) {
  const int left = std::stoi(req.matches[1]);
  res.set_redirect(left > 1 ? fmt::format("/redirect/{}", left - 1) : std::string("/echo"));
}

}  // namespace

void AddEchoService(httplib::Server& server) {
  server.Get("/echo", Echo);
  server.Post("/echo", Echo);
  server.Get(R"(/redirect/(\d{1,3}))", Redirect);
}

}  // namespace standin
