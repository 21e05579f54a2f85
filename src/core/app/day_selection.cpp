#include "app/day_selection.h"

#include "base/parse.h"
#include "solar/approximation.h"
#include "views/day_views.h"

namespace orvex {

TPVGISMetDay* SelectedMetDay(const TMainView& view, TPVGISMetData& data) {
  if (view.ItemIndex(TControl::Year) < 0 || view.ItemIndex(TControl::Month) < 0 ||
      view.ItemIndex(TControl::Day) < 0)
    return nullptr;
  return data.FindDay(static_cast<int>(ParseInteger(view.Text(TControl::Year))),
                      view.ItemIndex(TControl::Month) + 1, view.ItemIndex(TControl::Day) + 1);
}

void FitSunPath(TPageContext& context, const TPVGISMetData& data, TPVGISMetDay& day) {
  CalcSunPath(day, data.Latitude, data.DataType, context.Separator(), context.MessageBox());
}

void ShowDayChart(TPageContext& context, const TPVGISMetDay& day, TControl direct,
                  TControl diffuse, TControl temperature, TControl radiationLabel,
                  TControl temperatureLabel) {
  TDayChart chart = FillDayChart(day, context.Separator());
  TMainView& view = context.View;
  view.SetSeriesPoints(direct, std::move(chart.Direct));
  view.SetSeriesPoints(diffuse, std::move(chart.Diffuse));
  view.SetSeriesPoints(temperature, std::move(chart.Temperature));
  view.SetText(radiationLabel, chart.RadiationText);
  view.SetText(temperatureLabel, chart.TemperatureText);
}

}  // namespace orvex
