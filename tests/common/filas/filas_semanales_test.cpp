/*
 * Checks writers of semicolon-separated report rows character by character. A test fills an array
 * of weekly values, calls a writer inside Escribir and compares the lines read back with text
 * built by Campo, Campos and Entero3. Expected monthly and annual figures follow from the
 * week-to-month weights that PonerPesos puts in the global table before the test body runs. The
 * globals ReportesActivos, SemanaInicial and SemanaFinal decide whether some rows appear and which
 * weeks become 0, so they must be set before the call. Some writers also change the caller's
 * array, which is then compared too.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "records/caso.h"
#include "common/filas.h"
#include "common/parametros.h"
#include "common/textio/unidades.h"
#include "generators/genth/pesos_semana_mes.h"
#include "records/estado_corrida.h"
#include "support/fixture.h"

namespace vorda {
namespace {

using prueba::LineasArchivo;

// A field right-aligned in `ancho` characters, and its ';'.
std::string Campo(std::string_view texto, std::size_t ancho) {
  // `texto` must not be longer than `ancho`: the subtraction is unsigned, so a longer text would
  // ask for an enormous run of blanks instead of being cut.
  return std::string(ancho - texto.size(), ' ') + std::string(texto) + ";";
}
std::string Campos(const std::vector<std::string>& textos, std::size_t ancho) {
  std::string s;
  for (const auto& t : textos) s += Campo(t, ancho);
  return s;
}
// "1.000", "2.000", ... for whole values.
std::string Entero3(long v) { return std::to_string(v) + ".000"; }

// Calendar 1 (365 days): month m takes weeks 4m-3 .. 4m whole, and December also half of weeks
// 49 to 52. Calendar 2 (366 days): months 1 to 11 as in calendar 1, December nothing.
void PonerPesos() {
  // The weights of a month add up to 4, except December: 4 + 4 x 0.5 = 6 in calendar 1 and 0 in
  // calendar 2. The expected means below divide by these totals, so a change here changes them.
  auto& W = pesosSemanaMes.W;
  W.Llenar(0.0f);
  for (int m = 1; m <= 12; ++m) {
    for (int w = 4 * m - 3; w <= 4 * m; ++w) {
      W(w, m, 1) = 1.0f;
      if (m <= 11) W(w, m, 2) = 1.0f;
    }
  }
  for (int w = 49; w <= 52; ++w) W(w, 12, 1) = 0.5f;
}

// Starts with the report flag on and the weights in place; a test that needs the flag off switches
// it off itself.
class FilasSemanales : public prueba::EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    ReportesActivos = true;
    PonerPesos();
  }
  // Writes through `escribir` to a file on `unidad` and returns its lines.
  template <class F>
  std::vector<std::string> Escribir(int32_t unidad, F escribir) {
    // "replace" empties the file, so a second call in the same test sees only its own rows, and a
    // writer that writes nothing gives an empty list. The unit is closed before the file is read,
    // so that no record is still held in a buffer.
    EXPECT_EQ(textio::Abrir(unidad, "salida.csv", "replace"), 0);
    escribir();
    textio::Cerrar(unidad);
    return LineasArchivo("salida.csv");
  }
};

// X(w) = w.
std::vector<float> Semanas(float factor = 1.0f) {
  // Even with a factor of 7000 the values and their total, 7000 x 1378 = 9646000, are whole
  // numbers below 2^24, which a float holds exactly. The expected text can therefore be built from
  // integers.
  std::vector<float> x(52);
  for (int w = 1; w <= 52; ++w) x[w - 1] = factor * static_cast<float>(w);
  return x;
}
std::string SemanasF153(long factor = 1) {
  std::string s;
  for (int w = 1; w <= 52; ++w) s += Campo(Entero3(factor * w), 15);
  return s;
}

const std::string kCabecera = "001;2017;   3;TER;";

// The code letter picks the monthly and annual figures, the year picks the calendar. For S the
// annual figure is the plain sum of the 52 weeks, 52 x 53 / 2 = 1378, and not the sum of the
// months, which is 990 + 287 = 1277 in calendar 1 and 990 in calendar 2.
TEST_F(FilasSemanales, AggregatesByCodeAndCalendar) {
  // Sums of weeks 4m-3 .. 4m: 16m - 6; December in calendar 1 adds half of 49 + 50 + 51 + 52.
  const std::vector<std::string> sumas = {"10.000", "26.000", "42.000", "58.000", "74.000", "90.000",
                                          "106.000", "122.000", "138.000", "154.000", "170.000"};
  // Each sum above over the 4 weeks of its month: 10 / 4 = 2.5, 26 / 4 = 6.5.
  const std::vector<std::string> medias = {"2.500",  "6.500",  "10.500", "14.500", "18.500", "22.500",
                                           "26.500", "30.500", "34.500", "38.500", "42.500"};
  // Takes the list by value, so that `sumas` and `medias` keep their eleven months and can be used
  // again with another December.
  auto con = [](std::vector<std::string> v, std::string diciembre) {
    v.push_back(diciembre);
    return v;
  };
  struct Caso {
    const char* nombre;
    int32_t anio;
    const char* codigo;
    std::vector<std::string> meses;
    std::string anual;
  };
  const Caso casos[] = {
      {"S: sums, the year the sum of the weeks", 2017, "S", con(sumas, "287.000"), "1378.000"},
      {"s as S", 2017, "s", con(sumas, "287.000"), "1378.000"},
      {"S in a leap year takes calendar 2", 2016, "S", con(sumas, "0.000"), "1378.000"},
      {"2100 is divisible by 4", 2100, "S", con(sumas, "0.000"), "1378.000"},
      // December of calendar 1: 287 over the weights 4 + 2; the year: 295.33334 / 12.
      {"P: weighted means, the year the mean of the months", 2017, "P", con(medias, "47.833"), "24.611"},
      {"p as P", 2017, "p", con(medias, "47.833"), "24.611"},
      // A month without weight in its calendar shows 0: (2.5 + ... + 42.5 + 0) / 12.
      {"P in a leap year: December has no weight", 2016, "P", con(medias, "0.000"), "20.625"},
      {"-: zeros", 2017, "-", std::vector<std::string>(12, "0.000"), "0.000"},
      {"another code: sums and no annual value", 2017, "X", con(sumas, "287.000"), "0.000"},
  };
  // The labels try the padding and the cut to 8 characters: "ab" is filled with blanks,
  // "cdefghijkl" loses its last two letters, an empty one becomes 8 blanks. The first argument,
  // 99, shows up nowhere in the row.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<float> x = Semanas();
    const auto lineas = Escribir(20, [&] {
      EscribirFilaSemanal(99, 20, "001", c.anio, 3, "TER", "ab", "cdefghijkl", "x", "", "12345678", x.data(),
                          c.codigo);
    });
    ASSERT_EQ(lineas.size(), 1u);
    const std::string esperada = "001;" + std::to_string(c.anio) + ";   3;TER;ab      ;cdefghij;x       ;        ;" +
                                 "12345678;" + SemanasF153() + Campos(c.meses, 16) + Campo(c.anual, 16);
    EXPECT_EQ(lineas[0], esperada);
    // 18 characters of key, 5 labels of 9, 52 weeks of 16 and 13 totals of 17, separators
    // included: 18 + 45 + 832 + 221 = 1116.
    EXPECT_EQ(lineas[0].size(), 1116u);
    EXPECT_EQ(x, Semanas());  // the caller's values are left alone
  }
}

// With the code "#" the row has neither monthly nor annual fields, which leaves 1116 - 221 = 895
// characters.
TEST_F(FilasSemanales, TheShortFormEndsAfterWeek52) {
  std::vector<float> x = Semanas();
  // Written with three decimals, this value needs 17 characters, so the field is filled with 15
  // asterisks and the columns after it stay in place.
  x[0] = 1.0e12f;  // does not fit F15.3
  x[1] = -0.25f;
  const auto lineas = Escribir(20, [&] {
    EscribirFilaSemanal(0, 20, "001", 2017, 3, "TER", "abc", "", "", "", "", x.data(), "#");
  });
  ASSERT_EQ(lineas.size(), 1u);
  std::string semanas = std::string(15, '*') + ";" + Campo("-0.250", 15);
  for (int w = 3; w <= 52; ++w) semanas += Campo(Entero3(w), 15);
  EXPECT_EQ(lineas[0], kCabecera + "abc     ;        ;        ;        ;        ;" + semanas);
  EXPECT_EQ(lineas[0].size(), 895u);
  int campos = 0;
  for (char ch : lineas[0]) campos += ch == ';';
  // 4 key fields, 5 labels and 52 weeks, each closed by its own separator, the last one included.
  EXPECT_EQ(campos, 61);
}

// Weeks and totals are scaled differently: with 7000w as input, week 3 goes from 21000 to 3, while
// January goes from 70000 to 70. The factor 7000 keeps both results whole. The last three cases
// change one condition each (fuel, column, unit), and any of them is enough to leave the values as
// they are.
TEST_F(FilasSemanales, FuelVolumesOnTheFuelReport) {
  struct Caso {
    const char* nombre;
    int32_t unidad;
    const char* rotulo2;
    const char* rotulo3;
    bool divide;
  };
  const Caso casos[] = {
      {"gas volumes on rCBT", 116, "GN_NOR", "VolCoCup", true},
      {"the third label is cut to 8 characters first", 116, "G", "VolCoCupX", true},
      {"another fuel", 116, "FO", "VolCoCup", false},
      {"another column", 116, "GN_NOR", "GWhCup", false},
      {"another unit", 117, "GN_NOR", "VolCoCup", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<float> x = Semanas(7000.0f);
    const auto lineas = Escribir(c.unidad, [&] {
      EscribirFilaSemanal(0, c.unidad, "001", 2017, 3, "TER", "CUP01", c.rotulo2, c.rotulo3, "", "", x.data(), "S");
    });
    ASSERT_EQ(lineas.size(), 1u);
    // Monthly sums 7000 (16m - 6), December 7000 x 287, the year 7000 x 1378; divided by 1000.
    std::vector<std::string> meses;
    for (int m = 1; m <= 11; ++m) meses.push_back(Entero3((c.divide ? 7 : 7000) * (16 * m - 6)));
    meses.push_back(Entero3((c.divide ? 7 : 7000) * 287));
    const std::string tail = (c.divide ? SemanasF153(1) : SemanasF153(7000)) + Campos(meses, 16) +
                             Campo(Entero3((c.divide ? 7 : 7000) * 1378), 16);
    // Only the end of the row is compared, from week 1 on, because the labels before it differ
    // from case to case.
    EXPECT_EQ(lineas[0].substr(lineas[0].size() - tail.size()), tail);
    EXPECT_EQ(x, Semanas(c.divide ? 1.0f : 7000.0f));  // the caller keeps the divided weeks
  }
}

// With the flag off the call must have no effect at all: unit and labels are those that would
// otherwise divide the weeks, and yet the array stays as it was. Unit 0 is called outside
// Escribir, as there is no file to open, and must not raise a message on stderr.
TEST_F(FilasSemanales, NothingWithoutTheReportFlagOrOnUnitZero) {
  std::vector<float> x = Semanas(7000.0f);
  ReportesActivos = false;
  auto lineas = Escribir(116, [&] {
    EscribirFilaSemanal(0, 116, "001", 2017, 3, "TER", "CUP", "GN", "VolCoCup", "", "", x.data(), "S");
  });
  EXPECT_TRUE(lineas.empty());
  EXPECT_EQ(x, Semanas(7000.0f));

  ReportesActivos = true;
  testing::internal::CaptureStderr();
  EscribirFilaSemanal(0, 0, "001", 2017, 3, "TER", "CUP", "GN", "VolCoCup", "", "", x.data(), "S");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The zeros go into the caller's array as well as into the row. For the whole year the limits 0
// and 53 lie outside weeks 1 to 52, so no week meets either condition.
TEST_F(FilasSemanales, InflowRowsZeroTheWeeksOutsideTheRun) {
  struct Caso {
    const char* nombre;
    int32_t primera;
    int32_t ultima;
    int32_t ceroHasta;  // weeks 1 .. ceroHasta and ceroDesde .. 52 become 0
    int32_t ceroDesde;
  };
  const Caso casos[] = {
      {"weeks 10 to 40", 10, 40, 9, 41},
      {"the whole year", 1, 52, 0, 53},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SemanaInicial = c.primera;
    SemanaFinal = c.ultima;
    std::vector<float> x = Semanas();
    const auto lineas = Escribir(20, [&] {
      EscribirFilaAportes(20, "001", 2017, 3, "APO", "SALTO", "LAGO_LARGO", "m3s", x.data());
    });
    std::vector<float> esperados = Semanas();
    std::string semanas;
    for (int w = 1; w <= 52; ++w) {
      const bool cero = w <= c.ceroHasta || w >= c.ceroDesde;
      if (cero) esperados[w - 1] = 0.0f;
      semanas += Campo(cero ? "0.000" : Entero3(w), 14);
    }
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0], "001;2017;   3;APO;SALTO   ;LAGO_LAR;m3s     ;" + semanas);
    EXPECT_EQ(lineas[0].size(), 825u);
    EXPECT_EQ(x, esperados);
  }

  // The flag is looked at before the weeks are zeroed: SemanaInicial = 10 would clear weeks 1 to
  // 9, but the array comes back unchanged.
  ReportesActivos = false;
  SemanaInicial = 10;
  std::vector<float> x = Semanas();
  EXPECT_TRUE(Escribir(20, [&] { EscribirFilaAportes(20, "001", 2017, 3, "APO", "a", "b", "c", x.data()); }).empty());
  EXPECT_EQ(x, Semanas());
}

// The array holds the 52 weeks of block 1, then those of block 2, and so on, whereas the row runs
// through the four blocks of week 1 before week 2. The value 10w + b shows the order: the second
// field is 12 (week 1, block 2), where a copy in memory order would give 21.
TEST_F(FilasSemanales, BlockRowsGoWeekByWeek) {
  std::vector<float> v(52 * 4);
  for (int b = 1; b <= 4; ++b)
    for (int w = 1; w <= 52; ++w) v[(w - 1) + (b - 1) * 52] = static_cast<float>(10 * w + b);
  const auto lineas = Escribir(20, [&] {
    EscribirFilaBloques(20, "001", 2017, 3, "TER", "a", "b", "c", "d", "e", v.data());
  });
  std::string valores;
  for (int w = 1; w <= 52; ++w)
    for (int b = 1; b <= 4; ++b) valores += Campo(Entero3(10 * w + b), 14);
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(lineas[0], kCabecera + "a       ;b       ;c       ;d       ;e       ;" + valores);
  EXPECT_EQ(lineas[0].size(), 3183u);
  EXPECT_EQ(lineas[0].substr(kCabecera.size() + 45, 30), "        11.000;        12.000;");

  ReportesActivos = false;
  EXPECT_TRUE(Escribir(20, [&] {
                EscribirFilaBloques(20, "001", 2017, 3, "TER", "a", "b", "c", "d", "e", v.data());
              }).empty());
}

// These writers take no unit argument; each has its own, and the row appears although the flag is
// off. Weeks outside the run, here 1 and 52, are still zeroed in the caller's array, so every case
// needs a new one.
TEST_F(FilasSemanales, FixedUnitRowsIgnoreTheReportFlag) {
  ReportesActivos = false;
  SemanaInicial = 2;
  SemanaFinal = 51;
  struct Caso {
    const char* nombre;
    int32_t unidad;
    void (*escribir)(const Texto<3>&, int32_t, int32_t, const Texto<3>&, std::string_view, std::string_view,
                     std::string_view, float*);
  };
  const Caso casos[] = {
      {"series weights", 50, &EscribirFilaFZZ},
      {"gvorda", 16, &EscribirFilaGvorda},
      {"unit 153", 153, &EscribirFilaAuxiliar},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<float> x = Semanas();
    const auto lineas = Escribir(c.unidad, [&] { c.escribir("007", 2028, 1, "FZZ", "p", "q", "r", x.data()); });
    std::string semanas = Campo("0.000", 14);
    for (int w = 2; w <= 51; ++w) semanas += Campo(Entero3(w), 14);
    semanas += Campo("0.000", 14);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0], "007;2028;   1;FZZ;p       ;q       ;r       ;" + semanas);
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(x[51], 0.0f);
    EXPECT_EQ(x[1], 2.0f);
  }
}

// The table has NTE weeks for each of the series 0 to 100, stored one series after another. Series
// 0 to NZZ are written, so NZZ = 2 gives three rows. The value 100s + w tells series and week
// apart: series 2, week 7 is 207.
TEST_F(FilasSemanales, TableRowsOneSeriesEach) {
  SemanaInicial = 2;
  SemanaFinal = 51;
  dimensiones.NZZ = 2;
  struct Caso {
    const char* nombre;
    int32_t nte;
  };
  // With 50 weeks the table is exactly 50 x 101 values: weeks 51 and 52 have no place and show 0.
  for (const Caso& c : {Caso{"52 weeks", 52}, Caso{"a 50-week year", 50}}) {
    SCOPED_TRACE(c.nombre);
    dimensiones.NTE = c.nte;
    std::vector<float> t(static_cast<std::size_t>(c.nte) * 101);
    for (int s = 0; s <= 100; ++s)
      for (int w = 1; w <= c.nte; ++w) t[(w - 1) + s * c.nte] = static_cast<float>(100 * s + w);
    const auto lineas = Escribir(53, [&] { EscribirFilaTabla("001", 2017, "ab", "etiqueta_larga", t.data()); });
    ASSERT_EQ(lineas.size(), 3u);
    for (int s = 0; s <= 2; ++s) {
      std::string semanas = Campo("0.00000", 16);
      for (int w = 2; w <= 52; ++w) {
        const bool dentro = w <= 51 && w <= c.nte;
        semanas += Campo(dentro ? std::to_string(100 * s + w) + ".00000" : "0.00000", 16);
      }
      EXPECT_EQ(lineas[s], "001;2017;" + Campo(std::to_string(s), 4) + "ab  ;etiqueta;" + semanas) << s;
    }
    // Every column is zeroed, also those of series not written.
    EXPECT_EQ(t[0 + 100 * c.nte], 0.0f);
    EXPECT_EQ(t[1 + 100 * c.nte], 10002.0f);
    if (c.nte == 52) {
      EXPECT_EQ(t[51 + 100 * c.nte], 0.0f);
    }
  }
}

// The annual mean weighs all the weeks together and is not the mean of the months, which would be
// (242 + 47.333) / 12 = 24.111 instead of 25.040.
TEST_F(FilasSemanales, WeightedMeans) {
  // X(w) = w weighted 2 in odd weeks and 0 in even ones. Month m < 12 of calendar 1: weeks
  // 4m-3 and 4m-1, mean 4m - 2. December: 2 x 45 + 2 x 47 + 0.5 x 2 x (49 + 51) = 284 over
  // 2 + 2 + 0.5 x 2 x 2 = 6. The year: 1252 / 50.
  std::vector<float> x = Semanas();
  std::vector<float> y(52);
  for (int w = 1; w <= 52; ++w) y[w - 1] = w % 2 == 1 ? 2.0f : 0.0f;
  std::vector<std::string> meses;
  for (int m = 1; m <= 11; ++m) meses.push_back(Entero3(4 * m - 2));
  meses.push_back("47.333");
  auto lineas = Escribir(20, [&] {
    EscribirFilaSemanalPonderada(20, "001", 2017, 3, "TER", "a", "b", "c", "d", "e", x.data(), y.data());
  });
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(lineas[0], kCabecera + "a       ;b       ;c       ;d       ;e       ;" + SemanasF153() + Campos(meses, 16) +
                           Campo("25.040", 16));

  // Without weights every mean is 0; in the leap year December has no weight either.
  const std::vector<float> sinPeso(52, 0.0f);
  lineas = Escribir(20, [&] {
    EscribirFilaSemanalPonderada(20, "001", 2017, 3, "TER", "a", "b", "c", "d", "e", x.data(), sinPeso.data());
    EscribirFilaSemanalPonderada(20, "001", 2016, 3, "TER", "a", "b", "c", "d", "e", x.data(), y.data());
  });
  ASSERT_EQ(lineas.size(), 2u);
  // The last 13 x 17 characters are the twelve months and the year.
  EXPECT_EQ(lineas[0].substr(lineas[0].size() - 13 * 17), Campos(std::vector<std::string>(13, "0.000"), 16));
  meses.back() = "0.000";
  // The leap year: 1252 - 284 over 50 - 6.
  EXPECT_EQ(lineas[1].substr(lineas[1].size() - 13 * 17), Campos(meses, 16) + Campo("22.000", 16));

  ReportesActivos = false;
  EXPECT_TRUE(Escribir(20, [&] {
                EscribirFilaSemanalPonderada(20, "001", 2017, 3, "TER", "a", "b", "c", "d", "e", x.data(), y.data());
              }).empty());
}

}  // namespace
}  // namespace vorda
