#include "solar/generation.h"

#include <gtest/gtest.h>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "solar/sun_position.h"

namespace orvex {
namespace {

TEST(CalcPlaneFactors, HorizontalAndSouthFacingPlanes) {
  const std::vector<float> azimuths{-30, 0, 45};
  const std::vector<float> heights{20, 60, 35};
  TPlane horizontal;
  CalcPlaneFactors(horizontal, azimuths, heights);
  for (size_t k = 0; k < 3; ++k)
    EXPECT_NEAR(horizontal.DirectFactor[k], std::sin(heights[k] * DegToRad), 1e-6);
  EXPECT_EQ(horizontal.DiffuseFactor, 1);
  EXPECT_EQ(horizontal.TiltFactor, 0);
  EXPECT_EQ(horizontal.DirectFactor[3], 0);  // beyond the sun positions

  TPlane south;
  south.Orientation = 180;
  south.Tilt = 90;
  CalcPlaneFactors(south, azimuths, heights);
  EXPECT_NEAR(south.DirectFactor[1], std::cos(60 * DegToRad), 1e-6);
  EXPECT_NEAR(south.DiffuseFactor, 0.5, 1e-6);
  EXPECT_NEAR(south.TiltFactor, 1, 1e-6);

  TPlane north = south;
  north.Orientation = 0;
  CalcPlaneFactors(north, azimuths, heights);
  EXPECT_EQ(north.DirectFactor[1], 0);  // facing away: no beam
}

// Planes of many orientations and tilts valued by the model itself.
std::vector<TPlane> ModelPlanes(const std::vector<float>& azimuths,
                                const std::vector<float>& heights, const TPlaneModel& model) {
  std::vector<TPlane> planes;
  for (float tilt : {0.0f, 30.0f, 60.0f, 90.0f})
    for (float orientation = 0; orientation < 360; orientation += tilt == 0 ? 360 : 30) {
      TPlane plane;
      plane.Orientation = orientation;
      plane.Tilt = tilt;
      CalcPlaneFactors(plane, azimuths, heights);
      CalcPlaneValue(plane, model.DirectValues, model.DiffuseSky, model.DiffuseTilt);
      plane.Value = plane.Computed;
      planes.push_back(plane);
    }
  return planes;
}

TEST(SolvePlaneModel, RecoversTheModelsOwnValues) {
  const std::vector<float> azimuths{-60, -30, 0, 30, 60};
  const std::vector<float> heights{20, 35, 42, 35, 20};
  const TPlaneModel truth{{300, 550, 700, 520, 280}, 1500, 250};
  std::vector<TPlane> planes = ModelPlanes(azimuths, heights, truth);
  const std::optional<TPlaneModel> solved = SolvePlaneModel(planes, 5);
  ASSERT_TRUE(solved);
  EXPECT_FALSE(solved->Smoothest);
  for (size_t k = 0; k < 5; ++k) EXPECT_NEAR(solved->DirectValues[k], truth.DirectValues[k], 0.05);
  EXPECT_NEAR(solved->DiffuseSky, 1500, 0.05);
  EXPECT_NEAR(solved->DiffuseTilt, 250, 0.05);
  const TErrorSummary errors = EvaluatePlanes(planes, *solved, 24);
  EXPECT_NEAR(errors.Sum, 0, 0.01);

  // Nine copies of one orientation cannot separate the sun positions.
  std::vector<TPlane> same(9, planes[3]);
  EXPECT_FALSE(SolvePlaneModel(same, 5));
}

// A clear June day at Budapest's latitude: about 16 sun positions, so 18 parameters, which the
// usual 13 planes (and fewer) cannot determine. The values come from a physical day.
TEST(SolvePlaneModel, AnUnderDeterminedDayGivesThePhysicalSmoothestFit) {
  const TSunPositions sun = GenerationSunPositions(6, 15, 47.5f);
  const int positions = static_cast<int>(sun.Heights.size());
  TPlaneModel truth{{}, 2100, 150};
  for (float h : sun.Heights)
    truth.DirectValues.push_back(850 * std::exp(-0.12 / std::sin(h * DegToRad)));
  std::vector<TPlane> all;
  for (int i = -1; i < 12; ++i) {
    TPlane plane;
    plane.Tilt = i < 0 ? 0.0f : 90.0f;
    plane.Orientation = i < 0 ? 0.0f : i * 30.0f;
    CalcPlaneFactors(plane, sun.Azimuths, sun.Heights);
    CalcPlaneValue(plane, truth.DirectValues, truth.DiffuseSky, truth.DiffuseTilt);
    plane.Value = plane.Computed;
    all.push_back(plane);
  }
  for (size_t count : {size_t{10}, size_t{13}}) {
    std::vector<TPlane> planes(all.begin(), all.begin() + static_cast<long>(count));
    ASSERT_LT(PlaneModelRank(planes, positions), positions + 2) << count;
    const std::optional<TPlaneModel> model = SolvePlaneModel(planes, positions);
    ASSERT_TRUE(model) << count;
    EXPECT_TRUE(model->Smoothest);
    EXPECT_EQ(model->Rank, PlaneModelRank(planes, positions));
    for (double v : model->DirectValues) {
      EXPECT_GE(v, 0) << count;
      EXPECT_LE(v, 1400) << count;
    }
    EXPECT_GE(model->DiffuseSky, 0);
    const TErrorSummary errors = EvaluatePlanes(planes, *model, 24);
    EXPECT_LT(errors.Max, 2) << count << " planes: the fit still follows the planes";
    EXPECT_GT(errors.Min, -2) << count;
  }
}

// Values no sky could give (a south wall almost as bright as the ground in June): the fit still
// keeps every direct value between 0 and the ceiling, and every coefficient at 0 or above.
TEST(SolvePlaneModel, InconsistentValuesStayWithinPhysicalBounds) {
  const TSunPositions sun = GenerationSunPositions(6, 15, 47.5f);
  const int positions = static_cast<int>(sun.Heights.size());
  const float typed[][3] = {{0, 0, 250},    {0, 90, 60},    {30, 90, 70},   {60, 90, 90},
                            {90, 90, 120},  {120, 90, 150}, {150, 90, 170}, {180, 90, 180},
                            {210, 90, 170}, {240, 90, 150}};
  std::vector<TPlane> planes;
  for (const auto& row : typed) {
    TPlane plane;
    plane.Orientation = row[0];
    plane.Tilt = row[1];
    plane.Value = row[2] * 24;
    CalcPlaneFactors(plane, sun.Azimuths, sun.Heights);
    planes.push_back(plane);
  }
  const std::optional<TPlaneModel> model = SolvePlaneModel(planes, positions);
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->Smoothest);
  for (double v : model->DirectValues) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, MaxDirectValue);
  }
  EXPECT_GE(model->DiffuseSky, 0);
  EXPECT_GE(model->DiffuseTilt, 0);
}

TEST(EvaluatePlanes, SummaryOfPercentages) {
  const float percents[] = {2, -1, 0.5f, 0, 0, 0, 0, 0, 0};
  std::vector<TPlane> planes;
  for (float p : percents) {
    TPlane plane;
    plane.DiffuseFactor = 1;
    plane.Value = 100 * 24;
    plane.Computed = 0;
    planes.push_back(plane);
    // The sky coefficient is shared, so give each plane its own factor for the same result.
    planes.back().DiffuseFactor = (100 + p) / 100;
  }
  const TErrorSummary s = EvaluatePlanes(planes, {{}, 2400, 0}, 24);
  EXPECT_NEAR(s.Min, -1, 1e-4);
  EXPECT_NEAR(s.Max, 2, 1e-4);
  EXPECT_NEAR(s.Mean, 3.5f / 9, 1e-4);
  EXPECT_NEAR(s.Sum, 3.5f, 1e-4);

  TPlane zero;
  zero.Value = 0;
  zero.DiffuseFactor = 1;
  std::vector<TPlane> one{zero};
  std::vector<TPlaneError> errors;
  EvaluatePlanes(one, {{}, 10, 0}, 24, &errors);
  EXPECT_EQ(errors[0].Percent, 0);  // no percentage of a given 0
  EXPECT_NE(errors[0].Deviation, 0);
}

TEST(MinimalCorrection, StepsOfOneAndNoChangeWhenNothingHelps) {
  const std::vector<float> azimuths{-30, 0, 30};
  const std::vector<float> heights{30, 40, 30};
  const TPlaneModel truth{{500, 700, 500}, 1200, 100};
  std::vector<TPlane> planes = ModelPlanes(azimuths, heights, truth);
  TPlaneModel exact = truth;
  MinimalCorrection(planes, exact, 24);
  EXPECT_EQ(exact.DirectValues, truth.DirectValues);  // already best: one pass, no change
  EXPECT_EQ(exact.DiffuseSky, 1200);

  TPlaneModel off{{503, 700, 498}, 1195, 100};
  const float before = EvaluatePlanes(planes, off, 24).Sum;
  MinimalCorrection(planes, off, 24);
  EXPECT_LT(EvaluatePlanes(planes, off, 24).Sum, before);
  for (double v : off.DirectValues) EXPECT_EQ(v, std::round(v));  // whole steps only
}

// Under-determined days with values no sky gives exactly (typed values are never exact): the
// correction starts from the smoothest fit and keeps its bounds, no direct value below 0 or above
// MaxDirectValue and no coefficient below 0, while it still lowers the error.
TEST(MinimalCorrection, KeepsTheBoundsOfTheSmoothestFit) {
  using TOrientationTilt = std::pair<float, float>;
  std::vector<TOrientationTilt> walls{{0, 0}}, oneTilt, twoTilts;
  for (int i = 0; i < 12; ++i) {
    walls.push_back({i * 30.0f, 90});
    oneTilt.push_back({i * 30.0f, 45});
  }
  for (int i = 0; i < 6; ++i) {
    twoTilts.push_back({i * 60.0f, 30});
    twoTilts.push_back({i * 60.0f + 30, 70});
  }
  // Typed values: off the clear day's by turns, or every third one far above.
  const auto byTurns = [](int i) { return i % 2 ? 1.15f : 0.85f; };
  const auto everyThird = [](int i) { return i % 3 ? 0.9f : 1.3f; };
  const auto exact = [](int) { return 1.0f; };
  const struct {
    int Month;
    float Latitude;
    const std::vector<TOrientationTilt>* Planes;
    float (*Typed)(int);
  } cases[] = {
      {6, 47.5f, &walls, exact},         {6, 47.5f, &walls, byTurns},
      {6, 47.5f, &walls, everyThird},    {3, 35, &oneTilt, byTurns},
      {12, 47.5f, &oneTilt, everyThird}, {9, 60, &twoTilts, byTurns},
      {9, 47.5f, &twoTilts, everyThird}, {12, 60, &walls, everyThird},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Month << ". month, " << c.Latitude << " N, "
                                      << c.Planes->size() << " planes");
    const TSunPositions sun = GenerationSunPositions(c.Month, 15, c.Latitude);
    const int positions = static_cast<int>(sun.Heights.size());
    TPlaneModel clear{{}, 2100, 150};
    for (float h : sun.Heights)
      clear.DirectValues.push_back(850 * std::exp(-0.12 / std::sin(h * DegToRad)));
    std::vector<TPlane> planes;
    for (const auto& [orientation, tilt] : *c.Planes) {
      TPlane& plane = planes.emplace_back();
      plane.Orientation = orientation;
      plane.Tilt = tilt;
      CalcPlaneFactors(plane, sun.Azimuths, sun.Heights);
      CalcPlaneValue(plane, clear.DirectValues, clear.DiffuseSky, clear.DiffuseTilt);
      plane.Value = plane.Computed * c.Typed(static_cast<int>(planes.size()) - 1);
    }
    std::optional<TPlaneModel> model = SolvePlaneModel(planes, positions);
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->Smoothest);
    const float before = EvaluatePlanes(planes, *model, 24).Sum;
    MinimalCorrection(planes, *model, 24);
    for (double v : model->DirectValues) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, MaxDirectValue);
    }
    EXPECT_GE(model->DiffuseSky, 0);
    EXPECT_GE(model->DiffuseTilt, 0);
    EXPECT_LE(EvaluatePlanes(planes, *model, 24).Sum, before);
  }
}

// A day the planes determine: the regular fit has no bounds to keep, and its correction gives
// what it gave before the smoothest fit's bounds were kept (values recorded from that version).
TEST(MinimalCorrection, ADeterminedDayIsCorrectedAsBefore) {
  const std::vector<float> azimuths{-30, 0, 30};
  const std::vector<float> heights{30, 40, 30};
  std::vector<TPlane> planes = ModelPlanes(azimuths, heights, {{500, 700, 500}, 1200, 100});
  for (size_t i = 0; i < planes.size(); ++i) planes[i].Value *= i % 2 ? 1.04f : 0.97f;
  std::optional<TPlaneModel> model = SolvePlaneModel(planes, 3);
  ASSERT_TRUE(model);
  ASSERT_FALSE(model->Smoothest);
  // As the tables show them, where both front ends start the correction.
  for (double& v : model->DirectValues) v = std::round(v * 10) / 10;
  model->DiffuseSky = std::round(model->DiffuseSky * 100) / 100;
  model->DiffuseTilt = std::round(model->DiffuseTilt * 100) / 100;
  MinimalCorrection(planes, *model, 24);
  ASSERT_EQ(model->DirectValues.size(), 3u);
  EXPECT_DOUBLE_EQ(model->DirectValues[0], 447.8);
  EXPECT_DOUBLE_EQ(model->DirectValues[1], 760.9);
  EXPECT_DOUBLE_EQ(model->DirectValues[2], 447.8);
  EXPECT_DOUBLE_EQ(model->DiffuseSky, 1179.09);
  EXPECT_DOUBLE_EQ(model->DiffuseTilt, 105.53);
}

}  // namespace
}  // namespace orvex
