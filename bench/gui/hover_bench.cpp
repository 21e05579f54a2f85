// Hovering over the month chart in the real window: the model's Chart1MouseMove on a 10-year
// data set, with the side chart's three series updated through the Qt view.
#include <benchmark/benchmark.h>
#include <QApplication>
#include "../bench_days.h"

#include "main_window.h"
#include "qt_main_view.h"

namespace {

orvex::TPVGISMetData TenYears() {
  orvex::TPVGISMetData data;
  data.Latitude = 47.5f;
  orvex::bench::ForEachDay(2005, 2014, [&](int, int, int d, const std::string& date) {
    orvex::TPVGISMetDay& day = data.Days.emplace_back();
    day.Date = date;
    for (int h = 0; h < 24; ++h) {
      orvex::TPVGISMetHour& hour = day.HourRecords[static_cast<size_t>(h)];
      hour.Time = h + 0.1667f;
      hour.AirTemp = 10 + h * 0.5f;
      hour.IDIR[12] = h > 5 && h < 19 ? 300.0f + d : 0;
      hour.IDIFF[12] = h > 5 && h < 19 ? 100.0f : 0;
    }
    day.ComputeDaySums();
  });
  return data;
}

void HoverTheLastMonth(benchmark::State& state, bool repaint) {
  orvex::TMainWindow window(orvex::HungarianLocale(), orvex::TSettings{});
  window.show();
  orvex::TMainForm& model = window.Model();
  model.Data().MetData = TenYears();
  model.Source().RefreshDataSetControls();
  window.View().SetItemIndex(orvex::TControl::Year, 9);    // 2014, the end of the scan
  window.View().SetItemIndex(orvex::TControl::Month, 11);  // December
  model.Approximation().ShowDataButtonClick();
  int point = 0;
  for (auto _ : state) {
    model.Month().Chart1MouseMove(point);
    point = (point + 1) % 31;
    if (repaint) QApplication::processEvents();  // the chart's repaint, after the handler
  }
}

BENCHMARK_CAPTURE(HoverTheLastMonth, Handler, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HoverTheLastMonth, HandlerAndRepaint, true)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
