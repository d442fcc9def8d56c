/*
 * Checks the writers of semicolon-separated report rows by comparing the text they produce,
 * character by character, with rows built here. Each test passes a lambda to a fixture helper that
 * opens a unit on a file, runs the writers, closes it and returns the lines. The expected values
 * come from the same formula that fills the fixture's arrays, so position and index can both be
 * read from a number. The global flag ReportesActivos is shared state: the fixture turns it on
 * before each test, and some tests turn it off.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "records/caso.h"
#include "common/filas.h"
#include "common/textio/unidades.h"
#include "support/fixture.h"

namespace vorda {
namespace {

using prueba::LineasArchivo;

// Right-justifies the text in ancho columns and adds the separator: "101.000" in 14 gives seven
// blanks, the number and ";", 15 characters in all. The text must not be longer than ancho, since
// the unsigned subtraction would wrap.
std::string Campo(std::string_view texto, std::size_t ancho) {
  return std::string(ancho - texto.size(), ' ') + std::string(texto) + ";";
}

class FilasQV : public prueba::EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    // Set again for every test, as the flag is global and other tests leave it false.
    ReportesActivos = true;
    for (int k = 0; k < 8; ++k) {
      v[k].resize(100);
      // The values run from 101 to 900 without a repeat, so a swapped array or an index off by one
      // shows in the row.
      for (int i = 1; i <= 100; ++i) v[k][i - 1] = static_cast<float>(100 * (k + 1) + i);  // V_k(i) = 100k + i
    }
  }
  // "replace" lets one test call this several times, each starting from an empty file. The unit is
  // closed before the file is read back, so that the rows are complete on disk.
  template <class F>
  std::vector<std::string> Escribir(int32_t unidad, F escribir) {
    EXPECT_EQ(textio::Abrir(unidad, "salida.csv", "replace"), 0);
    escribir();
    textio::Cerrar(unidad);
    return LineasArchivo("salida.csv");
  }
  // k counts from 1, and the pointer is to the value of index 1; a writer given index i must
  // therefore read element i - 1.
  const float* V(int k) const { return v[k - 1].data(); }
  // "101.000;201.000;..." for index i and the first n arrays, F14.3 each.
  static std::string Valores(int i, int n) {
    std::string s;
    for (int k = 1; k <= n; ++k) s += Campo(std::to_string(100 * k + i) + ".000", 14);
    return s;
  }
  std::vector<float> v[8];
};

TEST_F(FilasQV, OneRowPerIndex) {
  const auto lineas = Escribir(20, [&] {
    EscribirFilasQV(20, "001", 2017, 1, 52, 3, "TER", "abcd", 3, V(1), V(2), V(3), V(4), V(5), V(6), V(7), V(8));
  });
  ASSERT_EQ(lineas.size(), 52u);
  EXPECT_EQ(lineas[0], "001;2017;   3;TER;abcd    ; 1;" + Valores(1, 3));
  EXPECT_EQ(lineas[51], "001;2017;   3;TER;abcd    ;52;" + Valores(52, 3));
  // The fixed columns take 4 + 5 + 5 + 4 + 9 + 3 = 30 characters and the three values 15 each,
  // which makes 75.
  for (const auto& l : lineas) EXPECT_EQ(l.size(), 75u);
}

TEST_F(FilasQV, CountsLabelsAndIndexes) {
  struct Caso {
    const char* nombre;
    int32_t primero;
    int32_t ultimo;
    int32_t n;
    const char* rotulo;
    std::vector<std::string> lineas;
  };
  // The count must lie between 1 and 8, otherwise no row appears. An index too wide for its two
  // columns prints as "**", but its value is still right: index 100 of the first array shows
  // 200.000.
  const Caso casos[] = {
      {"n 0 writes nothing", 1, 52, 0, "a", {}},
      {"n 9 writes nothing", 1, 52, 9, "a", {}},
      {"last before first writes nothing", 5, 4, 1, "a", {}},
      {"all eight values", 7, 7, 8, "a", {"001;2017;   3;TER;a       ; 7;" + Valores(7, 8)}},
      {"a label of 12 characters is cut", 2, 2, 1, "etiqueta1234", {"001;2017;   3;TER;etiqueta; 2;" + Valores(2, 1)}},
      {"an index of 100 does not fit I2", 99, 100, 1, "a",
       {"001;2017;   3;TER;a       ;99;" + Valores(99, 1), "001;2017;   3;TER;a       ;**;" + Valores(100, 1)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto lineas = Escribir(20, [&] {
      EscribirFilasQV(20, "001", 2017, c.primero, c.ultimo, 3, "TER", c.rotulo, c.n, V(1), V(2), V(3), V(4), V(5),
                      V(6), V(7), V(8));
    });
    EXPECT_EQ(lineas, c.lineas);
  }
}

TEST_F(FilasQV, TheFourMembers) {
  const auto lineas = Escribir(20, [&] {
    // The fourth array goes in through data() and not V(4), which is const: this writer can change
    // that array in place.
    EscribirFilasQVDoble(20, "001", 2017, 3, 3, 4, "HID", "SALTO", "G1", 6, V(1), V(2), V(3), v[3].data(), V(5), V(6));
    EscribirFilasQVBloque(20, "001", 2017, 3, 3, 4, "HID", "SALTO", 2, 4, V(1), V(2), V(3), V(4));
    // With a count of 2 only the first two arrays are read, so the others may be null.
    EscribirFilasQVBloqueDoble(20, "001", 2017, 3, 3, 4, "HID", "SALTO", "TURBINA_2", 5, 2, V(1), V(2), nullptr,
                               nullptr);
    EscribirFilasQVBloque(20, "001", 2017, 3, 3, 4, "HID", "SALTO", 100, 1, V(1), nullptr, nullptr, nullptr);
    // Counts past each member's range.
    EscribirFilasQVDoble(20, "001", 2017, 3, 3, 4, "HID", "SALTO", "G1", 7, V(1), V(2), V(3), v[3].data(), V(5), V(6));
    // None of these last three calls, with counts 7, 5 and 0, adds a row, hence four expected
    // lines from seven calls.
    EscribirFilasQVBloque(20, "001", 2017, 3, 3, 4, "HID", "SALTO", 2, 5, V(1), V(2), V(3), V(4));
    EscribirFilasQVBloqueDoble(20, "001", 2017, 3, 3, 4, "HID", "SALTO", "X", 1, 0, V(1), V(2), V(3), V(4));
  });
  const std::vector<std::string> esperadas = {
      "001;2017;   4;HID;SALTO   ;G1      ; 3;" + Valores(3, 6),
      "001;2017;   4;HID;SALTO   ; 3; 2;" + Valores(3, 4),
      "001;2017;   4;HID;SALTO   ;TURBINA_; 3; 5;" + Valores(3, 2),
      "001;2017;   4;HID;SALTO   ; 3;**;" + Valores(3, 1),
  };
  EXPECT_EQ(lineas, esperadas);
  // The second label adds 9 characters to the 30 fixed ones, and the number after the index adds
  // 3.
  EXPECT_EQ(lineas[0].size(), 30u + 15 * 6 + 9);
  EXPECT_EQ(lineas[1].size(), 30u + 15 * 4 + 3);
  EXPECT_EQ(lineas[2].size(), 30u + 15 * 2 + 9 + 3);
}

TEST_F(FilasQV, TheReportFlagStopsOnlyTheFirstTwoMembers) {
  ReportesActivos = false;
  const auto lineas = Escribir(190, [&] {
    EscribirFilasQV(190, "001", 2017, 1, 1, 3, "TER", "a", 1, V(1), V(2), V(3), V(4), V(5), V(6), V(7), V(8));
    EscribirFilasQVDoble(190, "001", 2017, 1, 1, 3, "CBT", "a", "GN", 5, V(1), V(2), V(3), v[3].data(), V(5), V(6));
    EscribirFilasQVBloque(190, "001", 2017, 1, 1, 3, "TER", "a", 1, 1, V(1), V(2), V(3), V(4));
    EscribirFilasQVBloqueDoble(190, "001", 2017, 1, 1, 3, "TER", "a", "b", 1, 1, V(1), V(2), V(3), V(4));
  });
  EXPECT_EQ(lineas, (std::vector<std::string>{"001;2017;   3;TER;a       ; 1; 1;" + Valores(1, 1),
                                              "001;2017;   3;TER;a       ;b       ; 1; 1;" + Valores(1, 1)}));
  EXPECT_EQ(v[3][0], 401.0f);  // nothing divided
}

TEST_F(FilasQV, GasVolumesOfTheLongFuelReportAreDividedInPlace) {
  struct Caso {
    const char* nombre;
    int32_t unidad;
    const char* rotulo2;
    int32_t primero;
    int32_t ultimo;
    bool divide;
  };
  const Caso casos[] = {
      {"unit 190, gas", 190, "GN_NOR", 1, 52, true},
      {"also when no row is written", 190, "GN_NOR", 2, 1, true},
      {"unit 191", 191, "GN_NOR", 1, 52, false},
      {"another fuel", 190, "FO", 1, 52, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<float> v4(100);
    // Multiples of 7000 make the quotient exact: index 10 holds 70000 and becomes 10. The array is
    // rebuilt for each case because the call overwrites it.
    for (int i = 1; i <= 100; ++i) v4[i - 1] = 7000.0f * static_cast<float>(i);
    const auto lineas = Escribir(c.unidad, [&] {
      EscribirFilasQVDoble(c.unidad, "001", 2017, c.primero, c.ultimo, 3, "CBT", "CUP01", c.rotulo2, 5, V(1), V(2),
                           V(3), v4.data(), V(5), V(6));
    });
    // The division covers indexes 1 to 52 whatever range of rows was asked for, so the case with
    // range 2 to 1 writes nothing and still changes all 52.
    for (int i = 1; i <= 52; ++i) ASSERT_EQ(v4[i - 1], (c.divide ? 1.0f : 7000.0f) * static_cast<float>(i)) << i;
    EXPECT_EQ(v4[52], 7000.0f * 53.0f);  // only weeks 1 to 52
    if (c.ultimo >= c.primero) {
      ASSERT_EQ(lineas.size(), 52u);
      // The row shows the fourth value as divided.
      EXPECT_EQ(lineas[9].substr(lineas[9].size() - 30), Campo(c.divide ? "10.000" : "70000.000", 14) + Campo("510.000", 14));
    } else {
      EXPECT_TRUE(lineas.empty());
    }
  }
}

TEST_F(FilasQV, PlainRowsTrimTheirTexts) {
  std::vector<float> x(52);
  for (int w = 1; w <= 52; ++w) x[w - 1] = static_cast<float>(w) + 0.5f;
  ReportesActivos = false;  // not tested by this writer
  const auto lineas = Escribir(20, [&] {
    // Trailing blanks go and leading ones stay: "ab  " becomes "ab", "  ab" is kept, and an
    // all-blank text leaves only its separator. Labels are not cut to 8 characters here, and
    // integers fill 12 columns.
    EscribirFila(20, "    ", 2024, -7, "ab  ", "  ab", "", "x", "TER", "largo texto", "z  ", 12, x.data());
  });
  std::string semanas;
  for (int w = 1; w <= 52; ++w) semanas += Campo(std::to_string(w) + ".500", 15);
  ASSERT_EQ(lineas.size(), 1u);
  EXPECT_EQ(lineas[0], ";        2024;          -7;ab;  ab;;x;TER;largo texto;z;          12;" + semanas);
  // 52 x 16 + 3 x 13 + 8 separators and the trimmed texts (2 + 4 + 0 + 1 + 3 + 11 + 1).
  EXPECT_EQ(lineas[0].size(), 52u * 16 + 3 * 13 + 8 + 22);
}

}  // namespace
}  // namespace vorda
