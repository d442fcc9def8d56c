/*
 * Compares the blocks produced by the chronicle writers with text assembled by hand. The fixture
 * opens unit 86 on a new file, a test fills titles, names and values and calls a writer, and
 * Salida or Bytes closes the unit and returns the content, after which the test can write nothing
 * more to it. Encabezado gives the expected 21 header lines, to which the tests add key and data
 * lines. EscribirCronicaNombrada takes its titles, names and layout from the shared
 * cabeceraCronica, so those tests fill that record before the call, while the other writers
 * receive them as arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/arreglo.h"
#include "common/cronicas.h"
#include "common/textio/unidades.h"
#include "cronicas_prueba.h"
#include "support/fixture.h"

namespace vorda {
namespace {

using prueba::Asteriscos80;
using prueba::F60;
using prueba::LineasArchivo;
using prueba::Rellenar;

class EscrituraCronica : public prueba::EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    ASSERT_EQ(textio::Abrir(86, "salida", "replace"), 0);
  }
  std::vector<std::string> Salida() {
    textio::Cerrar(86);
    return LineasArchivo("salida");
  }
  // Returns the raw text, so that the line ends and the exact width of the last lines can be
  // compared too.
  std::string Bytes() {
    textio::Cerrar(86);
    return prueba::LeerArchivo("salida");
  }
};

// Lines 1 to 21 for the given titles (already with their filler lines), year, layout and names.
std::vector<std::string> Encabezado(const std::vector<std::string>& titulos, const std::string& anio,
                                    const std::string& formato, const std::vector<std::string>& nombres,
                                    const std::vector<std::string>& valores) {
  // With eight titles the positions are fixed, and the tests index by them: titles at 1 to 8, the
  // year at 11, the layout at 13, names at 14, 16 and 18, their values at 15, 17 and 19, and the
  // closing asterisks at 20.
  std::vector<std::string> v{Asteriscos80()};
  for (const auto& t : titulos) v.push_back(Rellenar(t));
  v.push_back(Asteriscos80());
  v.push_back("ANNEE");
  v.push_back(Rellenar(anio));
  v.push_back("FORMAT DE LECTURE");
  v.push_back(Rellenar(formato));
  for (int k = 0; k < 3; ++k) {
    v.push_back(Rellenar(nombres[k]));
    v.push_back(Rellenar(valores[k]));
  }
  v.push_back(Asteriscos80());
  return v;
}

TEST_F(EscrituraCronica, HeaderFillsMissingTitlesWithTheirDigitAndPadsEveryLineTo80) {
  Arreglo<Texto<80>, 1, 8> titulos;
  titulos(1) = "PRIMERO";
  titulos(2) = " SEGUNDO";
  titulos(3) = "TERCERO";
  titulos(4) = "NO SE ESCRIBE";
  Arreglo<Texto<80>, 1, 3> nombres;
  nombres(1) = "PAS DE TEMPS";
  nombres(2) = "LAC ";
  nombres(3) = "ALEA";
  // The title count of 3 decides what is written: title 4 is set, yet its line holds the filler
  // "4". The three parameters are right-aligned in four characters, so 53 becomes "  53".
  EscribirCabeceraCronica(86, 2020, 53, 3, 101, titulos, 3, nombres, "(12(F6.0))");
  const auto esperado = Encabezado({"PRIMERO", " SEGUNDO", "TERCERO", "4", "5", "6", "7", "8"}, "2020",
                                   "(12(F6.0))", {"PAS DE TEMPS", "LAC", "ALEA"}, {"  53", "   3", " 101"});
  EXPECT_EQ(Salida(), esperado);
}

TEST_F(EscrituraCronica, EightTitlesLeaveNoFillerAndNoTitlesFillAllEight) {
  Arreglo<Texto<80>, 1, 8> titulos;
  for (int t = 1; t <= 8; ++t) titulos(t) = "T" + std::to_string(t);
  Arreglo<Texto<80>, 1, 3> nombres;
  EscribirCabeceraCronica(86, 7, 1, 1, 1, titulos, 8, nombres, "(F6.0)");
  EscribirCabeceraCronica(86, 12345, 1, 1, 1, titulos, 0, nombres, "(F6.0)");
  const auto v = Salida();
  ASSERT_EQ(v.size(), 42u);
  // Two headers of 21 lines stand one after the other, so line t of the second is at 21 + t. The
  // first shows its own titles, the second the digits 1 to 8.
  for (int t = 1; t <= 8; ++t) {
    EXPECT_EQ(v[t], Rellenar("T" + std::to_string(t)));
    EXPECT_EQ(v[21 + t], Rellenar(std::to_string(t)));
  }
  EXPECT_EQ(v[11], Rellenar("   7"));
  EXPECT_EQ(v[21 + 11], Rellenar("****"));  // a year that does not fit I4
}

TEST_F(EscrituraCronica, NamedWriterTakesItsHeaderFromTheSharedRecordAndNumbersSeriesFromOne) {
  CabeceraCronica& h = cabeceraCronica;
  h.NumeroTitulos = 3;
  h.Titulos(1) = "CASO BASE";
  h.Titulos(2) = " TRAJECTOIRE DES LACS EN HM3";
  h.Titulos(3) = " L ALEA NO 0 EST LA MOYENNE ";
  h.FormatoLectura = "(12(F6.0))";
  h.NombresParametros(1) = "PAS DE TEMPS";
  h.NombresParametros(2) = "LAC ";
  h.NombresParametros(3) = "ALEA";
  // Steps 0..52 of 3 lakes and series 0..1 in a table shaped like the simulation's (53, 10, 101).
  Arreglo<float, 0, 52, 1, 10, 0, 100> vol;
  // The value spells out its position: step 5 of lake 2 in series index 1 is 1000 * 2 + 100 * 2 +
  // 5 = 2205. A value stored or written in the wrong place is thus visible in the output.
  for (int c = 0; c <= 1; ++c)
    for (int e = 1; e <= 3; ++e)
      for (int t = 0; t <= 52; ++t) vol(t, e, c) = static_cast<float>(1000 * (c + 1) + 100 * e + t);
  Arreglo<Texto<3>, 1, 10> codigos;
  codigos(1) = "L01";
  codigos(2) = "L02";
  codigos(3) = "L03";
  // 53, 3 and 2 are the counts to write, while 53, 10 and 101 are the dimensions of the table,
  // needed to find a lake or series in it.
  EscribirCronicaNombrada(86, 2020, vol, 53, 3, 2, 53, 10, 101, 1.0f, codigos);

  auto esperado = Encabezado({"CASO BASE", " TRAJECTOIRE DES LACS EN HM3", " L ALEA NO 0 EST LA MOYENNE ", "4", "5", "6",
                              "7", "8"},
                             "2020", "(12(F6.0))", {"PAS DE TEMPS", "LAC", "ALEA"}, {"  53", "   3", "   2"});
  // Here c is the written number, which starts at 1, so series c comes from table index c - 1 and
  // its values start at 1000 * c.
  for (int c = 1; c <= 2; ++c) {
    esperado.push_back(Rellenar("  " + std::to_string(c) + " <=== ALEA"));
    for (int e = 1; e <= 3; ++e) {
      esperado.push_back(Rellenar("L0" + std::to_string(e) + " <=== LAC"));
      // 53 values: lines of 12, 12, 12, 12 and 5.
      for (int desde = 0; desde <= 52; desde += 12) {
        std::string l;
        for (int t = desde; t <= 52 && t < desde + 12; ++t) l += F60(1000 * c + 100 * e + t);
        esperado.push_back(l);
      }
    }
  }
  const auto v = Salida();
  // A series takes its key line plus, for each of 3 lakes, a key line and 5 data lines: 1 + 3 * 6
  // = 19.
  EXPECT_EQ(v.size(), 21u + 2u * 19u);
  EXPECT_EQ(v, esperado);
}

TEST_F(EscrituraCronica, ValuesRoundToTheFieldOrOverflowToAsterisksAndAreDividedByTheFactor) {
  CabeceraCronica& h = cabeceraCronica;
  h.NumeroTitulos = 0;
  h.FormatoLectura = "(12(F6.0))";
  Arreglo<float, 1, 3, 1, 1, 1, 1> v;
  // In six characters 123.6 rounds to "  124." and -12.4 to "  -12.", while 1.0e7 needs nine
  // characters and becomes six asterisks.
  v(1, 1, 1) = 123.6f;
  v(2, 1, 1) = 1.0e7f;
  v(3, 1, 1) = -12.4f;
  Arreglo<Texto<3>, 1, 1> codigos;
  codigos(1) = "ABC";
  EscribirCronicaNombrada(86, 2020, v, 3, 1, 1, 3, 1, 1, 1.0f, codigos);
  h.FormatoLectura = "(8E10.3)";
  v(1, 1, 1) = 2500.0f;
  v(2, 1, 1) = -1.0f;
  v(3, 1, 1) = 1234.5f;
  // The factor 1000 divides before formatting: 2500 is written as 0.250E+01, and 1234.5 becomes
  // 1.2345 and then 0.123E+01.
  EscribirCronicaNombrada(86, 2021, v, 3, 1, 1, 3, 1, 1, 1000.0f, codigos);
  const auto s = Salida();
  // A block here is 21 header lines, a series key, an entity key and one data line, 24 in all, so
  // the data stand at index 23 of each block.
  ASSERT_EQ(s.size(), 2u * 24u);
  EXPECT_EQ(s[23], "  124.******  -12.");
  EXPECT_EQ(s[24 + 23], " 0.250E+01-0.100E-02 0.123E+01");
}

TEST_F(EscrituraCronica, TwoDimensionalWriterNamesItsSeriesXAndKeysEntitiesByNumber) {
  Arreglo<Texto<80>, 1, 8> titulos;
  titulos(1) = " VALEURS DE L EAU DU RESERVOIR P1";
  titulos(2) = " EN $/M**3 ";
  Arreglo<Texto<80>, 1, 3> nombres;
  nombres(1) = " PAS DE STOCK DE P1";
  nombres(2) = std::string(75, 'N');  // cut to 72 on the key lines
  nombres(3) = " X LARGO";
  // V(4, ·): only the first 3 of each column are written.
  Arreglo<float, 1, 4, 1, 2> V;
  V(1, 1) = 1.0f;
  V(2, 1) = 2.0f;
  V(3, 1) = 3.0f;
  V(4, 1) = 99.0f;
  V(1, 2) = 0.5f;
  V(2, 2) = 0.0f;
  V(3, 2) = -4.0f;
  V(4, 2) = 99.0f;
  // The first dimension, 4, is the step from one column to the next even though 3 values are
  // written. The 99 in row 4 therefore never shows, and column 2 still starts at 0.5.
  EscribirCronica(86, 2030, V, 3, 2, 4, 52, titulos, 2, nombres, "(8E10.3)", 1.0f);
  // The writer replaces the caller's third name with X, so " X LARGO" is lost after the call.
  EXPECT_EQ(nombres(3).vista(), Rellenar("X"));

  auto esperado = Encabezado({" VALEURS DE L EAU DU RESERVOIR P1", " EN $/M**3 ", "3", "4", "5", "6", "7", "8"},
                             "2030", "(8E10.3)", {" PAS DE STOCK DE P1", std::string(75, 'N'), "X"},
                             {"   3", "   2", "   1"});
  esperado.push_back(Rellenar("X"));
  // A key line is 80 wide: the name cut or padded to 72, the equals sign, the number in four
  // characters and three blanks.
  esperado.push_back(std::string(72, 'N') + "=   1   ");
  esperado.push_back(" 0.100E+01 0.200E+01 0.300E+01");
  esperado.push_back(std::string(72, 'N') + "=   2   ");
  esperado.push_back(" 0.500E+00 0.000E+00-0.400E+01");
  EXPECT_EQ(Salida(), esperado);
}

TEST_F(EscrituraCronica, ThreeDimensionalWriterKeysSeriesAndEntitiesByNumber) {
  Arreglo<Texto<80>, 1, 8> titulos;
  Arreglo<Texto<80>, 1, 3> nombres;
  nombres(1) = " PAS DE STOCK DE P1";
  nombres(2) = " POINT DE STOCK DE P2";
  nombres(3) = "PAS DE TEMPS";
  Arreglo<float, 1, 2, 1, 3, 1, 2> V;  // L1 = 2, L2 = 3: entity 3 is not written
  // Values again encode their position: series 2, entity 1, value 2 is 200 + 10 + 2 = 212, written
  // as 21.2 after the division by 10.
  for (int c = 1; c <= 2; ++c)
    for (int e = 1; e <= 3; ++e)
      for (int j = 1; j <= 2; ++j) V(j, e, c) = static_cast<float>(100 * c + 10 * e + j);
  EscribirCronica3D(86, 2030, V, 2, 2, 2, 2, 3, 52, titulos, 0, nombres, "(8(F8.1,1X))", 10.0f);
  const auto v = Salida();
  ASSERT_EQ(v.size(), 21u + 2u * 5u);
  EXPECT_EQ(v[19], Rellenar("   2"));
  // The series key has two more blanks after the equals sign than the entity key, and one after
  // the number instead of three. Both are 80 wide: 72 + 3 + 4 + 1 and 72 + 1 + 4 + 3.
  const std::string serie = Rellenar("PAS DE TEMPS", 72) + "=  ";
  const std::string entidad = Rellenar(" POINT DE STOCK DE P2", 72) + "=";
  // 111 and 112 divided by 10; the layout's 1X after the last value is written too.
  EXPECT_EQ(v[21], serie + "   1 ");
  EXPECT_EQ(v[22], entidad + "   1   ");
  EXPECT_EQ(v[23], "    11.1     11.2 ");
  EXPECT_EQ(v[24], entidad + "   2   ");
  EXPECT_EQ(v[25], "    12.1     12.2 ");
  EXPECT_EQ(v[26], serie + "   2 ");
  EXPECT_EQ(v[27], entidad + "   1   ");
  EXPECT_EQ(v[28], "    21.1     21.2 ");
  EXPECT_EQ(v[30], "    22.1     22.2 ");
}

TEST_F(EscrituraCronica, NoValuesStillEndOneLinePerEntity) {
  Arreglo<Texto<80>, 1, 8> titulos;
  Arreglo<Texto<80>, 1, 3> nombres;
  Arreglo<float, 1, 1, 1, 2> V;
  EscribirCronica(86, 2020, V, 0, 2, 1, 2, titulos, 0, nombres, "(12(F6.0))", 1.0f);
  const auto v = Salida();
  // With zero values an entity still has its key line and an empty data line, so two entities take
  // 4 lines after the header and the series key.
  ASSERT_EQ(v.size(), 21u + 1u + 4u);
  EXPECT_EQ(v[22], Rellenar("", 72) + "=   1   ");
  EXPECT_EQ(v[23], "");
  EXPECT_EQ(v[24], Rellenar("", 72) + "=   2   ");
  EXPECT_EQ(v[25], "");
}

TEST_F(EscrituraCronica, WeeklyWriterKeysEachDayByItsDateWeekAndType) {
  Arreglo<Texto<80>, 1, 8> titulos;
  Arreglo<Texto<80>, 1, 3> nombres;
  nombres(1) = "HEURE";
  nombres(2) = "JOUR";
  nombres(3) = "SERIE";
  Arreglo<int32_t, 1, 3, 1, 2> N;
  N(1, 1) = 1;
  N(2, 1) = -2;
  N(1, 2) = 30;
  // Seven digits do not fit I6, so the field is filled with asterisks, as an oversized real is.
  N(2, 2) = 1234567;
  const int32_t fechas[] = {160101, 160102};
  const int32_t semanas[] = {1, 1};
  const int32_t tipos[] = {5, 6};
  EscribirCronicaSemanal(86, 2016, N, 2, 2, 3, 2, titulos, 0, nombres, "(12I6)", fechas, semanas, tipos);
  const std::string b = Bytes();
  // The day's date, week and type replace the name and number of the usual entity key, and this
  // line is not padded to 80.
  const std::string datos = Rellenar("X") + "\n" + "160101 SEMAINE   = 1 TYPE = 5\n" + "     1    -2\n" +
                            "160102 SEMAINE   = 1 TYPE = 6\n" + "    30******\n";
  ASSERT_GE(b.size(), datos.size());
  // Compares the tail of the file, since the lines before it are the header.
  EXPECT_EQ(b.substr(b.size() - datos.size()), datos);
  EXPECT_NE(b.find("\n" + Rellenar("X") + "\n" + Rellenar("   1") + "\n"), std::string::npos);  // parameter 3
  EXPECT_EQ(nombres(3), "X");
}

}  // namespace
}  // namespace vorda
