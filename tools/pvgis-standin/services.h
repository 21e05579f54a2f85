#pragma once
// The routes of the stand-in, one file per service; a new service adds one function here.
#include <httplib.h>

namespace standin {

// /api/seriescalc and /api/DRcalc (also under /api/v5_N/).
void AddPvgisService(httplib::Server& server);
// /echo answers what it received; /redirect/N redirects N times and then to /echo. For tests of
// the client's own behaviour (headers, forms, redirects), not part of any real service.
void AddEchoService(httplib::Server& server);

}  // namespace standin
