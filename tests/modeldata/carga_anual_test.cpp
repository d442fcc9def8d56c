// The yearly loader on the example case after the generators: its checks, its blocks and the
// calls it ends early.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "modeldata/carga_anual.h"
#include "modeldata/prueba_carga.h"
#include "records/demanda.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"

namespace vorda::prueba {
namespace {

// Preparar is enough for most tests. Those that change an input after the generators have run but
// before the files are opened call CorrerGeneradores and AbrirComoModelo separately.
class CargaAnual : public CasoEjemplo {
 protected:
  // Replaces a text of "pvorda" (it must be there); before the opens, or after them with the
  // unit opened again and the groups searched afresh.
  void CambiarPvorda(const std::string& desde, const std::string& hacia) {
    // Only the first occurrence is replaced, so the text given must be long enough to pick out the
    // intended group.
    std::string p = LeerArchivo("pvorda");
    const auto i = p.find(desde);
    // A fatal failure leaves only this helper; the calling test goes on unless it wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(i, std::string::npos) << desde;
    p.replace(i, desde.size(), hacia);
    EscribirArchivo("pvorda", p);
    // Unit 90 is connected only once the model's files are open. Before that, writing the file is
    // enough.
    if (textio::EstaConectada(90)) {
      textio::Cerrar(90);
      ASSERT_EQ(textio::Abrir(90, "pvorda", "old"), 0);
      // The value -1 stands for no group read yet, which is also how the tests of calls that end
      // early see that the loader never reached these groups.
      datosSistema.JANSSD = datosSistema.JANSSF = -1;
      datosPardef.JANDED = datosPardef.JANDEF = -1;
      datosInterconexion.JANCXD = datosInterconexion.JANCXF = -1;
    }
  }
};

// Each case changes one choice of one series, loads, and puts it back. A choice above the
// chronicles read but still inside its table is reported and the load returns 0; one outside the
// table is reported and returns 1.
TEST_F(CargaAnual, EachChronicleCheckShowsItsUnitAndAChoiceOutsideItsTableFailsTheLoad) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  const UnidadesInternos& u = unidadesInternos;
  struct Caso {
    const char* nombre;
    // A pointer to member lets one loop work on the different choice tables of Dimensiones.
    Arreglo<int32_t, 1, 100> Dimensiones::*eleccion;
    int32_t serie;
    int32_t valor;
    // The unit expected in the message, which need not be that of the file named by the case. It
    // is followed by the count of chronicles the message gives and the value Cargar returns.
    int32_t unidad;
    int32_t leidas;
    int32_t estado;
  };
  // For the thermal choices, 6 against 5 read passes with a report while 11 fails. Hydro has a
  // single draw, so 2 already fails. An inflow choice of 107 still loads because the modulo brings
  // it back into range, but nothing does that for -3.
  const Caso casos[] = {
      {"demand above its count", &Dimensiones::JZZDM, 2, 6, u.gendm, 5, 0},
      {"demand below its table", &Dimensiones::JZZDM, 2, -1, u.gendm, 5, 1},
      {"thermal, with the unit of the wind file", &Dimensiones::JZZTH, 1, 6, u.geneo, 5, 0},
      {"thermal beyond its table", &Dimensiones::JZZTH, 1, 11, u.geneo, 5, 1},
      {"gas", &Dimensiones::JZZGA, 3, 6, u.gengas, 5, 0},
      {"gas below its table", &Dimensiones::JZZGA, 3, -2, u.gengas, 5, 1},
      {"fuel, with unit 75", &Dimensiones::JZZCN, 4, 7, 75, 5, 0},
      {"hydro beyond its one turbine draw", &Dimensiones::JZZHY, 5, 2, u.genhy, 1, 1},
      {"wind, with the unit of the hydro file", &Dimensiones::JZZVI, 1, 6, u.genhy, 5, 0},
      {"wind beyond its table", &Dimensiones::JZZVI, 1, 101, u.genhy, 5, 1},
      {"inflows above their count: taken modulo NZH", &Dimensiones::JZZAP, 2, 107, u.genhy, 5, 0},
      {"inflows below 1", &Dimensiones::JZZAP, 2, -3, u.genhy, 5, 1},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // A fresh log for each case, since the counts below must concern this load alone.
    NuevoLog();
    const int32_t antes = (dimensiones.*k.eleccion)(k.serie);
    (dimensiones.*k.eleccion)(k.serie) = k.valor;
    // The same year is loaded again in each case, so the files have to be rewound first, which the
    // second argument asks for.
    EXPECT_EQ(Cargar(2027, true), k.estado);
    (dimensiones.*k.eleccion)(k.serie) = antes;
    const auto log = Log();
    EXPECT_EQ(CuentaBloque(log, {" ERREUR EN LECTURE - CHRONIQUE MANQUANTE ", " NO D UNITE LOGIQUE             : " + I4(k.unidad),
                                 " ANNEE LUE                      : 2027", " NO DE SIMULATION               : " + I4(k.serie),
                                 " NO DE CHRONIQUE DEMANDE        : " + I4(k.valor),
                                 " NOMBRE DE CHRONIQUES LUES      : " + I4(k.leidas), kNota}),
              1)
        << Unir(log);
    // The total is checked as well as the block, so no other series or table may raise a report of
    // its own.
    EXPECT_EQ(Cuenta(log, "CHRONIQUE MANQUANTE"), 1);
  }
}

TEST_F(CargaAnual, InflowChoicesAreCheckedInTheFirstYearOnlyAndNoSeriesChecksNothing) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  // Choice 7 is above the inflows read, so loading 2027 reports it; loading 2028 with the same
  // choice must add nothing.
  dimensiones.JZZAP(1) = 7;
  ASSERT_EQ(Cargar(2027), 0);
  ASSERT_EQ(Cargar(2028), 0);
  // Without series there is no choice to check, so the 9 set next, which would otherwise be
  // reported, goes unnoticed.
  dimensiones.NZZ = 0;
  dimensiones.JZZDM(1) = 9;
  ASSERT_EQ(Cargar(2028, true), 0);
  const auto log = Log();
  // One report over three loads, and the year in it shows that it came from the first.
  EXPECT_EQ(Cuenta(log, "CHRONIQUE MANQUANTE"), 1) << Unir(log);
  EXPECT_EQ(Cuenta(log, " ANNEE LUE                      : 2027"), 1);
}

TEST_F(CargaAnual, AFuelCostScenarioOutsideTheThermalDataIsReportedOnly) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  // Scenarios count from 1 and the thermal data has one, so 0 is outside. The load still returns
  // 0, so the log is the only sign.
  parametrosCorrida.JZKCB = 0;
  ASSERT_EQ(Cargar(2027), 0);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {" ERREUR EN LECTURE NAMELIST PVORDA", " NOMBRE DE SCENARIO DE COUTS DE COMBUSTIBLE :   1",
                               " SCENARIO DE COUTS DE COMBUSTIBLES (JZKCB)  :   0", kNota}),
            1)
      << Unir(log);
}

TEST_F(CargaAnual, AParkInARegionThatTheDemandLacksFailsAsThePalierAfterTheThermalOnes) {
  std::string p = LeerArchivo("pgeneo");
  // The 13 is the length of the text being replaced. The file is changed before Preparar, so the
  // generators already work from the unknown region.
  p.replace(p.find("ARGEO = 'CEN'"), 13, "ARGEO = 'OES'");
  EscribirArchivo("pgeneo", p);
  ASSERT_NO_FATAL_FAILURE(Preparar());
  ASSERT_EQ(Cargar(2027), 0);
  const int32_t nth = dimensiones.NTH;
  // Parks follow the NTH thermal paliers in the same tables, so the second park sits at NTH + 2.
  // Its unknown region gives index 0 while the parks on either side keep valid ones.
  EXPECT_EQ(datosTermicos.ATH(nth + 2), "E02");
  EXPECT_EQ(indicesRegion.IRGMAQ(nth + 2), 0);
  EXPECT_EQ(indicesRegion.IRGMAQ(nth + 1), 3);  // SUR
  EXPECT_EQ(indicesRegion.IRGMAQ(nth + 3), 1);  // NOR
  // The machines counted per region are the thermal ones.
  int32_t maquinas = 0;
  for (int32_t r = 1; r <= 3; ++r) maquinas += indicesRegion.NTCRG(r);
  EXPECT_EQ(maquinas, dimensiones.NTC);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {" ERREUR EN LECTURE        : GENTH", " ANNEE LUE                : 2027",
                               " PALIER THERMIQUE         : E02", " ARGTH = REGION INCONNUE  : OES", kNota}),
            1)
      << Unir(log);
  EXPECT_EQ(Cuenta(log, "ERREUR"), 1);
}

TEST_F(CargaAnual, WithoutAcceptedRegionsTheDemandRegionsAreAccepted) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  // The count and the names are both cleared, so the loader has to fill both from the demand
  // regions.
  dimensiones.NEM = 0;
  parametrosCorrida.AEM.Llenar("   ");
  ASSERT_EQ(Cargar(2027), 0);
  EXPECT_EQ(dimensiones.NEM, 3);
  EXPECT_EQ(parametrosCorrida.AEM(1), "NOR");
  EXPECT_EQ(parametrosCorrida.AEM(3), "SUR");
  // Index 0 would mean an unknown region, as for the park in the test above, so every thermal
  // palier has found its own.
  for (int32_t p = 1; p <= dimensiones.NTH; ++p) EXPECT_GE(indicesRegion.IRGTH(p), 1) << p;
  EXPECT_EQ(Cuenta(Log(), "ERREUR"), 0);
}

TEST_F(CargaAnual, ACodeThatTheRegionsOrSubSystemsLackIsReportedAndItsIndexKept) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  ASSERT_EQ(Cargar(2027), 0);
  // Taken after a clean load. Each faulty code below must leave these indices exactly as they are,
  // not set them to 0.
  const IndicesRegion antes = indicesRegion;
  struct Caso {
    const char* desde;
    const char* hacia;
    std::vector<std::string> bloque;
  };
  const std::string vordat = " ERREUR EN LECTURE        : NAMELIST VORDAT";
  const std::string anio = " ANNEE LUE                : 2027";
  const std::string sistema = " ERREUR EN LECTURE              : NAMELIST VORDAT";
  const std::string anioSistema = " ANNEE LUE                      : 2027";
  // ARGLU is compared with the demand regions position by position, so swapping two valid names
  // gives two reports, one for each place. The other cases put in a single unknown code and give
  // one report each.
  const Caso casos[] = {
      {"ARGLU = 'NOR', 'CEN'", "ARGLU = 'CEN', 'NOR'",
       {vordat, anio, " NOM DE REGION DEMANDE    : NOR", " NOM DE REGION LU (ARGLU) : CEN", kNota, vordat, anio,
        " NOM DE REGION DEMANDE    : CEN", " NOM DE REGION LU (ARGLU) : NOR", kNota}},
      {"ARGCX = 'NOR'", "ARGCX = 'OES'",
       {vordat, anio, " INTERCONNEXION           : VEC", " ARGCX = REGION INCONNUE  : OES", kNota}},
      {"ASSRG = 'MER', 'MER', 'AIS'", "ASSRG = 'MER', 'MER', 'XXX'",
       {sistema, anioSistema, " REGION                         : SUR", " ASSRG = SOUS-SYSTEME INCONNU   : XXX", kNota}},
      {"ASSDLI = 'MER'", "ASSDLI = 'XXX'",
       {sistema, anioSistema, " LIGNE                          : CENSUR", " ASSDLI = SOUS-SYSTEME INCONNU  : XXX", kNota}},
      {"ASSFLI = 'AIS'", "ASSFLI = 'XXX'",
       {sistema, anioSistema, " LIGNE                          : CENSUR", " ASSFLI = SOUS-SYSTEME INCONNU  : XXX", kNota}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.hacia);
    const std::string original = LeerArchivo("pvorda");
    // The file is already open by now, so the helper also opens it again and makes the loader
    // search its groups afresh.
    CambiarPvorda(k.desde, k.hacia);
    NuevoLog();
    EXPECT_EQ(Cargar(2027, true), 0);
    const auto log = Log();
    EXPECT_EQ(CuentaBloque(log, k.bloque), 1) << Unir(log);
    EXPECT_EQ(std::memcmp(&indicesRegion, &antes, sizeof antes), 0);
    // The same helper with its arguments exchanged restores the text, so that the next case starts
    // from the correct file.
    CambiarPvorda(k.hacia, k.desde);
  }
  // A palier whose second region is not accepted.
  parametrosCorrida.AEM(2) = "XXX";
  NuevoLog();
  EXPECT_EQ(Cargar(2027, true), 0);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {" ERREUR EN LECTURE        : GENTH", anio, " PALIER THERMIQUE         : CCC",
                               " ARGTH = REGION INCONNUE  : CEN", kNota}),
            1)
      << Unir(log);
  // The index kept is that of the earlier load. In the park test the bad region was there from the
  // first load, and the index was 0.
  EXPECT_EQ(std::memcmp(&indicesRegion, &antes, sizeof antes), 0);
}

// What cannot be loaded ends the call with 1 and says why.
TEST_F(CargaAnual, AYearThatCannotBeLoadedEndsTheCallWithOne) {
  ASSERT_NO_FATAL_FAILURE(Preparar());
  struct Caso {
    const char* nombre;
    // A plain function pointer is enough because the lambdas capture nothing: they change only
    // global records.
    void (*cambio)();
    std::vector<std::string> bloque;
  };
  // The log is compared byte by byte in a one-byte encoding, where F1 is the n with tilde. A hex
  // escape takes in every hex digit after it, so the next character must not be one.
  const std::string en = "Error al cargar el a\xF1o 2027: ";
  // Each case goes one past its limit: 2027 to 2042 is 2042 - 2027 + 1 = 16 years against 15, and
  // 53 weeks against 52 in the other two.
  const Caso casos[] = {
      {"more study years than the year tables hold", [] { parametrosCorrida.JANFIN = 2042; },
       {en + "el estudio abarca 16 a\xF1os (2027 a 2042); las tablas admiten 15", kNota}},
      {"a week count beyond the weekly tables", [] { dimensiones.NTE = 53; },
       {en + "NTE = 53 semanas fuera de 1..52", kNota}},
      {"a first week beyond the year", [] { parametrosCorrida.JTEDEB = 53; },
       {en + "la semana inicial 53 est\xE1 fuera de 1..52", kNota}},
  };
  const ParametrosCorrida parametros = parametrosCorrida;
  const Dimensiones dims = dimensiones;
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    NuevoLog();
    k.cambio();
    EXPECT_EQ(Cargar(2027, true), 1);
    // Both records are put back before the checks, so a failed expectation cannot carry a bad
    // value into the next case.
    parametrosCorrida = parametros;
    dimensiones = dims;
    const auto log = Log();
    EXPECT_EQ(CuentaBloque(log, k.bloque), 1) << Unir(log);
  }
}

TEST_F(CargaAnual, AnInterfaceFileThatCannotBeReadEndsTheCall) {
  ASSERT_NO_FATAL_FAILURE(CorrerGeneradores());
  const std::string genth = LeerArchivo("internos/genth");
  // An eighth of the file remains, so it opens normally and fails only while being read.
  EscribirArchivo("internos/genth", genth.substr(0, genth.size() / 8));
  ASSERT_NO_FATAL_FAILURE(AbrirComoModelo(1));
  EXPECT_EQ(Cargar(2027), 1);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {"Error al cargar el a\xF1o 2027: no se pudo leer 'internos\\genth'", kNota}), 1) << Unir(log);
  // Still -1: the call ended before any group of "pvorda" was read.
  EXPECT_EQ(datosSistema.JANSSD, -1);
}

TEST_F(CargaAnual, ADemandFileThatDoesNotCoverTheStudyEndsTheCallAtOnce) {
  ASSERT_NO_FATAL_FAILURE(CorrerGeneradores());
  // The generators ran with a study ending in 2028, so their demand file lacks 2029. Changing the
  // year before they run would not produce the mismatch.
  CambiarPvorda("JANFIN = 2028", "JANFIN = 2029");
  ASSERT_NO_FATAL_FAILURE(AbrirComoModelo(1));
  EXPECT_EQ(Cargar(2027), 1);
  EXPECT_EQ(datosSistema.JANSSD, -1);
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "ANNEE MANQUANTE"), 1) << Unir(log);
  // The missing year is logged once by its own message, and the loader adds no general one on top.
  EXPECT_EQ(Cuenta(log, "Error al cargar"), 0);
}

TEST_F(CargaAnual, StockFilesAreRequiredWhenAskedFor) {
  ASSERT_NO_FATAL_FAILURE(CorrerGeneradores());
  // With 1 the initial stocks are wanted from files, and the example case has no 'vsl' to open.
  CambiarPvorda("BSKINI = 0", "BSKINI = 1");
  ASSERT_NO_FATAL_FAILURE(AbrirComoModelo(1));
  EXPECT_EQ(Cargar(2027), 1);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {"Error al abrir el archivo de existencias iniciales 'vsl' (error 2)", kNota}), 1)
      << Unir(log);
}

TEST_F(CargaAnual, AnUnknownTrcontNameEndsTheCallBeforeInter) {
  std::string t = "PALIER INTER ANIO\nCC_OESTE VEC 2027";
  for (int w = 1; w <= 52; ++w) t += " 1.0";
  EscribirArchivo("trcont", t + "\n");
  ASSERT_NO_FATAL_FAILURE(Preparar());
  EXPECT_EQ(Cargar(2027), 1);
  // Zeros for all paliers show that "inter" was not read after the failure in "trcont".
  for (int32_t p = 1; p <= dimensiones.NTH; ++p) EXPECT_EQ(tablaInter.XINTTH(p, 1), 0.0f) << p;
  EXPECT_TRUE(Contiene(Log(), "ERROR EN VORDA. Mensaje: error al leer TRCONT CC_OESTE VEC"));
}

TEST_F(CargaAnual, ARecordThatCannotBeReadLetsTheLoadGoOnButNotEndWithZero) {
  std::string inter = LeerArchivo("inter");
  // The year becomes a word of letters, which cannot be read as a number; the 17 is the length of
  // the text replaced.
  inter.replace(inter.find("TER CC_CENTR 2028"), 17, "TER CC_CENTR dos");
  EscribirArchivo("inter", inter);
  ASSERT_NO_FATAL_FAILURE(Preparar());
  EXPECT_EQ(Cargar(2027), 1);
  int32_t conValor = 0;
  // The comparison adds 1 for each palier whose value is 0.02. Exactly one must have it, which
  // shows that the readable records were stored even though the call returns 1.
  for (int32_t p = 1; p <= dimensiones.NTH; ++p) conValor += std::fabs(tablaInter.XINTTH(p, 1) - 0.02f) < 1.0e-6f;
  EXPECT_EQ(conValor, 1);
  EXPECT_TRUE(Contiene(Log(), "Error al leer 'inter', l\xEDnea 7: registro ilegible (error 5010)"));
}

}  // namespace
}  // namespace vorda::prueba
