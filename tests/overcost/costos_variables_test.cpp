// The variable costs of the thermal cuplas: the column that the machine list names for a machine
// and fuel, its rows per year and series, and the entry that prices one energy row.
#include "overcost/costos_variables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "generators/handover/modulo_vorda.h"
#include "overcost/clasificaciones.h"
#include "overcost/energias.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_ter.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

using prueba::ValoresFila;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const std::string kSinColumna = " Error en 'terpal' (o 'sctdClasif'): No existe la columna";

// PAL_A with M1 and M2 (half each), PAL_B with M3; two years, two series. TB gives the eight
// variable-cost columns (CVGN 50, CVFG 60, CVBD 70, CVCM 80, CVNU 90, CV01 15, CV02 16, CV03 17),
// TP none. The machine list: M1 on gas (CVGN, then a second line CV01) and diesel (CVBD), M2 on
// gas with a column that does not exist, M3 on eight fuels C1..C8 of the eight columns but not on
// gas. M1 is classified TB in 2027 and from week 20 of 2028, M2 and M3 in 2027 only.
class CostosVariables : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    ModuloPaliers(2027, 2028, {"PAL_A", "PAL_B"}, {{"M1", 1, 0.5f}, {"M2", 1, 0.5f}, {"M3", 2}});
    Gvorda(2027, 2028, 7, 2);
    Entrada("sctdClasif", "T\nTB 1 TER BASE 10 2 3 4 5 0 50 60 70 80 90 0 0 0 15 16 17\nTP 2 TER BASE 10 /\n");
    ASSERT_EQ(LeerSctdClasif(), 0);
    const std::vector<MaquinaTer> lista = {{1, "GNA", "CVGN"}, {1, "DOL", "CVBD"}, {1, "GNA", "CV01"},
                                           {2, "GNA", "CVXX"}, {3, "C1", "CVGN"},  {3, "C2", "CVFG"},
                                           {3, "C3", "CVBD"},  {3, "C4", "CVCM"},  {3, "C5", "CVNU"},
                                           {3, "C6", "CV01"},  {3, "C7", "CV02"},  {3, "C8", "CV03"}};
    ASSERT_TRUE(datosTerSctd.MaquinasTer.Reservar({1, static_cast<int>(lista.size())}));
    for (std::size_t i = 0; i < lista.size(); ++i) datosTerSctd.MaquinasTer(static_cast<int>(i) + 1) = lista[i];
    datosTerSctd.N = static_cast<int32_t>(lista.size());
    for (int w = 1; w <= 52; ++w) {
      for (int m = 1; m <= 3; ++m) moduloVorda.ClasifMaqTer(1, w, m) = 1;
      if (w >= 20) moduloVorda.ClasifMaqTer(2, w, 1) = 1;
    }
    AbrirLogSctd(7);
    AbrirResultados();
  }
  // The pairs M1 gas, M1 diesel, M2 gas, M3 gas; with energies pair r in series s has 10 r + s
  // MWh a week, but week 1 of the first pair in 2027, series 1, which no row filled.
  static void Pares(bool conEnergias) {
    LiberarTablasMWhTer();
    ASSERT_TRUE(ReservarCuplasTer());
    const std::vector<std::pair<int, const char*>> pares = {{1, "GNA"}, {1, "DOL"}, {2, "GNA"}, {3, "GNA"}};
    for (const auto& [m, f] : pares) {
      CuplaMaqTer c;
      c.Maquina = moduloVorda.NombresMaquinas(m).Sub(1, 8);
      c.Combustible = f;
      c.Clave = std::string(c.Maquina.vista()) + f;
      c.IndiceMaquina = m;
      AgregarCuplaMaqTer(c);
    }
    if (!conEnergias) return;
    ArregloDinamico<float, 5>& t = energiasSctd.MWhCuplaMaqTer;
    ASSERT_TRUE(t.Reservar({1, 1, 1, 2, 1, 2, 1, 52, 1, 4}));
    for (int y = 1; y <= 2; ++y)
      for (int s = 1; s <= 2; ++s)
        for (int w = 1; w <= 52; ++w)
          for (int r = 1; r <= 4; ++r) t(1, y, s, w, r) = static_cast<float>(10 * r + s);
    t(1, 1, 1, 1, 1) = kNaN;
  }
};

using prueba::DesdeMayo;
using prueba::Doce;
using prueba::Meses;

// n weeks of one value, summed week by week in single precision.
float Semanas(int n, float v) {
  float s = 0.0f;
  for (int i = 0; i < n; ++i) s = s + v;
  return s;
}

TEST_F(CostosVariables, EachPairsUnitCostEnergyAndCostPerYearAndSeries) {
  Pares(true);
  CapturarSalida();
  CalcularCVterCupla();
  const std::string consola = SalidaCapturada();
  EXPECT_EQ(consola.substr(0, 20), " CalcularCVterCupla\n");
  const auto filas = Resultados();
  // Per year and pair: the unit cost, then energy and cost in each series.
  ASSERT_EQ(filas.size(), 2u * 4 * (1 + 2 * 2));
  EXPECT_EQ(filas[0].substr(0, 66), "   7;2027;   0;TER;M1      ;GNA         ;CV          ;coCV-$/MWh  ");
  EXPECT_EQ(filas[1].substr(0, 66), "   7;2027;   1;TER;M1      ;GNA         ;MWhDesp     ;MWh         ");
  EXPECT_EQ(filas[2].substr(0, 66), "   7;2027;   1;TER;M1      ;GNA         ;CV          ;$CV         ");
  EXPECT_EQ(filas[4].substr(0, 66), "   7;2027;   2;TER;M1      ;GNA         ;CV          ;$CV         ");
  EXPECT_EQ(filas[5].substr(0, 66), "   7;2027;   0;TER;M1      ;DOL         ;CV          ;coCV-$/MWh  ");
  EXPECT_EQ(filas[20].substr(0, 66), "   7;2028;   0;TER;M1      ;GNA         ;CV          ;coCV-$/MWh  ");
  // The first line of a pair gives its column: CVGN 50, not the later CV01.
  EXPECT_EQ(ValoresFila(filas[0]), Doce(50.0f));
  // 11 MWh a week; the week that no row filled takes no part.
  EXPECT_EQ(ValoresFila(filas[1]), Meses(33.0f, 44.0f, 88.0f));
  EXPECT_EQ(ValoresFila(filas[2]), Meses(1650.0f, 2200.0f, 4400.0f));
  EXPECT_EQ(ValoresFila(filas[4]), Meses(2400.0f, 2400.0f, 4800.0f));
  // Diesel at CVBD 70.
  EXPECT_EQ(ValoresFila(filas[5]), Doce(70.0f));
  EXPECT_EQ(ValoresFila(filas[7]), Meses(21.0f * 4 * 70, 21.0f * 4 * 70, 21.0f * 8 * 70));
  // A column that is none of the eight, and a pair that the list does not hold: -999.9 in each
  // classified week, in means and in products.
  EXPECT_EQ(ValoresFila(filas[10]), Doce(-999.9f));
  const float semana = 31.0f * -999.9f;
  EXPECT_EQ(ValoresFila(filas[12]), Meses(Semanas(4, semana), Semanas(4, semana), Semanas(8, semana)));
  EXPECT_EQ(ValoresFila(filas[15]), Doce(-999.9f));
  // In 2028 M1 is classified from week 20: weeks 1 to 19 cost 0, the later ones 50.
  EXPECT_EQ(ValoresFila(filas[20]), DesdeMayo(0.0f, 12.5f, 50.0f, 50.0f));
  EXPECT_EQ(ValoresFila(filas[21]), Meses(44.0f, 44.0f, 88.0f));
  EXPECT_EQ(ValoresFila(filas[22]), DesdeMayo(0.0f, 550.0f, 2200.0f, 4400.0f));
  EXPECT_EQ(filas[22].substr(10, 4), "   1");
  // Unclassified in 2028, M2 and M3 cost 0 and say nothing.
  EXPECT_EQ(ValoresFila(filas[30]), Doce(0.0f));
  EXPECT_EQ(ValoresFila(filas[35]), Doce(0.0f));
  // One message for each week of the two pairs in 2027.
  const auto log = LogSctd();
  ASSERT_EQ(log.size(), 104u);
  EXPECT_EQ(log[0], kSinColumna + "CVXX");
  EXPECT_EQ(log[51], kSinColumna + "CVXX");
  EXPECT_EQ(log[52], kSinColumna);
  EXPECT_EQ(log[103], kSinColumna);
}

TEST_F(CostosVariables, WithoutEnergiesTheUnitCostsWithoutPairsTheConsoleLineOnly) {
  Pares(false);
  CapturarSalida();
  CalcularCVterCupla();
  SalidaCapturada();
  auto filas = Resultados();
  ASSERT_EQ(filas.size(), 2u * 4);
  for (const auto& f : filas) EXPECT_EQ(f.substr(10, 4), "   0") << f;
  LiberarTablasMWhTer();
  ASSERT_TRUE(ReservarCuplasTer());
  AbrirResultados();
  CapturarSalida();
  CalcularCVterCupla();
  EXPECT_EQ(SalidaCapturada(), " CalcularCVterCupla\n");
  EXPECT_TRUE(Resultados().empty());
}

TEST_F(CostosVariables, ALastYearBeforeTheFirstWritesNoRows) {
  Pares(true);
  Gvorda(2028, 2027, 7, 2);
  CapturarSalida();
  CalcularCVterCupla();
  EXPECT_EQ(SalidaCapturada(), " CalcularCVterCupla\n");
  EXPECT_TRUE(Resultados().empty());
}

struct Consulta {
  int32_t clasificacion, maquina;
  const char* combustible;
  float valor;
  const char* mensaje;  // after the common text; null: none
};

TEST_F(CostosVariables, TheUnitCostOfAMachineFuelAndClassification) {
  const Consulta casos[] = {
      {1, 1, "GNA", 50.0f, nullptr},     {1, 1, "DOL     ", 70.0f, nullptr}, {1, 3, "C1", 50.0f, nullptr},
      {1, 3, "C2", 60.0f, nullptr},      {1, 3, "C3", 70.0f, nullptr},       {1, 3, "C4", 80.0f, nullptr},
      {1, 3, "C5", 90.0f, nullptr},      {1, 3, "C6", 15.0f, nullptr},       {1, 3, "C7", 16.0f, nullptr},
      {1, 3, "C8", 17.0f, nullptr},      {2, 1, "GNA", -999.9f, nullptr},    {1, 2, "GNA", -999.9f, "CVXX"},
      {1, 3, "GNA", -999.9f, ""},        {1, 1, "GNAX", -999.9f, ""},
  };
  std::vector<std::string> esperado;
  for (const Consulta& c : casos) {
    EXPECT_EQ(ObtenerCVClasif(c.clasificacion, c.maquina, c.combustible), c.valor)
        << c.clasificacion << " " << c.maquina << " " << c.combustible;
    if (c.mensaje) esperado.push_back(kSinColumna + c.mensaje);
  }
  EXPECT_EQ(LogSctd(), esperado);
}

TEST_F(CostosVariables, OneCuplaRowPricedOverItsPaliersMachines) {
  FilaGenMWh f;
  f.Caso = "007";
  f.Anio = 2028;
  f.Serie = 2;
  f.Tipo = "TER";
  f.Id1 = "PAL_A";
  f.Id2 = "GNA";
  f.Id3 = "MWhCup";
  f.Semanas.Llenar(100.0f);
  CalcularCVterFila(f);
  f.Anio = 2027;
  f.Id1 = "PAL_X";
  CalcularCVterFila(f);  // no such palier
  f.Id1 = "PAL_A";
  f.Anio = 2031;
  CalcularCVterFila(f);  // no such year
  const auto filas = Resultados();
  ASSERT_EQ(filas.size(), 6u);
  EXPECT_EQ(filas[0].substr(0, 66), "   7;2028;   2;TER;M1      ;GNA         ;MWhDesp     ;MWh         ");
  EXPECT_EQ(filas[1].substr(0, 66), "   7;2028;   2;TER;M1      ;GNA         ;CV          ;coCV-$/MWh  ");
  EXPECT_EQ(filas[2].substr(0, 66), "   7;2028;   2;TER;M1      ;GNA         ;CV          ;$CV         ");
  EXPECT_EQ(filas[3].substr(0, 28), "   7;2028;   2;TER;M2      ;");
  // Half of the palier's 100 MWh, also in the weeks without classification, which cost 0.
  EXPECT_EQ(ValoresFila(filas[0]), Meses(200.0f, 200.0f, 400.0f));
  EXPECT_EQ(ValoresFila(filas[1]), DesdeMayo(0.0f, 12.5f, 50.0f, 50.0f));
  EXPECT_EQ(ValoresFila(filas[2]), DesdeMayo(0.0f, 2500.0f, 10000.0f, 20000.0f));
  EXPECT_EQ(ValoresFila(filas[3]), Meses(200.0f, 200.0f, 400.0f));
  EXPECT_EQ(ValoresFila(filas[5]), Doce(0.0f));  // M2 unclassified in 2028
  EXPECT_EQ(LogSctd(), (std::vector<std::string>{" No existe el palier: PAL_X    en TERPAL/TDISPAM.",
                                                 " CalcularCVterFila: El anio 2031 no esta entre los anios 2027 a 2028."}));
}

}  // namespace
}  // namespace vorda
