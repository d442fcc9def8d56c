// Free-form output: the system's own rule set (leading blank, texts as they stand, integers in
// 12 characters, reals in the G form, the 80-column break on units only).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "base/texto.h"
#include "support/fixture.h"

namespace vorda::textio {
namespace {

using Valor = std::variant<int32_t, int16_t, int64_t, float, double, bool, std::string>;

// Each value goes through the overload of its own type, since the visitor receives the alternative
// that the variant holds: int16_t{-5} is written as an int16_t, not widened first. The string is
// returned even when the status is not 0, so one case can check both the asterisks and the
// failure.
std::string Libre(const std::vector<Valor>& valores, int estado = 0) {
  std::string s;
  EscritorLibre e(&s);
  for (const Valor& v : valores) std::visit([&](const auto& x) { e << x; }, v);
  EXPECT_EQ(e.Terminar(), estado);
  return s;
}

std::string Blancos(std::size_t n) { return std::string(n, ' '); }

struct Caso {
  const char* nombre;
  std::vector<Valor> valores;
  std::string esperado;
  // Only the cases with a number that is not finite name a status; the others rely on this 0.
  int estado = 0;
};

TEST(LibreSalida, CadaTipoEnSuCampo) {
  // Every expected text begins with the record's own blank, and the fields follow. An int32_t
  // takes 12 characters, so the minimum, 11 long, shows two blanks: the record's and one of
  // padding. The 13 digits of 9000000000000 exceed the field, which grows and still keeps one
  // blank before them. A float takes 15 characters and a double 25, the same widths that the
  // asterisks fill.
  const Caso casos[] = {
      {"Entero32", {0}, " " + Blancos(11) + "0"},
      {"Entero32Minimo", {std::numeric_limits<int32_t>::min()}, "  -2147483648"},
      {"Entero16", {int16_t{-5}}, " " + Blancos(10) + "-5"},
      {"Entero64", {int64_t{7}}, " " + Blancos(11) + "7"},
      {"Entero64MasLargoQueElCampo", {int64_t{9000000000000}}, "  9000000000000"},
      {"Real32", {1.0f}, "    1.000000    "},
      {"Real32Cero", {0.0f}, "    0.000000    "},
      {"Real32Grande", {123456789.0f}, "   0.1234568E+09"},
      {"Real32Pequeno", {0.001f}, "   0.1000000E-02"},
      {"Real32Negativo", {-2.5f}, "   -2.500000    "},
      // no number for a file: the field's asterisks, and the statement fails
      {"Real32NaN", {std::numeric_limits<float>::quiet_NaN()}, " " + std::string(15, '*'), kErrorNoFinito},
      {"Real64Infinito", {-std::numeric_limits<double>::infinity()}, " " + std::string(25, '*'), kErrorNoFinito},
      {"Real64", {1.0}, "     1.000000000000000    "},
      {"Real64Tercio", {1.0 / 3.0}, "    0.3333333333333333    "},
      // a blank and the letter, after the blank that begins the record
      {"LogicoVerdadero", {true}, "  T"},
      {"LogicoFalso", {false}, "  F"},
      {"LogicoTrasTexto", {std::string("x"), false}, " x F"},
      {"TextosSinSeparador", {std::string("ab"), std::string("cd")}, " abcd"},
      {"TextosConSusBlancos", {std::string("a  "), std::string("b")}, " a  b"},
      {"Mezcla", {std::string("n="), 5, std::string(" x="), 1.5f}, " n=           5 x=   1.500000    "},
      {"SinValores", {}, " "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(Libre(c.valores, c.estado), c.esperado);
  }
}

TEST(LibreSalida, UnTextoFijoSeEscribeConSusBlancos) {
  // The text holds "ab" and three blanks of padding, and all five characters are written before
  // the bar.
  const Texto<5> t = "ab";
  EXPECT_EQ(TextoLibre(t, "|"), " ab   |");
}

TEST(LibreSalida, LineaDeEstadoEnUnTextoDe256) {
  Texto<256> b;
  ComponerLibre(b, "GENDM termina con status: ", 0);
  // Twelve blanks stand between the colon and the 0: the one that ends the text and eleven of the
  // integer's field.
  const std::string linea = " GENDM termina con status:            0";
  EXPECT_EQ(b.vista(), linea + Blancos(256 - linea.size()));
}

TEST(LibreSalida, LineaFinalDelRegistroDeLaCorrida) {
  Texto<30> nombre;
  ComponerLibre(nombre, "logs/log.log");
  EXPECT_EQ(nombre.vista(), " logs/log.log" + Blancos(17));
  // The name was composed as a line of its own, so it brings its leading blank and its padding to
  // 30 into this one: two blanks after "Logs:" and a wide gap before "con". The length is 1 + 6 +
  // 30 + 5 + 12 + 10 = 64, which leaves 16 blanks of padding in the 80.
  Texto<80> fin;
  ComponerLibre(fin, "Logs: ", nombre, " con ", 7, " mensajes.");
  const std::string esperado = " Logs:  logs/log.log                  con            7 mensajes.";
  ASSERT_EQ(esperado.size(), 64u);
  EXPECT_EQ(fin.vista(), esperado + Blancos(16));
}

TEST(LibreSalida, EnUnTextoFijoNuncaSeCortaLaLineaYSeCortaAlLargo) {
  Texto<10> corto;
  // The record's blank counts towards the length: with it the 15 letters need 16 places, and the
  // 10 available keep the blank and nine letters.
  ComponerLibre(corto, "abcdefghijklmno");
  EXPECT_EQ(corto.vista(), " abcdefghi");

  Texto<200> largo;
  ComponerLibre(largo, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
  std::string esperado = " ";
  for (int i = 1; i <= 10; ++i) {
    const std::string n = std::to_string(i);
    esperado += Blancos(12 - n.size()) + n;
  }
  // One blank and ten fields of 12 make 121, well past column 80, yet no break appears. The
  // comparison also shows that trim() removes the blanks at the end and keeps the leading one.
  EXPECT_EQ(largo.trim(), esperado);  // 121 characters on one line
  EXPECT_EQ(largo.vista().substr(121), Blancos(79));
  EXPECT_EQ(TextoLibre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10), esperado);  // a string is not padded
}

TEST(LibreSalida, SobreUnSpanNoEscribeMasAllaDeSuLargo) {
  char b[12];
  // The whole array is filled but the writer gets only its first 8 characters, so the last four
  // z's show any write past the span.
  std::memset(b, 'z', sizeof b);
  {
    EscritorLibre e(std::span<char>(b, 8));
    e << "abcdefghijkl";
  }
  EXPECT_EQ(std::string(b, 12), " abcdefgzzzz");
}

TEST(LibreSalida, PuedeComponerseDesdeSuPropioTexto) {
  Texto<20> t = "hola";
  // The destination also supplies the first value, so its old contents must reach the line before
  // it is overwritten. The result is 1 + 4 + 12 = 17 characters and three blanks of padding.
  ComponerLibre(t, t.trim(), 1);
  EXPECT_EQ(t.vista(), " hola           1   ");
}

class LibreSalidaUnidad : public prueba::EnDirectorioTemporal {};

TEST_F(LibreSalidaUnidad, CortaAntesDeUnValorQuePasariaLaColumna80) {
  struct CasoUnidad {
    const char* nombre;
    std::vector<Valor> valores;
    std::vector<std::string> lineas;
  };
  // With the leading blank, 67 letters and an integer end exactly at column 80; with 68 they would
  // reach 81, so the integer moves to a new line.
  const std::string a67(67, 'a'), a68(68, 'a'), x100(100, 'x');
  const std::string entero5 = Blancos(11) + "5";
  // A line begun by a break has its own leading blank. Six integers reach column 73 and a seventh
  // would reach 85, hence six per line. A value longer than a line is never split: it takes a line
  // of 101 characters, what follows starts another, and no empty line precedes it when it comes
  // first.
  const CasoUnidad casos[] = {
      {"JustoEnLaColumna80", {a67, 5}, {" " + a67 + entero5}},
      {"UnaColumnaMas", {a68, 5}, {" " + a68, " " + entero5}},
      {"TextoQueNoCabeVaEntero", {a68, std::string("abcdefghijklm")}, {" " + a68, " abcdefghijklm"}},
      {"EnterosSeisPorLinea", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {" " + Blancos(11) + "1" + Blancos(11) + "2" + Blancos(11) + "3" + Blancos(11) + "4" + Blancos(11) + "5" +
            Blancos(11) + "6",
        " " + Blancos(11) + "7" + Blancos(11) + "8" + Blancos(11) + "9" + Blancos(10) + "10"}},
      {"ValorMasLargoQueUnaLineaVaSolo", {std::string("ab"), x100, 3},
       {" ab", " " + x100, " " + Blancos(11) + "3"}},
      {"ValorLargoAlPrincipio", {x100}, {" " + x100}},
      {"SinValores", {}, {" "}},
  };
  for (const CasoUnidad& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case reopens the unit with "replace", so nothing from the previous case remains in the
    // file.
    ASSERT_EQ(Abrir(40, "libre.txt", "replace"), 0);
    {
      EscritorLibre e(40);
      for (const Valor& v : c.valores) std::visit([&](const auto& x) { e << x; }, v);
      EXPECT_EQ(e.Terminar(), 0);
    }
    ASSERT_EQ(Cerrar(40), 0);
    EXPECT_EQ(prueba::LineasArchivo("libre.txt"), c.lineas);
  }
}

TEST_F(LibreSalidaUnidad, CadaEscrituraEsUnRegistro) {
  ASSERT_EQ(Abrir(41, "dos.txt", "replace"), 0);
  EXPECT_EQ(EscribirLibre(41, "uno ", 1), 0);
  EXPECT_EQ(EscribirLibre(41, true, 2.5f), 0);
  ASSERT_EQ(Cerrar(41), 0);
  EXPECT_EQ(prueba::LeerArchivo("dos.txt"), " uno            1\n  T   2.500000    \n");
}

}  // namespace
}  // namespace vorda::textio
