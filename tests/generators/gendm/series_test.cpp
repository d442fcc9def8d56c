// The year's blocks on the one-sector case worked by hand: hour h of every day is 0.08 h GW,
// plus the day after the last step spread over the 8736 step hours (24 GWh / 8736 h).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/ayudas.h"
#include "generators/gendm/gendm_interno.h"
#include "generators/gendm/gendm_prueba.h"

namespace vorda {
namespace {

using prueba::CasoGendm;

constexpr float kReparto = 24.0f / 8736.0f;  // day 365 over the steps

float Bloque(int w, int p, int s = 0) { return datosDemanda.DemandaBloque(w, p, 1, s); }

TEST_F(CasoGendm, BloquesOrdenadosTomanLasHorasMasAltas) {
  EscribirCasoMinimo();
  ASSERT_EQ(Correr(), 0);
  // Block 1: the seven hours 24 of the week; block 2: hours 16..23; block 3: hours 1..15.
  for (int w : {1, 26, 52}) {
    EXPECT_NEAR(Bloque(w, 1), 1.92f + kReparto, 2e-6f) << w;
    EXPECT_NEAR(Bloque(w, 2), 1.56f + kReparto, 2e-6f) << w;
    EXPECT_NEAR(Bloque(w, 3), 0.64f + kReparto, 2e-6f) << w;
  }
  // The year's energy to single precision: 8760 GWh in the 52 steps.
  double energia = 0;
  for (int w = 1; w <= 52; ++w) energia += 7.0 * Bloque(w, 1) + 56.0 * Bloque(w, 2) + 105.0 * Bloque(w, 3);
  EXPECT_NEAR(energia, 8760.0, 8760.0 * 2e-6);
}

TEST_F(CasoGendm, OrdenDeHorasEstableQuedaParaElGeneradorEolico) {
  EscribirCasoMinimo();
  ASSERT_EQ(Correr(), 0);
  const auto& O = ordenHorasDemanda;
  EXPECT_EQ(O.NumeroAnios, 1);
  EXPECT_EQ(O.Anios(1), 2027);
  // Equal demands keep chronological order: the hours 24 of days 1..7, then the hours 23.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(O.HoraPosicion(1, k), 24.0f * k) << k;
  EXPECT_EQ(O.HoraPosicion(1, 8), 23.0f);
  EXPECT_EQ(O.HoraPosicion(1, 168 + 1), 168.0f + 24.0f);  // week 2 begins with its own hours
  EXPECT_EQ(O.HoraPosicion(1, 8760), 8760.0f);            // positions after the steps: their own hour
  EXPECT_EQ(O.HoraPosicion(1, 8761), 0.0f);
  // Blocks of the hours; the day after the steps takes the blocks of a week before.
  const auto& B = horasDemanda.BloqueHora;
  EXPECT_EQ(B(24, 1), 1);
  EXPECT_EQ(B(23, 1), 2);
  EXPECT_EQ(B(16, 1), 2);
  EXPECT_EQ(B(15, 1), 3);
  EXPECT_EQ(B(24, 365), 1);
  EXPECT_EQ(B(1, 365), 3);
}

TEST_F(CasoGendm, PuntaForzadaLlevaElMaximoAPdmprv) {
  // Mean 1 GW, peak 1.92 GW: a forecast peak of 2400 MW maps T to alpha T + beta with
  // alpha = 1.4 / 0.92 and beta = 2.4 - 1.92 alpha; the day after the steps still sums 24 GWh.
  EscribirCasoMinimo("PDMPRV = 2400.0");
  ASSERT_EQ(Correr(), 0);
  const double alfa = 1.4 / 0.92, beta = 2.4 - 1.92 * alfa;
  EXPECT_NEAR(Bloque(1, 1), 2.4 + kReparto, 5e-6);
  EXPECT_NEAR(Bloque(1, 2), alfa * 1.56 + beta + kReparto, 5e-6);
  EXPECT_NEAR(Bloque(1, 3), alfa * 0.64 + beta + kReparto, 5e-6);
  // Below the mean demand nothing is forced.
  EscribirCasoMinimo("PDMPRV = 900.0");
  ASSERT_EQ(Correr(), 0);
  EXPECT_NEAR(Bloque(1, 1), 1.92f + kReparto, 2e-6f);
}

TEST_F(CasoGendm, HorasFijasDelDiaConTresYCuatroBloques) {
  // Three blocks by the hour of day: 19..23 (mean hour 21), 6..18 (12), 1..5 and 24 (6.5).
  EscribirCasoMinimo("NHE = 35, 91, 42, BMONOT = 0");
  ASSERT_EQ(Correr(), 0);
  EXPECT_NEAR(Bloque(1, 1), 0.08f * 21 + kReparto, 2e-6f);
  EXPECT_NEAR(Bloque(1, 2), 0.08f * 12 + kReparto, 2e-6f);
  EXPECT_NEAR(Bloque(1, 3), 0.08f * 6.5f + kReparto, 2e-6f);
  // Four blocks: the evening in block 2, less the 7 highest evening hours (the hours 23), which
  // make block 1; the day in block 3, the night in block 4.
  EscribirCasoMinimo("NPO = 4, NHE = 7, 28, 91, 42, BMONOT = 0");
  ASSERT_EQ(Correr(), 0);
  EXPECT_NEAR(Bloque(1, 1), 0.08f * 23 + kReparto, 2e-6f);
  EXPECT_NEAR(Bloque(1, 2), 0.08f * (19 + 20 + 21 + 22 + 23) * 7 / 28 - 0.08f * 23 * 7 / 28 + 5 * kReparto * 7 / 28 -
                                kReparto * 7 / 28,
              4e-6f);
  EXPECT_NEAR(Bloque(1, 3), 0.08f * 12 + kReparto, 2e-6f);
  EXPECT_NEAR(Bloque(1, 4), 0.08f * 6.5f + kReparto, 2e-6f);
}

TEST_F(CasoGendm, SeriesAleatoriasSiguenLaTablaDesdeSuPrimerNumero) {
  // One region of deviation XDMSIG: series 1 of weeks 1, 2, 3 takes the first three draws.
  EscribirCasoMinimo("NZD = 2, XDMSIG = 0.1");
  ASSERT_EQ(Correr(), 0);
  EXPECT_FLOAT_EQ(datosDemanda.DesvioRegion(1), 0.1f);
  int32_t estado = 0;
  for (int s = 1; s <= 2; ++s)
    for (int w = 1; w <= 52; ++w) {
      const float z = CalcularDesvioNormal(estado);
      const float f = static_cast<float>(1.0 + static_cast<double>(z) * 0.1f);
      for (int p = 1; p <= 3; ++p) ASSERT_EQ(Bloque(w, p, s), Bloque(w, p) * f) << s << " " << w << " " << p;
    }
  // The table's first numbers 0.186, 0.624, 0.751 read through the deciles.
  EXPECT_NEAR(Bloque(1, 1, 1) / Bloque(1, 1) - 1, -0.09016f, 1e-6f);
  EXPECT_NEAR(Bloque(2, 1, 1) / Bloque(2, 1) - 1, 0.03148f, 1e-6f);
  EXPECT_NEAR(Bloque(3, 1, 1) / Bloque(3, 1) - 1, 0.06832f, 1e-6f);
}

TEST_F(CasoGendm, RegionesJuntasUsanUnSorteoPorSemana) {
  EscribirCasoMinimo("NRG = 2, ARG = 'AAA', 'BBB', NSR = 2, ASR = 'S1', 'S2', ARGSR = 'AAA', 'BBB', "
                     "XDMSIG = 0.1, 0.2, NZD = 1, BSORTO = 1");
  std::string perfil = prueba::LeerArchivo("pdmtyp");
  perfil += "S2" + perfil.substr(perfil.find("S1") + 2);
  prueba::EscribirArchivo("pdmtyp", perfil);
  prueba::EscribirArchivo("edm", "titulo\nS1 2027 8760.\nS2 2027 8760.\n");
  ASSERT_EQ(Correr(), 0);
  const auto& D = datosDemanda;
  const float r1 = D.DemandaBloque(1, 1, 1, 1) / D.DemandaBloque(1, 1, 1, 0) - 1;
  const float r2 = D.DemandaBloque(1, 1, 2, 1) / D.DemandaBloque(1, 1, 2, 0) - 1;
  EXPECT_NEAR(r1 / 0.1f, r2 / 0.2f, 1e-5f);
  EXPECT_NEAR(r1, -0.09016f, 1e-6f);
}

TEST_F(CasoGendm, FactoresSemanalesDelCaminoMensual) {
  // The monthly path reads "fact": position 0 is 0, so week 3 is multiplied by 1.1 in every block.
  EscribirCasoMinimo("BMOENE = 1");
  prueba::EscribirArchivo("esrmo", "titulo\nS1 2027 744. 672. 744. 720. 744. 720. 744. 744. 720. 744. 720. 744.\n");
  std::string fila = "DEM TOT 2027 0.0 0.0 0.0 0.1";
  for (int w = 4; w <= 52; ++w) fila += " 0.0";
  prueba::EscribirArchivo("fact", "titulo\nGAS TOT 2027 53*0.5\n" + fila + "\n");
  ASSERT_EQ(Correr(), 0);
  // January's energy is 744 GWh: the same 1 GW hours as the annual energy gives.
  EXPECT_NEAR(Bloque(2, 1), 1.92f + kReparto, 5e-6f);
  EXPECT_NEAR(Bloque(3, 1), (1.92f + kReparto) * 1.1f, 5e-6f);
  EXPECT_NEAR(Bloque(3, 3), (0.64f + kReparto) * 1.1f, 5e-6f);
}

TEST_F(CasoGendm, CaminoMensualLlevaCadaMesASuEnergia) {
  // Monthly energies twice those of the flat year, and position 0 of "fact" at 0.5: each month
  // sums to its energy times 1.5, so every hour is 3 times 0.08 h.
  EscribirCasoMinimo("BMOENE = 1");
  prueba::EscribirArchivo("esrmo", "titulo\nS1 2027 1488. 1344. 1488. 1440. 1488. 1440. 1488. 1488. 1440. 1488. 1440. 1488.\n");
  prueba::EscribirArchivo("fact", "titulo\nDEM TOT 2027 0.5 52*0.0\n");
  ASSERT_EQ(Correr(), 0);
  double enero = 0;
  for (int d = 1; d <= 31; ++d)
    for (int h = 1; h <= 24; ++h) enero += sectoresDemanda.DemandaHorariaSector(h, d, 1);
  // The steps spread day 365 (3 x 24 GWh) after the scaling.
  EXPECT_NEAR(enero, 1488.0 * 1.5 + 31 * 24 * 3 * kReparto, 1e-2);
  EXPECT_NEAR(Bloque(10, 1), 3 * (1.92f + kReparto), 1e-5f);
}

}  // namespace
}  // namespace vorda
