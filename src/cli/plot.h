#pragma once
// --plot: a picture of one of the window's charts, drawn without a display.
#include <string>

#include "data/horizon.h"
#include "data/metdata.h"
#include "views/day_views.h"
#include "views/generation_views.h"

namespace orvex::cli {

// Every picture has this size, PNG and SVG alike.
inline constexpr int PlotWidth = 1000;
inline constexpr int PlotHeight = 600;

// Refuses a picture name that ends in neither ".png" nor ".svg", before any download or work.
void CheckPlotName(const std::string& path);

// Each Plot… writes the window's chart of that kind to `path`, with a title saying what it
// shows. Throws TOrvexError naming the file when it cannot be written; nothing is left then.

// The day chart: direct and diffuse radiation bars and the temperature line of the hours.
void PlotDay(const std::string& path, const TPVGISMetDay& day, char separator);
// The plane chart of a generated day (its month and day titled): the given values of the planes
// of `tilt` and the model's curve round the compass.
void PlotPlanes(const std::string& path, const TPlaneChart& chart, int month, int day, float tilt,
                char separator);

// --month: "YYYYMM", the month 01 to 12; throws TOrvexError for another shape.
struct TMonthOption {
  int Year = 0, Month = 0;
};
TMonthOption ParseMonthOption(const std::string& text);
// Throws TOrvexError when the data set holds no day of that month.
void RequireMonth(const TPVGISMetData& data, const TMonthOption& month, const std::string& text);

// --month with --plot: the month chart of that month of the data set, titled with the month and
// its daily averages. Throws TOrvexError when the set holds no day of it.
void PlotMonth(const std::string& path, const TPVGISMetData& data, const std::string& month,
               char separator);

// The sun-path diagram of the point with its terrain horizon and, when set, the user's profile;
// titled with the position.
void PlotSunPath(const std::string& path, float latitude, float longitude,
                 const THorizonProfile& terrain, const THorizonProfile& user, char separator);

}  // namespace orvex::cli
