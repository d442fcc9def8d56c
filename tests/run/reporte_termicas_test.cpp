// The thermal machine, park and machine-fuel tables of the series report: a machine named
// "RE21TG", an "INT" machine in a year of 48 weeks, a machine without type, a wind park and a
// gas and a liquid fuel pair, each row in file order with its labels and values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/despacho_semana.h"
#include "records/renovables.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "run/reporte_filas.h"
#include "run/reporte_marco.h"

namespace vorda {
namespace {

using prueba::Campos;
using prueba::kPrimeraSemana;
using prueba::kPrimeraSemanaTot;
using Esperadas = std::vector<std::string>;

// Machines 1 to 3 are thermal and machine 4 is the park. Their values differ by machine, so an
// expected figure tells which machine it was read from: an energy of 3.000 can only be machine
// 3's.
class ReporteTermicas : public prueba::EnReporte {
 protected:
  void SetUp() override {
    EnReporte::SetUp();
    UnaSerieDosZonas();
    // The year ends at week 48, while the data below fill 52. Only the energies worked out from
    // block powers drop to 0 after it; those of machines 1 and 3 are still expected in week 50.
    dimensiones.NTE = 48;
    DatosTermicos& d = datosTermicos;
    // Types are looked up through ITTH and crossed with the machine numbers: machine 1 has type 2
    // ("TG") and machine 2 has type 1 ("CC"). A row that took the machine number as type index
    // would show the wrong label.
    d.ATT(1) = "CC";
    d.ATT(2) = "TG";
    dimensiones.NTH = 3;
    // The last argument decides the "INT" rows: machine 2, with 0, gets them, and the machines
    // with -1 do not.
    Maquina(1, "RE21TG", 2, 1, -1.0f);
    Maquina(2, "SAN_NICOLAS1", 1, 2, 0.0f);
    // Type 0 means no type, and the label is then expected empty ("GWh||SIN") rather than missing,
    // so the columns after it keep their place.
    Maquina(3, "SINTIPO", 0, 1, -1.0f);
    datosRenovables.NEO = 1;
    // The park takes the index just after the NTH thermal machines, 3 + 1 = 4. Changing NTH
    // without moving the park would make the park tables read another machine.
    Maquina(4, "PARQUE01", 0, 1, -1.0f);
    d.ATIRTH(4) = "EOL";
    // All 52 weeks are filled, past NTE too, so a 0 in week 50 comes from the calculation and not
    // from unset data.
    for (int32_t w = 1; w <= 52; ++w) {
      for (int32_t m = 1; m <= 4; ++m) {
        // For machine 2 this 2.0 must not reach the energy rows, which show 16.800 instead. Its
        // surplus of 0.5 x 2 = 1.000 is still taken from the stored value.
        resultadosCronica.EnergiaMaquina(w, m) = static_cast<float>(m);
        resultadosCronica.ExcedenteMaquina(w, m, 1) = 0.5f * static_cast<float>(m);
      }
      for (int32_t b = 1; b <= 3; ++b) {
        // The index order changes between tables: week and machine above, block, machine and week
        // here, and block, week and machine for CargaInterPalier. Only machine 1 varies by block
        // (10, 20, 30), which makes a mixed-up block visible.
        acumuladosAnuales.PotenciaMaquinaBloque(b, 1, w) = 10.0f * static_cast<float>(b);
        acumuladosAnuales.PotenciaMaquinaBloque(b, 2, w) = 100.0f;
        acumuladosAnuales.PotenciaMaquinaBloque(b, 3, w) = 1.0f;
        acumuladosAnuales.PotenciaMaquinaBloque(b, 4, w) = 5.0f;
        CargaInterPalier(b, w, 2) = 0.25f;  // thousands of MW
      }
    }
  }
  // Fills one machine's labels and indices, with the same inter value in every week. Region 1 is
  // expected in the rows as "SIN" and region 2 as "URS".
  static void Maquina(int32_t m, const char* nombre, int32_t tipo, int32_t region, float inter) {
    datosTermicos.ANTH(m) = nombre;
    datosTermicos.ITTH(m) = tipo;
    indicesRegion.IRGMAQ(m) = region;
    for (int32_t w = 1; w <= 52; ++w) tablaInter.XINTTH(m, w) = inter;
  }
};

TEST_F(ReporteTermicas, MachinesWithAndWithoutInterPower) {
  Escribir(EscribirTablasTermicas);
  // The "INT" machine's energies come from its block powers: 100 MW over 10 + 50 + 108 hours is
  // 16.8 GWh, 0.25 thousand MW the same hours 42 GWh; after week 48 both are 0.
  for (std::size_t semana : {kPrimeraSemana, kPrimeraSemana + 49}) {
    // The first column is week 1, so adding 49 gives week 50, two weeks past the end of the year.
    const bool dentro = semana == kPrimeraSemana;
    SCOPED_TRACE(dentro ? "week 1" : "week 50");
    const std::string et = dentro ? "16.800" : "0.000", ei = dentro ? "42.000" : "0.000";
    // The lists are compared whole, so order and extra rows count as well as values. Series "0" is
    // the mean; with a single series it equals that series' value. Surpluses have no mean row, and
    // the "INT" mean comes before the plain energy mean, the reverse of the series rows.
    EXPECT_EQ(Vistas("rGWH.csv", 8, semana),
              (Esperadas{"1|TER|RE21TG|EXCEDENT|GWh|TG|SIN = 0.500", "1|TER|RE21TG|ENERGIA|GWh|TG|SIN = 1.000",
                         "0|TER|RE21TG|ENERGIA|GWh|TG|SIN = 1.000", "1|TER|SAN_NICO|EXCEDENT|GWh|CC|URS = 1.000",
                         "1|TER|SAN_NICO|ENERGIA|GWh|CC|URS = " + et, "1|TER|SAN_NICO|ENERGIA|INT(GWh)|CC|URS = " + ei,
                         "0|TER|SAN_NICO|ENERGIA|INT(GWh)|CC|URS = " + ei, "0|TER|SAN_NICO|ENERGIA|GWh|CC|URS = " + et,
                         "1|TER|SINTIPO|EXCEDENT|GWh||SIN = 1.500", "1|TER|SINTIPO|ENERGIA|GWh||SIN = 3.000",
                         "0|TER|SINTIPO|ENERGIA|GWh||SIN = 3.000"}));
  }
  // The block number stands where the unit does in the energy table. A machine's three "POT" rows
  // come first, then its "INT" rows, where the stored 0.25 is shown as 250 MW.
  EXPECT_EQ(Vistas("rIDBH.csv", 8, kPrimeraSemana),
            (Esperadas{"1|TER|RE21TG|POT|1|TG|SIN = 10.000", "1|TER|RE21TG|POT|2|TG|SIN = 20.000",
                       "1|TER|RE21TG|POT|3|TG|SIN = 30.000", "1|TER|SAN_NICO|POT|1|CC|URS = 100.000",
                       "1|TER|SAN_NICO|POT|2|CC|URS = 100.000", "1|TER|SAN_NICO|POT|3|CC|URS = 100.000",
                       "1|TER|SAN_NICO|INT|1|CC|URS = 250.000", "1|TER|SAN_NICO|INT|2|CC|URS = 250.000",
                       "1|TER|SAN_NICO|INT|3|CC|URS = 250.000", "1|TER|SINTIPO|POT|1||SIN = 1.000",
                       "1|TER|SINTIPO|POT|2||SIN = 1.000", "1|TER|SINTIPO|POT|3||SIN = 1.000"}));
  // There is one row per machine and quantity, without a block label. The column checked holds the
  // value of block 1: 10.000 for "RE21TG", not a mean of 10, 20 and 30.
  EXPECT_EQ(Vistas("rBH.csv", 8, kPrimeraSemana),
            (Esperadas{"1|TER|RE21TG|POT|MW|TG|SIN = 10.000", "1|TER|SAN_NICO|POT|MW|CC|URS = 100.000",
                       "1|TER|SAN_NICO|INT|MW|CC|URS = 250.000", "1|TER|SINTIPO|POT|MW||SIN = 1.000"}));
  // No "EXCEDENT" totals row for "RE21TG"; the block rows carry the first 8 characters of the
  // name, the energy rows the whole name.
  EXPECT_EQ(Vistas("rTOT.csv", 10, kPrimeraSemanaTot),
            (Esperadas{"1|TER|RE21TG|--|TG|POT|MW|SIN|1 = 10.000",
                       "1|TER|RE21TG|--|TG|POT|MW|SIN|2 = 20.000",
                       "1|TER|RE21TG|--|TG|POT|MW|SIN|3 = 30.000",
                       "1|TER|RE21TG|--|TG|ENERGIA|GWh|SIN|0 = 1.000",
                       "0|TER|RE21TG|--|TG|ENERGIA|GWh|SIN|0 = 1.000",
                       "1|TER|SAN_NICOLAS1|--|CC|EXCEDENT|GWh|URS|0 = 1.000",
                       "1|TER|SAN_NICO|--|CC|POT|MW|URS|1 = 100.000",
                       "1|TER|SAN_NICO|--|CC|POT|MW|URS|2 = 100.000",
                       "1|TER|SAN_NICO|--|CC|POT|MW|URS|3 = 100.000",
                       "1|TER|SAN_NICO|--|CC|INT|MW|URS|1 = 250.000",
                       "1|TER|SAN_NICO|--|CC|INT|MW|URS|2 = 250.000",
                       "1|TER|SAN_NICO|--|CC|INT|MW|URS|3 = 250.000",
                       "1|TER|SAN_NICOLAS1|--|CC|ENERGIA|GWh|URS|0 = 16.800",
                       "1|TER|SAN_NICOLAS1|--|CC|ENERGIA-INT|GWh|URS|0 = 42.000",
                       "0|TER|SAN_NICOLAS1|--|CC|ENERGIA-INT|GWh|URS|0 = 42.000",
                       "0|TER|SAN_NICOLAS1|--|CC|ENERGIA|GWh|URS|0 = 16.800",
                       "1|TER|SINTIPO|--||EXCEDENT|GWh|SIN|0 = 1.500",
                       "1|TER|SINTIPO|--||POT|MW|SIN|1 = 1.000",
                       "1|TER|SINTIPO|--||POT|MW|SIN|2 = 1.000",
                       "1|TER|SINTIPO|--||POT|MW|SIN|3 = 1.000",
                       "1|TER|SINTIPO|--||ENERGIA|GWh|SIN|0 = 3.000",
                       "0|TER|SINTIPO|--||ENERGIA|GWh|SIN|0 = 3.000"}));
  // Each entry is a run of consecutive rows with equal labels, with its length and the values of a
  // single row. The first value is the surplus and the last the energy. The mean rows carry 0 for
  // the surplus, and the "INT" row repeats the surplus of its "SAD" row.
  EXPECT_EQ(Tramos("QVrTER.csv", 4, 6, 11),
            (Esperadas{"1|SAD|RE21TG x52 = 0.500|0.000|0.000|0.000|0.000|1.000",
                       "0|SAD|RE21TG x52 = 0.000|0.000|0.000|0.000|0.000|1.000",
                       "1|SAD|SAN_NICO x52 = 1.000|0.000|0.000|0.000|0.000|16.800",
                       "1|INT|SAN_NICO x52 = 1.000|0.000|0.000|0.000|0.000|42.000",
                       "0|SAD|SAN_NICO x52 = 0.000|0.000|0.000|0.000|0.000|16.800",
                       "0|INT|SAN_NICO x52 = 0.000|0.000|0.000|0.000|0.000|42.000",
                       "1|SAD|SINTIPO x52 = 1.500|0.000|0.000|0.000|0.000|3.000",
                       "0|SAD|SINTIPO x52 = 0.000|0.000|0.000|0.000|0.000|3.000"}));
  // A machine without "INT" rows gives one run of 3 blocks x 52 weeks = 156 rows, shown with block
  // 1's values. For "SAN_NICO" the two kinds alternate block by block, which splits the rows into
  // runs of 52.
  EXPECT_EQ(Tramos("QVrBHTE.csv", 4, 6, 7),
            (Esperadas{"1|SAD|RE21TG x156 = 1|10.000",
                       "1|SAD|SAN_NICO x52 = 1|100.000", "1|INT|SAN_NICO x52 = 1|250.000",
                       "1|SAD|SAN_NICO x52 = 2|100.000", "1|INT|SAN_NICO x52 = 2|250.000",
                       "1|SAD|SAN_NICO x52 = 3|100.000", "1|INT|SAN_NICO x52 = 3|250.000",
                       "1|SAD|SINTIPO x156 = 1|1.000"}));
}

// Energy 4.000 and surplus 2.000 are those of machine 4, so they confirm the index the park is
// read from. Parks have no type: "--" fills that column, except in the block table, which has "MW"
// there.
TEST_F(ReporteTermicas, ParksAfterTheThermalMachines) {
  Escribir(EscribirTablasParques);
  EXPECT_EQ(Vistas("rGWH.csv", 8, kPrimeraSemana),
            (Esperadas{"1|EOL|PARQUE01|EXCEDENT|GWh|--|SIN = 2.000", "1|EOL|PARQUE01|ENERGIA|GWh|--|SIN = 4.000",
                       "0|EOL|PARQUE01|ENERGIA|GWh|--|SIN = 4.000"}));
  EXPECT_EQ(Vistas("rIDBH.csv", 8, kPrimeraSemana),
            (Esperadas{"1|EOL|PARQUE01|POT|1|MW|SIN = 5.000", "1|EOL|PARQUE01|POT|2|MW|SIN = 5.000",
                       "1|EOL|PARQUE01|POT|3|MW|SIN = 5.000"}));
  EXPECT_EQ(Vistas("rBH.csv", 8, kPrimeraSemana), (Esperadas{"1|EOL|PARQUE01|POT|MW|--|SIN = 5.000"}));
  EXPECT_EQ(Vistas("rTOT.csv", 10, kPrimeraSemanaTot),
            (Esperadas{"1|EOL|PARQUE01|--|--|EXCEDENT|GWh|SIN|0 = 2.000", "1|EOL|PARQUE01|--|--|POT|MW|SIN|1 = 5.000",
                       "1|EOL|PARQUE01|--|--|POT|MW|SIN|2 = 5.000", "1|EOL|PARQUE01|--|--|POT|MW|SIN|3 = 5.000",
                       "1|EOL|PARQUE01|--|--|ENERGIA|GWh|SIN|0 = 4.000",
                       "0|EOL|PARQUE01|--|--|ENERGIA|GWh|SIN|0 = 4.000"}));
  EXPECT_EQ(Tramos("QVrEOL.csv", 4, 6, 11),
            (Esperadas{"1|EOL|PARQUE01 x52 = 2.000|0.000|0.000|0.000|0.000|4.000",
                       "0|EOL|PARQUE01 x52 = 0.000|0.000|0.000|0.000|0.000|4.000"}));
  EXPECT_EQ(Tramos("QVrBHRE.csv", 4, 6, 7), (Esperadas{"1|EOL|PARQUE01 x156 = 1|5.000"}));
}

TEST_F(ReporteTermicas, PairsOfAGasAndALiquidFuel) {
  DatosTermicos& d = datosTermicos;
  dimensiones.NTC = 2;
  d.ACB(1) = "GNL";
  d.UCB(1) = "Mm3";
  d.ACB(2) = "FO6";
  d.UCB(2) = "ton";
  for (int32_t j = 1; j <= 2; ++j) {
    // Both pairs belong to machine 2 and differ only in their fuel, so every expected row carries
    // that machine's name, its type "CC" and region "URS".
    d.IPCUP(j) = 2;
    d.ICBCUP(j) = j;
    for (int32_t w = 1; w <= 52; ++w) {
      resultadosCronica.EnergiaCupla(w, j) = 1.5f;
      // The two costs differ so that they cannot be swapped unnoticed. The fuel table shows them
      // in full and the totals file in millions: 2500000.000 becomes 2.500.
      resultadosCronica.CostoCuplaG(w, j) = 2500000.0f;
      resultadosCronica.CostoCupla(w, j) = 1000000.0f;
      // The same stored volume gives 1.000 for the gas pair, divided by 7000, and 7000.000 for the
      // liquid one.
      resultadosCronica.VolumenCupla(w, j) = 7000.0f;
      resultadosCronica.CostoUnitarioCupla(w, j) = 60.0f;
    }
  }
  Escribir(EscribirTablasCuplas);
  struct Combustible {
    std::string codigo, unidad, volumen;
  };
  // A gas fuel's volume is shown in thousands of its unit in every row, the means included.
  const Combustible combustibles[] = {{"GNL", "Mm3", "1.000"}, {"FO6", "ton", "7000.000"}};
  Esperadas cbt, tot, qv;
  for (const Combustible& c : combustibles) {
    // The fuel table has the name cut to 8 characters, while the totals file has it whole.
    const std::string n = "SAN_NICO|" + c.codigo + "|", t = "SAN_NICOLAS1|" + c.codigo + "|CC|";
    auto fila = [&](const char* serie, const char* concepto, const std::string& valor) {
      cbt.push_back(std::string(serie) + "|TER|" + n + concepto + "|CC|URS = " + valor);
    };
    auto total = [&](const char* serie, const char* concepto, const std::string& unidad, const std::string& valor) {
      tot.push_back(std::string(serie) + "|TER|" + t + concepto + "|" + unidad + "|URS|0 = " + valor);
    };
    fila("1", "GWhCup", "1.500");
    fila("0", "GWhCup", "1.500");
    // The cost rows are nested: both series rows first, then the means in reverse order. The calls
    // here must follow the order of the file, since the lists are compared position by position.
    fila("1", "$CosCupG", "2500000.000");
    fila("1", "$CosCup", "1000000.000");
    fila("0", "$CosCup", "1000000.000");
    fila("0", "$CosCupG", "2500000.000");
    fila("1", "VolCoCup", c.volumen);
    fila("0", "VolCoCup", c.volumen);
    fila("1", "$/MWhCup", "60.000");
    fila("0", "$/MWhCup", "60.000");
    total("1", "GWhCup", "GWh", "1.500");
    total("0", "GWhCup", "GWh", "1.500");
    total("1", "$CosCupG", "MM$", "2.500");
    total("1", "$CosCup", "MM$", "1.000");
    total("0", "$CosCup", "MM$", "1.000");
    total("0", "$CosCupG", "MM$", "2.500");
    total("1", "VolCoCup", c.unidad, c.volumen);
    total("0", "VolCoCup", c.unidad, c.volumen);
    total("1", "$/MWhCup", "$/MWh", "60.000");
    total("0", "$/MWhCup", "$/MWh", "60.000");
    // One run for the series and one for the mean, each with energy, the two costs, volume and
    // unit cost. The gas volume is scaled here as well.
    for (const char* serie : {"1", "0"})
      qv.push_back(std::string(serie) + "|TER|SAN_NICO|" + c.codigo + " x52 = 1.500|2500000.000|1000000.000|" +
                   c.volumen + "|60.000");
  }
  EXPECT_EQ(Vistas("rCBT.csv", 8, kPrimeraSemana), cbt);
  EXPECT_EQ(Vistas("rTOT.csv", 10, kPrimeraSemanaTot), tot);
  EXPECT_EQ(Tramos("QVrCBT.csv", 5, 7, 11), qv);
  // The stored volumes and their means are left as they were.
  EXPECT_EQ(resultadosCronica.VolumenCupla(52, 1), 7000.0f);
  // Week 52 of the gas pair is checked: scaling in place would have left 1 here instead of 7000.
  EXPECT_EQ(mediasReporte.VolumenCupla(52, 1), 7000.0f);
}

// Without the report flag only the totals file is written: a gas fuel's volume keeps its scale.
TEST_F(ReporteTermicas, GasVolumeInTheTotalsFileWithoutReportFlag) {
  ReportesActivos = false;
  dimensiones.NTC = 1;
  datosTermicos.ACB(1) = "GNL";
  datosTermicos.UCB(1) = "Mm3";
  datosTermicos.IPCUP(1) = 2;
  datosTermicos.ICBCUP(1) = 1;
  // Twice the volume of the previous test, so the expected figure is 14000 / 7000 = 2.000.
  for (int32_t w = 1; w <= 52; ++w) resultadosCronica.VolumenCupla(w, 1) = 14000.0f;
  Escribir(EscribirTablasCuplas);
  EXPECT_EQ(Campo(Fila("rTOT.csv", 2, 10, "1|TER|SAN_NICOLAS1|GNL|CC|VolCoCup|Mm3|URS|0"), kPrimeraSemanaTot), "2.000");
  // The mean row must show the same 2.000: it is scaled once, like the series row, even though the
  // fuel table is not written.
  EXPECT_EQ(Campo(Fila("rTOT.csv", 2, 10, "0|TER|SAN_NICOLAS1|GNL|CC|VolCoCup|Mm3|URS|0"), kPrimeraSemanaTot), "2.000");
  EXPECT_FALSE(prueba::ExisteArchivo("rCBT.csv"));
}

}  // namespace
}  // namespace vorda
