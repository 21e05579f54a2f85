/*
 * Gives a chart's picture its title and suggested PNG name from what the pages hold at that
 * moment. The month, day and climate charts take their position from the loaded data set, while
 * Chart4 and Chart5 take it from the source position. A case with nothing to name breaks out of
 * the switch to the shared fallback at the end, which has an empty title.
 */
#include <fmt/format.h>

#include "app/day_selection.h"
#include "app/file_names.h"
#include "app/main_form.h"
#include "base/messages.h"
#include "base/text_forms.h"
#include "pvgis/tmy.h"

namespace orvex {

TChartImage TMainForm::ChartImage(TControl chart) {
  TMainView& view = Context_.View;
  const char separator = Context_.Separator();
  const TPVGISMetData& data = Data_.MetData;
  // Joins a finished title with a file name built from the position and `what`, so each case has
  // to supply only its own texts.
  const auto named = [&](float latitude, float longitude, std::string title, std::string what) {
    return TChartImage{std::move(title), SuggestedFileName("", latitude, longitude, what, "png")};
  };
  const std::string setPlace = PlaceText(data.Latitude, data.Longitude, separator);
  switch (chart) {
    case TControl::Chart1: {
      // List indexes start at 0: January has index 0 and becomes month 1.
      const int month = view.ItemIndex(TControl::Month) + 1;
      const int year = StripYear(view, data, month);
      if (data.DayCount() == 0 || year == 0) break;
      // A typical year is labelled with the first entry of StripYears instead of a calendar year.
      // For January an ordinary set of 2010 gives "2010-01", while a typical one gives that entry
      // followed by ", 01". The DayCount test above has already ruled out an empty set.
      const std::string period = IsTypicalYear(data)
                                     ? fmt::format("{}, {:02}", StripYears(data).front(), month)
                                     : fmt::format("{}-{:02}", year, month);
      return named(data.Latitude, data.Longitude, Msg(TMsg::ImageMonthTitle, setPlace, period),
                   Msg(TMsg::ImageMonthName, period));
    }
    case TControl::Chart2:
    case TControl::Chart3: {
      const TPVGISMetDay* day = SelectedMetDay(view, Data_.MetData);
      if (!day) break;
      const std::string date = fmt::format("{}-{:02}-{:02}", DateYear(day->Date),
                                           DateMonth(day->Date), DateDay(day->Date));
      return named(data.Latitude, data.Longitude, Msg(TMsg::ImageDayTitle, setPlace, date),
                   Msg(TMsg::ImageDayName, date));
    }
    // The title carries database and period, the file name only the period.
    case TControl::Chart6: {
      if (data.DayCount() == 0) break;
      const std::string period = SetPeriod(data);
      return named(
          data.Latitude, data.Longitude,
          Msg(TMsg::ImageClimateTitle, setPlace, fmt::format("{}, {}", data.DatabaseName, period)),
          Msg(TMsg::ImageClimateName, period));
    }
    case TControl::Chart5: {
      // The page's own caption names position, database, period and season.
      const std::string caption = view.Text(TControl::YearDegreeHoursCaption);
      // The caption stands for the chart's content here: without it there is nothing to put in the
      // title.
      if (caption.empty()) break;
      const TGPSPos& position = Source_.Position();
      return named(position.Latitude().ToDecimal(), position.Longitude().ToDecimal(),
                   Msg(TMsg::ImageYearsTitle, caption), std::string(Text(TMsg::ImageYearsName)));
    }
    // Has no test for emptiness, so this chart gets a title whenever it is asked for.
    case TControl::Chart4: {
      const TGPSPos& position = Source_.Position();
      const float latitude = position.Latitude().ToDecimal();
      const float longitude = position.Longitude().ToDecimal();
      return named(latitude, longitude,
                   Msg(TMsg::ImageGenerationTitle, PlaceText(latitude, longitude, separator)),
                   std::string(Text(TMsg::ImageGenerationName)));
    }
    // Chart7, for example, ends here and gets the name "Chart7.png".
    default:
      break;
  }
  // A chart with nothing on it, or one of no page above: named by the control.
  return {"", std::string(ControlName(chart)) + ".png"};
}

}  // namespace orvex
