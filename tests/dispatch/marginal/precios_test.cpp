// The area prices of a solved week: the balance price of the units' merit order against the
// power an area supplied, the ordering against the market area, the peak price PMINPI with and
// without its margin rule, the block ordering, the line coupling, the KLIM cap of PGLIM, the
// bounds by PrecioPN, and the second-cost price PB. Prices in k$/MWh (PGLIM in $/MWh).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dispatch/marginal/semana_precios.h"
#include "dispatch/results/costos_marginales.h"
#include "records/costos_marginales.h"
#include "records/corrida.h"
#include "records/despacho_semana.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"

namespace vorda {
namespace {

using namespace prueba;

constexpr float kTolerancia = 1.0e-6f;

void EsperarPrecios(float (*precio)(int32_t, int32_t), int32_t zona, const std::vector<float>& esperado,
                    float tolerancia = kTolerancia) {
  for (int32_t b = 1; b <= static_cast<int32_t>(esperado.size()); ++b)
    EXPECT_NEAR(precio(zona, b), esperado[static_cast<std::size_t>(b - 1)], tolerancia) << "zona " << zona << " bloque " << b;
}

// ---- the balance price of one area ----

struct Unidad {
  float costo, ofertada, potencia;
  int32_t preq = 1;
  bool disponible = true;
};

struct CasoEquilibrio {
  const char* nombre;
  double dual;
  std::vector<Unidad> unidades;
  float deficit = 0.0f;  // power of the zone's one deficit tranche
  float ts = 0.0f;       // power of the TS entry
  float pg;
};

class PrecioEquilibrio : public EnSemana, public testing::WithParamInterface<CasoEquilibrio> {};

// One zone and one block; no peak unit, so PG is the balance price.
TEST_P(PrecioEquilibrio, RecorridoDeLasUnidades) {
  const CasoEquilibrio& c = GetParam();
  SemanaPrecios({168}, 1);
  DualZona(1, 1, c.dual);
  for (const Unidad& u : c.unidades) {
    const int32_t g = UnidadPrecio(1, u.costo, u.ofertada, {u.potencia});
    datosTermicos.PREQ240(g) = u.preq;
    if (!u.disponible) estadoUnidadesSemana.PotenciaDisponible(g) = 0.0f;
  }
  datosPardef.NDE = 1;
  resultadosCronica.PotenciaDeficitTramo(1, 1, 1) = c.deficit;
  datosPardef.NTS = 1;
  resultadosCronica.PotenciaTS(1, 1) = c.ts;

  CalcularCostosMarginales();

  EXPECT_NEAR(PG(1, 1), c.pg, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrecioEquilibrio,
    testing::Values(
        // The walk goes on while the accumulated offer only equals what was supplied (0.5).
        CasoEquilibrio{"acumulado_igual_sigue", 0.1,
                       {{0.02f, 0.25f, 0.25f}, {0.03f, 0.25f, 0.25f}, {0.04f, 0.25f, 0.0f}}, 0.0f, 0.0f, 0.04f},
        CasoEquilibrio{"acumulado_supera", 0.1,
                       {{0.02f, 0.25f, 0.25f}, {0.03f, 0.5f, 0.25f}, {0.04f, 0.25f, 0.0f}}, 0.0f, 0.0f, 0.03f},
        // A unit without PREQ240 is neither supplied power nor offer.
        CasoEquilibrio{"sin_preq_fuera", 0.1,
                       {{0.02f, 0.25f, 0.25f}, {0.03f, 0.5f, 0.25f, 0}, {0.04f, 0.25f, 0.0f}}, 0.0f, 0.0f, 0.04f},
        // An unavailable unit sets the price as it is passed, and offers nothing.
        CasoEquilibrio{"indisponible_sin_oferta", 0.1,
                       {{0.02f, 0.25f, 0.25f}, {0.03f, 0.5f, 0.0f, 1, false}, {0.04f, 0.25f, 0.0f}}, 0.0f, 0.0f,
                       0.04f},
        CasoEquilibrio{"tope_del_dual", 0.035,
                       {{0.02f, 0.25f, 0.25f}, {0.03f, 0.25f, 0.25f}, {0.04f, 0.25f, 0.0f}}, 0.0f, 0.0f, 0.035f},
        // Deficit and TS power count as supplied.
        CasoEquilibrio{"sin_deficit", 0.1, {{0.02f, 0.25f, 0.25f}, {0.03f, 0.25f, 0.0f}, {0.04f, 0.25f, 0.0f}},
                       0.0f, 0.0f, 0.03f},
        CasoEquilibrio{"deficit_suministrado", 0.1,
                       {{0.02f, 0.25f, 0.25f}, {0.03f, 0.25f, 0.0f}, {0.04f, 0.25f, 0.0f}}, 0.3f, 0.0f, 0.04f},
        CasoEquilibrio{"deficit_en_el_umbral", 0.1,
                       {{0.02f, 0.25f, 0.25f}, {0.03f, 0.25f, 0.0f}, {0.04f, 0.25f, 0.0f}}, 5.0e-6f, 0.0f, 0.03f},
        CasoEquilibrio{"ts_suministrado", 0.1, {{0.02f, 0.25f, 0.25f}, {0.03f, 0.25f, 0.0f}, {0.04f, 0.25f, 0.0f}},
                       0.0f, 0.3f, 0.04f},
        // No unit: the balance price stays -1, and the market's PMINPI of 0 lifts it.
        CasoEquilibrio{"sin_unidades", 0.1, {}, 0.0f, 0.0f, 0.0f}),
    [](const testing::TestParamInfo<CasoEquilibrio>& i) { return std::string(i.param.nombre); });

// ---- the market area ----

// Two zones without a line (two islands, two areas), one block; each zone's unit covers its
// supply.
struct CasoMercado {
  const char* nombre;
  const char* mercado;
  double dual1, dual2;
  float costo1, costo2;
  float pg1, pg2;
};

class OrdenMercado : public EnSemana, public testing::WithParamInterface<CasoMercado> {};

TEST_P(OrdenMercado, LasAreasSiguenAlMercado) {
  const CasoMercado& c = GetParam();
  SemanaPrecios({168}, 2);
  datosSistema.MERCADO = c.mercado;
  DualZona(1, 1, c.dual1);
  DualZona(2, 1, c.dual2);
  UnidadPrecio(1, c.costo1, 0.5f, {0.25f});
  UnidadPrecio(2, c.costo2, 0.5f, {0.25f});

  CalcularCostosMarginales();

  EXPECT_NEAR(PG(1, 1), c.pg1, kTolerancia);
  EXPECT_NEAR(PG(2, 1), c.pg2, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenMercado,
    testing::Values(
        // The market's dual at most the area's: the area takes the larger price.
        CasoMercado{"mercado_de_dual_menor_eleva", "Z02", 0.05, 0.04, 0.02f, 0.03f, 0.03f, 0.03f},
        // Above it: the smaller. Zone 1's own price is its dual (0.03), below its unit's cost.
        CasoMercado{"mercado_de_dual_mayor_baja", "Z02", 0.03, 0.04, 0.05f, 0.02f, 0.02f, 0.02f},
        // No zone is coded MERCADO: zone 1 is the market.
        CasoMercado{"sin_codigo_de_mercado", "MER", 0.05, 0.04, 0.02f, 0.03f, 0.02f, 0.02f}),
    [](const testing::TestParamInfo<CasoMercado>& i) { return std::string(i.param.nombre); });

// PMINPI lifts block 1 of the market only: the first zone whose code is MERCADO.
TEST_F(EnSemana, PminpiElevaElPrimerMercado) {
  SemanaPrecios({168}, 3);
  datosSistema.ASS(2) = "MER";
  datosSistema.ASS(3) = "MER";
  datosSistema.MERCADO = "MER";
  for (int32_t z = 1; z <= 3; ++z) {
    DualZona(z, 1, 0.1);
    UnidadPrecio(z, 0.02f, 0.5f, {0.25f});
  }
  const int32_t pico = UnidadPrecio(1, 0.05f, 0.4f, {0.0f}, 0.5f);
  datosTermicos.PREQ240(pico) = 0;
  PrecioPicoUnidad(1, pico) = 0.06f;

  CalcularCostosMarginales();

  EXPECT_NEAR(PG(1, 1), 0.02f, kTolerancia);
  EXPECT_NEAR(PG(2, 1), 0.05f, kTolerancia);
  EXPECT_NEAR(PG(3, 1), 0.02f, kTolerancia);
}

// ---- PMINPI ----

// One zone at a dual of 0.1 in every block; a base unit of 0.02 and one of 0.04 (0.5 GW each)
// give the balance prices of the blocks; a peak unit of 0.05 (PTHIMP 0.1, 0.4 GW, no PREQ240)
// sets PMINPI. With HRPMINPI 30 and 20 hours in block 1, the peak price lifts block 2 by
// (PMINPI - P2) x 10 / H2.
struct CasoPminpi {
  const char* nombre;
  std::vector<int32_t> horas;
  std::vector<float> base, media;  // block powers of the two units
  float rthPico;                   // 0: no peak unit
  float disponiblePico;
  float hrpminpi;
  std::vector<float> pg;
};

class Pminpi : public EnSemana, public testing::WithParamInterface<CasoPminpi> {};

TEST_P(Pminpi, PrecioDePicoYOrdenDeBloques) {
  const CasoPminpi& c = GetParam();
  SemanaPrecios(c.horas, 1);
  DualZonaSemana(1, 0.1);
  parametrosCorrida.HRPMINPI = c.hrpminpi;
  UnidadPrecio(1, 0.02f, 0.5f, c.base);
  UnidadPrecio(1, 0.04f, 0.5f, c.media);
  if (c.rthPico > 0.0f) {
    const int32_t pico = UnidadPrecio(1, 0.05f, c.disponiblePico, {}, c.rthPico);
    datosTermicos.PREQ240(pico) = 0;
    datosTermicos.PTHIMP(pico) = 0.1f;
    PrecioPicoUnidad(1, pico) = 0.06f;
  }

  CalcularCostosMarginales();

  EsperarPrecios(PG, 1, c.pg);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Pminpi,
    testing::Values(
        // Balance prices 0.04, 0.04, 0.02, 0.04: P34 = 0.03. RTH 0.5: 0.03 / 0.5 = 0.06 is not
        // below 1.08 x 0.05 = 0.054, so PMINPI is the peak unit's cost 0.05;
        // block 2: 0.04 + 0.01 x 10 / 40.
        CasoPminpi{"sin_margen", {20, 40, 54, 54}, {0.5f, 0.5f, 0.4f, 0.5f}, {0.3f, 0.3f, 0.0f, 0.2f}, 0.5f, 0.4f,
                   30.0f, {0.05f, 0.0425f, 0.04f, 0.04f}},
        // RTH 1: 0.03 < 0.054, PMINPI = 0.05 + (0.054 - 0.03) x 0.1 / 0.4 x 3.8 = 0.0728;
        // block 2: 0.04 + 0.0328 x 10 / 40.
        CasoPminpi{"con_margen", {20, 40, 54, 54}, {0.5f, 0.5f, 0.4f, 0.5f}, {0.3f, 0.3f, 0.0f, 0.2f}, 1.0f, 0.4f,
                   30.0f, {0.0728f, 0.0482f, 0.04f, 0.04f}},
        CasoPminpi{"hrpminpi_bajo_h1", {20, 40, 54, 54}, {0.5f, 0.5f, 0.4f, 0.5f}, {0.3f, 0.3f, 0.0f, 0.2f}, 1.0f,
                   0.4f, 10.0f, {0.0728f, 0.04f, 0.04f, 0.04f}},
        // A peak unit without power in the week adds no margin.
        CasoPminpi{"pico_sin_potencia", {20, 40, 54, 54}, {0.5f, 0.5f, 0.4f, 0.5f}, {0.3f, 0.3f, 0.0f, 0.2f}, 1.0f,
                   0.0f, 30.0f, {0.05f, 0.0425f, 0.04f, 0.04f}},
        CasoPminpi{"sin_unidad_de_pico", {20, 40, 54, 54}, {0.5f, 0.5f, 0.4f, 0.5f}, {0.3f, 0.3f, 0.0f, 0.2f}, 0.0f,
                   0.0f, 30.0f, {0.04f, 0.04f, 0.04f, 0.04f}},
        // Three blocks: P34 is block 3's price 0.02; PMINPI = 0.05 + 0.034 x 0.25 x 3.8 = 0.0823;
        // block 2: 0.04 + 0.0423 x 10 / 40.
        CasoPminpi{"tres_bloques", {20, 40, 108}, {0.5f, 0.5f, 0.4f}, {0.3f, 0.3f, 0.0f}, 1.0f, 0.4f, 30.0f,
                   {0.0823f, 0.050575f, 0.02f}},
        // Two blocks: P34 is 0; PMINPI = 0.05 + 0.054 x 0.25 x 3.8 = 0.1013; block 2: 0.04 +
        // 0.0613 x 10 / 148.
        CasoPminpi{"dos_bloques", {20, 148}, {0.5f, 0.5f}, {0.3f, 0.3f}, 1.0f, 0.4f, 30.0f,
                   {0.1013f, 0.0441419f}},
        CasoPminpi{"un_bloque", {168}, {0.5f}, {0.3f}, 1.0f, 0.4f, 30.0f, {0.1013f}}),
    [](const testing::TestParamInfo<CasoPminpi>& i) { return std::string(i.param.nombre); });

// ---- block ordering across areas ----

// Two zones joined by a line: one area in block 1 (equal duals), two in block 2. Block 1 of each
// zone's area is raised to the block-2 price of every zone in it.
TEST_F(EnSemana, OrdenDeBloquesPorZona) {
  SemanaPrecios({68, 100}, 2);
  LineaPrecio(1, 2);
  DualZona(1, 1, 0.1);
  DualZona(2, 1, 0.1);
  DualZona(1, 2, 0.1);
  DualZona(2, 2, 0.2);
  UnidadPrecio(1, 0.02f, 0.5f, {0.3f, 0.3f});
  UnidadPrecio(2, 0.05f, 0.5f, {0.0f, 0.1f});

  CalcularCostosMarginales();

  // Block 1: 0.02 (the first unit covers 0.3); block 2: zone 1 0.02, zone 2 0.05.
  EsperarPrecios(PG, 1, {0.05f, 0.02f});
  EsperarPrecios(PG, 2, {0.05f, 0.05f});
  EsperarPrecios(PGLIM, 1, {50.0f, 20.0f}, 1.0e-3f);
  EsperarPrecios(PGLIM, 2, {50.0f, 50.0f}, 1.0e-3f);
}

// ---- line coupling ----

struct CasoAcople {
  const char* nombre;
  float directo, inverso;
  float zona1, zona2;
};

class Acople : public EnSemana, public testing::WithParamInterface<CasoAcople> {};

// Two areas: zone 1 (the market, dual 0.1) at 0.02, zone 2 (dual 0.2) at 0.03.
TEST_P(Acople, PreciosCopiadosPorLaLinea) {
  const CasoAcople& c = GetParam();
  SemanaPrecios({68, 100}, 2);
  LineaPrecio(1, 2, 1.0f, 1.0f, 1.0f, c.directo, c.inverso);
  DualZonaSemana(1, 0.1);
  DualZonaSemana(2, 0.2);
  UnidadPrecio(1, 0.02f, 0.5f, {0.25f, 0.25f});
  UnidadPrecio(2, 0.03f, 0.5f, {0.25f, 0.25f});

  CalcularCostosMarginales();

  EsperarPrecios(PG, 1, {c.zona1, c.zona1});
  EsperarPrecios(PG, 2, {c.zona2, c.zona2});
  EsperarPrecios(PGLIM, 1, {1000.0f * c.zona1, 1000.0f * c.zona1}, 1.0e-3f);
  EsperarPrecios(PGLIM, 2, {1000.0f * c.zona2, 1000.0f * c.zona2}, 1.0e-3f);
}

INSTANTIATE_TEST_SUITE_P(Casos, Acople,
                         testing::Values(CasoAcople{"sin_acople", 0.0f, 0.0f, 0.02f, 0.03f},
                                         CasoAcople{"directo", 1.0f, 0.0f, 0.02f, 0.02f},
                                         CasoAcople{"inverso", 0.0f, 1.0f, 0.03f, 0.03f},
                                         // Origin to end first, then the end (now equal) back.
                                         CasoAcople{"ambos", 1.0f, 1.0f, 0.02f, 0.02f},
                                         // Only exactly 1.0 couples.
                                         CasoAcople{"casi_uno", 0.999f, 0.0f, 0.02f, 0.03f}),
                         [](const testing::TestParamInfo<CasoAcople>& i) { return std::string(i.param.nombre); });

// ---- KLIM and the bounds by PrecioPN ----

// One zone: balance prices 0.05 and 0.02 (the dear unit runs in block 1 only).
class Limites : public EnSemana {
 protected:
  void SetUp() override {
    EnSemana::SetUp();
    SemanaPrecios({68, 100}, 1);
    DualZonaSemana(1, 0.1);
    UnidadPrecio(1, 0.02f, 0.5f, {0.3f, 0.3f});
    UnidadPrecio(1, 0.05f, 0.5f, {0.3f, 0.0f});
  }
};

TEST_F(Limites, KlimTopaPglim) {
  datosPardef.KLIM = 0.04f;
  CalcularCostosMarginales();
  EsperarPrecios(PG, 1, {0.05f, 0.02f});
  EsperarPrecios(PGLIM, 1, {40.0f, 20.0f}, 1.0e-3f);
}

// PGLIM ($/MWh) is bounded by PrecioPN in its own units; PG (k$/MWh) by PrecioPN as stored, so
// that only a PrecioPN below the k$/MWh value, as 0, lowers it.
TEST_F(Limites, CotaPorPrecioPN) {
  resultadosCronica.PrecioPN(kSemana, 1, kCronica, 1) = 0.0f;
  resultadosCronica.PrecioPN(kSemana, 2, kCronica, 1) = 15.0f;
  CalcularCostosMarginales();
  EsperarPrecios(PG, 1, {0.0f, 0.02f});
  EsperarPrecios(PGLIM, 1, {0.0f, 15.0f}, 1.0e-3f);
}

// ---- S2 and PB ----

// Zone 1 (base price 0.1 in block 1, 0.01 in block 2) and zone 2 on an island of its own:
// - unit 1 (RTH 2, 0.3 GW in both blocks): a cupla at 0.02 (0.04 at the unit, within block 1's
//   base price; second price 0.03, so 0.06), one at 0.2 (0.4: beyond), one whose energy is only
//   0.001;
// - unit 2 at exactly 5e-6 GW in block 2 only: a cupla at 0.05, second price 0.06;
// - unit 3 at 4e-6 GW in block 1 and 0.2 in block 2: a cupla at 0.04, second price 0.07;
// - zone 2: a unit that does not produce.
TEST_F(EnSemana, PrecioS2YPB) {
  SemanaPrecios({68, 100}, 2);
  DualZona(1, 1, 0.1);
  DualZona(1, 2, 0.01);
  DualZonaSemana(2, 0.1);
  const int32_t u1 = UnidadPrecio(1, 0.02f, 0.5f, {0.3f, 0.3f}, 2.0f);
  CuplaPrecio(u1, 0.02f, 1.0f, 0.03f);
  CuplaPrecio(u1, 0.2f, 1.0f, 0.25f);
  CuplaPrecio(u1, 0.01f, 0.001f, 0.09f);
  CuplaPrecio(UnidadPrecio(1, 0.05f, 0.5f, {0.0f, 5.0e-6f}), 0.05f, 1.0f, 0.06f);
  CuplaPrecio(UnidadPrecio(1, 0.04f, 0.5f, {4.0e-6f, 0.2f}), 0.04f, 1.0f, 0.07f);
  CuplaPrecio(UnidadPrecio(2, 0.02f, 0.5f, {0.0f, 0.0f}), 0.02f, 1.0f, 0.03f);

  CalcularCostosMarginales();

  // Block 1: 0.06 (unit 1 only); block 2: 0.06, 0.06, 0.07; block 1 raised to block 2's.
  EsperarPrecios(PB, 1, {0.07f, 0.07f});
  EsperarPrecios(PB, 2, {-1.0f, -1.0f});
}

// Only the week's zones and blocks, for the week and series being simulated, are written.
TEST_F(EnSemana, PreciosDeLaSemanaYSerie) {
  SemanaPrecios({68, 100}, 2);
  DualZonaSemana(1, 0.1);
  DualZonaSemana(2, 0.1);
  CuplaPrecio(UnidadPrecio(1, 0.02f, 0.5f, {0.3f, 0.3f}), 0.02f, 1.0f, 0.03f);

  CalcularCostosMarginales();

  const CostosMarginales& M = costosMarginales;
  for (auto* x : {&M.PrecioPG, &M.PrecioPGLIM, &M.PrecioPB}) {
    EXPECT_NE((*x)(kSemana, 1, kCronica, 1), 0.0f);
    for (int32_t z = 1; z <= 25; ++z) {
      for (int32_t b = 1; b <= 5; ++b) {
        EXPECT_EQ((*x)(kSemana, b, 1, z), 0.0f);
        EXPECT_EQ((*x)(kSemana, b, 0, z), 0.0f);
        EXPECT_EQ((*x)(kSemana + 1, b, kCronica, z), 0.0f);
        if (z > 2 || b > 2) {
          EXPECT_EQ((*x)(kSemana, b, kCronica, z), 0.0f);
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorda
