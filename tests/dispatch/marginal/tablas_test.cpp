// The debug tables of the price step, byte for byte at each debug level, on one worked week; and
// that week's prices.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "dispatch/marginal/semana_precios.h"
#include "dispatch/results/costos_marginales.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/despacho_semana.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"

namespace vorda {
namespace {

using namespace prueba;

// Zones Z01 (the market) and Z02 joined by a line; blocks of 68 and 100 hours. Duals: block 1
// 0.06 and 0.0603 (one area, dual 0.0603), block 2 0.04 and 0.05 (two areas).
// - unit 1 "CARBON NORTE" (Z01): 0.02, 0.5 GW, 0.4 and 0.3 GW in the blocks; its cupla on CAR at
//   0.02 (second price 0.026), 50 GWh;
// - unit 2 "GAS SUR" (Z02): 0.045, 0.2 GW available, 0.25 GW offered, 0.1 and 0.05 GW, a peak
//   unit (price 0.07, PTHIMP 0.05); its cupla on GAS at 0.045 (0.05), 10 GWh;
// - unit 3 "DIESEL NORTE" (Z01): 0.08, 0.1 GW, 0.02 GW in block 1 only, PREQ240 0; its cupla on
//   GAS at 0.08 (0.09), 0.5 GWh.
// HRPMINPI 100, KLIM 0.08.
class SemanaDepuracion : public EnSemana {
 protected:
  void SetUp() override {
    EnSemana::SetUp();
    SemanaPrecios({68, 100}, 2);
    LineaPrecio(1, 2, 0.1f);
    parametrosCorrida.HRPMINPI = 100.0f;
    datosPardef.KLIM = 0.08f;
    const int32_t car = 1;
    const int32_t gas = AgregarCombustible("GAS", 1, 1000.0f);
    DualZona(1, 1, 0.06);
    DualZona(2, 1, 0.0603);
    DualZona(1, 2, 0.04);
    DualZona(2, 2, 0.05);
    DatosTermicos& T = datosTermicos;
    const int32_t g1 = UnidadPrecio(1, 0.02f, 0.5f, {0.4f, 0.3f});
    T.ANTH(g1) = "CARBON NORTE";
    CuplaPrecio(g1, 0.02f, 50.0f, 0.026f, car);
    const int32_t g2 = UnidadPrecio(2, 0.045f, 0.2f, {0.1f, 0.05f});
    T.ANTH(g2) = "GAS SUR";
    DisponibilidadPrevia(g2) = 0.25f;
    PrecioPicoUnidad(1, g2) = 0.07f;
    T.PTHIMP(g2) = 0.05f;
    CuplaPrecio(g2, 0.045f, 10.0f, 0.05f, gas);
    const int32_t g3 = UnidadPrecio(1, 0.08f, 0.1f, {0.02f, 0.0f});
    T.ANTH(g3) = "DIESEL NORTE";
    T.PREQ240(g3) = 0;
    CuplaPrecio(g3, 0.08f, 0.5f, 0.09f, gas);
  }
};

// Merit order of the units 1, 2, 3; of the cuplas 3 (out of the order: 0), 1, 2. Marginal
// cuplas: block 1 cupla 2 (0.045), block 2 cupla 1 (0.02) in Z01's area and 2 in Z02's. Balance
// prices 0.045; 0.02 and 0.045. PMINPI: P34 is 0 (two blocks), so unit 2's cost is raised to
// 0.045 + 1.08 x 0.045 x 0.05 / 0.2 x 3.8 = 0.09117; block 2 of Z01 to 0.02 + 0.07117 x 32 / 100.
TEST_F(SemanaDepuracion, Precios) {
  CalcularCostosMarginales();

  EXPECT_NEAR(CMO(1, 1), 45.0f, 1.0e-3f);
  EXPECT_NEAR(CMO(2, 1), 45.0f, 1.0e-3f);
  EXPECT_NEAR(CMO(1, 2), 20.0f, 1.0e-3f);
  EXPECT_NEAR(CMO(2, 2), 45.0f, 1.0e-3f);
  EXPECT_NEAR(PG(1, 1), 0.09117f, 1.0e-6f);
  EXPECT_NEAR(PG(2, 1), 0.09117f, 1.0e-6f);
  EXPECT_NEAR(PG(1, 2), 0.0427744f, 1.0e-6f);
  EXPECT_NEAR(PG(2, 2), 0.045f, 1.0e-6f);
  // KLIM 80, then PrecioPN: 60 and 60.3; 40 and 50.
  EXPECT_NEAR(PGLIM(1, 1), 60.0f, 1.0e-3f);
  EXPECT_NEAR(PGLIM(2, 1), 60.3f, 1.0e-3f);
  EXPECT_NEAR(PGLIM(1, 2), 40.0f, 1.0e-3f);
  EXPECT_NEAR(PGLIM(2, 2), 45.0f, 1.0e-3f);
  // Second costs: block 1 0.026 and 0.05 (cupla 3 is dearer than Z01's base price) in one
  // area; block 2 0.026 and 0.05 in two; block 1 raised to block 2's.
  EXPECT_NEAR(PB(1, 1), 0.05f, 1.0e-6f);
  EXPECT_NEAR(PB(2, 1), 0.05f, 1.0e-6f);
  EXPECT_NEAR(PB(1, 2), 0.026f, 1.0e-6f);
  EXPECT_NEAR(PB(2, 2), 0.05f, 1.0e-6f);
}

// The year log at K240IMP 20, each group of lines with the least level that writes it.
struct Tramo {
  int32_t nivel;
  std::vector<std::string> lineas;
};

const std::vector<Tramo>& LogCompleto() {
  static const std::vector<Tramo> t = {
      {10,
       {" ", " ", " CMO - CMO - CMO - CMO -CMO",
        "  se  bh  mk ith   # itc  icmo    cmo_tc       $A      CMO      ath       acb  tvp req forz",
        "   3   1   1   3   1   3     2      0.00    60.30    45.00 DIESEL NORTE   GAS    0   0   1",
        "   3   1   1   1   2   1     2     20.00    60.30    45.00 CARBON NORTE   CAR    0   1   0",
        "   3   1   1   2   3   2     2     45.00    60.30    45.00 GAS SUR        GAS    1   1   0",
        "   3   2   1   3   1   3     1      0.00    40.00    20.00 DIESEL NORTE   GAS    0   0   1",
        "   3   2   1   1   2   1     1     20.00    40.00    20.00 CARBON NORTE   CAR    0   1   0",
        "   3   2   2   2   3   2     2     45.00    50.00    45.00 GAS SUR        GAS    1   1   0",
        " ", " ", " OFERTA TERMICA LISTA G",
        "G   se   b  or palier         $G     MWdes  MWdisde    MWofe  tvp  esfz imk REQ"}},
      {20,
       {" ", "CMTERG  se   b imk palier      MWapor   MWacum     $G  ",
        "CMTERG   3   1   1 CARBON NO      500.00      500.00       20.00",
        "CMTERG   3   1   1 GAS SUR        250.00      750.00       45.00"}},
      {1, {"ite imk ipo $A_dual $G MWac MWre $PN_mer    3   1   1       60.30       45.00      750.00      500.00       60.00"}},
      {20,
       {" ", "CMTERG  se   b imk palier      MWapor   MWacum     $G  ",
        "CMTERG   3   2   1 CARBON NO      500.00      500.00       20.00"}},
      {1, {"ite imk ipo $A_dual $G MWac MWre $PN_mer    3   1   2       40.00       20.00      500.00      300.00       40.00"}},
      {20, {"CMTERG   3   2   2 GAS SUR        250.00      250.00       45.00"}},
      {1, {"ite imk ipo $A_dual $G MWac MWre $PN_mer    3   2   2       50.00       45.00      250.00       50.00       40.00"}},
      {2, {"    2    3 GAS SUR  pminpi maq: G        91.17 eleccion PMINPI:        91.17        100.          50. "}},
      // The summary row names no unit and shows no power.
      {1, {"    2    3          pminpi maq: G        91.17 eleccion PMINPI:        91.17          0.           0. "}},
      {20,
       {" ", "$S2  izz  se   b palier    pth     acb        etc           ktc         kma\tcmo_ct$S2",
        "$S2   2   3   1 CARBON NO      400.00  CAR        50.00       26.00       60.00        0.03",
        "$S2   2   3   1 GAS SUR        100.00  GAS        10.00       50.00       60.30        0.05",
        "$S2   2   3   1 DIESEL NO       20.00  GAS         0.50       90.00       60.00       -1.00"}},
      {1, {"izz ite imk ipo $A_dual $S2    2   3   1   1       60.30       50.00"}},
      {20,
       {"$S2   2   3   2 CARBON NO      300.00  CAR        50.00       26.00       60.00        0.03",
        "$S2   2   3   2 GAS SUR         50.00  GAS        10.00       50.00       60.30        0.05"}},
      {1,
       {"izz ite imk ipo $A_dual $S2    2   3   1   2       40.00       26.00",
        "izz ite imk ipo $A_dual $S2    2   3   2   2       50.00       50.00",
        " ", " ",
        // PrecioS2 as stored.
        "izz ite imk ipo $A_dual $S2    2   3   1   1       60.30        0.05",
        "izz ite imk ipo $A_dual $S2    2   3   1   2       40.00        0.03",
        "izz ite imk ipo $A_dual $S2    2   3   2   2       50.00        0.05"}},
  };
  return t;
}

// The offer rows, on unit 151 from level 10 on.
const std::vector<std::string> kFilasOferta = {
    "G    3   1   1 CARBON NO     20.00   400.00   500.00   500.00    0    0    1    1",
    "G    3   1   2 GAS SUR       45.00   100.00   200.00   250.00    1    0    1    1",
    "G    3   1   3 DIESEL NO     80.00    20.00   100.00   100.00    0    1    1    0",
    "G    3   2   1 CARBON NO     20.00   300.00   500.00   500.00    0    0    1    1",
    "G    3   2   2 GAS SUR       45.00    50.00   200.00   250.00    1    0    2    1",
    "G    3   2   3 DIESEL NO     80.00     0.00   100.00   100.00    0    1    1    0",
};

class NivelDepuracion : public SemanaDepuracion, public testing::WithParamInterface<int32_t> {};

TEST_P(NivelDepuracion, TablasDelNivel) {
  const int32_t nivel = GetParam();
  parametrosCorrida.K240IMP = nivel;

  CalcularCostosMarginales();

  std::vector<std::string> esperado;
  for (const Tramo& t : LogCompleto())
    if (t.nivel <= nivel) esperado.insert(esperado.end(), t.lineas.begin(), t.lineas.end());
  EXPECT_EQ(LogAnual(), esperado);
  textio::Cerrar(151);
  if (nivel >= 10) {
    EXPECT_EQ(LineasArchivo("fort.151"), kFilasOferta);
  } else {
    EXPECT_FALSE(ExisteArchivo("fort.151"));
  }
}

INSTANTIATE_TEST_SUITE_P(Niveles, NivelDepuracion, testing::Values(0, 1, 2, 10, 20),
                         [](const testing::TestParamInfo<int32_t>& i) { return "K240IMP_" + std::to_string(i.param); });

// Without the year log open (the water-value model opens none) nothing goes to it; the offer
// rows still go to unit 151.
TEST_F(SemanaDepuracion, SinLogAnual) {
  parametrosCorrida.K240IMP = 20;
  LogAnual();
  CalcularCostosMarginales();
  EXPECT_EQ(LineasArchivo("logs/VO_C001_2027.log"), std::vector<std::string>{});
  EXPECT_FALSE(ExisteArchivo("fort.1400"));
  textio::Cerrar(151);
  EXPECT_EQ(LineasArchivo("fort.151"), kFilasOferta);
  EXPECT_NEAR(PG(1, 1), 0.09117f, 1.0e-6f);
}

// A week of five blocks: the block powers of a PMINPI row are four to a line, the fifth on a line
// of its own, each in twelve columns and a blank.
TEST_F(EnSemana, FilaPminpiDeCincoBloques) {
  SemanaPrecios({20, 30, 40, 38, 40}, 1);
  DualZonaSemana(1, 0.1);
  parametrosCorrida.K240IMP = 2;
  const int32_t g = UnidadPrecio(1, 0.05f, 0.6f, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
  datosTermicos.ANTH(g) = "PICO CENTRAL";
  PrecioPicoUnidad(1, g) = 0.06f;

  CalcularCostosMarginales();

  const std::vector<std::string> log = LogAnual();
  std::size_t i = 0;
  while (i < log.size() && log[i].find("pminpi maq") == std::string::npos) ++i;
  ASSERT_LE(i + 4, log.size());
  // Without an imposed power the margin adds nothing: PMINPI is the unit's cost.
  EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(i),
                                     log.begin() + static_cast<std::ptrdiff_t>(i + 4)),
            (std::vector<std::string>{
                "    2    3 PICO CEN pminpi maq: G        50.00 eleccion PMINPI:        50.00        100.  "
                "       200.         300.         400. ",
                "        500. ",
                "    2    3          pminpi maq: G        50.00 eleccion PMINPI:        50.00          0.  "
                "         0.           0.           0. ",
                "          0. "}));
}

}  // namespace
}  // namespace vorda
