// The week's water-value bands: from the water-value table, equal bands of a valued site
// outside the grid, grid bands split at the week's maximum volume, the curves of CHO and PIE,
// the grid values and the cascade from CHO into PIE.
#include <gtest/gtest.h>

#include <vector>

#include "dispatch/prepare/preparar_semana.h"
#include "prueba_semana.h"
#include "records/existencias.h"
#include "records/grilla_estados.h"
#include "records/valores_agua.h"

namespace vorda {
namespace {

using prueba::ArmarHidro;
using prueba::CasoSemana;

const auto& N = bloquesSemana.NumTramosAgua;
const auto& Ancho = bloquesSemana.AnchoTramoAgua;
const auto& Valor = bloquesSemana.ValorTramoAgua;

// Reservoir j's table of week 5: its widths and the values of curve c, band k as 10 c + k.
void Tabla(int32_t j, const std::vector<float>& anchos, int32_t curvas = 1) {
  ValoresAgua& va = valoresAgua;
  va.NumTramos(j, 5) = static_cast<int32_t>(anchos.size());
  va.NumCurvas(j, 5) = curvas;
  for (int32_t k = 1; k <= va.NumTramos(j, 5); ++k) {
    va.AnchoTramo(j, 5, k) = anchos[k - 1];
    for (int32_t c = 1; c <= 30; ++c) va.ValorTramo(j, 5, c, k) = 10.0f * static_cast<float>(c) + static_cast<float>(k);
  }
}

void VolumenMaximo(int32_t j, float lmax) {
  datosHidro.IENVSL(j) = j;
  datosHidro.VSLSEM(5, j) = lmax;
}

// Group 1 of the grid with the given reservoirs, each with `intervalos` steps of `dv` hm3.
void Grilla(const std::vector<int32_t>& embalses, int32_t intervalos, float dv) {
  GrillaEstados& g = grillaEstados;
  datosHidro.NVO = 1;
  g.EmbalsesGrupo(1) = static_cast<int32_t>(embalses.size());
  int32_t paso = 1;
  for (int32_t i = 1; i <= g.EmbalsesGrupo(1); ++i) {
    const int32_t j = embalses[i - 1];
    g.EmbalseGrilla(i, 1) = j;
    g.PosicionEmbalse(j) = i;
    g.GrupoEmbalse(j) = 1;
    g.IntervalosEmbalse(i, 1) = intervalos;
    g.PasoVolumenEmbalse(i, 1) = dv;
    g.PasoIndiceEmbalse(i, 1) = paso;
    paso *= intervalos + 1;
  }
  g.EstadosGrupo(1) = paso;
  g.DesplazamientoGrupo(1) = paso;
}

using TramosAgua = CasoSemana;

TEST_F(TramosAgua, AnOrdinaryReservoirTakesTheWeeksTableOfCurveOne) {
  ArmarHidro({{"AAA", "TUR", true}});
  Tabla(1, {300.0f, 500.0f, 600.0f});
  PrepararTramosAgua();
  ASSERT_EQ(N(1), 3);
  const float anchos[] = {300.0f, 500.0f, 600.0f};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Ancho(k, 1), anchos[k - 1]);
    EXPECT_EQ(Valor(k, 1), 10.0f + static_cast<float>(k));
  }
}

TEST_F(TramosAgua, AValuedSiteOutsideTheGridGetsEqualBandsOfItsUsefulVolumeNeverBelowTheFloor) {
  ArmarHidro({{"AAA", "TUR", true}, {"BBB", "TUR", true}});
  datosHidro.ASHMAR(1) = "AAA";
  datosHidro.ASHMAR(2) = "BBB";
  datosHidro.VSHMAX(1) = 900.0f;
  datosHidro.VSHMAX(2) = 0.003f;
  Tabla(1, {100.0f, 200.0f, 300.0f});
  Tabla(2, {100.0f, 200.0f});
  PrepararTramosAgua();
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Ancho(k, 1), 300.0f);
    EXPECT_EQ(Valor(k, 1), 10.0f + static_cast<float>(k));
  }
  EXPECT_FLOAT_EQ(Ancho(1, 2), 168.0f * 3.6e-05f);
  EXPECT_FLOAT_EQ(Ancho(2, 2), 168.0f * 3.6e-05f);
}

TEST_F(TramosAgua, TheWeeksMaximumCutsTheLimitBandAndLeavesTheRestValuelessInTheNextBand) {
  // Widths 10, 10, 10 and a maximum of 15; a second reservoir whose bands stay under its maximum.
  ArmarHidro({{"AAA", "TUR", true}, {"BBB", "TUR", true}});
  Tabla(1, {10.0f, 10.0f, 10.0f});
  Tabla(2, {10.0f, 10.0f});
  VolumenMaximo(1, 15.0f);
  VolumenMaximo(2, 20.0f);
  PrepararTramosAgua();
  EXPECT_EQ(Ancho(1, 1), 10.0f);
  EXPECT_EQ(Ancho(2, 1), 5.0f);
  EXPECT_EQ(Ancho(3, 1), 15.0f);
  EXPECT_EQ(Valor(1, 1), 11.0f);
  EXPECT_EQ(Valor(2, 1), 12.0f);
  EXPECT_EQ(Valor(3, 1), 0.0f);
  EXPECT_EQ(Ancho(1, 2), 10.0f);
  EXPECT_EQ(Ancho(2, 2), 10.0f);
  EXPECT_EQ(Valor(2, 2), 12.0f);
}

TEST_F(TramosAgua, AReservoirWithoutBandsInTheWeekKeepsWhatItHad) {
  ArmarHidro({{"AAA", "TUR", true}});
  Tabla(1, {});
  bloquesSemana.AnchoTramoAgua(1, 1) = 7.0f;
  bloquesSemana.ValorTramoAgua(1, 1) = 8.0f;
  PrepararTramosAgua();
  EXPECT_EQ(N(1), 0);
  EXPECT_EQ(Ancho(1, 1), 7.0f);
  EXPECT_EQ(Valor(1, 1), 8.0f);
}

struct CasoGrilla {
  const char* nombre;
  float dv, lmax;
  std::vector<float> anchos;
};

class TramosGrilla : public CasoSemana, public testing::WithParamInterface<CasoGrilla> {};

TEST_P(TramosGrilla, AGridReservoirHasItsGridStepsSplitAtTheWeeksMaximum) {
  const CasoGrilla& c = GetParam();
  ArmarHidro({{"AAA", "TUR", true}});
  datosHidro.ASHMAR(1) = "AAA";
  Grilla({1}, 4, c.dv);
  if (c.lmax >= 0.0f) VolumenMaximo(1, c.lmax);
  PrepararTramosAgua();
  ASSERT_EQ(N(1), 4);
  for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(Ancho(k, 1), c.anchos[k - 1]) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TramosGrilla,
    testing::Values(CasoGrilla{"NoMaximum", 100.0f, -1.0f, {100.0f, 100.0f, 100.0f, 100.0f}},
                    CasoGrilla{"TwoAndAHalfSteps", 100.0f, 250.0f, {100.0f, 100.0f, 50.0f, 150.0f}},
                    CasoGrilla{"TwoSteps", 100.0f, 200.0f, {100.0f, 100.0f, 0.0f, 200.0f}},
                    CasoGrilla{"InTheLastStep", 100.0f, 350.0f, {100.0f, 100.0f, 100.0f, 50.0f}},
                    CasoGrilla{"AboveTheGrid", 100.0f, 450.0f, {100.0f, 100.0f, 100.0f, 100.0f}},
                    CasoGrilla{"NoStepNoSplit", 0.0f, 150.0f, {0.0f, 0.0f, 0.0f, 0.0f}}),
    prueba::NombreDeCaso());

TEST_F(TramosAgua, CHOAndPIEAreValuedByTheCurveThatTheOthersWaterFalls) {
  // CHO's partner widths 100, 200, 300: PIE water 250 chooses curve 2, 700 the last curve. PIE
  // has no curves in the week: curve 1.
  ArmarHidro({{"CHO", "TUR", true}, {"PIE", "TUR", true}});
  Tabla(1, {50.0f, 50.0f}, 3);
  Tabla(2, {50.0f, 50.0f}, 0);
  for (int c = 1; c <= 3; ++c) valoresAgua.AnchoTramoPareja(1, 5, c) = 100.0f * static_cast<float>(c);
  bloquesSemana.AguaSemana(2) = 250.0f;
  PrepararTramosAgua();
  EXPECT_EQ(Valor(1, 1), 21.0f);
  EXPECT_EQ(Valor(2, 1), 22.0f);
  EXPECT_EQ(Valor(1, 2), 11.0f);
  bloquesSemana.AguaSemana(2) = 700.0f;
  PrepararTramosAgua();
  EXPECT_EQ(Valor(1, 1), 31.0f);
}

TEST_F(TramosAgua, CHOWithoutPartnerTakesCurveOne) {
  ArmarHidro({{"CHO", "TUR", true}});
  Tabla(1, {50.0f}, 3);
  for (int c = 1; c <= 3; ++c) valoresAgua.AnchoTramoPareja(1, 5, c) = 100.0f;
  PrepararTramosAgua();
  EXPECT_EQ(Valor(1, 1), 11.0f);
}

struct CasoCascada {
  const char* nombre;
  const char* entradaCho;
  const char* entradaPie;
  const char* entradaOtra;
  float valorCho1, valorCho2, valorPie1, valorPie2;
};

class Cascada : public CasoSemana, public testing::WithParamInterface<CasoCascada> {};

// CHO and PIE in one group of the grid, two steps of 100 hm3 each; CHO holds 150 hm3 (nearest
// point 1, in its band 2) and PIE 0. The future costs at the end of week 5 give CHO's grid
// values 0.1 and 0.05 (PIE at point 0) and PIE's 0.2 and 0.1 (CHO at point 1). A CHO that is
// not valued from the grid takes its table: bands of 100 hm3 worth 0.3 and 0.4.
TEST_P(Cascada, PIEsWaterCarriesTheValueItHasOnceInCHO) {
  const CasoCascada& c = GetParam();
  ArmarHidro({{"CHO", "TUR", true}, {"PIE", "TUR", true}, {"OTR", "TUR", false}});
  DatosHidro& h = datosHidro;
  h.ASHMAR(1) = c.entradaCho;
  h.ASHMAR(2) = c.entradaPie;
  h.ASHMAR(3) = c.entradaOtra;
  Grilla({1, 2}, 2, 100.0f);
  volumenesEmbalses.VE(4, 1, 2) = 150.0f;
  // States 1 + (CHO point) + 3 x (PIE point).
  const float v[] = {0.0f, 100.0f, 90.0f, 85.0f, 0.0f, 70.0f, 0.0f, 0.0f, 60.0f, 0.0f};
  for (int s = 1; s <= 9; ++s) valoresBellman.V(5, s) = v[s];
  Tabla(1, {100.0f, 100.0f});
  valoresAgua.ValorTramo(1, 5, 1, 1) = 0.3f;
  valoresAgua.ValorTramo(1, 5, 1, 2) = 0.4f;
  PrepararTramosAgua();
  EXPECT_FLOAT_EQ(Valor(1, 1), c.valorCho1);
  EXPECT_FLOAT_EQ(Valor(2, 1), c.valorCho2);
  EXPECT_FLOAT_EQ(Valor(1, 2), c.valorPie1);
  EXPECT_FLOAT_EQ(Valor(2, 2), c.valorPie2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Cascada,
    testing::Values(
        // Neither a "CHO" nor a "PIE"/"PAG" entry: PIE gains CHO's 0.05 of band 2.
        CasoCascada{"NoCHOAndNoPIEEntry", "VAL", "VAL", "", 0.1f, 0.05f, 0.25f, 0.15f},
        // A "PAG" entry: PIE gains CHO's band value less CHO's grid value (0.05 - 0.05).
        CasoCascada{"PAGEntryOnly", "VAL", "VAL", "PAG", 0.1f, 0.05f, 0.2f, 0.1f},
        // CHO from its table, PIE valued: 0.4 - 0.05.
        CasoCascada{"TableCHOAndAPIEEntry", "", "PIE", "", 0.3f, 0.4f, 0.55f, 0.45f},
        // Both entries: no cascade.
        CasoCascada{"BothEntries", "CHO", "PIE", "", 0.1f, 0.05f, 0.2f, 0.1f}),
    prueba::NombreDeCaso());

}  // namespace
}  // namespace vorda
