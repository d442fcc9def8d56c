// The first week of 2027, series 1, of the example case, solved as the main model solves it
// (the export-capacity solve, the units put back, the normal solve), its results extracted and
// then priced: every price is a number, the CMOs are those of the week's cuplas, the water values
// of the case's reservoir plants are set, and a second run writes the same debug tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/textio/unidades.h"
#include "dispatch/driver/despachar_semana.h"
#include "dispatch/results/costos_marginales.h"
#include "dispatch/results/resultados_semana.h"
#include "dispatch/semana_ejemplo.h"
#include "records/bloques_semana.h"
#include "records/costos_marginales.h"
#include "records/resultados_cronica.h"
#include "records/tablas_anuales.h"
#include "support/fixture.h"

namespace vorda {
namespace {

using prueba::SemanaEjemplo;

class PreciosEjemplo : public SemanaEjemplo {
 protected:
  void SetUp() override {
    SemanaEjemplo::SetUp();
    LimpiarResultadosCronica();
  }

  void Resolver() {
    PrepararSemanaComoModelo();
    const Arreglo<float, 1, 200> pthimp = datosTermicos.PTHIMP;
    const Arreglo<float, 1, 200> potencia = estadoUnidadesSemana.PotenciaDisponible;
    int32_t estado = 77;
    DespacharSemana(3, estado, '-');
    datosTermicos.PTHIMP = pthimp;
    estadoUnidadesSemana.PotenciaDisponible = potencia;
    DespacharSemana(1, estado, '-');
    ASSERT_EQ(estado, 0);
    ExtraerResultadosSemana();
  }

  // Whether the value is -1000, 0 or 1000 times the cost of a cupla of the merit order.
  static bool CostoDeCupla(float cmo) {
    if (cmo == -1000.0f || cmo == 0.0f) return true;
    const DatosTermicos& T = datosTermicos;
    for (int32_t c = 1; c <= dimensiones.NTC + dimensiones.NPARKMAQ; ++c) {
      const int32_t g = T.IPCUP(c);
      if (T.PREQ240(g) != 1 || !(resultadosCronica.EnergiaCuplaSemana(c) > 0.001f)) continue;
      if (std::fabs(cmo - 1000.0f * (T.RTH(g) * T.XCUP1(c, SemanaActual))) <= 1.0e-3f) return true;
    }
    return false;
  }
};

TEST_F(PreciosEjemplo, PreciosDeLaSemana) {
  ASSERT_NO_FATAL_FAILURE(Resolver());
  CalcularCostosMarginales();
  const CostosMarginales& M = costosMarginales;
  const int32_t w = SemanaActual, s = CronicaActual;
  const int32_t nz = bloquesSemana.NumZonas, nb = bloquesSemana.NumBloques;
  ASSERT_EQ(nz, 2);
  ASSERT_EQ(nb, 4);
  for (int32_t z = 1; z <= nz; ++z) {
    for (int32_t b = 1; b <= nb; ++b) {
      SCOPED_TRACE(testing::Message() << "zone " << z << " block " << b);
      const float cmo = M.CostoMarginalOperacion(b, z, w, s);
      EXPECT_TRUE(CostoDeCupla(cmo)) << cmo;
      for (float p : {M.PrecioPG(w, b, s, z), M.PrecioPGLIM(w, b, s, z), M.PrecioPB(w, b, s, z)})
        EXPECT_TRUE(std::isfinite(p)) << p;
      // Each zone has producing cuplas at most as dear as its base price.
      EXPECT_GT(M.PrecioPB(w, b, s, z), 0.0f);
      EXPECT_GT(M.PrecioPG(w, b, s, z), 0.0f);
    }
  }
  int32_t conValor = 0;
  for (int32_t p = 1; p <= 36; ++p) {
    EXPECT_TRUE(std::isfinite(M.ValorAguaCentral(w, p))) << p;
    if (M.ValorAguaCentral(w, p) != 0.0f) ++conValor;
  }
  // The plants of the two storage reservoirs.
  EXPECT_EQ(conValor, 2);
  for (const auto* x : {&M.PrecioPG, &M.PrecioPGLIM, &M.PrecioPB})
    for (float v : *x) ASSERT_FALSE(std::isnan(v));
  for (float v : M.CostoMarginalOperacion) ASSERT_FALSE(std::isnan(v));
}

// With every debug table on, a second run of the week writes the same tables to the year log and
// the same offer rows as the first.
TEST_F(PreciosEjemplo, DosCorridasIguales) {
  parametrosCorrida.K240IMP = 20;
  const auto topes = tablaTrcont.XTRCONT;
  const auto erogado = resultadosCronica.ErogadoPlanta;
  const std::string log = textio::NombreConectado(UnidadLogAnual);
  const auto correr = [&] {
    // The export caps and the plants' outflows of the first run would change the second's week.
    tablaTrcont.XTRCONT = topes;
    resultadosCronica.ErogadoPlanta = erogado;
    Resolver();
    textio::Cerrar(UnidadLogAnual);
    std::remove("fort.151");
    EXPECT_EQ(textio::Abrir(UnidadLogAnual, log, "replace"), 0);
    CalcularCostosMarginales();
    textio::Cerrar(UnidadLogAnual);
    textio::Cerrar(151);
    return std::vector<std::string>{prueba::LeerArchivo(log), prueba::LeerArchivo("fort.151")};
  };
  const std::vector<std::string> primera = correr();
  const std::vector<std::string> segunda = correr();
  ASSERT_NE(primera[0].find("CMO - CMO - CMO - CMO -CMO"), std::string::npos);
  ASSERT_NE(primera[0].find("$S2  izz"), std::string::npos);
  ASSERT_FALSE(primera[1].empty());
  EXPECT_EQ(primera[0], segunda[0]);
  EXPECT_EQ(primera[1], segunda[1]);
}

}  // namespace
}  // namespace vorda
