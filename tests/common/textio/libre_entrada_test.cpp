/*
 * Checks free-form reading of values parted by blanks or commas, from text in memory through
 * LeerLibreTexto or LectorLibre and from numbered units through LeerLibre. Each variable takes the
 * next value and decides by its type which forms are valid. A status of 0 means the list was
 * served or ended by a slash, -1 that the input ran out, and kErrorLibre that a value did not fit
 * its type; a unit adds kErrorRegistroCortado for a record cut by the end of the file. Variables
 * not reached keep their content, so the cases preset them with markers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "base/texto.h"
#include "support/fixture.h"

namespace vorda::textio {
namespace {

using prueba::EscribirArchivo;

// The texts read here never contain -9, so finding it proves that the variable was not written.
constexpr int32_t kSinLeer = -9;  // what a variable holds when the read leaves it alone

// Three integers from one record in memory: separators, nulls, repeat counts, "/", statuses.
TEST(LectorLibre, IntegersSeparatorsNullsRepeatsAndStatuses) {
  // A null uses up a place in the list without writing to its variable, and it needs a comma to
  // close it. So "1,,," holds a value and two nulls and succeeds, while "1,2," has nothing after
  // its last comma and returns -1. A slash ends the list with status 0 however many variables are
  // left.
  struct Caso {
    const char* nombre;
    const char* texto;
    int estado;
    int32_t a, b, c;
  } casos[] = {
      {"blanks", "1 2   3", 0, 1, 2, 3},
      {"commas", "1,2,3", 0, 1, 2, 3},
      {"tabs", "1\t2\t\t3", 0, 1, 2, 3},
      {"one comma among blanks is one separator", "1 , 2 ,\t3", 0, 1, 2, 3},
      {"leading blanks", "   1 2 3", 0, 1, 2, 3},
      {"rest of the record passed over", "1 2 3 4 5", 0, 1, 2, 3},
      {"signs", "+1 -2 -0", 0, 1, -2, 0},
      {"int32 limits", "2147483647 -2147483648 0", 0, 2147483647, -2147483647 - 1, 0},
      {"two commas give a null", "1,,3", 0, 1, kSinLeer, 3},
      {"two commas with blanks between give a null", "1 , , 3", 0, 1, kSinLeer, 3},
      {"leading comma gives a null", ",2,3", 0, kSinLeer, 2, 3},
      {"three commas give two nulls", "1,,,", 0, 1, kSinLeer, kSinLeer},
      {"repeat count", "3*7", 0, 7, 7, 7},
      {"repeat count then a value", "2*7 8", 0, 7, 7, 8},
      {"repeat count then a comma", "2*7,8", 0, 7, 7, 8},
      {"repeat count beyond the list", "5*4", 0, 4, 4, 4},
      {"r* is r nulls (blank after)", "2* 5", 0, kSinLeer, kSinLeer, 5},
      {"r* is r nulls (comma after)", "2*,5", 0, kSinLeer, kSinLeer, 5},
      {"1* is one null", "1 1* 3", 0, 1, kSinLeer, 3},
      {"slash ends the record", "1 / 7 8", 0, 1, kSinLeer, kSinLeer},
      {"slash glued to a value", "1,2/3", 0, 1, 2, kSinLeer},
      {"slash first", "/ 1 2 3", 0, kSinLeer, kSinLeer, kSinLeer},
      {"slash after a null", "1,,/", 0, 1, kSinLeer, kSinLeer},
      {"slash ends a repeat", "1 2*/ 5", 0, 1, kSinLeer, kSinLeer},
      {"end of text before all values", "1 2", -1, 1, 2, kSinLeer},
      {"empty text", "", -1, kSinLeer, kSinLeer, kSinLeer},
      {"only blanks", "   ", -1, kSinLeer, kSinLeer, kSinLeer},
      {"end of text after a trailing comma", "1,2,", -1, 1, 2, kSinLeer},
      {"decimal point rejected", "1 2.0 3", kErrorLibre, 1, kSinLeer, kSinLeer},
      {"decimal point alone rejected", "1 2. 3", kErrorLibre, 1, kSinLeer, kSinLeer},
      {"exponent rejected", "1e3 2 3", kErrorLibre, kSinLeer, kSinLeer, kSinLeer},
      {"letters rejected", "1 x 3", kErrorLibre, 1, kSinLeer, kSinLeer},
      {"quoted number rejected", "'1' 2 3", kErrorLibre, kSinLeer, kSinLeer, kSinLeer},
      {"lone sign rejected", "- 2 3", kErrorLibre, kSinLeer, kSinLeer, kSinLeer},
      {"above int32 rejected", "2147483648 2 3", kErrorLibre, kSinLeer, kSinLeer, kSinLeer},
      {"zero repeat count rejected", "0*1 2 3", kErrorLibre, kSinLeer, kSinLeer, kSinLeer},
      {"repeated bad value rejected", "1 2*x", kErrorLibre, 1, kSinLeer, kSinLeer},
  };
  for (const auto& c : casos) {
    // The third variable is called x because c is already the current case.
    int32_t a = kSinLeer, b = kSinLeer, x = kSinLeer;
    LectorLibre l(std::string_view{c.texto});
    l >> a >> b >> x;
    EXPECT_EQ(l.Estado(), c.estado) << c.nombre;
    // Finishing must not alter the status, even where the record still holds unread values, as in
    // "1 2 3 4 5".
    EXPECT_EQ(l.Terminar(), c.estado) << c.nombre;
    EXPECT_EQ(a, c.a) << c.nombre;
    EXPECT_EQ(b, c.b) << c.nombre;
    EXPECT_EQ(x, c.c) << c.nombre;
  }
}

TEST(LectorLibre, Int16Range) {
  int16_t a = 1, b = 1, c = 1;
  EXPECT_EQ(LeerLibreTexto("32767 -32768 -1", a, b, c), 0);
  EXPECT_EQ(a, 32767);
  EXPECT_EQ(b, -32768);
  EXPECT_EQ(c, -1);
  // 32768 is one above the highest int16_t. It is refused instead of wrapping to -32768, and the
  // variable keeps its 5.
  int16_t d = 5;
  EXPECT_EQ(LeerLibreTexto("32768", d), kErrorLibre);
  EXPECT_EQ(d, 5);
}

TEST(LectorLibre, RealNumberForms) {
  // The expected values are sums of powers of two that a float holds exactly, so one column serves
  // both types. The words inf and nan are refused here, although the standard library's own
  // conversions accept them.
  struct Caso {
    const char* nombre;
    const char* texto;
    bool valido;
    double esperado;  // exact in both precisions
  } casos[] = {
      {"integer form", "1", true, 1.0},
      {"trailing point", "1.", true, 1.0},
      {"leading point", ".5", true, 0.5},
      {"negative with exponent", "-1.5e3", true, -1500.0},
      {"d exponent", "1d3", true, 1000.0},
      {"upper D exponent", "2.5D-1", true, 0.25},
      {"signed E exponent", "1.5E+3", true, 1500.0},
      {"plus sign", "+2.25", true, 2.25},
      {"negative leading point", "-.75", true, -0.75},
      {"zero", "0.0", true, 0.0},
      {"point alone", ".", false, 0},
      {"sign alone", "-", false, 0},
      {"two points", "1.5.2", false, 0},
      {"exponent without digits", "1e", false, 0},
      {"exponent without mantissa", "e3", false, 0},
      {"letters after the number", "1.5x", false, 0},
      {"word", "abc", false, 0},
      {"infinity is no number form", "inf", false, 0},
      {"nan is no number form", "nan", false, 0},
      {"quoted number", "'1.5'", false, 0},
      {"logical", ".TRUE.", false, 0},
  };
  for (const auto& c : casos) {
    // None of the expected results is -7, so a variable touched by a refused text would show.
    double d = -7.0;
    float f = -7.0f;
    EXPECT_EQ(LeerLibreTexto(c.texto, d), c.valido ? 0 : kErrorLibre) << c.nombre;
    EXPECT_EQ(LeerLibreTexto(c.texto, f), c.valido ? 0 : kErrorLibre) << c.nombre;
    EXPECT_EQ(d, c.valido ? c.esperado : -7.0) << c.nombre;
    EXPECT_EQ(f, c.valido ? static_cast<float>(c.esperado) : -7.0f) << c.nombre;
  }
}

TEST(LectorLibre, RealsRoundInTheirOwnPrecision) {
  double d = 0;
  float f = 0;
  ASSERT_EQ(LeerLibreTexto("0.1 0.1", d, f), 0);
  EXPECT_EQ(d, 0.1);
  EXPECT_EQ(f, 0.1f);
  // 1.0000000596046448 lies just above 1 + 2^-24, the midpoint between 1 and the next float,
  // but closer to it than half a double's step: a detour through double lands on the midpoint
  // and rounds to even, down to 1.
  ASSERT_EQ(LeerLibreTexto("1.0000000596046448", f), 0);
  EXPECT_EQ(f, 1.00000011920928955078125f);
  // Too small for a float reads as zero; too large is an error that leaves the variable.
  f = 3.0f;
  ASSERT_EQ(LeerLibreTexto("-1e-50", f), 0);
  // This comparison also holds for a negative zero, so the sign of the result is left open.
  EXPECT_EQ(f, 0.0f);
  f = 3.0f;
  // The largest float is about 3.4e38, so 1e39 is out of range for f but an ordinary value for d
  // below.
  EXPECT_EQ(LeerLibreTexto("1e39", f), kErrorLibre);
  EXPECT_EQ(f, 3.0f);
  ASSERT_EQ(LeerLibreTexto("1e39", d), 0);
  EXPECT_EQ(d, 1e39);
}

TEST(LectorLibre, Logicals) {
  // Letter case is free and the points around the word may be left out, but the whole word has to
  // match: TRUTH and .FALSO. start with the right letter and are still refused.
  struct Caso {
    const char* texto;
    int estado;
    bool valor;
  } casos[] = {
      {"T", 0, true},        {"F", 0, false},       {"t", 0, true},         {"f", 0, false},
      {".TRUE.", 0, true},   {".FALSE.", 0, false}, {".true.", 0, true},    {".false.", 0, false},
      {".T.", 0, true},      {".F.", 0, false},     {".t.", 0, true},       {"TRUE", 0, true},
      {"X", kErrorLibre, false}, {"1", kErrorLibre, false}, {"'T'", kErrorLibre, false},
      {".", kErrorLibre, false}, {"TRUTH", kErrorLibre, false}, {".FALSO.", kErrorLibre, false},
  };
  for (const auto& c : casos) {
    bool b = !c.valor;  // an error must leave the opposite value in place
    EXPECT_EQ(LeerLibreTexto(c.texto, b), c.estado) << c.texto;
    // Rows with an error carry false, so b starts as true there and has to stay true.
    EXPECT_EQ(b, c.estado == 0 ? c.valor : !c.valor) << c.texto;
  }
}

TEST(LectorLibre, QuotedAndBareTexts) {
  // A quote opens a quoted text only as the first character of a value; in "it's" it is an
  // ordinary letter. An empty pair of quotes is a value and clears the variable, unlike a null,
  // which keeps it. A bare text stops at a slash, which also ends the list, so "abc/def" leaves
  // the second text alone with status 0.
  struct Caso {
    const char* nombre;
    const char* texto;
    int estado;
    const char* s1;
    const char* s2;
  } casos[] = {
      {"single quotes", "'ab c' 'd'", 0, "ab c", "d"},
      {"double quotes", "\"ab c\",\"d\"", 0, "ab c", "d"},
      {"doubled quote inside", "'it''s' \"say \"\"hi\"\"\"", 0, "it's", "say \"hi\""},
      {"other quote inside", "\"it's\" 'a\"b'", 0, "it's", "a\"b"},
      {"separators inside quotes", "'a b,c/d\te' x", 0, "a b,c/d\te", "x"},
      {"empty quoted text", "'' x", 0, "", "x"},
      {"bare texts end at a blank", "abc def", 0, "abc", "def"},
      {"bare texts end at a comma", "abc,def", 0, "abc", "def"},
      {"bare texts end at a tab", "abc\tdef", 0, "abc", "def"},
      {"bare text ends at a slash", "abc/def", 0, "abc", "(kept)"},
      {"quote inside a bare text", "it's x", 0, "it's", "x"},
      {"numbers as texts", "12 -3.5", 0, "12", "-3.5"},
      {"null text kept", ",x", 0, "(kept)", "x"},
      {"repeat of a quoted text", "2*'x y'", 0, "x y", "x y"},
      {"repeat of a bare text", "2*ab", 0, "ab", "ab"},
      {"text glued to a closing quote", "'ab'c x", kErrorLibre, "(kept)", "(kept)"},
      {"unclosed quote", "'abc", -1, "(kept)", "(kept)"},
  };
  for (const auto& c : casos) {
    // The marker is not empty, so that a stored empty text can be told from a kept one.
    std::string a = "(kept)", b = "(kept)";
    EXPECT_EQ(LeerLibreTexto(c.texto, a, b), c.estado) << c.nombre;
    EXPECT_EQ(a, c.s1) << c.nombre;
    EXPECT_EQ(b, c.s2) << c.nombre;
  }
}

TEST(LectorLibre, FixedLengthTextsAreCutOrPadded) {
  Texto<3> corto("zzz");
  Texto<6> largo("zzzzzz");
  Texto<4> vacio("zzzz");
  ASSERT_EQ(LeerLibreTexto("'abcdef' ab ''", corto, largo, vacio), 0);
  EXPECT_EQ(corto.str(), "abc");
  EXPECT_EQ(largo.str(), "ab    ");
  EXPECT_EQ(vacio.str(), "    ");
  char crudo[4] = {'z', 'z', 'z', 'z'};
  // A span of char is read as one text of fixed length, not as four separate values: "x" fills the
  // first place and blanks the other three. No terminator is written, hence the explicit length in
  // the comparison.
  std::span<char> vista(crudo, 4);
  ASSERT_EQ(LeerLibreTexto("x", vista), 0);
  EXPECT_EQ(std::string(crudo, 4), "x   ");
}

TEST(LectorLibre, MixedTypesInOneRecord) {
  Texto<3> codigo;
  int32_t n = 0;
  float f = 0;
  double d = 0;
  bool b = false;
  std::string s;
  // The last value ends with the text itself and needs no separator, so the status is 0 and not
  // -1.
  ASSERT_EQ(LeerLibreTexto(" 'CHO', 12, 0.5, 1d-3, .T., fin", codigo, n, f, d, b, s), 0);
  EXPECT_EQ(codigo.str(), "CHO");
  EXPECT_EQ(n, 12);
  EXPECT_EQ(f, 0.5f);
  EXPECT_EQ(d, 1e-3);
  EXPECT_TRUE(b);
  EXPECT_EQ(s, "fin");
}

TEST(LectorLibre, ArraysThroughSpans) {
  int32_t v[4] = {0, 0, 0, 9};
  std::span<int32_t> vista(v, 4);
  // A span of numbers asks for one value per element. 3*2 serves the first three, the slash ends
  // the list before the 5, and the fourth element keeps its 9.
  ASSERT_EQ(LeerLibreTexto("3*2 / 5", vista), 0);
  EXPECT_EQ(v[0], 2);
  EXPECT_EQ(v[2], 2);
  EXPECT_EQ(v[3], 9);
}

TEST(LectorLibre, ErrorStopsTheStatement) {
  int32_t a = 0, b = 0, c = 0;
  LectorLibre l(std::string_view{"1 x 3"});
  l >> a;
  // The status can be asked for between values; it changes only with the value that fails and then
  // stays.
  EXPECT_EQ(l.Estado(), 0);
  l >> b;
  EXPECT_EQ(l.Estado(), kErrorLibre);
  l >> c;  // nothing more is read after the error
  EXPECT_EQ(l.Terminar(), kErrorLibre);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
}

TEST(LectorLibre, TextInMemoryIsOneRecord) {
  // A statement with no values still takes the record; a second value past it is the end.
  EXPECT_EQ(LeerLibreTexto(""), 0);
  int32_t a = 0;
  // A value is present but has the wrong form for an integer, so this is kErrorLibre and not the
  // end of the text.
  EXPECT_EQ(LeerLibreTexto("'x'", a), kErrorLibre);
  std::string t = "4";
  LectorLibre l(t);  // the reader keeps no reference to the caller's text
  t = "9";
  l >> a;
  EXPECT_EQ(l.Terminar(), 0);
  EXPECT_EQ(a, 4);
}

// Units are closed after each case, so that the cases also run one after the other in one process.
class LectorLibreUnidad : public prueba::EnDirectorioTemporal {
 protected:
  // Closing comes before the base class's teardown, so that no unit has a file open by then.
  void TearDown() override {
    VaciarYCerrarTodas();
    EnDirectorioTemporal::TearDown();
  }
};

TEST_F(LectorLibreUnidad, RecordContinuesOverLinesAndRestOfLastLineIsPassedOver) {
  EscribirArchivo("datos", "1 2\n3 99 98\n4\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  int32_t a = 0, b = 0, c = 0, d = 0;
  EXPECT_EQ(LeerLibre(20, a, b, c), 0);
  EXPECT_EQ(NumeroRegistro(20), 2);
  EXPECT_EQ(LeerLibre(20, d), 0);  // 99 and 98 belonged to the record of the first read
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, 4);
}

TEST_F(LectorLibreUnidad, EmptyLinesAndLineEndsAroundCommas) {
  // An empty line has no values; a comma on the next line after a value is that value's
  // separator (the line end counts as a blank), while ",," across a line end is a null.
  EscribirArchivo("datos", "1\n\n   \n,2\n3,\n,4\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  // Only d starts with the marker, because it is the one that meets the null between "3," and
  // ",4".
  int32_t a = 0, b = 0, c = 0, d = kSinLeer, e = 0;
  EXPECT_EQ(LeerLibre(20, a, b, c, d, e), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(d, kSinLeer);
  EXPECT_EQ(e, 4);
}

TEST_F(LectorLibreUnidad, QuotedTextContinuesOnTheNextLine) {
  // Inside quotes the line end adds nothing, not even a blank, so the two parts join as "abcd".
  // The 5 after the closing quote is still found on the second line.
  EscribirArchivo("datos", "'ab\ncd' 5\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  std::string s;
  int32_t n = 0;
  EXPECT_EQ(LeerLibre(20, s, n), 0);
  EXPECT_EQ(s, "abcd");
  EXPECT_EQ(n, 5);
}

TEST_F(LectorLibreUnidad, SlashEndsTheRecordAndTheNextReadStartsOnANewOne) {
  // The 7 behind the slash is dropped with its line, so the second read gets 8 and not 7.
  EscribirArchivo("datos", "1 / 7\n8 9\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  int32_t a = 0, b = kSinLeer, c = 0;
  EXPECT_EQ(LeerLibre(20, a, b), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, kSinLeer);
  EXPECT_EQ(LeerLibre(20, c), 0);
  EXPECT_EQ(c, 8);
}

TEST_F(LectorLibreUnidad, RepeatsDoNotCarryIntoTheNextRead) {
  // The first read uses one of the three fives. The other two are lost with its record; if they
  // were carried over, b would be 5.
  EscribirArchivo("datos", "3*5\n9\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  int32_t a = 0, b = 0;
  EXPECT_EQ(LeerLibre(20, a), 0);
  EXPECT_EQ(LeerLibre(20, b), 0);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 9);
}

TEST_F(LectorLibreUnidad, ReadWithoutValuesPassesOverOneRecord) {
  // A read without variables does not parse the line it passes over, so the open quote in the
  // title cannot swallow the 7 below. After these two records a third such read finds the end of
  // the file.
  EscribirArchivo("datos", "title line 'unclosed\n7\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  int32_t a = 0;
  EXPECT_EQ(LeerLibre(20), 0);
  EXPECT_EQ(LeerLibre(20, a), 0);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(LeerLibre(20), -1);
}

TEST_F(LectorLibreUnidad, EndOfFileKeepsWhatWasRead) {
  // Carriage returns before the line ends are not part of a value, so "2" is still a valid
  // integer.
  EscribirArchivo("datos", "1 2\r\n\r\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  int32_t a = 0, b = 0, c = kSinLeer;
  // The file ends inside the record: a cut record, not an end of file.
  EXPECT_EQ(LeerLibre(20, a, b, c), kErrorRegistroCortado);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, kSinLeer);
  // Now no record is left to start on, which gives the plain -1 that a loop over records can stop
  // at.
  EXPECT_EQ(LeerLibre(20, c), -1);
  EXPECT_EQ(c, kSinLeer);
}

TEST_F(LectorLibreUnidad, EndOfFileInsideAQuotedText) {
  // The file ends before the closing quote, so the text is not stored in part. The status is -1
  // here, whereas the record cut short above had already delivered two values.
  EscribirArchivo("datos", "'abc\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  std::string s = "(kept)";
  EXPECT_EQ(LeerLibre(20, s), -1);
  EXPECT_EQ(s, "(kept)");
}

TEST_F(LectorLibreUnidad, TypeErrorInAFileLeavesTheVariable) {
  EscribirArchivo("datos", "1\n2.5 3\n");
  ASSERT_EQ(Abrir(20, "datos", "old"), 0);
  int32_t a = 0, b = kSinLeer;
  EXPECT_EQ(LeerLibre(20, a, b), kErrorLibre);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, kSinLeer);
}

}  // namespace
}  // namespace vorda::textio
