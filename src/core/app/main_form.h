#pragma once
#include <memory>
#include <vector>

#include "app/main_view.h"
#include "base/settings.h"
#include "base/locale_info.h"
#include "data/metdata.h"
#include "data/plane.h"
#include "geo/geocoding.h"
#include "geo/gpspos.h"
#include "net/http_client.h"
#include "pvgis/fetch.h"
#include "solar/generation.h"

namespace orvex {

// The main window's model: it owns what the window owns and runs the window's event handlers
// against an abstract view. Handlers live in one file per topic (position_actions.cpp, ...).
class TMainForm {
public:
  // Without a client the model makes the libcurl one from the settings when first needed.
  TMainForm(TMainView& view, TLocaleInfo locale, TSettings settings,
            THttpClient* client = nullptr);
  ~TMainForm();

  // State owned by the window, in the order of creation.
  TGPSPos Position;
  TPVGISMetData MetData;
  std::vector<float> SunAzimuths;
  std::vector<float> SunHeights;
  std::vector<TPlane> Planes;
  float ValueFactor = 0;
  std::vector<double> DirectValues;
  double DiffuseSky = 0;
  double DiffuseTilt = 0;
  std::vector<TPVGISPlaneDay> PlaneDays;

  const TLocaleInfo& Locale() const { return Locale_; }
  const TSettings& Settings() const { return Settings_; }
  TMainView& View() { return View_; }

  // Position (geographic coordinates).
  void GPSModeChange();
  void ShowComponent(const TGPSPosComponent& component, TControl type, TControl degree,
                     TControl minute, TControl second);
  void ReadComponent(TGPSPosComponent& component, TControl type, TControl degree,
                     TControl minute, TControl second);
  void ReadPosition();
  // Position into the degree controls, and with ShowPosition also into the decimal edits.
  void ShowPositionDegrees();
  void ShowPosition();
  void ShowOnMapButtonClick();
  void SearchByAddressButtonClick();
  std::vector<TGPSResult> GeocodeHits;  // of the last address search, for the whole run

  // Database catalogue and period.
  void DatabaseNameChange();
  void FillDatabaseYears(std::string_view firstYear, std::string_view lastYear);

  // Season day lists.
  void FromMonthChange();
  void ToMonthChange();

  // Download of the 13-plane data set.
  void GetMetDataButtonClick();
  void RefreshDataSetControls();
  TDataSetCache DataSetCache;  // for the whole program run

  // Files, views and calculations.
  void LoadProjectClick();
  void SaveProjectClick();
  // Puts a loaded data set into the window: position, database, years, data type.
  void ShowLoadedDataSet();
  void AboutMenuItemClick();
  // pointIndex: the bar or line point of Chart1 under the pointer, -1 for none.
  void Chart1ClickSeries(int pointIndex);
  void Chart1MouseMove(int pointIndex);
  void ShowDataButtonClick();
  void CopySrcDataButtonClick();
  void CopyTableButtonClick();
  void ExportForTermoplanClick();
  void GetPlaneDataButtonClick();
  void DateListClick();
  void PlaneDateCopyButtonClick();
  void GetHorisontalDataButtonClick();
  void DateList2Click();
  void CalcTempGradButtonClick();
  void MetXMLSaveButtonClick();
  void ImportSrcDataClick();
  void ExportSrcDataClick();
  void GenerateData2ButtonClick();
  void ErrorCalculationButtonClick();
  void MinimalCorrectionButtonClick();
  void ChartTypesChange();
  void ChartValueChange();
  void ExportGeneratedDataClick();

  // Generation from the planes of the source table, its errors and chart.
  bool PrepareGenerationDay();
  bool ReadSourcePlanes();
  bool SolvePlaneModel();
  float ShowPlaneErrors();
  void FillChartValues();
  void DrawPlaneChart();

  // The default position of a new window.
  static constexpr float DefaultLatitude = 47.433334f;
  static constexpr float DefaultLongitude = 19.183332f;

private:
  TMainView& View_;
  TLocaleInfo Locale_;
  TSettings Settings_;
  THttpClient* Client_;
  std::unique_ptr<THttpClient> OwnClient_;

  THttpClient& Client();
  // Transfers under the window's progress dialog, as many at once as the settings allow.
  TTransferAll ProgressTransfer(std::string text);
  TMessageFn MessageBox();
  void SetDayDataHeader();
  // The day chosen in Year, Month and Day; nullptr when a selection is missing or no day matches.
  TPVGISMetDay* SelectedMetDay();
  void ShowDayChart(const TPVGISMetDay& day, TControl direct, TControl diffuse,
                    TControl temperature, TControl radiationLabel, TControl temperatureLabel);
  void ShowDayData(const TPVGISMetDay& day);
  void FitSunPath(TPVGISMetDay& day);
  // The single-plane query shared by the plane page and the weather page.
  // Empties PlaneDays and both date lists; returns the item that was chosen in `list`.
  std::string ResetPlaneDays(TControl list, TControl otherList);
  void QueryPlaneDays(TControl list, TControl grid, const std::string& remembered, float tilt,
                      float aspect);
  void ShowPlaneDay(TControl list, TControl grid);
  std::vector<double> MonthChartDays_;  // X values last put into Series1
  TPlaneModel CurrentModel() const;
  void SetCurrentModel(const TPlaneModel& model);
  void ReadGeneratedData();
  void WriteGeneratedValues();
  std::vector<std::vector<std::string>> GridRows(TControl grid, int columns) const;
  void FillSeasonDays(TControl month, TControl day);
};

// Reads a number from an edit; on failure the focus goes to the edit and the error goes on.
float ParseEditNumber(TMainView& view, TControl edit);

}  // namespace orvex
