// The thermal reader on hand-made blocks of "internos\genth".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modeldata/interface/interfaz_prueba.h"
#include "modeldata/interface/lectores.h"
#include "records/corrida.h"
#include "records/termicos.h"

namespace vorda {
namespace {

using Caso = prueba::CasoLector;
using prueba::Cambiado;
using prueba::Con;
using prueba::kNota;
using prueba::kUnidadGenth;

// Two fuels (GNA of gas, FOL with a stock), two paliers, three cuplas, one thermal series, three
// palier types, two weeks. A weekly value spells its indexes: the cupla tables 100 x table (1 to
// 6 in file order) + 10 x cupla + week, XPAL 100 x plane + 10 x palier + week, PTHUSO 100 x
// series + 10 x palier + week.
std::vector<std::string> Bloque(int anio = 2027) {
  // Element r - 1 holds record r, and the cases below rely on that when they edit a block: v[1] is
  // record 2 and v[20] is record 21. Two records break the one-line pattern. Record 39 is one
  // element with an inner line end, and record 48 takes two elements, v[47] for palier 1 and v[48]
  // for palier 2. Adding or removing an element moves the targets of those edits. The argument
  // changes only the block's own year, so the study years in the header stay 2027 and 2028.
  return {
      " " + std::to_string(anio) + " 2027 2028 1",  // 1
      " 2 2 1 1 2 3 1 3 1 1",                       // 2: NTETH NCB NCN NGA NTH NTC NZO NTT NZE NZK
      "GNAFOL",                                     // 3
      "GASCN.",                                     // 4
      "dam3  t     ",                               // 5
      "   GNA",                                     // 6
      "GF---",                                      // 7
      " 1 2",                                       // 8
      " 0.0083 0.0098",                             // 9
      " 45000",                                     // 10
      " 1 2",                                       // 11
      " 2",                                         // 12
      " 1",                                         // 13
      " 0 1",                                       // 14
      " 1 0",                                       // 15
      "CC TG TV ",                                  // 16
      "CCTGTV",                                     // 17
      "CCN1TVS1",                                   // 18
      "NORSUR",                                     // 19
      " 1 3",                                       // 20
      " 2 1",                                       // 21
      " 0 0",                                       // 22
      " 0.3 0.2",                                   // 23
      " 0.31 0.21",                                 // 24
      " 1.65 2.5",                                  // 25
      " 1 1",                                       // 26
      " 0.95 0.9",                                  // 27
      " 1 2",                                       // 28
      " 0.9 0.85",                                  // 29
      " 0 0",                                       // 30
      " 1 1 2",                                     // 31
      " 1 2 2",                                     // 32
      " 111 121 131 112 122 132",                   // 33
      " 211 221 231 212 222 232",                   // 34
      " 311 321 331 312 322 332",                   // 35
      " 411 421 431 412 422 432",                   // 36
      " 511 521 531 512 522 532",                   // 37
      " 611 621 631 612 622 632",                   // 38
      " 111 121 112 122 211 221\n 212 222 311 321 312 322",  // 39
      " 0 2 3",                                     // 40
      " 0 0",                                       // 41
      " 0.11 0.12 0.21 0.22",                       // 42
      " 11 12 21 22 111 112 121 122",               // 43
      " 0.011 0.012 0.021 0.022",                   // 44
      " 0.5 0.6 0.7 0.8",                           // 45
      "NORCEN",                                     // 46
      "CICLO NORTE TURBINA SUR ",                   // 47
      " 1 2 1 3",                                   // 48, palier 1: groups 1 and 3
      " 2 1 3",                                     // 48, palier 2: group 3
  };
}
// Lines, not elements: the block has 49 elements and record 39 spans two lines, which gives 50.
// Cases that stop at the first line of record 48 expect kLineas - 1, because palier 2's line is
// still unread.
constexpr int kLineas = 50;

// Both blocks agree except for the header year and record 23, so ComprobarBase suits either one
// and PTHIMP(1) tells which was kept: 0.3 from 2027, 0.4 from 2028. Reaching 2028 means passing
// the first block, hence the 2 * kLineas lines expected by the cases that use this file.
std::vector<std::string> DosBloques() {
  auto v = Bloque(2027);
  auto b = Bloque(2028);
  b[22] = " 0.4 0.5";  // PTHIMP of the second year
  v.insert(v.end(), b.begin(), b.end());
  return v;
}

// The reports spell the path with a backslash, while the test opens the file as "internos/genth".
// The expected texts therefore take the name from here and not from the path given to Correr.
const prueba::Informes kGenth{"LeerGenth", "internos\\genth"};

// What GENTH and GENEO leave in memory: the class count, five wind series in NZE, and marks of
// fuels that the file does not list.
void Memoria() {
  // Record 7 is read with this count, since record 2 has no field for it. It must match the five
  // letters of "GF---", or the records that follow are read from the wrong lines.
  dimensiones.NTCM = 5;
  dimensiones.NZE = 5;
  // These two marks are on groups that neither palier lists in record 48. They show whether a
  // palier's old marks are cleared: after a good read both must be 0, and when a palier's list is
  // refused KCBTH(5, 1) must still be 1.
  datosTermicos.KCBTH(5, 1) = 1;
  datosTermicos.KCBTH(70, 2) = 1;
}

// Holds for either year's block, which is why PTHIMP is left to the callers. Most elements checked
// are not the first of their table, so a wrong width, a shifted record or swapped indexes gives a
// different value.
void ComprobarBase() {
  const DatosTermicos& d = datosTermicos;
  const Dimensiones& n = dimensiones;
  EXPECT_EQ(d.JANDEB, 2027);
  EXPECT_EQ(d.JANFIN, 2028);
  EXPECT_EQ(d.JPAM, 1);
  EXPECT_EQ(n.NTETH, 2);
  EXPECT_EQ(n.NCB, 2);
  EXPECT_EQ(n.NCN, 1);
  EXPECT_EQ(n.NGA, 1);
  EXPECT_EQ(n.NTH, 2);
  EXPECT_EQ(n.NTC, 3);
  EXPECT_EQ(n.NZO, 1);
  EXPECT_EQ(n.NTT, 3);
  EXPECT_EQ(n.NZE, 1);  // the file's slot count over the wind series
  EXPECT_EQ(n.NZK, 1);
  EXPECT_EQ(d.ACB(2).str(), "FOL");
  EXPECT_EQ(d.ACBTYP(2).str(), "CN.");
  EXPECT_EQ(d.UCB(1).str(), "dam3  ");
  // The blanks of "   GNA" are data: fuel 1 has an empty code and fuel 2 has GNA. Trimming the
  // line would move GNA to fuel 1.
  EXPECT_EQ(d.REASIG(1).str(), "   ");
  EXPECT_EQ(d.REASIG(2).str(), "GNA");
  EXPECT_EQ(d.ALCB(2).str(), "F");
  EXPECT_EQ(d.ALCB(5).str(), "-");
  EXPECT_EQ(d.ILCB(2), 2);
  // Floats are compared exactly here and below, so the text in the file must convert to the same
  // float as the literal.
  EXPECT_EQ(d.WPCI(2), 0.0098f);
  EXPECT_EQ(d.SCBMAXA(1), 45000.0f);
  EXPECT_EQ(d.ITCB(2), 2);
  // Records 12 to 15 hold maps in both directions. KCBCN gives the fuel of the first CN entry, 2,
  // and ICBCN(2) leads back to entry 1; KCBGA and ICBGA do the same for fuel 1. A 0 in records 14
  // and 15 marks a fuel outside that group.
  EXPECT_EQ(d.KCBCN(1), 2);
  EXPECT_EQ(d.KCBGA(1), 1);
  EXPECT_EQ(d.ICBCN(2), 1);
  EXPECT_EQ(d.ICBGA(1), 1);
  EXPECT_EQ(d.ATT(2).str(), "TG ");
  EXPECT_EQ(d.TVPVAL(3).str(), "TV");
  EXPECT_EQ(d.ATH(1).str(), "CCN1");
  EXPECT_EQ(d.ATH(2).str(), "TVS1");
  EXPECT_EQ(d.ARGTH(2).str(), "SUR");
  EXPECT_EQ(d.ITTH(2), 3);
  EXPECT_EQ(d.NGP(1), 2);
  EXPECT_EQ(d.PTH4(2), 0.21f);
  EXPECT_EQ(d.RTH(2), 2.5f);
  EXPECT_EQ(d.XTHUSO(2), 0.9f);
  EXPECT_EQ(d.PREQ240(2), 2);
  EXPECT_EQ(d.XHEUSO(2), 0.85f);
  EXPECT_EQ(d.IPCUP(3), 2);
  EXPECT_EQ(d.ICBCUP(3), 2);
  // The first copy of each cupla table is the models' own, the second the table itself.
  EXPECT_EQ(d.XCUP1M(3, 1), 131.0f);
  EXPECT_EQ(d.XCUP1(3, 1), 231.0f);
  EXPECT_EQ(d.XCUP2M(1, 2), 312.0f);
  EXPECT_EQ(d.XCUP2(2, 2), 422.0f);
  EXPECT_EQ(d.XCUP3M(2, 1), 521.0f);
  EXPECT_EQ(d.XCUP3(3, 2), 632.0f);
  // The indexes are palier, week, plane, with the palier running fastest in the file: 121 is plane
  // 1, palier 2, week 1.
  EXPECT_EQ(d.XPAL(2, 1, 1), 121.0f);
  EXPECT_EQ(d.XPAL(1, 2, 2), 212.0f);
  EXPECT_EQ(d.XPAL(2, 2, 3), 322.0f);
  // This table starts at index 0 and holds running totals, so record 40 has NTH + 1 values. With "
  // 0 2 3", palier 1 ends at cupla 2 and palier 2 at cupla 3, which agrees with the " 1 1 2" of
  // record 31.
  EXPECT_EQ(d.KCUPTH(0), 0);
  EXPECT_EQ(d.KCUPTH(2), 3);
  EXPECT_EQ(d.XTHMNT(2, 1, 1), 0.12f);
  // Here the week comes first and the palier second, the reverse of XPAL: 12 is series 0, palier
  // 1, week 2, and 121 is series 1, palier 2, week 1. The series index starts at 0.
  EXPECT_EQ(d.PTHUSO(2, 1, 0, 1), 12.0f);
  EXPECT_EQ(d.PTHUSO(1, 2, 1, 1), 121.0f);
  EXPECT_EQ(d.PTHMNT(1, 2, 1), 0.021f);
  EXPECT_EQ(d.PTHTD(2, 1), 0.6f);
  EXPECT_EQ(d.PTHTD(1, 2), 0.7f);
  // Record 46 differs from record 19 only in palier 2, CEN against SUR, so this element tells the
  // two region lists apart.
  EXPECT_EQ(d.ARGTH2(2).str(), "CEN");
  EXPECT_EQ(d.ANTH(1).str(), "CICLO NORTE ");
  EXPECT_EQ(d.ANTH(2).str(), "TURBINA SUR ");
  // Only the listed fuels are marked; the cupla count of a fuel comes from the cuplas.
  EXPECT_EQ(d.KCBTH(1, 1), 1);
  EXPECT_EQ(d.KCBTH(2, 1), 0);
  EXPECT_EQ(d.KCBTH(3, 1), 1);
  EXPECT_EQ(d.KCBTH(5, 1), 0);
  EXPECT_EQ(d.KCBTH(1, 2), 0);
  EXPECT_EQ(d.KCBTH(3, 2), 1);
  EXPECT_EQ(d.KCBTH(70, 2), 0);
  // Derived from record 32, " 1 2 2": cupla 1 burns fuel 1, and cuplas 2 and 3 burn fuel 2.
  EXPECT_EQ(d.NCUPCB(1), 1);
  EXPECT_EQ(d.NCUPCB(2), 2);
}

class LeerGenthCaso : public prueba::CasoInterfaz, public ::testing::WithParamInterface<Caso> {};

// Correr writes and opens the file, runs the case's preparation, calls the reader, then compares
// status, standard output, lines read and log before the final check on the records.
TEST_P(LeerGenthCaso, Lee) { Correr(GetParam(), &LeerGenth, kUnidadGenth, "internos/genth"); }

// The fields are positional: name, records, wanted year, first and last study year, status, log
// lines, standard output, lines read, preparation, final check. With status 0 and an empty log
// list, Correr also requires that no log line contains "ERR". A nullptr as final check leaves the
// records unexamined.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerGenthCaso,
    ::testing::Values(
        Caso{"Bloque", Bloque(), 2027, 2027, 2028, 0, {}, "", kLineas, Memoria,
             [] {
               ComprobarBase();
               EXPECT_EQ(datosTermicos.PTHIMP(1), 0.3f);
             }},
        Caso{"SegundoAnio", DosBloques(), 2028, 2027, 2028, 0, {}, "", 2 * kLineas, Memoria,
             [] {
               ComprobarBase();
               EXPECT_EQ(datosTermicos.PTHIMP(1), 0.4f);
             }},
        // Seven class letters take two lines of five.
        Caso{"SieteClases", Cambiado(Bloque(), [](auto& v) { v[6] = "GF---\n--"; }), 2027, 2027, 2028, 0, {}, "", kLineas + 1,
             [] {
               Memoria();
               // Must follow Memoria, which sets the count to 5.
               dimensiones.NTCM = 7;
             },
             [] {
               ComprobarBase();
               EXPECT_EQ(datosTermicos.ALCB(7).str(), "-");
             }},
        // Seven classes in memory for a file of five: the letters take the next record's line,
        // and the record after them cannot be read.
        Caso{"ClasesDistintasDeLasDelArchivo", Bloque(), 2027, 2027, 2028, 1,
             kGenth.Falla("bloque de 2027", "no se puede leer el registro 8 (ILCB), l\xEDnea 9 (estado 5010)"), "", 9,
             [] {
               Memoria();
               dimensiones.NTCM = 7;
             },
             nullptr},
        // No fuel and so no cupla: the fuel and cupla records are empty lines, and the paliers
        // list no fuel.
        Caso{"SinCombustibles", [] {
               auto v = Bloque();
               v[1] = " 2 0 0 0 2 0 1 3 1 1";
               // Each emptied record keeps its line, because a record with no values still uses
               // one; the total stays kLineas. Record 7 is left alone since its length follows
               // NTCM and not the number of fuels.
               for (int r : {3, 4, 5, 6}) v[r - 1] = "";
               for (int r : {8, 9, 10, 11, 12, 13, 14, 15, 31, 32, 33, 34, 35, 36, 37, 38, 41}) v[r - 1] = " ";
               // Record 40 keeps its NTH + 1 totals even without cuplas, all 0.
               v[39] = " 0 0 0";
               v[47] = " 1 0";
               v[48] = " 2 0";
               return v;
             }(),
             2027, 2027, 2028, 0, {}, "", kLineas, Memoria,
             [] {
               const DatosTermicos& d = datosTermicos;
               EXPECT_EQ(dimensiones.NCB, 0);
               EXPECT_EQ(dimensiones.NTC, 0);
               EXPECT_EQ(d.ATT(3).str(), "TV ");
               EXPECT_EQ(d.ATH(2).str(), "TVS1");
               // XPAL follows the emptied cupla records, so the right value here shows that the
               // reader did not lose its place.
               EXPECT_EQ(d.XPAL(2, 2, 3), 322.0f);
               EXPECT_EQ(d.ANTH(2).str(), "TURBINA SUR ");
               // A palier with a count of 0 still has its old marks cleared, including the one
               // Memoria sets on group 5.
               for (int j : {1, 3, 5}) EXPECT_EQ(d.KCBTH(j, 1), 0) << j;
               EXPECT_EQ(d.KCBTH(70, 2), 0);
             }},
        Caso{"AniosNoCubiertos", DosBloques(), 2028, 2026, 2028, 0,
             Con(Con(prueba::BloqueAnios(2026, 2028, "GENTH", 2027, 2028), {kNota}),
                 Con(prueba::BloqueAnios(2026, 2028, "GENTH", 2027, 2028), {kNota})),
             prueba::SalidaAnios(2026, 2028, "GENTH", 2027, 2028, 2), 2 * kLineas, Memoria,
             [] { EXPECT_EQ(datosTermicos.PTHIMP(1), 0.4f); }},
        Caso{"PaliersDeMas", Cambiado(Bloque(), [](auto& v) { v[1] = " 2 2 1 1 201 3 1 3 1 1"; }), 2027, 2027, 2028, 1,
             kGenth.Fuera("NTH", 201, 200, 200),
             "", 2, Memoria, nullptr},
        Caso{"CuplasNegativas", Cambiado(Bloque(), [](auto& v) { v[1] = " 2 2 1 1 2 -1 1 3 1 1"; }), 2027, 2027, 2028, 1,
             kGenth.Fuera("NTC", -1, 600, 600),
             "", 2, Memoria, nullptr},
        Caso{"DosRanurasDeSerie", Cambiado(Bloque(), [](auto& v) { v[1] = " 2 2 1 1 2 3 1 3 2 1"; }), 2027, 2027, 2028, 1,
             kGenth.Fuera("NZE", 2, 1, 1),
             "", 2, Memoria, nullptr},
        // The class count is checked against its table only: the file does not carry it.
        Caso{"ClasesDeMas", Bloque(), 2027, 2027, 2028, 1,
             kGenth.Fuera("NTCM", 11, -1, 10), "", 2,
             [] {
               Memoria();
               // One above the table's 10. The -1 given to Fuera as limit means that no dimension
               // line is expected, only the reader's refusal, and reading stops after record 2,
               // before the letters are reached.
               dimensiones.NTCM = 11;
             },
             nullptr},
        Caso{"PalierFueraDeLaLista", Cambiado(Bloque(), [](auto& v) { v[47] = " 3 2 1 3"; }), 2027, 2027, 2028, 1,
             kGenth.Falla("bloque de 2027", "palier del registro 48 = 3 fuera de 1 a 2; no se lee el resto del bloque"), "",
             kLineas - 1, Memoria, nullptr},
        Caso{"CombustiblesDeMas", Cambiado(Bloque(), [](auto& v) { v[47] = " 1 71 1 3"; }), 2027, 2027, 2028, 1,
             kGenth.Falla("bloque de 2027", "combustibles del palier 1 = 71 fuera de 0 a 70; no se lee el resto del bloque"),
             "", kLineas - 1, Memoria, nullptr},
        Caso{"CombustibleFuera", Cambiado(Bloque(), [](auto& v) { v[47] = " 1 2 1 71"; }), 2027, 2027, 2028, 1,
             kGenth.Falla("bloque de 2027", "combustible del palier 1 = 71 fuera de 1 a 70; no se lee el resto del bloque"),
             "", kLineas - 1, Memoria,
             [] { EXPECT_EQ(datosTermicos.KCBTH(5, 1), 1); }},  // the palier's marks stay as they were
        Caso{"MarcasCortadas", Cambiado(Bloque(), [](auto& v) { v.pop_back(); }), 2027, 2027, 2028, 1,
             kGenth.Falla("bloque de 2027", "el archivo termina en el registro 48 (KCBTH), l\xEDnea 49"), "", kLineas - 1,
             Memoria, nullptr},
        Caso{"FinEnElBloque", Cambiado(Bloque(), [](auto& v) { v.resize(30); }), 2027, 2027, 2028, 1,
             kGenth.Falla("bloque de 2027", "el archivo termina en el registro 31 (IPCUP), l\xEDnea 30"), "", 30, Memoria,
             nullptr},
        Caso{"RegistroIlegible", Cambiado(Bloque(), [](auto& v) { v[20] = " 2 x"; }), 2027, 2027, 2028, 1,
             kGenth.Falla("bloque de 2027", "no se puede leer el registro 21 (NGP), l\xEDnea 21 (estado 5010)"), "", 21,
             Memoria, nullptr},
        Caso{"AnioAusente", DosBloques(), 2029, 2027, 2028, 1,
             kGenth.Falla("tras el bloque de 2028", "el archivo termina sin el bloque de ese a\xF1o", 2029), "", 2 * kLineas,
             Memoria, nullptr}),
    prueba::NombreCaso);

}  // namespace
}  // namespace vorda
