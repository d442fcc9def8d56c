// The main model's years on the example case after the generators: the year's files and
// identifier, the series range, the loaded year's checks and the water values of each year.
#include <gtest/gtest.h>

#include <string>

#include "run/caso_vorda.h"
#include "records/caso.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "run/vorda.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

using VordaAnios = CasoVorda;

TEST_F(VordaAnios, DosAniosSinSubcaso) {
  EXPECT_EQ(Correr(), 0);
  for (const char* f : {"logs/VO_C007_2027.log", "logs/VO_C007_2028.log", "report/C007_2027rTOT.csv",
                        "report/C007_2028rTOT.csv", "gvorda"})
    EXPECT_TRUE(ExisteArchivo(f)) << f;
  EXPECT_EQ(IdentificadorCaso.str(), "007_2028____");
  EXPECT_EQ(CronicaInicial, 1);
  EXPECT_EQ(CronicaFinal, 5);
  EXPECT_EQ(SemanaInicial, 1);
  EXPECT_EQ(SemanaFinal, 52);
  // The last year's block: its values, and ALT linked to its storage reservoir.
  EXPECT_EQ(valoresBellman.V(52, 121), 2.0f);
  EXPECT_EQ(grillaEstados.EstadosGrupo(1), 121);
  EXPECT_GT(grillaEstados.GrupoEmbalse(grillaEstados.EmbalseGrilla(1, 1)), 0);
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
  // The initial state of the first year: the case, the years and weeks with the series range,
  // the hours of the four load blocks, the storage reservoirs' codes.
  const std::string sini = "            7\n"
                           "         2027           1        2028          52           1           5\n"
                           "           10\n           40\n           70\n           48\n"
                           " ALT;MED;\n";
  EXPECT_EQ(LeerArchivo("report/sini.csv"), sini);
  EXPECT_EQ(LeerArchivo("report/C007_sini.csv"), sini);
}

// A sub-case names the year's files after it, but not the totals file, and runs that series.
TEST_F(VordaAnios, Subcaso) {
  datosCaso.subcaso = 3;
  EXPECT_EQ(Correr(), 0);
  for (const char* f : {"logs/VO_C007_003_2027.log", "logs/VO_C007_003_2028.log", "report/C007_2027rTOT.csv"})
    EXPECT_TRUE(ExisteArchivo(f)) << f;
  EXPECT_EQ(CronicaInicial, 3);
  EXPECT_EQ(CronicaFinal, 3);
}

// The last week beyond the year's weeks ends the run after the year is loaded.
TEST_F(VordaAnios, JtefinFueraDeRango) {
  std::string s = LeerArchivo("pvorda");
  s.replace(s.find("JTEFIN = 52"), 11, "JTEFIN = 53");
  EscribirArchivo("pvorda", s);
  EXPECT_EQ(Correr(), 1);
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, " JTEFIN fuera de rango en Vorda          53          52"), 1);
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
}

// A "cvb" without the run's years: each year counts its missing block and runs on.
TEST_F(VordaAnios, CvbSinLosAnios) {
  EscribirArchivo("cvb", "");
  EXPECT_EQ(Correr(), 2);
  for (const char* f : {"logs/VO_C007_2027.log", "logs/VO_C007_2028.log"})
    EXPECT_TRUE(Contiene(LineasArchivo(f), " ERREUR EN LECTURE DES VALEURS DE BELLMAN")) << f;
  EXPECT_EQ(Cuenta(Log(), "ERROR EN VORDA"), 2);
}

}  // namespace
}  // namespace vorda::prueba

namespace vorda::prueba {
namespace {

// The first two weeks of one series through the system's own weekly steps: every solve found,
// the progress shown, no error noted.
TEST_F(VordaAnios, DosSemanasDelEjemplo) {
  FijarPasosParaPruebas(nullptr);
  CambiarPvorda("JANFIN = 2028", "JANFIN = 2027");
  CambiarPvorda("JTEFIN = 52", "JTEFIN = 2");
  CambiarPvorda("NZZ = 5, FZZ = 5*0.2", "NZZ = 1, FZZ = 1.0");
  EXPECT_EQ(Correr(), 0);
  std::string consola;
  for (const auto& c : LlamadasConsola()) consola += c;
  EXPECT_NE(consola.find("VORDA:   1  2027  1  2"), std::string::npos) << consola;
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

}  // namespace
}  // namespace vorda::prueba
