// The MapQuest geocoding API as far as Orvex uses it: an address search answered in XML from a
// small fixed gazetteer.
#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "services.h"

namespace standin {
namespace {

struct TPlace {
  const char* Street;
  const char* AdminArea6;  // neighbourhood
  const char* AdminArea5;  // city
  const char* AdminArea1;  // country
  const char* PostalCode;
  const char* Quality;
  const char* Latitude;
  const char* Longitude;
};

const TPlace SzegedMainSquare{"Fő tér 1", "", "Szeged", "HU", "6720", "POINT", "46.253", "20.1414"};
const TPlace MainStreets[] = {
    {"Fő utca", "Víziváros", "Budapest", "HU", "1011", "STREET", "47.5051", "19.0383"},
    {"Fő utca", "", "Tihany", "HU", "8237", "STREET", "46.9131", "17.8893"},
    {"Fő utca", "", "Kapolcs", "HU", "8294", "STREET", "46.9573", "17.6047"},
};
const TPlace HungaryItself{"", "", "", "HU", "", "COUNTRY", "47.16249", "19.5033"};

// Every address the gazetteer knows; any other address is found nowhere.
std::vector<TPlace> PlacesOf(std::string_view address) {
  if (address == "Szeged, Fő tér 1") return {SzegedMainSquare};
  if (address == "Fő utca") return {std::begin(MainStreets), std::end(MainStreets)};
  if (address == "Hungary") return {HungaryItself};
  return {};
}

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// An element that is empty when its text is, as the service writes it.
std::string Element(std::string_view name, std::string_view text,
                    std::string_view attributes = {}) {
  if (text.empty()) return fmt::format("<{}{}/>", name, attributes);
  return fmt::format("<{}{}>{}</{}>", name, attributes, Escaped(text), name);
}

std::string LocationXml(const TPlace& place) {
  const std::string latLng =
      fmt::format("<latLng><lat>{}</lat><lng>{}</lng></latLng>", place.Latitude, place.Longitude);
  return "<location>" + Element("street", place.Street) +
         Element("adminArea6", place.AdminArea6, " type=\"Neighborhood\"") +
         Element("adminArea5", place.AdminArea5, " type=\"City\"") +
         Element("adminArea4", "", " type=\"County\"") +
         Element("adminArea3", "", " type=\"State\"") +
         Element("adminArea1", place.AdminArea1, " type=\"Country\"") +
         Element("postalCode", place.PostalCode) + Element("geocodeQuality", place.Quality) +
         "<dragPoint>false</dragPoint><sideOfStreet>N</sideOfStreet>" + "<displayLatLng>" + latLng +
         "</displayLatLng>" + latLng + "<type>s</type></location>";
}

std::string ReplyXml(std::string_view address, const std::vector<TPlace>& places) {
  std::string locations;
  for (const TPlace& place : places) locations += LocationXml(place);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<response><info><statuscode>0</statuscode><messages/>"
         "<copyright><text>pvgis-standin</text></copyright></info>"
         "<results><result><providedLocation>" +
         Element("location", address) + "</providedLocation><locations>" + locations +
         "</locations></result></results></response>\n";
}

// A reply cut off inside its first location, as a dropped connection would leave it: no
// parser may make a place of it.
std::string BrokenReplyXml(std::string_view address) {
  const std::string whole = ReplyXml(address, {SzegedMainSquare});
  return whole.substr(0, whole.find("<displayLatLng>") + 20);
}

// The key travels in the query, so a refusal that shows the request shows the key: the
// client must never pass this body on to the user.
void Refuse(const httplib::Request& req, httplib::Response& res) {
  res.status = 403;
  res.set_content(fmt::format("The AppKey submitted with this request is invalid.\n"
                              "method: {}\ntarget: {}\n",
                              req.method, req.target),
                  "text/plain; charset=utf-8");
}

void Address(const std::string& accessKey, const httplib::Request& req, httplib::Response& res) {
  // The body (an empty multipart form) is never read: httplib refuses a form without parts. A
  // body left unread would garble a next request on the connection, hence the close.
  if (req.has_header("Content-Length")) res.set_header("Connection", "close");
  if (!req.has_param("key") || req.get_param_value("key") != accessKey) return Refuse(req, res);
  if (req.get_param_value("outFormat") != "xml" || req.get_param_value("inFormat") != "kpv") {
    res.status = 400;
    res.set_content("stand-in: only inFormat=kpv and outFormat=xml are served\n", "text/plain");
    return;
  }
  const std::string address = req.get_param_value("location");
  const std::string body =
      address == "Broken" ? BrokenReplyXml(address) : ReplyXml(address, PlacesOf(address));
  res.set_content(body, "text/xml; charset=UTF-8");
}

}  // namespace

void AddGeocodingService(httplib::Server& server, const std::string& accessKey) {
  server.Post("/geocoding/v1/address",
              [accessKey](const httplib::Request& req, httplib::Response& res,
                          const httplib::ContentReader&) { Address(accessKey, req, res); });
}

}  // namespace standin
