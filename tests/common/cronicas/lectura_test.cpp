/*
 * Feeds hand-written files to the chronicle readers and checks values, messages and state. Layout
 * A readers fill the shared cabeceraCronica and remember in primero and ultimo the years they
 * hold; layout B readers fill the caller's header and go to the file at each call. A test builds
 * text with Cabecera or a Bloque function, opens it on unit 70 with Entrada and then reads.
 * Reading moves forward through the file, so the order of the years asked for matters.
 * EstadoLecturaCronica carries the outcome between calls: 1 after a missing year, or 3 if the
 * caller had set it to 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/arreglo.h"
#include "common/cronicas.h"
#include "common/textio/unidades.h"
#include "cronicas_prueba.h"

namespace vorda {
namespace {

using prueba::Cabecera;
using prueba::Lineas;

// A layout-A block of one series: `entidades` key lines ("COD" in columns 1-3), each followed
// by its data lines.
std::string BloqueA(const std::string& lineaAnio, const std::string& formato, int p1,
                    const std::vector<std::pair<std::string, std::vector<std::string>>>& entidades) {
  // The number of entities becomes parameter 2, and parameter 3 is 1. p1 is written as given and
  // not compared with the data lines, so a test can make the two disagree.
  std::string s = Cabecera(lineaAnio, formato, p1, static_cast<int>(entidades.size()), 1) + "  1 <=== ALEA\n";
  for (const auto& [codigo, lineas] : entidades) {
    s += codigo + " <=== LAC\n";
    for (const auto& l : lineas) s += l + "\n";
  }
  return s;
}

// A block of one lake and three values per year: the year's digits tell the blocks apart.
std::string BloqueAnio(int primero, int ultimo = 0) {
  // BloqueAnio(2020, 2024) has the year line "2020 2024" and the values 20, 21 and 22. With ultimo
  // at 0 the line holds just the first year.
  std::string anio = std::to_string(primero);
  if (ultimo) anio += " " + std::to_string(ultimo);
  const int k = primero % 100;
  return BloqueA(anio, "(12(F6.0))", 3,
                 {{"L01", {prueba::F60(k) + prueba::F60(k + 1) + prueba::F60(k + 2)}}});
}

// Holds the table and the memory of a two-dimensional layout A reader, so that successive calls in
// a test continue from the same state.
class LecturaCronica : public prueba::ConLog {
 protected:
  Arreglo<float, 1, 53, 1, 10> V;
  Arreglo<Texto<3>, 1, 10> codigos;
  int32_t p1 = 0, p2 = 0;
  // The years in memory. The span -1 to -1 contains none of the years the tests ask for, so the
  // first call reads from the file.
  int32_t primero = -1, ultimo = -1;

  // anio is a copy here, so the year that the reader hands back for year 0 is lost. Tests that
  // check it call LeerCronica directly.
  void Leer(int32_t anio) { LeerCronica(70, anio, V, p1, p2, 53, 10, 1.0f, codigos, primero, ultimo); }
};

TEST_F(LecturaCronica, ReadsForwardOneBlockPerYearAndKeepsAYearInMemory) {
  Entrada("vslmax", BloqueAnio(2020) + BloqueAnio(2021) + BloqueAnio(2022));
  const int bloque = 21 + 1 + 2;  // header, series key line, one entity of one data line
  for (int anio = 2020; anio <= 2022; ++anio) {
    Leer(anio);
    // A block is 24 lines, so the unit stands at record 24, 48 and 72 after the three years: one
    // block is consumed per call.
    EXPECT_EQ(textio::NumeroRegistro(70), (anio - 2019) * bloque);
    EXPECT_EQ(primero, anio);
    EXPECT_EQ(ultimo, anio);
    EXPECT_EQ(V(1, 1), static_cast<float>(anio % 100));
    EXPECT_EQ(V(3, 1), static_cast<float>(anio % 100 + 2));
    if (anio == 2021) {
      // Marks a cell of the table. If the second call read again, or stored again, the mark would
      // be replaced by 21.
      V(1, 1) = -5.0f;
      Leer(2021);  // already in memory: nothing is read
      EXPECT_EQ(textio::NumeroRegistro(70), 2 * bloque);
      EXPECT_EQ(V(1, 1), -5.0f);
    }
  }
  EXPECT_EQ(p1, 3);
  EXPECT_EQ(p2, 1);
  EXPECT_EQ(codigos(1), "L01");
  EXPECT_EQ(EstadoLecturaCronica, 0);
  // The header of the last block read stays in the shared record, the title count aside.
  cabeceraCronica.NumeroTitulos = 5;
  EXPECT_EQ(cabeceraCronica.Titulos(8), "TITULO 8");
  EXPECT_EQ(cabeceraCronica.NombresParametros(2), "LAC");
  EXPECT_EQ(cabeceraCronica.FormatoLectura, "(12(F6.0))");
  EXPECT_EQ(cabeceraCronica.NumeroTitulos, 5);
}

TEST_F(LecturaCronica, YearLineGivesARangeOfYears) {
  struct Caso {
    const char* nombre;
    const char* linea;
    int primero, ultimo;
  };
  // The first year is taken from columns 1 to 4 and the last from 6 to 9, with blanks ignored: "
  // 20  2 24" gives " 20 " and "2 24", hence 20 and 224. A last year below the first is replaced
  // by it, so 203 becomes 2020.
  const Caso casos[] = {
      {"range", "2020 2024", 2020, 2024},
      {"single", "2020", 2020, 2020},
      {"last below first", "2020 2010", 2020, 2020},
      {"column 5 ignored", "2020X2024", 2020, 2024},
      {"a short last year", "2020 203", 2020, 2020},
      {"blanks inside the fields", " 20  2 24", 20, 224},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Entrada("vslmax", BloqueA(c.linea, "(12(F6.0))", 1, {{"L01", {"    7."}}}));
    // Forgets the previous case's years, so that the call depends on the newly opened file alone.
    primero = ultimo = -1;
    Leer(0);
    EXPECT_EQ(primero, c.primero);
    EXPECT_EQ(ultimo, c.ultimo);
    textio::Cerrar(70);
  }
}

TEST_F(LecturaCronica, ARangeServesEveryYearAndAYearBeyondItIsReportedMissing) {
  testing::internal::CaptureStdout();
  // The block of 2015 comes first so that the request for 2020 also has to pass over a block that
  // does not match.
  Entrada("vslmax", BloqueAnio(2015) + BloqueAnio(2020, 2024));
  Leer(2020);
  const int lineas = textio::NumeroRegistro(70);
  for (int anio = 2021; anio <= 2024; ++anio) Leer(anio);
  // The record number has not moved, so 2021 to 2024 were served from memory.
  EXPECT_EQ(textio::NumeroRegistro(70), lineas);
  EXPECT_EQ(primero, 2020);
  EXPECT_EQ(ultimo, 2024);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  testing::internal::CaptureStdout();
  // 2025 lies outside 2020 to 2024, so the reader searches on, meets the end of the file and
  // reports the year without touching the table.
  Leer(2025);
  const std::vector<std::string> mensaje{" ERREUR EN LECTURE - ANNEE NON RECENSEE", " FICHIER NO        :   70",
                                         " ANNEE   NO        : 2025"};
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
  EXPECT_EQ(EstadoLecturaCronica, 1);
  EXPECT_EQ(V(1, 1), 20.0f);  // the last block read stays
  EXPECT_EQ(primero, 2020);
  EXPECT_EQ(ultimo, 2024);
  EXPECT_EQ(Log(), mensaje);  // straight to the log, without an error note
}

TEST_F(LecturaCronica, AnEarlierYearIsNotFoundBecauseReadersNeverGoBack) {
  testing::internal::CaptureStdout();
  Entrada("vslmax", BloqueAnio(2020) + BloqueAnio(2021) + BloqueAnio(2022));
  Leer(2021);
  Leer(2019);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(" ANNEE   NO        : 2019\n"), std::string::npos);
  EXPECT_EQ(EstadoLecturaCronica, 1);
  // The search for 2019 went through the block of 2022 and loaded it. The table and the years in
  // memory therefore describe 2022, the last block read, and not the 2021 asked for before.
  EXPECT_EQ(V(1, 1), 22.0f);
  EXPECT_EQ(primero, 2022);
}

TEST_F(LecturaCronica, StateTwoSilencesAMissingYearAndAReadBlockResetsTheState) {
  testing::internal::CaptureStdout();
  Entrada("vslmax", BloqueAnio(2020));
  // State 2 is set by the caller to accept a missing year in silence. The outcome is still visible
  // afterwards, because the state goes to 3.
  EstadoLecturaCronica = 2;
  Leer(2020);
  EXPECT_EQ(EstadoLecturaCronica, 2);  // not reset while it holds 2
  Leer(2021);
  EXPECT_EQ(EstadoLecturaCronica, 3);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  textio::Cerrar(70);
  Entrada("qhlmin", BloqueAnio(2020));
  // Needed because the new file holds the same year: with 2020 still in memory the next call would
  // be served from there, unit 70 would stay unread and the state would remain 3.
  primero = ultimo = -1;
  testing::internal::CaptureStdout();
  Leer(2020);
  // The state was 3 on entry, and a block read with success sets it back to 0. The next missing
  // year is therefore reported again.
  EXPECT_EQ(EstadoLecturaCronica, 0);
  Leer(2021);
  EXPECT_EQ(EstadoLecturaCronica, 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("ANNEE NON RECENSEE"), std::string::npos);
}

TEST_F(LecturaCronica, YearZeroTakesTheNextBlock) {
  Entrada("vslmax", BloqueAnio(2020, 2021) + BloqueAnio(2030));
  int32_t anio = 0;
  LeerCronica(70, anio, V, p1, p2, 53, 10, 1.0f, codigos, primero, ultimo);
  EXPECT_EQ(anio, 2020);
  EXPECT_EQ(ultimo, 2021);
  // Zero is outside the years 2020 to 2021 in memory, so the reader goes on to the following
  // block.
  anio = 0;
  LeerCronica(70, anio, V, p1, p2, 53, 10, 1.0f, codigos, primero, ultimo);
  EXPECT_EQ(anio, 2030);
  EXPECT_EQ(V(1, 1), 30.0f);
}

TEST_F(LecturaCronica, ExpectedParametersAreTakenOrCheckedAndTheBlockIsReadAllTheSame) {
  testing::internal::CaptureStdout();
  // 53 values at 12 per line take five lines. The first holds a 9 and the other four are empty,
  // which reads as zeros.
  std::vector<std::string> datos53{std::string(), std::string(), std::string(), std::string(), std::string()};
  datos53[0] = prueba::F60(9);
  Entrada("vslmax", BloqueA("2020", "(12(F6.0))", 53, {{"L01", datos53}, {"L02", datos53}}));
  // A nonzero parameter is an expected value: 52 differs from the 53 in the file and is reported,
  // yet the caller keeps it. The zero in p2 means unknown, and it is filled with the 2 entities of
  // the block.
  p1 = 52;
  p2 = 0;
  Leer(2020);
  EXPECT_EQ(p1, 52);  // a differing expected value is kept
  EXPECT_EQ(p2, 2);
  EXPECT_EQ(V(1, 2), 9.0f);
  const std::vector<std::string> mensaje{" ERREUR EN LECTURE - INCOHERENCE DES PARAMETRES",
                                         " PARAMETRE NO      :    1",
                                         " FICHIER NO        :   70",
                                         " ANNEE   NO        : 2020",
                                         " VALEUR INITIALE   :   52",
                                         " VALEUR LUE        :   53"};
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
  EXPECT_EQ(Log(), mensaje);
}

TEST_F(LecturaCronica, ALayoutRepeatsOverLinesAndShortLinesReadAsBlanks) {
  std::vector<std::string> lineas;
  for (int desde = 1; desde <= 53; desde += 12) {
    std::string l;
    for (int j = desde; j <= 53 && j < desde + 12; ++j) l += prueba::F60(j);
    lineas.push_back(l);
  }
  lineas[1] = lineas[1].substr(0, 24);  // values 13 to 16 only
  // Four lines of 12 values come before L02's fifth line, so its "12" is value 49. It stands at
  // the left of its six characters, and the blanks after it do not count as zeros.
  Entrada("vslmax", BloqueA("2020", "(12(F6.0))", 53, {{"L01", lineas}, {"L02", {"  1.5", "", "", "", "12"}}}));
  // With -1 beforehand, a 0 below shows that the reader stored a zero for a blank field instead of
  // skipping it.
  V.Llenar(-1.0f);
  Leer(2020);
  EXPECT_EQ(V(12, 1), 12.0f);
  EXPECT_EQ(V(16, 1), 16.0f);
  for (int j = 17; j <= 24; ++j) EXPECT_EQ(V(j, 1), 0.0f) << j;
  EXPECT_EQ(V(25, 1), 25.0f);
  EXPECT_EQ(V(53, 1), 53.0f);
  EXPECT_EQ(V(1, 2), 1.5f);
  EXPECT_EQ(V(49, 2), 12.0f);  // no point: the last 0 digits are decimals
  EXPECT_EQ(codigos(2), "L02");
}

TEST_F(LecturaCronica, NoValuesStillTakeOneDataLinePerEntity) {
  // The empty line after each key belongs to the block. If the reader did not consume it, the next
  // key would be taken from the wrong line and the block of 2021 would be out of step.
  Entrada("vslmax", BloqueA("2020", "(12(F6.0))", 0, {{"L01", {""}}, {"L02", {""}}}) + BloqueAnio(2021));
  V.Llenar(-1.0f);
  Leer(2020);
  EXPECT_EQ(p1, 0);
  EXPECT_EQ(codigos(2), "L02");
  EXPECT_EQ(V(1, 1), -1.0f);
  // Back to zero so that the counts come from the new block. p2 would otherwise be 2 and be
  // checked against the single entity of 2021.
  p1 = p2 = 0;
  Leer(2021);
  EXPECT_EQ(V(1, 1), 21.0f);
}

// Covers the integer reader, whose table and messages differ from those of the real-valued ones.
class LecturaEntera : public prueba::ConLog {};

TEST_F(LecturaEntera, KeepsTheIntegerPartOfValueTimesFactorAndWritesWithoutLeadingBlank) {
  Entrada("ntuent", BloqueA("2020", "(12I6)", 4, {{"U01", {"     7    -7     1     0"}}}));
  Arreglo<int32_t, 1, 52, 1, 5> N;
  Arreglo<Texto<3>, 1, 5> codigos;
  // A first year above the last is an empty span, so 2020 is not taken as already in memory and
  // the file is read.
  int32_t p1 = 0, p2 = 0, primero = 2020, ultimo = 2019, anio = 2020;
  LeerCronicaEntera(70, anio, N, p1, p2, 52, 5, 0.5f, codigos, primero, ultimo);
  // The product loses its fraction toward zero: 7 * 0.5 = 3.5 gives 3, -3.5 gives -3 and 0.5 gives
  // 0.
  EXPECT_EQ(N(1, 1), 3);
  EXPECT_EQ(N(2, 1), -3);
  EXPECT_EQ(N(3, 1), 0);
  EXPECT_EQ(codigos(1), "U01");

  testing::internal::CaptureStdout();
  anio = 2021;
  LeerCronicaEntera(70, anio, N, p1, p2, 52, 5, 0.5f, codigos, primero, ultimo);
  const std::vector<std::string> mensaje{"ERREUR EN LECTURE - ANNEE NON RECENSEE", "FICHIER NO        :   70",
                                         "ANNEE   NO        : 2021"};
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
  EXPECT_EQ(Log(), mensaje);
}

// ---- Three-dimensional layout A

std::string Bloque3D(const std::string& anio, const std::vector<std::vector<std::string>>& codigosPorSerie) {
  // The counts come from the shape of the argument, with parameter 2 taken from the first series,
  // so the series must list equally many codes.
  const int p3 = static_cast<int>(codigosPorSerie.size());
  const int p2 = static_cast<int>(codigosPorSerie[0].size());
  std::string s = Cabecera(anio, "(8E10.3)", 2, p2, p3);
  for (int c = 1; c <= p3; ++c) {
    s += "  " + std::to_string(c) + " <=== ALEA\n";
    for (int e = 1; e <= p2; ++e) {
      // The two values of an entity are base + 1 and base + 2. For series 1 and entity 1 the line
      // is " 0.111E+03 0.112E+03", read as 111 and 112 in fields of 10.
      const int base = 100 * c + 10 * e;
      s += codigosPorSerie[c - 1][e - 1] + " <=== LAC\n" + " 0." + std::to_string(base + 1) + "E+03 0." +
           std::to_string(base + 2) + "E+03\n";
    }
  }
  return s;
}

// The table is indexed from 0 in its first and last dimension, while the file numbers values and
// series from 1.
class Lectura3D : public prueba::ConLog {
 protected:
  Arreglo<float, 0, 52, 1, 10, 0, 100> V;
  Arreglo<Texto<3>, 1, 10> codigos;
  int32_t p1 = 0, p2 = 0, p3 = 0, primero = -1, ultimo = -1;
  // The limits default to the real size of V. A test passes smaller ones to act as a caller whose
  // table is too small.
  void Leer(int32_t anio, int32_t L1 = 53, int32_t L2 = 10, int32_t L3 = 101) {
    LeerCronica3D(70, anio, V, p1, p2, p3, L1, L2, L3, 1.0f, codigos, primero, ultimo);
  }
};

TEST_F(Lectura3D, CodesOfLaterSeriesAreComparedAndValuesStoredByPosition) {
  testing::internal::CaptureStdout();
  // The second series swaps BBB and CCC. The codes kept are those of the first series, so both
  // positions of the second are reported, but their values are still stored where they stand.
  Entrada("vsl", Bloque3D("2020", {{"AAA", "BBB", "CCC"}, {"AAA", "CCC", "BBB"}}));
  Leer(2020);
  EXPECT_EQ(p1, 2);
  EXPECT_EQ(p2, 3);
  EXPECT_EQ(p3, 2);
  EXPECT_EQ(codigos(2), "BBB");
  EXPECT_EQ(codigos(3), "CCC");
  // V(j, e, c) of the table is element (j, e, c - 1) of the (0:52, 1:10, 0:100) array.
  EXPECT_EQ(V(0, 1, 0), 111.0f);
  EXPECT_EQ(V(1, 3, 0), 132.0f);
  // 100 * 2 + 10 * 2 + 1 = 221 was written under the code CCC, yet it lands in position 2, whose
  // stored code is BBB.
  EXPECT_EQ(V(0, 2, 1), 221.0f);  // series 2, position 2 (code CCC)
  auto bloque = [](const char* leido, const char* esperado) {
    return std::vector<std::string>{" ERREUR EN LECTURE - INCOHERENCE DES NOMS ",
                                    " NUMERO D UNITE LOGIQUE :   70",
                                    " ANNEE LUE              : 2020",
                                    " NUMERO DE CHRONIQUE    :    2",
                                    std::string(" NOM LU                 : ") + leido,
                                    std::string(" NOM ATTENDU            : ") + esperado};
  };
  auto esperado = bloque("CCC", "BBB");
  const auto segundo = bloque("BBB", "CCC");
  esperado.insert(esperado.end(), segundo.begin(), segundo.end());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(esperado));
  auto log = esperado;
  // The two messages take 6 lines each, so the first note goes in at index 6 and the second at the
  // end.
  log.insert(log.begin() + 6, " ERROR EN GENHY");  // the error note after each block
  log.push_back(" ERROR EN GENHY");
  EXPECT_EQ(Log(), log);
}

TEST_F(Lectura3D, TooSmallATableIsReportedAndNothingIsStoredBeyondIt) {
  testing::internal::CaptureStdout();
  Entrada("vsl", Bloque3D("2020", {{"AAA", "BBB", "CCC"}, {"AAA", "BBB", "CCC"}}) +
                     Bloque3D("2021", {{"AAA", "BBB", "CCC"}}));
  V.Llenar(-1.0f);
  Leer(2020, 1, 2, 1);  // one value, two lakes, one series
  const std::vector<std::string> mensaje{" ERREUR EN LECTURE - DIMENSIONNEMENT INSUFFISANT",
                                         " FICHIER NO        :   70",
                                         " ANNEE   NO        : 2020",
                                         " PARAMETRE 1       :    2 DIMENSION 1   :    1",
                                         " PARAMETRE 2       :    3 DIMENSION 2   :    2",
                                         " PARAMETRE 3       :    2 DIMENSION 3   :    1",
                                         " MODIFIER LES PARAMETRES OU LES DIMENSIONS"};
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
  // With L1 = 1 and L2 = 2 the table is the first two elements of the array.
  EXPECT_EQ(V(0, 1, 0), 111.0f);
  // The first value of lake 2 is 100 + 20 + 1 = 121. With one value per lake it is stored right
  // after the 111, in the element that V itself calls (1, 1, 0).
  EXPECT_EQ(V(1, 1, 0), 121.0f);
  // The rest of the storage must keep its mark, which shows that the second value of a lake, the
  // third lake and the second series were dropped.
  for (int k = 2; k < 53 * 10 * 101; ++k) ASSERT_EQ(V.data()[k], -1.0f) << k;
  // The file stays in step: the next block reads whole.
  p1 = p2 = p3 = 0;
  Leer(2021);
  EXPECT_EQ(V(1, 3, 0), 132.0f);
  // The log holds the first call's message and one error note, so the second call added nothing to
  // it.
  auto log = mensaje;
  log.push_back(" ERROR EN GENHY");
  EXPECT_EQ(Log(), log);
}

TEST_F(LecturaCronica, TwoDimensionalDimensionMessageGivesTheBlocksYears) {
  testing::internal::CaptureStdout();
  Entrada("vslmax", BloqueAnio(2020, 2022));
  Arreglo<float, 1, 2, 1, 1> chica;
  // 2021 lies inside the block's range. The message names the years of the block, 2020 and 2022,
  // instead of the year asked for.
  int32_t anio = 2021;
  LeerCronica(70, anio, chica, p1, p2, 2, 1, 1.0f, codigos, primero, ultimo);
  const std::vector<std::string> mensaje{" ERREUR EN LECTURE - DIMENSIONNEMENT INSUFFISANT",
                                         " FICHIER NO        :   70",
                                         " DE L ANNEE NO     : 2020",
                                         " A L ANNEE NO      : 2022",
                                         " PARAMETRE 1       :    3 DIMENSION 1   :    2",
                                         " PARAMETRE 2       :    1 DIMENSION 2   :    1",
                                         " MODIFIER LES PARAMETRES OU LES DIMENSIONS"};
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
  EXPECT_EQ(chica(1, 1), 20.0f);
  // The table holds two values of one entity, so 20 and 21 are kept and the third, 22, is read but
  // not stored.
  EXPECT_EQ(chica(2, 1), 21.0f);
}

// ---- Damaged files

TEST_F(LecturaCronica, AFileEndingInsideABlockIsReportedAsAMissingYearAndKeepsWhatWasRead) {
  struct Caso {
    const char* nombre;
    int lineas;  // lines of the second block that the file holds
    int estadoAntes, estadoDespues;
    int lineaFaltante;
    bool datosDelSegundo;
  };
  // The first block takes 24 lines, so a file with n lines of the second ends at 24 + n, and the
  // line reported is the next one: 24 + 5 + 1 = 30 in the first case.
  const Caso casos[] = {
      {"inside the titles", 5, 0, 1, 24 + 6, false},
      {"before the data", 21, 0, 1, 24 + 22, false},
      {"inside the data, under state 2", 24, 2, 3, 24 + 25, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // 13 values need two data lines: 72 digits make twelve fields of 111111, and the 13th value
    // stands alone. The whole block is 25 lines, so the last case lacks exactly that second line.
    const std::string segundo = BloqueA("2021", "(12(F6.0))", 13, {{"L01", {std::string(72, '1'), "    2."}}});
    std::string corto;
    std::size_t pos = 0;
    // Each step moves pos just past the next newline, so after c.lineas steps it marks the end of
    // that many whole lines.
    for (int k = 0; k < c.lineas; ++k) pos = segundo.find('\n', pos) + 1;
    corto = segundo.substr(0, pos);
    Entrada("vslmax", BloqueAnio(2020) + corto);
    primero = ultimo = -1;
    Leer(2020);
    testing::internal::CaptureStdout();
    // State 2 silences a year that is not found, but not a block cut short: the third case still
    // expects the full message, and the state goes on to 3.
    EstadoLecturaCronica = c.estadoAntes;
    Leer(2021);
    const std::vector<std::string> mensaje{" ERREUR EN LECTURE - FIN DE FICHIER DANS UN BLOC",
                                           " FICHIER NO        :   70",
                                           " NOM DU FICHIER    : vslmax",
                                           " ANNEE   NO        : 2021",
                                           " LIGNE NO          : " + prueba::Derecha(std::to_string(c.lineaFaltante), 8)};
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
    EXPECT_EQ(EstadoLecturaCronica, c.estadoDespues);
    if (c.datosDelSegundo) {
      // Once its data are being read, the table belongs to 2021 although the block is incomplete.
      // In the other cases the file ends before the data and the values of 2020 stay.
      EXPECT_EQ(primero, 2021);
      EXPECT_EQ(V(12, 1), 111111.0f);  // the line that was read is kept
    } else {
      EXPECT_EQ(V(1, 1), 20.0f);
    }
    textio::Cerrar(70);
  }
}

TEST_F(LecturaCronica, AnUnreadableFieldReadsAsZeroWithTheRestOfItsEntity) {
  testing::internal::CaptureStdout();
  // Asterisks cannot be read as a number. The 3 after them could, but it is given up as well,
  // together with the 13 and 14 on the entity's second line.
  const std::string l1 = prueba::F60(1) + "******" + prueba::F60(3) + std::string(54, ' ');
  Entrada("vslmax", BloqueA("2020", "(12(F6.0))", 14, {{"L01", {l1, "   13.   14."}}, {"L02", {"    5.", "    6."}}}));
  // The mark tells a value set to 0 from one that the reader left alone.
  V.Llenar(-1.0f);
  Leer(2020);
  EXPECT_EQ(V(1, 1), 1.0f);
  for (int j = 2; j <= 14; ++j) EXPECT_EQ(V(j, 1), 0.0f) << j;
  EXPECT_EQ(V(1, 2), 5.0f);  // the next entity is read from its own key line
  EXPECT_EQ(V(13, 2), 6.0f);
  EXPECT_EQ(codigos(2), "L02");
  const std::vector<std::string> mensaje{" ERREUR EN LECTURE - VALEUR NON NUMERIQUE",
                                         " FICHIER NO        :   70",
                                         " NOM DU FICHIER    : vslmax",
                                         " ANNEE   NO        : 2020",
                                         " LIGNE NO          :       24",
                                         " VALEUR NO         :        2",
                                         " CETTE VALEUR ET LES SUIVANTES DE L ENTITE SONT MISES A 0"};
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
  auto log = mensaje;
  log.push_back(" ERROR EN GENHY");
  EXPECT_EQ(Log(), log);
}

TEST_F(LecturaCronica, AnUnreadableParameterReadsAsZero) {
  testing::internal::CaptureStdout();
  std::string texto = BloqueAnio(2020);
  // Searching for the name together with its value finds the header lines and not the series key,
  // which also contains ALEA. The 6 skips the newline, the four letters and the second newline, so
  // the replacement falls on the 1.
  const std::size_t p3 = texto.find("\nALEA\n1\n") + 6;
  texto.replace(p3, 1, "UN");  // parameter 3, on line 20, which a two-dimensional reader does not use
  Entrada("vslmax", texto);
  // The bad field is reported and taken as 0, and the block is read to its end: the third value is
  // 22.
  Leer(2020);
  EXPECT_EQ(V(3, 1), 22.0f);
  const std::vector<std::string> mensaje{" ERREUR EN LECTURE - VALEUR NON NUMERIQUE",
                                         " FICHIER NO        :   70",
                                         " NOM DU FICHIER    : vslmax",
                                         " ANNEE   NO        : 2020",
                                         " LIGNE NO          :       20",
                                         " VALEUR MISE A 0"};
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
}

TEST_F(LecturaCronica, ABlockWhoseLayoutCannotCarryItsValuesIsPassedOver) {
  struct Caso {
    const char* nombre;
    const char* formato;
  };
  // Four ways in which a layout can fail to deliver numbers. In each of them the block is reported
  // and skipped instead of being stored in part.
  const Caso casos[] = {
      {"cannot be parsed", "(12(F6.0)"},
      {"no value descriptor", "(10X)"},
      {"a text descriptor for numbers", "(12A6)"},
      {"a literal cannot be read", "('V=',F6.0)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    testing::internal::CaptureStdout();
    Entrada("vslmax", BloqueAnio(2019) + BloqueA("2020", c.formato, 3, {{"L01", {"    1.    2.    3."}}}) +
                          BloqueAnio(2021));
    primero = ultimo = -1;
    Leer(2019);
    V(1, 1) = -1.0f;
    // Year 0 accepts the next readable block, so the reader has to get past 2020 and stay in step
    // to deliver 2021.
    int32_t anio = 0;
    LeerCronica(70, anio, V, p1, p2, 53, 10, 1.0f, codigos, primero, ultimo);
    EXPECT_EQ(anio, 2021);  // the next block that can be read
    EXPECT_EQ(V(1, 1), 21.0f);
    const std::vector<std::string> mensaje{" ERREUR EN LECTURE - FORMAT DE LECTURE INCORRECT",
                                           " FICHIER NO        :   70",
                                           " NOM DU FICHIER    : vslmax",
                                           " ANNEE   NO        :    0",
                                           " LIGNE NO          :       38",
                                           std::string(" FORMAT DE LECTURE : ") + c.formato,
                                           " BLOC IGNORE"};
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
    // Asked for by its year, the block passed over is missing; the memory still names the
    // block whose values the table holds.
    textio::Cerrar(70);
    Entrada("vslmax", BloqueAnio(2019) + BloqueA("2020", c.formato, 3, {{"L01", {"    1."}}}));
    primero = ultimo = -1;
    // Loads 2019 first, so that the failed request for 2020 has something in the table and in the
    // memory to leave unchanged.
    Leer(2019);
    testing::internal::CaptureStdout();
    Leer(2020);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("ANNEE NON RECENSEE"), std::string::npos);
    EXPECT_EQ(primero, 2019);
    EXPECT_EQ(V(1, 1), 19.0f);
    textio::Cerrar(70);
  }
}

// ---- Layout B

TEST_F(LecturaCronica, LayoutBReadsOneYearPerBlockIntoTheCallersHeader) {
  testing::internal::CaptureStdout();
  // Key lines are skipped whatever they hold; the year is read free-form.
  std::string texto = Cabecera("  2020", "(8E10.3)", 2, 2, 1, "TIT") + "serie\n" + "uno\n" +
                      " 0.100E+01 0.200E+01\n" + "dos\n" + " 0.300E+01 0.400E+01\n";
  // Layout B takes one year from the year line, so this block counts as 2021 and the 2030 after it
  // plays no part.
  texto += Cabecera("2021 2030", "(8E10.3)", 2, 1, 1, "OTRO") + "serie\n" + "uno\n" + " 0.500E+01 0.600E+01\n";
  Entrada("anual", texto);
  Arreglo<Texto<80>, 1, 8> titulos;
  Arreglo<Texto<80>, 1, 3> nombres;
  Texto<80> formato;
  int32_t anio = 2021;
  LeerCronicaAnual(70, anio, V, p1, p2, 53, 10, titulos, nombres, formato, 1000.0f);
  // The factor multiplies on reading: 0.500E+01 * 1000 = 5000.
  EXPECT_EQ(V(1, 1), 5000.0f);
  EXPECT_EQ(V(2, 1), 6000.0f);
  EXPECT_EQ(V(1, 2), 3000.0f);  // left from the block of 2020
  EXPECT_EQ(titulos(1), "OTRO 1");
  EXPECT_EQ(nombres(3), "ALEA");
  EXPECT_EQ(formato, "(8E10.3)");
  // p2 is that of the block found, although the block of 2020 passed on the way has two entities.
  // That difference is not reported, as the empty output below shows.
  EXPECT_EQ(p2, 1);
  EXPECT_EQ(cabeceraCronica.Titulos(1), "");  // layout B leaves the shared header alone
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(LecturaCronica, LayoutBReadsEveryCallAndReportsAMissingYearAndItsDimensions) {
  testing::internal::CaptureStdout();
  Entrada("anual", Cabecera("2020", "(8E10.3)", 3, 1, 2, "T") + "s1\ne1\n 0.100E+01 0.200E+01 0.300E+01\n" +
                       "s2\ne1\n 0.400E+01 0.500E+01 0.600E+01\n");
  // Room for 2 of the 3 values in each series. The third is dropped, and series 2 still starts at
  // its own place with 4.
  Arreglo<float, 1, 2, 1, 1, 1, 2> W;
  Arreglo<Texto<80>, 1, 8> titulos;
  Arreglo<Texto<80>, 1, 3> nombres;
  Texto<80> formato;
  int32_t q1 = 0, q2 = 0, q3 = 0, anio = 0;
  LeerCronicaAnual3D(70, anio, W, q1, q2, q3, 2, 1, 2, titulos, nombres, formato, 1.0f);
  EXPECT_EQ(anio, 2020);
  EXPECT_EQ(W(2, 1, 1), 2.0f);
  EXPECT_EQ(W(1, 1, 2), 4.0f);
  EXPECT_EQ(W(2, 1, 2), 5.0f);
  EXPECT_EQ(q3, 2);
  // anio is now 2020, the year just read. A layout A reader would answer from memory, but this one
  // looks further in the file, finds its end and reports the year as missing.
  LeerCronicaAnual3D(70, anio, W, q1, q2, q3, 2, 1, 2, titulos, nombres, formato, 1.0f);  // no memory
  // The first seven lines come from the first call, which stores what fits, and the last three
  // from the second.
  const std::vector<std::string> mensaje{" ERREUR EN LECTURE - DIMENSIONNEMENT INSUFFISANT",
                                         " FICHIER NO        :   70",
                                         " ANNEE   NO        : 2020",
                                         " PARAMETRE 1       :    3 DIMENSION 1   :    2",
                                         " PARAMETRE 2       :    1 DIMENSION 2   :    1",
                                         " PARAMETRE 3       :    2 DIMENSION 3   :    2",
                                         " MODIFIER LES PARAMETRES OU LES DIMENSIONS",
                                         " ERREUR EN LECTURE - ANNEE NON RECENSEE",
                                         " FICHIER NO        :   70",
                                         " ANNEE   NO        : 2020"};
  EXPECT_EQ(testing::internal::GetCapturedStdout(), Lineas(mensaje));
  EXPECT_EQ(EstadoLecturaCronica, 1);
}

// ---- Header readers

TEST_F(LecturaCronica, HeaderReadersReadLines1To21AndCountTheEndOfTheFile) {
  Entrada("cab", Cabecera("2020 2024", "(12(F6.0))", 53, 3, 101, "H") + Cabecera("2030", "(8E10.3)", 1, 2, 3, "K"));
  EstadoLecturaCronica = 2;
  Arreglo<Texto<80>, 1, 8> titulos;
  Arreglo<Texto<80>, 1, 3> nombres;
  Texto<80> formato;
  // estado is a running count kept by the caller. It starts at 5 to show that a header read with
  // success leaves it alone and that the end of the file adds one to it.
  int32_t a = 0, b = 0, q1 = 0, q2 = 0, q3 = 0, estado = 5;
  LeerCabeceraCronica(70, a, b, q1, q2, q3, titulos, nombres, formato, estado);
  EXPECT_EQ(a, 2020);
  EXPECT_EQ(b, 2024);
  EXPECT_EQ(q1, 53);
  EXPECT_EQ(q2, 3);
  EXPECT_EQ(q3, 101);
  EXPECT_EQ(titulos(8), "H 8");
  EXPECT_EQ(nombres(1), "PAS DE TEMPS");
  EXPECT_EQ(formato, "(12(F6.0))");
  EXPECT_EQ(estado, 5);
  // The reader stops right after the closing asterisks, so the caller can go on with the data, or
  // here with the next header.
  EXPECT_EQ(textio::NumeroRegistro(70), 21);
  LeerCabeceraCronicaAnual(70, a, q1, q2, q3, titulos, nombres, formato, estado);
  EXPECT_EQ(a, 2030);
  EXPECT_EQ(q3, 3);
  EXPECT_EQ(formato, "(8E10.3)");
  LeerCabeceraCronicaAnual(70, a, q1, q2, q3, titulos, nombres, formato, estado);
  // The file has no third header: the count goes from 5 to 6 and the year keeps its 2030.
  EXPECT_EQ(estado, 6);
  EXPECT_EQ(a, 2030);
  // The header readers do not use the shared state or the shared header: the 2 set above is still
  // there, and the layout in cabeceraCronica is still empty.
  EXPECT_EQ(EstadoLecturaCronica, 2);
  EXPECT_EQ(cabeceraCronica.FormatoLectura, "");
}

}  // namespace
}  // namespace vorda
