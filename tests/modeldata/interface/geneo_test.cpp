// The wind and solar reader on hand-made blocks of "internos\geneo".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "modeldata/interface/interfaz_prueba.h"
#include "modeldata/interface/lectores.h"
#include "records/renovables.h"

namespace vorda {
namespace {

using Caso = prueba::CasoLector;
using prueba::Cambiado;
using prueba::Con;
using prueba::kNota;
using prueba::kUnidadGeneo;

// Two parks, two series, two load blocks, two weeks. An energy spells its indexes:
// 1000 x series + 100 x park + 10 x block + week.
std::vector<std::string> Bloque(int anio = 2027, int desde = 2027, int hasta = 2028) {
  // One element per record, fourteen in all. Names take eight characters and regions and types
  // three, with no blanks between; numbers are split by blanks. In the energies the week runs
  // fastest, then block, park and series, so the second value, 1112, is week 2 of block 1, park 1,
  // series 1.
  return {" " + std::to_string(anio) + " " + std::to_string(desde) + " " + std::to_string(hasta),
          " 2 2 2 2",
          " E01 E02",
          "EOLSUR01SOLNOR01",
          "SURNOR",
          "EOLSOL",
          " 22 15",
          " 0.0045 0.08",
          " 0 1",
          " 0.002 0.001",
          " 0.0015 0.0005",
          " 0 0.5",
          " 0.15 0.05",
          " 1111 1112 1121 1122 1211 1212 1221 1222\n 2111 2112 2121 2122 2211 2212 2221 2222"};
}
// Thirteen records of one line, plus the energies, which the break between the two series spreads
// over two: 13 + 2 = 15.
constexpr int kLineas = 15;

// The file's years in every block header.
std::vector<std::string> Bloques(std::initializer_list<int> anios, int desde, int hasta) {
  std::vector<std::string> v;
  for (int a : anios) v = Con(v, Bloque(a, desde, hasta));
  return v;
}

const prueba::Informes kGeneo{"LeerGeneo", "internos\\geneo"};

// A third park's weekly table holds a value of an earlier year.
void Memoria() { datosRenovables.XCUP1EO(3, 1) = 9.0f; }

// Checks the values of Bloque() in datosRenovables, so it fits a case whose last block read is
// that one. Memoria must have run first, or the 9.0 at the end is not there. UltimoAnio is left to
// the caller because it differs between cases.
void ComprobarBase() {
  const DatosRenovables& d = datosRenovables;
  EXPECT_EQ(d.PrimerAnio, 2027);
  EXPECT_EQ(d.NTEEO, 2);
  EXPECT_EQ(d.NEO, 2);
  EXPECT_EQ(d.NZV, 2);
  EXPECT_EQ(d.NumeroBloques, 2);
  EXPECT_EQ(d.CodigoParque(1).str(), "E01");
  EXPECT_EQ(d.CodigoParque(2).str(), "E02");
  EXPECT_EQ(d.AEO(2).str(), "SOLNOR01");
  EXPECT_EQ(d.ARGEO(1).str(), "SUR");
  EXPECT_EQ(d.TIRNVBL(2).str(), "SOL");
  EXPECT_EQ(d.NAE(1), 22);
  EXPECT_EQ(d.PAE(2), 0.08f);
  EXPECT_EQ(d.PREQ240(2), 1);
  EXPECT_EQ(d.KEOC(2), 0.5f);
  EXPECT_EQ(d.INCERTI(1), 0.15f);
  // Indexes go week, block, park, series, the reverse of the digits. The first three checks each
  // raise one index from 1 to 2, so swapped dimensions would show.
  EXPECT_EQ(d.E(2, 1, 1, 1), 1112.0f);
  EXPECT_EQ(d.E(1, 2, 1, 1), 1121.0f);
  EXPECT_EQ(d.E(1, 1, 2, 1), 1211.0f);
  EXPECT_EQ(d.E(2, 2, 2, 2), 2222.0f);
  // The weekly park tables: KEO for the machine's four, KEOG for the palier's, every week.
  for (int w = 1; w <= 52; ++w) {
    // The block has two weeks, yet the tables must be filled up to week 52 from one value per
    // park.
    for (int p = 1; p <= 2; ++p) {
      EXPECT_EQ(d.XCUP1EO(p, w), d.KEO(p));
      EXPECT_EQ(d.XCUP2EO(p, w), d.KEO(p));
      EXPECT_EQ(d.XCUP1MEO(p, w), d.KEO(p));
      EXPECT_EQ(d.XCUP2MEO(p, w), d.KEO(p));
      EXPECT_EQ(d.XPALEO(p, w), d.KEOG(p));
    }
  }
  // The loop compares table with field, which two zeros would also pass; these literals tie both
  // to the values in the file.
  EXPECT_EQ(d.XCUP1EO(1, 52), 0.002f);
  EXPECT_EQ(d.XPALEO(2, 30), 0.0005f);
  EXPECT_EQ(d.XCUP1EO(3, 1), 9.0f);  // no third park this year
}

// Twelve parks of four blocks, twenty series and 52 weeks; park p's KEO is p / 1000 and its KEOG
// p / 2000, and an energy is 0.001 x (series + park / 100).
std::vector<std::string> DoceParques() {
  std::string codigos, nombres, regiones, tipos, nae, pae, preq, keo, keog, keoc, incerti, e;
  char b[64];
  for (int p = 1; p <= 12; ++p) {
    // A code brings its own leading blank, while a name such as EOLP0012 fills its eight
    // characters and needs none.
    std::snprintf(b, sizeof b, " E%02d", p);
    codigos += b;
    std::snprintf(b, sizeof b, "EOLP%04d", p);
    nombres += b;
    regiones += "CEN";
    tipos += "EOL";
    nae += " " + std::to_string(p);
    pae += " 0.002";
    preq += " 0";
    std::snprintf(b, sizeof b, " %g", p / 1000.0);
    keo += b;
    std::snprintf(b, sizeof b, " %g", p / 2000.0);
    keog += b;
    keoc += " 0";
    incerti += " 0.1";
  }
  for (int s = 1; s <= 20; ++s)
    for (int p = 1; p <= 12; ++p)
      for (int k = 1; k <= 4; ++k) {
        // Weeks and blocks share one value, so this case tells series and parks apart: s = 20 and
        // p = 12 give 0.001 x 20.12 = 0.02012.
        std::snprintf(b, sizeof b, " %g", 0.001 * (s + p / 100.0));
        for (int w = 1; w <= 52; ++w) e += b;
        // One line of 52 weeks per series, park and block: 20 x 12 x 4 = 960 lines after the 13
        // single ones.
        e += "\n";
      }
  // The last break is dropped so that this record, like the others, ends without one.
  e.pop_back();
  return {" 2027 2027 2028", " 52 12 20 4", codigos, nombres, regiones, tipos, nae, pae, preq, keo, keog, keoc,
          incerti, e};
}

class LeerGeneoCaso : public prueba::CasoInterfaz, public ::testing::WithParamInterface<Caso> {};

TEST_P(LeerGeneoCaso, Lee) { Correr(GetParam(), &LeerGeneo, kUnidadGeneo, "internos/geneo"); }

// A case gives the records, the year wanted, the model's first and last year, the expected status,
// the expected log and output, the lines read, and what to run before and after. The line count
// shows where a fault stops the reader: 2 when a dimension is out of range, 13 when the file ends
// before record 14.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerGeneoCaso,
    ::testing::Values(
        Caso{"Bloque", Bloque(), 2027, 2027, 2028, 0, {}, "", kLineas, Memoria,
             [] {
               ComprobarBase();
               EXPECT_EQ(datosRenovables.UltimoAnio, 2028);
             }},
        // The third year of the file: the first two blocks are read in full before it, the
        // second with a park of its own.
        Caso{"TercerAnio",
             Con(Con(Bloque(2027, 2027, 2029), Cambiado(Bloque(2028, 2027, 2029),
                                                         [](auto& v) {
                                                           // Two weeks of one park, one series and one block:
                                                           // the energies fit on one line, which makes this
                                                           // block 14 lines instead of 15.
                                                           v[1] = " 2 1 1 1";
                                                           v[2] = " E01";
                                                           v[3] = "EOLCEN09";
                                                           v[4] = "CEN";
                                                           v[5] = "EOL";
                                                           // r counts records from 1 and the vector from 0;
                                                           // records 7 to 13 are the numeric park records
                                                           // before the energies.
                                                           for (int r = 7; r <= 13; ++r) v[r - 1] = " 7";
                                                           v[13] = " 5 6";
                                                         })),
                 Bloque(2029, 2027, 2029)),
             2029, 2027, 2029, 0, {}, "", 2 * kLineas + 14, Memoria,
             [] {
               // Values left from the 2028 block would fail here: NAE(1) would be 7 instead of 22,
               // and E(2, 1, 1, 1) would be 6 instead of 1112.
               ComprobarBase();
               EXPECT_EQ(datosRenovables.UltimoAnio, 2029);
             }},
        // The wind file's gap: the year block for each block read, and the year still loaded.
        Caso{"AniosNoCubiertos", Bloques({2016, 2017}, 2016, 2017), 2017, 2015, 2017, 0,
             Con(Con(prueba::BloqueAnios(2015, 2017, "GENEO", 2016, 2017), {kNota}),
                 Con(prueba::BloqueAnios(2015, 2017, "GENEO", 2016, 2017), {kNota})),
             prueba::SalidaAnios(2015, 2017, "GENEO", 2016, 2017, 2), 2 * kLineas, nullptr,
             [] {
               // The model starts in 2015, a year before the file, yet the expected status is 0
               // and the data must be there. The notice is expected twice because the 2016 block
               // is read on the way to 2017.
               EXPECT_EQ(datosRenovables.NEO, 2);
               EXPECT_EQ(datosRenovables.E(2, 2, 2, 2), 2222.0f);
             }},
        Caso{"DoceParquesVeinteSeries", DoceParques(), 2027, 2027, 2028, 0, {}, "", 13 + 20 * 12 * 4, nullptr,
             [] {
               const DatosRenovables& d = datosRenovables;
               EXPECT_EQ(d.CodigoParque(12).str(), "E12");
               EXPECT_EQ(d.AEO(12).str(), "EOLP0012");
               EXPECT_EQ(d.NAE(12), 12);
               // The last value of the record, then the first: a slip in the counts in between
               // would shift the last one.
               EXPECT_FLOAT_EQ(d.E(52, 4, 12, 20), 0.02012f);
               EXPECT_FLOAT_EQ(d.E(1, 1, 1, 1), 0.00101f);
               for (int p = 1; p <= 12; ++p) {
                 // The value parsed from text and the float quotient may differ in the last bit,
                 // hence the tolerant compare; the tables repeat the stored field and must match
                 // it exactly.
                 EXPECT_FLOAT_EQ(d.KEO(p), p / 1000.0f);
                 for (int w = 1; w <= 52; ++w) {
                   EXPECT_EQ(d.XCUP1EO(p, w), d.KEO(p)) << p << " " << w;
                   EXPECT_EQ(d.XCUP2MEO(p, w), d.KEO(p)) << p << " " << w;
                   EXPECT_EQ(d.XPALEO(p, w), d.KEOG(p)) << p << " " << w;
                 }
               }
             }},
        // No park: every park record is an empty line.
        Caso{"SinParques", Cambiado(Bloque(), [](auto& v) {
               v[1] = " 2 0 2 2";
               // Text records become empty and numeric ones a single blank. The energies lose
               // their second line as well, so 14 lines are read.
               for (int r = 3; r <= 6; ++r) v[r - 1] = "";
               for (int r = 7; r <= 14; ++r) v[r - 1] = " ";
             }),
             2027, 2027, 2028, 0, {}, "", 14, Memoria,
             [] {
               EXPECT_EQ(datosRenovables.NEO, 0);
               EXPECT_EQ(datosRenovables.XCUP1EO(3, 1), 9.0f);
             }},
        // Up to 70 parks pass the dimension line, but the tables hold 30.
        Caso{"ParquesDeMas", Cambiado(Bloque(), [](auto& v) { v[1] = " 2 31 2 2"; }), 2027, 2027, 2028, 1,
             kGeneo.Fuera("NEO", 31, 70, 30), "", 2, nullptr,
             nullptr},
        Caso{"ParquesMuyDeMas", Cambiado(Bloque(), [](auto& v) { v[1] = " 2 71 2 2"; }), 2027, 2027, 2028, 1,
             kGeneo.Fuera("NEO", 71, 70, 30),
             "", 2, nullptr, nullptr},
        Caso{"SeriesDeMas", Cambiado(Bloque(), [](auto& v) { v[1] = " 2 2 101 2"; }), 2027, 2027, 2028, 1,
             kGeneo.Fuera("NZV", 101, 100, 100),
             "", 2, nullptr, nullptr},
        Caso{"BloquesDeMas", Cambiado(Bloque(), [](auto& v) { v[1] = " 2 2 2 6"; }), 2027, 2027, 2028, 1,
             kGeneo.Fuera("B", 6, -1, 5), "", 2, nullptr, nullptr},
        Caso{"FinEnElBloque", Cambiado(Bloque(), [](auto& v) { v.pop_back(); }), 2027, 2027, 2028, 1,
             kGeneo.Falla("bloque de 2027", "el archivo termina en el registro 14 (E), l\xEDnea 13"), "", 13, nullptr, nullptr},
        Caso{"RegistroIlegible", Cambiado(Bloque(), [](auto& v) { v[7] = " 0.0045 x"; }), 2027, 2027, 2028, 1,
             kGeneo.Falla("bloque de 2027", "no se puede leer el registro 8 (PAE), l\xEDnea 8 (estado 5010)"), "", 8, nullptr,
             nullptr},
        Caso{"AnioAusente", Bloques({2027, 2028}, 2027, 2028), 2029, 2027, 2028, 1,
             kGeneo.Falla("tras el bloque de 2028", "el archivo termina sin el bloque de ese a\xF1o", 2029), "", 2 * kLineas,
             nullptr, nullptr}),
    prueba::NombreCaso);

}  // namespace
}  // namespace vorda
