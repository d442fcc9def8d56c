#include "entries/drivers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "support/consola_captura.h"
#include "support/fixture.h"
#include "support/limites.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using prueba::CapturarConsola;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;
using prueba::LlamadasConsola;
using prueba::OlvidarConsola;

// Stand-in programs: each records its call and returns the status chosen for it.
struct Llamada {
  std::string programa;
  int32_t numero;
  int32_t caso;
  // Taken from datosCaso, because a program receives only its number and the case as arguments.
  int32_t subcaso;
  bool reportes;
  bool unidad50Abierta;
};
std::vector<Llamada> llamadas;
int32_t estados[7] = {};  // GENDM GENGAS GENHY GENTH GENEO VORDA TAVIR

template <int K>
int32_t Suplente(int32_t* numero, int32_t* caso) {
  static const char* nombres[] = {"GENDM", "GENGAS", "GENHY", "GENTH", "GENEO", "VORDA", "TAVIR"};
  NumeroPrograma = *numero;
  llamadas.push_back({nombres[K], *numero, *caso, datosCaso.subcaso, ReportesActivos, textio::EstaConectada(50)});
  EscribirLineaLog(std::string("linea de ") + nombres[K]);
  if (K == 0) textio::Abrir(50, "abierto-por-gendm", "replace");  // left open for the sweep
  return estados[K];
}

void PonerSuplentes() {
  llamadas.clear();
  ProgramasCadena c;
  c.GENDM = &Suplente<0>;
  c.GENGAS = &Suplente<1>;
  c.GENHY = &Suplente<2>;
  c.GENTH = &Suplente<3>;
  c.GENEO = &Suplente<4>;
  c.VORDA = &Suplente<5>;
  c.TAVIR = &Suplente<6>;
  FijarCadenaParaPruebas(&c);
}

// Expected console line: a blank, the text, the status right-aligned in 12 columns, blanks up to
// 256 and a carriage return. For "GENDM termina con status: " that is 1 + 26 + 12 = 39 characters
// before the padding.
std::string LineaEstado(const std::string& texto, int32_t s) {
  std::string n = std::to_string(s);
  std::string l = " " + texto + std::string(12 - n.size(), ' ') + n;
  return l + std::string(256 - l.size(), ' ') + "\r";
}

class Drivers : public prueba::EnDirectorioTemporal {};

TEST_F(Drivers, VordadllCreatesTheFoldersAndRunsTheChainInOrder) {
  CapturarConsola();
  PonerSuplentes();
  double estado = -5.0;
  ::vordadll(12, 0, &estado, 2);
  for (const char* d : {"internos", "report", "logs", "debug", "sctd", "sctd/input", "sctd/output", "sctd/internos",
                        "sctd/logs"})
    EXPECT_TRUE(fs::is_directory(d)) << d;
  ASSERT_EQ(llamadas.size(), 6u);
  const char* orden[] = {"GENDM", "GENGAS", "GENHY", "GENTH", "GENEO", "VORDA"};
  const int32_t numeros[] = {2, 1, 3, 4, 7, 5};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(llamadas[i].programa, orden[i]);
    EXPECT_EQ(llamadas[i].numero, numeros[i]);
    EXPECT_TRUE(llamadas[i].reportes);  // any non-zero flag turns the reports on
  }
  EXPECT_EQ(llamadas[0].caso, 12);
  EXPECT_EQ(datosCaso.caso, 12);
  EXPECT_EQ(estado, 0.0);
  const auto& c = LlamadasConsola();
  // Six status lines, one for each program, and then the line with the log's name and message
  // count.
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0], LineaEstado("GENDM termina con status: ", 0));
  EXPECT_EQ(c[0].substr(0, 39), " GENDM termina con status:            0");
  EXPECT_EQ(c[5], LineaEstado("VORDA termina con status: ", 0));
  // The log name fills 29 columns (12 characters and 17 blanks) and the count is right-aligned in
  // 12, hence 11 blanks before the 6.
  EXPECT_EQ(c[6].substr(0, 64), " Logs:  logs/log.log" + std::string(17, ' ') + " con " + std::string(11, ' ') +
                                    "6 mensajes.");
  EXPECT_EQ(LeerArchivo("logs/log.log"),
            "linea de GENDM\nlinea de GENGAS\nlinea de GENHY\nlinea de GENTH\nlinea de GENEO\nlinea de VORDA\n");
}

TEST_F(Drivers, AFailingProgramIsShownSweptAndTheChainGoesOn) {
  CapturarConsola();
  PonerSuplentes();
  estados[0] = -1;  // GENDM fails, leaving unit 50 open
  estados[3] = 7;   // GENTH fails too
  double estado = 99.0;
  ::vordadll(0, 0, &estado, 0);
  ASSERT_EQ(llamadas.size(), 6u);
  EXPECT_FALSE(llamadas[1].unidad50Abierta);  // the sweep closed what GENDM left open
  EXPECT_EQ(estado, 0.0);                     // VORDA's status is what the host keeps
  const auto& c = LlamadasConsola();
  EXPECT_EQ(c[0], LineaEstado("GENDM termina con status: ", -1));
  EXPECT_EQ(c[3], LineaEstado("GENTH termina con status: ", 7));
  // The log stays open through the sweeps and receives the lines of the programs that follow.
  EXPECT_NE(c[6].find("6 mensajes."), std::string::npos);
  EXPECT_FALSE(llamadas[0].reportes);
}

TEST_F(Drivers, HostStatusIsTheLastProgramsStatus) {
  PonerSuplentes();
  estados[5] = 3;
  double estado = 0;
  ::vordadll(-4, -2, &estado, 0);
  EXPECT_EQ(estado, 3.0);
  // The negative case and subcase passed in, -4 and -2, are stored as 0.
  EXPECT_EQ(datosCaso.caso, 0);
  EXPECT_EQ(datosCaso.subcaso, 0);
}

TEST_F(Drivers, SubcaseReachesVordaUnchanged) {
  PonerSuplentes();
  double estado = 0;
  ::vordadll(1, 9999, &estado, 0);
  EXPECT_EQ(llamadas[5].subcaso, 9999);
}

TEST_F(Drivers, NoFreeLogNameStillRunsTheChain) {
  fs::create_directories("logs");
  EscribirArchivo("logs/log.log", "");
  // With log.log this occupies 98 names, log01.log to log97.log included, leaving the logger none
  // to use.
  for (int n = 1; n <= 97; ++n) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "logs/log%02d.log", n);
    EscribirArchivo(nombre, "");
  }
  CapturarConsola();
  PonerSuplentes();
  double estado = 1;
  ::vordadll(0, 0, &estado, 0);
  EXPECT_EQ(llamadas.size(), 6u);
  EXPECT_EQ(estado, 0.0);
  const auto& c = LlamadasConsola();
  ASSERT_EQ(c.size(), 8u);
  EXPECT_EQ(c[0].substr(0, 55), " WARNING: No se loguea. Borrar logs de carpeta 'logs'. ");
  EXPECT_NE(c[7].find(" con            0 mensajes."), std::string::npos);
}

// The Part's line, then one that says which folder and why.
TEST_F(Drivers, LoggerFailureEndsTheCallEarly) {
  struct Caso {
    const char* nombre;
    void (*preparar)();
    const char* porque;
    bool permisos;  // needs file permissions to hold
  } casos[] = {
      {"a file where the folder goes", [] { EscribirArchivo("logs", "un archivo donde va la carpeta"); },
       "no es una carpeta", false},
#ifndef _WIN32  // a folder's read-only attribute does not keep files out of it there
      {"a folder that cannot be written",
       [] {
         fs::create_directory("logs");
         fs::permissions("logs", fs::perms::owner_read | fs::perms::owner_exec);
       },
       "permiso denegado", true},
#endif
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Lives until the end of the iteration, and is filled only for a case that depends on file
    // permissions.
    std::optional<prueba::PermisosDeArchivo> permisos;
    if (c.permisos) {
      permisos.emplace();
      if (!permisos->Activo()) {
        std::printf("skipped: %s\n", permisos->Razon().c_str());
        // Skips just this case; the others still run.
        continue;
      }
    }
    // The previous case may have left a folder without write permission, so access is restored
    // before removal. On the first pass there is no "logs" yet, and the error code keeps that from
    // throwing.
    std::error_code ec;
    fs::permissions("logs", fs::perms::owner_all, ec);
    fs::remove_all("logs", ec);
    c.preparar();
    llamadas.clear();
    CapturarConsola();
    // Drops the lines captured for the previous case; the check below expects exactly two.
    OlvidarConsola();
    PonerSuplentes();
    double estado = 0;
    ::vordadll(0, 0, &estado, 0);
    EXPECT_TRUE(llamadas.empty());
    EXPECT_NE(estado, 0.0);
    ASSERT_EQ(LlamadasConsola().size(), 2u);
    EXPECT_EQ(LlamadasConsola()[0], "Error al Inicializar el Logger\r");
    EXPECT_EQ(LlamadasConsola()[1], std::string("No se puede escribir logs/log.log en la carpeta logs: ") + c.porque + "\r");
    // Gives write access back so that the folder can be removed afterwards.
    fs::permissions("logs", fs::perms::owner_all, ec);
  }
}

// GENHY's 5 neither stops the chain nor reaches the caller, who gets TAVIR's 4. GENDM is the
// exception, covered by the next test.
TEST_F(Drivers, TavirdllRunsItsChainWithoutFoldersOrLog) {
  CapturarConsola();
  PonerSuplentes();
  estados[2] = 5;  // a generator's failure is not seen by the driver
  estados[6] = 4;
  EXPECT_EQ(::TAVIRDLL(), 4);
  ASSERT_EQ(llamadas.size(), 6u);
  const char* orden[] = {"GENDM", "GENGAS", "GENHY", "GENTH", "GENEO", "TAVIR"};
  const int32_t numeros[] = {2, 1, 3, 4, 7, 6};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(llamadas[i].programa, orden[i]);
    EXPECT_EQ(llamadas[i].numero, numeros[i]);
    EXPECT_EQ(llamadas[i].caso, 0);
    EXPECT_FALSE(llamadas[i].reportes);
  }
  // GENDM opened the unit two programs earlier, and it is still connected when GENHY starts.
  EXPECT_TRUE(llamadas[2].unidad50Abierta);  // no sweep
  EXPECT_TRUE(LlamadasConsola().empty());
  EXPECT_FALSE(fs::exists("logs"));
  EXPECT_FALSE(fs::exists("internos"));
}

TEST_F(Drivers, TavirdllReturnsAFailingGendmAtOnce) {
  PonerSuplentes();
  estados[0] = -1;
  EXPECT_EQ(::TAVIRDLL(), -1);
  // GENGAS and the rest never start.
  EXPECT_EQ(llamadas.size(), 1u);
}

TEST_F(Drivers, TavirdllKeepsWhatAnEarlierVordadllLeft) {
  PonerSuplentes();
  double estado;
  ::vordadll(42, 0, &estado, 1);
  // Leaves only TAVIRDLL's calls, so that index 0 below is its GENDM and not the one run by
  // vordadll.
  llamadas.clear();
  ::TAVIRDLL();
  EXPECT_EQ(datosCaso.caso, 42);
  EXPECT_TRUE(llamadas[0].reportes);
}

// Units 10 to 2000 are closed, both ends included, except the log's unit 999. Opening 9, 10, 2000
// and 2001 tests each limit from both sides.
TEST_F(Drivers, SweepLeavesTheOpenLogAndUnitsBelow10) {
  int32_t st;
  // No vordadll call makes the folder in this test.
  fs::create_directories("logs");
  inicializarlogger(st);
  ASSERT_EQ(textio::Abrir(9, "bajo", "replace"), 0);
  ASSERT_EQ(textio::Abrir(10, "diez", "replace"), 0);
  ASSERT_EQ(textio::Abrir(2000, "dosmil", "replace"), 0);
  ASSERT_EQ(textio::Abrir(2001, "mas", "replace"), 0);
  CerrarUnidades();
  EXPECT_TRUE(textio::EstaConectada(9));
  EXPECT_FALSE(textio::EstaConectada(10));
  EXPECT_FALSE(textio::EstaConectada(2000));
  EXPECT_TRUE(textio::EstaConectada(2001));
  EXPECT_TRUE(textio::EstaConectada(999));
  // The log's unit is released here, not by the sweep.
  finalizarlogger();
  EXPECT_FALSE(textio::EstaConectada(999));
}

}  // namespace
}  // namespace vorda
