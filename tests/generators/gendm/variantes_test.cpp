// The agents variant, the temperature-driven series and the history files, each on the
// one-sector case worked by hand (hour h of every day 0.08 h GW) with a fixture of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "records/caso.h"
#include "generators/gendm/gendm_interno.h"
#include "generators/gendm/gendm_prueba.h"

namespace vorda {
namespace {

using prueba::CasoGendm;

constexpr float kReparto = 24.0f / 8736.0f;

TEST_F(CasoGendm, AgentesRepartenSusEnergiasPorParticipacion) {
  // Agent A1 owns two sectors of 60 % and 40 %: the annual energy 8760 and the monthly 744 of
  // January are split so; "agfact" row 1 raises every month by 5 %.
  EscribirCasoMinimo("KAGENTES = 1, BMOENE = 1, KPDEMBH = 1");
  CopiarFixture("agentes");
  ASSERT_EQ(Correr(), 0);
  const auto& A = agentesDemanda;
  EXPECT_EQ(parametrosGendm.NSR, 2);
  EXPECT_EQ(A.NumeroAgentes, 1);
  EXPECT_EQ(A.SectoresAgente(1), 2);
  EXPECT_FLOAT_EQ(sectoresDemanda.EnergiaAnualSector(1, 1), 5256.0f);
  EXPECT_FLOAT_EQ(sectoresDemanda.EnergiaAnualSector(1, 2), 3504.0f);
  EXPECT_FLOAT_EQ(entradasAnuales.EnergiaMensualSector(1, 1), static_cast<float>(446.4f * 1.05));
  EXPECT_FLOAT_EQ(entradasAnuales.EnergiaMensualSector(1, 2), static_cast<float>(297.6f * 1.05));
  // The two sectors together are the one sector of the plain case, 5 % higher.
  EXPECT_NEAR(datosDemanda.DemandaBloque(10, 1, 1, 0), 1.05f * (1.92f + kReparto), 1e-5f);
  // rPDEMBH shows the agent's block 1 in MW: its 7 hours' energy / (7 x 0.001) for series 1.
  const auto r = prueba::LineasArchivo("report/C007_2027rPDEMBH.CSV");
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[1].substr(0, 26), "007;2027; 1;A1      ;AAA;1");
}

TEST_F(CasoGendm, SeriesPorTemperatura) {
  // T = 2 in every week: factor ((2 a T + b)(T - r)) / d = 0.1 x 2 = 0.2; above the threshold 1
  // the peak block's hours take 1 + 0.5 as well. The mean stays the temperature-free one.
  EscribirCasoMinimo("BADETE = 2, NZD = 1");
  CopiarFixture("temperatura");
  ASSERT_EQ(Correr(), 0);
  const auto& D = datosDemanda;
  for (int w : {1, 30}) {
    EXPECT_NEAR(D.DemandaBloque(w, 1, 1, 0), 1.92f + kReparto, 2e-6f);
    EXPECT_NEAR(D.DemandaBloque(w, 1, 1, 1), 1.2f * 1.5f * (1.92f + kReparto), 1e-5f);
    EXPECT_NEAR(D.DemandaBloque(w, 2, 1, 1), 1.2f * (1.56f + kReparto), 1e-5f);
    EXPECT_NEAR(D.DemandaBloque(w, 3, 1, 1), 1.2f * (0.64f + kReparto), 1e-5f);
  }
  EXPECT_EQ(modeloTemperatura.TemperaturaSerie(1, 0, 7), 2.0f);  // the mean over the one series
  EXPECT_EQ(temperaturasDemanda.Temperatura(1, 1, 7), 2.0f);     // left for the main model
}

TEST_F(CasoGendm, HistoricoSumaALaRegionComahue) {
  // 2005 with five blocks: each week's two lines of the layout (3X,4F10.3) give 1, 2, 3, 4 and 5.
  EscribirCasoMinimo("LDADEB = 050101, NPO = 5, NHE = 7, 28, 28, 56, 49, BOPTIM = 1, COMAHUE = 'AAA'");
  prueba::EscribirArchivo("edm", "titulo\nS1 2005 8760.\n");
  CopiarFixture("historico");
  ASSERT_EQ(Correr(), 0);
  const auto& D = datosDemanda;
  const float base[] = {0.08f * 24, 0.08f * 21.5f, 0.08f * 17.5f, 0.08f * 11.5f, 0.08f * 4};
  for (int w : {1, 52})
    for (int p = 1; p <= 5; ++p) EXPECT_NEAR(D.DemandaBloque(w, p, 1, 0), base[p - 1] + kReparto + p, 5e-6f) << p;

  // A short file is reported and adds nothing.
  prueba::EscribirArchivo("dmtr5", "    1\n   " + std::string("     1.000") + "\n");
  ASSERT_EQ(Correr(), 0);
  EXPECT_NEAR(D.DemandaBloque(1, 1, 1, 0), base[0] + kReparto, 5e-6f);
  bool visto = false;
  for (const auto& l : Log())
    visto = visto || l == "GENDM: 'dmtr5' termina en la linea 2 sin sus 52 semanas: el historico del anio no se suma.";
  EXPECT_TRUE(visto);
}

}  // namespace
}  // namespace vorda

namespace vorda::prueba {
namespace {

// Outside the agents variant every sector is its own agent, so up to 300 agents: the agent
// tables hold the sectors' limit, not the agents variant's 200.
TEST_F(CasoGendm, MoreSectorsThanTheAgentsVariantAllowsEachAreTheirOwnAgent) {
  auto nombre = [](int s) { return "S" + std::to_string(s); };
  std::string g = " &PGENDM NAN = 1, LDADEB = 270101, NTY = 1, JTYOR = 7*1, JTYSL = 1, JTYFE = 1,\n NRG = 1, ARG = 'AAA',\n";
  g += " NSR = 250,\n ASR = ";
  for (int s = 1; s <= 250; ++s) g += "'" + nombre(s) + "', ";
  g += "\n ARGSR = 250*'AAA', LDACNX = 250*0, XDMTYP = 250*0.0, XDMSIG = 250*0.0, BTSEAN = 0, NSA = 1, JSADEB = 1,\n"
       " LDAFE = 150*0, LDASL = 150*0, NTE = 52, NPO = 3, NHE = 7, 56, 105, NZD = 2, BCOUPE = 0, BMOENE = 0,\n"
       " PDMPRV = 0.0, XDMPRV = 0.0, BADETE = 0, BMONOT = 1, BSORTO = 0, BLOHOR = 24*'v', BOPTIM = 0,\n"
       " COMAHUE = 'AAA', KHIMPBH = 0, KHIMPZLK = 0, KAGENTES = 0, KPDEMBH = 1, ARGTEMPHI = 30*0 /\n";
  EscribirArchivo("pgendm", g);
  EscribirArchivo("pvorda", " &PVORDA JANDEB = 2027, JANFIN = 2027, JTEDEB = 1, JTEFIN = 52, NZZ = 2 /\n");
  std::string p = "titulo\n";
  for (int s = 1; s <= 250; ++s) {
    p += nombre(s) + " UNO NUL";
    for (int h = 1; h <= 24; ++h) p += " 1";
    p += "\n";
  }
  EscribirArchivo("pdmtyp", p);
  EscribirArchivo("tsean", "titulo\n");
  std::string e = "titulo\n";
  for (int s = 1; s <= 250; ++s) e += nombre(s) + " 2027 87.6\n";
  EscribirArchivo("edm", e);
  EscribirArchivo("esrmo", "titulo\n");
  EscribirArchivo("fact", "titulo\n");
  ReportesActivos = true;
  ASSERT_EQ(Correr(1), 0);
  EXPECT_EQ(agentesDemanda.NumeroAgentes, 250);

  // Each sector: 87.6 GWh flat over 365 days is 10 MW an hour, and day 365 spread over the 8736
  // step hours makes it 10 (1 + 24 / 8736) = 10.0275 MW in every block of 7, 56 and 105 hours;
  // no deviation, so both series are the mean. Block 4 is no block with three: its row is 0.
  // Rows: series 1..2, agents 1..250, blocks 1..4, after the header.
  const auto r = LineasArchivo("report/C001_2027rPDEMBH.CSV");
  ASSERT_EQ(r.size(), 1u + 2u * 250u * 4u);
  const double media = 10.0 * (1.0 + 24.0 / 8736.0);
  for (int z : {1, 2})
    for (int a : {200, 201, 250})
      for (int b = 1; b <= 4; ++b) {
        const std::string& fila = r[1 + ((z - 1) * 250 + (a - 1)) * 4 + (b - 1)];
        char inicio[32];
        const int largo = std::snprintf(inicio, sizeof inicio, "001;2027;%2d;%-8s;AAA;%d;", z, nombre(a).c_str(), b);
        SCOPED_TRACE(inicio);
        ASSERT_EQ(fila.substr(0, largo), inicio);
        std::vector<std::string> semanas;
        for (std::size_t i = largo, j; (j = fila.find(';', i)) != std::string::npos; i = j + 1)
          semanas.push_back(fila.substr(i, j - i));
        ASSERT_EQ(semanas.size(), 52u);
        for (const auto& v : semanas) {
          ASSERT_EQ(v.size(), 13u);
          EXPECT_NEAR(std::stod(v), b <= 3 ? media : 0.0, 1e-3) << "the value, to its three decimals";
        }
      }
}

}  // namespace
}  // namespace vorda::prueba
