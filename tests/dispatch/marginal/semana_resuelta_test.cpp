// A two-zone week solved by the weekly dispatch with the solver, its results extracted, then
// priced: where each zone's marginal supply is one thermal cupla away from every bound, the
// CMO is 1000 times the zone's dual.
#include <gtest/gtest.h>

#include <cstdint>

#include "dispatch/driver/despachar_semana.h"
#include "dispatch/marginal/semana_precios.h"
#include "dispatch/results/costos_marginales.h"
#include "dispatch/results/resultados_semana.h"
#include "records/corrida.h"
#include "records/indices_lp.h"
#include "records/termicos.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using namespace prueba;

// Zones Z01 and Z02 (blocks of 100 and 68 hours; demand 0.3 and 0.2 GW, 0.2 and 0.1 GW) joined
// by a line of 0.05 GW without losses, which zone 2 fills; one palier of 1 GW in each zone on a
// fuel without stock, at 0.03 and 0.05 (RTH 1): each zone's palier is its marginal supply, far
// from its limits. No regional row, no auxiliary consumption, no fuel surcharge, TVOBLI 0.
TEST_F(EnSemana, CostoMarginalIgualAlDualDeLaZona) {
  IniciarSemana({100, 68}, 2);
  FijarDemanda(1, {0.3f, 0.2f});
  FijarDemanda(2, {0.2f, 0.1f});
  AgregarLinea(1, 2, 0.05f, 0.0f);
  parametrosCorrida.TVOBLI = 0.0f;
  const int32_t f = AgregarCombustible("DOL", 0, 0.0f);
  DatosTermicos& T = datosTermicos;
  const float precios[] = {0.03f, 0.05f};
  for (int32_t z = 1; z <= 2; ++z) {
    const int32_t u = AgregarPalier(z, 1.0f, 1.0f);
    T.PREQ240(u) = 1;
    T.XPAL(u, kSemana, 3) = precios[z - 1];
    const int32_t c = AgregarCupla(u, f, precios[z - 1]);
    T.XCUP1(c, kSemana) = precios[z - 1];
  }

  int32_t estado = 77;
  DespacharSemana(1, estado, '-');
  ASSERT_EQ(estado, 0);
  ExtraerResultadosSemana();
  CalcularCostosMarginales();

  for (int32_t z = 1; z <= 2; ++z) {
    for (int32_t b = 1; b <= 2; ++b) {
      const double dual = problemaLP.KSR(indicesProblemaLP.IFZONA(z, b));
      EXPECT_NEAR(CMO(z, b), 1000.0 * dual, 0.01) << "zona " << z << " bloque " << b;
      EXPECT_NEAR(CMO(z, b), 1000.0f * precios[z - 1], 0.01f) << "zona " << z << " bloque " << b;
    }
  }
}

}  // namespace
}  // namespace vorda
