// "vagua": per storage reservoir and week the stack of volume bands and their values.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "entradas_prueba.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/valores_agua.h"

namespace vorda::prueba {
namespace {

// Storage reservoir j on site j, hydro system j and plant j.
void Embalse(int j, const char* codigo, const char* central, float ksh, float vshmax, float zhy, float xpehy) {
  auto& h = datosHidro;
  h.ASH(j) = codigo;
  h.ISHSL(j) = j;
  h.ISYSL(j) = j;
  h.IHYSY(1, j) = j;
  h.KSHSL(j) = ksh;
  h.VSHSL(j) = vshmax;
  h.AHY(j) = central;
  h.ZHY(j) = zhy;
  h.XPEHY(j) = xpehy;
  h.ITYHY(j) = 2;
  h.NTU(j) = 2;
}

class Vagua : public CasoEntradas {
 protected:
  void SetUp() override {
    CasoEntradas::SetUp();
    auto& h = datosHidro;
    h.NSH = h.NSL = h.NHY = 2;
    h.NYY = 1;
    Embalse(1, "ALT", "HAL", 40.0f, 2400.0f, 0.24f, 0.02f);
    Embalse(2, "MED", "HME", 30.0f, 900.0f, 0.12f, 0.05f);
    h.ASHMAR(1) = "ALT";
    AnioActual = 2016;
  }
  // Reads the file for the current year; what it wrote to standard output.
  std::vector<std::string> Leer(const std::string& texto) {
    AbrirArchivo(kUnidadVagua, "vagua", texto);
    return Salida([] { LeerVagua(); });
  }
  static const ValoresAgua& va() { return valoresAgua; }
};

// The weeks 1..52 of reservoir j as (band count, value of band k of curve c).
int Tramos(int j, int w) { return valoresAgua.NumTramos(j, w); }
float Valor(int j, int w, int c, int k) { return valoresAgua.ValorTramo(j, w, c, k); }
float Ancho(int j, int w, int k) { return valoresAgua.AnchoTramo(j, w, k); }

TEST_F(Vagua, GroupsApplyFromTheirWeekAndALaterYearEndsTheBlock) {
  const auto salida = Leer(
      "Valores del agua\n"
      "/ALT 2015 2020    0\n"
      "2014 1 1 2\n1200 1200\n10 5\n"
      "2016 20 1 3\n800 800 800\n30 20\n 10\n"
      "2017 1 1 1\n2400\n99\n"
      "/MED 2016 2016    2\n"
      "2016, 1, 0, 1\n900\n4.0\n");
  EXPECT_TRUE(salida.empty()) << salida[0];
  for (int w : {1, 19}) {
    EXPECT_EQ(Tramos(1, w), 2);
    EXPECT_FLOAT_EQ(Ancho(1, w, 2), 1200.0f);
    EXPECT_FLOAT_EQ(Valor(1, w, 1, 1), 10.0f * 0.98f);
    EXPECT_FLOAT_EQ(Valor(1, w, 1, 2), 5.0f * 0.98f);
  }
  for (int w : {20, 52}) {
    EXPECT_EQ(Tramos(1, w), 3);
    EXPECT_FLOAT_EQ(Ancho(1, w, 3), 800.0f);
    EXPECT_FLOAT_EQ(Valor(1, w, 1, 3), 10.0f * 0.98f);
  }
  EXPECT_EQ(va().TipoValor(1), 0);
  // The 2017 group ended ALT's block; the next block is read, m 0 counting as one curve.
  EXPECT_EQ(Tramos(2, 52), 1);
  EXPECT_EQ(va().NumCurvas(2, 52), 1);
  EXPECT_FLOAT_EQ(Valor(2, 30, 1, 1), 4.0f * 0.95f);
  EXPECT_EQ(va().TipoValor(2), 2);
  // Value kinds other than 1 compute no band coefficient.
  for (float x : va().CoeficienteTramo) ASSERT_EQ(x, 0.0f);
  EXPECT_EQ(va().ReferenciaSitioAnual(1), "ALT");
}

TEST_F(Vagua, WeeksBeforeTheFirstGroupHoldTheSitesDefault) {
  valoresAgua.AnchoTramo.Llenar(-1.0f);
  EXPECT_TRUE(Leer("/ALT 2016 2016    0\n2016 10 1 2\n1200 1200\n10 5\n").empty());
  EXPECT_EQ(Tramos(1, 9), 1);
  EXPECT_EQ(va().NumCurvas(1, 9), 1);
  EXPECT_FLOAT_EQ(Valor(1, 9, 1, 1), 40.0f * 0.24f * (1.0f - 0.02f));
  EXPECT_EQ(Ancho(1, 9, 1), -1.0f);  // widths keep what they held
  EXPECT_FLOAT_EQ(Ancho(1, 10, 1), 1200.0f);
  EXPECT_EQ(Ancho(1, 10, 3), 0.0f);
}

TEST_F(Vagua, TablesSurviveAYearThatNoBlockCovers) {
  valoresAgua.NumTramos(1, 5) = 4;
  valoresAgua.ValorTramo(1, 5, 1, 1) = 3.0f;
  valoresAgua.TipoValor(1) = 1;
  datosHidro.ASHMAR(2) = "MED";
  for (const char* texto : {"", "sin bloques\nALT 2016 2016 0\n", "/ALT 2017 2018    0\n2017 1 1 1\n2400\n1\n"}) {
    SCOPED_TRACE(texto);
    EXPECT_TRUE(Leer(texto).empty());
    EXPECT_EQ(Tramos(1, 5), 4);
    EXPECT_EQ(Valor(1, 5, 1, 1), 3.0f);
    EXPECT_EQ(va().TipoValor(1), 1);
    EXPECT_EQ(va().ReferenciaSitioAnual(2), "MED");  // the saved list is taken in any case
  }
}

TEST_F(Vagua, TheLaterOfTwoBlocksForOneReservoirWins) {
  EXPECT_TRUE(Leer("/ALT 2016 2016    0\n2016 10 1 1\n2400\n7\n"
                   "/ALT 2010 2020    2\n2016 30 1 1\n2400\n2\n")
                  .empty());
  EXPECT_FLOAT_EQ(Valor(1, 20, 1, 1), 40.0f * 0.24f * 0.98f);  // the second block's default
  EXPECT_FLOAT_EQ(Valor(1, 30, 1, 1), 2.0f * 0.98f);
  EXPECT_EQ(va().TipoValor(1), 2);
}

TEST_F(Vagua, BandWidthsAreHeldToTheUsefulVolume) {
  const struct {
    const char* caso;
    std::string anchos;
    float ultima;
    std::vector<std::string> salida;
  } casos[] = {
      {"0.5 above", "1000 1400.5", 1400.5f, {}},
      {"3 below", "1000 1397",
       1400.0f,
       {" El volumen del embalse no coincide", " con el declarado en PGENHY", " ALT :    2397.000    ",
        " PGENHY :    2400.000    ", "    1000.000       1397.000    "}},
      {"3 above", "1000 1403",
       1400.0f,
       {" El volumen del embalse no coincide", " con el declarado en PGENHY", " ALT :    2403.000    ",
        " PGENHY :    2400.000    ", "    1000.000       1403.000    ", " El vol util menor vol valorizado VAGUA"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(Leer("/ALT 2016 2016    0\n2016 1 1 2\n" + c.anchos + "\n5 4\n"), c.salida);
    EXPECT_FLOAT_EQ(Ancho(1, 1, 2), c.ultima);
  }
  // Only the widths above the useful volume bring the error note, after the block and the line
  // of the useful volume, which goes to the run log first.
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, " El volumen del embalse no coincide"), 2);
  EXPECT_EQ(Cuenta(log, " ERROR EN VORDA"), 1);
  std::size_t i = 0;
  while (i < log.size() && log[i] != "    1000.000       1403.000    ") ++i;
  ASSERT_LT(i + 2, log.size());
  EXPECT_EQ(log[i + 1], " El vol util menor vol valorizado VAGUA");
  EXPECT_EQ(log[i + 2], " ERROR EN VORDA");
}

TEST_F(Vagua, RisingValuesAreReportedAndKept) {
  EXPECT_TRUE(Leer("/ALT 2016 2016    0\n2016 1 1 4\n600 600 600 600\n10 8 8 5\n").empty());
  const auto salida = Leer("/ALT 2016 2016    0\n2016 1 1 3\n800 800 800\n10 12 11\n");
  EXPECT_EQ(salida, (std::vector<std::string>{" Valores no decrecientes ",
                                              "         2016ALT   10.00000       12.00000       11.00000    "}));
  EXPECT_FLOAT_EQ(Valor(1, 1, 1, 2), 12.0f * 0.98f);
  EXPECT_EQ(Cuenta(Log(), " ERROR EN VORDA"), 1);
}

TEST_F(Vagua, AWeekOutsideTheYearStoresNothing) {
  for (const char* semana : {"53", "0", "-4"}) {
    SCOPED_TRACE(semana);
    valoresAgua.NumTramos.Llenar(0);
    const auto salida = Leer(std::string("/ALT 2016 2016    0\n2016 ") + semana + " 1 1\n2400\n9\n2016 40 1 1\n2400\n3\n");
    EXPECT_EQ(salida, (std::vector<std::string>{" Error Grave ", " La semana es 0 o mayor que 52", " Embalse : ALT"}));
    EXPECT_EQ(Tramos(1, 39), 1);
    EXPECT_FLOAT_EQ(Valor(1, 39, 1, 1), 40.0f * 0.24f * 0.98f);
    EXPECT_FLOAT_EQ(Valor(1, 40, 1, 1), 3.0f * 0.98f);  // the next group is read normally
  }
  EXPECT_EQ(Cuenta(Log(), " ERROR EN VORDA"), 3);
}

TEST_F(Vagua, ABlockOfAnUnknownReservoirIsPassedOver) {
  valoresAgua.NumTramos.Llenar(7);
  const auto salida = Leer("/XYZ 2016 2016    0\n2016 1 1 1\n2400\n9\n/MED 2016 2016    0\n2016 1 1 1\n900\n2\n");
  EXPECT_EQ(salida, (std::vector<std::string>{" La Central no esta entre la lista de embalses", " Central leida :XYZ"}));
  EXPECT_EQ(Tramos(1, 1), 7);
  EXPECT_EQ(Tramos(2, 1), 1);
  EXPECT_EQ(Cuenta(Log(), " ERROR EN VORDA"), 1);
}

TEST_F(Vagua, CountsOutsideTheTablesPassOverTheRestOfTheBlock) {
  const std::string antes = "/ALT 2016 2016    0\n2016 1 1 1\n2400\n9\n";
  const std::string despues = "2016 30 1 1\n2400\n1\n/MED 2016 2016    0\n2016 1 1 1\n900\n2\n";
  const auto dimension = [](int v) {
    char b[96];
    std::snprintf(b, sizeof b, " ERREUR DE DIMENSION SUR LA VARIABLE   NSKD VALEUR=%4d > DIMENSION=  30", v);
    return std::string(b);
  };
  const struct {
    const char* caso;
    std::string grupo;
    std::string linea;
    std::string log;  // the dimension line, when there is one
    int notas;
  } casos[] = {
      {"31 bands", "2016 20 1 31\n", " Archivo vagua, linea 5: grupo de 31 bandas y 1 curvas, fuera de 1..30; se pasa por "
                                     "alto el resto del bloque ALT",
       dimension(31), 1},
      {"no band", "2016 20 1 0\n", " Archivo vagua, linea 5: grupo de 0 bandas y 1 curvas, fuera de 1..30; se pasa por "
                                   "alto el resto del bloque ALT",
       "", 1},
      {"31 curves", "2016 20 31 1\n", " Archivo vagua, linea 5: grupo de 1 bandas y 31 curvas, fuera de 1..30; se pasa "
                                      "por alto el resto del bloque ALT",
       dimension(31), 1},
      {"curves below 0", "2016 20 -1 1\n", " Archivo vagua, linea 5: grupo de 1 bandas y -1 curvas, fuera de 1..30; se "
                                           "pasa por alto el resto del bloque ALT",
       " ERREUR DE DIMENSION SUR LA VARIABLE   NSKD VALEUR=  -1 NEGATIVE", 1},
      {"a group line of three values", "2016 20 1\n", " Archivo vagua, linea 5: se esperan anio, semana y los numeros de "
                                                       "curvas y de bandas; se pasa por alto el resto del bloque ALT",
       "", 1},
      {"a value that is no number", "2016 20 1 1\n2400\nalto\n", " Archivo vagua, linea 7: lista de bandas o de valores "
                                                                   "ilegible; se pasa por alto el resto del bloque ALT",
       "", 1},
  };
  int notas = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(Leer(antes + c.grupo + despues), std::vector<std::string>{c.linea});
    EXPECT_FLOAT_EQ(Valor(1, 40, 1, 1), 9.0f * 0.98f);  // the earlier group stays, the later is not read
    EXPECT_FLOAT_EQ(Valor(2, 1, 1, 1), 2.0f * 0.95f);   // the next block is
    notas += c.notas;
  }
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, " ERROR EN VORDA"), notas);
  for (const auto& c : casos) {
    if (!c.log.empty()) {
      EXPECT_TRUE(Contiene(log, c.log)) << c.log;
    }
  }
  EXPECT_EQ(Cuenta(log, " ERREUR DE DIMENSION SUR LA VARIABLE"), 3);
}

TEST_F(Vagua, CurvesBeyondTheFirstOfAnOrdinaryReservoirHoldZero) {
  valoresAgua.ValorTramo.Llenar(-1.0f);
  EXPECT_TRUE(Leer("/ALT 2016 2016    0\n2016 1 3 2\n1200 1200\n10 5\n").empty());
  EXPECT_EQ(va().NumCurvas(1, 1), 3);
  EXPECT_FLOAT_EQ(Valor(1, 1, 1, 2), 5.0f * 0.98f);
  for (int c : {2, 3})
    for (int k : {1, 2}) EXPECT_EQ(Valor(1, 1, c, k), 0.0f);
  EXPECT_EQ(Valor(1, 1, 4, 1), -1.0f);
}

TEST_F(Vagua, ValueKindOneTurnsEnergyIntoWaterWithTheBandCoefficients) {
  // ALT's plant has a volume family with one curve: 0.2 at 0 hm3, 0.3 at 1000 hm3. MED's plant
  // has none and takes its ZHY.
  auto& f = familiasRendimiento;
  f.NumPuntosVolumen(1) = 2;
  f.PuntosVolumen(1, 1) = 0.0f;
  f.PuntosVolumen(2, 1) = 1000.0f;
  f.NumCurvas(1) = 1;
  f.Coeficientes(1, 1, 1) = 0.2f;
  f.Coeficientes(2, 1, 1) = 0.3f;
  EXPECT_TRUE(Leer("/ALT 2016 2016    1\n2016 1 1 2\n300 2100\n10 5\n/MED 2016 2016    1\n2016 1 1 1\n900\n2\n").empty());
  // Band middles 150 and 1350 (beyond the last point).
  EXPECT_FLOAT_EQ(va().CoeficienteTramo(1, 1), 0.215f);
  EXPECT_FLOAT_EQ(va().CoeficienteTramo(1, 2), 0.3f);
  EXPECT_FLOAT_EQ(Valor(1, 7, 1, 1), 10.0f * 0.215f * 0.98f);
  EXPECT_FLOAT_EQ(Valor(1, 7, 1, 2), 5.0f * 0.3f * 0.98f);
  EXPECT_FLOAT_EQ(va().CoeficienteTramo(2, 1), 0.12f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(2), 0.12f);
  EXPECT_FLOAT_EQ(Valor(2, 7, 1, 1), 2.0f * 0.12f * 0.95f);
  EXPECT_EQ(va().TipoValor(1), 1);
}

class VaguaPareja : public Vagua {
 protected:
  void SetUp() override {
    Vagua::SetUp();
    auto& h = datosHidro;
    h.NSH = h.NSL = 2;
    h.NHY = 3;
    Embalse(1, "CHO", "CHO", 10.0f, 300.0f, 0.5f, 0.0f);
    Embalse(2, "PIE", "PIE", 20.0f, 600.0f, 0.8f, 0.1f);
    // PPL takes its water elsewhere and has its two turbines in maintenance from week 30.
    h.AHY(3) = "PPL";
    h.ZHY(3) = 0.4f;
    h.NTU(3) = 2;
    h.IENTUE(3) = 1;
    for (int w = 30; w <= 52; ++w) h.NTUENT(w, 1) = 2;
  }
};

TEST_F(VaguaPareja, PartnerBandsAndPplTurbines) {
  // PIE: two partner bands (CHO's water), three bands, values band by band.
  const auto salida = Leer(
      "/PIE 2016 2016    1\n2016 1 2 3\n100 197\n200 200 200\n"
      "9 8\n 7 6\n5 4\n"
      "/CHO 2016 2016    0\n2016 1 2 1\n300 300\n300\n1 2\n");
  EXPECT_EQ(salida, (std::vector<std::string>{" El volumen del embalse no coincide", " con el declarado en PGENHY",
                                              " CHO :    297.0000    ", "    100.0000       197.0000    "}));
  EXPECT_EQ(Tramos(2, 1), 3);
  EXPECT_EQ(va().NumCurvas(2, 1), 2);
  EXPECT_FLOAT_EQ(va().AnchoTramoPareja(2, 1, 2), 200.0f);  // 197 + 3, without an error note
  // PIE's own coefficient (its ZHY: no family) plus PPL's while PPL has a turbine.
  const float conPpl = (0.8f + 0.4f) * 0.9f, sinPpl = 0.8f * 0.9f;
  EXPECT_FLOAT_EQ(Valor(2, 29, 1, 1), 9.0f * conPpl);
  EXPECT_FLOAT_EQ(Valor(2, 29, 2, 1), 8.0f * conPpl);
  EXPECT_FLOAT_EQ(Valor(2, 29, 1, 3), 5.0f * conPpl);
  EXPECT_FLOAT_EQ(Valor(2, 30, 2, 2), 6.0f * sinPpl);
  EXPECT_FLOAT_EQ(Valor(2, 52, 2, 3), 4.0f * sinPpl);
  // CHO: partner widths are PIE's; values of its one band for PIE's two bands.
  EXPECT_FLOAT_EQ(va().AnchoTramoPareja(1, 1, 1), 300.0f);
  EXPECT_FLOAT_EQ(Valor(1, 1, 2, 1), 2.0f);
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

TEST_F(Vagua, TheGroupCapEndsTheReading) {
  // Groups of week 52 store one week each, which keeps the file quick to read.
  std::string texto = "/ALT 2016 2016    0\n";
  for (int i = 1; i <= 9999; ++i) texto += "2016 52 1 1\n2400\n" + std::to_string(i) + "\n";
  texto += "2016 52 1 1\n2400\n0.5\n/MED 2016 2016    0\n2016 1 1 1\n900\n2\n";
  valoresAgua.NumTramos(2, 1) = 5;
  EXPECT_TRUE(Leer(texto).empty());
  EXPECT_FLOAT_EQ(Valor(1, 52, 1, 1), 9999.0f * 0.98f);
  EXPECT_EQ(Tramos(2, 1), 5);  // the rest of the file is not read
}

}  // namespace
}  // namespace vorda::prueba
