/*
 * Checks the opening of files under automatically numbered units, in two families: one that
 * reports failures to the run log and a silent one, each with its own counter. The tests open real
 * files, compare the unit returned with the counter, and read the log to see exactly which lines
 * were written. Connected units and both counters are shared state, so the order of opens and
 * closes within a test decides the numbers expected.
 */
#include "common/archivos.h"

#include <gtest/gtest.h>
#if defined(_WIN32)
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <string>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "support/corrida.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;
using prueba::LineasArchivo;

class Archivos : public prueba::EnCorrida {
 protected:
  Archivos() : EnCorrida({"logs"}, false) {}
};

TEST_F(Archivos, LoggedCountersNumberFrom1001AndNeverReuse) {
  EscribirArchivo("hay", "1\n");
  EXPECT_EQ(AbrirArchivoLectura("falta"), -1);  // takes 1001 all the same
  EXPECT_EQ(AbrirArchivoLectura("hay"), 1002);
  EXPECT_EQ(AbrirArchivoEscritura("sale"), 1003);
  EXPECT_EQ(ContadorUnidades, 1003);
  // Closing frees 1002 for the silent family. Numbers in use are skipped, so with 1002 still open
  // the second silent attempt would move past it and the counter would not stop at 1002.
  textio::Cerrar(1002);
  textio::Cerrar(1003);
  // The silent family counts on its own and also starts at 1001.
  EXPECT_EQ(AbrirArchivoSilenciosoEscritura("callado"), 1001);
  EXPECT_EQ(AbrirArchivoSilenciosoLectura("falta"), -1);
  EXPECT_EQ(ContadorUnidadesSilencioso, 1002);
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);  // only the logged family writes
}

// Both families look at the units actually connected: the silent one passes over 1001, held by the
// logged one, and from 1110 the logged one passes over 1111 and takes 1112.
TEST_F(Archivos, CountersSkipNumbersInUse) {
  ASSERT_EQ(AbrirArchivoEscritura("a"), 1001);  // stays open
  EXPECT_EQ(AbrirArchivoSilenciosoEscritura("b"), 1002);
  ContadorUnidades = 1110;
  ASSERT_EQ(textio::Abrir(1111, "fijo", "replace"), 0);  // a fixed unit above 1000
  EXPECT_EQ(AbrirArchivoEscritura("c"), 1112);
}

TEST_F(Archivos, FailedOpenMessageKeepsThePaddedNameAndTheStatus) {
  const std::string nombre = "internos\\gendm" + std::string(16, ' ');  // 30 characters
  EXPECT_EQ(AbrirArchivoEscritura(nombre), -1);
  EXPECT_FALSE(textio::EstaConectada(1001));
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  const int st = textio::EstadoDeErrno(ENOENT);
  const std::string num = std::to_string(st);
  // The status is right-aligned in 12 columns, so a one-digit status has eleven more blanks before
  // it.
  EXPECT_EQ(log[0], " Error abriendo archivo: " + nombre + " con error:  " + std::string(12 - num.size(), ' ') + num);
}

TEST_F(Archivos, BusyFileIsReportedAs38) {
#if defined(_WIN32)
  // A file held open without sharing, as an editor or a spreadsheet holds it: Windows refuses
  // every other open of it for as long, whichever program asks (this one included).
  EscribirArchivo("ocupado", "1\n");
  const HANDLE h = ::CreateFileA("ocupado", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  EXPECT_EQ(textio::Abrir(500, "ocupado", "old"), 38);  // not even to be read
  ASSERT_EQ(textio::Abrir(500, "ocupado", "replace"), 38);
  EXPECT_EQ(AbrirArchivoEscritura("ocupado"), -1);
  ::CloseHandle(h);
  EXPECT_EQ(textio::Abrir(500, "ocupado", "old"), 0);
  textio::Cerrar(500);
#else
  // A program that is running cannot be opened for writing: the platform reports it busy.
  fs::copy_file("/bin/sleep", "ocupado");
  // The child needs execute permission and the parent write permission, so that the refusal comes
  // from the file being busy and not from its mode.
  fs::permissions("ocupado", fs::perms::owner_all);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::execl("./ocupado", "ocupado", "5", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int st = 0;
  // The child may not be running yet, so the open is tried every 20 ms up to 100 times, about 2 s,
  // well within the 5 s the child sleeps.
  for (int i = 0; i < 100 && st != 38; ++i) {
    ::usleep(20000);
    st = textio::Abrir(500, "ocupado", "replace");
    textio::Cerrar(500);
  }
  ASSERT_EQ(st, 38);
  EXPECT_EQ(AbrirArchivoEscritura("ocupado"), -1);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
#endif
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], " Error abriendo archivo: ocupado con error: 38. Fijate si lo tienes abierto en otro programa");
}

TEST_F(Archivos, UnknownStatusWordIsLoggedAndTriedAllTheSame) {
  EXPECT_EQ(AbrirArchivo("nuevo", "unknown"), 1001);
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], " No existe el modo de abrir archivos unknown");
  EXPECT_TRUE(fs::exists("nuevo"));
}

TEST_F(Archivos, VerificarAperturaAndVerificarIostat) {
  ContadorUnidades = 1200;
  ASSERT_EQ(textio::Abrir(1200, "propio", "replace"), 0);
  // Status 0 returns the family's current counter; status 38 closes that unit and returns -1, so
  // 1200 is no longer connected afterwards.
  EXPECT_EQ(VerificarApertura("propio", 0), 1200);
  EXPECT_EQ(VerificarApertura("propio", 38), -1);
  EXPECT_FALSE(textio::EstaConectada(1200));
  ContadorUnidadesSilencioso = 1300;
  ASSERT_EQ(textio::Abrir(1300, "otro", "replace"), 0);
  EXPECT_EQ(VerificarIostat("otro", 0), 1300);
  EXPECT_EQ(VerificarIostat("otro", 2), -1);
  EXPECT_FALSE(textio::EstaConectada(1300));
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], " Error abriendo archivo: propio con error: 38. Fijate si lo tienes abierto en otro programa");
}

TEST_F(Archivos, VerificarLecturaMessages) {
  struct Caso {
    int32_t estado;
    const char* linea;  // nullptr: nothing is logged
  } casos[] = {
      {-1, "Error. 'Fin de archivo' al querer leer datos de cvpd. Faltan datos o hay lineas de mas."},
      {59, "Error al querer leer datos de cvpd,con error:          59"},
      {0, nullptr},
      {-2, nullptr},
  };
  // The status comes back unchanged in each case; only end of file (-1) and the positive 59 leave
  // a line, while -2 is as quiet as 0.
  for (const auto& c : casos) EXPECT_EQ(VerificarLectura(c.estado, "cvpd"), c.estado);
  const auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], casos[0].linea);
  EXPECT_EQ(log[1], casos[1].linea);
}

TEST_F(Archivos, VerificarLecturaCutsAt128Characters) {
  VerificarLectura(-1, std::string(200, 'n'));
  const auto log = Log();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].size(), 128u);
}

TEST_F(Archivos, ContarLineasCountsAndRewinds) {
  EscribirArchivo("vacio", "");
  // The last record has no line end and still counts. Reading "a" after the count shows that the
  // file was put back at its start.
  EscribirArchivo("tres", "a\nb\r\nc");
  const int32_t u = AbrirArchivoLectura("vacio");
  EXPECT_EQ(ContarLineas(u), 0);
  const int32_t v = AbrirArchivoLectura("tres");
  EXPECT_EQ(ContarRegistros(v), 3);
  std::string r;
  ASSERT_EQ(textio::LeerRegistro(v, r), 0);
  EXPECT_EQ(r, "a");
}

}  // namespace
}  // namespace vorda
