// The rule curves of the CHO/PIE pair and of PBA, and the bilinear table they read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/restricciones_hidro.h"
#include "reglas_prueba.h"

namespace vorda {
namespace {

// Period 1 from week 1, period 2 from week 27, the end of period 2 at week 53. CHO's first curve
// rises from 700 m to 726 m over period 1 and falls back to 700 m over period 2 (its other curves
// 10 and 20 m above); PIE's curves stand at 570 and 580 m (the first set) and 540 and 550 m (the
// second set). The CHO/PIE outflows of weeks 9 to 44 are 100 k + 50 (l - 1) at CHO curve k and PIE
// curve l; the other tables are constant: 1 (weeks 1-8 and 48-52), 3 (45), 4 (46), 5 (47).
class CurvasRegla : public testing::Test {
 protected:
  void SetUp() override {
    auto& r = restriccionesHidro;
    for (int w = 1; w <= 52; ++w) r.IMOTE(w) = w <= 26 ? 1 : 2;
    auto& e = reglasEmbalses;
    e.NRSM(1) = 1;
    e.NRSM(2) = 27;
    e.NRSM(3) = 53;
    e.NCHNIV = 3;
    e.NPANIV = 2;
    for (int k = 1; k <= 3; ++k) {
      const float d = 10.0f * static_cast<float>(k - 1);
      e.HCHLIM(1, k) = 700.0f + d;
      e.HCHLIM(2, k) = 726.0f + d;
      e.HCHLIM(3, k) = 700.0f + d;
    }
    for (int m = 1; m <= 3; ++m) {
      e.HPALIM(m, 1) = 570.0f;
      e.HPALIM(m, 2) = 580.0f;
      e.HPALI2(m, 1) = 540.0f;
      e.HPALI2(m, 2) = 550.0f;
    }
    for (int k = 1; k <= 3; ++k) {
      for (int l = 1; l <= 2; ++l) {
        e.QSLCHO(k, l) = 100.0f * static_cast<float>(k) + 50.0f * static_cast<float>(l - 1);
        e.QSLCHV(k, l) = 1.0f;
        e.QSLCH2(k, l) = 3.0f;
        e.QSLCH3(k, l) = 4.0f;
        e.QSLCH4(k, l) = 5.0f;
      }
    }
  }

  struct Pareja {
    float caudal = 0.0f;
    int32_t choBajo = 9;
    int32_t pieBajo = 9;
    float siguienteCho = 0.0f;
    float siguientePie = 0.0f;
  };
  static Pareja ChoPie(float cotaCho, float cotaPie, int32_t semana, int32_t anio) {
    Pareja p;
    ReglaChocPie(cotaCho, cotaPie, semana, anio, p.caudal, p.choBajo, p.pieBajo, p.siguienteCho, p.siguientePie);
    return p;
  }
};

TEST_F(CurvasRegla, CurveLevelsRunBetweenThePeriodStartsAndWeek52LooksAtWeek1) {
  // Curve 1 of CHO: 700 + (w - 1) in period 1, 726 - (w - 27) in period 2.
  const std::pair<int32_t, float> casos[] = {{10, 710.0f}, {25, 725.0f}, {26, 726.0f}, {27, 725.0f}, {51, 701.0f},
                                             {52, 700.0f}};
  for (const auto& [semana, siguiente] : casos) {
    EXPECT_FLOAT_EQ(ChoPie(800.0f, 600.0f, semana, 2027).siguienteCho, siguiente) << semana;
  }
  // In week 10 the lowest CHO curve stands at 709 m.
  EXPECT_EQ(ChoPie(708.9f, 600.0f, 10, 2027).choBajo, -1);
  EXPECT_EQ(ChoPie(709.0f, 600.0f, 10, 2027).choBajo, 0);
}

TEST_F(CurvasRegla, TheSecondSetOfPieCurvesHoldsFromWeek27Of1995) {
  struct Caso {
    int32_t anio, semana, pieBajo;
    float siguientePie;
  };
  // PIE at 560 m: below the first set (570), above the second (540).
  for (const Caso& c : {Caso{1995, 26, -1, 570.0f}, Caso{1995, 27, 0, 540.0f}, Caso{1994, 40, -1, 570.0f},
                        Caso{1996, 1, 0, 540.0f}}) {
    const Pareja p = ChoPie(800.0f, 560.0f, c.semana, c.anio);
    EXPECT_EQ(p.pieBajo, c.pieBajo) << c.anio << " " << c.semana;
    EXPECT_FLOAT_EQ(p.siguientePie, c.siguientePie) << c.anio << " " << c.semana;
  }
}

TEST_F(CurvasRegla, BothLakesBelowTheirLowestCurvesGiveNoRuleOutflow) {
  const Pareja p = ChoPie(650.0f, 560.0f, 20, 1990);
  EXPECT_EQ(p.caudal, -1.0f);
  EXPECT_EQ(p.choBajo, -1);
  EXPECT_EQ(p.pieBajo, -1);
}

TEST_F(CurvasRegla, ALakeBelowItsLowestCurveIsTakenAtThatCurve) {
  // CHO below, PIE halfway between its curves: (100 + 150) / 2.
  const Pareja p = ChoPie(650.0f, 575.0f, 20, 1990);
  EXPECT_EQ(p.choBajo, -1);
  EXPECT_EQ(p.pieBajo, 0);
  EXPECT_FLOAT_EQ(p.caudal, 125.0f);
}

TEST_F(CurvasRegla, ThreeChoCurvesByTwoPieCurves) {
  // Week 20: CHO curves 719, 729, 739; at 734 m halfway between the last two, PIE halfway:
  // (200 + 250) / 2 x 0.5 + (300 + 350) / 2 x 0.5.
  EXPECT_FLOAT_EQ(ChoPie(734.0f, 575.0f, 20, 1990).caudal, 275.0f);
}

TEST_F(CurvasRegla, TheOutflowTableFollowsTheWeek) {
  const std::pair<int32_t, float> casos[] = {{1, 1.0f},  {8, 1.0f},  {9, 125.0f}, {44, 125.0f}, {45, 3.0f},
                                             {46, 4.0f}, {47, 5.0f}, {48, 1.0f},  {52, 1.0f}};
  for (const auto& [semana, caudal] : casos) EXPECT_FLOAT_EQ(ChoPie(650.0f, 575.0f, semana, 1990).caudal, caudal) << semana;
}

class ReglaPbaCurvas : public CurvasRegla {
 protected:
  void SetUp() override {
    CurvasRegla::SetUp();
    auto& e = reglasEmbalses;
    e.NPBNIV = 3;
    for (int m = 1; m <= 3; ++m) {
      e.HPBLIM(m, 1) = 300.0f;
      e.HPBLIM(m, 2) = 305.0f;
      e.HPBLIM(m, 3) = 310.0f;
    }
    e.QSLPBA(1) = 10.0f;
    e.QSLPBA(2) = 20.0f;
    e.QSLPBA(3) = 40.0f;
  }
};

TEST_F(ReglaPbaCurvas, InterpolatesTheOutflowBetweenItsCurves) {
  const std::pair<float, float> casos[] = {{299.9f, -1.0f}, {300.0f, 10.0f}, {302.5f, 15.0f},
                                           {307.5f, 30.0f}, {310.0f, 40.0f}, {320.0f, 40.0f}};
  for (const auto& [cota, esperado] : casos) {
    float caudal = 0.0f;
    float siguiente = 0.0f;
    ReglaPba(cota, 10, caudal, siguiente);
    EXPECT_FLOAT_EQ(caudal, esperado) << cota;
    EXPECT_FLOAT_EQ(siguiente, 300.0f);
  }
}

TEST_F(ReglaPbaCurvas, TwoPeriodsThatStartInTheSameWeekGiveThePeriodsFirstLevel) {
  auto& e = reglasEmbalses;
  e.NRSM(2) = 1;
  e.HPBLIM(2, 1) = 326.0f;  // would be reached at the end of the period
  float caudal = 0.0f;
  float siguiente = 0.0f;
  ReglaPba(300.0f, 10, caudal, siguiente);
  EXPECT_FLOAT_EQ(caudal, 10.0f);
  EXPECT_FLOAT_EQ(siguiente, 300.0f);
}

// T(a, b) = 10 a + b over X = 1, 2, 3 and Y = 10, 20.
struct CasoTabla {
  const char* nombre;
  float x, y;
  std::vector<float> X, Y, T;
  int32_t nx, ny, ld;
  float esperado;
};

class Tabla2D : public testing::TestWithParam<CasoTabla> {};

TEST_P(Tabla2D, InterpolatesBilinearly) {
  const auto& c = GetParam();
  EXPECT_FLOAT_EQ(InterpolarTabla2D(c.x, c.y, c.X, c.Y, c.T, c.nx, c.ny, c.ld), c.esperado);
}

const std::vector<float> kX{1.0f, 2.0f, 3.0f};
const std::vector<float> kY{10.0f, 20.0f};
const std::vector<float> kT{11.0f, 21.0f, 31.0f, 12.0f, 22.0f, 32.0f};

INSTANTIATE_TEST_SUITE_P(
    Casos, Tabla2D,
    testing::Values(CasoTabla{"OnAnInteriorPoint", 2.0f, 10.0f, kX, kY, kT, 3, 2, 3, 21.0f},
                    CasoTabla{"InsideACell", 2.5f, 15.0f, kX, kY, kT, 3, 2, 3, 26.5f},
                    CasoTabla{"InTheFirstColumnsCell", 1.5f, 20.0f, kX, kY, kT, 3, 2, 3, 17.0f},
                    CasoTabla{"BelowBothAxes", 0.0f, 5.0f, kX, kY, kT, 3, 2, 3, 11.0f},
                    CasoTabla{"AboveBothAxes", 9.0f, 99.0f, kX, kY, kT, 3, 2, 3, 32.0f},
                    CasoTabla{"ColumnsLongerThanTheAxis", 2.5f, 15.0f, kX, kY,
                              {11.0f, 21.0f, 31.0f, 0.0f, 12.0f, 22.0f, 32.0f, 0.0f}, 3, 2, 4, 26.5f},
                    CasoTabla{"AnAxisOfOnePoint", 2.5f, 99.0f, kX, {10.0f}, kT, 3, 1, 3, 26.0f},
                    CasoTabla{"EqualNeighbouringPoints", 2.5f, 10.0f, {1.0f, 2.0f, 2.0f}, kY, kT, 3, 2, 3, 21.0f},
                    CasoTabla{"ColumnsShorterThanTheAxis", 2.5f, 15.0f, kX, kY, kT, 3, 2, 2, 0.0f},
                    CasoTabla{"TableTooSmall", 2.5f, 15.0f, kX, kY, {11.0f, 21.0f, 31.0f, 12.0f, 22.0f}, 3, 2, 3,
                              0.0f}),
    prueba::NombreDeCaso());

}  // namespace
}  // namespace vorda
