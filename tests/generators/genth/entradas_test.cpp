// The input files of the thermal generator, read by their own readers: "tergro", "cvpd",
// "tdispam", "terpal", the COMBUS groups of "pgenth" and the registration of fuels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/parametros.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genth/genth_interno.h"
#include "generators/genth/genth_prueba.h"
#include "generators/genth/interfaz_genth.h"

namespace vorda {
namespace {

using prueba::Contiene;
using prueba::Cuenta;
using prueba::EscribirArchivo;
using prueba::LeerArchivo;
using prueba::LineasArchivo;

// A reader's state as GENTH leaves it before its input files: study years, classes, the cost
// tables preset to "not given".
class GenthEntradas : public prueba::CasoGenth {
 protected:
  void SetUp() override {
    CasoGenth::SetUp();
    NumeroPrograma = 4;
    IniciarClasesCombustible();
    dimensiones.NTCM = 5;
    gruposTermicos.Costo1.Llenar(-1.0f);
    gruposTermicos.Costo2.Llenar(-1.0f);
    parametrosTermicos.JANDEB = 2016;
    parametrosTermicos.JANFIN = 2020;
    trabajoGenth.NANIOS = 5;
  }
  static void Abrir(int32_t unidad, const std::string& nombre, const std::string& contenido) {
    EscribirArchivo(nombre, contenido);
    ASSERT_EQ(textio::Abrir(unidad, nombre, "old"), 0);
  }
  // Standard output written while `f` runs.
  template <class F>
  static std::string SalidaEstandar(F f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
  }
};

// ---- tergro ------------------------------------------------------------------------------

TEST_F(GenthEntradas, TergroTakesOnlySlashLinesInTheirFixedColumns) {
  Abrir(77, "tergro",
        " NOMBRE        DESDE HASTA  PMX   CESP   FN\n"
        "/TGA1          2001  2040  123.4  1850.  0.0000\n"
        " /TGA2         2001  2040  100.0  1850.  1.0000\n"  // a leading blank: not a group line
        "*comentario\n"
        "/TGB2 LARGO 12x2010  2020   1234   2100  12500 columnas de mas\n"
        "/C\n");  // short: the rest reads as blank, all-blank fields are 0
  parametrosTermicos.IVERIF = 0;
  ASSERT_EQ(LeerTergro(), 0);
  const GruposTermicos& t = gruposTermicos;
  ASSERT_EQ(t.NGRUPOS, 3);
  EXPECT_EQ(t.Nombre(1).str(), "TGA1        ");
  EXPECT_EQ(t.AnioInicial(1), 2001);
  EXPECT_EQ(t.AnioFinal(1), 2040);
  EXPECT_FLOAT_EQ(t.PMX(1), 0.1234f);
  EXPECT_FLOAT_EQ(t.Consumo(1), 1.85f);
  EXPECT_FLOAT_EQ(t.FN(1), 1.0f);  // a factor of 0 is taken as 1
  // Name in columns 2-13 whatever it holds; numbers without a point take the implied decimals
  // of their fields: F5.1 "1234" is 123.4 and F6.4 "12500" is 1.25.
  EXPECT_EQ(t.Nombre(2).str(), "TGB2 LARGO 1");
  EXPECT_EQ(t.AnioInicial(2), 2010);
  EXPECT_FLOAT_EQ(t.PMX(2), 0.1234f);
  EXPECT_FLOAT_EQ(t.Consumo(2), 2.1f);
  EXPECT_FLOAT_EQ(t.FN(2), 1.25f);
  EXPECT_EQ(t.Nombre(3).str(), "C           ");
  EXPECT_EQ(t.Palier(1), 0);
}

TEST_F(GenthEntradas, TergroEchoAndConsumptionBelowOne) {
  Abrir(77, "tergro", "/TGA1          2001  2040  123.4  1850.  1.0000\n/TGB2          2001  2040   50.0     0.  1.0000\n");
  parametrosTermicos.IVERIF = 1;
  const std::string salida = SalidaEstandar([] { ASSERT_EQ(LeerTergro(), 0); });
  const auto consola = Consola();
  ASSERT_EQ(consola.size(), 2u);
  EXPECT_EQ(std::string(SinBlancosFinales(consola[0])), " TGA1          2001  2040  123.4  1850.");
  EXPECT_EQ(std::string(SinBlancosFinales(consola[1])), " TGB2          2001  2040   50.0     0.");
  const std::string bloque =
      " ERREUR EN LECTURE : UNITE LOGIQUE 77\n"
      " NOM DU GROUPE           : TGB\n"
      " CONSOMMATION SPECIFIQUE :  0.000E+00\n";
  EXPECT_EQ(salida, bloque);
  const auto log = Log();
  const std::vector<std::string> esperado = {" TGA1          2001  2040  123.4  1850.",
                                             " TGB2          2001  2040   50.0     0.",
                                             " ERREUR EN LECTURE : UNITE LOGIQUE 77",
                                             " NOM DU GROUPE           : TGB",
                                             " CONSOMMATION SPECIFIQUE :  0.000E+00",
                                             " ERROR EN GENTH"};
  EXPECT_EQ(log, esperado);
  EXPECT_FLOAT_EQ(gruposTermicos.Consumo(2), 0.0f);  // the value stays as read
}

TEST_F(GenthEntradas, TergroBeyond430GroupsIsReportedAndNotKept) {
  std::string s;
  for (int i = 1; i <= 432; ++i) {
    char l[64];
    std::snprintf(l, sizeof l, "/G%-11d  2001  2040  100.0  2000.  1.0000\n", i);
    s += l;
  }
  Abrir(77, "tergro", s);
  const std::string salida = SalidaEstandar([] { ASSERT_EQ(LeerTergro(), 0); });
  EXPECT_EQ(gruposTermicos.NGRUPOS, 430);
  EXPECT_EQ(gruposTermicos.Nombre(430).trim(), "G430");
  const std::string bloque = " ERREUR EN LECTURE : UNITE LOGIQUE 77\n NOMBRE DE GROUPES MAXIMUM :  430\n";
  EXPECT_EQ(salida, bloque + bloque);  // the 431st and the 432nd
  EXPECT_EQ(Cuenta(Log(), "ERROR EN GENTH"), 2);
}

TEST_F(GenthEntradas, TergroUnreadableNumberEndsWithTheFileAndLine) {
  Abrir(77, "tergro", "/TGA1          2001  2040  123.4  1850.  1.0000\n/TGB2          20X1  2040   50.0  1850.  1.0000\n");
  EXPECT_EQ(LeerTergro(), 1);
  const auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("Error al querer leer datos de tergro en la linea 2, con error: ", 0), 0u) << log[0];
  EXPECT_EQ(log[1], " ERROR EN GENTH");
}

// ---- cvpd --------------------------------------------------------------------------------

class GenthCvpd : public GenthEntradas {
 protected:
  void SetUp() override {
    GenthEntradas::SetUp();
    Abrir(77, "tergro", "/G1            2000  2040  100.0  2000.  1.0000\n/G2            2000  2040  100.0  2000.  1.0000\n");
    ASSERT_EQ(LeerTergro(), 0);
    ASSERT_EQ(textio::Abrir(201, "errCPVD.sal", "unknown"), 0);
  }
  static float C1(const char* clase, int w, int y) {
    const int c = std::string_view(clase) == "GA" ? 1 : std::string_view(clase) == "FO" ? 2 : 3;
    return gruposTermicos.Costo1(c, 1, w, y);
  }
};

TEST_F(GenthCvpd, DatedLinesFillFromTheirWeekAndUndatedLinesFillWhatIsLeft) {
  // Study years 2016..2020, year index 1..5.
  Abrir(91, "cvpd",
        "2018 10 G1 GA 5 6 7\n"      // first of G1/GA: every week of every year
        "2019 20 G1 GA 8 9 10\n"     // 2019 from week 20, and all of 2020
        "2017 53 G1 GA 1 2 3\n"      // no week of 2017, but all of 2018 to 2020
        "1999 1 G1 FO 3 4 5\n"       // undated: fills the FO entries not given
        "1999 1 G1 FO 7 7 7\n"       // nothing left to fill
        "2016 1 G1 DO -1 -1 -1\n"    // -1.0 is "not given"...
        "0 1 G1 DO 9 9 9\n");        // ...so the undated line fills it
  ASSERT_EQ(LeerCvpd(), 0);
  struct Caso {
    const char* clase;
    int semana, anio;
    float esperado;
  };
  const Caso casos[] = {
      {"GA", 1, 1, 5}, {"GA", 52, 2, 5}, {"GA", 1, 3, 1}, {"GA", 19, 4, 1}, {"GA", 20, 4, 1},
      {"GA", 52, 5, 1}, {"GA", 1, 6, 5}, {"GA", 52, 15, 5},  // beyond the study: the first line's
      {"FO", 1, 1, 3}, {"FO", 52, 15, 3}, {"DO", 1, 1, 9},   {"DO", 30, 5, 9},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(C1(c.clase, c.semana, c.anio), c.esperado) << c.clase << " week " << c.semana << " year " << c.anio;
  // The value tables follow every line of the group, whatever its class; the -1.0 of the
  // sixth line was "not given" for the seventh.
  EXPECT_EQ(gruposTermicos.Valor1(1, 1, 1), 9.0f);
  EXPECT_EQ(gruposTermicos.Valor3(1, 52, 5), 9.0f);
  EXPECT_EQ(gruposTermicos.Costo2(1, 1, 20, 4), 2.0f);
  // Year flags: 2016 (line 6), 2017 (line 3), 2018 (line 1), 2019 (line 2), not 2020.
  for (int y = 1; y <= 4; ++y) EXPECT_EQ(gruposTermicos.MarcaAnio(1, y), 1) << y;
  EXPECT_EQ(gruposTermicos.MarcaAnio(1, 5), 0);
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " GRUPO: G1           A\xB7o:        2020 SIN PRECIO"));
  EXPECT_EQ(Cuenta(log, "SIN PRECIO"), 1 + 5);  // G2 has no line in any year
}

TEST_F(GenthCvpd, UnknownGroupOrClassAndMissingGroups) {
  Abrir(91, "cvpd", "2016 1 GX GA 1 1 1\n2016 1 G1 XX 1 1 1\n2016 0 G1 GA 4 4 4\n");
  std::string salida;
  salida = SalidaEstandar([] { ASSERT_EQ(LeerCvpd(), 0); });
  EXPECT_EQ(salida, "Faltan CVPDs. La ejecuci\xF3n se detuvo\n");
  textio::Cerrar(201);
  // G1 counts as priced (its line named it); G2 is missing.
  EXPECT_EQ(LeerArchivo("errCPVD.sal"), " \n \n cvpd faltante\tG2          \n");
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " cvpd erroneo        2016           1GX          GA"));
  EXPECT_TRUE(Contiene(log, " cvpd erroneo        2016           1G1          XX"));
  // A week below 1 has no place in the tables: reported with its line, not used.
  EXPECT_TRUE(Contiene(log, "cvpd: la linea 3 tiene una semana menor que 1 y no se usa"));
  EXPECT_EQ(gruposTermicos.Costo1(1, 1, 1, 1), -1.0f);
  EXPECT_EQ(gruposTermicos.MarcaAnio(1, 1), 0);
}

TEST_F(GenthCvpd, AnUnreadableLineEndsTheReadingWithItsStatus) {
  // The name and class shown are what the reader holds: the good line's, or this line's as far as
  // it was read.
  const std::string anterior = "Error al leer 'cvpd' en: G1          GA";
  struct Caso {
    const char* nombre;
    const char* linea;
    int32_t estado;
    std::string consola;
  };
  const Caso casos[] = {
      {"too few values", "2016 1 G2 FO 40 44\n", -1, "Error al leer 'cvpd' en: G2          FO"},
      {"empty line", "\n", -1, anterior},
      {"a bad value", "2016 1 G2 FO 40 x 4\n", textio::kErrorLibre, "Error al leer 'cvpd' en: G2          FO"},
      {"a header line", "ANIO SEM GRUPO CLASE X1 X2 X3\n", textio::kErrorLibre, anterior},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::OlvidarConsola();
    textio::Cerrar(91);
    Abrir(91, "cvpd", std::string("2016 1 G1 GA 40 44 4\n") + c.linea);  // a good line first
    EXPECT_EQ(LeerCvpd(), c.estado);
    ASSERT_EQ(Consola().size(), 1u);
    EXPECT_EQ(Consola()[0], c.consola);
  }
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "Error. 'Fin de archivo' al querer leer datos de cvpd. Faltan datos o hay lineas de mas."), 2);
  EXPECT_EQ(Cuenta(log, "Error al querer leer datos de cvpd,con error:        5010"), 2);
  EXPECT_FALSE(Contiene(log, "cvpd faltante"));  // the reading ended before its end
}

// ---- tdispam -----------------------------------------------------------------------------

TEST_F(GenthCvpd, TdispamStoresKiloValuesAndThePeakAndReportsWhatIsMissing) {
  Abrir(82, "tdispam",
        "GRUPO ANIO SEMANAS\n"
        "G1 2016 10*80.0 30*100.0\n"  // a record continues on the next lines
        "  12*-5.0\n"
        "G9 2016 52*1.0\n"            // not a group of "tergro"
        "G1 2030 52*7.0\n");          // outside the study: ignored
  ASSERT_EQ(LeerTdispam(), 0);
  const GruposTermicos& t = gruposTermicos;
  EXPECT_FLOAT_EQ(t.PotenciaDisponible(1, 1, 1), 0.08f);
  EXPECT_FLOAT_EQ(t.PotenciaDisponible(1, 40, 1), 0.1f);
  EXPECT_FLOAT_EQ(t.PotenciaDisponible(1, 52, 1), -0.005f);
  EXPECT_FLOAT_EQ(t.PotenciaPunta(1, 1), 100.0f);
  EXPECT_EQ(t.PotenciaDisponible(2, 1, 1), 0.0f);
  const auto consola = Consola();
  ASSERT_EQ(consola.size(), 1u);
  EXPECT_EQ(std::string(SinBlancosFinales(consola[0])), " No encontre G9");
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " No encontre G9"));
  EXPECT_TRUE(Contiene(log, " GRUPO: G1           A\xB7o:        2017TDISPAM: SIN P.MEDIA"));
  EXPECT_EQ(Cuenta(log, "TDISPAM: SIN P.MEDIA"), 4 + 5);
  EXPECT_EQ(Cuenta(log, "ERROR EN GENTH"), 2);  // the unknown group, and once for the missing years
}

TEST_F(GenthCvpd, TdispamWithANegativeWeekHasPeakZero) {
  Abrir(82, "tdispam", "x\nG1 2016 52*-1.0\n");
  ASSERT_EQ(LeerTdispam(), 0);
  EXPECT_EQ(gruposTermicos.PotenciaPunta(1, 1), 0.0f);
}

// ---- COMBUS ------------------------------------------------------------------------------

TEST_F(GenthEntradas, CombusGroupsWithTheirDefaultsClassesAndStockYears) {
  Abrir(73, "pgenth",
        " &PGENTH JANDEB = 2016 /\n"
        " &COMBUS ACB = 'GA1', ACBTYP = 'GAS', UCB = 'dam3', WPCI = 8.0E6, CLASE = 'GA' /\n"
        " &COMBUS ACB = 'FO1', JANSCB = 2005, 0, 2010, SCBMAX = 1.0, 2.0, 3.0 /\n"  // keeps GA
        " &COMBUS ACB = 'DO1', CLASE = 'DO', JANSCB = 2010, 2005, SCBMAX = 7.0, 8.0 /\n");
  int32_t cuenta = -5;
  const std::string salida = SalidaEstandar([&] { LeerCombustibles(73, cuenta); });
  ASSERT_EQ(cuenta, 3);
  const GruposCombustible& c = gruposCombustible;
  EXPECT_EQ(c.ACB(1), "GA1");
  EXPECT_EQ(c.ACBTYP(1), "GAS");
  EXPECT_EQ(c.UCB(1).str(), "dam3  ");
  EXPECT_FLOAT_EQ(c.WPCI(1), 8.0E6f * 1.0e-9f);
  EXPECT_EQ(c.NPERIODOS(1), 0);
  // Defaults before each group, except CLASE, which the group before leaves.
  EXPECT_TRUE(c.ACBTYP(2).EnBlanco());
  EXPECT_TRUE(c.UCB(2).EnBlanco());
  EXPECT_EQ(c.WPCI(2), 0.0f);
  EXPECT_EQ(c.CLASE(2), "GA");
  // Two non-zero years: the first two positions are kept, 2005 and 0, with their capacities.
  EXPECT_EQ(c.NPERIODOS(2), 2);
  EXPECT_EQ(c.JANSCB(1, 2), 2005);
  EXPECT_EQ(c.JANSCB(2, 2), 0);
  EXPECT_EQ(c.SCBMAX(2, 2), 2.0f);
  EXPECT_EQ(c.JANSCB(3, 2), 0);  // the period after the last opens nothing
  // Years out of order: one message, the group still kept.
  EXPECT_EQ(c.CLASE(3), "DO");
  EXPECT_EQ(c.NPERIODOS(3), 2);
  const std::string orden =
      " ERREUR EN LECTURE : UNITE LOGIQUE 73\n"
      " ORDONNER JANSCB PAR ANNEES CROISSANTES \n"
      " CAPACITES DE STOCKAGE DU COMBUSTIBLE DO1\n";
  EXPECT_EQ(salida, orden);
  EXPECT_EQ(Cuenta(Log(), "ERROR EN GENTH"), 1);
}

TEST_F(GenthEntradas, CombusWithoutGroupsCountsZeroAndTheFirstClassIsBlank) {
  Abrir(73, "pgenth", " &PGENTH JANDEB = 2016 /\n");
  int32_t cuenta = 9;
  LeerCombustibles(73, cuenta);
  EXPECT_EQ(cuenta, 0);
  textio::Cerrar(73);
  gruposCombustible.CLASE(1) = "XX";
  Abrir(73, "pgenth", " &COMBUS ACB = 'GA1' /\n");
  LeerCombustibles(73, cuenta);
  EXPECT_EQ(cuenta, 1);
  EXPECT_TRUE(gruposCombustible.CLASE(1).EnBlanco());
}

TEST_F(GenthEntradas, CombusBeyondTheTables) {
  std::string s;
  for (int i = 1; i <= 71; ++i) s += " &COMBUS ACB = 'F" + std::to_string(i % 100) + "', CLASE = 'FO' /\n";
  s += " &COMBUS ACB = 'ZZZ', JANSCB(16) = 2030 /\n";  // a 16th stock year has no place
  s += " &COMBUS ACB = 'YYY' /\n";
  Abrir(73, "pgenth", s);
  int32_t cuenta = 0;
  LeerCombustibles(73, cuenta);
  EXPECT_EQ(cuenta, 70);
  EXPECT_EQ(gruposCombustible.ACB(70), "F70");
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, " ERREUR DE DIMENSION SUR LA VARIABLE NCBDIM VALEUR=  71 > DIMENSION=  70"));
  // The group that cannot be read is named with its item and line; the reading ends there.
  EXPECT_TRUE(Contiene(log, "Error al leer el grupo COMBUS de 'pgenth': COMBUS: item JANSCB(16): index outside 1..15 (line 72)"));
}

// ---- terpal ------------------------------------------------------------------------------

class GenthTerpal : public GenthEntradas {
 protected:
  void SetUp() override {
    GenthEntradas::SetUp();
    Abrir(77, "tergro",
          "/M1            2000  2040  100.0  2000.  1.0000\n/M2            2000  2040  300.0  2400.  2.0000\n"
          "/M3            2000  2040   50.0  2500.  1.0000\n");
    ASSERT_EQ(LeerTergro(), 0);
    Abrir(73, "pgenth",
          " &COMBUS ACB = 'GX1', ACBTYP = 'GAS', CLASE = 'GA' /\n &COMBUS ACB = 'FX1', CLASE = 'FO' /\n"
          " &COMBUS ACB = 'DX1', CLASE = 'DO' /\n &COMBUS ACB = 'ZX1', CLASE = 'ZZ' /\n");
    LeerCombustibles(73, trabajoGenth.NCOMBUS);
    dimensiones.NTT = 2;
    datosTermicos.ATT(1) = "TG ";
    datosTermicos.ATT(2) = "TV ";
    ASSERT_EQ(textio::Abrir(kUnidadDefMaqTer, "maquinas", "replace"), 0);
  }
  std::string Maquinas() {
    textio::Cerrar(kUnidadDefMaqTer);
    return LeerArchivo("maquinas");
  }
};

TEST_F(GenthTerpal, PalierMachineSecondRegionAndDescriptiveLines) {
  Abrir(72, "terpal",
        " PALIERS\n"
        "%PA01 NOR  TG     95.    90.    10.    20.   2 1GX1 2DX1\n"
        "#PAL_UNO   3 30.5 0.010 -5.0 0.002 ETQ1 texto libre\n"
        "/M1            2 GX1 CVGN DX1 CVBD\n"
        "/M2            1 GX1 CVGN\n"
        "%PB02 SUR  TV     80.    70.      5     0.   1 7FX1\n"
        "@CEN\n"
        "/M3            1 FX1 CVFG\n");
  ASSERT_EQ(LeerTerpal(), 0);
  const DatosTermicos& d = datosTermicos;
  ASSERT_EQ(dimensiones.NTH, 2);
  EXPECT_EQ(d.ATH(1), "PA01");
  EXPECT_EQ(d.ARGTH(1), "NOR");
  EXPECT_EQ(d.ARGTH2(1), "NOR");
  EXPECT_EQ(d.ITTH(1), 1);
  EXPECT_FLOAT_EQ(d.XTHUSO(1), 0.95f);
  EXPECT_FLOAT_EQ(d.XHEUSO(1), 0.90f);
  EXPECT_FLOAT_EQ(d.PTHIMP(1), 0.010f);
  EXPECT_FLOAT_EQ(d.PTH4(1), 0.020f);
  EXPECT_EQ(d.KCBTH(1, 1), 1);
  EXPECT_EQ(d.KCBTH(2, 1), 0);
  EXPECT_EQ(d.KCBTH(3, 1), 1);
  EXPECT_EQ(DigitoCombustiblePalier(1, 1), 1);
  EXPECT_EQ(DigitoCombustiblePalier(3, 1), 2);
  EXPECT_EQ(DigitoCombustiblePalier(2, 2), 7);
  EXPECT_EQ(d.ANTH(1).str(), "PAL_UNO     ");
  EXPECT_EQ(d.PREQ240(1), 3);
  EXPECT_FLOAT_EQ(temperaturaPalier.LimiteSuperior(1), 30.5f);
  EXPECT_FLOAT_EQ(temperaturaPalier.PendienteSuperior(1), 0.010f);
  EXPECT_FLOAT_EQ(temperaturaPalier.LimiteInferior(1), -5.0f);
  EXPECT_FLOAT_EQ(temperaturaPalier.PendienteInferior(1), 0.002f);
  EXPECT_EQ(trabajoGenth.Etiqueta(1), "ETQ1");
  // A palier without "#" line: PREQ240 1; "5" without a point in F5.0 is 5.
  EXPECT_EQ(d.PREQ240(2), 1);
  EXPECT_FLOAT_EQ(d.PTHIMP(2), 0.005f);
  EXPECT_EQ(d.ARGTH2(2), "CEN");
  EXPECT_EQ(d.ITTH(2), 2);
  EXPECT_EQ(gruposTermicos.Palier(1), 1);
  EXPECT_EQ(gruposTermicos.Palier(2), 1);
  EXPECT_EQ(gruposTermicos.Palier(3), 2);
  // The class slots hold the fuels of the palier's last machine line.
  EXPECT_EQ(trabajoGenth.ClaseMaquina(1, 1), "GX1");
  EXPECT_TRUE(trabajoGenth.ClaseMaquina(3, 1).EnBlanco());
  EXPECT_EQ(trabajoGenth.ClaseMaquina(2, 2), "FX1");
  EXPECT_EQ(Maquinas(),
            " M1          GX1 CVGN\n"
            " M1          DX1 CVBD\n"
            " M2          GX1 CVGN\n"
            " M3          FX1 CVFG\n");
  EXPECT_TRUE(Log().empty());
}

TEST_F(GenthTerpal, MessagesOfPalierAndMachineLines) {
  Abrir(72, "terpal",
        "%PA01 NOR  XX    120.    -1.     0.     0.   2 1GX1 1QQ1\n"
        "/M1            3 GX1 CVGN FX1 CVFG QQ1 CVXX\n"
        "/M9            0\n");
  std::string salida = SalidaEstandar([] { ASSERT_EQ(LeerTerpal(), 0); });
  const std::string esperado =
      " ERREUR EN LECTURE : UNITE LOGIQUE 72\n NOM DU PALIER           : PA0\n XTHUSO                  :  0.120E+03\n"
      " ERREUR EN LECTURE : UNITE LOGIQUE 72\n NOM DU PALIER           : PA0\n XHEUSO                  : -0.100E+01\n"
      " ERREUR EN LECTURE : UNITE LOGIQUE 72\n PALIER THERMIQUE           : PA0\n NOM DE COMBUSTIBLE INCONNU : QQ1\n"
      " ERREUR EN LECTURE : UNITE LOGIQUE 72\n PALIER THERMIQUE           : PA0\n TYPE DE PALIER NON DEFINI  : XX \n"
      // FX1 is a fuel with a class, but its palier does not burn it
      " PA01M1          mal asignado FX1\n"
      " ERREUR EN LECTURE : UNITE LOGIQUE 72\n PALIER THERMIQUE                 : PA0\n"
      " NOM DU GROUPE THERMIQUE          : M1          \n COMBUSTIBLE NON DEFINI DANS FT73 : QQ1\n"
      " PA01M1          mal asignado QQ1\n"
      " ERREUR EN LECTURE : UNITE LOGIQUE 72\n PALIER THERMIQUE            : PA0\n GROUPE NON DEFINI DANS FT77 : M9          \n"
      // Free-form lines: a blank before each text.
      " ##################################################################\n    Cometio un grave error  \n"
      "    La maquina :M2          \n    No tiene asignado un PALIER\n"
      " ##################################################################\n    Cometio un grave error  \n"
      "    La maquina :M3          \n    No tiene asignado un PALIER\n";
  EXPECT_EQ(salida, esperado);
  EXPECT_FLOAT_EQ(datosTermicos.XTHUSO(1), 1.2f);  // values stay as read
  EXPECT_EQ(Maquinas(), " M1          GX1 CVGN\n");
  EXPECT_EQ(Cuenta(Log(), "ERROR EN GENTH"), 9);
}

TEST_F(GenthTerpal, AFuelWithoutClassEndsTheReading) {
  Abrir(72, "terpal", "%PA01 NOR  TG     95.    90.     0.     0.   1 1ZX1\n/M1            1 ZX1 CVXX\n/M2            1 GX1 CVGN\n");
  EXPECT_EQ(LeerTerpal(), 1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"combustible sin clase ZX1", " ERROR EN GENTH"}));
  EXPECT_EQ(gruposTermicos.Palier(2), 0);  // the lines after it are not read
}

TEST_F(GenthTerpal, AnUnreadableDescriptiveLineEndsTheReading) {
  Abrir(72, "terpal", "%PA01 NOR  TG     95.    90.     0.     0.   1 1GX1\n#PAL_UNO   1 3X.0 0.010 -5.0 0.002 ETQ1\n");
  EXPECT_EQ(LeerTerpal(), -1);
  const auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].rfind("Error al querer leer datos de terpal,con error:", 0), 0u) << log[0];
  EXPECT_EQ(log[1], "Error al leer una linea \"#\" de palier del terpal.");
}

TEST_F(GenthTerpal, LinesBeyondWhatTheTablesHold) {
  std::string s = "/M1            1 GX1 CVGN\n@CEN\n#NADIE     1 30.0 0.010 -5.0 0.002 ETQ1\n";  // no palier yet
  s += "%PA01 NOR  TG     95.    90.     0.     0.   9 1GX1 2FX1 3DX1 4GX1 5GX1 6GX1 7GX1 8GX1 9GX1\n";
  s += "/M1            1 GX1 CVGN\n";
  for (int p = 2; p <= 201; ++p) s += "%P" + std::to_string(1000 + p).substr(1) + " NOR  TG     95.    90.     0.     0.   0\n";
  s += "/M2            1 GX1 CVGN\n";  // after the 201st palier: it has no palier to join
  Abrir(72, "terpal", s);
  const std::string salida = SalidaEstandar([] { ASSERT_EQ(LeerTerpal(), 0); });
  EXPECT_EQ(dimensiones.NTH, 200);
  EXPECT_NE(salida.find(" ERREUR EN LECTURE : UNITE LOGIQUE 72\n NOMBRE DE PALIERS MAXIMUM :  200\n"), std::string::npos);
  EXPECT_EQ(gruposTermicos.Palier(1), 1);
  EXPECT_EQ(gruposTermicos.Palier(2), 0);
  // The layout holds eight fuels, but a line is read as 80 characters: the sixth pair ends in
  // column 76 and the seventh is cut to "GX".
  EXPECT_EQ(datosTermicos.KCBTH(1, 1), 1);
  EXPECT_EQ(DigitoCombustiblePalier(1, 1), 6);
  EXPECT_NE(salida.find(" NOM DE COMBUSTIBLE INCONNU : GX \n"), std::string::npos);
  const auto log = Log();
  EXPECT_TRUE(Contiene(log, "terpal: la linea 1 (\"/\") no sigue a ninguna linea de palier y no se usa"));
  EXPECT_TRUE(Contiene(log, "terpal: la linea 2 (\"@\") no sigue a ninguna linea de palier y no se usa"));
  EXPECT_TRUE(Contiene(log, "terpal: la linea 3 (\"#\") no sigue a ninguna linea de palier y no se usa"));
  EXPECT_TRUE(Contiene(log, "terpal: la linea 4 declara 9 combustibles y caben 8; se toman los primeros 8"));
  EXPECT_TRUE(Contiene(log, "terpal: la linea 206 (\"/\") no sigue a ninguna linea de palier y no se usa"));
}

// ---- fuel registration -------------------------------------------------------------------

TEST_F(GenthTerpal, FuelsAreRegisteredOnceWithTheirKindsAndClasses) {
  textio::Cerrar(73);
  Abrir(73, "pgenth",
        " &COMBUS ACB = 'GX1', ACBTYP = 'GAS', UCB = 'dam3', CLASE = 'GA' /\n"
        " &COMBUS ACB = 'FX1', ACBTYP = 'CN.', UCB = 't', CLASE = 'FO' /\n"
        " &COMBUS ACB = 'DX1', ACBTYP = 'CN.', CLASE = 'XY' /\n"      // a class that is not one of NTCM
        " &COMBUS ACB = 'UX1', ACBTYP = 'NUC', CLASE = 'UR' /\n"      // a type that is not allowed
        " &COMBUS ACB = 'GX1', ACBTYP = 'GAS', UCB = 'otra', CLASE = 'GA' /\n");  // repeats GX1
  LeerCombustibles(73, trabajoGenth.NCOMBUS);
  dimensiones.NTH = 3;
  datosTermicos.KCBTH.Llenar(0);
  datosTermicos.ITCB(4) = 7;  // left by an earlier run
  for (int p : {1, 3}) datosTermicos.KCBTH(1, p) = 1;  // GX1 burned by two paliers
  datosTermicos.KCBTH(2, 2) = 1;
  datosTermicos.KCBTH(3, 3) = 1;
  datosTermicos.KCBTH(4, 2) = 1;
  const std::string salida = SalidaEstandar([] { RegistrarCombustibles(); });
  const DatosTermicos& d = datosTermicos;
  ASSERT_EQ(dimensiones.NCB, 4);
  EXPECT_EQ(d.ACB(1), "GX1");
  EXPECT_EQ(d.UCB(1).str(), "dam3  ");  // its own group's values
  EXPECT_EQ(d.ITCB(1), 1);
  EXPECT_EQ(d.ICBGA(1), 1);
  EXPECT_EQ(d.ACB(2), "FX1");
  EXPECT_EQ(d.ITCB(2), 2);
  EXPECT_EQ(d.ICBCN(2), 1);
  EXPECT_EQ(d.ITCB(3), 2);
  EXPECT_EQ(d.ICBCN(3), 2);
  EXPECT_EQ(d.ITCB(4), 0);
  EXPECT_EQ(dimensiones.NGA, 1);
  EXPECT_EQ(dimensiones.NCN, 2);
  EXPECT_EQ(d.KCBGA(1), 1);
  EXPECT_EQ(d.KCBCN(1), 2);
  EXPECT_EQ(d.KCBCN(2), 3);
  EXPECT_EQ(d.GrupoCombustible(3), 3);
  EXPECT_EQ(d.PosicionClaseCombustible(1), 1);
  EXPECT_EQ(d.TipoCombustible(2), "FO");
  EXPECT_EQ(d.PosicionClaseCombustible(3), 6);  // NTCM + 1: not a class
  EXPECT_TRUE(d.TipoCombustible(3).EnBlanco());
  EXPECT_EQ(d.PosicionClaseCombustible(4), 5);
  EXPECT_EQ(salida,
            " ERREUR EN LECTURE : NAMELIST COMB  \n UNITE LOGIQUE         :   73\n COMB. NON DECLARE OU 2 FOIS : GX1\n"
            " ERREUR EN LECTURE : UNITE LOGIQUE 73\n NOM DU COMBUSTIBLE          : UX1\n"
            " TYPE DE COMBUSTIBLE INCONNU : NUC\n TYPES AUTORISES             : 'CN.','GAS','   '\n");
}

TEST_F(GenthTerpal, StockFuelsBeyondTheirTableAreReportedAndNotKept) {
  textio::Cerrar(73);
  std::string s;
  for (int i = 1; i <= 21; ++i) s += " &COMBUS ACB = 'C" + std::to_string(10 + i) + "', ACBTYP = 'CN.', CLASE = 'FO' /\n";
  Abrir(73, "pgenth", s);
  LeerCombustibles(73, trabajoGenth.NCOMBUS);
  dimensiones.NTH = 1;
  datosTermicos.KCBTH.Llenar(0);
  for (int j = 1; j <= 21; ++j) datosTermicos.KCBTH(j, 1) = 1;
  RegistrarCombustibles();
  EXPECT_EQ(dimensiones.NCB, 21);
  EXPECT_EQ(dimensiones.NCN, 20);
  EXPECT_EQ(datosTermicos.KCBCN(20), 20);
  EXPECT_EQ(datosTermicos.ICBCN(21), 0);
  EXPECT_EQ(datosTermicos.ITCB(21), 0);
  EXPECT_TRUE(Contiene(Log(), "NCN VALEUR=  21 > DIMENSION=  20"));
}

}  // namespace
}  // namespace vorda
