#pragma once
#include <functional>

#include "app/approximation_controller.h"
#include "app/chart_images.h"
#include "app/climate_controller.h"
#include "app/data_set_state.h"
#include "app/day_controller.h"
#include "app/generation_controller.h"
#include "app/horizon_controller.h"
#include "app/main_view.h"
#include "app/month_controller.h"
#include "app/page_context.h"
#include "app/plane_controller.h"
#include "app/plane_day_query.h"
#include "app/source_controller.h"
#include "app/weather_controller.h"
#include "base/error.h"
#include "base/locale_info.h"
#include "base/settings.h"
#include "net/http_client.h"

namespace orvex {

// The words that head a failure's box: the window's title, "Hiba" or the program's name.
std::string CaptionText(TCaption caption, std::string_view windowTitle);

// The main window's model: one controller per page over the state the pages share. The front
// end calls each page's handlers through its accessor.
class TMainForm {
 public:
  // Without a client the model makes the libcurl one from the settings when first needed.
  TMainForm(TMainView& view, TLocaleInfo locale, TSettings settings, THttpClient* client = nullptr);
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  TDataSetState& Data() { return Data_; }
  TSourceController& Source() { return Source_; }
  TMonthController& Month() { return Month_; }
  TDayController& Day() { return Day_; }
  TApproximationController& Approximation() { return Approximation_; }
  TPlaneController& Plane() { return Plane_; }
  TWeatherController& Weather() { return Weather_; }
  TGenerationController& Generation() { return Generation_; }
  TClimateController& Climate() { return Climate_; }
  THorizonController& Horizon() { return Horizon_; }

  // The title and suggested name of a picture of `chart` (Chart1, Chart2, ...), from what the
  // chart shows now.
  TChartImage ChartImage(TControl chart);

  // Runs one handler the way the window does: a TOrvexError it throws ends the action and is
  // shown in the box it asks for. Severity Error goes on to the front end's own guard, as does
  // anything that is no TOrvexError (a fault of the program).
  void Run(const std::function<void()>& handler);

  // The menu's About item belongs to no page.
  void AboutMenuItemClick();
  // For the files the window writes on its own (chart pictures): see ::orvex::ExportTargetAllowed.
  bool ExportTargetAllowed(const std::string& path) {
    return ::orvex::ExportTargetAllowed(Context_, Data_, path);
  }

 private:
  TPageContext Context_;
  TDataSetState Data_;
  TSourceController Source_;
  TMonthController Month_;
  TDayController Day_;
  TApproximationController Approximation_;
  TPlaneDayQuery PlaneDayQuery_;
  TPlaneController Plane_;
  TWeatherController Weather_;
  TGenerationController Generation_;
  TClimateController Climate_;
  THorizonController Horizon_;
};

}  // namespace orvex
