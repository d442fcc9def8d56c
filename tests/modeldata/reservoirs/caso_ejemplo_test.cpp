// End to end on the example case: the main model's yearly sequence after the generators, with
// the water values, line limits, palier energies and regional values of the case's files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/prueba_carga.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "records/demanda.h"
#include "records/energias_palier.h"
#include "records/factores_lineas.h"
#include "records/hidro.h"
#include "records/tabla_fdmimp.h"
#include "records/termicos.h"
#include "records/valores_agua.h"

namespace vorda::prueba {
namespace {

// Gives the 1-based reservoir index j, not the site number that ISHSL(j) holds and that ASH is
// indexed by. An unknown code gives 0, so callers must check for a result above 0 before they use
// it.
int32_t Embalse(const char* codigo) {
  const auto& h = datosHidro;
  for (int32_t j = 1; j <= h.NSL; ++j)
    if (h.ASH(h.ISHSL(j)) == codigo) return j;
  return 0;
}

// The error notes and the blocks of every reader of the sequence.
bool HayError(const std::string& l) {
  // The search is case-sensitive and matches anywhere in the line, hence both "ERROR" and "Error".
  // "Archivo " with its blank also catches notes such as "Archivo rpalier, linea 2: ...", which a
  // reader can write and still report success.
  for (const char* m : {"ERROR", "ERREUR", "Error", "WARNING", "no coincide", "vol util", "Valores no decrecientes",
                        "La semana", "Central", "NO SE ENCUENTRA", "Archivo ", "Grilla"})
    if (l.find(m) != std::string::npos) return true;
  return false;
}

using EntradasCasoEjemplo = CasoEjemplo;

TEST_F(EntradasCasoEjemplo, TheMainModelsYearlySequenceLoadsTheCasesTables) {
  // The generators' step closes the units at its end, so it must come before the opens below. A
  // fatal failure inside a helper only leaves that helper; the macro makes it end the test too.
  ASSERT_NO_FATAL_FAILURE(CorrerGeneradores());
  ASSERT_EQ(textio::Abrir(kUnidadCalqhy, "calqhy", "old"), 0);
  ASSERT_EQ(textio::Abrir(kUnidadAtechopba, "atechopba", "old"), 0);
  // Year 0 is read once ahead of the yearly loop, which calls the same reader again with each
  // year.
  ASSERT_EQ(LeerRestriccionesHidro(0), 0);
  ASSERT_NO_FATAL_FAILURE(AbrirComoModelo(1));
  ASSERT_EQ(textio::Abrir(kUnidadVagua, "vagua", "old"), 0);
  ASSERT_EQ(textio::Abrir(kUnidadRpalier, "rpalier", "old"), 0);
  ASSERT_EQ(textio::Abrir(kUnidadXlin, "xlin", "old"), 0);

  const int32_t alt = Embalse("ALT"), med = Embalse("MED");
  ASSERT_GT(alt, 0);
  ASSERT_GT(med, 0);
  // The plant is reached through the reservoir's system and then checked by name, because
  // CoeficienteTramo is indexed by plant and the expected coefficients are HAL's.
  const int32_t hal = datosHidro.IHYSY(1, datosHidro.ISYSL(alt));
  ASSERT_EQ(datosHidro.AHY(hal), "HAL");

  // HAL's first production-coefficient curve of "calqhy" (0.200, 0.222, 0.236, 0.246, 0.252 at
  // 0, 600, ..., 2400 hm3) at the middles of ALT's bands, 150, 550, 1100, 1650 and 2150 hm3.
  const float coeficiente[] = {0.200f + 0.022f * 150.0f / 600.0f, 0.200f + 0.022f * 550.0f / 600.0f,
                               0.222f + 0.014f * 500.0f / 600.0f, 0.236f + 0.010f * 450.0f / 600.0f,
                               0.246f + 0.006f * 350.0f / 600.0f};
  // Half of a band's width added to the widths before it gives the middles above: 300 + 500 + 600
  // / 2 = 1100 for the third band.
  const float anchoAlt[] = {300.0f, 500.0f, 600.0f, 500.0f, 500.0f};
  const float valorAlt[] = {0.150f, 0.110f, 0.080f, 0.060f, 0.045f};
  const float valorMed[] = {0.018f, 0.012f, 0.006f};

  for (int32_t anio : {2027, 2028}) {
    SCOPED_TRACE(anio);
    ASSERT_EQ(Cargar(anio), 0);
    LeerXlin(anio);
    ASSERT_EQ(LeerRestriccionesHidro(anio), 0);
    // The unit stays open from one year to the next, so each year's reading has to start from the
    // top again.
    textio::Rebobinar(kUnidadRpalier);
    // The reader sets the flag on a rejected line but does not clear it, so it must start at 0.
    int32_t bandera = 0;
    LeerRpalier(bandera, kUnidadRpalier, anio);
    EXPECT_EQ(bandera, 0);
    EXPECT_EQ(LeerFdmimp(anio), 0);
    textio::Rebobinar(kUnidadVagua);
    LeerVagua();

    const auto& va = valoresAgua;
    // Values of type 1 are multiplied by the band's production coefficient and those of type 0 are
    // not; both take the factor 0.98.
    EXPECT_EQ(va.TipoValor(alt), 1);
    EXPECT_EQ(va.TipoValor(med), 0);
    for (int32_t w : {1, 30, 52}) {
      SCOPED_TRACE(w);
      ASSERT_EQ(va.NumTramos(alt, w), 5);
      for (int32_t i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(va.AnchoTramo(alt, w, i), anchoAlt[i - 1]);
        // Third band: 0.080 x (0.222 + 0.014 x 500 / 600) x 0.98 = 0.01832.
        EXPECT_NEAR(va.ValorTramo(alt, w, 1, i), valorAlt[i - 1] * coeficiente[i - 1] * 0.98f, 1e-7) << i;
      }
      ASSERT_EQ(va.NumTramos(med, w), 3);
      for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(va.AnchoTramo(med, w, i), 300.0f);
        EXPECT_FLOAT_EQ(va.ValorTramo(med, w, 1, i), valorMed[i - 1] * 0.98f) << i;
      }
    }
    for (int32_t i = 1; i <= 5; ++i) EXPECT_NEAR(va.CoeficienteTramo(hal, i), coeficiente[i - 1], 1e-6) << i;
    EXPECT_EQ(va.ReferenciaSitioAnual(datosHidro.ISHSL(alt)), "ALT");
    EXPECT_EQ(va.ReferenciaSitioAnual(datosHidro.ISHSL(med)), "MED");

    // The one line, "MERAIS", at 0.8 both ways in weeks 30 to 35 of 2028.
    for (int32_t w = 1; w <= 52; ++w) {
      // Weeks 29 and 36 of 2028 and the whole of 2027 must stay at 1.0.
      const float f = anio == 2028 && w >= 30 && w <= 35 ? 0.8f : 1.0f;
      EXPECT_FLOAT_EQ(factoresLineas.FactorLineaDirecto(1, w), f) << w;
      EXPECT_FLOAT_EQ(factoresLineas.FactorLineaInverso(1, w), f) << w;
      EXPECT_EQ(factoresLineas.AcoplePrecioDirecto(1, w), 0.0f);
      EXPECT_EQ(factoresLineas.AcoplePrecioInverso(1, w), 0.0f);
    }

    int32_t nuc1 = 0, cen = 0;
    for (int32_t p = 1; p <= dimensiones.NTH; ++p)
      if (datosTermicos.ATH(p) == "NUC1") nuc1 = p;
    for (int32_t r = 1; r <= datosDemanda.NRG; ++r)
      if (datosDemanda.ARG(r) == "CEN") cen = r;
    // 0 means not found; stopping here keeps it from serving as an index into the 1-based tables
    // below.
    ASSERT_GT(nuc1, 0);
    ASSERT_GT(cen, 0);
    for (int32_t w : {1, 26, 52}) {
      EXPECT_FLOAT_EQ(energiasPalierBloque.EnergiaPalier(1, nuc1, w), 0.45f);
      EXPECT_EQ(energiasPalierBloque.EnergiaPalier(2, nuc1, w), 0.0f);
      EXPECT_FLOAT_EQ(tablaFdmimp.ValorSemana(w, cen), 0.03f);
      for (int32_t r = 1; r <= datosDemanda.NRG; ++r) {
        if (r != cen) {
          EXPECT_EQ(tablaFdmimp.ValorSemana(w, r), 0.0f);
        }
      }
    }
  }
  // Log ends the run log, so it must come after the last reader.
  const auto log = Log();
  // A clean run leaves the log without a line: every block of the readers goes to it.
  for (const auto& l : log) EXPECT_FALSE(HayError(l)) << l;
}

}  // namespace
}  // namespace vorda::prueba
