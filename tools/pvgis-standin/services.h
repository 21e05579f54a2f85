#pragma once
// The routes of the stand-in, one file per service; a new service adds one function here.
#include <httplib.h>

#include <string>

namespace standin {

// seriescalc, DRcalc and tmy under /api/v5_3/, /api/v5_2/ and /api/, each with its catalogue of
// databases; `legacyNames`: /api/ also takes the database names of older releases.
void AddPvgisService(httplib::Server& server, bool legacyNames);
// /echo answers what it received; /redirect/N redirects N times and then to /echo. For tests of
// the client's own behaviour (headers, forms, redirects), not part of any real service.
void AddEchoService(httplib::Server& server);
// POST /geocoding/v1/address of MapQuest, answered in XML from a few known addresses; any key
// other than `accessKey` is refused with status 403.
void AddGeocodingService(httplib::Server& server, const std::string& accessKey);

}  // namespace standin
