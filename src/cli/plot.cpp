/*
 * Turns loaded or generated data into chart pictures through Qt Charts, or throws when the build
 * lacks ORVEX_WITH_CHARTS. PlotDay, PlotPlanes and PlotMonth prepare a title and plain chart data,
 * then call PlotChart, which has the same call shape in both builds, so they need no #ifdef. In a
 * chart build it leads to Plot, which draws inside a QApplication that lives for that one picture.
 * PlotSunPath uses a view of its own and so carries its own #ifdef. The Plot functions do not call
 * CheckPlotName; commands call it themselves before they load data.
 */
#include "plot.h"

#include <algorithm>

#include "base/error.h"
#include "base/messages.h"
#include "base/text_forms.h"
#include "views/sun_path_views.h"

#ifdef ORVEX_WITH_CHARTS
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QScopeGuard>
#include <cstdio>
#include <memory>

#include "chart_file.h"
#include "chart_views.h"
#include "charts.h"
#include "sun_path_chart.h"
#endif

namespace orvex::cli {

namespace {

// Removes leading spaces only; trailing ones stay. Text made up of spaces gives an empty string,
// tested first because substr throws when started at npos.
std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

#ifdef ORVEX_WITH_CHARTS

// Runs `draw` with the Qt application a picture needs.
template <typename TDraw>
void WithPictureApplication(TDraw&& draw) {
  // Qt Charts draws with widgets, so a picture needs an application; on the offscreen platform
  // unless the user chose one, so that it needs no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's notes on its environment (no XDG_RUNTIME_DIR, say) are no business of the user's:
  // stderr carries only the command's own message.
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // The handler has to be a captureless lambda, since Qt takes a plain function pointer.
        if (type == QtCriticalMsg || type == QtFatalMsg)
          fprintf(stderr, "%s\n", qPrintable(message));
      });
  // Declared before the application and therefore run after its destruction, so messages from Qt's
  // shutdown are filtered too. The guard also restores the handler when draw throws.
  const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
  // QApplication keeps references to argc and argv, so these locals must outlive it and are
  // declared first. The name is a char array because argv needs writable characters.
  int argc = 1;
  char name[] = "orvex-cli";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  draw();
}

template <typename TData>
void Plot(const std::string& path, TChartKind kind, const TData& data, const std::string& title) {
  // The view is created and destroyed inside the lambda, because a widget may exist only while the
  // application does.
  WithPictureApplication([&] {
    const std::unique_ptr<QChartView> view = MakeChartView(kind);
    view->chart()->setTitle(QString::fromStdString(title));
    FillChartView(*view, data);
    SaveChartPicture(*view, QString::fromStdString(path), QSize(PlotWidth, PlotHeight));
  });
}

// These overloads tie each data type to its chart kind, so a caller cannot pair a view with the
// wrong data.
void PlotChart(const std::string& path, const TMonthChart& chart, const std::string& title) {
  Plot(path, TChartKind::Month, chart, title);
}
void PlotChart(const std::string& path, const TDayChart& chart, const std::string& title) {
  Plot(path, TChartKind::Day, chart, title);
}
void PlotChart(const std::string& path, const TPlaneChart& chart, const std::string& title) {
  Plot(path, TChartKind::Plane, chart, title);
}

#else

// Marked noreturn, as it ends in a throw on every call.
[[noreturn]] void NoCharts() { throw TOrvexError(Msg(TMsg::PlotWithoutCharts)); }

// One template stands in for all the overloads of the chart build, so the callers compile
// unchanged and fail at run time with the message.
template <typename TData>
void PlotChart(const std::string&, const TData&, const std::string&) {
  NoCharts();
}

#endif

// "20150615" as "2015.06.15."
std::string DottedDate(const std::string& date) {
  // Needs at least six characters: substr throws std::out_of_range when its start lies past the
  // end.
  return date.substr(0, 4) + "." + date.substr(4, 2) + "." + date.substr(6, 2) + ".";
}

}  // namespace

void CheckPlotName(const std::string& path) {
#ifdef ORVEX_WITH_CHARTS
  // In a build without charts any name is refused here, so commands stop before they load data.
  CheckChartImageName(QString::fromStdString(path));
#else
  (void)path;
  NoCharts();
#endif
}

TMonthOption ParseMonthOption(const std::string& text) {
  TMonthOption month;
  // The length and digit tests come first, so stoi sees only digits and cannot throw. "201506"
  // gives 2015 and 6; text of another shape leaves Month at 0, which the range test below refuses
  // along with "201513".
  if (text.size() == 6 && text.find_first_not_of("0123456789") == std::string::npos)
    month = {std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2))};
  if (month.Month < 1 || month.Month > 12) throw TOrvexError(Msg(TMsg::PlotMonthOption, text));
  return month;
}

void RequireMonth(const TPVGISMetData& data, const TMonthOption& month, const std::string& text) {
  // Stops at the first day of the month, so one day is enough for the month to count as held.
  const bool held = std::any_of(data.Days.begin(), data.Days.end(), [&](const TPVGISMetDay& day) {
    return DateYear(day.Date) == month.Year && DateMonth(day.Date) == month.Month;
  });
  if (!held) throw TOrvexError(Msg(TMsg::PlotMonthMissing, text));
}

void PlotDay(const std::string& path, const TPVGISMetDay& day, char separator) {
  // The chart's own texts supply the figures in the title, so picture and title agree.
  const TDayChart chart = FillDayChart(day, separator);
  PlotChart(path, chart,
            Msg(TMsg::PlotDayTitle, DottedDate(day.Date), Trimmed(chart.RadiationText),
                Trimmed(chart.TemperatureText)));
}

void PlotPlanes(const std::string& path, const TPlaneChart& chart, int month, int day, float tilt,
                char separator) {
  PlotChart(path, chart, Msg(TMsg::PlotPlanesTitle, month, day, FormatFixed(tilt, 0, separator)));
}

void PlotMonth(const std::string& path, const TPVGISMetData& data, const std::string& month,
               char separator) {
  // Refuses malformed text first, so the substr calls for the title below can count on six digits.
  // RequireMonth then makes sure that the chart has at least one day to show.
  const TMonthOption chosen = ParseMonthOption(month);
  RequireMonth(data, chosen, month);
  const TMonthChart chart = FillMonthChart(data, chosen.Year, chosen.Month, separator);
  PlotChart(path, chart,
            Msg(TMsg::PlotMonthTitle, month.substr(0, 4), month.substr(4, 2),
                Trimmed(chart.RadiationText), Trimmed(chart.TemperatureText)));
}

void PlotSunPath(const std::string& path, float latitude, float longitude,
                 const THorizonProfile& terrain, const THorizonProfile& user, char separator) {
  // Longitude appears only in the title; the chart is computed from the latitude and the two
  // profiles.
  const TSunPathChart chart = FillSunPathChart(latitude, terrain, user);
  const std::string title = Msg(TMsg::ChartSunPathTitle, FormatFixed(latitude, 3, separator),
                                FormatFixed(longitude, 3, separator));
#ifdef ORVEX_WITH_CHARTS
  // Repeats the steps of Plot, because this view comes from MakeSunPathView and not from a
  // TChartKind.
  WithPictureApplication([&] {
    const std::unique_ptr<QChartView> view = MakeSunPathView();
    view->chart()->setTitle(QString::fromStdString(title));
    FillSunPathView(*view, chart);
    SaveChartPicture(*view, QString::fromStdString(path), QSize(PlotWidth, PlotHeight));
  });
#else
  (void)path;
  (void)title;
  NoCharts();
#endif
}

}  // namespace orvex::cli
