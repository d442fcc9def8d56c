// GENEO through its exported entry on small cases worked by hand, with the demand hour order set
// in memory as GENDM leaves it.
#include "generators/geneo/geneo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/parametros.h"
#include "generators/geneo/geneo_prueba.h"

namespace vorda {
namespace {

using prueba::CasoGeneo;
using prueba::Contiene;
using prueba::Cuenta;
using prueba::EscribirArchivo;
using prueba::ExisteArchivo;
using prueba::LeerArchivo;
using prueba::LeerBloques;
using prueba::LineasArchivo;
using prueba::Valores52;

// Two weeks of 24 hours in three blocks of 2, 4 and 18 hours. Week 1: block 1 takes hours 19 and
// 44 (hours of the day 19 and 20), block 2 hours 1, 24, 48 and 8760 (1, 24, 24, 24), block 3 calm
// hours. Week 2: block 1 calm hours 2 and 3, block 2 hours 259, 20, 1 and 72 (19, 20, 1, 24).
void FijarOrdenChico(const std::vector<int32_t>& anios = {2030}) {
  // Position in the list is what counts: the block lengths 2, 4 and 18 cut it from the left, so
  // values 1 to 24 are week 1 and 25 to 48 are week 2. Adding or dropping one value shifts every
  // block after it.
  std::vector<float> h = {19, 44, 1, 24, 48, 8760};
  // The seventeen hours 2 to 18 and then 21 make the 18 of block 3. Hours 22 and 23 are left out
  // of week 1 because hour 24 already appears three times in block 2.
  for (int x = 2; x <= 18; ++x) h.push_back(static_cast<float>(x));
  h.push_back(21);
  // Hours of the year fold to hours of the day by taking off whole days: 259 = 10 x 24 + 19 is
  // hour 19, and 72 = 3 x 24 is hour 24.
  for (float x : {2.0f, 3.0f, 259.0f, 20.0f, 1.0f, 72.0f}) h.push_back(x);
  for (int x = 4; x <= 18; ++x) h.push_back(static_cast<float>(x));
  for (float x : {21.0f, 22.0f, 23.0f}) h.push_back(x);
  // Each year in the argument gets this same list. A study year not passed here has no hour order,
  // which the tests of longer studies rely on.
  prueba::FijarOrdenHoras(2, {2, 4, 18}, anios, std::vector<std::vector<float>>(anios.size(), h));
}

// Builds an expected report row: the opening fields as given, then 52 weekly fields, each closed
// by a semicolon. A week found in the map takes its own text and the others take the common one.
// The texts are copied as they are, so the caller must supply the padding, as in "  50.0000".
std::string Fila(const std::string& inicio, const std::map<int, std::string>& semanas, const std::string& resto) {
  std::string s = inicio;
  for (int w = 1; w <= 52; ++w) {
    const auto it = semanas.find(w);
    s += (it == semanas.end() ? resto : it->second) + ";";
  }
  return s;
}

std::string Cabecera() {
  std::string s = "Caso;Anio;PARQUE;BARRA;GRUPO;";
  // Weeks 1 to 9 take a leading zero, so the names run S01 to S09 and then S10 to S52.
  for (int w = 1; w <= 52; ++w) s += (w < 10 ? "S0" : "S") + std::to_string(w) + ";";
  return s;
}

// Runs the whole program on the small case and compares every output with hand-worked values. The
// hour order must be in memory before the run, since no input file supplies it.
TEST_F(CasoGeneo, CasoChico) {
  prueba::EscribirCasoChico();
  FijarOrdenChico();
  ASSERT_EQ(Correr(), 0);

  // The records that come before the energies, in file order: the block's year with the first and
  // last study years; the counts of weeks, parks, series and blocks; then one record per park
  // item. The comparison is on exact text, so column widths and number formats are checked too.
  const std::vector<std::string> registros = {
      "         2030        2030        2030",
      "           52           1           1           3",
      " E01",
      "PARQ1   ",
      "AAA",
      "EOL",
      "            2",
      "    1.500000    ",
      "            2",
      "   0.2000000E-02",  // KEO 4 x 0.001 / FN 2
      "   0.1000000E-02",  // KEOG 2 x 0.001 / FN 2
      "    1.000000    ",
      "   0.5000000    ",
  };
  const auto lineas = LineasArchivo("internos/geneo");
  // Strictly greater, because the energies follow these records. It also makes sure that the
  // thirteen lines copied next exist; the 13 there must change together with the list above.
  ASSERT_GT(lineas.size(), registros.size());
  EXPECT_EQ(std::vector<std::string>(lineas.begin(), lineas.begin() + 13), registros);

  // Availability 0.5; powers 2400 (hour 19), 1200 (20), 600 (1 and 24), 0 elsewhere.
  const auto bloques = LeerBloques("internos/geneo");
  // One block is written per study year, and this study has only 2030. The assertion stops the
  // test before the first element is used if the file came out empty.
  ASSERT_EQ(bloques.size(), 1u);
  const auto& b = bloques[0];
  // 52 weeks x 3 blocks x 1 series x 1 park = 156 energies.
  ASSERT_EQ(b.E.size(), 52u * 3);
  struct Caso {
    int w, bloque;
    float e;
    const char* porque;
  };
  // Each energy is the mean power over the hours of the block, not their sum, times the
  // availability and 0.001. In week 1, block 1 averages 1800, so 0.5 x 1800 x 0.001 = 0.9; block 2
  // has four hours of 600, whose mean is still 600, giving 0.3.
  const std::vector<Caso> casos = {
      {1, 1, 0.9f, "0.5 x (2400 + 1200) / 2 x 0.001"},
      {1, 2, 0.3f, "0.5 x 4 x 600 / 4 x 0.001"},
      {1, 3, 0.0f, "calm hours"},
      {2, 1, 0.0f, "calm hours"},
      {2, 2, 0.6f, "0.5 x (2400 + 1200 + 600 + 600) / 4 x 0.001"},
      {2, 3, 0.0f, "calm hours"},
      {3, 1, 0.0f, "a week beyond GENDM's two"},
  };
  for (const auto& c : casos)
    EXPECT_FLOAT_EQ(b.Energia(c.w, c.bloque, 1, 1), c.e) << c.w << "/" << c.bloque << ": " << c.porque;
  // The file holds 52 weeks although the hour order covers two. The remaining weeks must be
  // exactly zero, hence the comparison without tolerance.
  for (int w = 3; w <= 52; ++w)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(b.Energia(w, k, 1, 1), 0.0f);

  // The type comes first and then the park name filled with blanks to eight characters; the
  // trailing blanks are part of the expected text.
  EXPECT_EQ(LeerArchivo("sctd/internos/sctdGenDefMaqRen"), " EOL PARQ1   \n");
  EXPECT_EQ(LineasArchivo("report/C000_AX_EOL.csv"),
            (std::vector<std::string>{Cabecera(), Fila("   0;2030;PARQ1   ;G1    ;G1      ;", {}, "  50.0000")}));
  // The solar report is written even though the case has no solar park, and then holds just its
  // header.
  EXPECT_EQ(LineasArchivo("report/C000_AX_SOL.csv"), std::vector<std::string>{Cabecera()});
  EXPECT_EQ(Consola(), (std::vector<std::string>{"GENEO: ", " 2030"}));
  EXPECT_EQ(Cuenta(Log(), "ERROR"), 0);
}

// A study year without an hour order does not stop the run: its block is still written, full of
// zeros, the message goes to console and log, and the result is 1.
TEST_F(CasoGeneo, AnioSinOrdenDeHorasDeLaDemanda) {
  prueba::EscribirCasoChico();
  // Replaces the PGENEO group and keeps the park groups of the small case. Stepping back one
  // character keeps the blank before the ampersand. If the small case had no such group, or began
  // with it directly, substr would throw.
  EscribirArchivo("pgeneo", std::string(" &PGENEO JANDEB = 2030, JANFIN = 2031, NZE = 1 /\n") +
                                LeerArchivo("pgeneo").substr(LeerArchivo("pgeneo").find("&PARQEO") - 1));
  // Availability and curve are extended to 2031 so that the missing hour order is the one reason
  // left for that year's zero energies.
  EscribirArchivo("edispam", LeerArchivo("edispam") + "PARQ1 G1 2031 100" + Valores52(50.0) + "\n");
  // Two points, speed 0 with power 0 and speed 32 with power 3200, make a straight line of 100 per
  // unit of speed: a speed of 24 gives 2400. Both lines run from week 1 of 2030 to week 52 of
  // 2031.
  EscribirArchivo("calvpt", "PARQUE\nPARQ1 1 2030 52 2031 VTO 2 0 32\nPARQ1 1 2030 52 2031 POT 2 0 3200\n");
  FijarOrdenChico({2030});
  EXPECT_EQ(Correr(), 1);

  const auto bloques = LeerBloques("internos/geneo");
  ASSERT_EQ(bloques.size(), 2u);
  EXPECT_FLOAT_EQ(bloques[0].Energia(1, 1, 1, 1), 0.9f);
  EXPECT_EQ(bloques[1].anio, 2031);
  for (float e : bloques[1].E) EXPECT_EQ(e, 0.0f);
  // The accented letters are written as single Latin-1 bytes, so the comparison does not depend on
  // the encoding of the source. Each escape ends where it should because the letter after it is
  // not a hexadecimal digit.
  const std::string m = "No se c\xE1lculo Demanda A\xD1O: 2031";
  EXPECT_EQ(Consola(), (std::vector<std::string>{"GENEO: ", " 2030", " 2031", m}));
  const auto log = Log();
  // Exactly two lines: the message and the error note. The note goes to the log and is not among
  // the console lines checked above.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], m);
  EXPECT_EQ(log[1], " ERROR EN GENEO");
}

// Checks which "veosem" records are taken, which are refused and how each refusal is told. The
// park's records are also counted against the three series of the study.
TEST_F(CasoGeneo, VelocidadesSemanales) {
  EscribirArchivo("pgeneo",
                  " &PGENEO JANDEB = 2030, JANFIN = 2030, NZE = 3 /\n"
                  " &PARQEO AEO = 'P1', ARGEO = 'AAA', TIRNVBL = 'EOL' /\n"
                  " &PARQEO AEO = 'P2', TIRNVBL = 'EOL' /\n"
                  " &PARQEO AEO = 'P3', TIRNVBL = 'EOL' /\n");
  std::string v = "PARQUE K SERIE\n";
  v += "P1 0 1.0" + Valores52(5) + "\n";  // every series
  // The series is read as a real number and cut to an integer, so 2.7 means series 2.
  v += "P1 1 2.7" + Valores52(7) + "\n";  // series 2
  v += "P1 0 2.0" + Valores52(9) + "\n";  // K < 1 and not the all-series record
  v += "P1 1 0.0" + Valores52(9) + "\n";  // S not above 0
  v += "PX 1 1.0" + Valores52(9) + "\n";  // no such park
  v += "P1 1 150" + Valores52(9) + "\n";  // a series beyond the tables
  for (int k = 1; k <= 3; ++k) v += "P3 1 " + std::to_string(k) + Valores52(k) + "\n";
  EscribirArchivo("veosem", v);
  EscribirArchivo("veotyp", "cabecera\n");
  EscribirArchivo("edispam", "cabecera\n");
  EscribirArchivo("calvpt", "cabecera\n");
  FijarOrdenChico();
  // The reading error blocks go to standard output, so it is captured around the run and compared
  // as text afterwards.
  testing::internal::CaptureStdout();
  // The files left without records are named, and the run fails; the speeds are read all the same.
  EXPECT_EQ(Correr(), 1);
  const std::string salida = testing::internal::GetCapturedStdout();

  const TablasGeneo& t = tablasGeneo;
  for (int w : {1, 30, 52}) {
    EXPECT_EQ(t.VelocidadSemanal(w, 1, 1), 5.0f);
    // The record for series 2 replaces the value that the all-series record gave, while series 1
    // and 3 keep 5.
    EXPECT_EQ(t.VelocidadSemanal(w, 1, 2), 7.0f);
    EXPECT_EQ(t.VelocidadSemanal(w, 1, 3), 5.0f);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(t.VelocidadSemanal(w, 2, s), 0.0f);
      EXPECT_EQ(t.VelocidadSemanal(w, 3, s), static_cast<float>(s));
    }
  }
  // The last field shows the series as read, cut to an integer: 2 for the record with 2.0 and, in
  // the next check, 0 for the one with 0.0. The period asked for is the study's first and last
  // year.
  const std::string malaSerie =
      " ERREUR EN LECTURE \n"
      " SITIO EOLICO      :    1\n"
      " PERIODE DEMANDEE  : 2030 A 2030\n"
      " PERIODE LUE       :    2 A \n";
  EXPECT_NE(salida.find(malaSerie), std::string::npos) << salida;
  EXPECT_NE(salida.find(" PERIODE LUE       :    0 A \n"), std::string::npos);
  // P1 has two records with highest series 2, P2 none: each fails both checks; P3 passes.
  const std::string cuentaP1 = " ERROR DE LECTURA\t VSE      \n   GRUPO: P1        max nzz:     2  cant nzz:     2\n";
  const std::string cuentaP2 = " ERROR DE LECTURA\t VSE      \n   GRUPO: P2        max nzz:     0  cant nzz:     0\n";
  // Joining the four texts also checks the order: both messages of P1 come directly before both of
  // P2, with nothing between them.
  EXPECT_NE(salida.find(cuentaP1 + cuentaP1 + cuentaP2 + cuentaP2), std::string::npos) << salida;
  EXPECT_FALSE(Contiene({salida}, "GRUPO: P3"));

  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " VSE: No existe parque eolico PX"));
  EXPECT_TRUE(Contiene(log, "VSE: La serie 150 del parque P1 esta fuera de 1 a 100: no se usa."));
  // Two parks failing two checks each give four messages. The two reading errors counted next are
  // the records refused for their series field.
  EXPECT_EQ(Cuenta(log, " ERROR DE LECTURA\t VSE      "), 4);
  EXPECT_EQ(Cuenta(log, " ERREUR EN LECTURE "), 2);
}

// The speed of an hour is the weekly speed x 24 x the hour's value / the sum of the day's values.
// Only the shape of a profile matters, not its scale, and the mean of the 24 hours stays equal to
// the weekly speed.
TEST_F(CasoGeneo, PerfilesDiarios) {
  EscribirArchivo("pgeneo",
                  " &PGENEO JANDEB = 2030, JANFIN = 2030, NZE = 1 /\n &PARQEO AEO = 'P1', TIRNVBL = 'EOL' /\n");
  EscribirArchivo("veosem", "cabecera\nP1 0 1.0" + Valores52(3) + "\n");
  std::string perfiles = "cabecera\n";
  perfiles += "P1 5" + Valores52(0.00004, {}, 24) + "\n";  // sums to 0.00096: no wind that week
  perfiles += "P1 6" + Valores52(1, {}, 24) + "\n";
  perfiles += "P1 7" + Valores52(0.0005, {}, 24) + "\n";  // sums to 0.012: a profile
  // All the weight is in hour 13: 3 x 24 x 2 / 2 = 72 there and 0 in the other hours.
  perfiles += "P1 8" + Valores52(0, {{13, 2}}, 24) + "\n";
  // Week 9 is used by this unknown park alone, so the later check that P1 has no wind in week 9
  // also shows that the record did not land in another park.
  perfiles += "PX 9" + Valores52(1, {}, 24) + "\n";
  perfiles += "P1 53" + Valores52(1, {}, 24) + "\n";
  perfiles += "P1 0" + Valores52(1, {}, 24) + "\n";
  EscribirArchivo("veotyp", perfiles);
  EscribirArchivo("edispam", "cabecera\n");
  EscribirArchivo("calvpt", "cabecera\n");
  FijarOrdenChico();
  EXPECT_EQ(Correr(), 1);  // "edispam" and "calvpt" without records are named and fail the run
  const TablasGeneo& t = tablasGeneo;
  for (int h = 1; h <= 24; ++h) {
    EXPECT_EQ(t.VelocidadHoraria(1, 1, 5, h), 0.0f);
    EXPECT_FLOAT_EQ(t.VelocidadHoraria(1, 1, 6, h), 3.0f) << "a flat day keeps the week's speed";
    // 0.0005 / 0.012 = 1/24, so 3 x 24 / 24 = 3, the same as for the profile of ones.
    EXPECT_FLOAT_EQ(t.VelocidadHoraria(1, 1, 7, h), 3.0f);
    EXPECT_FLOAT_EQ(t.VelocidadHoraria(1, 1, 8, h), h == 13 ? 72.0f : 0.0f) << "all of the day in one hour";
    EXPECT_EQ(t.VelocidadHoraria(1, 1, 9, h), 0.0f) << "a week that no record gives";
  }
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " veotyp: No existe parque eolico PX"));
  EXPECT_TRUE(Contiene(log, " veotyp: Semana incorrecta:  53"));
  EXPECT_TRUE(Contiene(log, " veotyp: Semana incorrecta:  00"));
}

TEST_F(CasoGeneo, DisponibilidadYReportes) {
  EscribirArchivo("pgeneo",
                  " &PGENEO JANDEB = 2030, JANFIN = 2030, NZE = 1 /\n"
                  " &PARQEO AEO = 'P1', TIRNVBL = 'EOL' /\n &PARQEO AEO = 'P2', TIRNVBL = 'SOL' /\n"
                  " &PARQEO AEO = 'P3', TIRNVBL = 'HID' /\n &PARQEO AEO = 'P4', TIRNVBL = 'EOL' /\n");
  std::string v = "cabecera\n";
  // Every park gets an all-series speed record, so "veosem" adds no message to the error count at
  // the end of the test.
  for (const char* p : {"P1", "P2", "P3", "P4"}) v += std::string(p) + " 0 1.0" + Valores52(5) + "\n";
  EscribirArchivo("veosem", v);
  EscribirArchivo("veotyp", "cabecera\n");
  std::string e = "cabecera\n";
  // A percentage above 100 is reported but still used: the 150 of week 1 enters both the
  // availability and the report.
  e += "P1 G1 2030 100" + Valores52(50, {{1, 150}}) + "\n";
  e += "P1 G1 2030 100" + Valores52(50) + "\n";
  e += "P1 G2 2031 100" + Valores52(10) + "\n";
  // One line, two messages: the unknown park and the value of 101 are both reported.
  e += "PX G9 2030 10" + Valores52(50, {{3, 101}}) + "\n";
  e += "P3 H1 2030 10" + Valores52(100) + "\n";
  for (int g = 1; g <= 11; ++g) e += "P2 S" + std::to_string(g) + " 2030 8" + Valores52(100) + "\n";
  EscribirArchivo("edispam", e);
  EscribirArchivo("calvpt", "cabecera\n");
  FijarOrdenChico();
  EXPECT_EQ(Correr(), 1);  // "veotyp" and "calvpt" without records are named and fail the run

  const TablasGeneo& t = tablasGeneo;
  EXPECT_FLOAT_EQ(t.Disponibilidad(1, 1), 1.0f) << "(150 x 100 + 50 x 100) / (200 x 100): both entries of G1 count";
  // From week 2 on, both entries of G1 give 50: (50 x 100 + 50 x 100) / (200 x 100) = 0.5. G2
  // belongs to 2031, outside the study, and takes no part.
  EXPECT_FLOAT_EQ(t.Disponibilidad(1, 2), 0.5f);
  EXPECT_FLOAT_EQ(t.Disponibilidad(2, 7), 1.0f) << "the eleventh group is not used";
  EXPECT_FLOAT_EQ(t.Disponibilidad(3, 7), 1.0f);
  // P4 has no entry in "edispam", so its weights sum to 0. The availability is then set to 0
  // instead of coming from a division by zero.
  EXPECT_EQ(t.Disponibilidad(4, 7), 0.0f);

  // Each report value is the group's power x percentage / 100, so 100 with 150 gives 150. A
  // duplicated entry keeps its own row, and the group of 2031 has none.
  EXPECT_EQ(LineasArchivo("report/C000_AX_EOL.csv"),
            (std::vector<std::string>{Cabecera(),
                                      Fila("   0;2030;P1      ;G1    ;G1      ;", {{1, " 150.0000"}}, "  50.0000"),
                                      Fila("   0;2030;P1      ;G1    ;G1      ;", {}, "  50.0000")}));
  const auto sol = LineasArchivo("report/C000_AX_SOL.csv");
  // The header and ten groups; S11 gets no row.
  ASSERT_EQ(sol.size(), 11u);
  EXPECT_EQ(sol[1], Fila("   0;2030;P2      ;S1    ;S1      ;", {}, "   8.0000"));
  EXPECT_EQ(sol[10], Fila("   0;2030;P2      ;S10   ;S10     ;", {}, "   8.0000"));
  // This list takes every park, whatever its type, in the order of "pgeneo".
  EXPECT_EQ(LineasArchivo("sctd/internos/sctdGenDefMaqRen"),
            (std::vector<std::string>{" EOL P1      ", " SOL P2      ", " HID P3      ", " EOL P4      "}));

  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " EDISPAM:valor mayor a 100%         2030G1"));
  EXPECT_TRUE(Contiene(log, " EDISPAM:duplicado P1      G1              2030"));
  EXPECT_TRUE(Contiene(log, " EDISPAM:No encontre PX"));
  EXPECT_TRUE(Contiene(log, " EDISPAM:valor mayor a 100%         2030G9"));
  EXPECT_TRUE(Contiene(log, "EDISPAM:El parque P2 tiene mas de 10 grupos en el anio 2030: no se usa el grupo S11"));
  EXPECT_TRUE(
      Contiene(log, "EDISPAM:La suma de los pesos del parque P4 en el anio 2030 es 0: su disponibilidad es 0."));
  EXPECT_TRUE(Contiene(log, "Error en veotyp: el archivo no tiene registros"));
  EXPECT_TRUE(Contiene(log, "Error en calvpt: el archivo no tiene registros"));
  // One note for each of the eight messages checked above. A new message in this case changes the
  // count.
  EXPECT_EQ(Cuenta(log, " ERROR EN GENEO"), 8);
}

TEST_F(CasoGeneo, ArchivosQueFaltan) {
  // "calvpt" is not in this list because its absence does not stop the run; the next test covers
  // it.
  for (const char* f : {"pgeneo", "veosem", "veotyp", "edispam"}) {
    SCOPED_TRACE(f);
    // The console is cleared on each pass so that a message from the file before cannot satisfy
    // the check. The log is not, which is why the count after the loop is 4.
    prueba::OlvidarConsola();
    prueba::EscribirCasoChico();
    FijarOrdenChico();
    // The removal must come after the small case is written again, since that restores the file
    // taken away in the previous pass.
    std::filesystem::remove(f);
    EXPECT_EQ(Correr(), 1);
    EXPECT_TRUE(Contiene(Consola(), "GENEO: Error al abrir '" + std::string(f) + "'"));
  }
  EXPECT_EQ(Cuenta(Log(), " ERROR EN GENEO"), 4);
}

// Without curves the run goes on with zero power, writes the outputs and returns 1. The park list
// and the availability report do not depend on the curves and keep their usual content.
TEST_F(CasoGeneo, SinCurvasSeEscribeTodoConEstado1) {
  prueba::EscribirCasoChico();
  std::filesystem::remove("calvpt");
  FijarOrdenChico();
  EXPECT_EQ(Correr(), 1);
  EXPECT_TRUE(Contiene(Log(), "CURVVP: No se pudo abrir 'calvpt'"));
  const auto bloques = LeerBloques("internos/geneo");
  ASSERT_EQ(bloques.size(), 1u);
  for (float e : bloques[0].E) EXPECT_EQ(e, 0.0f) << "no curve, no power";
  EXPECT_EQ(LeerArchivo("sctd/internos/sctdGenDefMaqRen"), " EOL PARQ1   \n");
  EXPECT_EQ(LineasArchivo("report/C000_AX_EOL.csv").size(), 2u);
}

TEST_F(CasoGeneo, ArchivoDeCorteNoHaceNada) {
  prueba::EscribirCasoChico();
  // The file is empty: its presence alone makes the program end with result 0 before writing any
  // output.
  EscribirArchivo("Corre_GENEO.NO", "");
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(NumeroPrograma, 7);
  EXPECT_FALSE(ExisteArchivo("internos/geneo"));
  EXPECT_FALSE(ExisteArchivo("report/C000_AX_EOL.csv"));
  EXPECT_FALSE(ExisteArchivo("sctd/internos/sctdGenDefMaqRen"));
  EXPECT_EQ(Consola(), std::vector<std::string>{"GENEO: ---"});
  EXPECT_EQ(Log(), std::vector<std::string>{"GENEO: ---"});
}

// The tables live in global objects, so a second run in the same process must begin by clearing
// what the first one left.
TEST_F(CasoGeneo, SegundaCorridaIgual) {
  prueba::EscribirCasoChico();
  FijarOrdenChico();
  ASSERT_EQ(Correr(), 0);
  const std::vector<std::string> archivos = {"internos/geneo", "report/C000_AX_EOL.csv", "report/C000_AX_SOL.csv",
                                             "sctd/internos/sctdGenDefMaqRen"};
  std::vector<std::string> primera;
  // The contents are taken now because the second run writes over the same files.
  for (const auto& a : archivos) primera.push_back(LeerArchivo(a));
  // The hour order is not set again, so the run must leave it as it found it.
  ASSERT_EQ(Correr(), 0);
  for (std::size_t i = 0; i < archivos.size(); ++i) EXPECT_EQ(LeerArchivo(archivos[i]), primera[i]) << archivos[i];
  EXPECT_EQ(Cuenta(Log(), "ERROR"), 0) << "the second run reports no count problem";
  // And the second run's energy is the small case's: week 2, block 2 holds hours 19, 20, 1 and
  // 24, so 0.5 x (2400 + 1200 + 600 + 600) / 4 x 0.001.
  const auto bloques = LeerBloques("internos/geneo");
  ASSERT_EQ(bloques.size(), 1u);
  EXPECT_FLOAT_EQ(bloques[0].Energia(2, 2, 1, 1), 0.6f);
}

// A first year after the last gives a study of no years. That is no error: the result is 0, no
// block is written and no year appears on the console.
TEST_F(CasoGeneo, PrimerAnioPosteriorAlUltimo) {
  prueba::EscribirCasoChico();
  EscribirArchivo("pgeneo", " &PGENEO JANDEB = 2031, JANFIN = 2030, NZE = 1 /\n &PARQEO AEO = 'PARQ1' /\n");
  FijarOrdenChico();
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("internos/geneo"), "");
  EXPECT_EQ(Consola(), std::vector<std::string>{"GENEO: "});
}

TEST_F(CasoGeneo, SinGrupoPgeneo) {
  prueba::EscribirCasoChico();
  EscribirArchivo("pgeneo", " &PARQEO AEO = 'PARQ1' /\n");
  FijarOrdenChico();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Correr(), 1);  // the study is then the year 0, which GENDM did not compute
  const std::string bloque =
      " ERREUR EN LECTURE : UNITE LOGIQUE 81\n ANNEE LUE                 :    0\n FIN DE FICHIER\n";
  EXPECT_NE(testing::internal::GetCapturedStdout().find(bloque), std::string::npos);
  const auto log = Log();
  // The first three lines are those of the block above and the fourth is its error note. The
  // message for year 0 comes later, so at least four lines must exist before they are indexed.
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], " ERREUR EN LECTURE : UNITE LOGIQUE 81");
  EXPECT_EQ(log[3], " ERROR EN GENEO");
  EXPECT_TRUE(Contiene(log, "No se c\xE1lculo Demanda A\xD1O:    0"));
}

// An FN left out is read as 0 and taken as 1 before KEO and KEOG are divided by it: 4 x 0.001 / 1
// = 0.004. The run changes the stored FN as well.
TEST_F(CasoGeneo, FnCeroValeUno) {
  prueba::EscribirCasoChico();
  EscribirArchivo("pgeneo",
                  " &PGENEO JANDEB = 2030, JANFIN = 2030, NZE = 1 /\n"
                  " &PARQEO AEO = 'PARQ1', KEO = 4, KEOG = 2 /\n");
  FijarOrdenChico();
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(datosRenovables.FN(1), 1.0f);
  EXPECT_FLOAT_EQ(datosRenovables.KEO(1), 0.004f);
  EXPECT_FLOAT_EQ(datosRenovables.KEOG(1), 0.002f);
}

// The tables hold 15 years and 100 series. Larger requests are reported and cut: 2030 + 15 - 1 =
// 2044 becomes the last year, and 150 series become 100.
TEST_F(CasoGeneo, EstudioYSeriesMasAllaDeLasTablas) {
  prueba::EscribirCasoChico();
  EscribirArchivo("pgeneo",
                  " &PGENEO JANDEB = 2030, JANFIN = 2050, NZE = 150 /\n &PARQEO AEO = 'PARQ1', ARGEO = 'AAA' /\n");
  FijarOrdenChico();
  EXPECT_EQ(Correr(), 1);  // 2031 to 2044 have no hour order
  EXPECT_EQ(datosRenovables.UltimoAnio, 2044);
  EXPECT_EQ(datosRenovables.NZV, 100);
  const auto bloques = LeerBloques("internos/geneo");
  // Years without an hour order still get their block, so all 15 are in the file, and each one
  // read here carries the cut limits, not those asked for in "pgeneo".
  ASSERT_EQ(bloques.size(), 15u);
  EXPECT_EQ(bloques.back().anio, 2044);
  EXPECT_EQ(bloques.back().ultimo, 2044);
  EXPECT_EQ(bloques.back().nzv, 100);
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "GENEO: El estudio de 'pgeneo' (JANDEB 2030, JANFIN 2050) pasa de 15 anios"));
  EXPECT_TRUE(Contiene(log, "ERREUR DE DIMENSION SUR LA VARIABLE NZVDIM"));
}

}  // namespace
}  // namespace vorda
