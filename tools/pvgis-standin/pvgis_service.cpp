// The PVGIS non-interactive API, as far as Orvex uses it.
#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "pvgis_text.h"
#include "services.h"

namespace standin {
namespace {

constexpr int MaxYears = 40;

// PVGIS answers a bad request with status 400 and a small JSON message.
void BadRequest(httplib::Response& res, const std::string& message) {
  res.status = 400;
  res.set_content(fmt::format("{{\"message\": \"{}\", \"status\": 400}}", message),
                  "application/json");
}

template <typename T>
T Required(const httplib::Request& req, const char* key) {
  if (!req.has_param(key)) throw std::invalid_argument(fmt::format("missing parameter {}", key));
  const std::string text = req.get_param_value(key);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument(fmt::format("bad value for {}: {}", key, text));
  return value;
}

TPlaneQuery PlaneQuery(const httplib::Request& req) {
  TPlaneQuery query;
  query.Latitude = Required<double>(req, "lat");
  query.Longitude = Required<double>(req, "lon");
  if (query.Latitude < -90 || query.Latitude > 90 || query.Longitude < -180 ||
      query.Longitude > 180)
    throw std::invalid_argument("location out of range");
  query.Database = req.has_param("raddatabase") ? req.get_param_value("raddatabase") : "PVGIS-SARAH";
  query.Angle = req.has_param("angle") ? Required<double>(req, "angle") : 0.0;
  query.Aspect = req.has_param("aspect") ? Required<double>(req, "aspect") : 0.0;
  if (query.Angle < 0 || query.Angle > 90) throw std::invalid_argument("angle out of range");
  if (query.Aspect < -180 || query.Aspect > 180) throw std::invalid_argument("aspect out of range");
  return query;
}

void SeriesCalc(const httplib::Request& req, httplib::Response& res) {
  try {
    TPlaneQuery query = PlaneQuery(req);
    query.StartYear = Required<int>(req, "startyear");
    query.EndYear = Required<int>(req, "endyear");
    if (query.StartYear < 1900 || query.EndYear < query.StartYear ||
        query.EndYear - query.StartYear >= MaxYears)
      throw std::invalid_argument("bad year range");
    res.set_content(SeriesText(query), "text/plain; charset=utf-8");
  } catch (const std::invalid_argument& e) {
    BadRequest(res, e.what());
  }
}

void DRCalc(const httplib::Request& req, httplib::Response& res) {
  try {
    res.set_content(ProfileText(PlaneQuery(req)), "text/plain; charset=utf-8");
  } catch (const std::invalid_argument& e) {
    BadRequest(res, e.what());
  }
}

}  // namespace

void AddPvgisService(httplib::Server& server) {
  server.Get(R"(/api(/v5_\d)?/seriescalc)", SeriesCalc);
  server.Get(R"(/api(/v5_\d)?/DRcalc)", DRCalc);
}

}  // namespace standin
