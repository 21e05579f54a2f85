/*
 * Holds the window's controls in one macro list and expands it twice, into the enum TControl and
 * into an array of names. Both expansions follow the same order, so an enumerator's value is also
 * the index of its name, and ControlName needs no search. A control is added or removed by editing
 * its X entry alone; the enum, the names and the count follow.
 */
#pragma once
#include <string_view>

namespace orvex {

// Every control of the main window that the model reads or writes, by its name in the window's
// design. The Qt front end finds the widget with the same objectName.
// clang-format off
#define ORVEX_CONTROLS(X)                                                                        \
  X(MainForm) X(LoadProject) X(SaveProject) X(AboutMenuItem)                                     \
  X(GPSByDegree) X(GPSByNumber) X(LatitudeType) X(LatitudeDegree) X(LatitudeMinute)              \
  X(LatitudeSecond) X(Latitude) X(LongitudeType) X(LongitudeDegree) X(LongitudeMinute)           \
  X(LongitudeSecond) X(Longitude) X(ShowOnMapButton) X(Address) X(SearchByAddressButton)         \
  X(DatabaseName) X(DatabaseDescription) X(GetMetDataButton) X(DailyData) X(MonthAverage)       \
  X(TypicalYearData)                                                                             \
  X(FromYear) X(ToYear) X(Year) X(Month) X(Day) X(PageControl1)                                  \
  X(TabSheet1) X(Chart1) X(Series1) X(Series2) X(Chart3) X(Series6) X(Series7) X(Series8)        \
  X(MonthAverageRadiation) X(MonthAverageTemperature) X(SelectedDay) X(DailyRadiation)           \
  X(DailyAverageTemperature)                                                                     \
  X(TabSheet3) X(Chart2) X(Series3) X(Series4) X(Series5) X(DailyRadiation2)                     \
  X(DailyAverageTemperature2) X(CopySrcDataButton)                                               \
  X(TabSheet2) X(DayData) X(GenerateDataButton) X(CopyTableButton) X(ExportForTermoplan)         \
  X(TabSheet5) X(Compass) X(Gradient) X(GetPlaneDataButton) X(PlaneDateCopyButton) X(DateList)   \
  X(PlaneData)                                                                                   \
  X(TabSheet6) X(DateList2) X(DayData2) X(GetHorisontalDataButton) X(TempGradType) X(LimitType)  \
  X(FromMonth) X(FromDay) X(ToMonth) X(ToDay) X(RoomTemp) X(LimitTemp) X(CalcTempGradButton)     \
  X(TempGrad) X(Hours) X(TimeCorrection) X(DataName) X(MetXMLSaveButton)                         \
  X(TabSheet4) X(SrcData) X(ImportSrcData) X(ExportSrcData) X(Month2) X(Day2) X(SrcDataType)     \
  X(GenerateData2Button) X(CalcErrorResult) X(ErrorCalculationButton) X(ExportGeneratedData)     \
  X(MinimalCorrectionButton) X(GeneratedData) X(Chart4) X(Series9) X(Series10) X(ChartTypes)     \
  X(ChartValue) X(GenerationNote)                                                               \
  X(WeatherSource) X(WeatherSourceNote) X(CalcAllYearsButton) X(YearDegreeHours)                 \
  X(CopyYearDegreeHoursButton) X(ClearCacheButton) X(EpwSaveButton) X(CsvSaveButton)          \
  X(Chart5) X(Series11) X(Series12) X(YearDegreeHoursCaption)                                  \
  X(TabSheet7) X(CalcClimateButton) X(CopyClimateButton) X(ClimateCsvSaveButton) X(ClimateTable) X(ClimateTableCaption) \
  X(Chart6) X(Series13) X(Series14) X(Series15) X(Series16) X(Series17) X(Series18) X(Series19)  \
  X(Series20) X(Series21) X(Series22) X(Series23) X(Series24) X(Series25)                     \
  X(TabSheet8) X(HorizonHeights) X(Obstructions) X(ShowHorizonButton) X(ClearHorizonButton)     \
  X(HorizonNote) X(Chart7)

// clang-format on

enum class TControl {
// Turns each X(name) into "name,", so the values count up from 0 in list order: MainForm is 0,
// LoadProject 1, SaveProject 2. An entry inserted in the middle shifts the values of all that
// follow, so a number kept outside the program would not stay valid, whereas the name would.
#define ORVEX_CONTROL_ENUM(name) name,
  // The helper macro is undefined right after use, so it does not leak into the files that include
  // this header.
  ORVEX_CONTROLS(ORVEX_CONTROL_ENUM)
#undef ORVEX_CONTROL_ENUM
};

// The # operator makes a string of the entry exactly as spelled, case included: X(Latitude) gives
// "Latitude". Renaming an entry therefore also changes the name the widget is looked up by. The
// views point at string literals, which live as long as the program.
inline constexpr std::string_view ControlNames[] = {
#define ORVEX_CONTROL_NAME(name) #name,
    ORVEX_CONTROLS(ORVEX_CONTROL_NAME)
#undef ORVEX_CONTROL_NAME
};

// One more than the largest enumerator value, so a loop over the controls runs from 0 to
// ControlCount - 1.
inline constexpr int ControlCount = static_cast<int>(std::size(ControlNames));

// Expects an enumerator from the list, as the index is not checked. SaveProject, for example,
// reads element 2.
inline constexpr std::string_view ControlName(TControl control) {
  return ControlNames[static_cast<int>(control)];
}

}  // namespace orvex
