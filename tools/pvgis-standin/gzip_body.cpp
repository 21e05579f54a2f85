#include "gzip_body.h"

#include <zlib.h>

#include <stdexcept>

namespace standin {

std::string Gzip(std::string_view text) {
  z_stream stream{};
  // 15 window bits, +16 for the gzip wrapper instead of zlib's.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

bool OffersGzip(const httplib::Request& req) {
  // Good enough for the clients at hand: no q-values of 0 are sent.
  return req.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

void WithdrawCompressionOffer(const httplib::Request& req) {
  // httplib hands the route a const request but owns it as a plain local (as in main.cpp).
  auto& headers = const_cast<httplib::Headers&>(req.headers);
  headers.erase("Accept-Encoding");
}

}  // namespace standin
