// The weekly production coefficient from the curve families, and the weekly evaporation.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"

namespace vorda {
namespace {

// Plant 1 has volume points 0, 1000, 2000 hm3 and three curves up to a related volume of 100, 200
// and 300 hm3, curve c worth 0.1 c + 0.01 (k - 1) at point k; it also has flow points, which its
// volume points overrule. Plant 3 has flow points of 100 and 200 m3/s and two curves up to a
// related inflow of 50 and 150 m3/s.
class Familias : public testing::Test {
 protected:
  void SetUp() override {
    auto& f = familiasRendimiento;
    f = FamiliasRendimiento::Inicial();
    f.NumPuntosVolumen(1) = 3;
    f.PuntosVolumen(1, 1) = 0.0f;
    f.PuntosVolumen(2, 1) = 1000.0f;
    f.PuntosVolumen(3, 1) = 2000.0f;
    f.NumCurvas(1) = 3;
    for (int c = 1; c <= 3; ++c) {
      f.LimiteCurvaVolumen(c, 1) = 100.0f * static_cast<float>(c);
      for (int k = 1; k <= 3; ++k) f.Coeficientes(k, c, 1) = 0.1f * static_cast<float>(c) + 0.01f * static_cast<float>(k - 1);
    }
    f.NumPuntosCaudal(1) = 2;
    f.PuntosCaudal(1, 1) = 0.0f;
    f.PuntosCaudal(2, 1) = 1.0f;

    f.NumPuntosCaudal(3) = 2;
    f.PuntosCaudal(1, 3) = 0.36f;
    f.PuntosCaudal(2, 3) = 0.72f;
    f.NumCurvas(3) = 2;
    f.LimiteCurvaCaudal(1, 3) = 0.18f;
    f.LimiteCurvaCaudal(2, 3) = 0.54f;
    f.Coeficientes(1, 1, 3) = 0.03f;
    f.Coeficientes(2, 1, 3) = 0.04f;
    f.Coeficientes(1, 2, 3) = 0.05f;
    f.Coeficientes(2, 2, 3) = 0.06f;
    datosHidro.ZHY(2) = 0.12f;
  }
};

TEST_F(Familias, TheRelatedVolumeChoosesTheCurve) {
  const std::pair<float, float> casos[] = {{50.0f, 0.10f},  {100.0f, 0.10f}, {150.0f, 0.20f},
                                           {200.0f, 0.20f}, {300.0f, 0.30f}, {350.0f, 0.30f}};
  for (const auto& [relacionado, esperado] : casos) {
    InterpolarFamiliaCurvas(1, 0.0f, 0.0f, relacionado, 0.0f);
    EXPECT_FLOAT_EQ(CoeficienteSemanal(1), esperado) << relacionado;
  }
}

TEST_F(Familias, TheCurveIsInterpolatedWithoutExtrapolation) {
  // Curve 2: 0.20, 0.21, 0.22 at 0, 1000, 2000 hm3.
  const std::pair<float, float> casos[] = {{-5.0f, 0.20f},   {500.0f, 0.205f}, {1000.0f, 0.21f},
                                           {2000.0f, 0.22f}, {3000.0f, 0.22f}};
  for (const auto& [volumen, esperado] : casos) {
    InterpolarFamiliaCurvas(1, volumen, 99.0f, 150.0f, 99.0f);
    EXPECT_FLOAT_EQ(CoeficienteSemanal(1), esperado) << volumen;
  }
}

TEST_F(Familias, FlowCurvesGoByTheInflowOfTheRelatedPlant) {
  // Related inflow 100 m3/s: curve 2; inflow 150 m3/s, halfway between the points.
  InterpolarFamiliaCurvas(3, 0.0f, 0.54f, 0.0f, 0.36f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(3), 0.055f);
  InterpolarFamiliaCurvas(3, 0.0f, 0.54f, 0.0f, 0.1f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(3), 0.035f);
}

TEST_F(Familias, APlantWithoutPointsKeepsItsCoefficientAndOneWithoutCurvesTakesItsOwn) {
  CoeficienteSemanal(2) = 0.5f;
  InterpolarFamiliaCurvas(2, 500.0f, 0.5f, 100.0f, 0.5f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(2), 0.5f);
  familiasRendimiento.NumPuntosVolumen(2) = 2;
  familiasRendimiento.PuntosVolumen(2, 2) = 900.0f;
  InterpolarFamiliaCurvas(2, 500.0f, 0.5f, 100.0f, 0.5f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(2), 0.12f);
}

// Evaporation site 1: surfaces 10, 30, 40 at 0, 1000, 2000 hm3, coefficient 0.5 in week 5; site 2:
// one point (20 at 500 hm3), coefficient 2; site 3: no points.
TEST(Evaporacion, SurfaceAtTheVolumeTimesTheWeeksCoefficient) {
  auto& d = datosHidro;
  d.NEV = 3;
  d.NFCEVA(1) = 3;
  d.VSLEVA(1, 1) = 0.0f;
  d.VSLEVA(2, 1) = 1000.0f;
  d.VSLEVA(3, 1) = 2000.0f;
  d.SSLEVA(1, 1) = 10.0f;
  d.SSLEVA(2, 1) = 30.0f;
  d.SSLEVA(3, 1) = 40.0f;
  d.EVAPOR(5, 1) = 0.5f;
  d.NFCEVA(2) = 1;
  d.VSLEVA(1, 2) = 500.0f;
  d.SSLEVA(1, 2) = 20.0f;
  d.EVAPOR(5, 2) = 2.0f;
  d.NFCEVA(3) = 0;
  d.EVAPOR(5, 3) = 1.0f;
  struct Caso {
    int32_t sitio;
    float volumen, esperado;
  };
  for (const Caso& c : {Caso{1, -10.0f, 5.0f}, Caso{1, 500.0f, 10.0f}, Caso{1, 1500.0f, 17.5f}, Caso{1, 2000.0f, 20.0f},
                        Caso{1, 5000.0f, 20.0f}, Caso{2, 0.0f, 40.0f}, Caso{2, 9000.0f, 40.0f},
                        Caso{3, 100.0f, 0.0f}}) {
    float r = -1.0f;
    EvaporacionSemanal(5, c.sitio, c.volumen, r);
    EXPECT_FLOAT_EQ(r, c.esperado) << c.sitio << " " << c.volumen;
  }
}

}  // namespace
}  // namespace vorda
