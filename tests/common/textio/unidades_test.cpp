/*
 * Exercises the numbered text units against real files: how a path finds its file, what status an
 * open returns, and how records are read and written. The usual path is Abrir to tie a number to a
 * file, record calls on that number, Cerrar, and then a look at the whole file on disk. A unit
 * keeps its file, position and record count between calls, so the order of the steps within a test
 * is part of what is checked.
 */
#include "common/textio/unidades.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <filesystem>

#include "common/textio/sistema.h"
#include "support/fixture.h"

namespace vorda::textio {
namespace {

namespace fs = std::filesystem;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;

class Unidades : public prueba::EnDirectorioTemporal {};

TEST_F(Unidades, PathsResolveSeparatorsBlanksAndLetterCase) {
  // The folders and the file are created in a letter case different from that of most requests, so
  // the expected path shows the spelling found on disk. A last name that does not exist keeps the
  // letters asked for, without the blanks at its end.
  fs::create_directories("REPORT");
  fs::create_directories("sctd/input");
  EscribirArchivo("FACT", "x\n");
  struct Caso {
    const char* nombre;
    const char* ruta;
  } casos[] = {
      {"report/DES_SYS.CSV", "REPORT/DES_SYS.CSV"},  // a new file inside the folder found
      {"sctd\\input", "sctd/input"},
      {"SCTD\\INPUT\\sctdHRP", "sctd/input/sctdHRP"},
      {"fact   ", "FACT"},
      {"FACT", "FACT"},
      {"nuevo.txt  ", "nuevo.txt"},
  };
  for (const auto& c : casos) EXPECT_EQ(ResolverRuta(c.nombre), c.ruta) << c.nombre;

  EXPECT_EQ(CrearDirectorio("report"), 0);  // not created beside REPORT
  for (const auto& e : fs::directory_iterator("."))
    EXPECT_NE(e.path().filename().string(), "report");  // by its listing: on Windows "report" exists as REPORT
  EXPECT_EQ(CrearDirectorio("sctd\\logs"), 0);
  EXPECT_TRUE(fs::is_directory("sctd/logs"));
  EXPECT_TRUE(Existe("Fact "));
  EXPECT_FALSE(Existe("facts"));

  ASSERT_EQ(Abrir(20, "Report\\des_sys.csv", "replace"), 0);
  EscribirRegistro(20, "a;b");
  Cerrar(20);
  EXPECT_EQ(LeerArchivo("REPORT/des_sys.csv"), "a;b\n");
}

TEST_F(Unidades, RootsAreKeptAsGivenAndWhatFollowsResolves) {
#if defined(_WIN32)
  const bool windows = true;
#else
  const bool windows = false;
#endif
  struct Caso {
    const char* ruta;
    // Outside Windows only a leading slash counts, even in "//srv/rec". On Windows the root
    // includes the slash after the drive or the share: "C:/" is 3 and "//srv/rec/" is 10, while
    // "c:datos" has just the 2 of its drive.
    std::size_t posix, windows;  // characters of the root
  } casos[] = {
      {"/datos/x", 1, 1},           {"datos/x", 0, 0}, {"C:/datos", 0, 3},   {"c:datos", 0, 2},
      {"C:", 0, 2},                 {"1:/x", 0, 0},    {"//srv/rec/x", 1, 10}, {"//srv/rec", 1, 9},
  };
  for (const auto& c : casos) EXPECT_EQ(sistema::LargoRaiz(c.ruta), windows ? c.windows : c.posix) << c.ruta;

  // From the root (a drive letter on Windows), each folder resolves ignoring case.
  fs::create_directories("REPORT");
  std::string aqui = fs::current_path().generic_string();
  EXPECT_EQ(ResolverRuta(aqui + "\\report\\des.csv"), aqui + "/REPORT/des.csv");
  if (windows) {
    aqui[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(aqui[0])));
    EXPECT_EQ(ResolverRuta(aqui + "/report/des.csv"), aqui + "/REPORT/des.csv");  // the drive as written
  }
}

TEST_F(Unidades, StatusWordsAndOpenStatuses) {
  // A failed open returns the translated errno and leaves the unit unconnected.
  EXPECT_EQ(Abrir(20, "falta", "old"), EstadoDeErrno(ENOENT));
  EXPECT_FALSE(EstaConectada(20));
  EscribirArchivo("hay", "1\n");
  // Status words are accepted in either letter case. "new" refuses a file that exists, and
  // "replace" below does not create a missing folder.
  EXPECT_EQ(Abrir(21, "hay", "NEW"), EstadoDeErrno(EEXIST));
  EXPECT_EQ(Abrir(22, "hay", "OLD"), 0);
  EXPECT_EQ(Abrir(23, "dir/otro", "replace"), EstadoDeErrno(ENOENT));
  EXPECT_NE(EstadoDeErrno(ENOENT), 0);
  EXPECT_EQ(EstadoDeErrno(0), 0);
  EXPECT_EQ(EstadoDeErrno(EBUSY), 38);
  EXPECT_EQ(EstadoDeErrno(ETXTBSY), 38);
  EXPECT_NE(EstadoDeErrno(38), 38);  // only a busy file reads as 38
  ASSERT_EQ(Abrir(24, "tmp", "scratch"), 0);
  EscribirRegistro(24, "x");
  Cerrar(24);
  EXPECT_FALSE(fs::exists("tmp"));
}

TEST_F(Unidades, ReopenSameFileKeepsPositionOtherFileClosesFirst) {
  EscribirArchivo("a", "1\n2\n3\n");
  EscribirArchivo("b", "x\n");
  ASSERT_EQ(Abrir(30, "a", "old"), 0);
  std::string r;
  ASSERT_EQ(LeerRegistro(30, r), 0);
  EXPECT_EQ(r, "1");
  // The name resolves to the file already open, so the unit keeps its place: the next read gives
  // "2", not "1". Opening "b" on the same unit starts that file from its first record.
  ASSERT_EQ(Abrir(30, "A ", "old"), 0);  // the same file, named another way
  ASSERT_EQ(LeerRegistro(30, r), 0);
  EXPECT_EQ(r, "2");
  EXPECT_EQ(NumeroRegistro(30), 2);
  ASSERT_EQ(Abrir(30, "b", "old"), 0);
  ASSERT_EQ(LeerRegistro(30, r), 0);
  EXPECT_EQ(r, "x");
  EXPECT_EQ(LeerRegistro(30, r), -1);
  // Rewinding also clears the end-of-file condition: the record count returns to 0 and the same
  // record can be read again.
  EXPECT_EQ(Rebobinar(30), 0);
  EXPECT_EQ(NumeroRegistro(30), 0);
  ASSERT_EQ(LeerRegistro(30, r), 0);
  EXPECT_EQ(r, "x");
}

TEST_F(Unidades, RecordsWithAndWithoutLineEndAndWindowsLineEnds) {
  // Four records: one ended by a carriage return and line feed, one by a line feed, an empty one,
  // and a last one without any line end. That last one still reads with status 0; only the next
  // read gives -1.
  EscribirArchivo("crlf", "uno\r\ndos\n\ntres");
  ASSERT_EQ(Abrir(40, "crlf", "old"), 0);
  std::string r;
  const char* esperado[] = {"uno", "dos", "", "tres"};
  for (const char* e : esperado) {
    ASSERT_EQ(LeerRegistro(40, r), 0);
    EXPECT_EQ(r, e);
  }
  EXPECT_EQ(LeerRegistro(40, r), -1);

  ASSERT_EQ(Abrir(41, "sal", "replace"), 0);
  // Pieces written without an end stay on one line until EscribirRegistro adds its text and closes
  // the record. An empty record then gives a line end alone.
  EscribirSinFin(41, "Leyendo ");
  EscribirSinFin(41, "datos...");
  EscribirRegistro(41, " ok");
  EscribirRegistro(41, "");
  Cerrar(41);
  EXPECT_EQ(LeerArchivo("sal"), "Leyendo datos... ok\n\n");
}

TEST_F(Unidades, DefaultFileForUnitWrittenWithoutOpen) {
  EscribirRegistro(70, "palier");
  EscribirRegistro(70, "texto");
  EXPECT_TRUE(EstaConectada(70));
  EXPECT_EQ(Cerrar(70), 0);
  EXPECT_EQ(Cerrar(70), 0);  // closing a unit that holds nothing is a no-op
  EXPECT_EQ(LeerArchivo("fort.70"), "palier\ntexto\n");
  std::string r;
  // The unit was closed, so this read connects it again to fort.70 and starts at the first record.
  ASSERT_EQ(LeerRegistro(70, r), 0);  // read back from its default file
  EXPECT_EQ(r, "palier");
  EXPECT_NE(LeerRegistro(71, r), 0);  // no default file to read from
}

TEST_F(Unidades, WriteAfterReadEndsTheFileThere) {
  EscribirArchivo("f", "1\n2\n3\n");
  ASSERT_EQ(Abrir(50, "f", "unknown"), 0);
  std::string r;
  ASSERT_EQ(LeerRegistro(50, r), 0);
  // The write lands after the record just read and drops the rest, so "2" and "3" disappear. After
  // the reopening below nothing has been read, so a single write replaces the whole contents.
  EscribirRegistro(50, "nuevo");
  Cerrar(50);
  EXPECT_EQ(LeerArchivo("f"), "1\nnuevo\n");

  ASSERT_EQ(Abrir(50, "f", "unknown"), 0);  // an existing file opens at its start
  EscribirRegistro(50, "solo");
  Cerrar(50);
  EXPECT_EQ(LeerArchivo("f"), "solo\n");
}

TEST_F(Unidades, FlushAndCloseEveryUnit) {
  ASSERT_EQ(Abrir(60, "x", "replace"), 0);
  // The second unit has a far higher number, so closing them all must not stop at the low ones.
  ASSERT_EQ(Abrir(1500, "y", "replace"), 0);
  EscribirRegistro(60, "a");
  EscribirRegistro(1500, "b");
  VaciarYCerrarTodas();
  EXPECT_FALSE(EstaConectada(60));
  EXPECT_FALSE(EstaConectada(1500));
  EXPECT_EQ(LeerArchivo("x"), "a\n");
  EXPECT_EQ(LeerArchivo("y"), "b\n");
}

}  // namespace
}  // namespace vorda::textio
