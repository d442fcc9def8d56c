/*
 * Checks how GrupoClave reads keyword groups such as "&PVORDA NZZ = 3 /" into bound variables,
 * from text in memory and from numbered units. The cases on PVORDA fill a Corrida with marker
 * values, bind its members through Grupo(), run a read and compare both what was given and what
 * must still hold its marker. A read returns 0 for a group taken up to its closer, -1 when no
 * further group of that name exists, and kErrorGrupo for a malformed one, with Error() and
 * LineaError() telling why and where. Unit cases write and open their file first.
 */
#include "common/textio/grupos.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/arreglo.h"
#include "common/textio/unidades.h"
#include "base/texto.h"
#include "support/fixture.h"

namespace vorda::textio {
namespace {

using prueba::EscribirArchivo;

// Storage of every kind a group binds, with values a read must not touch unless told to.
struct Corrida {
  int32_t NZZ = -1;
  int16_t NK = -1;
  float TVOBLI = -1.0f;
  double HRP = -1.0;
  // Marked over its full length, so that a kept text differs from one that was set and padded with
  // blanks.
  Texto<8> AVORDA{"????????"};
  Arreglo<double, 1, 100> FZZ;
  Arreglo<int32_t, 1, 100> JZZDM;
  Arreglo<int16_t, 0, 3> H;
  Arreglo<Texto<3>, 1, 20> ACN;
  // Bounds come in pairs, lower then upper: X is 3 by 2 and Y is 2 by 2 by 2.
  Arreglo<float, 1, 3, 1, 2> X;
  Arreglo<float, 1, 2, 1, 2, 1, 2> Y;
  int32_t TABLA[6] = {-1, -1, -1, -1, -1, -1};

  Corrida() {
    FZZ.Llenar(-1.0);
    JZZDM.Llenar(-1);
    H.Llenar(-1);
    ACN.Llenar("???");
    X.Llenar(-1.0f);
    Y.Llenar(-1.0f);
  }
  // The group writes straight into this object's members, so the Corrida has to outlive the group
  // made from it.
  GrupoClave Grupo() {
    GrupoClave g("PVORDA");
    // Con hands the group back, so bindings chain. The array types carry their own bounds, while
    // the plain C array TABLA needs them spelled out as {0, 5} to match its six elements.
    g.Con("NZZ", NZZ)
        .Con("NK", NK)
        .Con("TVOBLI", TVOBLI)
        .Con("HRP", HRP)
        .Con("AVORDA", AVORDA)
        .Con("FZZ", FZZ)
        .Con("JZZDM", JZZDM)
        .Con("H", H)
        .Con("ACN", ACN)
        .Con("X", X)
        .Con("Y", Y)
        .ConTabla("TABLA", TABLA, {{0, 5}});
    return g;
  }
};

TEST(GrupoClave, ScalarsOfEveryType) {
  Corrida c;
  GrupoClave g = c.Grupo();
  // Items may be parted by a comma or only by blanks, and the blanks around "=" are optional. The
  // exponent letter d is accepted as well as e.
  ASSERT_EQ(g.LeerTexto("&PVORDA NZZ = 3, NK=-7 TVOBLI=0.1 HRP=1d-3 AVORDA='CASO 1' /\n"), 0) << g.Error();
  EXPECT_EQ(c.NZZ, 3);
  EXPECT_EQ(c.NK, -7);
  EXPECT_EQ(c.TVOBLI, 0.1f);
  EXPECT_EQ(c.HRP, 1e-3);
  // Six characters were given for a length of eight, so two blanks are added.
  EXPECT_EQ(c.AVORDA.str(), "CASO 1  ");
  EXPECT_TRUE(g.Error().empty());
  EXPECT_EQ(c.FZZ(1), -1.0);  // not given: kept
}

TEST(GrupoClave, WholePartialAndIndexedArrays) {
  Corrida c;
  GrupoClave g = c.Grupo();
  // Values after a start index fill the following elements: JZZDM(3) = 7, 8 sets elements 3 and 4.
  // TABLA(4) = 1 2 sets the last two of 0..5.
  ASSERT_EQ(g.LeerTexto("&PVORDA FZZ = 0.5, 0.25, 0.125 JZZDM(3) = 7, 8 H(0) = 4, TABLA(4) = 1 2 /"), 0)
      << g.Error();
  EXPECT_EQ(c.FZZ(1), 0.5);
  EXPECT_EQ(c.FZZ(2), 0.25);
  EXPECT_EQ(c.FZZ(3), 0.125);
  EXPECT_EQ(c.FZZ(4), -1.0);
  EXPECT_EQ(c.JZZDM(2), -1);
  EXPECT_EQ(c.JZZDM(3), 7);
  EXPECT_EQ(c.JZZDM(4), 8);
  EXPECT_EQ(c.JZZDM(5), -1);
  EXPECT_EQ(c.H(0), 4);  // a lower bound of 0 is kept, not shifted
  EXPECT_EQ(c.H(1), -1);
  EXPECT_EQ(c.TABLA[4], 1);
  EXPECT_EQ(c.TABLA[5], 2);
  EXPECT_EQ(c.TABLA[3], -1);
}

TEST(GrupoClave, StartIndexOfSeveralDimensionsContinuesInStorageOrder) {
  Corrida c;
  GrupoClave g = c.Grupo();
  // X is stored as (1,1), (2,1), (3,1), (1,2) and so on, so three values from X(2,1) end in
  // X(1,2). Y(2,2,1) is the fourth of eight elements and is followed by Y(1,1,2). Naming Y a
  // second time goes back to an earlier element without disturbing the others.
  ASSERT_EQ(g.LeerTexto("&PVORDA X(2,1) = 1, 2, 3  Y(2,2,1) = 5, 6  Y(1,1,1)=4 /"), 0) << g.Error();
  EXPECT_EQ(c.X(1, 1), -1.0f);
  EXPECT_EQ(c.X(2, 1), 1.0f);
  EXPECT_EQ(c.X(3, 1), 2.0f);
  EXPECT_EQ(c.X(1, 2), 3.0f);  // the first index runs fastest
  EXPECT_EQ(c.X(2, 2), -1.0f);
  EXPECT_EQ(c.Y(1, 1, 1), 4.0f);
  EXPECT_EQ(c.Y(2, 1, 1), -1.0f);
  EXPECT_EQ(c.Y(2, 2, 1), 5.0f);
  EXPECT_EQ(c.Y(1, 1, 2), 6.0f);
  EXPECT_EQ(c.Y(2, 1, 2), -1.0f);
}

TEST(GrupoClave, RepeatCountsAndNulls) {
  Corrida c;
  GrupoClave g = c.Grupo();
  // JZZDM takes 1 in elements 1 to 3, skips 4 for the empty place and 5 and 6 for "2*", then puts
  // 9 in 7. The huge count of nulls on the scalar TVOBLI is no error, because only real values are
  // held against the size of an item.
  ASSERT_EQ(g.LeerTexto("&PVORDA JZZDM = 3*1, , 2*, 9  FZZ(99) = 2*0.5  NZZ = , NK = 3,, TVOBLI = 999999999* /"), 0)
      << g.Error();
  EXPECT_EQ(c.JZZDM(1), 1);
  EXPECT_EQ(c.JZZDM(3), 1);
  EXPECT_EQ(c.JZZDM(4), -1);  // the null between the commas
  EXPECT_EQ(c.JZZDM(5), -1);  // 2*: two nulls
  EXPECT_EQ(c.JZZDM(6), -1);
  EXPECT_EQ(c.JZZDM(7), 9);
  EXPECT_EQ(c.JZZDM(8), -1);
  EXPECT_EQ(c.FZZ(99), 0.5);
  EXPECT_EQ(c.FZZ(100), 0.5);
  EXPECT_EQ(c.NZZ, -1);  // a null value keeps the item
  EXPECT_EQ(c.NK, 3);    // a null past the end of a scalar changes nothing
  EXPECT_EQ(c.TVOBLI, -1.0f);
}

TEST(GrupoClave, QuotedAndBareTexts) {
  Corrida c;
  GrupoClave g = c.Grupo();
  // After ACN(5) the words DO and GN are values, but NZZ has "=" behind it and so starts the next
  // item. The slash and the comma inside the quotes of AVORDA neither close the group nor part
  // values.
  ASSERT_EQ(g.LeerTexto("&PVORDA ACN = 'DO', GN \"FUEL\" 'a''b'  ACN(5) = DO GN NZZ = 2\n"
                        " AVORDA = 'x / y, z' /"),
            0)
      << g.Error();
  EXPECT_EQ(c.ACN(1).str(), "DO ");
  EXPECT_EQ(c.ACN(2).str(), "GN ");
  EXPECT_EQ(c.ACN(3).str(), "FUE");  // cut to its length
  // A doubled quote inside a quoted text stands for one quote character.
  EXPECT_EQ(c.ACN(4).str(), "a'b");
  EXPECT_EQ(c.ACN(5).str(), "DO ");  // a bare text is a value unless "=" follows it
  EXPECT_EQ(c.ACN(6).str(), "GN ");
  EXPECT_EQ(c.ACN(7).str(), "???");
  EXPECT_EQ(c.NZZ, 2);
  EXPECT_EQ(c.AVORDA.str(), "x / y, z");
}

TEST(GrupoClave, NamesIgnoreLetterCase) {
  Corrida c;
  GrupoClave g = c.Grupo();
  ASSERT_EQ(g.LeerTexto("&pvorda fzz(2) = 1.5, nzz = 4, Acn(1) = 'x' &end"), 0) << g.Error();
  EXPECT_EQ(c.FZZ(2), 1.5);
  EXPECT_EQ(c.NZZ, 4);
  EXPECT_EQ(c.ACN(1).str(), "x  ");

  // Names bound in lower case are turned to upper case too, so the comparison works whichever side
  // was written in small letters, and Nombre() and Items() report the upper-case form.
  int32_t n = 0;
  GrupoClave minusculas("sitio");
  minusculas.Con("nteeva", n);
  ASSERT_EQ(minusculas.LeerTexto("&SITIO NTEEVA = 52 /"), 0) << minusculas.Error();
  EXPECT_EQ(n, 52);
  EXPECT_EQ(minusculas.Nombre(), "SITIO");
  EXPECT_EQ(minusculas.Items().at(0).nombre, "NTEEVA");
}

TEST(GrupoClave, ItemsAndValuesSpanLinesWithComments) {
  Corrida c;
  GrupoClave g = c.Grupo();
  // A "!" starts a comment that runs to the end of its line, even right behind a closing quote,
  // but inside quotes it is plain text. Value lists carry on over comments and empty lines until
  // the next name or the closer. What follows the closing slash is ignored, so NZZ stays 3.
  ASSERT_EQ(g.LeerTexto("&PVORDA   ! run parameters\n"
                        " NZZ = 3,   ! three series\n"
                        " FZZ = 0.5,\n"
                        "\n"
                        "       0.25, 0.25   TVOBLI = 1e-3 NK=2\n"
                        " AVORDA = 'A ! B'   ACN = DO, 'GN'!no blank before the comment\n"
                        "   FUE\n"
                        "/ NZZ = 99 after the closer\n"),
            0)
      << g.Error();
  EXPECT_EQ(c.NZZ, 3);
  EXPECT_EQ(c.FZZ(1), 0.5);
  EXPECT_EQ(c.FZZ(2), 0.25);
  EXPECT_EQ(c.FZZ(3), 0.25);
  EXPECT_EQ(c.FZZ(4), -1.0);
  EXPECT_EQ(c.TVOBLI, 1e-3f);
  EXPECT_EQ(c.NK, 2);
  EXPECT_EQ(c.AVORDA.str(), "A ! B   ");
  EXPECT_EQ(c.ACN(2).str(), "GN ");
  EXPECT_EQ(c.ACN(3).str(), "FUE");
}

TEST(GrupoClave, ClosersAndOpeners) {
  // Every text here sets NZZ to 2, so the rows differ only in how the group is opened, closed or
  // broken into lines.
  struct Caso {
    const char* nombre;
    const char* texto;
  } casos[] = {
      {"slash", "&PVORDA NZZ=2 /"},
      {"slash glued to the value", "&PVORDA NZZ=2/"},
      {"slash on its own line", "&PVORDA\n NZZ=2\n/\n"},
      {"&END", "&PVORDA NZZ=2 &END"},
      {"&end", "&PVORDA NZZ=2 &end"},
      {"&END on its own line", "&PVORDA\n NZZ=2\n&END\n"},
      {"$ opener and $END", "$PVORDA NZZ=2 $END"},
      {"line ends with carriage returns", "&PVORDA\r\n NZZ=2\r\n/\r\n"},
      {"opener after blanks", "   \t&PVORDA NZZ=2 /"},
  };
  for (const auto& k : casos) {
    Corrida c;
    GrupoClave g = c.Grupo();
    EXPECT_EQ(g.LeerTexto(k.texto), 0) << k.nombre << ": " << g.Error();
    EXPECT_EQ(c.NZZ, 2) << k.nombre;
  }
  // A group without items is still a complete read with status 0. "NZZ = /" gives a null, which
  // leaves the marker in place.
  for (const char* vacio : {"&PVORDA /", "&PVORDA/", "&PVORDA\n/", "&PVORDA NZZ = /"}) {
    Corrida c;
    GrupoClave g = c.Grupo();
    EXPECT_EQ(g.LeerTexto(vacio), 0) << vacio << ": " << g.Error();
    EXPECT_EQ(c.NZZ, -1) << vacio;
  }
}

TEST(GrupoClave, OtherGroupsArePassedOverWhole) {
  Corrida c;
  GrupoClave g = c.Grupo();
  // Slashes in quotes or comments do not close SYSTEM; the one after D = 2 does, and the PVORDA
  // behind it on that line is lost with the rest of the line. PVORDAX is a different name, and an
  // opener behind other text, as after "note", does not count. The NZZ inside CONNEX belongs to
  // that group, so the first match is the one with 5, and the read stops before the one with 4.
  ASSERT_EQ(g.LeerTexto("&SYSTEM A = 1, B = 'x / y'  ! a \"/\" in a comment / closes nothing\n"
                        "  C = 'it''s / still B' D = 2 /  &PVORDA NZZ = 9 /\n"
                        "&PVORDAX NZZ = 8 /\n"
                        " note &PVORDA NZZ = 7 /\n"
                        "&END\n"
                        "&CONNEX\n"
                        " NZZ = 6 &END\n"
                        "&PVORDA NZZ = 5 /\n"
                        "&PVORDA NZZ = 4 /\n"),
            0)
      << g.Error();
  EXPECT_EQ(c.NZZ, 5);
}

TEST(GrupoClave, NoGroupOfThisNameIsEndOfFileAndChangesNothing) {
  // An unclosed group of another name also counts as a plain end of file, and items without an
  // opener form no group. Error() stays empty, which sets this status apart from a malformed
  // group.
  for (const char* texto : {"", "\n\n", "&SYSTEM NZZ = 1 /\n", "&SYSTEM NZZ = 1\n", "NZZ = 1 /\n",
                            "&PVORDAS NZZ = 1 /\n"}) {
    Corrida c;
    GrupoClave g = c.Grupo();
    EXPECT_EQ(g.LeerTexto(texto), -1) << texto;
    EXPECT_EQ(c.NZZ, -1) << texto;
    EXPECT_TRUE(g.Error().empty()) << texto;
  }
}

TEST(GrupoClave, ErrorMessagesNameGroupItemAndLine) {
  // A message names the group, the item with its index and the line. For a bad value the index is
  // that of the element being filled: the third value of FZZ gives FZZ(3), and the line is the one
  // holding the value, not the one holding the name. For too many values the index is the starting
  // one, and the count is what fits from there: FZZ(99) in 1..100 leaves 2.
  struct Caso {
    const char* nombre;
    const char* texto;
    const char* error;
    int linea;
  } casos[] = {
      {"unknown item", "&PVORDA NZZ = 2\n FOO = 1 /", "PVORDA: item FOO: unknown item (line 2)", 2},
      {"index above the bound", "&PVORDA\n FZZ(101) = 1 /", "PVORDA: item FZZ(101): index outside 1..100 (line 2)", 2},
      {"index below a bound of 0", "&PVORDA H(-1) = 1 /", "PVORDA: item H(-1): index outside 0..3 (line 1)", 1},
      {"second index outside", "&PVORDA\n\n X(1, 3) = 1 /",
       "PVORDA: item X(1,3): index outside 1..2 in dimension 2 (line 3)", 3},
      {"too few indices", "&PVORDA X(1) = 1 /", "PVORDA: item X(1): 2 indices expected (line 1)", 1},
      {"too many indices", "&PVORDA FZZ(1,1) = 1 /", "PVORDA: item FZZ(1,1): 1 index expected (line 1)", 1},
      {"index on a scalar", "&PVORDA NZZ(1) = 1 /", "PVORDA: item NZZ(1): NZZ is not an array (line 1)", 1},
      {"index not a number", "&PVORDA FZZ(a) = 1 /", "PVORDA: item FZZ(a): malformed index (line 1)", 1},
      {"index range", "&PVORDA FZZ(2:3) = 1 /", "PVORDA: item FZZ(2:3): malformed index (line 1)", 1},
      {"decimal point in an integer", "&PVORDA NZZ = 1.5 /",
       "PVORDA: item NZZ: value \"1.5\" is not a 32-bit integer (line 1)", 1},
      {"16-bit range", "&PVORDA NK = 40000 /", "PVORDA: item NK: value \"40000\" is not a 16-bit integer (line 1)",
       1},
      {"bad real names its element", "&PVORDA\n FZZ = 0.5, 0.25,\n   x /",
       "PVORDA: item FZZ(3): value \"x\" is not a real number (line 3)", 3},
      {"bad real in two dimensions", "&PVORDA X(3,1) = 1, y /",
       "PVORDA: item X(1,2): value \"y\" is not a real number (line 1)", 1},
      {"quoted number", "&PVORDA TVOBLI = '0.5' /",
       "PVORDA: item TVOBLI: value \"'0.5'\" is not a real number (line 1)", 1},
      {"malformed repeat count", "&PVORDA JZZDM = 0*1 /",
       "PVORDA: item JZZDM(1): malformed value \"0*1\" (line 1)", 1},
      {"text glued to its quote", "&PVORDA AVORDA = 'ab'c /",
       "PVORDA: item AVORDA: malformed value \"'ab'c\" (line 1)", 1},
      {"missing =", "&PVORDA NZZ 3 /", "PVORDA: item NZZ: \"=\" expected (line 1)", 1},
      {"missing = after an index", "&PVORDA\n FZZ(2) 3 /", "PVORDA: item FZZ(2): \"=\" expected (line 2)", 2},
      {"more values than the array holds from its index", "&PVORDA FZZ(99) = 1, 2, 3 /",
       "PVORDA: item FZZ(99): more than 2 values (line 1)", 1},
      {"more values than a scalar holds", "&PVORDA NZZ = 1\n 2 /", "PVORDA: item NZZ: more than 1 value (line 2)",
       2},
      {"repeat beyond the array", "&PVORDA H = 5*0 /", "PVORDA: item H: more than 4 values (line 1)", 1},
      {"end of file inside the group", "&PVORDA\n NZZ = 2\n FZZ = 1,\n",
       "PVORDA: item FZZ: end of file before the end of the group (line 3)", 3},
      {"end of file after the opener", "&PVORDA\n",
       "PVORDA: end of file before the end of the group (line 1)", 1},
      {"end of file inside a quoted text", "&PVORDA AVORDA = 'abc\n\n",
       "PVORDA: item AVORDA: end of file before the end of the group (line 2)", 2},
      {"another group before the closer", "&PVORDA NZZ = 2\n&SYSTEM A = 1 /",
       "PVORDA: item NZZ: \"&SYSTEM\" before the end of the group (line 2)", 2},
      {"no item name", "&PVORDA 5 /", "PVORDA: \"5\" where an item name was expected (line 1)", 1},
  };
  for (const auto& k : casos) {
    Corrida c;
    GrupoClave g = c.Grupo();
    EXPECT_EQ(g.LeerTexto(k.texto), kErrorGrupo) << k.nombre;
    EXPECT_EQ(g.Error(), k.error) << k.nombre;
    // The line also comes as a number of its own and must agree with the one inside the message.
    EXPECT_EQ(g.LineaError(), k.linea) << k.nombre;
  }
}

TEST(GrupoClave, ValuesBeforeAnErrorAreKept) {
  Corrida c;
  GrupoClave g = c.Grupo();
  ASSERT_EQ(g.LeerTexto("&PVORDA\n"
                        " AVORDA = 'Caso base'\n"
                        " NZZ = 100,\n"
                        " JZZDM = 100*1,\n"
                        " FZZ = 100*1.0\n"
                        " ! weight of one series too many\n"
                        " FZZ(101) = 0.5\n"
                        " NK = 2 /\n"),
            kErrorGrupo);
  EXPECT_EQ(g.Error(), "PVORDA: item FZZ(101): index outside 1..100 (line 7)");
  EXPECT_EQ(c.AVORDA.str(), "Caso bas");
  EXPECT_EQ(c.NZZ, 100);
  EXPECT_EQ(c.JZZDM(100), 1);
  EXPECT_EQ(c.FZZ(100), 1.0);
  EXPECT_EQ(c.NK, -1);  // after the error nothing more is read

  Corrida d;
  GrupoClave h = d.Grupo();
  // Elements 98, 99 and 100 are stored before the fourth value is found to be one too many. A
  // failed read is therefore not undone, and callers cannot take the old values for granted.
  ASSERT_EQ(h.LeerTexto("&PVORDA FZZ(98) = 1, 2, 3, 4 /"), kErrorGrupo);
  EXPECT_EQ(d.FZZ(98), 1.0);
  EXPECT_EQ(d.FZZ(100), 3.0);
}

// Units are closed after each case, so that the cases also run one after the other in one process.
class GrupoClaveUnidad : public prueba::EnDirectorioTemporal {
 protected:
  // Units are closed before the base class's teardown, so none still holds a file open when that
  // runs.
  void TearDown() override {
    VaciarYCerrarTodas();
    EnDirectorioTemporal::TearDown();
  }
};

TEST_F(GrupoClaveUnidad, RepeatedGroupIsReadUntilEndOfFile) {
  EscribirArchivo("pgenhy",
                  "! hydro sites and plants\n"
                  "&SITIO ASH = 'PIE', ASHAVA = 'CHO' /\n"
                  "&USINA AHY = 'PIE', ASHHY1 = 'PIE' /\n"
                  "&SITIO ASH = 'CHO'\n"
                  "       ASHAVA = 'PBA' /\n"
                  "&USINA AHY = 'CHO' &END\n"
                  "&SITIO ASH='PBA' / &SITIO ASH='XXX' / the rest of the line is passed over\n"
                  "&USINA AHY = 'PBA' /\n");
  ASSERT_EQ(Abrir(60, "pgenhy", "old"), 0);
  Texto<3> ash, ashava;
  GrupoClave sitio("SITIO");
  sitio.Con("ASH", ash).Con("ASHAVA", ashava);
  std::vector<std::pair<std::string, std::string>> leidos;
  // Three groups need four reads, the last one returning -1. The limit of ten ends the loop even
  // if that status never came.
  for (int vuelta = 0; vuelta < 10; ++vuelta) {
    // A read leaves items it is not given, so without this reset the third group, which has no
    // ASHAVA, would show 'PBA' from the second.
    ash = "???";  // the defaults before every read
    ashava = "???";
    const int st = sitio.Leer(60);
    if (st != 0) {
      EXPECT_EQ(st, -1) << sitio.Error();
      break;
    }
    leidos.emplace_back(ash.str(), ashava.str());
  }
  const std::vector<std::pair<std::string, std::string>> esperados = {
      {"PIE", "CHO"}, {"CHO", "PBA"}, {"PBA", "???"}};
  EXPECT_EQ(leidos, esperados);
  ash = "ZZZ";
  EXPECT_EQ(sitio.Leer(60), -1);  // nothing changes at the end
  EXPECT_EQ(ash.str(), "ZZZ");

  // The other group of the same file, after a rewind.
  Texto<3> ahy;
  GrupoClave usina("USINA");
  usina.Con("AHY", ahy);
  // An item without a binding is an error, so ASHHY1 has to be bound although its value is not
  // looked at.
  Texto<6> basura;
  usina.Con("ASHHY1", basura);
  // The reads of SITIO left the unit at its end; without going back the first read of USINA would
  // return -1.
  ASSERT_EQ(Rebobinar(60), 0);
  std::vector<std::string> plantas;
  while (usina.Leer(60) == 0) plantas.push_back(ahy.str());
  EXPECT_EQ(plantas, (std::vector<std::string>{"PIE", "CHO", "PBA"}));
}

TEST_F(GrupoClaveUnidad, LineNumbersCountFromTheStartOfTheFile) {
  EscribirArchivo("pgenhy",
                  "header text\n"
                  "&SITIO ASH='AAA' /\n"
                  "&USINA AHY='X',\n"
                  "  QMAX=5 /\n"
                  "&SITIO\n"
                  " ASH = 'BBB',\n"
                  " NTEEVA = 1.5 /\n");
  ASSERT_EQ(Abrir(60, "pgenhy", "old"), 0);
  Texto<3> ash;
  int32_t nteeva = 0;
  GrupoClave sitio("SITIO");
  sitio.Con("ASH", ash).Con("NTEEVA", nteeva);
  ASSERT_EQ(sitio.Leer(60), 0) << sitio.Error();
  EXPECT_EQ(ash.str(), "AAA");
  EXPECT_EQ(sitio.Leer(60), kErrorGrupo);
  EXPECT_EQ(sitio.Error(), "SITIO: item NTEEVA: value \"1.5\" is not a 32-bit integer (line 7)");
  EXPECT_EQ(sitio.LineaError(), 7);
  EXPECT_EQ(ash.str(), "BBB");
  EXPECT_EQ(nteeva, 0);
}

TEST_F(GrupoClaveUnidad, EndOfFileInsideTheGroupIsAnError) {
  EscribirArchivo("pvorda", "\n&PVORDA NZZ = 2,\n FZZ = 0.5\n");
  ASSERT_EQ(Abrir(90, "pvorda", "old"), 0);
  Corrida c;
  GrupoClave g = c.Grupo();
  EXPECT_EQ(g.Leer(90), kErrorGrupo);
  EXPECT_EQ(g.Error(), "PVORDA: item FZZ: end of file before the end of the group (line 3)");
  EXPECT_EQ(c.NZZ, 2);
  EXPECT_EQ(c.FZZ(1), 0.5);
}

}  // namespace
}  // namespace vorda::textio
