// The hydro reader on hand-made blocks of "internos\genhy".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "modeldata/interface/interfaz_prueba.h"
#include "modeldata/interface/lectores.h"
#include "records/corrida.h"
#include "records/hidro.h"

namespace vorda {
namespace {

using Caso = prueba::CasoLector;
using prueba::Cambiado;
using prueba::Con;
using prueba::kNota;
using prueba::kUnidadGenhy;

// Three sites: ALT, a storage reservoir with a lake plant HAL; BAJ below it with a plant HBA of
// the other class; PEQ without a plant. Two weeks, two inflow sites and two inflow series, one
// turbine draw. An inflow spells its indexes: 0.001 x (100 x series + 10 x inflow site + week).
std::vector<std::string> Bloque(int anio = 2027, int desde = 2027, int hasta = 2028) {
  // The element at index n - 1 is record n, and here each record is one line, so record and line
  // numbers agree within the first block. The counts in record 2 fix how many values the later
  // records need: with NSH = 3, record 3 holds three codes of three letters. A count of 0 still
  // leaves its record in place as a blank line, as in record 40. Changing a count means resizing
  // the records that depend on it.
  std::vector<std::string> v = {
      " " + std::to_string(anio) + " " + std::to_string(desde) + " " + std::to_string(hasta),  // 1
      " 2 2 3 2 1 2 1 0 1 1 2 1 1 1",  // 2: NTE NSHAP NSH NSY NSL NHY NHL NHS NHF NVA NZH NZT NYY NVO
      "ALTBAJPEQ",                     // 3
      "HALHBA",                        // 4
      "TURTUR",                        // 5
      "SURCEN",                        // 6
      " 2 0",                          // 7
      " 40",                           // 8
      " 10 1 1",                       // 9
      " 2400",                         // 10
      " 1",                            // 11
      " 1 0 0",                        // 12
      " 1",                            // 13
      " 1 0",                          // 14
      " 1 2 0",                        // 15
      " 1 2",                          // 16
      " 2 3 0",                        // 17
      " 2 0",                          // 18
      " 1 2",                          // 19
      " 0",                            // 20
      " 0",                            // 21
      " 1",                            // 22
      " 1",                            // 23
      "ALT      ",                     // 24
      " 1 1",                          // 25
      " 1 1",                          // 26
      " 1 2",                          // 27
      " 2 0",                          // 28
      " 2 0",                          // 29
      " 4 2",                          // 30
      " 0.12 0.03",                    // 31
      " 0 5",                          // 32
      " 0.504 0.936",                  // 33
      " 2.016 1.872",                  // 34
      " 0 0.09",                       // 35
      " 0.24 0.034",                   // 36
      " 0.96 0.97",                    // 37
      " 0.02 0.01",                    // 38
      " 1 1",                          // 39
      " ",                             // 40: no run-of-river plant
      " 1 0",                          // 41
      " 0 0",                          // 42
      " 0 1",                          // 43
      " 1 2",                          // 44
      " 1 2",                          // 45
      " 1",                            // 46
      " ",                             // 47
      " 2",                            // 48
      " 1 2",                          // 49
      " 1 2",                          // 50
      " 2",                            // 51
      " 2",                            // 52
      " 0 1",                          // 53
      " 1 0",                          // 54
      " 1",                            // 55
      " 1",                            // 56
      " 1 0 0",                        // 57
      " 3",                            // 58
      " 0 800 2400",                   // 59
      " 1200 4100 8200",               // 60
      " 0.000014 0.000015",            // 61
      " 1",                            // 62
      " 1",                            // 63
      " 2300 2350",                    // 64
      " 1",                            // 65
      " 1",                            // 66
      " 0.036 0.072",                  // 67
      " 0",                            // 68
      " 0",                            // 69
      " ",                             // 70
      " 1",                            // 71
      " 0 1",                          // 72
      " 1 0",                          // 73
      " 4 4 2 2 3 4 2 1",              // 74
      "ALTBAJ",                        // 75
      " 1 2 0",                        // 76
      " 1990",                         // 77
      " 0.111 0.112 0.121 0.122 0.211 0.212 0.221 0.222",  // 78
  };
  // The inflows come only in the block of the file's first year.
  if (anio != desde) v.resize(74);
  // A later year keeps records 1 to 74 and loses 75 to 78, so a file of two years has 78 + 74 =
  // 152 lines.
  return v;
}

std::vector<std::string> DosBloques() {
  auto v = Bloque(2027);
  auto b = Bloque(2028);
  // Index 63 is record 64. Apart from the year in the header and the missing inflows, this is the
  // one difference between the blocks, so VSLSEM tells which of them was loaded.
  b[63] = " 2200 2250";  // the second year's volume limits
  return Con(v, b);
}

const prueba::Informes kGenhy{"LeerGenhy", "internos\\genhy"};

// What memory holds before: the models' own week count, storage values of an earlier year, and
// the reservoir count at 0 as the run-parameter reader leaves it.
void Memoria() {
  // Differs from the 2 weeks of the block, so that a reader writing its own count here would be
  // noticed.
  dimensiones.NTE = 52;
  dimensiones.NSL = 0;
  // Site 2 has a plant but no reservoir, and site 3 has neither; the reader has to clear these
  // values, not just fill in site 1.
  datosHidro.BSHSTO(2) = 1;
  datosHidro.KSH(2) = 7.0f;
  datosHidro.VSHMAX(3) = 5.0f;
}

// Holds for either year of DosBloques(), since the blocks agree in what is checked here; VSLSEM
// differs and is left to the caller. Memoria must have run first: the 52 weeks come from it, and
// the zeros expected at sites 2 and 3 prove something only if other values stood there before.
void ComprobarBase() {
  const DatosHidro& d = datosHidro;
  EXPECT_EQ(d.JANDEB, 2027);
  EXPECT_EQ(d.JANFIN, 2028);
  EXPECT_EQ(d.NTE, 2);
  EXPECT_EQ(dimensiones.NTE, 52);  // the loader compares the two
  EXPECT_EQ(d.NSH, 3);
  EXPECT_EQ(d.NHS, 0);
  EXPECT_EQ(d.NVO, 1);
  EXPECT_EQ(d.ASH(3).str(), "PEQ");
  EXPECT_EQ(d.AHY(2).str(), "HBA");
  EXPECT_EQ(d.ARGHY(2).str(), "CEN");
  EXPECT_EQ(d.ITYHY(1), 2);
  EXPECT_EQ(d.NSK(1), 10);
  EXPECT_EQ(d.ISYSH(2), 2);
  // Record 17 chains the sites by number: 1 flows to 2, 2 to 3, and the 0 of the last one means no
  // site below.
  EXPECT_EQ(d.ISHAVA(2), 3);
  EXPECT_EQ(d.IHYSY(1, 2), 2);
  EXPECT_EQ(d.IVOVA(1), 1);
  EXPECT_EQ(d.ASHMAR(1).str(), "ALT");
  // Record 24 is three codes of three characters, so its trailing blanks count: they are the empty
  // codes of sites 2 and 3.
  EXPECT_EQ(d.ASHMAR(2).str(), "   ");
  EXPECT_EQ(d.ISYAVHY(1), 2);
  EXPECT_EQ(d.NTU(1), 4);
  EXPECT_EQ(d.QDERIV(2), 5.0f);
  EXPECT_EQ(d.QTUMAX(2), 0.936f);
  EXPECT_EQ(d.PHYBAS(2), 0.09f);
  EXPECT_EQ(d.XHYARG(2), 1.0f);
  EXPECT_EQ(d.IHFHY(2), 1);
  EXPECT_EQ(d.IHYHL(1), 1);
  EXPECT_EQ(d.IHYHF(1), 2);
  EXPECT_EQ(d.NHYVA(1), 2);
  EXPECT_EQ(d.JHYMIN(2), 1);
  EXPECT_EQ(d.JHYMAX(1), 1);
  EXPECT_EQ(d.NEV, 1);
  EXPECT_EQ(d.NFCEVA(1), 3);
  // The point comes first and the curve second: 2400 is the third volume of curve 1, and 4100 the
  // second surface.
  EXPECT_EQ(d.VSLEVA(3, 1), 2400.0f);
  EXPECT_EQ(d.SSLEVA(2, 1), 4100.0f);
  EXPECT_EQ(d.EVAPOR(2, 1), 0.000015f);
  EXPECT_EQ(d.NENVSL, 1);
  EXPECT_EQ(d.IENVSL(1), 1);
  EXPECT_EQ(d.QHLMIN(2, 1), 0.072f);
  EXPECT_EQ(d.NENQMX, 0);
  EXPECT_EQ(d.NENTUE, 1);
  EXPECT_EQ(d.IENTUE(2), 1);
  EXPECT_EQ(d.NTUENT(1, 1), 1);
  // Indexes go week, plant, and a last one that starts at 0, with the week fastest. Record 74, 4 4
  // 2 2 3 4 2 1, therefore has (2, 1, 0) in second place, (1, 2, 1) in seventh and (2, 2, 1) in
  // eighth.
  EXPECT_EQ(d.XNTUDI(2, 1, 0), 4.0f);
  EXPECT_EQ(d.XNTUDI(1, 2, 1), 2.0f);
  EXPECT_EQ(d.XNTUDI(2, 2, 1), 1.0f);
  // The inflows of the first block.
  EXPECT_EQ(d.ASHAP(2).str(), "BAJ");
  EXPECT_EQ(d.ISHAP(2), 2);
  EXPECT_EQ(d.JANDZH, 1990);
  // Week, inflow site, series: 0.001 x (100 + 10 + 2) = 0.112 is week 2 of site 1 in series 1.
  EXPECT_EQ(d.QAP(2, 1, 1), 0.112f);
  EXPECT_EQ(d.QAP(1, 2, 1), 0.121f);
  EXPECT_EQ(d.QAP(2, 2, 2), 0.222f);
  // Each site takes the storage values of its reservoir, or none.
  EXPECT_EQ(d.BSHSTO(1), 1);
  EXPECT_EQ(d.KSH(1), 40.0f);
  EXPECT_EQ(d.VSHMAX(1), 2400.0f);
  EXPECT_EQ(d.BSHSTO(2), 0);
  EXPECT_EQ(d.KSH(2), 0.0f);
  EXPECT_EQ(d.VSHMAX(3), 0.0f);
  // Unlike the week count, the reservoir count is passed on to the shared dimensions: Memoria left
  // 0 and the block has 1.
  EXPECT_EQ(dimensiones.NSL, 1);
}

class LeerGenhyCaso : public prueba::CasoInterfaz, public ::testing::WithParamInterface<Caso> {};

TEST_P(LeerGenhyCaso, Lee) { Correr(GetParam(), &LeerGenhy, kUnidadGenhy, "internos/genhy"); }

// A count of the weekly limit and maintenance entities (its record, its line) above its table.
Caso Entidades(const char* nombre, const char* cuenta, int registro, int valor, int tabla) {
  // Only the count is changed, to one above what its table holds, such as 11 for 10 or 37 for 36;
  // the records after it stay as short as before. The reader must therefore stop at the count
  // itself. As each record is one line, the record number is also the number of lines expected to
  // be read.
  return Caso{nombre,
              Cambiado(Bloque(), [&](auto& v) { v[registro - 1] = " " + std::to_string(valor); }),
              2027,
              2027,
              2028,
              1,
              kGenhy.Fuera(cuenta, valor, -1, tabla),
              "",
              registro,
              Memoria,
              nullptr};
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LeerGenhyCaso,
    ::testing::Values(
        Caso{"PrimerAnio", Bloque(), 2027, 2027, 2028, 0, {}, "", 78, Memoria,
             [] {
               ComprobarBase();
               EXPECT_EQ(datosHidro.VSLSEM(2, 1), 2350.0f);
             }},
        // The reader rewinds the file itself, wherever it stands, and keeps the first block's
        // inflows for the second year.
        Caso{"SegundoAnioTrasElFin", DosBloques(), 2028, 2027, 2028, 0, {}, "", 78 + 74,
             [] {
               // This function takes the place of Memoria in the case, so it has to call it for
               // ComprobarBase to hold.
               Memoria();
               std::string linea;
               // Reads until the status is no longer 0, which leaves the unit at its end. The
               // wanted block can then be found only after a rewind, and the expected 152 lines
               // count from the top of the file.
               while (textio::LeerRegistro(kUnidadGenhy, linea) == 0) {
               }
             },
             [] {
               // The 2028 block has no inflow records, so the QAP checks in here pass only if
               // those of 2027 were kept.
               ComprobarBase();
               EXPECT_EQ(datosHidro.VSLSEM(2, 1), 2250.0f);
             }},
        Caso{"AniosNoCubiertos", DosBloques(), 2028, 2027, 2029, 0,
             Con(Con(prueba::BloqueAnios(2027, 2029, "GENHY", 2027, 2028), {kNota}),
                 Con(prueba::BloqueAnios(2027, 2029, "GENHY", 2027, 2028), {kNota})),
             prueba::SalidaAnios(2027, 2029, "GENHY", 2027, 2028, 2), 78 + 74, Memoria, ComprobarBase},
        Caso{"EmbalsesDeMas", Cambiado(Bloque(), [](auto& v) { v[1] = " 2 2 3 2 11 2 1 0 1 1 2 1 1 1"; }), 2027,
             2027, 2028, 1,
             kGenhy.Fuera("NSL", 11, 10, 10),
             "", 2, Memoria, [] { EXPECT_EQ(dimensiones.NSL, 0); }},
        Caso{"EmbalseDeSitioFuera", Cambiado(Bloque(), [](auto& v) { v[11] = " 1 2 0"; }), 2027, 2027, 2028, 1,
             kGenhy.Falla("bloque de 2027", "ISLSH(2) = 2 fuera de 0 a 1; no se lee el resto del bloque"), "", 12, Memoria,
             nullptr},
        Caso{"CurvasDeMas", Cambiado(Bloque(), [](auto& v) { v[54] = " 11"; }), 2027, 2027, 2028, 1,
             kGenhy.Fuera("NEVDIM", 11, 10, 10),
             "", 55, Memoria, nullptr},
        Caso{"PuntosDeMas", Cambiado(Bloque(), [](auto& v) { v[57] = " 41"; }), 2027, 2027, 2028, 1,
             kGenhy.Fuera("NFCDIM", 41, 40, 40),
             "", 58, Memoria, nullptr},
        Entidades("VolumenesDeMas", "NENVSL", 62, 11, 10), Entidades("MinimosDeMas", "NENQMN", 65, 11, 10),
        Entidades("MaximosDeMas", "NENQMX", 68, 11, 10), Entidades("MantenimientosDeMas", "NENTUE", 71, 37, 36),
        Caso{"FinEnElBloque", Cambiado(Bloque(), [](auto& v) { v.pop_back(); }), 2027, 2027, 2028, 1,
             kGenhy.Falla("bloque de 2027", "el archivo termina en el registro 78 (QAP), l\xEDnea 77"), "", 77, Memoria,
             nullptr},
        Caso{"RegistroIlegible", Cambiado(Bloque(), [](auto& v) { v[32] = " 0.504 x"; }), 2027, 2027, 2028, 1,
             kGenhy.Falla("bloque de 2027", "no se puede leer el registro 33 (QTUMAX), l\xEDnea 33 (estado 5010)"), "", 33,
             Memoria, nullptr},
        Caso{"AnioAusente", DosBloques(), 2029, 2027, 2028, 1,
             kGenhy.Falla("tras el bloque de 2028", "el archivo termina sin el bloque de ese a\xF1o", 2029), "", 78 + 74,
             Memoria, nullptr}),
    prueba::NombreCaso);

}  // namespace
}  // namespace vorda
