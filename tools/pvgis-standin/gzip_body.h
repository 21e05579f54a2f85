#pragma once
// Answers compressed once and kept, instead of by httplib on every answer.
#include <httplib.h>

#include <string>
#include <string_view>

namespace standin {

// `text` in the gzip format (RFC 1952), at zlib's default level.
std::string Gzip(std::string_view text);

// True when the request offers gzip. Sending a body of ours compressed, the offer must then be
// withdrawn (WithdrawCompressionOffer), or httplib would compress it a second time.
bool OffersGzip(const httplib::Request& req);
void WithdrawCompressionOffer(const httplib::Request& req);

}  // namespace standin
