// Counts beyond their tables: the dimension line (or the reader's message), then status 1, and
// nothing stored outside a table (the sanitizers of the check build watch the last part).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "genhy_prueba.h"

namespace vorda::prueba {
namespace {

namespace fs = std::filesystem;
using LimitesGenhy = CasoGenhy;

// Changes the first occurrence only, and the lengths may differ. The assertion ends this helper,
// not the test that called it: if the text is not found, the failure is recorded and the file
// stays as it was.
void Reemplazar(const std::string& archivo, const std::string& de, const std::string& a) {
  std::string t = LeerArchivo(archivo);
  const auto i = t.find(de);
  ASSERT_NE(i, std::string::npos) << de;
  t.replace(i, de.size(), a);
  EscribirArchivo(archivo, t);
}
// Rewrites the file with the text added at the end. The files must end in a line end, or the first
// added record would join the last existing one.
void Agregar(const std::string& archivo, const std::string& texto) { EscribirArchivo(archivo, LeerArchivo(archivo) + texto); }

// `n` groups made by `grupo`(i) for i = 1..n.
std::string Repetir(int n, const std::function<std::string(int)>& grupo) {
  // Numbering starts at 1, so the result has exactly `n` groups, and a count of 0 gives an empty
  // text.
  std::string s;
  for (int i = 1; i <= n; ++i) s += grupo(i);
  return s;
}
// Gives three-character codes for numbers 1 to 99, such as S07 and S34. The number is padded so
// that one-digit codes have the same length as the rest.
std::string Codigo(char letra, int i) { return std::string(1, letra) + (i < 10 ? "0" : "") + std::to_string(i); }

// Names are right-aligned in six columns, so a shorter name must arrive with its own blanks: "NSL
// " keeps them on the right, " NSHAP" on the left. Values take four columns, so 37 is written with
// two blanks before it.
std::string Dimension(const char* nombre6, int valor, int limite) {
  char b[128];
  std::snprintf(b, sizeof b, " ERREUR DE DIMENSION SUR LA VARIABLE %6s VALEUR=%4d > DIMENSION=%4d", nombre6, valor, limite);
  return b;
}

TEST_F(LimitesGenhy, CountsBeyondTheirTablesEndWithStatusOne) {
  // Each case goes one past a limit, counting what the fixture already has. It starts with three
  // sites, so 34 more make 37 against 36; AAA already has an evaporation table, so 10 more make
  // 11. `preparar` edits the copied files and `mensaje` is the line that must then be in the log.
  const struct {
    const char* nombre;
    std::function<void()> preparar;
    std::string mensaje;
  } casos[] = {
      {"37 sites", [] { Agregar("pgenhy", Repetir(34, [](int i) { return "&SITIO ASH='" + Codigo('S', i) + "' /\n"; })); },
       Dimension("NSHDIM", 37, 36)},
      {"NFCEVA 41", [] { Reemplazar("pgenhy", "NFCEVA = 2", "NFCEVA = 41"); }, Dimension("NFCDIM", 41, 40)},
      {"NTEEVA 53", [] { Reemplazar("pgenhy", "NTEEVA = 3", "NTEEVA = 53"); }, Dimension("NTEDIM", 53, 52)},
      {"11 evaporation sites",
       [] {
         Agregar("pgenhy", Repetir(10, [](int i) {
                   return "&SITIO ASH='" + Codigo('E', i) + "', BSHSTO=1, NFCEVA=1, NTEEVA=3 /\n";
                 }));
       },
       Dimension("NSLDIM", 11, 10)},
      {"NZH 101", [] { Reemplazar("pgenhy", "NZH = 2", "NZH = 101"); }, Dimension("NZHDIM", 101, 100)},
      {"NZT 2", [] { Reemplazar("pgenhy", "NZT = 1", "NZT = 2"); }, Dimension("NZTDIM", 2, 1)},
      {"NSLOPT 11", [] { Reemplazar("pgenhy", "NSLOPT = 1", "NSLOPT = 11"); }, Dimension("NSLOPT", 11, 10)},
      {"NSLVAL 11", [] { Reemplazar("pgenhy", "NSLVAL = 1", "NSLVAL = 11"); }, Dimension("NSLVAL", 11, 10)},
      {"39 plants", [] { Agregar("pgenhy", Repetir(36, [](int i) { return "&USINA AHY='" + Codigo('U', i) + "' /\n"; })); },
       Dimension("NUSDIM", 39, 38)},
      {"NFCVSL 41", [] { Agregar("pgenhy", "&USINA AHY='VVV', NFCVSL=41 /\n"); }, Dimension("NFCDIM", 41, 40)},
      {"NFCQAP 41", [] { Agregar("pgenhy", "&USINA AHY='QQQ', NFCQAP=41 /\n"); }, Dimension("NFCDIM", 41, 40)},
      {"37 plants in service",
       [] {
         // PA1 and PB1 are in service in 2030, so 35 more make 37. Together with PC1, which starts
         // later, the file has 38 plants, exactly the NUSDIM limit, so that earlier check does not
         // hide this one.
         Agregar("pgenhy", Repetir(35, [](int i) {
                   return "&USINA AHY='" + Codigo('U', i) + "', ASHHY1='BBB', JANDEB=2030, JANFIN=2030 /\n";
                 }));
       },
       Dimension("NHYDIM", 37, 36)},
      {"11 reservoirs",
       [] {
         // Ten new storage sites with a plant on each join AAA with PA1, which makes 11 reservoirs
         // in 2030. The lake plants are 11 as well, but the message expected is the one for NSL.
         Agregar("pgenhy", Repetir(10, [](int i) { return "&SITIO ASH='" + Codigo('R', i) + "', BSHSTO=1 /\n"; }) +
                               Repetir(10, [](int i) {
                                 return "&USINA AHY='" + Codigo('U', i) + "', ASHHY1='" + Codigo('R', i) +
                                        "', JANDEB=2030, JANFIN=2030 /\n";
                               }));
       },
       Dimension("NSL   ", 11, 10)},
      {"11 lake plants on 10 reservoirs",
       [] {
         // Only nine sites are added here, so the reservoirs stop at the permitted 10. DOS is a
         // second plant on AAA and brings the lake plants to 11: nine new ones, PA1 and DOS.
         Agregar("pgenhy", Repetir(9, [](int i) { return "&SITIO ASH='" + Codigo('R', i) + "', BSHSTO=1 /\n"; }) +
                               Repetir(9, [](int i) {
                                 return "&USINA AHY='" + Codigo('U', i) + "', ASHHY1='" + Codigo('R', i) +
                                        "', JANDEB=2030, JANFIN=2030 /\n";
                               }) +
                               "&USINA AHY='DOS', ASHHY1='AAA', JANDEB=2030, JANFIN=2030 /\n");
       },
       Dimension("NHL   ", 11, 10)},
      {"24 run-of-river plants",
       [] {
         // PB1 is already a run-of-river plant on BBB, so 23 more make 24.
         Agregar("pgenhy", Repetir(23, [](int i) {
                   return "&USINA AHY='" + Codigo('U', i) + "', ASHHY1='BBB', JANDEB=2030, JANFIN=2030 /\n";
                 }));
       },
       Dimension("NHS   ", 24, 23)},
      {"30 other plants",
       [] {
         // All 30 must be added, since PC1 is not yet in service in 2030. XHYPOI=0. is what
         // separates these plants from the run-of-river plants of the case above.
         Agregar("pgenhy", Repetir(30, [](int i) {
                   return "&USINA AHY='" + Codigo('U', i) + "', ASHHY1='CCC', XHYPOI=0., JANDEB=2030, JANFIN=2030 /\n";
                 }));
       },
       Dimension("NHF   ", 30, 29)},
      {"37 inflow sites",
       [] { Agregar("qhyap", Repetir(34, [](int i) { return "9 " + Codigo('Q', i) + " 0 1 1 1 1\n"; })); },
       Dimension(" NSHAP", 37, 36)},
      {"series 101 in qhyap", [] { Agregar("qhyap", "9 BBB 1990 101 1 1 1\n"); }, Dimension("NZHDIM", 101, 100)},
      {"series 101 in hyfic", [] { EscribirArchivo("hyfic", "titulo\n1 FFF MINI1 'UNA' 1990 101 1 1 1\n"); },
       Dimension("NZHDIM", 101, 100)},
      {"21 plant names on one hyfic site",
       [] {
         // The 21 records share the site FFF and differ in plant name, so it is the number of
         // names on one site that passes its maximum of 20.
         EscribirArchivo("hyfic", "titulo\n" + Repetir(21, [](int i) {
                           return "1 FFF " + Codigo('M', i) + " 'X' 0 1 1 1 1\n";
                         }));
       },
       " DEMASIADAS CENTRALES EN EL SITIO, MAXIMO:  20"},
      {"11 entities in vslmax",
       [] {
         // The number under LAC is the entity count, and it keeps its four columns. Only the count
         // changes; no entity is added, so the refusal must come from the count itself.
         Reemplazar("vslmax", "LAC\n   1\n", "LAC\n  11\n");
       },
       " ERREUR EN LECTURE - DIMENSIONNEMENT INSUFFISANT"},
  };
  // Every case starts from an emptied folder and a fresh fixture, because `preparar` changes its
  // files. The edits come after the copy, which would otherwise overwrite them.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    textio::Cerrar(999);  // an open file cannot be removed on Windows
    for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
    for (const char* d : {"logs", "internos", "report", "sctd/internos"}) fs::create_directories(d);
    CopiarFixture("minimo");
    c.preparar();
    ASSERT_EQ(textio::Abrir(999, "logs/log.log", "replace"), 0);
    // Keeps what the runs write to standard output out of the test report. GoogleTest allows one
    // such capture at a time, so it must be ended in every round, even though the text is dropped.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Correr(), 1);
    testing::internal::GetCapturedStdout();
    textio::Cerrar(999);
    const auto log = LineasArchivo("logs/log.log");
    // The message must be there exactly once, while the general note may come more than once,
    // hence the two kinds of comparison.
    EXPECT_EQ(ContarLineas(log, c.mensaje), 1) << c.mensaje;
    EXPECT_GE(ContarLineas(log, " ERROR EN GENHY"), 1) << "the error note";
  }
}

}  // namespace
}  // namespace vorda::prueba
