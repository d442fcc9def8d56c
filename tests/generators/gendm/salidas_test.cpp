// The interface block, "sdemt", the reports' rows and the frame of the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/consola.h"
#include "entries/drivers.h"
#include "generators/gendm/gendm.h"
#include "generators/gendm/gendm_interno.h"
#include "generators/gendm/gendm_prueba.h"
#include "support/consola_captura.h"

namespace vorda {
namespace {

using prueba::CasoGendm;
using prueba::LeerArchivo;
using prueba::LineasArchivo;

bool EmpiezaCon(const std::string& linea, const std::string& inicio) { return linea.rfind(inicio, 0) == 0; }

bool Contiene(const std::vector<std::string>& lineas, const std::string& l) {
  for (const auto& x : lineas)
    if (x == l) return true;
  return false;
}

TEST_F(CasoGendm, BloqueDelAnioEnInternosGendm) {
  EscribirCasoMinimo("NAN = 2, NZD = 1, XDMSIG = 0.1", "");
  prueba::EscribirArchivo("edm", "titulo\nS1 2027 8760.\nS1 2028 8760.\n");
  ASSERT_EQ(Correr(), 0);
  const auto l = LineasArchivo("internos/gendm");
  ASSERT_GE(l.size(), 7u);
  EXPECT_EQ(l[0], "         2027        2027        2028           0");
  EXPECT_EQ(l[1], "            1          52           3           1");
  EXPECT_EQ(l[2], "            7          56         105");
  EXPECT_EQ(l[3], "          168");
  EXPECT_EQ(l[4], "SINAAA");
  EXPECT_EQ(l[5], "   0.1000000    ");
  // Record 7: 52 x 3 x 1 x 2 values, the 52 of block 1 of the mean first; then the second year.
  std::string resto;
  std::size_t i = 6;
  for (; i < l.size() && l[i] != "         2028        2027        2028           0"; ++i) resto += l[i] + "\n";
  ASSERT_LT(i, l.size());
  const auto v = prueba::Valores(resto);
  ASSERT_EQ(v.size(), 312u);
  EXPECT_NEAR(std::stof(v[0]), 1.92f + 24.0f / 8736, 2e-6f);
  EXPECT_NEAR(std::stof(v[52]), 1.56f + 24.0f / 8736, 2e-6f);
  EXPECT_NEAR(std::stof(v[156]) / std::stof(v[0]), 1 - 0.09016f, 2e-6f);
}

TEST_F(CasoGendm, LineasDeSdemt) {
  // 168 hours of 1 GW a week in one region: the week's energy 168 with a trailing point.
  EscribirCasoMinimo();
  std::string perfil = "titulo\nS1 VER NUL";
  for (int h = 1; h <= 24; ++h) perfil += " 1000";
  prueba::EscribirArchivo("pdmtyp", perfil + "\n");
  prueba::EscribirArchivo("edm", "titulo\nS1 2027 8736.\n");  // the day after the steps adds 24
  ASSERT_EQ(Correr(), 0);
  const auto l = LineasArchivo("sdemt");
  ASSERT_EQ(l.size(), 1u);
  // 8736 GWh over 365 days and the day after the steps: each hour 8736 / 8760 + 24 x that / 8736,
  // which is 1 GW; every week 168 GWh, the year in 4 columns and the series in 3.
  std::string esperada = "2027\t  0\t";
  for (int w = 1; w <= 52; ++w) esperada += "        168.\t";
  EXPECT_EQ(l[0], esperada);
}

TEST_F(CasoGendm, FilasDeLosReportes) {
  EscribirCasoMinimo("NZD = 1, KHIMPZLK = 1, KPDEMBH = 1, KHIMPBH = 1, BLOHOR = 18*'v', 5*'p', 'x'");
  std::string perfil = "titulo\nS1 VER NUL";
  for (int h = 1; h <= 24; ++h) perfil += " 1000";
  prueba::EscribirArchivo("pdmtyp", perfil + "\n");
  prueba::EscribirArchivo("edm", "titulo\nS1 2027 8760.\n");
  ReportesActivos = true;
  ASSERT_EQ(Correr(7), 0);
  // siniDM.csv: the title, the years, the blocks.
  EXPECT_EQ(LeerArchivo("report/siniDM.csv"),
            " XXX\n         2027           1        2027          52           1           1\n"
            "            7\n           56\n          105\n");
  // GENDM.CSV: per block a region row and a total row, then the energy row: 7 rows.
  const auto g = LineasArchivo("report/GENDM.CSV");
  ASSERT_EQ(g.size(), 7u);
  // 1 GW every hour and day 365 spread: 1000 (1 + 24 / 8736) MW.
  EXPECT_TRUE(EmpiezaCon(g[0], "007;        2027;           1;DEM;AAA;--;--;POT;MW;AAA;           1;       1002.747;"))
      << g[0];
  EXPECT_TRUE(EmpiezaCon(g[1], "007;        2027;           1;DEM;TOT;--;--;POT;MW;--;           1;")) << g[1];
  EXPECT_TRUE(EmpiezaCon(g[6], "007;        2027;           1;DEM;TOT;--;--;ENERGIA;GWh;--;           0;")) << g[6];
  // rPDEMBH: header, then blocks 1..4 of the one agent; block 4 is beyond NPO: zeros.
  const auto r = LineasArchivo("report/C007_2027rPDEMBH.CSV");
  ASSERT_EQ(r.size(), 5u);
  EXPECT_TRUE(EmpiezaCon(r[0], "CASO;ANIO;IZZ;AGENTE;   REG;BH;SE01;")) << r[0];
  EXPECT_EQ(r[0].substr(r[0].size() - 5), "SE52;");
  EXPECT_TRUE(EmpiezaCon(r[4], "007;2027; 1;S1      ;AAA;4;        0.000;        0.000;")) << r[4];
  // BLOHOR.CSV: 3 blocks x (3 "H" + 3 "%") rows and 3 "T" rows with block 4; the letter x is
  // counted in no class, so class 1 (p) has 35 hours a week and class 2 (r) none.
  const auto b = LineasArchivo("report/BLOHOR.CSV");
  ASSERT_EQ(b.size(), 1u + 18u + 3u);
  EXPECT_TRUE(EmpiezaCon(b[0], "A\xD1O \tBD14\tBD13\tTIPO\t")) << b[0];
  EXPECT_TRUE(EmpiezaCon(b[19], "2027\t 4\t 1\tT\t 35")) << b[19];
  EXPECT_TRUE(EmpiezaCon(b[20], "2027\t 4\t 2\tT\t  0")) << b[20];
  EXPECT_TRUE(EmpiezaCon(b[21], "2027\t 4\t 3\tT\t126\t")) << b[21];
  const auto bv = LineasArchivo("report/BLOHORV.CSV");
  ASSERT_EQ(bv.size(), 1u + 52u * 3u * 3u);
  EXPECT_EQ(bv[0], "A\xD1O\tSE\tBD14\tBD13\tPP\t");
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "GENDM: BLOHOR con la letra 'x', que no es p, r ni v: sus horas no se cuentan en ninguna clase."));
}

TEST_F(CasoGendm, ArchivoCorreGendmNoSaltaElPrograma) {
  prueba::EscribirArchivo("Corre_GENDM.NO", "");
  prueba::CapturarConsola();
  prueba::OlvidarConsola();
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(prueba::LlamadasConsola(), std::vector<std::string>{"GENDM: ---\r"});
  EXPECT_TRUE(prueba::ExisteArchivo("errGenDM363.sal"));
  EXPECT_FALSE(prueba::ExisteArchivo("internos/gendm"));
  EXPECT_TRUE(Contiene(Log(), "GENDM: ---"));
}

TEST_F(CasoGendm, NumeroDeCaso) {
  prueba::EscribirArchivo("Corre_GENDM.NO", "");
  datosCaso.caso = 7;
  EXPECT_EQ(Correr(0), 0);
  EXPECT_EQ(datosCaso.caso, 7);
  EXPECT_EQ(Correr(1234), 0);
  EXPECT_EQ(datosCaso.caso, 234);
  EXPECT_EQ(estadoGendm.TextoCaso, "234");
  EXPECT_TRUE(Contiene(Log(), "Error en GENDM al determinar 'caso'"));
}

TEST_F(CasoGendm, SinAniosNoEscribeBloques) {
  EscribirCasoMinimo("NAN = 0");
  prueba::CapturarConsola();
  prueba::OlvidarConsola();
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(prueba::LlamadasConsola(), std::vector<std::string>{"GENDM: "});
  EXPECT_EQ(LeerArchivo("internos/gendm"), "");
}

TEST_F(CasoGendm, DosCorridasDanLosMismosArchivos) {
  CopiarEjemplo();
  ASSERT_EQ(Correr(), 0);
  std::vector<std::string> primera;
  const char* archivos[] = {"internos/gendm", "sdemt", "report/GENDM.CSV", "report/C007_2027rPDEMBH.CSV",
                            "errGenDM363.sal"};
  for (const char* f : archivos) primera.push_back(LeerArchivo(f));
  ASSERT_EQ(Correr(), 0);
  for (std::size_t i = 0; i < primera.size(); ++i) EXPECT_EQ(LeerArchivo(archivos[i]), primera[i]) << archivos[i];
  // The last year left in memory, 2028, holds each region's energy of "edm": the profiles, the
  // growth within the year and the day after the steps only move energy between hours, and the
  // example takes neither monthly energies nor a forced peak. NOR: 1887 + 2639; CEN: 4305 +
  // 2369 + 1456 (connected in 2027, so all of 2028); SUR: 1173.
  const auto& D = datosDemanda;
  const double esperada[] = {4526.0, 8130.0, 1173.0};
  for (int r = 1; r <= 3; ++r) {
    double energia = 0;
    for (int w = 1; w <= 52; ++w)
      for (int p = 1; p <= D.NPO; ++p) energia += D.NHE(p) * static_cast<double>(D.DemandaBloque(w, p, r, 0));
    EXPECT_NEAR(energia, esperada[r - 1], esperada[r - 1] * 2e-5) << D.ARG(r).str();
  }
}

TEST_F(CasoGendm, PorElDriverConReportes) {
  CopiarEjemplo();
  ProgramasCadena c;
  c.GENDM = [](int32_t* n, int32_t* k) { return ::GENDM(n, k); };
  FijarCadenaParaPruebas(&c);
  finalizarlogger();
  double estado = -5;
  vordadll(7, 0, &estado, 1);
  FijarCadenaParaPruebas(nullptr);
  EXPECT_EQ(estado, 0.0);
  EXPECT_TRUE(prueba::ExisteArchivo("report/BLOHOR.CSV"));
  EXPECT_TRUE(prueba::ExisteArchivo("report/BLOHORV.CSV"));
  const auto b = LineasArchivo("report/BLOHOR.CSV");
  EXPECT_EQ(b.size(), 1u + 2u * (4u * 6u + 3u));
}

}  // namespace
}  // namespace vorda
