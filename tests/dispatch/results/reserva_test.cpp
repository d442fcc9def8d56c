// The results of the reserve passes on hand-built solutions: failed passes, the peak-power pass
// against the week's own dispatch, the energy pass's balance, the hydro power by zone, and the
// deficit tables and lake check lines byte for byte. Two zones, "Z01" in reserve zone "R01" and
// "Z02" in none; load blocks of 100 and 68 hours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "dispatch/results/resultados_semana.h"
#include "dispatch/results/semana_resultados.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "solver/orimal.h"

namespace vorda::prueba {
namespace {

constexpr int32_t W = kSemana;
const ResultadosReserva& RR = resultadosReserva;

class Reserva : public EnSemanaResultados {
 protected:
  void SetUp() override {
    EnSemanaResultados::SetUp();
    IniciarSemana({100, 68}, 2);
    FijarReservas({"R01"}, {1, 0});
  }
  // A mark in the run log, and the log's lines after it.
  static void Marcar() { EscribirDirectoLog(kMarca); }
  std::vector<std::string> LogTrasMarca() {
    const auto log = Log();
    auto i = std::find(log.begin(), log.end(), kMarca);
    return i == log.end() ? log : std::vector<std::string>(i + 1, log.end());
  }
  static constexpr const char* kMarca = "-- marca --";
  std::string ControlLagos() {
    textio::Cerrar(368);
    return LeerArchivo("fort.368");
  }
};

// A failed pass keeps zeros for its week and marks it; it writes nothing. Another tag changes
// nothing.
TEST_F(Reserva, PasadasFallidas) {
  AgregarLago("LAG", {500.0f}, {120.5f});
  ResultadosReserva& R = resultadosReserva;
  R.ConsumoReservaEnergia(W, 1, 3) = -5.0f;
  R.ConsumoReservaEnergia(W + 1, 1, 3) = 4.0f;
  R.PotenciaTermicaReservaPico(W, 2, 1) = 0.7f;
  R.PotenciaTermicaReservaPico(W + 1, 2, 1) = 0.7f;
  R.PotenciaHidroReservaPico(W, 1, 5) = 0.3f;
  Marcar();

  ExtraerResultadosReserva('X', -1);
  EXPECT_EQ(RR.ConsumoReservaEnergia(W, 1, 3), -5.0f);
  EXPECT_EQ(RR.PotenciaTermicaReservaPico(W, 2, 1), 0.7f);
  EXPECT_EQ(RR.SemanaFallidaReservaPico(W) + RR.SemanaFallidaReservaEnergia(W), 0);

  ExtraerResultadosReserva('E', -1);
  EXPECT_EQ(RR.ConsumoReservaEnergia(W, 1, 3), 0.0f);
  EXPECT_EQ(RR.ConsumoReservaEnergia(W + 1, 1, 3), 4.0f);
  EXPECT_EQ(RR.SemanaFallidaReservaEnergia(W), 1);
  EXPECT_EQ(RR.SemanaFallidaReservaPico(W), 0);
  EXPECT_EQ(RR.PotenciaTermicaReservaPico(W, 2, 1), 0.7f);

  ExtraerResultadosReserva('P', -1);
  EXPECT_EQ(RR.PotenciaTermicaReservaPico(W, 2, 1), 0.0f);
  EXPECT_EQ(RR.PotenciaTermicaReservaPico(W + 1, 2, 1), 0.7f);
  EXPECT_EQ(RR.PotenciaHidroReservaPico(W, 1, 5), 0.0f);
  EXPECT_EQ(RR.SemanaFallidaReservaPico(W), 1);

  EXPECT_EQ(LogTrasMarca(), std::vector<std::string>{});
  EXPECT_FALSE(ExisteArchivo("fort.368"));
}

// The peak-power pass on the week's own solution gives the week's thermal power by type and
// zone, a park's and a base arc's included; any tag but "E" is a peak-power pass, and a solved
// pass leaves its week's failure mark.
TEST_F(Reserva, PasadaDePicoSobreLaSolucionDeLaSemana) {
  AgregarMaquina(1, 2.0f, 0.1f, 1, {40.0f, 13.6f});
  AgregarMaquina(1, 1.0f, 0.0f, 2, {10.0f, 0.0f}, 16.8f);
  AgregarMaquina(2, 1.0f, 0.0f, 2, {30.0f, 0.0f});  // no reserve zone
  AgregarMaquina(1, 1.5f, 0.05f, 3, {7.0f, 1.0f}, 3.3f);
  AgregarParque(1, 2, {5.0f, 3.4f}, AgregarCombustible("UEO", 0, 1.0f), 8.4f);
  ExtraerResultadosSemana();
  resultadosReserva.SemanaFallidaReservaPico(W) = 1;
  for (char etiqueta : {'P', 'Q'}) {
    resultadosReserva.PotenciaTermicaReservaPico.Llenar(0.0f);
    ExtraerResultadosReserva(etiqueta, 5);
    for (int32_t zt = 1; zt <= 25; ++zt)
      for (int32_t t = 1; t <= 5; ++t)
        EXPECT_EQ(RR.PotenciaTermicaReservaPico(W, t, zt), resultadosCronica.PotenciaTipoZona(W, t, zt)) << t << " " << zt;
  }
  EXPECT_FLOAT_EQ(RR.PotenciaTermicaReservaPico(W, 2, 1), 0.2f + 0.05f);
  EXPECT_EQ(RR.SemanaFallidaReservaPico(W), 1);
}

// The energy pass adds its pairs' energies to the week's balance, which started at minus the
// week's: the same solution leaves 0; the park's pairs and a zone without reserve are left out.
TEST_F(Reserva, PasadaDeEnergia) {
  parametrosCorrida.KHRESE = 1;
  const int32_t car = AgregarCombustible("CAR", 2, 1.0f, 2);
  const int32_t gas = AgregarCombustible("GNA", 1, 1.0f, 1);
  const int32_t m1 = AgregarMaquina(1, 2.0f, 0.0f, 1, {0.0f, 0.0f});
  const int32_t m2 = AgregarMaquina(2, 1.0f, 0.0f, 1, {0.0f, 0.0f});
  const int32_t n1 = AgregarCupla(m1, car, 6.0f);
  const int32_t n2 = AgregarCupla(m1, gas, 2.0f);
  AgregarCupla(m2, car, 9.0f);
  AgregarParque(1, 2, {0.0f, 0.0f}, AgregarCombustible("UEO", 0, 1.0f, 4), 8.4f);
  ExtraerResultadosSemana();
  EXPECT_FLOAT_EQ(RR.ConsumoReservaEnergia(W, 1, 2), -3.0f);
  EXPECT_FLOAT_EQ(RR.ConsumoReservaEnergia(W, 1, 1), -1.0f);

  ExtraerResultadosReserva('E', 0);
  EXPECT_EQ(RR.ConsumoReservaEnergia(W, 1, 2), 0.0f);
  EXPECT_EQ(RR.ConsumoReservaEnergia(W, 1, 1), 0.0f);
  EXPECT_EQ(RR.ConsumoReservaEnergia(W, 1, 4), 0.0f);

  // A pass that burns 7 GWh of coal and no gas: 4 GWh more coal and 1 GWh less gas than the week.
  ExtraerResultadosSemana();
  problemaLP.XRP(indicesProblemaLP.IACUP(n1)) = 14.0f;
  problemaLP.XRP(indicesProblemaLP.IACUP(n2)) = 0.0f;
  ExtraerResultadosReserva('E', 0);
  EXPECT_FLOAT_EQ(RR.ConsumoReservaEnergia(W, 1, 2), 4.0f);
  EXPECT_FLOAT_EQ(RR.ConsumoReservaEnergia(W, 1, 1), -1.0f);
}

// The hydro power of each zone's plants in the peak-power pass, a pumping plant negative; a plant
// of a zone without reserve is left out. The pass's flows stay in CaudalCentralBloque.
TEST_F(Reserva, PotenciaHidroDeLaPasadaDePico) {
  IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t lago = AgregarCentral(1, 2.0f, 0.1f);
  HacerLago(lago);
  I.IAMOD(lago, 1) = Arco(60.0f);
  I.IAMOD(lago, 2) = Arco(40.8f);
  const int32_t bomba = AgregarCentral(1, 1.0f, 0.1f, true);
  HacerLago(bomba);
  I.IAMOD(bomba, 1) = Arco(20.0f);
  I.IAMOD(bomba, 2) = Arco(0.0f);
  const int32_t otra = AgregarCentral(2, 1.0f, 0.0f);
  HacerOtra(otra);
  I.IAMOD(otra, 1) = Arco(84.0f);
  ExtraerResultadosReserva('P', 0);
  // 0.9 x 2 x 0.6 and -1.1 x 1 x 0.2.
  EXPECT_FLOAT_EQ(RR.PotenciaHidroReservaPico(W, 1, 1), 1.08f - 0.22f);
  EXPECT_FLOAT_EQ(RR.PotenciaHidroReservaPico(W, 1, 2), 1.08f);
  for (int32_t zt = 2; zt <= 25; ++zt) EXPECT_EQ(RR.PotenciaHidroReservaPico(W, zt, 1), 0.0f) << zt;
  EXPECT_FLOAT_EQ(resultadosCronica.CaudalCentralBloque(lago, 2), 0.6f);
  EXPECT_FLOAT_EQ(resultadosCronica.CaudalCentralBloque(otra, 2), 0.5f);
}

// The deficit tables of the peak-power pass (four load blocks, two of which the week lacks) and
// the lake check lines of both passes.
TEST_F(Reserva, TablasDeDeficitYControlDeLagos) {
  datosSistema.ASS(1) = "AAA";
  datosSistema.ASS(2) = "BBB";
  IndicesProblemaLP& I = indicesProblemaLP;
  I.IGDEF(1, 1, 1) = Grupo(1.0f, 5.0f);
  I.IGDEF(2, 1, 1) = Grupo(0.5f, 2.0f);
  I.IGDEF(1, 1, 2) = Grupo(0.68f, 6.8f);
  I.IGDEF(2, 1, 2) = Grupo(0.0f, 3.4f);
  resultadosCronica.PotenciaDeficit(W, 1, 1) = 0.0123f;
  AgregarLago("LAG", {500.0f}, {120.5f});
  volumenesEmbalses.VE(W, 1, kCronica) = 100.25f;
  Marcar();

  ExtraerResultadosReserva('P', 0);
  std::vector<std::string> esperado;
  const std::string cab[] = {" izz  2 ite  3  bh  1", " izz  2 ite  3  bh  2", " izz  2 ite  3  bh  3",
                             " izz  2 ite  3  bh  4"};
  // Block 1: bounds 5 and 2 over 100 h x 0.001; the zone's deficit 1 / 100. Block 2: 6.8 and 3.4
  // over 68 h x 0.001; 0.68 / 68. Blocks 3 and 4 have no groups and no hours.
  const std::vector<std::vector<std::string>> campos = {
      {"       50.       20.", "      12.3", "      10.0", "         1         2"},
      {"      100.       50.", "       0.0", "      10.0", "         3         4"},
      {"        0.        0.", "       0.0", "       0.0", "         0         0"},
      {"        0.        0.", "       0.0", "       0.0", "         0         0"}};
  for (int32_t b = 0; b < 4; ++b) {
    esperado.push_back(cab[b] + "Fal.ass        AAA       BBB");
    esperado.push_back(cab[b] + "js0ede  " + campos[b][3]);
    esperado.push_back(cab[b] + "Fal.Xiss" + campos[b][0]);
    esperado.push_back(cab[b] + "Fal.           R01");
    esperado.push_back(cab[b] + "Fal.des." + campos[b][1]);
    esperado.push_back(cab[b] + "Fal.res." + campos[b][2]);
  }
  // The energy pass writes its lake lines only.
  ExtraerResultadosReserva('E', 0);
  EXPECT_EQ(LogTrasMarca(), esperado);

  const std::string linea = "2027   2  3 LAG  120.500   100.250   -20.250 \n";
  EXPECT_EQ(ControlLagos(), linea + linea);
}

}  // namespace
}  // namespace vorda::prueba
