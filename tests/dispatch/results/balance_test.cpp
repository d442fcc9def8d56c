// The power balance table of a hand-built solution, byte for byte: two zones "MER" and "AAA", two
// load blocks of 100 and 68 hours, two thermal units (one with a base arc), a park, a line, an
// interconnection, a TS entry, three deficit tranches, a lake plant and a pumping plant, and the
// excess arcs. Every value worked by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/results/resultados_semana.h"
#include "dispatch/results/semana_resultados.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "support/casos.h"

namespace vorda::prueba {
namespace {

const std::string kCabecera =
    " izz   se   bh        pth         phy         pim         pex         ppe          ptd         pts"
    "         pde         Bal        ccmer";

struct CasoBalance {
  const char* nombre;
  int32_t modo;
  const char* codigo;  // the first zone's code
  std::vector<std::string> filas;
};
void PrintTo(const CasoBalance& c, std::ostream* os) { *os << c.nombre; }

class Balance : public EnSemanaResultados, public testing::WithParamInterface<CasoBalance> {
 protected:
  void SetUp() override {
    EnSemanaResultados::SetUp();
    IniciarSemana({100, 68}, 2);
    datosSistema.ASS(2) = "AAA";
    FijarDemanda(1, {1.0f, 0.5f});
    FijarDemanda(2, {0.2344f, 0.1f});
    FijarDual(1, 1, 0.0125);
    FijarDual(1, 2, 0.02);
    FijarDual(2, 1, 0.5);
    FijarDual(2, 2, 0.5);
    // 1.1844 and 1.0 GW; 16.8 / 2 / 168 = 0.05 GW in each block, half of it auxiliaries.
    AgregarMaquina(1, 1.0f, 0.0f, 1, {118.44f, 68.0f});
    AgregarMaquina(1, 2.0f, 0.5f, 1, {0.0f, 0.0f}, 16.8f);
    AgregarParque(1, 1, {50.0f, 50.0f}, AgregarCombustible("UEO", 0, 1.0f), 100.0f);
    IndicesProblemaLP& I = indicesProblemaLP;
    // A net 6 GWh at 5 % in block 1; equal flows in block 2.
    bloquesSemana.NumLineas = 1;
    datosSistema.XPELI(1) = 0.05f;
    I.IALIN1(1, 1) = Arco(10.0f);
    I.IALIN2(1, 1) = Arco(4.0f);
    I.IALIN1(1, 2) = Arco(5.0f);
    I.IALIN2(1, 2) = Arco(5.0f);
    datosInterconexion.NCX = 1;
    I.IGIMP1(1, 1) = Grupo(20.0f);
    I.IAEXP1(1, 2) = Arco(6.8f);
    datosPardef.NTS = 1;
    I.IATS(1, 1) = Arco(5.0f);
    I.IATS(1, 2) = Arco(0.0f);
    datosPardef.NDE = 3;
    for (int32_t d = 1; d <= 3; ++d) I.IGDEF(1, d, 1) = Grupo(static_cast<float>(d));
    // 0.5 hm3 per hour at 2 GW per unit and 10 % losses; the pump takes 0.2 in block 2.
    const int32_t lago = AgregarCentral(1, 2.0f, 0.1f);
    HacerLago(lago);
    I.IAMOD(lago, 1) = Arco(50.0f);
    I.IAMOD(lago, 2) = Arco(34.0f);
    const int32_t bomba = AgregarCentral(1, 1.0f, 0.1f, true);
    HacerLago(bomba);
    I.IAMOD(bomba, 1) = Arco(0.0f);
    I.IAMOD(bomba, 2) = Arco(13.6f);
    I.IAEXC(1, 1) = Arco(9.0f, -8);
    I.IAEXC(1, 2) = Arco(0.0f, -8);
    I.IAEXC(2, 1) = Arco(0.0f, -8);
    I.IAEXC(2, 2) = Arco(3.4f, 0);
  }
};

TEST_P(Balance, TablaDelBalanceDePotencias) {
  const CasoBalance& c = GetParam();
  datosSistema.ASS(1) = c.codigo;
  EscribirBalanceZonas(c.modo);
  std::vector<std::string> esperado{kCabecera};
  for (const auto& f : c.filas) esperado.push_back(f);
  EXPECT_EQ(LogAnual(), esperado);
  // The flows of the lists' plants stay for the extraction to rewrite.
  EXPECT_FLOAT_EQ(resultadosCronica.CaudalCentralBloque(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(resultadosCronica.CaudalCentralBloque(1, 2), 0.5f);
  EXPECT_FLOAT_EQ(resultadosCronica.CaudalCentralBloque(2, 2), 0.2f);
}

// Block 1: pth 1.1844 + 0.05; phy 2 x 0.5; pim 0.2; ppe 0.025 + 0.003 + 0.1; ptd 1.0 + 0.2344;
// pts 0.05; pde (1 + 2 + 3) / 100, or the first tranche alone in mode 2.
// Block 2: pth 1.0 + 0.05; phy 1.0 - 0.2; pex 0.1; ppe 0.025 + 0.1 - 0.02 + 0.05; ptd 0.6.
const std::string kFila2 =
    "    2    3    2       1050.        800.          0.        100.        155.        600.          0."
    "          0.        995.";

INSTANTIATE_TEST_SUITE_P(
    Balance, Balance,
    testing::Values(
        CasoBalance{"ModoNormal", 1, "MER",
                    {"    2    3    1       1234.       1000.        200.          0.        128.       1234.         50."
                     "         60.       1182.     12.5000",
                     kFila2 + "     20.0000"}},
        CasoBalance{"ModoCapacidad", 3, "MER",
                    {"    2    3    1       1234.       1000.        200.          0.        128.       1234.         50."
                     "         60.       1182.     12.5000",
                     kFila2 + "     20.0000"}},
        CasoBalance{"ModoReservaPico", 2, "MER",
                    {"    2    3    1       1234.       1000.        200.          0.        128.       1234.         50."
                     "         10.       1132.     12.5000",
                     kFila2 + "     20.0000"}},
        CasoBalance{"SinMER", 1, "MEX",
                    {"    2    3    1       1234.       1000.        200.          0.        128.       1234.         50."
                     "         60.       1182.      0.0000",
                     kFila2 + "      0.0000"}}),
    NombreDeCaso());

// With two zones coded "MER" the last one's dual is shown.
TEST_F(Balance, ElUltimoMERGana) {
  datosSistema.ASS(1) = "MER";
  datosSistema.ASS(2) = "MER";
  EscribirBalanceZonas(1);
  const auto log = LogAnual();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].substr(log[1].size() - 12), "    500.0000");
}

}  // namespace
}  // namespace vorda::prueba
