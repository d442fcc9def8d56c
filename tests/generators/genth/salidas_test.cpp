// What GENTH writes: the monthly row, the PARTHE text, records of "internos\genth" and the
// listings of the small case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/caso.h"
#include "common/parametros.h"
#include "common/textio/unidades.h"
#include "generators/genth/fila_semana_mes.h"
#include "generators/genth/genth_interno.h"
#include "generators/genth/genth_prueba.h"
#include "generators/genth/interfaz_genth.h"
#include "generators/genth/pesos_semana_mes.h"

namespace vorda {
namespace {

using prueba::LeerArchivo;
using prueba::LineasArchivo;

std::vector<std::string> Campos(const std::string& linea, char sep) {
  std::vector<std::string> v;
  std::string c;
  for (char ch : linea) {
    if (ch == sep) {
      v.push_back(c);
      c.clear();
    } else {
      c += ch;
    }
  }
  v.push_back(c);
  return v;
}

// ---- the monthly row ---------------------------------------------------------------------

class GenthFilaMes : public prueba::EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    // Calendar 1: weeks 1-2 in January; calendar 2: week 1 in January, week 2 half January and
    // half February. No other weights: the other months have none.
    W(1, 1, 1) = 1.0f;
    W(2, 1, 1) = 1.0f;
    W(1, 1, 2) = 1.0f;
    W(2, 1, 2) = 0.5f;
    W(2, 2, 2) = 0.5f;
    for (int w = 0; w < 52; ++w) v[w] = static_cast<float>(w + 1);
    ASSERT_EQ(textio::Abrir(20, "fila", "replace"), 0);
  }
  static float& W(int w, int m, int c) { return pesosSemanaMes.W(w, m, c); }
  std::vector<std::string> Filas() {
    textio::Cerrar(20);
    return LineasArchivo("fila");
  }
  float v[52];
};

TEST_F(GenthFilaMes, LayoutAndWeightedMonthlyMeans) {
  EscribirFilaSemanaMes(20, "P", 7, 2017, "NOMBRE_LARGO", "ETIQUETA", "ABC", "VARIABLE", -1.0f, v, "P");
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 1u);
  const auto c = Campos(filas[0], '\t');
  ASSERT_EQ(c.size(), 7u + 65u + 1u);  // a tab after the last value
  // Texts cut to their widths: name 8, labels 6, 2 and 3.
  EXPECT_EQ(c[0], "P");
  EXPECT_EQ(c[1], "   7");
  EXPECT_EQ(c[2], "2017");
  EXPECT_EQ(c[3], "NOMBRE_L");
  EXPECT_EQ(c[4], "ETIQUE");
  EXPECT_EQ(c[5], "AB");
  EXPECT_EQ(c[6], "VAR");
  EXPECT_EQ(c[7], "     -1.0000");
  EXPECT_EQ(c[8], "      1.0000");
  EXPECT_EQ(c[59], "     52.0000");
  // 2017 takes calendar 1: January is the mean of weeks 1 and 2; a month without weights is 0.
  EXPECT_EQ(c[60], "      1.5000");
  EXPECT_EQ(c[61], "      0.0000");
  EXPECT_EQ(c[71], "      0.0000");
  EXPECT_EQ(c[72], "");
}

TEST_F(GenthFilaMes, CalendarAndAggregationCodes) {
  struct Caso {
    const char* nombre;
    int32_t anio;
    const char* codigo;
    const char* enero;
    const char* febrero;
  };
  const Caso casos[] = {
      {"leap year, mean", 2016, "P", "      1.3333", "      2.0000"},  // (1 + 0.5 x 2) / 1.5
      {"2100 is divisible by 4", 2100, "p", "      1.3333", "      2.0000"},
      {"ordinary year, sum", 2017, "S", "      3.0000", "      0.0000"},
      {"leap year, sum", 2016, "s", "      2.0000", "      1.0000"},
      {"zeros", 2016, "-", "      0.0000", "      0.0000"},
      {"any other code sums", 2016, "X", "      2.0000", "      1.0000"},
  };
  for (const Caso& k : casos) EscribirFilaSemanaMes(20, "M", 1, k.anio, "N", "E", "C", "V", 0.0f, v, k.codigo);
  EscribirFilaSemanaMes(20, "M", 1, 2016, "N", "E", "C", "V", 0.0f, v, "#");  // writes nothing
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), std::size(casos));
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(casos[i].nombre);
    const auto c = Campos(filas[i], '\t');
    ASSERT_EQ(c.size(), 7u + 65u + 1u);
    EXPECT_EQ(c[60], casos[i].enero);
    EXPECT_EQ(c[61], casos[i].febrero);
  }
}

// ---- PARTHE ------------------------------------------------------------------------------

class GenthParthe : public prueba::EnDirectorioTemporal {};

TEST_F(GenthParthe, EightValuesALineAndThreeCharactersOfTheCode) {
  DatosTermicos& d = datosTermicos;
  dimensiones.NTH = 9;
  for (int p = 1; p <= 9; ++p) {
    d.ATH(p) = "P" + std::to_string(p) + "XY";
    d.ARGTH(p) = "NOR";
    d.NGP(p) = p;
    d.PGP(p) = 0.0f;
    d.PTHIMP(p) = 0.0f;
    d.RTH(p) = 0.0f;
    d.XGPDIS(p) = 1.0f;
    d.XHEUSO(p) = 0.5f;
    d.XTHUSO(p) = 0.25f;
    d.XTHAUX(p) = 0.0f;
    d.PREQ240(p) = 1;
  }
  d.PGP(1) = 0.1234f;
  d.RTH(9) = 2.3f;
  EscribirPARTHE(70, 2030);
  textio::Cerrar(70);
  std::vector<std::string> lineas;
  for (const auto& l : LineasArchivo("fort.70")) lineas.push_back(std::string(SinBlancosFinales(l)));
  const std::vector<std::string> esperado = {
      " &PARTHE",
      "  JANLU  =2030,",
      "  NTHLU  =   9,",
      "  ATH    = 'P1X', 'P2X', 'P3X', 'P4X', 'P5X', 'P6X', 'P7X', 'P8X',",
      "           'P9X',",
      "  NGP    =     1,     2,     3,     4,     5,     6,     7,     8,",
      "               9,",
      "  PGP    = 123.4,   0.0,   0.0,   0.0,   0.0,   0.0,   0.0,   0.0,",
      "             0.0,",
      "  PTHIMP =   0.0,   0.0,   0.0,   0.0,   0.0,   0.0,   0.0,   0.0,",
      "             0.0,",
      "  RTH    =   0.0,   0.0,   0.0,   0.0,   0.0,   0.0,   0.0,   0.0,",
      "          2300.0,",
      "  XGPDIS =  1.00,  1.00,  1.00,  1.00,  1.00,  1.00,  1.00,  1.00,",
      "            1.00,",
      "  XHEUSO =  0.50,  0.50,  0.50,  0.50,  0.50,  0.50,  0.50,  0.50,",
      "            0.50,",
      "  XTHUSO =  0.25,  0.25,  0.25,  0.25,  0.25,  0.25,  0.25,  0.25,",
      "            0.25,",
      "  XTHAUX =  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,  0.00,",
      "            0.00,",
      "  PREQ240=     1,     1,     1,     1,     1,     1,     1,     1,",
      "               1,",
      "  ARGTH  = 'NOR', 'NOR', 'NOR', 'NOR', 'NOR', 'NOR', 'NOR', 'NOR',",
      "           'NOR',",
      " &END",
  };
  EXPECT_EQ(lineas, esperado);
}

// ---- internos\genth ----------------------------------------------------------------------

TEST_F(GenthParthe, ABlockWithoutFuelsStillWritesTheirRecordsAsEmptyLines) {
  Dimensiones& n = dimensiones;
  n.NTETH = 52;
  n.NCB = 0;
  n.NCN = 0;
  n.NGA = 0;
  n.NTH = 0;
  n.NTC = 0;
  n.NZO = 0;
  n.NTT = 0;
  n.NZE = 1;
  n.NZK = 1;
  n.NTCM = 7;
  for (int i = 1; i <= 7; ++i) datosTermicos.ALCB(i) = std::string(1, static_cast<char>('A' + i - 1));
  datosTermicos.JANDEB = 2030;
  datosTermicos.JANFIN = 2031;
  datosTermicos.JPAM = 1;
  ASSERT_EQ(textio::Abrir(30, "genth", "replace"), 0);
  EscribirGenth(30, 2031);
  textio::Cerrar(30);
  const auto l = LineasArchivo("genth");
  ASSERT_GE(l.size(), 10u);
  EXPECT_EQ(l[0], "         2031        2030        2031           1");
  // Ten counts do not fit 80 columns: the record goes on on a second line.
  EXPECT_EQ(l[1], "           52           0           0           0           0           0");
  EXPECT_EQ(l[2], "            0           0           1           1");
  for (int i = 3; i <= 6; ++i) EXPECT_EQ(l[static_cast<std::size_t>(i)], "") << i;  // records 3 to 6
  // Seven letters in the layout 5A1: five on a line, then the rest.
  EXPECT_EQ(l[7], "ABCDE");
  EXPECT_EQ(l[8], "FG");
  EXPECT_EQ(l[9], " ");  // record 8: no fuel, an empty free-form record
}

// ---- listings of the small case ----------------------------------------------------------

class GenthListados : public prueba::CasoGenth {
 protected:
  void SetUp() override {
    CasoGenth::SetUp();
    CopiarCaso("chico");
    datosCaso.caso = 12;
    dimensiones.NTE = 52;
  }
};

TEST_F(GenthListados, AvailablePowerPerGroup) {
  ASSERT_EQ(Correr(), 0);
  const auto l = LineasArchivo("report/C012_AX_TER.csv");
  ASSERT_EQ(l.size(), 1u + 3u * 2u);
  std::string cabecera = "Caso;Anio;PALIER;MAQUINA;PMX;";
  for (int w = 1; w <= 52; ++w) cabecera += (w < 10 ? "PD0" : "PD") + std::to_string(w) + ";";
  EXPECT_EQ(l[0], cabecera);
  std::string m1 = "  12;2030;PAL_UNO ;M1      ;    100.0;";
  for (int w = 1; w <= 52; ++w) m1 += "     90.0;";
  EXPECT_EQ(l[1], m1);
  // M3 is out of service in 2031 and has no "tdispam" record: its row is there, with zeros.
  EXPECT_EQ(l[6].rfind("  12;2031;PAL_DOS ;M3      ;     50.0;      0.0;      0.0;", 0), 0u) << l[6];
}

TEST_F(GenthListados, PalierFuelTableAndMachineList) {
  ASSERT_EQ(Correr(), 0);
  // PA01: the classes of M2's line (the palier's last), GX1 at class 1 and DX1 at class 3;
  // capacity 100 + 300 MW, factor the mean of FN 1 and 2.
  // "REPORT" is the working folder "report": names ignore letter case.
  EXPECT_EQ(LeerArchivo("report/DES_TER.CSV"),
            " NombTer;Reg;Comb;TipComb;TipMaq;PMX;FN;\n"
            "PAL_UNO ;NOR;GX1;GA;TG;    400.0;1.5000;\n"
            "PAL_UNO ;NOR;DX1;DO;TG;    400.0;1.5000;\n"
            "PAL_DOS ;SUR;FX1;FO;TV;     50.0;1.0000;\n");
  EXPECT_EQ(LeerArchivo("sctd/internos/sctdGenDefMaqTer"),
            " M1          GX1 CVGN\n M1          DX1 CVBD\n M2          GX1 CVGN\n M2          DX1 CVBD\n"
            " M3          FX1 CVFG\n");
}

TEST_F(GenthListados, TableOfGroupsPaliersAndCuplas) {
  ASSERT_EQ(Correr(), 0);
  const auto l = LineasArchivo("C012TER.MW");
  // Header, per year 3 x (PDI, FNO) + 5 class rows + 2 x (PDI, FNO) + 3 cuplas, then closing.
  ASSERT_EQ(l.size(), 1u + 2u * (6u + 5u + 4u + 3u) + 1u + 2u + 1u + 3u);
  EXPECT_EQ(l[0].rfind("P/M\tCaso\tAnio\tTER\tCBT\tTCM\tVAR\tS0\tSE01\tSE02\t", 0), 0u);
  EXPECT_EQ(l[0].substr(l[0].size() - 8), "M11\tM12\t");
  auto inicio = [&](std::size_t i) {
    const auto c = Campos(l[i], '\t');
    if (c.size() < 9) return "a line of " + std::to_string(c.size()) + " fields: " + l[i];
    return c[0] + "|" + c[1] + "|" + c[2] + "|" + c[3] + "|" + c[4] + "|" + c[5] + "|" + c[6] + "|" + c[7] + "|" + c[8];
  };
  const std::vector<std::string> anio2030 = {
      "M|  12|2030|M1      |----- |--|PDI|     -1.0000|     90.0000",
      "M|  12|2030|M1      |----- |--|FNO|     -1.0000|      1.0000",
      "M|  12|2030|M1      |----  |GA|CVP|     -1.0000|     40.0000",
      "M|  12|2030|M1      |----  |DO|CVP|     -1.0000|    120.0000",
      "M|  12|2030|M2      |----- |--|PDI|     -1.0000|    270.0000",
      "M|  12|2030|M2      |----- |--|FNO|     -1.0000|      2.0000",
      "M|  12|2030|M2      |----  |GA|CVP|     -1.0000|     30.0000",
      "M|  12|2030|M2      |----  |DO|CVP|     -1.0000|    100.0000",
      "M|  12|2030|M3      |----- |--|PDI|     -1.0000|     45.0000",
      "M|  12|2030|M3      |----- |--|FNO|     -1.0000|      1.0000",
      "M|  12|2030|M3      |----  |FO|CVP|     -1.0000|     80.0000",
      // S(p) and PTHTD; RTH and the mean of the fuels' cost ratios:
      // (13 / 8.5 + 42 / 27) / 2 = 1.5425 (cost 2 over cost 1 of GX1 and of DX1).
      // RTH of PAL_UNO is (2000 x 100 + 2400 x 300) / 400 = 2300, held x 0.001 in single
      // precision: 2.3 has no exact float and is held as 2.29999995, and shown divided by the
      // float 0.001 (1.00000005e-3) it is 2299.99976, which F12.4 writes as 2299.9998 (the F9.1
      // of the closing row below rounds the same value to 2300.0). PAL_DOS's 2.5 is exact.
      "P|  12|2030|PAL_UNO |----- |--|PDI|    400.0000|    360.0000",
      "P|  12|2030|PAL_UNO |----- |--|FNO|   2299.9998|      1.5425",
      "P|  12|2030|PAL_DOS |----- |--|PDI|     50.0000|     45.0000",
      "P|  12|2030|PAL_DOS |----- |--|FNO|   2500.0000|      1.0000",
      // Fuel cost 2 of each cupla: sum of cost1 x P / S: (40 x 100 + 30 x 300) / 400.
      "P|  12|2030|PAL_UNO |GASUNO|GA|CVP|     -1.0000|     32.5000",
      "P|  12|2030|PAL_UNO |TOT_DO|DO|CVP|     -1.0000|    105.0000",
      "P|  12|2030|PAL_DOS |TOT_FO|FO|CVP|     -1.0000|     80.0000",
  };
  for (std::size_t i = 0; i < anio2030.size(); ++i) EXPECT_EQ(inicio(1 + i), anio2030[i]) << i;
  const std::size_t cierre = 1 + 2 * 18;
  EXPECT_EQ(l[cierre], " P-#-P");
  EXPECT_EQ(l[cierre + 1], "P\tPAL_UNO \t1\tNOR\t   2300.0\tTG\tETQ1\t    400.0\tTER\t");
  EXPECT_EQ(l[cierre + 2], "P\tPAL_DOS \t1\tSUR\t   1000.0\tTV\tETQ2\t      0.0\tTER\t");  // of 2031
  EXPECT_EQ(l[cierre + 3], " M-#-M");
  EXPECT_EQ(l[cierre + 4], "M\tM1      \t1\t   \t   2000.0\t  \tETQ1\t    100.0\tBAS\t");
}

TEST_F(GenthListados, CuplaLabelsOfGasFuels) {
  // A second gas fuel whose code is no gas region of "pajgas", and a fuel oil.
  CopiarCaso("chico");
  prueba::EscribirArchivo("pgenth", LeerArchivo("pgenth") + " &COMBUS ACB = 'GAS', ACBTYP = 'GAS', CLASE = 'GA' /\n");
  std::string terpal = LeerArchivo("terpal");
  terpal.replace(terpal.find("   1 1FX1"), 9, "   2 1FX1 1GAS");
  terpal.replace(terpal.find("/M3            1 FX1 CVFG"), 25, "/M3            2 FX1 CVFG GAS CVGN");
  prueba::EscribirArchivo("terpal", terpal);
  prueba::EscribirArchivo("cvpd", LeerArchivo("cvpd") + "2030 1 M3 GA 60 60 1\n");
  ASSERT_EQ(Correr(), 0);
  std::vector<std::string> etiquetas;
  for (const auto& linea : LineasArchivo("C012TER.MW")) {
    const auto c = Campos(linea, '\t');
    if (c.size() > 6 && c[2] == "2030" && c[0] == "P" && c[6] == "CVP") etiquetas.push_back(c[4]);
  }
  // GX1 is the region whose name "pajgas" gives; GAS is no region.
  EXPECT_EQ(etiquetas, (std::vector<std::string>{"GASUNO", "TOT_DO", "TOT_FO", "------"}));
}

}  // namespace
}  // namespace vorda
