// The year-bounded keyword groups SYSTEM, PARDEF and CONNEX of "pvorda".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/parametros.h"
#include "modeldata/grupos_anuales.h"
#include "modeldata/prueba_carga.h"
#include "records/demanda.h"
#include "records/sistema.h"

namespace vorda::prueba {
namespace {

// Fixture for the year-bounded groups. A test writes its own "pvorda" text through Pvorda, calls
// the CargarGrupo functions for a year, then checks their return value, the global records they
// fill and the log lines they leave.
class GruposAnuales : public PruebaCarga {
 protected:
  // The base set-up runs first. The three region codes and their order matter: a SYSTEM record's
  // ARGLU is compared with them position by position, and its NRGLU with the count 3.
  void SetUp() override {
    PruebaCarga::SetUp();
    DatosDemanda& d = datosDemanda;
    d.NRG = 3;
    d.ARG(1) = "NOR";
    d.ARG(2) = "CEN";
    d.ARG(3) = "SUR";
  }
  // "pvorda" with the run parameters and the given groups, read up to its PVORDA group as the
  // models read it before their first year.
  static void Pvorda(const std::string& grupos) {
    // Some tests call this helper several times, so unit 90 is closed before it is attached to the
    // new text.
    textio::Cerrar(90);
    Entrada(90, "pvorda", " &PVORDA JANDEB = 2027, JANFIN = 2029, NZZ = 1 /\n" + grupos);
    // A failed ASSERT here returns from this helper alone; the test that called it carries on.
    ASSERT_EQ(LeerParametrosCorrida(), 0);
  }
};

TEST_F(GruposAnuales, WithoutASystemRecordOneSubSystemHoldsEveryRegionSilently) {
  Pvorda(" &PARDEF JANDED = 2027, JANDEF = 2029 /\n");
  ASSERT_EQ(CargarGrupoSystem(2027), 0);
  const DatosSistema& s = datosSistema;
  EXPECT_EQ(s.NSS, 1);
  EXPECT_EQ(s.NLI, 0);
  EXPECT_EQ(s.NRES, 0);
  // The defaults are expected in all 25 entries, far past NSS = 1.
  for (int i = 1; i <= 25; ++i) {
    EXPECT_EQ(s.ASS(i), "SYS");
    EXPECT_EQ(s.IRESSS(i), 0);
  }
  for (int r = 1; r <= 30; ++r) EXPECT_EQ(s.ASSRG(r), "SYS");
  EXPECT_EQ(s.ARGLU(2), "CEN");
  EXPECT_EQ(s.MERCADO, "MER");
  EXPECT_EQ(s.FCMCMT, 1.08f);
  EXPECT_EQ(s.JANSSD, -1);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

TEST_F(GruposAnuales, TheFirstRecordInTheFileThatCoversTheYearWins) {
  Pvorda(" &SYSTEM JANSSD = 2020, JANSSF = 2024, NSS = 2 /\n"
         " &CONNEX NCX = 9 /\n"
         " &SYSTEM JANSSD = 2025, JANSSF = 2030, NSS = 3 /\n"
         " &SYSTEM JANSSD = 2025, JANSSF = 2026, NSS = 4 /\n");
  // 2025 lies in both 2025-2030 and 2025-2026, and the earlier record gives NSS = 3. 2031 and 2019
  // lie in no record and must fall back to NSS = 1 rather than keep the 3 just loaded. Reaching
  // the record for 2025 also means passing over a CONNEX group.
  const std::pair<int32_t, int32_t> casos[] = {{2022, 2}, {2025, 3}, {2031, 1}, {2019, 1}};
  for (const auto& [anio, nss] : casos) {
    ASSERT_EQ(CargarGrupoSystem(anio), 0);
    EXPECT_EQ(datosSistema.NSS, nss) << anio;
  }
}

TEST_F(GruposAnuales, ARecordIsCheckedAndConvertedOnceForAllTheYearsItCovers) {
  Pvorda(" &SYSTEM JANSSD = 2027, JANSSF = 2029, NSS = 2, ASS = 'MER', 'AIS',\n"
         "  ARGLU = 'CEN', 'NOR', 'SUR', NLI = 2, ALI = 'NORSUR', 'CENSUR', PLIMAX = 300.0, 150.0 /\n");
  // The first call turns 300.0 into 0.3. If the calls for 2028 or 2029 converted the record again,
  // the value would shrink to 0.0003.
  for (int32_t anio : {2027, 2028, 2029}) {
    ASSERT_EQ(CargarGrupoSystem(anio), 0);
    EXPECT_FLOAT_EQ(datosSistema.PLIMAX(1), 0.3f) << anio;
    EXPECT_FLOAT_EQ(datosSistema.PLIMAX(2), 0.15f) << anio;
  }
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {" ERREUR EN LECTURE - NAMELIST SYSTEM ", " NO D UNITE LOGIQUE             :   90",
                               " NOM DE REGION LU               : CEN", " NOM DE REGION ATTENDU          : NOR", kNota}),
            1)
      << Unir(log);
  EXPECT_EQ(CuentaBloque(log, {" ERREUR EN LECTURE - NAMELIST SYSTEM ", " NO D UNITE LOGIQUE             :   90",
                               " NOM DE REGION LU               : NOR", " NOM DE REGION ATTENDU          : CEN", kNota}),
            1);
  // ARGLU differs from the demand's NOR, CEN, SUR at positions 1 and 2 and agrees at 3. That makes
  // two reports in total; checking again in each year would give six.
  EXPECT_EQ(Cuenta(log, "NAMELIST SYSTEM"), 2);
}

TEST_F(GruposAnuales, EachSubSystemTakesTheLastReserveEntryOfItsCode) {
  struct Caso {
    const char* reservas;
    std::vector<int32_t> iresss;
  };
  // IRESSS(z) is the position in ARES of the code in ASSRES(z). In the second case R1 stands at
  // positions 1 and 2, so sub-systems 1 and 3 get 2, while R2 is not listed and gives 0. The code
  // '---' gives 0 even where ARES holds it too.
  const Caso casos[] = {
      {"NRES = 3, ARES = 'R1', 'R2', '---', ASSRES = 'R2', 'R1', '---'", {2, 1, 0}},
      {"NRES = 2, ARES = 'R1', 'R1', ASSRES = 'R1', 'R2', 'R1'", {2, 0, 2}},
      {"NRES = 1, ARES = 'R1', ASSRES = 'R1', 'R1', 'R2'", {1, 1, 0}},
  };
  // Each case has a year of its own, so a record kept from the case before does not cover it and
  // the new text has to be searched.
  int32_t anio = 2027;
  for (const Caso& k : casos) {
    Pvorda(" &SYSTEM JANSSD = " + std::to_string(anio) + ", JANSSF = " + std::to_string(anio) +
           ", NSS = 3, ASS = 'AAA', 'BBB', 'CCC', " + k.reservas + " /\n");
    ASSERT_EQ(CargarGrupoSystem(anio), 0);
    for (int32_t z = 1; z <= 3; ++z) EXPECT_EQ(datosSistema.IRESSS(z), k.iresss[z - 1]) << k.reservas << " " << z;
    ++anio;
  }
}

TEST_F(GruposAnuales, ARegionCountThatDiffersFromTheDemandsIsReportedAndTheDemandsKept) {
  Pvorda(" &SYSTEM JANSSD = 2027, JANSSF = 2029, NRGLU = 2 /\n");
  // The mismatch is logged but is not fatal: the load still returns 0.
  ASSERT_EQ(CargarGrupoSystem(2027), 0);
  EXPECT_EQ(datosDemanda.NRG, 3);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {"ERREUR EN LECTURE - INCOHERENCE DES PARAMETRES", "FICHIER NO        :   90",
                               "ANNEE   NO        : 2027", "NOM DU PARAMETRE  :  NRG", "VALEUR INITIALE   :    3",
                               "VALEUR LUE        :    2", kNota}),
            1)
      << Unir(log);
}

// A malformed SYSTEM or CONNEX record ends the load: its defaults would hide it.
TEST_F(GruposAnuales, AMalformedSystemOrConnexRecordEndsTheLoad) {
  // The function pointer lets one table drive loaders of different groups.
  struct Caso {
    const char* grupo;
    int32_t (*cargar)(int32_t);
    const char* mensaje;
  };
  const Caso casos[] = {
      {" &SYSTEM JANSSD = 2027, JANSSF = 2029,\n  NSS = 2, FOO = 1 /\n", CargarGrupoSystem,
       "Error en pvorda: SYSTEM: item FOO: unknown item (line 3)"},
      {" &CONNEX JANCXD = 2027, JANCXF = 2029,\n  NCX = 'A' /\n", CargarGrupoConnex,
       "Error en pvorda: CONNEX: item NCX: value \"'A'\" is not a 32-bit integer (line 3)"},
  };
  for (const Caso& k : casos) {
    Pvorda(k.grupo);
    EXPECT_EQ(k.cargar(2027), 1) << k.grupo;
  }
  // The log is read once, after both loads, so a count of 1 also shows that neither case repeats
  // the other's message.
  const auto log = Log();
  for (const Caso& k : casos) EXPECT_EQ(CuentaBloque(log, {k.mensaje, kNota}), 1) << Unir(log);
}

TEST_F(GruposAnuales, ACountThatDoesNotFitItsTableEndsTheLoad) {
  struct Caso {
    const char* grupo;
    int32_t (*cargar)(int32_t);
    std::vector<std::string> lineas;
  };
  const std::string en = "Error en pvorda, grupo ";
  // The values that are too large exceed their limit by exactly one, such as 26 against 25. Most
  // give a French dimension message followed by the Spanish one; NRES = 26 and NDE = 0 give the
  // Spanish one alone. "\xF1" is the Latin-1 byte for n with tilde, and the escape ends there
  // because "o" is not a hexadecimal digit.
  const Caso casos[] = {
      {" &SYSTEM JANSSD = 2027, JANSSF = 2029, NSS = 26 /\n", CargarGrupoSystem,
       {" ERREUR DE DIMENSION SUR LA VARIABLE    NSS VALEUR=  26 > DIMENSION=  25", kNota,
        en + "SYSTEM del a\xF1o 2027: NSS = 26 pasa de 25", kNota}},
      {" &SYSTEM JANSSD = 2027, JANSSF = 2029, NLI = 26 /\n", CargarGrupoSystem,
       {" ERREUR DE DIMENSION SUR LA VARIABLE    NLI VALEUR=  26 > DIMENSION=  25", kNota,
        en + "SYSTEM del a\xF1o 2027: NLI = 26 pasa de 25", kNota}},
      {" &SYSTEM JANSSD = 2027, JANSSF = 2029, NRES = 26 /\n", CargarGrupoSystem,
       {en + "SYSTEM del a\xF1o 2027: NRES = 26 pasa de 25", kNota}},
      {" &PARDEF JANDED = 2027, JANDEF = 2029, NDE = 5 /\n", CargarGrupoPardef,
       {" ERREUR DE DIMENSION SUR LA VARIABLE    NDE VALEUR=   5 > DIMENSION=   4", kNota,
        en + "PARDEF del a\xF1o 2027: NDE = 5 pasa de 4", kNota}},
      {" &PARDEF JANDED = 2027, JANDEF = 2029, NDE = 0 /\n", CargarGrupoPardef,
       {en + "PARDEF del a\xF1o 2027: NDE = 0 es menor que 1", kNota}},
      {" &PARDEF JANDED = 2027, JANDEF = 2029, NTS = 2 /\n", CargarGrupoPardef,
       {" ERREUR DE DIMENSION SUR LA VARIABLE    NTS VALEUR=   2 > DIMENSION=   1", kNota,
        en + "PARDEF del a\xF1o 2027: NTS = 2 pasa de 1", kNota}},
      {" &CONNEX JANCXD = 2027, JANCXF = 2029, NCX = 16 /\n", CargarGrupoConnex,
       {" ERREUR DE DIMENSION SUR LA VARIABLE    NCX VALEUR=  16 > DIMENSION=  15", kNota,
        en + "CONNEX del a\xF1o 2027: NCX = 16 pasa de 15", kNota}},
  };
  for (const Caso& k : casos) {
    Pvorda(k.grupo);
    EXPECT_EQ(k.cargar(2027), 1) << k.grupo;
  }
  const auto log = Log();
  for (const Caso& k : casos) EXPECT_EQ(CuentaBloque(log, k.lineas), 1) << k.grupo << Unir(log);
}

TEST_F(GruposAnuales, PardefTranchesBecomeFractionsWithTheLastAt1001) {
  Pvorda(" &PARDEF JANDED = 2027, JANDEF = 2029, NDE = 2, XDE = 50.0, 100.0, KDEA = 0.5, 2000.0, KDEB = 1.0, 3.0,\n"
         "  NTS = 1, XTSMAX = 3.0, KTSA = 0.3, KTSB = 0.25 /\n");
  ASSERT_EQ(CargarGrupoPardef(2027), 0);
  const DatosPardef& p = datosPardef;
  EXPECT_FLOAT_EQ(p.XDE(1), 0.5f);
  // The last tranche is compared exactly: 100.0 becomes 1.001, not the 1.0 that dividing by 100
  // would give.
  EXPECT_EQ(p.XDE(2), 1.001f);
  EXPECT_FLOAT_EQ(p.XTSMAX(1), 0.03f);
  EXPECT_EQ(p.KLIM, 0.25f);  // a fresh process: KTSB(1)
  // The largest of the four KDEA and KDEB values: 0.5, 2000, 1 and 3.
  EXPECT_EQ(p.KMAXDEF, 2000.0f);
  // FORPI and ADE are not in the record, so these two checks see their defaults.
  EXPECT_EQ(p.FORPI(2), -1.0f);
  EXPECT_EQ(p.ADE(4), "???");
}

TEST_F(GruposAnuales, AMalformedPardefRecordIsPassedOverAndTheSearchGoesOn) {
  // ITEFPI is an item of SYSTEM, not of PARDEF, which makes the first record malformed although
  // its years cover 2027.
  Pvorda(" &PARDEF JANDED = 2027, JANDEF = 2029, NDE = 2,\n  ITEFPI = 3*10 /\n"
         " &PARDEF JANDED = 2027, JANDEF = 2029, NDE = 3, XDE = 10.0, 20.0, 100.0 /\n");
  // The load succeeds through the second record, yet the log also gets a missing-year report for
  // the one passed over.
  ASSERT_EQ(CargarGrupoPardef(2027), 0);
  EXPECT_EQ(datosPardef.NDE, 3);
  EXPECT_FLOAT_EQ(datosPardef.XDE(2), 0.2f);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {"Error en pvorda: PARDEF: item ITEFPI: unknown item (line 3)", kNota,
                               "ERREUR EN LECTURE : ANNEE MANQUANTE", "ANNEE MANQUANTE   : 2027",
                               "NAMELIST          : PARDEF", kNota}),
            1)
      << Unir(log);
  // One report holds the words twice, in its heading and in the line with the year, so 2 means a
  // single report.
  EXPECT_EQ(Cuenta(log, "ANNEE MANQUANTE"), 2);
}

TEST_F(GruposAnuales, AYearThatNoPardefRecordCoversIsReportedOnceAndEndsTheLoad) {
  Pvorda(" &PARDEF JANDED = 2030, JANDEF = 2031, NDE = 2 /\n");
  // Unlike SYSTEM, which falls back to defaults, PARDEF must have a record for the year.
  EXPECT_EQ(CargarGrupoPardef(2027), 1);
  const auto log = Log();
  EXPECT_EQ(CuentaBloque(log, {"ERREUR EN LECTURE : ANNEE MANQUANTE", "ANNEE MANQUANTE   : 2027",
                               "NAMELIST          : PARDEF", kNota}),
            1)
      << Unir(log);
  EXPECT_EQ(Cuenta(log, "ANNEE MANQUANTE"), 2);
}

TEST_F(GruposAnuales, APardefSearchResetsTheWeekLimitsOfSystem) {
  Pvorda(" &SYSTEM JANSSD = 2027, JANSSF = 2027, ITEFPI = 10, 20, 30 /\n"
         " &SYSTEM JANSSD = 2028, JANSSF = 2028, ITEFPI = 11, 12, 13 /\n"
         " &PARDEF JANDED = 2027, JANDEF = 2028 /\n");
  struct Caso {
    int32_t anio;
    std::vector<int32_t> itefpi;
  };
  // The second year searches SYSTEM and not PARDEF.
  const Caso casos[] = {{2027, {52, 52, 52}}, {2028, {11, 12, 13}}};
  for (const Caso& k : casos) {
    ASSERT_EQ(CargarGrupoSystem(k.anio), 0);
    ASSERT_EQ(CargarGrupoPardef(k.anio), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(datosSistema.ITEFPI(i), k.itefpi[i - 1]) << k.anio << " " << i;
  }
}

// The import costs that a CONNEX record does not give are 10 times the largest coefficient of
// the PARDEF record in memory, in the call that reads PARDEF and in a later one.
TEST_F(GruposAnuales, ImportCostsDefaultToTenTimesTheDeficitCostInMemory) {
  Pvorda(" &PARDEF JANDED = 2027, JANDEF = 2029, NDE = 2, KDEA = 1500.0, 2000.0, KDEB = 2*0.0 /\n"
         " &CONNEX JANCXD = 2027, JANCXF = 2027, NCX = 1, ACX = 'VEC', KIMC = 5.0, KIMS = 6.0 /\n"
         " &CONNEX JANCXD = 2028, JANCXF = 2029, NCX = 2, ACX = 'VEC', 'OTR', PCXMAX = 300.0, 200.0,\n"
         "  PEXMXC = 100.0, 50.0, PIMMXC = 150.0, 20.0 /\n");
  // PARDEF goes first because the CONNEX defaults are taken from it. The 2027 record sets KIMC and
  // KIMS to 5 and 6; the 2028 record omits them, so both must return to 10 x 2000 = 20000.
  for (int32_t anio : {2027, 2028}) {
    ASSERT_EQ(CargarGrupoPardef(anio), 0);
    ASSERT_EQ(CargarGrupoConnex(anio), 0);
  }
  const DatosInterconexion& x = datosInterconexion;
  // The loop runs through all 15 entries, beyond NCX = 2, so a cost left over from 2027 in the
  // first entry would show.
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(x.KIMC(i), 20000.0f) << i;
    EXPECT_EQ(x.KIMS(i), 20000.0f) << i;
    EXPECT_EQ(x.KEXC(i), 0.0f) << i;
  }
  EXPECT_FLOAT_EQ(x.PCXMAX(2), 0.2f);
  EXPECT_FLOAT_EQ(x.PEXMXC(1), 0.1f);
  EXPECT_FLOAT_EQ(x.PIMMXC(2), 0.02f);
  EXPECT_EQ(x.PCXMAX(3), 0.0f);
  EXPECT_EQ(x.ACX(3), "???");
}

}  // namespace
}  // namespace vorda::prueba
