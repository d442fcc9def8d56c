/*
 * Pins the small helpers the generators share, from digit texts and serial days to stored random
 * numbers, array tests and parameter checks. Tables of cases carry results worked out beforehand.
 * Tests on ConRegistro also compare the run log: they call the helper first and read the log last,
 * because LineasRegistro() ends it. Where an error note is expected, NumeroPrograma picks the
 * program name in it. The random draws keep their state in the caller's variable, so consecutive
 * calls in a test depend on each other.
 */
#include "common/ayudas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/consola.h"
#include "con_registro.h"

namespace vorda {
namespace {

using Lineas = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Digit texts

struct CasoDigitos {
  const char* nombre;
  int ancho;
  int32_t valor;
  const char* texto;
  int32_t despues;  // the caller's variable afterwards
};

// Picks the helper by width, with 4 as the default. The reference lets a helper that reduces an
// oversized value change the caller's variable, which the test then checks.
std::string Convertir(int ancho, int32_t& n) {
  switch (ancho) {
    case 1: return ConvertirDigito(n).str();
    case 2: return ConvertirDosDigitos(n).str();
    case 3: return ConvertirTresDigitos(n).str();
    default: return ConvertirCuatroDigitos(n).str();
  }
}

// From two digits up, a value too large keeps its last digits and the variable takes the reduced
// value: 123 gives "23" and leaves 23. A negative value leaves its variable alone; the smallest
// integer, whose magnitude does not fit in int32_t, still gives its last four digits, 3648.
TEST(TextosDeDigitos, LeadingZerosAndTheCallersVariableWhenTooLarge) {
  const CasoDigitos casos[] = {
      {"one digit", 1, 7, "7", 7},
      {"one digit, 9", 1, 9, "9", 9},
      {"one digit, 10 becomes 0 not its last digit", 1, 10, "0", 0},
      {"one digit, 12", 1, 12, "0", 0},
      {"two digits, leading zero", 2, 7, "07", 7},
      {"two digits, 99", 2, 99, "99", 99},
      {"two digits, 100 reduced", 2, 100, "00", 0},
      {"two digits, 123 reduced", 2, 123, "23", 23},
      {"three digits, 0", 3, 0, "000", 0},
      {"three digits, 7", 3, 7, "007", 7},
      {"three digits, 999", 3, 999, "999", 999},
      {"three digits, 1000 reduced", 3, 1000, "000", 0},
      {"three digits, 1234 reduced", 3, 1234, "234", 234},
      // Above 2^24 the remainder is still the exact one.
      {"three digits, 2^24 + 1", 3, 16777217, "217", 217},
      {"three digits, largest integer", 3, 2147483647, "647", 647},
      {"four digits, a year unchanged", 4, 2016, "2016", 2016},
      {"four digits, 7", 4, 7, "0007", 7},
      {"four digits, 123456 reduced", 4, 123456, "3456", 3456},
      {"four digits, 16777219 reduced", 4, 16777219, "7219", 7219},
      // A negative value shows its magnitude and is not changed.
      {"one digit, negative", 1, -3, "3", -3},
      {"one digit, negative too large", 1, -12, "0", -12},
      {"two digits, negative", 2, -5, "05", -5},
      {"three digits, negative too large", 3, -1234, "234", -1234},
      {"four digits, smallest integer", 4, std::numeric_limits<int32_t>::min(), "3648",
       std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : casos) {
    int32_t n = c.valor;
    EXPECT_EQ(Convertir(c.ancho, n), c.texto) << c.nombre;
    EXPECT_EQ(n, c.despues) << c.nombre;
  }
}

TEST(NombresDeMes, TheTwelveAbbreviationsAndBlanksOutside) {
  const char* esperados[] = {"ENE", "FEB", "MAR", "ABR", "MAY", "JUN", "JUL", "AGO", "SET", "OCT", "NOV", "DIC"};
  for (int32_t m = 1; m <= 12; ++m) EXPECT_EQ(ObtenerNombreMes(m).str(), esperados[m - 1]) << m;
  EXPECT_EQ(ObtenerNombreMes(0).str(), "   ");
  EXPECT_EQ(ObtenerNombreMes(13).str(), "   ");
}

// ---------------------------------------------------------------------------------------------
// Serial days

class DiaSerial : public prueba::ConRegistro {};

TEST_F(DiaSerial, DaysOfTheHundredYearCount) {
  // Dates are yyyymmdd. Years count from 1996 modulo 100, as 25 cycles of four years with 1461
  // days each, 36525 in all. 21000229 lies 104 years on, taken as 4: one cycle of 1461, plus 31
  // and 29 days, gives 1521. 1995 becomes year 99, the last of the count.
  struct {
    int32_t fecha;
    int32_t dia;
  } casos[] = {
      {19960101, 1},      {19960131, 31},     {19960201, 32},    {19960229, 60},
      {19960301, 61},     {19961231, 366},    {19970101, 367},   {19970301, 367 + 59},
      {19971231, 731},    {19980101, 732},    {19991231, 1461},  {20000101, 1462},
      {20951231, 36525},  // the last day of the count
      {20960101, 1},      // and it starts again
      {19951231, 36525},  // years before 1996 fall into the same range
      {19950101, 36525 - 364},
      {21000229, 1461 + 31 + 29},  // every year divisible by 4 is a leap year, 2100 too
      {21000301, 1461 + 61},
      {101, 1462},  // year 0 is the 2000 of the count
  };
  NumeroPrograma = 2;
  for (const auto& c : casos) EXPECT_EQ(CalcularDiaSerial(c.fecha), c.dia) << c.fecha;
  EXPECT_TRUE(LineasRegistro().empty());
}

// Only the month is at fault in these dates: 13, 0 and a negative one each give a message and a
// note with the program's name. Date 0 also has month 0 but gives its 0 silently.
TEST_F(DiaSerial, MonthOutsideTheYearGivesDayZeroAndIsReportedUnlessTheDateIsZero) {
  NumeroPrograma = 2;
  EXPECT_EQ(CalcularDiaSerial(0), 0);  // a sector without a connection date
  EXPECT_EQ(CalcularDiaSerial(19961301), 0);
  EXPECT_EQ(CalcularDiaSerial(19960015), 0);
  EXPECT_EQ(CalcularDiaSerial(-19960101), 0);
  // The escape \xE1 is the single Latin-1 byte of the accented a, so the log is compared byte for
  // byte whatever the encoding of this source.
  EXPECT_EQ(LineasRegistro(), (Lineas{
                                  " Fecha inv\xE1lida (mes fuera de 1 a 12):     19961301",
                                  " ERROR EN GENDM",
                                  " Fecha inv\xE1lida (mes fuera de 1 a 12):     19960015",
                                  " ERROR EN GENDM",
                                  " Fecha inv\xE1lida (mes fuera de 1 a 12):    -19960101",
                                  " ERROR EN GENDM",
                              }));
}

// ---------------------------------------------------------------------------------------------
// The stored uniform numbers

TEST(TablaAleatoria, TheEntriesTheGeneratorsHaveAlwaysUsed) {
  const float inicio[] = {0.186f, 0.624f, 0.751f, 0.060f, 0.107f, 0.672f, 0.755f, 0.632f};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(TablaAleatoria(i), inicio[i - 1]) << i;
  const float fin[] = {0.800f, 0.532f, 0.878f, 0.424f, 0.480f, 0.651f, 0.511f, 0.438f, 0.000f};
  for (int i = 1001; i <= 1009; ++i) EXPECT_EQ(TablaAleatoria(i), fin[i - 1001]) << i;
  EXPECT_EQ(TablaAleatoria(85), 1.0f);
  EXPECT_EQ(TablaAleatoria(866), 0.0f);
}

// The other entries follow their stated rule; recomputing them here pins the table, since a
// changed entry would change every series drawn from it.
TEST(TablaAleatoria, TheOtherEntriesFollowTheirRuleAndAreThousandthsInTheUnitInterval) {
  // The modulus is 2^31 - 1. The product 16807 * x can reach about 3.6e13, so the sequence needs
  // 64-bit arithmetic.
  constexpr int64_t kM = 2147483647;
  int64_t x = 1009;
  double suma = 0.0;
  for (int k = 1; k <= 1009; ++k) {
    x = 16807 * x % kM;
    const float v = TablaAleatoria(k);
    // These 19 entries are pinned by the test above. The sequence still advances through them, so
    // entry 9 comes from the ninth x and not from the first.
    const bool fija = k <= 8 || k == 85 || k == 866 || k >= 1001;
    if (!fija) {
      // x lies between 1 and kM - 1, so this gives 0 to 1000, both ends included.
      const int64_t milesimas = 1001 * x / kM;
      EXPECT_EQ(v, static_cast<float>(milesimas) / 1000.0f) << k;
    }
    EXPECT_GE(v, 0.0f) << k;
    EXPECT_LE(v, 1.0f) << k;
    const float m = std::round(v * 1000.0f);
    EXPECT_EQ(v, m / 1000.0f) << k;
    suma += v;
  }
  EXPECT_NEAR(suma / 1009.0, 0.5, 0.01);
}

TEST(SiguienteAleatorio, TheCycleOfTheTable) {
  // From 0 the draws are entries 1..1009, then entry 1 again.
  int32_t estado = 0;
  for (int k = 1; k <= 1009; ++k) {
    // A draw advances the state and then returns that entry, so afterwards the state is the index
    // just drawn. State 1009 therefore leads on to entry 1, as 0 does.
    ASSERT_EQ(ObtenerSiguienteAleatorio(estado), TablaAleatoria(k)) << k;
    ASSERT_EQ(estado, k);
  }
  EXPECT_EQ(ObtenerSiguienteAleatorio(estado), 0.186f);
  EXPECT_EQ(estado, 1);

  // Ten draws from 1005: entries 1006..1009, then 1..6.
  estado = 1005;
  const float esperados[] = {0.651f, 0.511f, 0.438f, 0.000f, 0.186f, 0.624f, 0.751f, 0.060f, 0.107f, 0.672f};
  for (float e : esperados) EXPECT_EQ(ObtenerSiguienteAleatorio(estado), e);
  EXPECT_EQ(estado, 6);

  // A state beyond the cycle is taken modulo its length.
  estado = 2018;
  EXPECT_EQ(ObtenerSiguienteAleatorio(estado), 0.186f);
  EXPECT_EQ(estado, 1);
  // A negative state, which no caller passes, still draws an entry of the table.
  estado = -1;
  EXPECT_EQ(ObtenerSiguienteAleatorio(estado), 0.000f);
  EXPECT_EQ(estado, 1009);
}

// The first decimal of the stored number picks an interval between two deciles, and the rest
// interpolates linearly within it. For 0.186 that is 0.86 of the way from -1.28 at 0.1 to -0.84 at
// 0.2: -1.28 + 0.86 * 0.44 = -0.9016.
TEST(DesvioNormal, DecilesOfTheNextStoredNumber) {
  // The first draws of a run, from entries 0.186, 0.624 and 0.751.
  int32_t estado = 0;
  EXPECT_NEAR(CalcularDesvioNormal(estado), -0.9016f, 1e-6f);
  EXPECT_NEAR(CalcularDesvioNormal(estado), 0.3148f, 1e-6f);
  EXPECT_NEAR(CalcularDesvioNormal(estado), 0.6832f, 1e-6f);
  EXPECT_EQ(estado, 3);

  // The edges of the interpolation. A stored 1.0 would fall beyond the last interval, so it is
  // taken as 0.999, which is 0.99 of the way from 1.28 to 2.0, or 1.9928. A stored 0.0 gives the
  // lower end, -2.
  struct {
    int32_t estado;  // before the draw
    float desvio;
  } casos[] = {
      {84, 0.01f * 1.28f + 0.99f * 2.0f},  // entry 85 is 1.0, taken as 0.999
      {865, -2.0f},                        // entry 866 is 0.0
      {1008, -2.0f},                       // entry 1009
      {1004, 0.2f * -0.25f + 0.8f * 0.0f},  // entry 1005, 0.480
  };
  for (const auto& c : casos) {
    int32_t e = c.estado;
    EXPECT_NEAR(CalcularDesvioNormal(e), c.desvio, 1e-6f) << c.estado;
    EXPECT_EQ(e, c.estado + 1);
  }

  // Over the whole cycle the deviates stay within [-2, 2].
  for (int k = 0; k < 1009; ++k) {
    // estado is still 3 here, since the cases above drew with copies; 1009 draws from it pass
    // entries 4 to 1009 and then 1 to 3.
    const float z = CalcularDesvioNormal(estado);
    ASSERT_GE(z, -2.0f);
    ASSERT_LE(z, 2.0f);
  }
}

// ---------------------------------------------------------------------------------------------
// Whole-array tests

TEST(PruebasDeArreglo, AllNaNAndAllZeroOverAnyStride) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct {
    const char* nombre;
    std::vector<float> v;
    // cuantos is the number of elements examined, not the span: 3 with a stride of 2 looks at
    // positions 0, 2 and 4 and ignores what lies between. With 0 elements both tests hold.
    int32_t cuantos, paso;
    bool todosNaN, todosCero;
  } casos[] = {
      {"empty", {}, 0, 1, true, true},
      {"all NaN", {nan, nan, nan}, 3, 1, true, false},
      {"NaN then a number", {nan, nan, 1.0f}, 3, 1, false, false},
      {"zeros with a negative zero", {0.0f, -0.0f, 0.0f}, 3, 1, false, true},
      {"a zero and a NaN", {0.0f, nan}, 2, 1, false, false},
      {"a tiny number is not zero", {0.0f, 1.0e-30f}, 2, 1, false, false},
      {"every other element NaN", {nan, 1.0f, nan, 2.0f, nan}, 3, 2, true, false},
      {"every other element zero", {0.0f, 1.0f, 0.0f, nan, -0.0f}, 3, 2, false, true},
      {"same elements, unit stride", {0.0f, 1.0f, 0.0f, nan, -0.0f}, 5, 1, false, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(VerificarTodosNaN(c.v.data(), c.cuantos, c.paso), c.todosNaN) << c.nombre;
    EXPECT_EQ(VerificarTodosCero(c.v.data(), c.cuantos, c.paso), c.todosCero) << c.nombre;
  }

  // A row of a table whose first index varies fastest: stride the column length.
  Arreglo<float, 1, 3, 1, 4> t;
  t.Llenar(1.0f);
  // Only row 2 becomes zero and its elements lie 3 apart, so stepping by 1 or 2 from its start
  // would meet a one.
  for (int j = 1; j <= 4; ++j) t(2, j) = 0.0f;
  EXPECT_TRUE(VerificarTodosCero(t.Direccion(2, 1), 4, 3));
  EXPECT_FALSE(VerificarTodosCero(t.Direccion(1, 1), 4, 3));
}

// ---------------------------------------------------------------------------------------------
// Dimension checks

class Dimension : public prueba::ConRegistro {};

// The limit itself is allowed. The two checks are independent, so -1 against a limit of -5 gives
// both messages, each followed by its own note. Names are right-aligned in six characters with
// their trailing blanks kept, and a number too wide for its four columns is shown as asterisks.
TEST_F(Dimension, LinesOfACountAboveItsLimitAndOfANegativeCount) {
  NumeroPrograma = 3;
  struct {
    const char* nombre;
    int32_t valor, limite;
    const char* variable;
    Lineas esperadas;
  } casos[] = {
      {"equal to the limit", 100, 100, "NZZ", {}},
      {"above the limit", 120, 100, "NZZ",
       {" ERREUR DE DIMENSION SUR LA VARIABLE    NZZ VALEUR= 120 > DIMENSION= 100", " ERROR EN GENHY"}},
      {"negative", -1, 100, "NZZ", {" ERREUR DE DIMENSION SUR LA VARIABLE    NZZ VALEUR=  -1 NEGATIVE", " ERROR EN GENHY"}},
      {"negative limit: both lines", -1, -5, "NSL ",
       {" ERREUR DE DIMENSION SUR LA VARIABLE   NSL  VALEUR=  -1 > DIMENSION=  -5", " ERROR EN GENHY",
        " ERREUR DE DIMENSION SUR LA VARIABLE   NSL  VALEUR=  -1 NEGATIVE", " ERROR EN GENHY"}},
      {"a value too wide for its field, a six-letter name", 12345, 38, "NUSDIM",
       {" ERREUR DE DIMENSION SUR LA VARIABLE NUSDIM VALEUR=**** > DIMENSION=  38", " ERROR EN GENHY"}},
      {"a longer name is cut to six", 53, 52, "NTEDIMXX",
       {" ERREUR DE DIMENSION SUR LA VARIABLE NTEDIM VALEUR=  53 > DIMENSION=  52", " ERROR EN GENHY"}},
  };
  Lineas todas;
  for (const auto& c : casos) {
    VerificarDimension(c.valor, c.limite, c.variable);
    todas.insert(todas.end(), c.esperadas.begin(), c.esperadas.end());
  }
  EXPECT_EQ(LineasRegistro(), todas);
  // Contados() returns the count that LineasRegistro() saved when it ended the log, so it has to
  // be asked afterwards.
  EXPECT_EQ(Contados(), static_cast<int32_t>(todas.size()));
}

// ---------------------------------------------------------------------------------------------
// Set or check a repeated parameter

class Parametro : public prueba::ConRegistro {};

// A slot of 0 means not yet set: the first nonzero value read fills it, and later values must
// match. A mismatch, such as 48 against 52, writes a block with both values and keeps the first
// one, so the later file never overrides it.
TEST_F(Parametro, FirstFileSetsLaterFilesMustAgree) {
  NumeroPrograma = 3;
  int32_t nte = 0;
  FijarOVerificarParametro(60, 0, nte, 0, "NTE");  // a 0 leaves the slot for the next file
  EXPECT_EQ(nte, 0);
  FijarOVerificarParametro(60, 0, nte, 52, "NTE");
  EXPECT_EQ(nte, 52);
  FijarOVerificarParametro(60, 0, nte, 52, "NTE");
  EXPECT_EQ(nte, 52);
  EXPECT_EQ(estadoLogger.mensajes, 0);

  FijarOVerificarParametro(60, 0, nte, 48, "NTEDIM");  // the name is shown in 3 characters
  EXPECT_EQ(nte, 52);
  int32_t nrg = 5;
  FijarOVerificarParametro(90, 2021, nrg, 12345, "NRG");
  EXPECT_EQ(nrg, 5);

  EXPECT_EQ(LineasRegistro(), (Lineas{
                                  "ERREUR EN LECTURE - INCOHERENCE DES PARAMETRES",
                                  "FICHIER NO        :   60",
                                  "ANNEE   NO        :    0",
                                  "NOM DU PARAMETRE  :  NTE",
                                  "VALEUR INITIALE   :   52",
                                  "VALEUR LUE        :   48",
                                  " ERROR EN GENHY",
                                  "ERREUR EN LECTURE - INCOHERENCE DES PARAMETRES",
                                  "FICHIER NO        :   90",
                                  "ANNEE   NO        : 2021",
                                  "NOM DU PARAMETRE  :  NRG",
                                  "VALEUR INITIALE   :    5",
                                  "VALEUR LUE        : ****",
                                  " ERROR EN GENHY",
                              }));
  // The blocks go straight to the log's unit: only the two error notes are counted.
  EXPECT_EQ(Contados(), 2);
}

// ---------------------------------------------------------------------------------------------

TEST(Forma, BoundsShapeAndSizeOnStandardOutput) {
  Arreglo<float, 0, 52> semanas;
  testing::internal::CaptureStdout();
  MostrarForma(semanas);
  // Empties the stdio buffer while the capture is still active, so that the whole text is in what
  // is compared.
  std::fflush(stdout);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " The bounds are: (     0:    52)\nThe shape is:     53\nThe size is:     53\n");
}

}  // namespace
}  // namespace vorda
