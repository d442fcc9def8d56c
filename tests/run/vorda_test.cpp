// The main model's start-up through its entry: the table of its inputs and the two checks of
// their opens, the run parameters' stops, the weights-only sub-case and the files written before
// the first year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/estado_corrida.h"
#include "run/vorda.h"
#include "support/casos.h"
#include "support/consola_captura.h"
#include "run/caso_vorda.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

// A failure line: the 52-character text and the status as a 12-character integer.
std::string LineaFalla(const std::string& rotulo, int estado) {
  std::string n = std::to_string(estado);
  return " Error al abrir arch. - unit: " + rotulo + " iostat" + std::string(12 - n.size(), ' ') + n;
}

const std::string kFin = " Fin por error al abrir arch en Vorda";

using VordaArranque = CasoVorda;

TEST(TablaUnidadesVorda, RotulosDeLasEntradas) {
  IniciarTablaUnidades();
  struct Caso {
    int32_t entrada;
    const char* rotulo;
  };
  for (const Caso& c : {Caso{1, "sem_mes     - 38"}, Caso{6, "sgaap       - 74"}, Caso{16, "aporte      - 89"},
                        Caso{22, "fact        - 49"}, Caso{25, "energiaplus - 43"}, Caso{26, "inter       -109"},
                        Caso{28, "ftriesgo    -110"}}) {
    EXPECT_EQ(tablaUnidades.RotuloArchivo(c.entrada).str(), c.rotulo) << c.entrada;
    EXPECT_EQ(tablaUnidades.EstadoApertura(c.entrada), 0);
  }
}

// Without "pvorda", "calqhy" and "atechopba" the first check stops the run before the run
// parameters are read: a line for each, in the table's order, then the end line.
TEST_F(VordaArranque, PrimeraVerificacionSinPvordaNiReglas) {
  for (const char* f : {"pvorda", "calqhy", "atechopba"}) std::filesystem::remove(f);
  EXPECT_EQ(Correr(), 1);
  const int enoent = textio::EstadoDeErrno(ENOENT);
  const std::vector<std::string> esperadas = {LineaFalla("pvorda      - 90", enoent),
                                              LineaFalla("calqhy      - 87", enoent),
                                              LineaFalla("atechopba   - 97", enoent), kFin};
  const auto log = Log();
  std::vector<std::string> vistas;
  for (const auto& l : log)
    if (l.find("abrir arch") != std::string::npos) vistas.push_back(l);
  EXPECT_EQ(vistas, esperadas);
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
  EXPECT_FALSE(ExisteArchivo("gvorda"));
  // The console shows the same lines.
  int enConsola = 0;
  for (const auto& c : LlamadasConsola())
    for (const auto& e : esperadas)
      if (c.rfind(e, 0) == 0) ++enConsola;
  EXPECT_EQ(enConsola, 4);
}

struct CasoSegunda {
  const char* nombre;
  const char* archivo;  // removed before the run
  const char* rotulo;
  bool termina;
  bool porApertura;  // the file layer's status, else the counted opens' -1
};

class SegundaVerificacion : public VordaArranque, public ::testing::WithParamInterface<CasoSegunda> {};

// "control" and "explim" are never read but required; "aporte" is created and its failure would
// not count; a counted open reports -1 under its label.
TEST_P(SegundaVerificacion, FallaDeUnaEntrada) {
  const CasoSegunda& c = GetParam();
  std::filesystem::remove(c.archivo);
  const int32_t st = Correr();
  const auto log = Log();
  if (!c.termina) {
    EXPECT_EQ(st, 0);
    EXPECT_TRUE(ExisteArchivo(c.archivo));
    EXPECT_FALSE(Contiene(log, "abrir arch"));
    EXPECT_TRUE(ExisteArchivo("gvorda"));
    return;
  }
  EXPECT_EQ(st, 1);
  const int estado = c.porApertura ? textio::EstadoDeErrno(ENOENT) : -1;
  EXPECT_EQ(Cuenta(log, LineaFalla(c.rotulo, estado)), 1);
  EXPECT_EQ(Cuenta(log, kFin), 1);
  EXPECT_FALSE(ExisteArchivo("gvorda"));
}

INSTANTIATE_TEST_SUITE_P(
    Vorda, SegundaVerificacion,
    ::testing::Values(CasoSegunda{"control", "control", "control     - 18", true, true},
                      CasoSegunda{"explim", "explim", "explim      - 93", true, true},
                      CasoSegunda{"fact", "fact", "fact        - 49", true, true},
                      CasoSegunda{"gengas", "internos/gengas", "sgaap       - 74", true, false},
                      CasoSegunda{"genhy", "internos/genhy", "genhy       - 69", true, false},
                      CasoSegunda{"aporte", "aporte", "aporte      - 89", false, true}),
    NombreDeCaso());

// The series weights in place of a simulation: the header and one row a series, the energy file
// with its header only, no "gvorda".
TEST_F(VordaArranque, SubcasoDePesos) {
  CambiarPvorda("NZZ = 5, FZZ = 5*0.2", "NZZ = 3, FZZ = 3*1.0");
  datosCaso.subcaso = 9999;
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("C007_FZZ.csv"),
            "Caso;Cronica;FZZ;\n   7;   1;0.333333;\n   7;   2;0.333333;\n   7;   3;0.333333;\n");
  const auto sctd = LineasArchivo("sctd/internos/sctdGenMWh");
  ASSERT_EQ(sctd.size(), 1u);
  EXPECT_FALSE(ExisteArchivo("gvorda"));
}

// The energy file's header: nine fields, the 52 weeks, the twelve months and the total, each
// followed by ";".
TEST_F(VordaArranque, CabeceraDeEnergias) {
  EXPECT_EQ(Correr(), 0);
  const auto sctd = LineasArchivo("sctd/internos/sctdGenMWh");
  ASSERT_EQ(sctd.size(), 1u);
  const std::string& h = sctd[0];
  EXPECT_EQ(h.rfind("Caso;Anio;Izz;Tipo;Id1;Id2;Id3;Id4;RCAL;SE01;SE02;SE03;", 0), 0u) << h;
  EXPECT_NE(h.find(";SE51;SE52;ENE;FEB;MAR;ABR;MAY;JUN;JUL;AGO;SET;OCT;NOV;DIC;TOT;"), std::string::npos);
  EXPECT_EQ(std::count(h.begin(), h.end(), ';'), 74);
  EXPECT_EQ(h.back(), ';');
}

struct CasoGvorda {
  const char* nombre;
  const char* antes;
  const char* despues;
  const char* logico;
};

class Gvorda : public VordaArranque, public ::testing::WithParamInterface<CasoGvorda> {};

// Five records: the years, the case, the series and whether the series definitions rotate.
TEST_P(Gvorda, CincoRegistros) {
  CambiarPvorda(GetParam().antes, GetParam().despues);
  // Written before the first year, whatever the years give (the example has no "vsl" for BSKINI).
  Correr();
  EXPECT_EQ(LeerArchivo("gvorda"), std::string("         2027\n         2028\n            7\n            5\n") +
                                       GetParam().logico + "\n");
}

INSTANTIATE_TEST_SUITE_P(Vorda, Gvorda,
                         ::testing::Values(CasoGvorda{"rota", "BSKINI = 0", "BSKINI = 0", "  T"},
                                           CasoGvorda{"bskini", "BSKINI = 0", "BSKINI = 1", "  F"},
                                           CasoGvorda{"bcorte", "BCORTE = 0", "BCORTE = 1", "  F"}),
                         NombreDeCaso());

// KMES above 0 stops the run with a single error note and no line of the model's own.
TEST_F(VordaArranque, KmesDetiene) {
  CambiarPvorda("KMES = 0", "KMES = 1");
  EXPECT_EQ(Correr(), 1);
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
  EXPECT_FALSE(ExisteArchivo("gvorda"));
}

// The series tables hold 100 series: sub-case 101 has no place in them.
TEST_F(VordaArranque, SubcasoFueraDeRango) {
  datosCaso.subcaso = 101;
  EXPECT_EQ(Correr(), 1);
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, " Subcaso fuera de rango en Vorda         101         100"), 1);
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
  EXPECT_FALSE(ExisteArchivo("gvorda"));
}

// The per-case files get their header when asked for: "Se" and the week after seven fields.
// The example asks for the per-case files (KHIMPVAG 1).
TEST_F(VordaArranque, ArchivosPorCaso) {
  EXPECT_EQ(Correr(), 0);
  for (const char* f : {"report/C007_VORD.csv", "report/C007_APO.csv"}) {
    const auto l = LineasArchivo(f);
    ASSERT_EQ(l.size(), 1u) << f;
    EXPECT_EQ(l[0].rfind("Caso;Anio;Cronica;IdTipo;IdEntidad;IdConcepto;Unidad;Se01;Se02;", 0), 0u) << l[0];
    EXPECT_EQ(std::count(l[0].begin(), l[0].end(), ';'), 59);
    EXPECT_EQ(l[0].substr(l[0].size() - 5), "Se52;");
  }
}

TEST_F(VordaArranque, SinArchivosPorCaso) {
  CambiarPvorda("KHIMPVAG = 1", "KHIMPVAG = 0");
  EXPECT_EQ(Correr(), 0);
  for (const char* f : {"report/C007_VORD.csv", "report/C007_APO.csv"}) EXPECT_FALSE(std::filesystem::exists(f)) << f;
}

// An output that cannot be created stops the run with the name of the file.
TEST_F(VordaArranque, SalidaQueNoSeAbre) {
  std::filesystem::create_directory("gvorda");
  EXPECT_EQ(Correr(), 1);
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "Error abriendo archivo: gvorda"), 1);
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA"), 1);
}

// Every return closes what the call opened: a second call in the same process starts clean.
TEST_F(VordaArranque, DosLlamadasIguales) {
  EXPECT_EQ(Correr(), 0);
  const std::string primera = LeerArchivo("gvorda");
  EXPECT_FALSE(textio::EstaConectada(90));
  EXPECT_FALSE(textio::EstaConectada(unidadesReporte.EnergiasSctd));
  EXPECT_EQ(Correr(), 0);
  EXPECT_EQ(LeerArchivo("gvorda"), primera);
  EXPECT_EQ(LineasArchivo("sctd/internos/sctdGenMWh").size(), 1u);
}

}  // namespace
}  // namespace vorda::prueba
