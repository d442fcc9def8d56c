// The line values of "xtrmax" and the interconnection limits of "pexmax", "pimmax" and
// "pcxmaxipo".
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "modeldata/prueba_carga.h"
#include "modeldata/yearly/lectura_anual.h"
#include "modeldata/yearly/limites.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"

namespace vorda::prueba {
namespace {

// Sets a study of 2027 to 2030 with two lines and two sub-systems, and turns the reading of
// "xtrmax" on with JTRMAX = 1. XTRLIM is indexed by value (1 to 4), week, sub-system and line
// direction.
class Limites : public PruebaCarga {
 protected:
  void SetUp() override {
    PruebaCarga::SetUp();
    ParametrosCorrida& p = parametrosCorrida;
    p.JANDEB = 2027;
    p.JANFIN = 2030;
    p.JTRMAX = 1;
    DatosSistema& s = datosSistema;
    s.NLI = 2;
    s.ALI(1) = "AAABBB";
    s.ALI(2) = "BBBCCC";
    s.NSS = 2;
    s.ASS(1) = "S1";
    s.ASS(2) = "S2";
    IniciarFallasCarga();
  }
  static void Xtrmax(const std::vector<std::string>& registros) {
    std::string s = "LINEA DIR SUBSIS ANIO SEMANA V1 V2 V3 V4\n";
    for (const auto& r : registros) s += r + "\n";
    Entrada(84, "xtrmax", s);
  }
};

// Line direction 2 of line 1 (d = 2) and sub-system 1 in the cases below.
TEST_F(Limites, XtrmaxValuesHoldFromTheirYearAndWeekAndTheFirstOfASliceFillsItWhole) {
  using Valores = std::array<float, 4>;
  // One case is a file, the year to load, the week to look at and the four values expected there.
  struct Caso {
    const char* nombre;
    std::vector<std::string> registros;
    int anio;
    int semana;
    Valores esperado;
  };
  // The only record starts in week 10 of 2028, yet 2027 must show its values too: the first record
  // of a slice also holds before its own date.
  const std::vector<std::string> uno{"AAABBB 2 S1 2028 10 5.0 6.0 7.0 8.0"};
  // The second record replaces the first only from week 30 of 2028 on, so week 29 still gives 5 to
  // 8, week 30 gives 1, and so does all of 2030.
  const std::vector<std::string> dos{"AAABBB 2 S1 2028 10 5.0 6.0 7.0 8.0", "AAABBB 2 S1 2028 30 1.0 1.0 1.0 1.0"};
  // The first record is older than JANDEB and must not be dropped for that: it holds until week 19
  // of 2028, and the 9.0 record takes over in week 20.
  const std::vector<std::string> antes{"AAABBB 2 S1 2025 1 3.0 3.0 3.0 3.0", "AAABBB 2 S1 2028 20 9.0 9.0 9.0 9.0"};
  const Caso casos[] = {
      {"one record, the year before it", uno, 2027, 1, {5, 6, 7, 8}},
      {"one record, before its week", uno, 2028, 9, {5, 6, 7, 8}},
      {"one record, from its week", uno, 2028, 52, {5, 6, 7, 8}},
      {"a second record, the year before both", dos, 2027, 40, {5, 6, 7, 8}},
      {"a second record, before its week", dos, 2028, 29, {5, 6, 7, 8}},
      {"a second record, from its week", dos, 2028, 30, {1, 1, 1, 1}},
      {"a second record, a later year", dos, 2030, 1, {1, 1, 1, 1}},
      {"a first record dated before the study fills the slice", antes, 2027, 52, {3, 3, 3, 3}},
      {"and the next record overrides it from its week", antes, 2028, 19, {3, 3, 3, 3}},
      {"from that week", antes, 2028, 20, {9, 9, 9, 9}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Xtrmax(k.registros);
    ASSERT_EQ(CargarXtrmax(k.anio), 0);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(tablaXtrmax.XTRLIM(n, k.semana, 1, 2), k.esperado[n - 1]) << n;
    // A slice that no record gives holds the tables' -1.0.
    EXPECT_EQ(tablaXtrmax.XTRLIM(1, k.semana, 2, 2), -1.0f);
    // With two lines the directions 1 to 4 are in use. Direction 4 has no record and holds -1.0,
    // while direction 5 lies outside and stays 0.
    EXPECT_EQ(tablaXtrmax.XTRLIM(1, k.semana, 1, 4), -1.0f);
    EXPECT_EQ(tablaXtrmax.XTRLIM(1, k.semana, 1, 5), 0.0f);  // beyond 2 x NLI
  }
  EXPECT_FALSE(HuboFallasCarga());
}

TEST_F(Limites, XtrmaxIsClearedAndNotReadWithoutLinesOrWithoutJtrmax) {
  Xtrmax({"AAABBB 1 S1 2027 1 5.0 6.0 7.0 8.0"});
  ASSERT_EQ(CargarXtrmax(2027), 0);
  EXPECT_EQ(tablaXtrmax.XTRLIM(1, 1, 1, 1), 5.0f);
  // With JTRMAX = 0 the load succeeds and wipes the 5.0 just read. The table is then 0 throughout,
  // not the -1.0 that marks a slice without a record in a file that was read.
  parametrosCorrida.JTRMAX = 0;
  ASSERT_EQ(CargarXtrmax(2027), 0);
  EXPECT_EQ(tablaXtrmax.XTRLIM(1, 1, 1, 1), 0.0f);
  // JTRMAX goes back to 1 so that the missing lines alone decide the next result.
  parametrosCorrida.JTRMAX = 1;
  datosSistema.NLI = 0;
  Xtrmax({"ZZZZZZ 1 S1 2027 1 5.0 6.0 7.0 8.0"});  // not read: no unknown line
  ASSERT_EQ(CargarXtrmax(2027), 0);
  for (float v : tablaXtrmax.XTRLIM) ASSERT_EQ(v, 0.0f);
}

TEST_F(Limites, XtrmaxNamingALineOrSubSystemThatTheSystemLacksEndsTheLoad) {
  struct Caso {
    const char* registro;
    const char* mensaje;
  };
  const Caso casos[] = {{"CCCDDD 1 S1 2027 1 1.0 1.0 1.0 1.0", "ERROR EN VORDA. Mensaje: No encontre indice para CCCDDD de xtrmax"},
                        {"BBBCCC 1 S3 2027 1 1.0 1.0 1.0 1.0", "ERROR EN VORDA. Mensaje: No encontre indice para S3  de xtrmax"}};
  for (const Caso& k : casos) {
    // A good record comes first, so the status 1 can only come from the second. Its name is
    // reported padded to its field, which is why S3 has an extra blank in the message.
    Xtrmax({"AAABBB 1 S1 2027 1 1.0 1.0 1.0 1.0", k.registro});
    EXPECT_EQ(CargarXtrmax(2027), 1) << k.registro;
  }
  const auto log = Log();
  for (const Caso& k : casos) EXPECT_EQ(Cuenta(log, k.mensaje), 1) << Unir(log);
}

TEST_F(Limites, XtrmaxRecordsThatCannotBeReadOrLieBeyondTheTablesArePassedOver) {
  // Three bad records come before a good one: a direction that is no number, direction 3, and week
  // 0. The 4.0 of the last record proves that the reading went on after each of them.
  Xtrmax({"AAABBB X S1 2027 1 1.0 1.0 1.0 1.0", "AAABBB 3 S1 2027 1 2.0 2.0 2.0 2.0", "AAABBB 1 S1 2027 0 2.0 2.0 2.0 2.0",
          "AAABBB 1 S2 2027 1 4.0 4.0 4.0 4.0"});
  ASSERT_EQ(CargarXtrmax(2027), 0);
  EXPECT_EQ(tablaXtrmax.XTRLIM(1, 1, 2, 1), 4.0f);
  EXPECT_EQ(tablaXtrmax.XTRLIM(1, 1, 1, 1), -1.0f);
  // The load returned 0 above, so the status alone does not tell that something went wrong; the
  // failure is kept apart and asked for here.
  EXPECT_TRUE(HuboFallasCarga());
  const auto log = Log();
  // The read status, as one list-directed integer.
  EXPECT_TRUE(Contiene(log, "         5010")) << Unir(log);
  EXPECT_TRUE(Contiene(log, "'xtrmax', l\xEDnea 3: direcci\xF3n 3 (1 o 2); se ignora el registro"));
  EXPECT_TRUE(Contiene(log, "'xtrmax', l\xEDnea 4: semana inicial 0; se ignora el registro"));
  EXPECT_EQ(Cuenta(log, "ERROR EN"), 0);
}

class LimitesInterconexion : public Limites {
 protected:
  // The base set-up has to run first, as it prepares the load that this one adds to. VEC stands
  // twice, so a record for it has to reach interconnections 1 and 2. Four blocks are in use.
  void SetUp() override {
    Limites::SetUp();
    DatosInterconexion& x = datosInterconexion;
    x.NCX = 3;
    x.ACX(1) = "VEC";
    x.ACX(2) = "VEC";
    x.ACX(3) = "OTR";
    datosDemanda.NPO = 4;
  }
};

TEST_F(LimitesInterconexion, WeeklyLimitsGoToEveryInterconnectionOfTheCodeForTheYear) {
  // Both weekly files have the same layout and rules, so a case carries only the unit, the name,
  // the reader and the table it fills, indexed by week, interconnection and chronicle.
  struct Caso {
    int32_t unidad;
    const char* nombre;
    void (*leer)(int32_t);
    Arreglo<float, 1, 52, 1, kMaxInterconexiones, 0, kMaxCronicasInterconexion>* tabla;
  };
  DatosInterconexion& x = datosInterconexion;
  const Caso casos[] = {{81, "pexmax", LeerPexmax, &x.PEXSEM}, {82, "pimmax", LeerPimmax, &x.PIMSEM}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // This must stay a reference: a copy would not see what the reader writes.
    auto& t = *k.tabla;
    t(1, 1, 5) = 9.0f;  // from the year before
    Entrada(k.unidad, k.nombre,
            "2027 VEC 2" + Serie(52, 1001.0) + "\n2027 OTR 0" + Serie(52, 2001.0) + "\n2028 VEC 1" + Serie(52, 3001.0) +
                "\n2027 ZZZ 1" + Serie(52, 4001.0) + "\n2027 VEC 101" + Serie(52, 5001.0) + "\n");
    k.leer(2027);
    for (int w : {1, 52}) {
      // The series starts at 1001 and is scaled by 0.001, so week 1 gives 1.001 and week 52 gives
      // 1.052.
      EXPECT_FLOAT_EQ(t(w, 1, 2), (1000.0f + w) * 0.001f);
      EXPECT_FLOAT_EQ(t(w, 2, 2), (1000.0f + w) * 0.001f);
      EXPECT_FLOAT_EQ(t(w, 3, 0), (2000.0f + w) * 0.001f);
      EXPECT_EQ(t(w, 1, 1), 0.0f);
    }
    EXPECT_EQ(t(1, 1, 5), 0.0f);
  }
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "'pexmax', l\xEDnea 5: cr\xF3nica 101 fuera de 0..100; se ignora el registro")) << Unir(log);
  EXPECT_TRUE(Contiene(log, "'pimmax', l\xEDnea 5: cr\xF3nica 101 fuera de 0..100; se ignora el registro"));
  // The unknown code ZZZ is passed over without an error, unlike an unknown line in "xtrmax",
  // which ends the load.
  EXPECT_EQ(Cuenta(log, "ERROR"), 0);
}

TEST_F(LimitesInterconexion, BlockLimitsBindOnlyWhereTheFileGivesThem) {
  // VEC gets import limits only, as its export record is of 2028. OTR gets export limits only, as
  // type XXX is neither IMP nor EXP.
  Entrada(83, "pcxmaxipo",
          "ANIO INTER TIPO BLOQUES\n2027 VEC IMP 300.0 300.0 300.0 300.0\n2027 OTR EXP 100.0 150.0 200.0 200.0\n"
          "2027 OTR XXX 1.0 1.0 1.0 1.0\n2028 VEC EXP 5.0 5.0 5.0 5.0\n");
  LeerPcxmaxipo(2027);
  const DatosInterconexion& x = datosInterconexion;
  // The file's 300.0 becomes 0.3. The fifth entry lies beyond the NPO = 4 blocks and keeps 1.0e16,
  // a value so high that it never binds.
  const float imp[] = {0.3f, 0.3f, 0.3f, 0.3f, 1.0e16f};
  const float exp[] = {0.1f, 0.15f, 0.2f, 0.2f, 1.0e16f};
  for (int b = 1; b <= 5; ++b) {
    EXPECT_FLOAT_EQ(x.PIMBLQ(1, b), imp[b - 1]) << b;
    EXPECT_FLOAT_EQ(x.PIMBLQ(2, b), imp[b - 1]) << b;
    EXPECT_EQ(x.PEXBLQ(1, b), 1.0e16f) << b;
    EXPECT_FLOAT_EQ(x.PEXBLQ(3, b), exp[b - 1]) << b;
    EXPECT_EQ(x.PIMBLQ(3, b), 1.0e16f) << b;
  }
}

}  // namespace
}  // namespace vorda::prueba
