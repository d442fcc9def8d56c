// The main model's energies in the over-cost program's tables: the split of a palier, a cupla
// and a fictitious plant, the rows that find no place or no machine, the stop on a cell written
// twice, and the layout of the rows (written by the suite's own row writer).
#include "overcost/energias.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/casos_hrp.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "sctd_prueba.h"
#include "support/energias_sctd.h"

namespace vorda {
namespace {

using prueba::FilaEnergia;
using prueba::LeerArchivo;

// Rows of `valor` MWh in every week.
FilaEnergia F(int anio, int serie, const char* tipo, const char* id1, const char* id2, const char* id3, float valor,
              const char* caso = "007") {
  // The braces leave the weeks zeroed, so the fill below is what gives all of them the same value;
  // a test that needs one odd week edits the written file instead.
  FilaEnergia f{caso, anio, serie, tipo, id1, id2, id3, {}};
  f.semanas.fill(valor);
  return f;
}

// The file carries 8 characters of a palier's name, so PALIER_LARGO arrives as PALIER_L and a
// lookup by that text fails. The leading blank belongs to the logged line.
const std::string kSinPalier = " No existe el palier: PALIER_L en TERPAL/TDISPAM.";

// Two study years, two series. Paliers PAL_A (A1 a quarter, A2 three quarters), PAL_B (B1),
// PALIER_LARGO (L1), PAL_C (two machines equal in their first 8 characters, half each), PAL_SIN
// (none). Plants ALTO, the fictitious ###HPQ with its small plants CH1 (a quarter) and CH2; the
// parks P1 (wind) and S1 (solar).
class Energias : public prueba::CasoSctd {
 protected:
  // The base fixture goes first, since the steps after it fill global tables and open a log.
  // Machines and parks are addressed below by their position in these lists, so a new entry in the
  // middle shifts the indices the tests expect.
  void SetUp() override {
    CasoSctd::SetUp();
    // The number after a machine's name is its palier's position in the list, counted from 1: B1
    // with 2 belongs to PAL_B. The third value is its share; B1 leaves it out and takes its
    // palier's energy whole.
    ModuloPaliers(2027, 2028, {"PAL_A", "PAL_B", "PALIER_LARGO", "PAL_C", "PAL_SIN"},
                  {{"A1", 1, 0.25f},
                   {"A2", 1, 0.75f},
                   {"B1", 2},
                   {"L1", 3},
                   {"MAQUINA_1A", 4, 0.5f},
                   {"MAQUINA_1B", 4, 0.5f}});
    Gvorda(2027, 2028, 7, 2);
    // The third value is the kind of share: 1 a plant that stands alone, 0 one without a share of
    // its own, 2 a small plant that takes part of its fictitious plant's energy.
    Plantas({{"HAL", "ALTO", 1, 1.0f}, {"HPQ", "###HPQ", 0, 0.0f}, {"HPQ", "CH1", 2, 0.25f}, {"HPQ", "CH2", 2, 0.75f}});
    Parques({{"EOL", "P1"}, {"SOL", "S1"}});
    IniciarListaCasos();
    AbrirLogSctd(7);
  }
  static void Escribir(const std::vector<FilaEnergia>& filas) {
    CerrarEntradasSctd();  // the readers open the file again
    prueba::EscribirGenMWh(filas);
  }
  // The operator is | and not ||, so both readers run even when one fails. The result is 0 only if
  // both return 0.
  static int32_t LeerAmbos() { return LeerGenMWhTer() | LeerGenMWhHid(); }
  // The helpers below look at the first case slot, which 007 takes when its row is the first one
  // read. Years are positions counted from the first year of the hand-over: 1 is 2027 under SetUp.
  static float Ter(int y, int s, int w, int m) { return energiasSctd.MWhMaqTer(1, y, s, w, m); }
  // The last index is an entry of CuplasMaqTer, a machine and fuel pair, and not a machine number.
  static float Cupla(int y, int s, int w, int r) { return energiasSctd.MWhCuplaMaqTer(1, y, s, w, r); }
  static float Hid(int y, int s, int w, int i, int c = 1) { return energiasSctd.MWhMaqHid(c, y, s, w, i); }
  static float Ren(int y, int s, int w, int j) { return energiasSctd.MWhMaqRen(1, y, s, w, j); }
};

// Follows one ENERGIA row and two fuel rows of the same palier through the weekly shares into both
// thermal tables, then checks which cells stay missing.
TEST_F(Energias, APalierSplitByItsMachinesWeeklySharesADualFuelCuplaOverItsPairs) {
  // In week 10 of 2027 A1 takes the whole of PAL_A.
  moduloVorda.ParticipacionMaquina(1, 10, 1) = 1.0f;
  // The two shares of the week still add up to 1, so the palier's 100 MWh are kept and only their
  // split changes.
  moduloVorda.ParticipacionMaquina(1, 10, 2) = 0.0f;
  Escribir({F(2027, 1, "TER", "PAL_A", "ENERGIA", "MWh", 100.0f), F(2027, 1, "TER", "PAL_A", "GNA", "MWhCup", 80.0f),
            F(2027, 1, "TER", "PAL_A", "DOL", "MWhCup", 20.0f), F(2028, 2, "TER", "PAL_B", "ENERGIA", "MWh", 40.0f),
            F(2028, 2, "EOL", "P1", "ENERGIA", "MWh", 7.0f)});
  // The thermal reader alone is called, yet the EOL row is stored too: the parks are its work, not
  // the hydro reader's.
  ASSERT_EQ(LeerGenMWhTer(), 0);
  const EnergiasSctd& e = energiasSctd;
  EXPECT_EQ(listaCasos.Cantidad, 1);
  ASSERT_EQ(e.NCuplasTer, 2);
  // A key is the palier padded to 8 characters followed by the 3 of the fuel. The list keeps the
  // order in which the rows first name each pair.
  EXPECT_EQ(e.CuplasTer(1).Clave.vista(), "PAL_A   GNA");
  EXPECT_EQ(e.CuplasTer(2).Clave.vista(), "PAL_A   DOL");
  EXPECT_EQ(e.CuplasTer.size(), 25u);  // 5 x the 5 paliers
  // Two cuplas by the two machines of PAL_A give four entries, ordered by cupla first and by
  // machine within it.
  ASSERT_EQ(e.NCuplasMaqTer, 4);
  EXPECT_EQ(e.CuplasMaqTer.size(), 30u);  // 5 x the 6 machines
  const char* claves[] = {"A1      GNA", "A2      GNA", "A1      DOL", "A2      DOL"};
  for (int r = 1; r <= 4; ++r) {
    const CuplaMaqTer& c = e.CuplasMaqTer(r);
    EXPECT_EQ(c.Clave.vista(), claves[r - 1]) << r;
    EXPECT_EQ(c.Palier.vista(), "PAL_A   ");
    EXPECT_EQ(c.IndicePalier, 1);
    // Odd entries are A1 and even ones A2, because each fuel lists the machines in their own
    // order.
    EXPECT_EQ(c.IndiceMaquina, r % 2 ? 1 : 2) << r;
  }
  // 100 MWh x 0.25 = 25 for A1 and 100 x 0.75 = 75 for A2 in an ordinary week; in week 10 the
  // shares 1 and 0 give 100 and 0. That 0 is a written value, unlike the missing cells further
  // down.
  EXPECT_EQ(Ter(1, 1, 1, 1), 25.0f);
  EXPECT_EQ(Ter(1, 1, 52, 2), 75.0f);
  EXPECT_EQ(Ter(1, 1, 10, 1), 100.0f);
  EXPECT_EQ(Ter(1, 1, 10, 2), 0.0f);
  EXPECT_EQ(Ter(2, 2, 30, 3), 40.0f);
  // GNA gives 80 x 0.25 = 20 and 80 x 0.75 = 60, DOL gives 20 x 0.25 = 5 and 20 x 0.75 = 15. The
  // sum over both fuels matches each machine's energy, 25 and 75.
  EXPECT_EQ(Cupla(1, 1, 1, 1), 20.0f);
  EXPECT_EQ(Cupla(1, 1, 1, 2), 60.0f);
  EXPECT_EQ(Cupla(1, 1, 1, 3), 5.0f);
  EXPECT_EQ(Cupla(1, 1, 1, 4), 15.0f);
  // Week 10 applies to the pairs as well: A1 has the whole share, so its DOL entry gets all 20
  // MWh.
  EXPECT_EQ(Cupla(1, 1, 10, 3), 20.0f);
  EXPECT_EQ(Ren(2, 2, 5, 1), 7.0f);
  // What no row wrote is missing.
  EXPECT_TRUE(std::isnan(Ter(1, 2, 1, 1)));
  // B1 has no row in 2027, and NaN rather than 0 tells such a cell from one written with zero.
  EXPECT_TRUE(std::isnan(Ter(1, 1, 1, 3)));
  EXPECT_TRUE(std::isnan(Cupla(2, 1, 1, 1)));
  EXPECT_TRUE(std::isnan(Ren(2, 2, 5, 2)));
  EXPECT_TRUE(std::isnan(Ren(1, 2, 5, 1)));
  // Cases x years x series x weeks x machines: 1 x 2 x 2 x 52 x 6 = 1248 cells. The case dimension
  // follows the cases found in the file, not the 25 the list can hold.
  EXPECT_EQ(e.MWhMaqTer.size(), 1u * 2 * 2 * 52 * 6);
  EXPECT_EQ(e.MWhCuplaMaqTer.size(), 1u * 2 * 2 * 52 * 4);
  EXPECT_EQ(e.MWhMaqRen.size(), 1u * 2 * 2 * 52 * 2);
  EXPECT_TRUE(LogSctd().empty());
}

// Names are cut to 8 characters on their way through the file and the lists. This test fixes what
// happens when the cut name no longer finds its palier or machine, or when two machines share it.
TEST_F(Energias, PaliersAndMachinesThatAreNotFoundAgainByTheir8Characters) {
  Escribir({F(2027, 1, "TER", "PALIER_L", "ENERGIA", "MWh", 10.0f), F(2027, 1, "TER", "PALIER_L", "GNA", "MWhCup", 10.0f),
            F(2027, 2, "TER", "PALIER_L", "GNA", "MWhCup", 10.0f), F(2027, 1, "TER", "PAL_SIN", "GNA", "MWhCup", 10.0f),
            F(2027, 1, "TER", "PAL_SIN", "ENERGIA", "MWh", 10.0f), F(2027, 1, "TER", "PAL_C", "GNA", "MWhCup", 10.0f),
            F(2027, 1, "TER", "PAL_C", "ENERGIA", "MWh", 10.0f)});
  ASSERT_EQ(LeerGenMWhTer(), 0);
  const EnergiasSctd& e = energiasSctd;
  // A cupla is listed from its row alone, before its palier is looked up; PALIER_L, PAL_SIN and
  // PAL_C therefore count, although two of them yield no machine.
  EXPECT_EQ(e.NCuplasTer, 3);
  // The palier of 12 characters has none, the one without machines none, the two machines of
  // PAL_C one, the first's.
  ASSERT_EQ(e.NCuplasMaqTer, 1);
  // Both machines of PAL_C cut to MAQUINA_, so they build the same key and the second finds it
  // already listed.
  EXPECT_EQ(e.CuplasMaqTer(1).Clave.vista(), "MAQUINA_GNA");
  EXPECT_EQ(e.CuplasMaqTer(1).IndiceMaquina, 5);
  EXPECT_EQ(Cupla(1, 1, 1, 1), 5.0f);  // the entry's machine's share
  // The ENERGIA row reaches the machines through their palier and not through their names, so each
  // of the two gets 10 x 0.5 = 5 although their names collide.
  EXPECT_EQ(Ter(1, 1, 1, 5), 5.0f);
  EXPECT_EQ(Ter(1, 1, 1, 6), 5.0f);
  EXPECT_TRUE(std::isnan(Ter(1, 1, 1, 4)));
  // Once for the cupla after the first pass, then for each row of that palier; the entry's
  // machine name once for its row.
  EXPECT_EQ(LogSctd(), (std::vector<std::string>{kSinPalier, kSinPalier, kSinPalier, kSinPalier,
                                                 " No existe el palier: MAQUINA_ en TERPAL/TDISPAM."}));
}

// Covers the three ways a hydro row is stored: whole for each machine with that NEMO, whole for a
// fictitious plant, and by share for its small plants, with the share row chosen by year and
// series.
TEST_F(Energias, HydroRowsGoToEveryMachineOfTheirNemoTheFictitiousOnesOverTheirSmallPlants) {
  // Five series rotated from 2015 on; the hand-over starts a year earlier. CH1's share in share
  // row k is k tenths, CH2's the rest.
  ModuloPaliers(2014, 2017, {"P"}, {{"M", 1}});
  // The table's years begin in 2014 but the rotation counts from 2015, so year index 1 lies before
  // the first year of the rotation and index 4 is 2017.
  Gvorda(2015, 2017, 7, 5, true);
  // ALTO stands twice under different sites. An energy row carries only the NEMO, so it cannot
  // choose between them.
  Plantas({{"HAL", "ALTO", 1, 1.0f},
           {"HXX", "ALTO", 1, 1.0f},
           {"HPQ", "###HPQ", 0, 0.0f},
           {"HPQ", "CH1", 2, 0.0f},
           {"HPQ", "CH2", 2, 0.0f},
           {"HPQ", "CH3", 0, 0.0f}});
  for (int k = 1; k <= 5; ++k)
    for (int w = 1; w <= 52; ++w) {
      // Each share row gets a different value, so an energy found in a cell tells which row was
      // used: 0.1 means row 1, 0.5 row 5.
      datosHidSctd.MaquinasHid(4).Proporcion(k, w) = 0.1f * static_cast<float>(k);
      datosHidSctd.MaquinasHid(5).Proporcion(k, w) = 1.0f - 0.1f * static_cast<float>(k);
    }
  // The first row has text after the name's 6 characters and must still find ALTO. The last two
  // must store nothing: one has an unknown unit, the other belongs to the thermal reader.
  Escribir({F(2017, 1, "HID", "ALTO  xy", "ENERGIA", "MWh", 100.0f), F(2017, 4, "HID", "###HPQ", "ENERGIA", "MWh", 200.0f),
            F(2014, 1, "HID", "###HPQ", "ENERGIA", "MWh", 100.0f), F(2015, 3, "HID", "###HPQ", "ENERGIA", "MWh", 100.0f),
            F(2016, 2, "HID", "CH2", "ENERGIA", "MWhX", 1.0f), F(2016, 2, "TER", "P", "ENERGIA", "MWh", 1.0f)});
  ASSERT_EQ(LeerGenMWhHid(), 0);
  // Each of the two receives the full 100 MWh; machines that merely share a NEMO do not divide the
  // row.
  EXPECT_EQ(Hid(4, 1, 7, 1), 100.0f);
  EXPECT_EQ(Hid(4, 1, 7, 2), 100.0f);
  // 2017 is two years after the first: series 4 takes share row (4 - 1 + 2) mod 5 + 1 = 1.
  EXPECT_EQ(Hid(4, 4, 7, 3), 200.0f);
  // With share row 1, CH1 takes 0.1 x 200 = 20 and CH2 takes 0.9 x 200 = 180, while the fictitious
  // plant keeps the whole 200 in its own cell.
  EXPECT_EQ(Hid(4, 4, 7, 4), 0.1f * 200.0f);
  EXPECT_EQ(Hid(4, 4, 7, 5), 0.9f * 200.0f);
  // 2014, a year before the first: d = 4, series 1 takes row 5; 2015 takes its own.
  EXPECT_EQ(Hid(1, 1, 7, 4), 0.5f * 100.0f);
  // In 2015 the offset is 0, so series 3 uses share row 3 and CH1 takes 0.3 x 100 = 30.
  EXPECT_EQ(Hid(2, 3, 7, 4), 0.3f * 100.0f);
  // A plant without a share of its own takes nothing; the other rows nothing.
  EXPECT_TRUE(std::isnan(Hid(4, 4, 7, 6)));
  EXPECT_TRUE(std::isnan(Hid(3, 2, 7, 5)));
  EXPECT_EQ(LogSctd(), std::vector<std::string>{" Error en: sctd/internos/sctdGenMWh, TER. No conosco el ID3: MWhX    "});
}

// An input without rows is not an error: the status stays 0, and with no case found the tables are
// sized to nothing.
TEST_F(Energias, AFileWithItsHeaderOnlyLeavesTheTablesWithoutCellsAndSaysSoOnce) {
  Escribir({});
  ASSERT_EQ(LeerAmbos(), 0);
  const EnergiasSctd& e = energiasSctd;
  EXPECT_EQ(listaCasos.Cantidad, 0);
  EXPECT_EQ(e.NCuplasTer, 0);
  EXPECT_EQ(e.NCuplasMaqTer, 0);
  for (const auto* t : {&e.MWhMaqTer, &e.MWhCuplaMaqTer, &e.MWhMaqHid, &e.MWhMaqRen}) EXPECT_EQ(t->size(), 0u);
  // Both readers went through the empty file, but the message appears a single time.
  EXPECT_EQ(LogSctd(), std::vector<std::string>{" En sctd/internos/sctdGenMWh: no hay filas de energia."});
}

// Runs both readers over rows that must be refused for different reasons, together with more cases
// than the list holds, and compares the log line by line.
TEST_F(Energias, RowsWithoutAPlaceAreSkippedWithALineEachOtherTypesInSilence) {
  std::vector<FilaEnergia> filas = {
      F(2029, 1, "TER", "PAL_B", "ENERGIA", "MWh", 1.0f),  // line 2
      F(2027, 3, "TER", "PAL_B", "ENERGIA", "MWh", 1.0f),  F(2027, 0, "TER", "PAL_B", "ENERGIA", "MWh", 1.0f),
      F(2027, 1, "EOL", "P9", "ENERGIA", "MWh", 1.0f),     F(2027, 1, "TER", "PAL_B", "ENERGIA", "XYZ", 1.0f),
      F(2027, 1, "HID", "ALTO", "ENERGIA", "MWhX", 1.0f),  F(2029, 2, "HID", "ALTO", "ENERGIA", "MWh", 1.0f),
      F(2027, 1, "XXX", "PAL_B", "ENERGIA", "MWh", 1.0f),  // line 9
  };
  // 24 more codes fill the 25 slots; the 25th more has none.
  for (int c = 1; c <= 25; ++c) {
    // Three characters and the terminator: C01 to C25 fill it exactly.
    char codigo[4];
    std::snprintf(codigo, sizeof codigo, "C%02d", c);
    filas.push_back(F(2027, 1, "TER", "PAL_B", "ENERGIA", "MWh", static_cast<float>(c), codigo));
  }
  Escribir(filas);
  ASSERT_EQ(LeerAmbos(), 0);
  EXPECT_EQ(listaCasos.Cantidad, 25);
  EXPECT_EQ(energiasSctd.MWhMaqTer.Hi(0), 25);
  EXPECT_EQ(energiasSctd.MWhMaqTer(25, 1, 1, 1, 3), 24.0f);
  // 007 has a slot because its rows name it, but each of its rows was refused, so the cells
  // checked here remain missing.
  for (int y = 1; y <= 2; ++y)
    for (int s = 1; s <= 2; ++s) {
      EXPECT_TRUE(std::isnan(Ter(y, s, 1, 3)));
      EXPECT_TRUE(std::isnan(Hid(y, s, 1, 1)));
      EXPECT_TRUE(std::isnan(Ren(y, s, 1, 1)));
    }
  const std::string en = " En sctd/internos/sctdGenMWh: Salteo la linea ";
  EXPECT_EQ(LogSctd(), (std::vector<std::string>{
                           en + "2. El anio 2029 no esta entre los anios 2027 a 2028.",
                           en + "3. La serie 3 no esta en 1..2.",
                           en + "4. La serie 0 no esta en 1..2.",
                           en + "5. El parque P9 no esta en sctd/internos/sctdGenDefMaqRen.",
                           " Error en: sctd/internos/sctdGenMWh, TER. No conosco el ID3: XYZ     ",
                           en + "34. El caso C25 no entra en la lista de 25 casos.",
                           " Error en: sctd/internos/sctdGenMWh, TER. No conosco el ID3: MWhX    ",
                           en + "8. El anio 2029 no esta entre los anios 2027 a 2028.",
                       }));
}

// Edits a well-formed file by hand to reach two rules of fixed-column reading: blanks read as
// zero, and digits without a decimal point get three decimals.
TEST_F(Energias, AShortLineReadsAsBlanksAFieldWithoutPointHasThreeDecimals) {
  Escribir({F(2027, 1, "TER", "PAL_B", "ENERGIA", "MWh", 40.0f), F(2027, 1, "EOL", "P1", "ENERGIA", "MWh", 7.0f),
            F(2027, 1, "HID", "ALTO", "ENERGIA", "MWh", 9.0f)});
  std::vector<std::string> l = prueba::LineasArchivo("sctd/internos/sctdGenMWh");
  ASSERT_EQ(l.size(), 4u);
  ASSERT_EQ(l[1].size(), 1116u);
  // The weeks begin at offset 63, each with 15 characters and a ';'. Checking this first makes a
  // change of layout fail here and not as a puzzling value later.
  ASSERT_EQ(l[1].substr(63, 16), "         40.000;");
  // The replacement has the same 15 characters, so the other weeks keep their columns. 12345
  // without a point reads as 12.345.
  l[1].replace(63, 15, "          12345");  // week 1
  l[2].resize(63 + 3 * 16);                 // weeks 1 to 3 and their ';'
  // The last row ends in a carriage return as well, which must not disturb its last week.
  std::string texto = l[0] + "\n" + l[1] + "\n" + l[2] + "\n" + l[3] + "\r\n";
  CerrarEntradasSctd();
  prueba::EscribirArchivo("sctd/internos/sctdGenMWh", texto);
  ASSERT_EQ(LeerAmbos(), 0);
  EXPECT_EQ(Ter(1, 1, 1, 3), 12.345f);
  EXPECT_EQ(Ter(1, 1, 2, 3), 40.0f);
  EXPECT_EQ(Ren(1, 1, 3, 1), 7.0f);
  // Week 4 lies past the cut line and reads as 0, not as NaN: the row was stored, so all its weeks
  // count as written.
  EXPECT_EQ(Ren(1, 1, 4, 1), 0.0f);
  EXPECT_EQ(Ren(1, 1, 52, 1), 0.0f);
  EXPECT_EQ(Hid(1, 1, 52, 1), 9.0f);
  EXPECT_TRUE(LogSctd().empty());
}

// One damaged field for each case. The two statuses differ because a reader converts the weeks
// only of the rows it stores.
struct Ilegible {
  const char* nombre;
  int fila;             // the row edited (1 the first after the header)
  std::size_t columna;  // where the bad text goes
  const char* texto;
  int32_t ter, hid;  // the readers' statuses
};

TEST_F(Energias, ARowThatDoesNotFitItsLayoutIsStatus1WithItsLine) {
  // The first case damages the year, which the first pass of either reader needs, so both fail
  // although the row is hydro. Offset 63 + 16 is week 2 of the thermal row; offset 63 is week 1.
  const Ilegible casos[] = {
      {"a year that is no number: the first pass", 2, 4, "20x7", 1, 1},
      {"a week of a thermal row: when it is stored", 1, 63 + 16, "           abc", 1, 0},
      {"a week of a hydro row: only the hydro reader reads it", 2, 63, "         1.2.3", 0, 1},
  };
  for (const Ilegible& c : casos) {
    Escribir({F(2027, 1, "TER", "PAL_B", "ENERGIA", "MWh", 1.0f), F(2027, 1, "HID", "ALTO", "ENERGIA", "MWh", 1.0f)});
    std::vector<std::string> l = prueba::LineasArchivo("sctd/internos/sctdGenMWh");
    // Element 0 is the header, so fila is used as the index directly. The text overwrites its own
    // length and leaves the later columns in place.
    l[static_cast<std::size_t>(c.fila)].replace(c.columna, std::string(c.texto).size(), c.texto);
    CerrarEntradasSctd();
    prueba::EscribirArchivo("sctd/internos/sctdGenMWh", l[0] + "\n" + l[1] + "\n" + l[2] + "\n");
    // Opening the log again replaces it, so each round compares only its own messages.
    CerrarLogSctdSilencioso();
    AbrirLogSctd(7);
    IniciarListaCasos();
    EXPECT_EQ(LeerGenMWhTer(), c.ter) << c.nombre;
    // The case list is emptied before the second reader too, so what the first one registered
    // before failing does not carry over.
    IniciarListaCasos();
    EXPECT_EQ(LeerGenMWhHid(), c.hid) << c.nombre;
    const std::string linea = std::to_string(c.fila + 1);
    const std::string m = " Error al querer leer datos de sctd/internos/sctdGenMWh en la linea " + linea;
    // Each reader that fails writes the line once: two equal lines when both do, one when a single
    // reader does.
    EXPECT_EQ(LogSctd(), (c.ter && c.hid ? std::vector<std::string>{m, m} : std::vector<std::string>{m})) << c.nombre;
  }
}

// Park cells may be written again and the later row wins, 6 over 5. Thermal and hydro cells follow
// the opposite rule and stop the program.
TEST_F(Energias, AParkRowRepeatedLeavesTheLastValues) {
  Escribir({F(2027, 1, "EOL", "P1", "ENERGIA", "MWh", 5.0f), F(2027, 1, "EOL", "P1", "ENERGIA", "MWh", 6.0f),
            F(2027, 2, "SOL", "S1", "ENERGIA", "MWh", 2.0f)});
  ASSERT_EQ(LeerGenMWhTer(), 0);
  EXPECT_EQ(Ren(1, 1, 1, 1), 6.0f);
  EXPECT_EQ(Ren(1, 2, 52, 2), 2.0f);
}

// linea is the file line of the second writer, the one the message must name. hidro picks the
// reader and also the year and series in the expected text.
struct Repetida {
  const char* nombre;
  std::vector<FilaEnergia> filas;
  bool hidro;
  int linea;
  const char* tipoId1;
};

// The second writer of a cell ends the program: the line in the log (and, as one of the first
// messages, on the console), then "error -33 ", every unit closed, status 1.
TEST_F(Energias, ACellWrittenTwiceStopsTheProgram) {
  const Repetida casos[] = {
      {"the same palier row twice",
       {F(2027, 1, "TER", "PAL_B", "ENERGIA", "MWh", 1.0f), F(2027, 2, "TER", "PAL_B", "ENERGIA", "MWh", 1.0f),
        F(2027, 1, "TER", "PAL_B", "ENERGIA", "MWh", 1.0f)},
       false, 4, "TER, id1 PAL_B"},
      {"two cupla rows whose second labels agree in 3 characters",
       {F(2027, 1, "TER", "PAL_A", "GNA", "MWhCup", 1.0f), F(2027, 1, "TER", "PAL_A", "GNAX", "MWhCup", 1.0f)}, false, 3,
       "TER, id1 PAL_A"},
      {"a small plant's own row after its fictitious plant's",
       {F(2028, 2, "HID", "###HPQ", "ENERGIA", "MWh", 1.0f), F(2028, 2, "HID", "CH1", "ENERGIA", "MWh", 1.0f)}, true, 3,
       "HID, id1 CH1"},
  };
  for (const Repetida& c : casos) {
    Escribir(c.filas);
    CerrarLogSctdSilencioso();
    prueba::EscribirArchivo("entrada", "");
    // The statement runs in a child process, so the parent's tables stay as they were and only the
    // files show what happened. Status 9 means a stream could not be redirected, 8 that the reader
    // returned instead of stopping; only 1 passes.
    EXPECT_EXIT(
        {
          if (!std::freopen("entrada", "r", stdin)) std::_Exit(9);
          if (!std::freopen("salida", "wb", stdout)) std::_Exit(9);  // no "\r\n" for "\n" on Windows
          AbrirLogSctd(7);
          c.hidro ? LeerGenMWhHid() : LeerGenMWhTer();
          std::_Exit(8);
        },
        testing::ExitedWithCode(1), "")
        << c.nombre;
    const std::string linea = " En sctd/internos/sctdGenMWh: la linea " + std::to_string(c.linea) +
                              " escribe de nuevo una energia ya escrita: caso 007, anio " +
                              (c.hidro ? "2028, serie 2" : "2027, serie 1") + ", tipo " + c.tipoId1 + ".";
    EXPECT_EQ(LeerArchivo("salida"), linea + "\n error -33 \n") << c.nombre;
    // The log holds the message alone; the text with -33 goes to the console only.
    EXPECT_EQ(LeerArchivo("sctd/logs/C007_sctdLogs.log"), linea + "\n") << c.nombre;
  }
}

// One palier and one machine bring both limits down to 5 x 1 = 5, so a few entries are enough to
// overflow each list.
TEST_F(Energias, TheCuplaListsTakeEachKeyOnceUpToTheirCapacity) {
  ModuloPaliers(2027, 2027, {"PAL"}, {{"M1", 1}});
  ASSERT_TRUE(ReservarCuplasTer());
  // F1 comes twice and counts once, so F1 to F5 fill the five places and F6 is the first refused.
  const char* combustibles[] = {"F1", "F2", "F1", "F3", "F4", "F5", "F6"};
  for (const char* f : combustibles) {
    CuplaTer c;
    c.Palier = "PAL";
    c.Combustible = f;
    c.Clave = std::string("PAL     ") + f;
    // The 9 is the line number that the message for a refused cupla repeats.
    AgregarCuplaTer(c, 9);
  }
  EXPECT_EQ(energiasSctd.NCuplasTer, 5);
  EXPECT_EQ(energiasSctd.CuplasTer(5).Combustible.vista(), "F5 ");
  // With a single machine, the five cuplas give five entries and fill the second list as well.
  ArmarCuplasMaqTer();
  EXPECT_EQ(energiasSctd.NCuplasMaqTer, 5);
  CuplaMaqTer otra;
  // A key already in the list is accepted silently even when the list is full; only the new key F9
  // brings the message.
  otra.Clave = "M1      F1";
  AgregarCuplaMaqTer(otra);  // there already
  otra.Clave = "M1      F9";
  AgregarCuplaMaqTer(otra);
  EXPECT_EQ(energiasSctd.NCuplasMaqTer, 5);
  EXPECT_EQ(LogSctd(),
            (std::vector<std::string>{
                " En sctd/internos/sctdGenMWh: Salteo la cupla PAL     F6 de la linea 9. Pasa el limite de 5 x N2 = 5 cuplas.",
                " En sctd/internos/sctdGenMWh: Salteo la maquina y combustible M1      F9. Pasa el limite de 5 x N1 = 5 "
                "entradas."}));
}

// nzz is the number of series, primero the year the rotation starts from, and fila the share row
// expected.
struct Rotacion {
  int32_t nzz, primero;
  bool rotar;
  int32_t anio, serie, fila;
};

TEST(SerieRotada, TheShareRowOfASeriesInAYear) {
  // The row is (series - 1 + d) mod nzz + 1, with d the years since primero reduced to 0..nzz - 1.
  // For 2026 from 2015 with 5 series, 11 years give d = 1, and series 5 goes to (4 + 1) mod 5 + 1
  // = 1. Without rotation, or with 0 series, the series comes back unchanged.
  const Rotacion casos[] = {
      {5, 2015, true, 2017, 4, 1}, {5, 2015, true, 2015, 3, 3}, {5, 2015, true, 2014, 1, 5},
      {5, 2015, true, 2026, 5, 1}, {3, 2017, true, 2019, 1, 3}, {3, 2017, true, 2019, 2, 1},
      {3, 2017, true, 2019, 3, 2}, {3, 2017, false, 2019, 1, 1}, {0, 2017, true, 2019, 1, 1},
  };
  for (const Rotacion& c : casos) {
    datosGvorda = DatosGvorda{c.primero, c.primero + 10, 1, c.nzz, c.rotar};
    EXPECT_EQ(SerieRotada(c.anio, c.serie), c.fila) << c.nzz << " " << c.primero << " " << c.anio << " " << c.serie;
  }
}

TEST_F(Energias, ATypeOtherThanTheFourPausesWithError) {
  // The single line break answers the pause, so the call returns and the child reaches its own
  // exit with 0.
  prueba::EscribirArchivo("entrada", "\n");
  for (const char* tipo : {"TER", "HID", "EOL", "SOL", "XYZ"}) {
    // The child flushes before _Exit, which need not write out buffered output; otherwise the text
    // could be missing from the file.
    EXPECT_EXIT(
        {
          if (!std::freopen("entrada", "r", stdin)) std::_Exit(9);
          if (!std::freopen("salida", "wb", stdout)) std::_Exit(9);
          ValidarTipoMaquina("007", 2027, 1, tipo);
          std::fflush(stdout);
          std::_Exit(0);
        },
        testing::ExitedWithCode(0), "")
        << tipo;
    // The four known types print nothing; only XYZ leaves the error text.
    EXPECT_EQ(LeerArchivo("salida"), std::string(tipo) == "XYZ" ? "Error\n" : "") << tipo;
  }
}

}  // namespace
}  // namespace vorda
