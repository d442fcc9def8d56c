// The stocks that start each year: the stock files in the first year, the run parameters, the
// end of the year before.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/cronicas.h"
#include "common/textio/unidades.h"
#include "modeldata/prueba_carga.h"
#include "modeldata/yearly/existencias.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/termicos.h"

namespace vorda::prueba {
namespace {

using Valor = std::function<float(int anio, int paso, int entidad, int serie)>;

// Fixture with a run of 2010 to 2012, two lakes and one fuel, whose tests call
// FijarExistenciasIniciales and read the stocks back from the global tables and the log. The base
// SetUp must run first, because the values set here are written over the state it prepares.
class Existencias : public PruebaCarga {
 protected:
  void SetUp() override {
    PruebaCarga::SetUp();
    ParametrosCorrida& p = parametrosCorrida;
    p.JANDEB = 2010;
    p.JANFIN = 2012;
    p.JTEDEB = 1;
    // With 1 the first year reads the files "vsl" and "scn"; the test that sets 0 runs without
    // them and gets the run parameters' stocks.
    p.BSKINI = 1;
    // The run parameters name MED alone, with 600, and no fuel. ALT and the fuel therefore have no
    // stock to fall back on.
    p.NSL = 1;
    p.ASL(1) = "MED";
    p.VSLDEB(1) = 600.0f;
    p.NCN = 0;
    // Two series match a file of three chronicles, 0 to 2, since chronicle 0 is stored as well.
    dimensiones.NZZ = 2;
    dimensiones.NTE = 52;
    SemanaInicial = 1;
    DatosHidro& h = datosHidro;
    h.NSL = 2;
    h.ASH(1) = "ALT";
    h.ASH(2) = "MED";
    h.ISHSL(1) = 1;
    h.ISHSL(2) = 2;
    DatosTermicos& t = datosTermicos;
    dimensiones.NCN = 1;
    t.ACB(1) = "FOL";
    t.KCBCN(1) = 1;
    CabeceraCronica& c = cabeceraCronica;
    c.NumeroTitulos = 1;
    c.Titulos(1) = "EXISTENCIAS";
    // One decimal is enough for the stock files here: EnArchivo gives whole numbers, so they come
    // back exactly and can be compared with EXPECT_EQ.
    c.FormatoLectura = "(10F9.1)";
    c.NombresParametros(1) = "PAS DE TEMPS";
    c.NombresParametros(2) = "STOCK";
    c.NombresParametros(3) = "ALEA";
  }

  // A stock file of the given years and entities, chronicles 0..cronicas - 1.
  static void Archivo(const std::string& nombre, const std::vector<int>& anios, const std::vector<std::string>& codigos,
                      int cronicas, const Valor& valor) {
    ASSERT_EQ(textio::Abrir(86, nombre, "replace"), 0);
    // The bounds must agree with the extents 53, 20 and 101 passed to EscribirCronicaNombrada
    // below; steps and chronicles count from 0, entities from 1.
    Arreglo<float, 0, 52, 1, 20, 0, 100> v;
    Arreglo<Texto<3>, 1, 20> c;
    for (std::size_t e = 0; e < codigos.size(); ++e) c(static_cast<int>(e) + 1) = codigos[e];
    for (int anio : anios) {
      for (int z = 0; z < cronicas; ++z)
        for (int e = 1; e <= static_cast<int>(codigos.size()); ++e)
          for (int k = 0; k <= 52; ++k) v(k, e, z) = valor(anio, k, e, z);
      EscribirCronicaNombrada(86, anio, v, 53, static_cast<int>(codigos.size()), cronicas, 53, 20, 101, 1.0f, c);
    }
    // Closed before the load, which opens the file by name on a unit of its own.
    textio::Cerrar(86);
  }
};

// Packs the origin of a value into its digits: year 2009, step 52, entity 2, series 1 gives 10000
// + 2000 + 100 + 52 = 12152. A stock taken from the wrong block, step, lake or series thus shows
// in the failure message.
float EnArchivo(int anio, int paso, int entidad, int serie) {
  return static_cast<float>(10000 * (anio - 2008) + 1000 * entidad + 100 * serie + paso);
}

TEST_F(Existencias, TheFirstYearStartsFromTheStockFilesAtTheStepBeforeItsFirstWeek) {
  struct Caso {
    const char* nombre;
    int32_t jtedeb;
    int anioLeido;  // the block taken from the files
    int paso;       // the file's step that starts the year, stored at step JTEDEB - 1
  };
  // Step JTEDEB - 1 is the start. For week 1 that is step 0, filled from step 52 of 2009; for week
  // 20 it is step 19, filled from step 19 of 2010.
  const Caso casos[] = {{"from week 1: the end of the year before", 1, 2009, 52},
                        {"from week 20: step 19 of the year itself", 20, 2010, 19}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    parametrosCorrida.JTEDEB = k.jtedeb;
    SemanaInicial = k.jtedeb;
    // The file lists MED before ALT, the reverse of datosHidro, so the expectations hold only if
    // lakes are matched by code and not by position.
    Archivo("vsl", {2009, 2010}, {"MED", "ALT"}, 3, EnArchivo);
    Archivo("scn", {2009, 2010}, {"FOL"}, 3, EnArchivo);
    ASSERT_EQ(FijarExistenciasIniciales(2010), 0);
    const VolumenesEmbalses& v = volumenesEmbalses;
    const StockCombustibles& c = stockCombustibles;
    EXPECT_EQ(v.NSLLST, 2);
    // The listing keeps the file's order, while VE is indexed in the order of datosHidro.
    EXPECT_EQ(v.ASLLST(1), "MED");
    EXPECT_EQ(c.NCNLST, 1);
    const int j = k.jtedeb - 1;
    for (int s = 1; s <= 2; ++s) {
      // ALT is the file's second lake; MED, also in the run parameters, takes the file's value.
      EXPECT_EQ(v.VE(j, 1, s), EnArchivo(k.anioLeido, k.paso, 2, s)) << s;
      EXPECT_EQ(v.VE(j, 2, s), EnArchivo(k.anioLeido, k.paso, 1, s)) << s;
      EXPECT_EQ(c.SCN(j, 1, s), EnArchivo(k.anioLeido, k.paso, 1, s)) << s;
      // A step other than the starting one stays at zero: step 1 when the year starts at 0, step 0
      // when it starts at 19.
      EXPECT_EQ(v.VE(j == 0 ? 1 : 0, 1, s), 0.0f);
    }
    EXPECT_EQ(v.VE(j, 1, 0), 0.0f);  // series 0 is cleared, not started
    EXPECT_FALSE(textio::EstaConectada(66));
    EXPECT_FALSE(textio::EstaConectada(78));
  }
  // The log covers both cases, and "ERR" matches the French and the Spanish error lines alike.
  EXPECT_EQ(Cuenta(Log(), "ERR"), 0);
}

// The year is not JANDEB, so no stock file is written here even though BSKINI is 1.
TEST_F(Existencias, LaterYearsStartFromTheRoundedEndOfTheYearBefore) {
  VolumenesEmbalses& v = volumenesEmbalses;
  StockCombustibles& c = stockCombustibles;
  // The main model's year-end listing.
  v.NSLLST = 2;
  v.ASLLST(1) = "ALT";
  v.ASLLST(2) = "MED";
  c.NCNLST = 1;
  c.ACNLST(1) = "FOL";
  // The halves fix the rounding as away from zero: 123.5 gives 124, -0.5 gives -1 and 2.5 gives 3,
  // where rounding to even would give 0 and 2 for the last two.
  v.VE(52, 1, 1) = 123.5f;
  v.VE(52, 1, 2) = -0.5f;
  v.VE(52, 2, 1) = 7.49f;
  v.VE(30, 2, 1) = 55.0f;
  c.SCN(52, 1, 2) = 2.5f;
  ASSERT_EQ(FijarExistenciasIniciales(2011), 0);
  EXPECT_EQ(v.VE(0, 1, 1), 124.0f);
  EXPECT_EQ(v.VE(0, 1, 2), -1.0f);
  EXPECT_EQ(v.VE(0, 2, 1), 7.0f);
  EXPECT_EQ(c.SCN(0, 1, 2), 3.0f);
  // Step 52 has to be carried to step 0 before the table is cleared; step 30 shows that the
  // clearing reaches the middle of the year too.
  EXPECT_EQ(v.VE(52, 1, 1), 0.0f);
  EXPECT_EQ(v.VE(30, 2, 1), 0.0f);
  EXPECT_EQ(Cuenta(Log(), "ERR"), 0);
}

TEST_F(Existencias, WhatNeitherTheListingNorTheRunParametersNameStartsAtZeroWithAWarningEveryYear) {
  parametrosCorrida.BSKINI = 0;
  datosTermicos.ACB(1) = "CAR";
  for (int anio : {2010, 2011}) {
    // A leftover value, so that the zero expected below must come from the call.
    volumenesEmbalses.VE(0, 1, 1) = 9.0f;
    ASSERT_EQ(FijarExistenciasIniciales(anio), 0);
    EXPECT_EQ(volumenesEmbalses.VE(0, 1, 1), 0.0f);
    // MED gets its 600 from the run parameters in 2011 as well, since this test fills no year-end
    // listing.
    EXPECT_EQ(volumenesEmbalses.VE(0, 2, 2), 600.0f);
  }
  const auto log = Log();
  for (const char* anio : {"2010", "2011"}) {
    EXPECT_EQ(CuentaBloque(log, {" WARNING - INITIALISATION DU STOCK A ZERO",
                                 std::string(" ANNEE                          : ") + anio,
                                 " LAC                            : ALT"}),
              1)
        << Unir(log);
    EXPECT_EQ(CuentaBloque(log, {" WARNING - INITIALISATION DU STOCK A ZERO",
                                 std::string(" ANNEE                          : ") + anio,
                                 " COMBUSTIBLE                    : CAR"}),
              1);
  }
  EXPECT_EQ(Cuenta(log, "ERROR"), 0);
}

TEST_F(Existencias, AStockFileWithOtherChroniclesOrWithoutTheYearIsReportedAndTheYearGoesOn) {
  struct Caso {
    const char* nombre;
    std::vector<int> anios;
    int cronicas;
    int32_t estadoLectura;  // as the weekly tables leave it
    std::vector<std::string> antes;  // the reader's own block
    const char* leidas;
  };
  // The count reported is the last chronicle's number: a file with chronicles 0 and 1 reports 1
  // against the 2 requested, and a missing year reports -1. In the third case a read status of 2
  // is already set, and the reader's own block is then absent.
  const Caso casos[] = {
      {"two chronicles for two series", {2009}, 2, 0, {}, "   1"},
      {"no block of 2009", {2011}, 3, 0,
       {" ERREUR EN LECTURE - ANNEE NON RECENSEE", " FICHIER NO        :   66", " ANNEE   NO        : 2009"}, "  -1"},
      {"no block of 2009, read after the fuel table", {2011}, 3, 2, {}, "  -1"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // A fresh log per case keeps the exact counts below from adding up.
    NuevoLog();
    Archivo("vsl", k.anios, {"ALT"}, k.cronicas, EnArchivo);
    Archivo("scn", {2009}, {"FOL"}, 3, EnArchivo);
    EstadoLecturaCronica = k.estadoLectura;
    // The mismatch is only reported: the call still returns 0, unlike a file that cannot be
    // opened.
    ASSERT_EQ(FijarExistenciasIniciales(2010), 0);
    const auto log = Log();
    std::vector<std::string> bloque = k.antes;
    for (const std::string& l :
         {std::string(" ERREUR EN LECTURE - INCOHERENCE NOMBRE DE CHRONIQUES"), std::string(" ANNEE LUE                      : 2009"),
          std::string(" NO D UNITE LOGIQUE             :   66"), std::string(" NOMBRE DE CHRONIQUES LUS       : ") + k.leidas,
          std::string(" NOMBRE DE CHRONIQUES DEMANDEES :    2"), kNota})
      bloque.push_back(l);
    EXPECT_EQ(CuentaBloque(log, bloque), 1) << Unir(log);
    // Three lines of one report contain the word: the title, the count read and the count
    // requested.
    EXPECT_EQ(Cuenta(log, "CHRONIQUES"), 3);  // nothing for "scn"
    EXPECT_EQ(Cuenta(log, "ANNEE NON RECENSEE"), k.antes.empty() ? 0 : 1);
  }
}

// Only "vsl" is written, so the load gets past the lakes' file and fails on "scn", returning 1
// with a message that names it.
TEST_F(Existencias, AStockFileThatCannotBeOpenedEndsTheLoad) {
  Archivo("vsl", {2009}, {"ALT"}, 3, EnArchivo);
  EXPECT_EQ(FijarExistenciasIniciales(2010), 1);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {"Error al abrir el archivo de existencias iniciales 'scn' (error 2)", kNota}), 1)
      << Unir(log);
}

}  // namespace
}  // namespace vorda::prueba
