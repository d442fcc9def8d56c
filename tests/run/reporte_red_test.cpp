// The exchange, deficit, line, loss, demand and price tables of the series report: the rows of
// each family in file order, their labels and their values, on small seeded records.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "records/costos_marginales.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "run/reporte_filas.h"
#include "run/reporte_marco.h"

namespace vorda {
namespace {

using prueba::Campos;
using prueba::kPrimeraSemana;
using prueba::kPrimeraSemanaTot;

// The rows of a file as "identity = value of week 1", in order.
using Esperadas = std::vector<std::string>;

// The setup has a single series, which is therefore also the last: wherever a table has mean rows,
// they appear as series "0" with the same value as series "1".
class ReporteRed : public prueba::EnReporte {
 protected:
  void SetUp() override {
    // The base setup runs first, and the one-series, two-zone records are then laid over it; each
    // test changes only what it needs after that.
    EnReporte::SetUp();
    UnaSerieDosZonas();
  }
};

TEST_F(ReporteRed, InterconnectionsKindCBeforeS) {
  datosSistema.NSS = 1;
  datosInterconexion.NCX = 1;
  datosInterconexion.ACX(1) = "ARG";
  indicesRegion.IRGCX(1) = 1;
  datosDemanda.NPO = 2;
  // Index j is the kind, 1 for "C" and 2 for "S". The seeds name their own origin: 202 is an
  // import of kind S in block 2, and 11 an export of kind C in block 1.
  for (int32_t j = 1; j <= 2; ++j) {
    for (int32_t w = 1; w <= 52; ++w) {
      for (int32_t b = 1; b <= 2; ++b) {
        acumuladosAnuales.ExportacionBloque(b, 1, j, w) = static_cast<float>(10 * j + b);
        acumuladosAnuales.ImportacionBloque(b, 1, j, w) = static_cast<float>(100 * j + b);
      }
      // The energies are seeded apart from the MW and do not match them through the block hours,
      // so a GWh row that was worked out from the blocks would fail.
      resultadosCronica.EnergiaExportacion(w, 1, j) = static_cast<float>(j);
      resultadosCronica.EnergiaImportacion(w, 1, j) = static_cast<float>(10 * j);
    }
  }
  Escribir(EscribirTablasIntercambio);

  // Within a kind, the export rows of all blocks come before the import rows.
  EXPECT_EQ(Vistas("rIDBH.csv", 8, kPrimeraSemana),
            (Esperadas{"1|EXP|ARGC|POT|1|MW|SIN = 11.000", "1|EXP|ARGC|POT|2|MW|SIN = 12.000",
                       "1|IMP|ARGC|POT|1|MW|SIN = 101.000", "1|IMP|ARGC|POT|2|MW|SIN = 102.000",
                       "1|EXP|ARGS|POT|1|MW|SIN = 21.000", "1|EXP|ARGS|POT|2|MW|SIN = 22.000",
                       "1|IMP|ARGS|POT|1|MW|SIN = 201.000", "1|IMP|ARGS|POT|2|MW|SIN = 202.000"}));
  // The row of rBH holds the blocks of a week side by side, so one field past the first week is
  // block 2 of week 1.
  EXPECT_EQ(Vistas("rBH.csv", 8, kPrimeraSemana + 1),  // week 1, block 2
            (Esperadas{"1|EXP|ARGC|POT|MW|---|SIN = 12.000", "1|IMP|ARGC|POT|MW|---|SIN = 102.000",
                       "1|EXP|ARGS|POT|MW|---|SIN = 22.000", "1|IMP|ARGS|POT|MW|---|SIN = 202.000"}));
  // Both series rows of a kind are written before its two mean rows, and kind C is finished before
  // S begins.
  EXPECT_EQ(Vistas("rGWH.csv", 8, kPrimeraSemana),
            (Esperadas{"1|EXP|ARGC|ENERGIA|GWh|---|SIN = 1.000", "1|IMP|ARGC|ENERGIA|GWh|---|SIN = 10.000",
                       "0|EXP|ARGC|ENERGIA|GWh|---|SIN = 1.000", "0|IMP|ARGC|ENERGIA|GWh|---|SIN = 10.000",
                       "1|EXP|ARGS|ENERGIA|GWh|---|SIN = 2.000", "1|IMP|ARGS|ENERGIA|GWh|---|SIN = 20.000",
                       "0|EXP|ARGS|ENERGIA|GWh|---|SIN = 2.000", "0|IMP|ARGS|ENERGIA|GWh|---|SIN = 20.000"}));
  EXPECT_EQ(Vistas("rTOT.csv", 10, kPrimeraSemanaTot),
            (Esperadas{"1|EXP|ARGC|--|--|POT|MW|SIN|1 = 11.000", "1|EXP|ARGC|--|--|POT|MW|SIN|2 = 12.000",
                       "1|IMP|ARGC|--|--|POT|MW|SIN|1 = 101.000", "1|IMP|ARGC|--|--|POT|MW|SIN|2 = 102.000",
                       "1|EXP|ARGC|--|--|ENERGIA|GWh|SIN|0 = 1.000", "1|IMP|ARGC|--|--|ENERGIA|GWh|SIN|0 = 10.000",
                       "0|EXP|ARGC|--|--|ENERGIA|GWh|SIN|0 = 1.000", "0|IMP|ARGC|--|--|ENERGIA|GWh|SIN|0 = 10.000",
                       "1|EXP|ARGS|--|--|POT|MW|SIN|1 = 21.000", "1|EXP|ARGS|--|--|POT|MW|SIN|2 = 22.000",
                       "1|IMP|ARGS|--|--|POT|MW|SIN|1 = 201.000", "1|IMP|ARGS|--|--|POT|MW|SIN|2 = 202.000",
                       "1|EXP|ARGS|--|--|ENERGIA|GWh|SIN|0 = 2.000", "1|IMP|ARGS|--|--|ENERGIA|GWh|SIN|0 = 20.000",
                       "0|EXP|ARGS|--|--|ENERGIA|GWh|SIN|0 = 2.000", "0|IMP|ARGS|--|--|ENERGIA|GWh|SIN|0 = 20.000"}));
  // Series rows of both, then the mean rows of both, import first.
  EXPECT_EQ(Tramos("QVrGWH.csv", 4, 6, 6),
            (Esperadas{"1|IMP|ARGC x52 = 10.000", "1|EXP|ARGC x52 = 1.000", "0|IMP|ARGC x52 = 10.000",
                       "0|EXP|ARGC x52 = 1.000", "1|IMP|ARGS x52 = 20.000", "1|EXP|ARGS x52 = 2.000",
                       "0|IMP|ARGS x52 = 20.000", "0|EXP|ARGS x52 = 2.000"}));
  // A run counts neighbouring rows with the same labels and shows the value of its first row: 52
  // weeks x 2 blocks = 104 rows, starting with block 1 at 11.000 although block 2 holds 12.000.
  // This file gets no mean rows.
  EXPECT_EQ(Tramos("QVrBHRE.csv", 4, 7, 7),
            (Esperadas{"1|EXP|ARGC x104 = 11.000", "1|IMP|ARGC x104 = 101.000", "1|EXP|ARGS x104 = 21.000",
                       "1|IMP|ARGS x104 = 201.000"}));
}

TEST_F(ReporteRed, DeficitRowsPerTsEntryAndPerSubsystemAndTranche) {
  datosDemanda.NPO = 1;
  datosPardef.ATS(1) = "TS1";
  datosPardef.ADE(1) = "D1";
  datosPardef.ADE(2) = "D2";
  for (int32_t w = 1; w <= 52; ++w) {
    acumuladosAnuales.DeficitTSBloque(1, w) = 5.0f;
    // The energy of the TS entry is taken from column 0, while its name is at index 1 of ATS.
    resultadosCronica.EnergiaDeficitTS(w, 0) = 7.0f;
    for (int32_t s = 1; s <= 2; ++s) {
      for (int32_t d = 1; d <= 2; ++d) {
        // The tranche comes before the sub-system in both arrays, but the week is last here and
        // first in the energies. The seed 201 is sub-system 2, tranche 1, so swapped indices would
        // show as 102.
        acumuladosAnuales.DeficitBloque(1, d, s, w) = static_cast<float>(100 * s + d);
        resultadosCronica.EnergiaDeficit(w, d, s) = static_cast<float>(10 * s + d);
      }
    }
  }
  struct Caso {
    const char* nombre;
    int32_t nts, nde;
    // Expected rows of rIDBH and rGWH, and expected runs of QVrFAL; the TS entry adds nothing to
    // the last.
    Esperadas idbh, gwh, fal;
  };
  // Sub-systems are the outer loop and tranches the inner one. Each series row is followed at once
  // by its own mean row, unlike the exchange tables, where the means wait for both directions.
  const Caso casos[] = {
      {"no TS entry and no tranche: no deficit row", 0, 0, {}, {}, {}},
      {"the TS entry alone",
       1,
       0,
       {"1|FAL|TS1|POT|1|MW|TOT = 5.000"},
       {"1|FAL|TS1|ENERGIA|GWh|---|TOT = 7.000", "0|FAL|TS1|ENERGIA|GWh|---|TOT = 7.000"},
       {}},
      {"tranches inside sub-systems",
       0,
       2,
       {"1|FAL|D1|POT|1|MW|SIN = 101.000", "1|FAL|D2|POT|1|MW|SIN = 102.000", "1|FAL|D1|POT|1|MW|URS = 201.000",
        "1|FAL|D2|POT|1|MW|URS = 202.000"},
       {"1|FAL|D1|ENERGIA|GWh|---|SIN = 11.000", "0|FAL|D1|ENERGIA|GWh|---|SIN = 11.000",
        "1|FAL|D2|ENERGIA|GWh|---|SIN = 12.000", "0|FAL|D2|ENERGIA|GWh|---|SIN = 12.000",
        "1|FAL|D1|ENERGIA|GWh|---|URS = 21.000", "0|FAL|D1|ENERGIA|GWh|---|URS = 21.000",
        "1|FAL|D2|ENERGIA|GWh|---|URS = 22.000", "0|FAL|D2|ENERGIA|GWh|---|URS = 22.000"},
       {"1|FAL|D1|SIN x52 = 11.000", "0|FAL|D1|SIN x52 = 11.000", "1|FAL|D2|SIN x52 = 12.000",
        "0|FAL|D2|SIN x52 = 12.000", "1|FAL|D1|URS x52 = 21.000", "0|FAL|D1|URS x52 = 21.000",
        "1|FAL|D2|URS x52 = 22.000", "0|FAL|D2|URS x52 = 22.000"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The names and values stay seeded in every case, so the counts alone decide which rows
    // appear.
    datosPardef.NTS = c.nts;
    datosPardef.NDE = c.nde;
    // Both tables go into one opened report, so the files show what the two write together.
    Escribir([](const MarcoReporte& m) {
      EscribirTablasDeficitTS(m);
      EscribirTablasDeficit(m);
    });
    EXPECT_EQ(Vistas("rIDBH.csv", 8, kPrimeraSemana), c.idbh);
    EXPECT_EQ(Vistas("rGWH.csv", 8, kPrimeraSemana), c.gwh);
    EXPECT_EQ(Tramos("QVrFAL.csv", 5, 7, 7), c.fal);
    // rTOT repeats the block rows and the energy rows: 4 + 8 = 12 in the tranche case.
    EXPECT_EQ(Filas("rTOT.csv").size(), c.idbh.size() + c.gwh.size());
    // One row per week, block, tranche and sub-system: 52 x 1 x 2 x 2 = 208 with two tranches, and
    // none for the TS entry.
    EXPECT_EQ(Filas("QVrBHFA.csv").size(), 52u * static_cast<std::size_t>(c.nde * 2));
  }
}

TEST_F(ReporteRed, LinesNameTheirEndsAndLeaveTheThirdQvColumnAtZero) {
  datosDemanda.NPO = 2;
  datosSistema.NLI = 1;
  datosSistema.ALI(1) = "ARGURU";
  for (int32_t b = 1; b <= 2; ++b) {
    for (int32_t w = 1; w <= 52; ++w) {
      // Flow and loss differ by a factor of 50, so a row that mixed them up would be seen.
      acumuladosAnuales.FlujoLineaBloque(b, 1, w) = 50.0f * static_cast<float>(b);
      acumuladosAnuales.PerdidaLineaBloque(b, 1, w) = static_cast<float>(b);
    }
  }
  Escribir(EscribirTablasLineas);
  // The two ends stand in the fields that hold the unit and the zone in other tables; rTOT below
  // keeps "MW" and puts "--" for the zone. All flow rows come before the loss rows.
  EXPECT_EQ(Vistas("rIDBH.csv", 8, kPrimeraSemana),
            (Esperadas{"1|LIN|ARGURU|POT|1|ARG|URU = 50.000", "1|LIN|ARGURU|POT|2|ARG|URU = 100.000",
                       "1|LIN|ARGURU|PER|1|ARG|URU = 1.000", "1|LIN|ARGURU|PER|2|ARG|URU = 2.000"}));
  EXPECT_EQ(Vistas("rTOT.csv", 10, kPrimeraSemanaTot),
            (Esperadas{"1|LIN|ARGURU|--|--|POT|MW|--|1 = 50.000", "1|LIN|ARGURU|--|--|POT|MW|--|2 = 100.000",
                       "1|LIN|ARGURU|--|--|PER|MW|--|1 = 1.000", "1|LIN|ARGURU|--|--|PER|MW|--|2 = 2.000"}));
  EXPECT_EQ(Vistas("rBH.csv", 8, kPrimeraSemana),
            (Esperadas{"1|LIN|ARGURU|POT|MW|ARG|URU = 50.000", "1|LIN|ARGURU|PER|MW|ARG|URU = 1.000"}));
  // Lines are reported in MW only, with no energy row and hence no mean.
  EXPECT_TRUE(Filas("rGWH.csv").empty());
  const auto qv = Filas("QVrBHLI.csv");
  ASSERT_EQ(qv.size(), 104u);
  // Rows run through the 52 weeks of block 1 first, so index 52 is week 1 of block 2, with its
  // flow, its loss and the column that stays at zero. The size check above makes this index valid.
  EXPECT_EQ(prueba::Clave(qv[52], 2, 9), "1|LIN|ARGURU|1|2|100.000|2.000|0.000");
}

TEST_F(ReporteRed, TotalLossesEnergyFromTheBlockHours) {
  for (int32_t b = 1; b <= 3; ++b)
    for (int32_t w = 1; w <= 52; ++w) acumuladosAnuales.PerdidaTotalBloque(b, w) = 100.0f;
  Escribir(EscribirTablasPerdidas);
  // 100 MW x (10 + 50 + 108) h = 16.8 GWh.
  EXPECT_EQ(Vistas("rGWH.csv", 8, kPrimeraSemana + 51),
            (Esperadas{"1|PER|TOT|ENERGIA|GWh|---|TOT = 16.800", "0|PER|TOT|ENERGIA|GWh|---|TOT = 16.800"}));
  EXPECT_EQ(Tramos("QVrGWH.csv", 4, 6, 6), (Esperadas{"1|PER|TOT x52 = 16.800", "0|PER|TOT x52 = 16.800"}));
  // 52 weeks x 3 blocks = 156 rows, of the series alone; the means go to QVrGWH.
  EXPECT_EQ(Tramos("QVrBHRE.csv", 4, 7, 7), (Esperadas{"1|PER|TOT x156 = 100.000"}));
}

TEST_F(ReporteRed, TotalDemandIsTheSumOfTheRegionsForEveryBlockCount) {
  datosDemanda.NRG = 2;
  datosDemanda.ARG(1) = "ARG";
  datosDemanda.ARG(2) = "URU";
  for (int32_t b = 1; b <= 5; ++b) {
    // The loop over NPO goes up to five blocks, so hours are given to all five.
    datosDemanda.NHE(b) = 10;
    for (int32_t w = 1; w <= 52; ++w) {
      // The regions hold 10 and 1 MW per block number, so the total for block b is 11 x b, for
      // example 33 for block 3.
      acumuladosAnuales.DemandaRegionBloque(b, 1, w) = 10.0f * static_cast<float>(b);
      acumuladosAnuales.DemandaRegionBloque(b, 2, w) = static_cast<float>(b);
    }
  }
  for (int32_t w = 1; w <= 52; ++w) {
    // Column 0 holds the total over the regions, while the losses below use columns 1 and 2 for
    // the regions themselves. The 5.000 expected later is this stored value, the same for each
    // NPO, and not a product of MW and hours.
    resultadosCronica.EnergiaDemandaRegion(w, 0) = 5.0f;
    resultadosCronica.PerdidaHidRegion(w, 1) = 0.5f;
    resultadosCronica.PerdidaHidRegion(w, 2) = 0.25f;
  }
  for (int32_t npo = 1; npo <= 5; ++npo) {
    SCOPED_TRACE("NPO " + std::to_string(npo));
    datosDemanda.NPO = npo;
    // The same rows are written five times over; without clearing, the mean rows would carry the
    // passes before.
    LimpiarMediasReporte();
    Escribir(EscribirTablasDemanda);
    Esperadas total;
    for (int32_t b = 1; b <= npo; ++b)
      total.push_back("1|DEM|TOT|POT|" + std::to_string(b) + "|MW|--- = " + std::to_string(11 * b) + ".000");
    Esperadas vistos;
    // Keeps only the rows that begin with the total's labels, since the region rows share the
    // file.
    for (const std::string& v : Vistas("rIDBH.csv", 8, kPrimeraSemana))
      if (v.rfind("1|DEM|TOT|", 0) == 0) vistos.push_back(v);
    EXPECT_EQ(vistos, total);
    // Two regions and the total give three rows per block, 15 with five blocks.
    EXPECT_EQ(Vistas("rIDBH.csv", 8, kPrimeraSemana).size(), static_cast<std::size_t>(3 * npo));
    // The regions have block rows; the total has none.
    EXPECT_EQ(Vistas("rBH.csv", 8, kPrimeraSemana),
              (Esperadas{"1|DEM|ARG|POT|MW|---|SIN = 10.000", "1|DEM|URU|POT|MW|---|URS = 1.000"}));
    EXPECT_EQ(Vistas("rGWH.csv", 8, kPrimeraSemana),
              (Esperadas{"1|PER|ARG|HID|GWh|---|SIN = 0.500", "0|PER|ARG|HID|GWh|---|SIN = 0.500",
                         "1|PER|URU|HID|GWh|---|URS = 0.250", "0|PER|URU|HID|GWh|---|URS = 0.250",
                         "1|DEM|TOT|ENERGIA|GWh|---|--- = 5.000", "0|DEM|TOT|ENERGIA|GWh|---|--- = 5.000"}));
    EXPECT_EQ(Tramos("QVrGWH.csv", 4, 6, 6), (Esperadas{"1|DEM|TOT x52 = 5.000", "0|DEM|TOT x52 = 5.000"}));
    // 104 rows per block, one for each region and week; the total has no rows in this file.
    EXPECT_EQ(Filas("QVrBHRE.csv").size(), static_cast<std::size_t>(2 * 52 * npo));
  }
}

TEST_F(ReporteRed, PricesInDollarsPerMWhInEveryRow) {
  datosSistema.NSS = 1;
  datosDemanda.NPO = 2;
  for (int32_t b = 1; b <= 2; ++b) {
    for (int32_t w = 1; w <= 52; ++w) {
      // Five different results, so a price written under the wrong label is noticed.
      resultadosCronica.PrecioPN(w, b, 1, 1) = 7.0f;
      // Stored in thousands of dollars, so the report multiplies by 1000: 0.05 becomes 50.000, and
      // PB below goes from 0.002 to 2.000. The other three prices are written as they are.
      costosMarginales.PrecioPG(w, b, 1, 1) = 0.05f;  // k$/MWh
      costosMarginales.PrecioPGLIM(w, b, 1, 1) = 8.0f;
      // This array has the block first and the week third, unlike the four others, which start
      // with the week.
      costosMarginales.CostoMarginalOperacion(b, 1, w, 1) = 9.0f;
      costosMarginales.PrecioPB(w, b, 1, 1) = 0.002f;  // k$/MWh
    }
  }
  Escribir(EscribirTablasPrecios);
  // The order matters: it is the order in which the concepts must appear in the files.
  const std::pair<const char*, const char*> conceptos[] = {
      {"PN", "7.000"}, {"PG", "50.000"}, {"PGLIM", "8.000"}, {"CMO", "9.000"}, {"PB", "2.000"}};
  Esperadas idbh, tot, bh;
  for (const auto& [c, v] : conceptos) {
    const std::string k = std::string(c);
    // In rIDBH and rTOT the blocks run inside each concept; in the QV file further down it is the
    // other way round, with the concepts inside each block.
    for (int b = 1; b <= 2; ++b) {
      idbh.push_back("1|SYS|SIN|" + k + "|" + std::to_string(b) + "|$/MWh|SIN = " + v);
      tot.push_back("1|SYS|SIN|--|--|" + k + "|$/MWh|SIN|" + std::to_string(b) + " = " + v);
    }
    // One row per concept is enough here, as rBH puts the blocks of a week in neighbouring fields.
    bh.push_back("1|SYS|SIN|" + k + "|$/MWh|---|SIN = " + v);
  }
  EXPECT_EQ(Vistas("rIDBH.csv", 8, kPrimeraSemana), idbh);
  EXPECT_EQ(Vistas("rTOT.csv", 10, kPrimeraSemanaTot), tot);
  EXPECT_EQ(Vistas("rBH.csv", 8, kPrimeraSemana + 1), bh);
  // Prices have no energy, so this table leaves rGWH empty.
  EXPECT_TRUE(Filas("rGWH.csv").empty());
  // Per block: "PN", "PG", "CMO", "PB", each with its own values; no "PGLIM".
  Esperadas qv;
  for (int b = 1; b <= 2; ++b)
    for (const auto& [c, v] : conceptos)
      if (std::string(c) != "PGLIM") qv.push_back("1|SYS|SIN|" + std::string(c) + " x52 = " + v);
  // The labels compared leave out the block, but the concept changes after every 52 rows, so the
  // blocks stay apart: 2 blocks x 4 concepts = 8 runs.
  EXPECT_EQ(Tramos("QVrBHSY.csv", 5, 8, 8), qv);
}

}  // namespace
}  // namespace vorda
