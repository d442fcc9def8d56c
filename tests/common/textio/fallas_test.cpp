// Nothing fails in silence: opens to write that cannot write, the failures of writes, flushes
// and closes kept on the unit, non-finite values, and records that the end of the file cuts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "support/fixture.h"
#include "support/limites.h"

namespace vorda::textio {
namespace {

namespace fs = std::filesystem;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;

class Fallas : public prueba::EnDirectorioTemporal {};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// An earlier run's output left read-only: a unit opened to write it fails at its open, and the
// file keeps its content; opened to be read it can still be read, but any write to it fails
// its unit. Only an unwritable file shows this, so the test needs file permissions to hold.
TEST_F(Fallas, ArchivoDeSoloLectura) {
  prueba::PermisosDeArchivo permisos;
  if (!permisos.Activo()) GTEST_SKIP() << permisos.Razon();
  struct Caso {
    const char* nombre;
    const char* estado;
    Para para;
    int apertura;  // status of the open
  } casos[] = {
      {"unknown to write", "unknown", Para::Escribir, EstadoDeErrno(EACCES)},
      {"old to write", "old", Para::Escribir, EstadoDeErrno(EACCES)},
      {"replace", "replace", Para::Leer, EstadoDeErrno(EACCES)},
      {"unknown to read", "unknown", Para::Leer, 0},
      {"old to read", "OLD", Para::Leer, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EscribirArchivo("anterior", "de la corrida anterior\n");
    fs::permissions("anterior", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Abrir(20, "anterior", c.estado, c.para), c.apertura);
    EXPECT_EQ(EstaConectada(20), c.apertura == 0);
    if (c.apertura == 0) {
      std::string r;
      ASSERT_EQ(LeerRegistro(20, r), 0);
      EXPECT_EQ(r, "de la corrida anterior");
      Rebobinar(20);
      EXPECT_EQ(EscribirRegistro(20, "nuevo"), EstadoDeErrno(EACCES));
      const FallaUnidad f = FallaDeUnidad(20);
      EXPECT_EQ(f.estado, EstadoDeErrno(EACCES));
      EXPECT_EQ(f.nombre, "anterior");
      EXPECT_EQ(f.registro, 1);
      EXPECT_EQ(f.causa, "permiso denegado");
    }
    FallaUnidad f;
    EXPECT_EQ(Cerrar(20, &f), c.apertura == 0 ? EstadoDeErrno(EACCES) : 0);
    EXPECT_EQ(LeerArchivo("anterior"), "de la corrida anterior\n");
    fs::permissions("anterior", fs::perms::owner_all);
  }
}

// A folder where the file should be cannot be written by anyone, root included.
TEST_F(Fallas, CarpetaEnLugarDelArchivo) {
  fs::create_directories("report/GENDM.CSV");
  for (const char* estado : {"unknown", "old", "replace", "new"}) {
    SCOPED_TRACE(estado);
    EXPECT_EQ(Abrir(21, "REPORT/gendm.csv", estado, Para::Escribir), EstadoDeErrno(EISDIR));
    EXPECT_FALSE(EstaConectada(21));
  }
  EXPECT_EQ(CausaDeEstado(EstadoDeErrno(EISDIR)), "es una carpeta");

  // A unit written without an open whose default file cannot be made holds nothing, but its
  // close still tells what was not written.
  fs::create_directories("fort.70");
  EXPECT_EQ(EscribirRegistro(70, "palier"), EstadoDeErrno(EISDIR));
  EXPECT_EQ(EscribirRegistro(70, "otro"), EstadoDeErrno(EISDIR));
  EXPECT_FALSE(EstaConectada(70));
  FallaUnidad f;
  EXPECT_EQ(Cerrar(70, &f), EstadoDeErrno(EISDIR));
  EXPECT_EQ(f.nombre, "fort.70");
  EXPECT_EQ(f.registro, 1);
  EXPECT_EQ(Cerrar(70), 0);
}

// A full disk: the first failure stays on the unit with its record, later writes do not replace
// it, and Cerrar returns it.
TEST_F(Fallas, DiscoLleno) {
  if (!prueba::DiscoLleno::Disponible()) GTEST_SKIP() << "no limit of a file's size on this platform";
  const std::string registro(50, 'x');  // 51 bytes with its line end
  struct Caso {
    const char* nombre;
    int64_t limite;
    int registros;
    int desde, hasta;  // where the failure may show: the first record that does not fit, or,
                       // through the buffer, a later one; at the close, the last one written
    bool alCerrar;
  } casos[] = {
      // 1000 bytes hold 19 records and part of the 20th
      {"failure while writing", 1000, 200, 20, 200, false},
      // 255 bytes stay in the buffer until the close, which cannot write them
      {"failure only at the close", 100, 5, 5, 5, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove("grande");
    FallaUnidad f;
    {
      prueba::DiscoLleno lleno(c.limite);
      ASSERT_EQ(Abrir(22, "grande", "replace", Para::Escribir), 0);
      int fallidas = 0;
      for (int i = 1; i <= c.registros; ++i)
        if (EscribirRegistro(22, registro) != 0) ++fallidas;
      EXPECT_EQ(fallidas > 0, !c.alCerrar);
      EXPECT_EQ(FallaDeUnidad(22).estado != 0, !c.alCerrar);
      EXPECT_EQ(Cerrar(22, &f), EstadoDeErrno(EFBIG));
    }
    EXPECT_EQ(f.estado, EstadoDeErrno(EFBIG));
    EXPECT_EQ(f.nombre, "grande");
    EXPECT_GE(f.registro, c.desde);
    EXPECT_LE(f.registro, c.hasta);
    EXPECT_EQ(f.causa, "el archivo pasa del tama\xF1o permitido");
    EXPECT_LE(fs::file_size("grande"), static_cast<std::uintmax_t>(c.limite));
    EXPECT_EQ(FallaDeUnidad(22).estado, 0);  // closed: nothing is left on the unit
  }
  // A unit closed with no failure reports none.
  ASSERT_EQ(Abrir(23, "bien", "replace", Para::Escribir), 0);
  EXPECT_EQ(EscribirRegistro(23, registro), 0);
  FallaUnidad f;
  EXPECT_EQ(Cerrar(23, &f), 0);
  EXPECT_EQ(f.estado, 0);
}

// A NaN or an infinity reaches no file: its field is asterisks, the record is written, the unit
// fails in that record, and what follows is still written.
TEST_F(Fallas, ValorNoFinitoEnUnaUnidad) {
  static const Formato fFila("(I4,2F8.2)");
  const std::string uno = "   1.000000    ";  // G15.7 of 1.0
  struct Caso {
    const char* nombre;
    void (*escribir)(int unidad);
    std::string archivo;
    int registro;
  } casos[] = {
      {"layout, 32-bit NaN",
       [](int u) {
         EscribirFormato(u, fFila, 1, 1.5f, 2.5f);
         EXPECT_EQ(EscribirFormato(u, fFila, 2, kNaN, 2.5f), kErrorNoFinito);
         EscribirFormato(u, fFila, 3, 1.0f, 2.0f);
       },
       "   1    1.50    2.50\n   2********    2.50\n   3    1.00    2.00\n", 2},
      {"layout, minus infinity in the second record of a statement",
       [](int u) { EXPECT_EQ(EscribirFormato(u, Formato("(F6.1/E10.3)"), 1.0, -kInf), kErrorNoFinito); },
       "   1.0\n**********\n", 2},
      {"free form, 32-bit NaN", [](int u) { EXPECT_EQ(EscribirLibre(u, "x", kNaN, 1), kErrorNoFinito); },
       " x***************           1\n", 1},
      {"free form, infinity on a continuation line",
       [](int u) {
         // five 15-character reals fill the line to column 76: the sixth starts the next one
         EscritorLibre e(u);
         for (int i = 0; i < 5; ++i) e << 1.0f;
         e << static_cast<float>(kInf);
         EXPECT_EQ(e.Terminar(), kErrorNoFinito);
       },
       " " + uno + uno + uno + uno + uno + "\n ***************\n", 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove("salida");
    ASSERT_EQ(Abrir(24, "salida", "replace", Para::Escribir), 0);
    c.escribir(24);
    FallaUnidad f;
    EXPECT_EQ(Cerrar(24, &f), kErrorNoFinito);
    EXPECT_EQ(f.causa, "valor no finito");
    EXPECT_EQ(f.nombre, "salida");
    EXPECT_EQ(f.registro, c.registro);
    EXPECT_EQ(LeerArchivo("salida"), c.archivo);
    EXPECT_EQ(LeerArchivo("salida").find("NaN"), std::string::npos);
    EXPECT_EQ(LeerArchivo("salida").find("Inf"), std::string::npos);
  }
}

// A writer that marks missing months as NaN asks for it and fails nothing.
TEST_F(Fallas, NaNPedidoExpresamente) {
  ASSERT_EQ(Abrir(25, "sctdRes.csv", "replace", Para::Escribir), 0);
  {
    Escritor e(25, Formato("(I4,';',2(F16.3,';'))"));
    e.ConNoFinitos();
    e << 2030 << 1.5f << kNaN;
    EXPECT_EQ(e.Terminar(), 0);
  }
  EXPECT_EQ(FallaDeUnidad(25).estado, 0);
  EXPECT_EQ(Cerrar(25), 0);
  EXPECT_EQ(LeerArchivo("sctdRes.csv"), "2030;           1.500;             NaN;\n");
}

// The end of the file inside a record cuts it; before a record it is the end.
TEST_F(Fallas, RegistroCortadoPorElFinDelArchivo) {
  struct Caso {
    const char* nombre;
    const char* texto;
    bool libre;  // free form, else the layout (I3,I3/I3)
    std::vector<int> estados;  // of the reads of three integers, one after the other
  } casos[] = {
      {"free form: one line cut", "1 2 3\n4 5\n", true, {0, kErrorRegistroCortado}},
      {"free form: one line cut, no line end", "1 2 3\n4 5", true, {0, kErrorRegistroCortado}},
      {"free form: a record of several lines cut", "1\n2\n3\n4\n", true, {0, kErrorRegistroCortado}},
      {"free form: blank lines after the last record", "1 2 3\n\n   \n", true, {0, -1}},
      {"free form: last record without line end", "1 2 3", true, {0, -1}},
      {"free form: empty file", "", true, {-1}},
      {"layout: second line missing", "  1  2\n", false, {kErrorRegistroCortado}},
      {"layout: short lines padded", "  1\n  3\n  1  2\n", false, {0, kErrorRegistroCortado}},
      {"layout: whole records then the end", "  1  2\n  3\n", false, {0, -1}},
      {"layout: empty file", "", false, {-1}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EscribirArchivo("datos", c.texto);
    ASSERT_EQ(Abrir(26, "datos", "old"), 0);
    for (int esperado : c.estados) {
      int32_t a = 0, b = 0, x = 0;
      const int st = c.libre ? LeerLibre(26, a, b, x) : LeerFormato(26, Formato("(I3,I3/I3)"), a, b, x);
      EXPECT_EQ(st, esperado);
    }
    Cerrar(26);
  }
  // A text in memory that holds fewer values than asked for just ends, as before.
  int32_t a = 0, b = 0;
  EXPECT_EQ(LeerLibreTexto("7", a, b), -1);
  EXPECT_EQ(a, 7);
}

}  // namespace
}  // namespace vorda::textio
