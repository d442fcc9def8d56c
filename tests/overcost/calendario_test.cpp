// The months of the over-cost program: weighted sums and means that leave NaN weeks out, the
// calendar of a year, the first week of a month and the first month of a week, and the bytes of
// the result rows and headers.
#include "overcost/calendario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/log_sctd.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

using prueba::EscribirArchivo;
using prueba::LeerArchivo;

// NaN compares unequal to itself, so the tests check for it with std::isnan and not with
// EXPECT_EQ.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Ordinary years: week 5 weighs 0.25 in January and 0.75 in February; leap years: four whole
// weeks a month.
class Meses : public prueba::CasoSctd {
 protected:
  // The weights are indexed by week, month and calendar, 1 for ordinary and 2 for leap years. Only
  // calendar 1 is changed here, so a result tells which calendar was used. The two parts of week 5
  // add up to 1. Each week's value is its own number, which lets the sums be worked out by hand.
  void SetUp() override {
    CasoSctd::SetUp();
    PesosPorCuatroSemanas();
    auto& W = moduloVorda.PesosSemanaMesCopia;
    W(5, 1, 1) = 0.25f;
    W(5, 2, 1) = 0.75f;
    for (int w = 1; w <= 52; ++w) semanas[w - 1] = static_cast<float>(w);
  }
  float semanas[52];
};

struct CasoMensual {
  const char* nombre;
  int32_t anio;
  std::vector<int> semanasNaN;
  float sumaEne, sumaFeb, sumaMar, mediaEne, mediaFeb, mediaMar;
};

TEST_F(Meses, SumsAndMeansLeaveNaNWeeksOut) {
  // In an ordinary January the sum is 1 + 2 + 3 + 4 + 0.25 x 5 = 11.25 and the weights add up to
  // 4.25, which divides the mean. A NaN week leaves both the sum and the divisor: without weeks 5
  // and 6, February is 7 + 8 = 15 over a weight of 2, so 7.5.
  const CasoMensual casos[] = {
      {"week 5 split over two months", 2027, {}, 11.25f, 24.75f, 42.0f, 11.25f / 4.25f, 24.75f / 3.75f, 10.5f},
      {"a NaN week in each of two months", 2027, {5, 6}, 10.0f, 15.0f, 42.0f, 2.5f, 7.5f, 10.5f},
      {"March all NaN: sum 0, mean NaN", 2027, {9, 10, 11, 12}, 11.25f, 24.75f, 0.0f, 11.25f / 4.25f, 6.6f, kNaN},
      {"a leap year takes the second calendar", 2024, {}, 10.0f, 26.0f, 42.0f, 2.5f, 6.5f, 10.5f},
  };
  for (const auto& c : casos) {
    float x[52];
    // Each case works on a copy, so that its NaN weeks do not reach the next case.
    std::copy(semanas, semanas + 52, x);
    for (int w : c.semanasNaN) x[w - 1] = kNaN;
    float suma[12], media[12];
    SumarMensual(c.anio, x, suma);
    PromediarMensual(c.anio, x, media);
    EXPECT_EQ(suma[0], c.sumaEne) << c.nombre;
    EXPECT_EQ(suma[1], c.sumaFeb) << c.nombre;
    EXPECT_EQ(suma[2], c.sumaMar) << c.nombre;
    EXPECT_EQ(media[0], c.mediaEne) << c.nombre;
    EXPECT_FLOAT_EQ(media[1], c.mediaFeb) << c.nombre;
    if (std::isnan(c.mediaMar)) EXPECT_TRUE(std::isnan(media[2])) << c.nombre;
    else EXPECT_EQ(media[2], c.mediaMar) << c.nombre;
    // December: weeks 45 to 52.
    EXPECT_EQ(suma[11], 45.0f + 46 + 47 + 48 + 49 + 50 + 51 + 52) << c.nombre;
  }
}

// With no valid week the sum stays at its start of 0 while the mean has no weight to divide by, so
// a caller can tell "no data" from zero only by the mean.
TEST_F(Meses, AllWeeksNaNSumToZeroAndAverageToNaN) {
  float x[52], suma[12], media[12];
  for (float& v : x) v = kNaN;
  SumarMensual(2027, x, suma);
  PromediarMensual(2027, x, media);
  for (int m = 0; m < 12; ++m) {
    EXPECT_EQ(suma[m], 0.0f) << m;
    EXPECT_TRUE(std::isnan(media[m])) << m;
  }
}

TEST_F(Meses, TheLeapRuleOfTheCalendars) {
  // January's sum shows the calendar taken: 11.25 with the split week 5, 10 with whole weeks. The
  // years divisible by 100 take the ordinary calendar, and that includes 2000.
  const std::pair<int32_t, float> anios[] = {{2000, 11.25f}, {2100, 11.25f}, {1900, 11.25f}, {2027, 11.25f},
                                             {2024, 10.0f},  {2028, 10.0f},  {2016, 10.0f}};
  for (const auto& [anio, enero] : anios) {
    float suma[12];
    SumarMensual(anio, semanas, suma);
    EXPECT_EQ(suma[0], enero) << anio;
  }
}

// SumarMes multiplies all 52 weeks by their weights without leaving any out, unlike SumarMensual.
// One NaN anywhere in the year therefore spoils the month, even where its weight is 0.
TEST_F(Meses, OneMonthsSumTakesEveryWeekNaNIncluded) {
  float v = 0.0f;
  SumarMes(2027, 1, semanas, v);
  EXPECT_EQ(v, 11.25f);
  semanas[29] = kNaN;  // week 30 weighs 0 in January, and NaN x 0 is NaN
  SumarMes(2027, 1, semanas, v);
  EXPECT_TRUE(std::isnan(v));
}

TEST_F(Meses, FirstWeekOfAMonthAndFirstMonthOfAWeek) {
  EXPECT_EQ(PrimeraSemanaDelMes(1), 1);
  EXPECT_EQ(PrimeraSemanaDelMes(2), 5);  // week 5 weighs in February too
  EXPECT_EQ(PrimeraSemanaDelMes(12), 45);
  // Any weight above 0 is enough: the 0.25 of week 5 in January wins over its 0.75 in February,
  // because the lowest month is taken.
  EXPECT_EQ(PrimerMesDeSemana(5), 1);
  EXPECT_EQ(PrimerMesDeSemana(6), 2);
  EXPECT_EQ(PrimerMesDeSemana(52), 12);
}

TEST_F(Meses, AMonthWithoutWeeksStopsTheProgram) {
  EscribirArchivo("entrada", "");
  // The block runs in a child process, so the redirected streams and the zeroed weights do not
  // reach the other tests. Weeks 9 to 12 are all that March has, so without them the search finds
  // nothing. Exit code 1 is the expected stop; 9 means that a stream could not be redirected and 8
  // that the function returned. The empty input keeps a wait for a key from hanging.
  EXPECT_EXIT(
      {
        if (!std::freopen("entrada", "r", stdin)) std::_Exit(9);
        if (!std::freopen("salida", "wb", stdout)) std::_Exit(9);  // no "\r\n" for "\n" on Windows
        for (int w = 9; w <= 12; ++w) moduloVorda.PesosSemanaMesCopia(w, 3, 1) = 0.0f;
        textio::Abrir(40, "abierto", "replace");
        textio::EscribirRegistro(40, "pendiente");
        PrimeraSemanaDelMes(3);
        std::_Exit(8);
      },
      testing::ExitedWithCode(1), "");
  EXPECT_EQ(LeerArchivo("salida"), "Error: no deber\xED" "a llegar ac\xE1\n");
  // The unit was still open when the program stopped, so its record is in the file only if the
  // stop writes out open units.
  EXPECT_EQ(LeerArchivo("abierto"), "pendiente\n");
}

TEST_F(Meses, AWeekWithoutMonthPausesAndGives13) {
  // The single line end answers the pause; after it the function goes on and returns.
  EscribirArchivo("entrada", "\n");
  // The child's memory is lost, so the result travels as its exit code: 13, one past the last
  // month. std::_Exit does not flush the C streams, hence the explicit fflush before it; without
  // it the message could be missing from the file.
  EXPECT_EXIT(
      {
        if (!std::freopen("entrada", "r", stdin)) std::_Exit(9);
        if (!std::freopen("salida", "wb", stdout)) std::_Exit(9);  // no "\r\n" for "\n" on Windows
        moduloVorda.PesosSemanaMesCopia(9, 3, 1) = 0.0f;
        const int32_t m = PrimerMesDeSemana(9);
        std::fflush(stdout);
        std::_Exit(m);
      },
      testing::ExitedWithCode(13), "");
  EXPECT_EQ(LeerArchivo("salida"), "Error: no deber\xED" "a llegar ac\xE1\n");
}

class Filas : public prueba::CasoSctd {
 protected:
  int32_t Abrir() { return AbrirArchivoSilenciosoEscritura("filas.csv"); }
  // The unit is closed before the file is read, because rows still in a buffer would otherwise be
  // missing.
  static std::string Cerrar(int32_t u) {
    textio::Cerrar(u);
    return LeerArchivo("filas.csv");
  }
};

TEST_F(Filas, AResultRowOf271Characters) {
  // The values try the limits of a field of 16 characters with three decimals. 1e13 would need 18
  // and becomes asterisks, 0.0005 rounds up to 0.001, and NaN is written as text. The machine name
  // is cut to 8 characters.
  const float v[12] = {558000.0f, kNaN, 1.5f, -999.9f, 0.0f, 1e13f, 0.0005f, -0.25f, 12.3456f, 100.0f, 7.0f, 8.0f};
  const int32_t u = Abrir();
  // A finite value too wide for its field is not an error: the status is 0 in spite of the
  // asterisks.
  EXPECT_EQ(EscribirFilaSctdRes(u, -1, 12, 2027, 0, "TER", "CCN1TG1LARGO", "-", "CF", "$FIJOS", v), 0);
  const std::string fila = Cerrar(u);
  const std::string esperada =
      "  12;2027;   0;TER;CCN1TG1L;-           ;CF          ;$FIJOS      ;      558000.000;             NaN;"
      "           1.500;        -999.900;           0.000;****************;           0.001;          -0.250;"
      "          12.346;         100.000;           7.000;           8.000;\n";
  EXPECT_EQ(fila, esperada);
  // The texts take 67 characters and each of the 12 values 17 with its semicolon: 67 + 204 = 271,
  // plus the line end.
  EXPECT_EQ(fila.size(), 272u);
}

// An infinity is no value for a file: its field is asterisks, the row is written, and the unit
// is failed, so that its close reports the result as not written whole.
TEST_F(Filas, AnInfiniteValueFailsTheResultFile) {
  float v[12];
  for (int i = 0; i < 12; ++i) v[i] = static_cast<float>(i);
  v[3] = std::numeric_limits<float>::infinity();
  const int32_t u = Abrir();
  EXPECT_EQ(EscribirFilaSctdRes(u, -1, 12, 2027, 1, "TER", "M1", "-", "CV", "$CV", v), textio::kErrorNoFinito);
  EXPECT_EQ(textio::FallaDeUnidad(u).estado, textio::kErrorNoFinito);
  // The log has to be open before the close below, which writes its error line there.
  AbrirLogSctd(12);
  EXPECT_EQ(CerrarSalidaSctd(u, "filas.csv"), 1);
  EXPECT_EQ(LogSctd(), std::vector<std::string>{" Error al escribir filas.csv"});
  const std::string fila = LeerArchivo("filas.csv");
  // Skips the 67 characters of text and three values of 17 to reach the fourth, the infinite one.
  EXPECT_EQ(fila.substr(67 + 3 * 17, 17), "****************;");
  EXPECT_EQ(fila.size(), 272u);
}

TEST_F(Filas, ARowOfTwelveNaNIsNotWrittenOneValueIsEnough) {
  float v[12];
  for (float& x : v) x = kNaN;
  const int32_t u = Abrir();
  EscribirFilaSctdRes(u, -1, 1, 2027, 3, "HID", "ALTO", "HAL", "MWhDesp", "MWh", v);
  // One valid month is enough for the row to be written, with NaN in the other eleven. The file
  // must hold this row alone, as the call before wrote nothing.
  v[11] = 2.0f;
  EscribirFilaSctdRes(u, -1, 1, 2027, 3, "HID", "ALTO", "HAL", "MWhDesp", "MWh", v);
  EXPECT_EQ(Cerrar(u),
            "   1;2027;   3;HID;ALTO    ;HAL         ;MWhDesp     ;MWh         ;" + [] {
                  std::string s;
                  for (int i = 0; i < 11; ++i) s += "             NaN;";
                  return s;
                }() +
                "           2.000;\n");
}

TEST_F(Filas, TheOtherRowWriters) {
  float v[12];
  for (int i = 0; i < 12; ++i) v[i] = static_cast<float>(i + 1);
  float nan12[12];
  for (float& x : nan12) x = kNaN;
  const int32_t u = Abrir();
  // Texts as they stand: right-aligned; a row of NaN is written.
  EscribirFilaSctdResSimple(u, 1, 2027, 3, "HID", "AB", "x", "yy", nan12);
  EscribirFilaSctdResClasif(u, 7, 2028, 0, "SOL", "SOLNOR01", "-", "CF", "REN_SOL", "$FIJOS", v);
  float semanas[52];
  // Week w holds (w - 1) / 2, so the row starts with 0.00 and 0.50, and week 51 gives 25.00 just
  // before the NaN of week 52.
  for (int w = 0; w < 52; ++w) semanas[w] = 0.5f * static_cast<float>(w);
  semanas[51] = kNaN;
  const std::string_view textos[6] = {"TER", "A", "B", "C", "D", "E"};
  EXPECT_EQ(EscribirFilaSemanalSctd(u, 7, 2027, 1, textos, 5, semanas), 0);
  // The comma operator closes the unit first and then passes the file name on, so the lines are
  // read from a complete file.
  const auto lineas = prueba::LineasArchivo((Cerrar(u), "filas.csv"));
  ASSERT_EQ(lineas.size(), 3u);
  std::string nanes;
  for (int i = 0; i < 12; ++i) nanes += "             NaN;";
  EXPECT_EQ(lineas[0], "   1;2027;   3;HID;      AB;           x;          yy;" + nanes);
  const std::string clasif =
      "   7;2028;   0;SOL;SOLNOR01;-           ;CF          ;REN_SOL     ;$FIJOS      ;           1.000;";
  EXPECT_EQ(lineas[1].substr(0, clasif.size()), clasif);
  // The class column adds 13 characters to the 67 of the plain row, which gives 80 before the
  // values.
  EXPECT_EQ(lineas[1].size(), 80u + 12u * 17u);
  std::string semanal = "           7;        2027;           1;TER;A;B;C;D;E;           5;";
  EXPECT_EQ(lineas[2].substr(0, semanal.size() + 20), semanal + "     0.00;     0.50;");
  EXPECT_EQ(lineas[2].substr(lineas[2].size() - 20), "    25.00;      NaN;");
  EXPECT_EQ(lineas[2].size(), semanal.size() + 52u * 10u);
}

TEST_F(Filas, TheHeadersOfTheResultFiles) {
  const int32_t a = AbrirResultadoConCabecera("a.csv");
  const int32_t b = AbrirResultadoClasifConCabecera("b.csv");
  const int32_t c = AbrirResultadoVConCabecera("c.csv");
  ASSERT_GT(a, 0);
  for (int32_t u : {a, b, c}) textio::Cerrar(u);
  const std::string meses =
      "Enero; Febrero; Marzo; Abril; Mayo; Junio; Julio; Agosto; Septiembre; Octubre; Noviembre; Diciembre\n";
  // The headers are compared byte by byte, with their uneven blanks after the semicolons and the
  // one-byte \xF1, so even a tidied blank would fail here.
  EXPECT_EQ(LeerArchivo("a.csv"), "Caso;A\xF1o;izz;Tipo; Maquina;id1;Concepto; Unidad;" + meses);
  EXPECT_EQ(LeerArchivo("b.csv"), "Caso;A\xF1o;izz;Tipo; Maquina;id1;Concepto; Clasif; Unidad;" + meses);
  EXPECT_EQ(LeerArchivo("c.csv"), "Caso;A\xF1o;izz;Tipo; Maquina;id1;id2; id3;Mes;Valor\n");
  // The directory does not exist, so the file cannot be created and the opener gives -1 instead of
  // a unit.
  EXPECT_EQ(AbrirResultadoConCabecera("no/existe.csv"), -1);
}

}  // namespace
}  // namespace vorda
