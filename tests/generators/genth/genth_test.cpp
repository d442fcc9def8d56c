// GENTH through its exported entry: the switch file, the example case, repeated runs, what it
// leaves in memory, its statuses, failed opens and input beyond its tables.
#include <gtest/gtest.h>
#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "records/caso.h"
#include "common/parametros.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genth/genth_interno.h"
#include "generators/genth/genth_prueba.h"
#include "generators/genth/pesos_semana_mes.h"
#include "generators/handover/modulo_vorda.h"
#include "host/plataforma.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using prueba::CasoGenth;
using prueba::Contiene;
using prueba::Cuenta;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;
using prueba::LineasArchivo;

// The files a run writes, by path, with their bytes.
std::map<std::string, std::string> Salidas(const std::string& dir) {
  // The keys leave out dir, so the maps of two directories compare equal exactly when the bytes of
  // each file do.
  std::map<std::string, std::string> m;
  for (const char* f : {"internos/genth", "fort.70", "errCPVD.sal", "report/DES_TER.CSV", "report/C000_AX_TER.csv",
                        "C000TER.MW", "sctd/internos/sctdGenDefMaqTer", "sctd/internos/sctdGenDatosLibres"})
    m[f] = LeerArchivo(dir + "/" + f);
  return m;
}

// Units that a finished run must not hold.
std::vector<int32_t> UnidadesAbiertas() {
  // A unit counts as open when the text layer still has a file name connected to it. The numbers
  // come back as a list, so an empty result means that none of the checked units stayed open.
  std::vector<int32_t> v;
  for (int32_t u : {38, 70, 72, 73, 77, 82, 91, 158, 191, 201, 555, 556, 1111})
    if (textio::NombreConectado(u).size()) v.push_back(u);
  for (int32_t u = 1001; u <= 1010; ++u)
    if (textio::NombreConectado(u).size()) v.push_back(u);
  return v;
}

// The first two records of each block of "internos\genth": year, first, last, JPAM; and the counts.
std::vector<std::vector<int32_t>> Cabeceras(const std::string& ruta) {
  // The filter uses JANDEB and JANFIN as the last run left them in datosTermicos, so call this
  // only after a run in this same process. A run made in a forked child leaves the parent's values
  // untouched, and its blocks could be missed.
  std::vector<std::vector<int32_t>> v;
  const auto lineas = LineasArchivo(ruta);
  // A header needs two more lines after it, because the ten counts take two records: six on the
  // first and four on the second.
  for (std::size_t i = 0; i + 2 < lineas.size(); ++i) {
    // A block header is the one record of four integers whose second and third are the study years.
    int32_t a = 0, b = 0, c = 0, d = 0;
    if (textio::LeerLibreTexto(lineas[i], a, b, c, d) != 0) continue;
    // The length is part of the test: one blank and four fields of 12 characters make 49. Without
    // it, another record that happens to read as four integers with the same years could pass for
    // a header.
    if (lineas[i].size() != 49 || b != datosTermicos.JANDEB || c != datosTermicos.JANFIN) continue;
    std::vector<int32_t> cuentas(10);
    textio::LectorLibre l(lineas[i + 1] + " " + lineas[i + 2]);
    for (auto& x : cuentas) l >> x;
    // Positions in the row: 0 to 3 hold the header and 4 to 13 the counts. The tests therefore
    // write an index as 4 + n, with n counted from 0 in the order NTETH, NCB, NCN, NGA, NTH, NTC,
    // NZO, NTT, NZE, NZK.
    std::vector<int32_t> fila = {a, b, c, d};
    fila.insert(fila.end(), cuentas.begin(), cuentas.end());
    v.push_back(fila);
  }
  return v;
}

TEST_F(CasoGenth, TheSwitchFileSkipsTheRun) {
  CopiarCaso("chico");
  EscribirArchivo("Corre_GENTER.NO", "");
  // A value other than the expected 5, so that the check after the call shows that even a skipped
  // run sets the class count.
  dimensiones.NTCM = 3;
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(Consola(), (std::vector<std::string>{"GENTH: ---"}));
  EXPECT_EQ(Log(), (std::vector<std::string>{"GENTH: ---"}));
  EXPECT_FALSE(fs::exists("internos/genth"));
  EXPECT_FALSE(fs::exists("errCPVD.sal"));
  EXPECT_FALSE(fs::exists("fort.70"));
  EXPECT_EQ(NumeroPrograma, 4);
  EXPECT_EQ(dimensiones.NTCM, 5);
  // The shared tables must hold these values although the run was skipped and no output was
  // written.
  EXPECT_EQ(gruposTermicos.Costo1(3, 7, 20, 4), -1.0f);
  EXPECT_EQ(gruposTermicos.FN(1), 0.0f);
  EXPECT_TRUE(UnidadesAbiertas().empty());
}

TEST_F(CasoGenth, TheExampleCase) {
  CopiarEjemplo();
  dimensiones.NTE = 52;
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(Consola(), (std::vector<std::string>{"GENTH: ", " 2027", " 2028"}));
  const auto log = Log();
  // The streamed part is evaluated only when the check fails, that is when the log has a line, so
  // front() is not called on an empty vector.
  EXPECT_TRUE(log.empty()) << log.front();  // no message, no error note
  // One block per study year.
  const auto cab = Cabeceras("internos/genth");
  ASSERT_EQ(cab.size(), 2u);
  // NTETH, NCB, NCN, NGA, NTH, NTC, NZO, NTT, NZE, NZK: five fuels, three of them with stock, one
  // gas; ten paliers; eleven cuplas (the dual-fuel machine's palier has two).
  const std::vector<int32_t> cuentas = {52, 5, 3, 1, 10, 11, 5, 5, 1, 1};
  EXPECT_EQ(cab[0], (std::vector<int32_t>{2027, 2027, 2028, 1, 52, 5, 3, 1, 10, 11, 5, 5, 1, 1}));
  EXPECT_EQ(std::vector<int32_t>(cab[1].begin() + 4, cab[1].end()), cuentas);
  EXPECT_EQ(cab[1][0], 2028);
  for (const char* f : {"fort.70", "errCPVD.sal", "report/DES_TER.CSV", "report/C000_AX_TER.csv", "C000TER.MW",
                        "sctd/internos/sctdGenDefMaqTer", "sctd/internos/sctdGenDatosLibres"})
    EXPECT_FALSE(LeerArchivo(f).empty()) << f;
  EXPECT_EQ(LineasArchivo("sctd/internos/sctdGenDefMaqTer").size(), 15u);  // 14 machines, one of them dual-fuel
  // One header line, then a row per machine and study year: 1 + 14 x 2 = 29.
  EXPECT_EQ(LineasArchivo("report/C000_AX_TER.csv").size(), 1u + 14u * 2u);
  // One header line and one row per cupla.
  EXPECT_EQ(LineasArchivo("report/DES_TER.CSV").size(), 1u + 11u);
  EXPECT_EQ(LeerArchivo("errCPVD.sal"), " \n \n");
  EXPECT_TRUE(UnidadesAbiertas().empty());

  // What the models read from memory.
  EXPECT_EQ(dimensiones.NTCM, 5);
  const char* clases[] = {"GA", "FO", "DO", "CA", "UR"};
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(parametrosTermicos.MICLASE(c), clases[c - 1]);
  for (int c = 6; c <= 10; ++c) EXPECT_TRUE(parametrosTermicos.MICLASE(c).EnBlanco());
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(datosTermicos.TipoCombustible(k), clases[k - 1]) << k;
  for (int cal = 1; cal <= 2; ++cal) {
    for (int w = 1; w <= 52; ++w) {
      // The twelve weights of a week are the shares of its days in each month, so they must add up
      // to 1 in both calendars, 1 for ordinary years and 2 for leap years.
      float suma = 0.0f;
      for (int m = 1; m <= 12; ++m) suma += pesosSemanaMes.W(w, m, cal);
      EXPECT_NEAR(suma, 1.0f, 1e-5f) << "week " << w << " calendar " << cal;
    }
  }
  // Week 9 of a leap year ends on 4 March instead of 5 March: 4 of its 7 days in February.
  EXPECT_NEAR(pesosSemanaMes.W(9, 2, 2), 4.0f / 7.0f, 1e-6f);
  // Counted from 1 January, week 9 is days 57 to 63. February of an ordinary year ends on day 59,
  // which leaves it days 57, 58 and 59.
  EXPECT_NEAR(pesosSemanaMes.W(9, 2, 1), 3.0f / 7.0f, 1e-6f);
  EXPECT_NEAR(moduloVorda.PesosSemanaMesCopia(9, 2, 2), 4.0f / 7.0f, 1e-6f);
  for (int p = 1; p <= 10; ++p) {
    EXPECT_LT(temperaturaPalier.LimiteInferior(p), temperaturaPalier.LimiteSuperior(p)) << p;
    EXPECT_GT(temperaturaPalier.PendienteSuperior(p), 0.0f) << p;
  }
  // The dual-fuel palier TGS1: gas with digit 1, diesel (group 3) with digit 2.
  EXPECT_EQ(datosTermicos.ATH(3), "TGS1");
  EXPECT_EQ(DigitoCombustiblePalier(1, 3), 1);
  EXPECT_EQ(DigitoCombustiblePalier(3, 3), 2);
  EXPECT_EQ(datosTermicos.ARGTH2(3), "CEN");
  // The tenth and last palier's entry equals the total of eleven cuplas in the block's counts.
  EXPECT_EQ(datosTermicos.KCUPTH(10), 11);
  // The hand-over module is freed after its file is written.
  EXPECT_EQ(moduloVorda.ParticipacionMaquina.size(), 0u);
  EXPECT_EQ(listaAnios.Cantidad, 0);
}

TEST_F(CasoGenth, TheExportedEntryRunsTheExampleCase) {
  CopiarEjemplo();
  std::string error;
  void* h = anfitrion::CargarBiblioteca(anfitrion::RutaDeBiblioteca(VORDA_LIB_PATH), error);
  ASSERT_NE(h, nullptr) << error;
  auto genth = reinterpret_cast<int32_t (*)(int32_t*)>(anfitrion::BuscarEntrada(h, "GENTH"));
  ASSERT_NE(genth, nullptr) << "GENTH is not in the library's table of entries";
  int32_t numero = 4;
  // Capture starts just before the call and ends before the checks, so the text holds only what
  // the entry prints.
  testing::internal::CaptureStdout();
  const int32_t estado = genth(&numero);
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(estado, 0);
  // The three console pieces of the example case, "GENTH: ", " 2027" and " 2028", come out joined
  // on one line, hence the two blanks after the colon.
  EXPECT_EQ(salida, "GENTH:  2027 2028\n");
  EXPECT_NE(LeerArchivo("internos/genth").find("         2028        2027        2028           1\n"),
            std::string::npos);
  EXPECT_FALSE(LeerArchivo("sctd/internos/sctdGenDatosLibres").empty());
  // The library goes last, because genth points into it.
  anfitrion::LiberarBiblioteca(h);
}

TEST_F(CasoGenth, TwoRunsInOneProcessWriteTheSameFiles) {
  CopiarEjemplo();
  ASSERT_EQ(Correr(), 0);
  // Read before the second run, which writes to the same paths. Anything left in memory by the
  // first run, or a listing that was extended instead of rewritten, would make the maps differ.
  const auto primera = Salidas(".");
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(Salidas("."), primera);
  // And the second run's block of 2028 has the example's counts (as in the case above): five
  // fuels, three of them with stock, one gas; ten paliers; eleven cuplas.
  const auto cab = Cabeceras("internos/genth");
  ASSERT_EQ(cab.size(), 2u);
  // Equal files alone would also pass if both runs were wrong in the same way, so the counts are
  // checked by value too.
  EXPECT_EQ(cab[1], (std::vector<int32_t>{2028, 2027, 2028, 1, 52, 5, 3, 1, 10, 11, 5, 5, 1, 1}));
}

TEST_F(CasoGenth, TwoRunsInTwoProcessesWriteTheSameFiles) {
#if defined(_WIN32)
  GTEST_SKIP() << "fork: Windows has none; there each test case runs in a process of its own, "
                  "and the example case's tests compare two runs of the host";
#else
  for (const char* d : {"a", "b"}) {
    fs::create_directories(d);
    prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", d);
  }
  for (const char* d : {"a", "b"}) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit so that it does not go on to run the rest of the test
    // program. Status 9 means that the directory change failed, 1 that GENTH returned a nonzero
    // status. The parent waits for each child before it starts the next.
    if (pid == 0) {
      if (chdir(d) != 0) _exit(9);
      int32_t numero = 4;
      _exit(::GENTH(&numero) == 0 ? 0 : 1);
    }
    int st = 0;
    ASSERT_EQ(waitpid(pid, &st, 0), pid);
    ASSERT_TRUE(WIFEXITED(st));
    ASSERT_EQ(WEXITSTATUS(st), 0) << d;
  }
  const auto a = Salidas("a");
  // Without this, two runs that wrote nothing would compare as equal.
  EXPECT_FALSE(a.at("internos/genth").empty());
  EXPECT_EQ(Salidas("b"), a);
  // And both hand the over-cost program the example's 14 machines, one of them dual-fuel.
  EXPECT_EQ(LineasArchivo("b/sctd/internos/sctdGenDefMaqTer").size(), 15u);
#endif
}

TEST_F(CasoGenth, AWindGeneratorRunBeforeLeavesTheThermalSeriesSlotAtOne) {
  // GENEO keeps its wind series count in the same shared count.
  CopiarCaso("chico");
  // Stands for a count left behind by the other generator. The run must put it back to 1, both in
  // memory and in the ninth count of each block.
  dimensiones.NZE = 5;
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(dimensiones.NZE, 1);
  for (const auto& c : Cabeceras("internos/genth")) EXPECT_EQ(c[4 + 8], 1);
}

TEST_F(CasoGenth, AFileThatCannotBeOpenedEndsTheRunWithStatus1) {
  // Each turn rebuilds the case in its own subdirectory, takes one input away and runs from inside
  // it, since GENTH opens its files relative to the current directory. The working folders are
  // made by hand there, so that the removed input is the only thing missing.
  for (const char* falta : {"sem_mes", "terpal", "pgenth", "tergro", "tdispam", "cvpd", "pajgas"}) {
    SCOPED_TRACE(falta);
    fs::remove_all("caso");
    fs::create_directories("caso");
    prueba::CopiarArbol(prueba::RutaFixture("generators/genth", "chico"), "caso");
    for (const char* d : {"caso/internos", "caso/report"}) fs::create_directories(d);
    fs::remove(std::string("caso/") + falta);
    fs::current_path("caso");
    EXPECT_EQ(Correr(), 1);
    EXPECT_TRUE(UnidadesAbiertas().empty());
    EXPECT_FALSE(fs::exists("fort.70"));
    fs::current_path("..");
  }
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "Error abriendo archivo: sem_mes con error: "));
  EXPECT_TRUE(Contiene(log, "Error abriendo archivo: pajgas con error: "));
  // The log gathers the lines of all seven runs, so there must be exactly one open error for each
  // file taken away.
  EXPECT_EQ(Cuenta(log, "Error abriendo archivo: "), 7);
}

TEST_F(CasoGenth, NothingIsWrittenToAnOutputThatDidNotOpen) {
  CopiarCaso("chico");
  fs::remove_all("internos");
  EXPECT_EQ(Correr(), 1);
  EXPECT_TRUE(Contiene(Log(), "Error abriendo archivo: internos\\genth"));
  // A unit written to without having been opened lands in a file called "fort." and its number.
  // rfind with position 0 returns 0 only if the name starts with that prefix, so the loop finds
  // such a file whatever its unit.
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_NE(e.path().filename().string().rfind("fort.", 0), 0u) << e.path();

  // Second half: the first folder is back and the one for the listings is missing instead.
  fs::create_directories("internos");
  fs::remove_all("report");
  int32_t st = 0;
  inicializarlogger(st);
  EXPECT_EQ(Correr(), 1);
  EXPECT_TRUE(UnidadesAbiertas().empty());
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_NE(e.path().filename().string().rfind("fort.", 0), 0u) << e.path();
}

TEST_F(CasoGenth, ADirectCallCreatesTheOverCostFolders) {
  CopiarCaso("chico");
  fs::remove_all("sctd");
  ASSERT_EQ(Correr(), 0);
  EXPECT_TRUE(fs::exists("sctd/internos/sctdGenDefMaqTer"));
  EXPECT_TRUE(fs::exists("sctd/internos/sctdGenDatosLibres"));
  for (const char* d : {"sctd/input", "sctd/output", "sctd/logs"}) EXPECT_TRUE(fs::is_directory(d)) << d;
}

TEST_F(CasoGenth, StatusesOfTheRunAndTheFilesItLeavesClosed) {
  struct Caso {
    const char* nombre;
    const char* archivo;
    const char* buscar;
    const char* poner;
    int32_t estado;
  };
  // Each case alters one piece of text in one input and gives the status expected from it. A
  // record that runs out of values and an unreadable value give different statuses for "cvpd".
  const Caso casos[] = {
      {"cvpd line with too few values", "cvpd", "2030 1 M3 FO 80 88 3", "2030 1 M3 FO 80 88", -1},
      {"cvpd line with a bad value", "cvpd", "2030 1 M3 FO 80 88 3", "2030 1 M3 FO 80 xx 3", textio::kErrorLibre},
      {"unreadable descriptive line", "terpal", "#PAL_DOS   0 35.0", "#PAL_DOS   0 3X.0", -1},
      {"machine fuel without class", "pgenth", "CLASE = 'FO'", "CLASE = 'ZZ'", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CopiarCaso("chico");
    std::string texto = LeerArchivo(c.archivo);
    // If the searched text is not in the fixture, find gives npos and replace throws, so a changed
    // fixture fails the test instead of running unaltered.
    texto.replace(texto.find(c.buscar), std::string(c.buscar).size(), c.poner);
    EscribirArchivo(c.archivo, texto);
    EXPECT_EQ(Correr(), c.estado);
    EXPECT_TRUE(UnidadesAbiertas().empty());
    // The hand-over arrays must be freed on the early ends as well, not only after a complete run.
    EXPECT_EQ(moduloVorda.ParticipacionMaquina.size(), 0u);
  }
  // After the early ends, a good run rewrites the listings instead of adding to them.
  CopiarCaso("chico");
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("errCPVD.sal"), " \n \n");
  EXPECT_EQ(Cuenta(LineasArchivo("C000TER.MW"), "P/M\tCaso"), 1);
}

TEST_F(CasoGenth, JpamIsAlwaysOneAndAStudyWithoutYearsRunsYearZero) {
  CopiarCaso("chico");
  std::string pgenth = LeerArchivo("pgenth");
  // The 29 characters are both year items with their commas. JPAM = 0 takes their place, to show
  // that the header still carries 1.
  pgenth.replace(pgenth.find("JANDEB = 2030, JANFIN = 2031,"), 29, "JPAM = 0,");
  EscribirArchivo("pgenth", pgenth);
  ASSERT_EQ(Correr(), 0);
  const auto cab = Cabeceras("internos/genth");
  ASSERT_EQ(cab.size(), 1u);
  EXPECT_EQ(std::vector<int32_t>(cab[0].begin(), cab[0].begin() + 4), (std::vector<int32_t>{0, 0, 0, 1}));
}

TEST_F(CasoGenth, TheFuelClassCheck) {
  struct Caso {
    const char* nombre;
    const char* items;
    const char* mensaje;
  };
  // A null message means that the run must not stop. With exactly five classes a repeated one
  // passes without a message, while four or none bring the missing-class text and a repeat among
  // six the repeated-class text.
  const Caso casos[] = {
      {"five classes, one repeated", "NTCM = 5, MICLASE = 'GA', 'GA', 'DO', 'CA', 'UR'", nullptr},
      {"four classes", "NTCM = 4", "Falta uno o mas TIPOS/CLASES de combustible en pgenth - GA, FO, DO, CA, UR"},
      {"no class", "NTCM = 0", "Falta uno o mas TIPOS/CLASES de combustible en pgenth - GA, FO, DO, CA, UR"},
      {"a class twice among six", "NTCM = 6, MICLASE(6) = 'GA'", "Se repitio un TIPO/CLASE de Combustible en pgenth"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CopiarCaso("chico");
    parametrosTermicos.clasesIniciales = false;  // each case starts from the library's classes
    parametrosTermicos.MICLASE.Llenar(Texto<2>());
    std::string pgenth = LeerArchivo("pgenth");
    pgenth.replace(pgenth.find("NTCM = 5"), 8, c.items);
    EscribirArchivo("pgenth", pgenth);
    testing::internal::CaptureStdout();
    // The status is not checked here; the cases are told apart by the printed text.
    Correr();
    const std::string salida = testing::internal::GetCapturedStdout();
    if (c.mensaje) {
      EXPECT_NE(salida.find(std::string(c.mensaje) + "\n"), std::string::npos) << salida;
      // The accented letter is the single byte F3, as in Latin-1, so the search must use the
      // escape and not a UTF-8 literal.
      EXPECT_NE(salida.find("La ejecuci\xF3n se detuvo\n"), std::string::npos);
    } else {
      EXPECT_EQ(salida.find("La ejecuci\xF3n se detuvo"), std::string::npos) << salida;
    }
  }
}

TEST_F(CasoGenth, ClassesGivenByOneRunStayForTheNext) {
  CopiarCaso("chico");
  std::string pgenth = LeerArchivo("pgenth");
  // DO and FO change places against the library's order. The second run names no classes, so
  // finding DO second and FO third afterwards proves that the list was kept.
  pgenth.replace(pgenth.find("NTCM = 5"), 8, "NTCM = 5, MICLASE = 'GA', 'DO', 'FO', 'CA', 'UR'");
  EscribirArchivo("pgenth", pgenth);
  ASSERT_EQ(Correr(), 0);
  CopiarCaso("chico");  // gives no MICLASE
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(parametrosTermicos.MICLASE(2), "DO");
  EXPECT_EQ(parametrosTermicos.MICLASE(3), "FO");
}

TEST_F(CasoGenth, AStudyLongerThanTheTablesIsCutToFifteenYears) {
  CopiarCaso("chico");
  std::string pgenth = LeerArchivo("pgenth");
  pgenth.replace(pgenth.find("JANFIN = 2031"), 13, "JANFIN = 2047");
  EscribirArchivo("pgenth", pgenth);
  ASSERT_EQ(Correr(), 0);
  const auto cab = Cabeceras("internos/genth");
  // 2030 to 2047 would be 18 years; the first 15 are kept, and the last is 2030 + 14 = 2044.
  ASSERT_EQ(cab.size(), 15u);
  EXPECT_EQ(cab.back()[0], 2044);
  EXPECT_TRUE(Contiene(Log(), "GENTH: el estudio de 'pgenth' (JANDEB 2030, JANFIN 2047) pasa de 15 a\xF1os; se estudian 2030 a 2044"));
}

TEST_F(CasoGenth, CountsBeyondTheirTablesAreReportedAndCut) {
  CopiarCaso("chico");
  std::string pgenth = LeerArchivo("pgenth");
  // Both counts go past tables of 10 entries. The run must log each value with its limit and go on
  // with 10.
  pgenth.replace(pgenth.find("NZO = 2"), 7, "NZO = 12");
  pgenth.replace(pgenth.find("NTCM = 5"), 8, "NTCM = 11");
  EscribirArchivo("pgenth", pgenth);
  Correr();
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "NZO VALEUR=  12 > DIMENSION=  10"));
  EXPECT_TRUE(Contiene(log, "NTC VALEUR=  11 > DIMENSION=  10"));
  // Index 4 + 6 is NZO. at() throws if no block was written, so this also requires the run to have
  // got as far as its output.
  EXPECT_EQ(Cabeceras("internos/genth").at(0)[4 + 6], 10);
  EXPECT_EQ(dimensiones.NTCM, 10);
}

}  // namespace
}  // namespace vorda
