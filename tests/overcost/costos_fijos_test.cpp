// The fixed costs of the thermal, hydro and renewable machines: their rows, their order and
// their messages.
#include "overcost/costos_fijos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/clasificaciones.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"
#include "sctd_prueba.h"

namespace vorda {
namespace {

using prueba::Campos;
using prueba::ValoresFila;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// The hours of each month in a year of 365 days: 31 x 24 = 744, 28 x 24 = 672 and 30 x 24 = 720.
constexpr float kHoras[12] = {744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};

class CostosFijos : public prueba::CasoSctd {
 protected:
  void SetUp() override {
    CasoSctd::SetUp();
    Modulo(2027, 2028, {"M1", "M2", "M3", "M4"}, 150.0f);
    Gvorda(2027, 2028, 12, 1);
    // Column 1 of C5 is 5 $/MWh; NEG gives none.
    Entrada("sctdClasif", "T\nC5 1 TER BASE 5 /\nNEG 2 TER BASE /\n");
    // The table must be loaded before the costs are worked out, since the machine arrays only hold
    // places in it: 1 is C5 and 2 is NEG.
    ASSERT_EQ(LeerSctdClasif(), 0);
    for (int m = 1; m <= 12; ++m) moduloVorda.HRP(1, m) = kHoras[m - 1];  // 2028 has none
    AbrirLogSctd(12);
    unidad = AbrirArchivoSilenciosoEscritura("res.csv");
  }
  std::vector<std::string> Filas() {
    // The unit is closed before the file is read back, so a test calls this once, after its last
    // row is written.
    textio::Cerrar(unidad);
    return prueba::LineasArchivo("res.csv");
  }
  // "year;machine;concept;unit" of each row.
  static std::vector<std::string> Claves(const std::vector<std::string>& filas) {
    std::vector<std::string> v;
    for (const auto& f : filas) {
      const auto c = Campos(f);
      // The type stands between the year and the machine. Fields 0, 2 and 5 are left out; the
      // first two are the case and the series, which the thermal test checks apart.
      v.push_back(c[1] + ";" + c[3] + ";" + c[4] + ";" + c[6] + ";" + c[7]);
    }
    return v;
  }
  int32_t unidad = -1;
};

TEST_F(CostosFijos, ThermalMachines) {
  ModuloVorda& m = moduloVorda;
  for (int p = 1; p <= 2; ++p)
    for (int w = 1; w <= 52; ++w) {
      m.ClasifMaqTer(p, w, 1) = 1;
      m.ClasifMaqTer(p, w, 2) = (p == 2 || w >= 10) ? 1 : -1;  // classified from week 10
      // M3 gets entry 2 in the second year. It is classified, so it causes no message there, but
      // its entry has no value in column 1.
      m.ClasifMaqTer(p, w, 3) = p == 2 ? 2 : -1;               // none in the first year
      m.ClasifMaqTer(p, w, 4) = 1;
    }
  for (int w = 1; w <= 4; ++w) m.PotenciaDisponibleMaquina(1, w, 4) = kNaN;  // January unknown
  CostoFijoTer(unidad, -1);
  const auto filas = Filas();
  // 2028 has no HRP: no "$FIJOS" row.
  EXPECT_EQ(filas.size(), 20u);
  const auto k = Claves(filas);
  EXPECT_EQ(k[0], "2027;TER;M1      ;CF          ;$FIJOS      ");
  EXPECT_EQ(k[1], "2027;TER;M1      ;PDisp       ;MW          ");
  EXPECT_EQ(k[2], "2027;TER;M1      ;CF          ;coFIJO-$/MWh");
  EXPECT_EQ(k[12], "2028;TER;M1      ;PDisp       ;MW          ");
  EXPECT_EQ(k[13], "2028;TER;M1      ;CF          ;coFIJO-$/MWh");
  EXPECT_EQ(Campos(filas[0])[0], "  12");
  EXPECT_EQ(Campos(filas[0])[2], "   0");
  // 150 MW, 5 $/MWh and 744 x 5 x 150 $ in January.
  EXPECT_EQ(ValoresFila(filas[0])[0], 558000.0f);
  EXPECT_EQ(ValoresFila(filas[0])[1], 504000.0f);
  EXPECT_EQ(ValoresFila(filas[1])[0], 150.0f);
  EXPECT_EQ(ValoresFila(filas[2])[0], 5.0f);
  // Weeks 1 to 9 without classification count 0: March holds weeks 9 to 12.
  const auto fijos2 = ValoresFila(filas[3]), pot2 = ValoresFila(filas[4]), cf2 = ValoresFila(filas[5]);
  EXPECT_EQ(fijos2[0], 0.0f);
  EXPECT_EQ(pot2[1], 0.0f);
  // One week at 0 and three at 150 give 450 / 4 = 112.5 MW. The cost goes the same way: 15 / 4 =
  // 3.75.
  EXPECT_EQ(pot2[2], 112.5f);
  EXPECT_EQ(cf2[2], 3.75f);
  // The month's cost multiplies the two monthly means by the hours: 744 x 3.75 x 112.5 = 313875.
  // Adding up week by week would give 418500 instead.
  EXPECT_EQ(fijos2[2], 313875.0f);
  EXPECT_EQ(fijos2[3], 720.0f * 5 * 150);
  // A year without any classification: three rows of zeros.
  for (int i = 6; i <= 8; ++i)
    for (float v : ValoresFila(filas[static_cast<std::size_t>(i)])) EXPECT_EQ(v, 0.0f) << i;
  // A missing column 1 enters as -999.9.
  EXPECT_EQ(ValoresFila(filas[17])[5], -999.9f);
  // January's powers unknown: the month is NaN in its power and its fixed cost, not in its cost.
  EXPECT_TRUE(std::isnan(ValoresFila(filas[9])[0]));
  // The unknown powers spoil January only; February is again 672 x 5 x 150.
  EXPECT_EQ(ValoresFila(filas[9])[1], 504000.0f);
  EXPECT_TRUE(std::isnan(ValoresFila(filas[10])[0]));
  EXPECT_EQ(ValoresFila(filas[11])[0], 5.0f);
  // The results also stay in the module, by month or by week. Week 9 of M2 holds 0 although the
  // machine has 150 MW, because a week without classification is stored as 0.
  EXPECT_EQ(m.FijosMesTer(1, 3, 2), 313875.0f);
  EXPECT_EQ(m.PDispSemTer(1, 9, 2), 0.0f);
  EXPECT_EQ(m.CoFijoSemTer(1, 10, 2), 5.0f);
  // One message a week: 9 for M2, then 52 for M3.
  const auto log = LogSctd();
  // M2 lacks weeks 1 to 9 and M3 all 52 weeks of 2027, which makes 61. The messages go machine by
  // machine, so the first for M3 is at place 9.
  ASSERT_EQ(log.size(), 61u);
  EXPECT_EQ(log[0], "  CostoFijo TER: M2 no tiene clasificacion en         2027");
  EXPECT_EQ(log[9], "  CostoFijo TER: M3 no tiene clasificacion en         2027");
}

TEST_F(CostosFijos, HydroMachinesOrdinaryAndSmallTheFictitiousPassedOver) {
  Entrada("sctd/internos/sctdGenDefMaqHid", " HAL ALTO  \n HPQ ###HPQ\n");
  prueba::EscribirArchivo("hyfic", "T\n1 HPQ CHICA1 'C' 2019 1" + prueba::Repetido("2.0", 52) + "\n");
  Entrada("sctdDispMaqHid", "T\nALTO 2027" + prueba::Repetido("100", 12) + "\n");
  // The small machines come after the two of the definitions file, which makes CHICA1 machine 3 in
  // the loop below.
  ASSERT_EQ(EscribirDefMaqHidChicas(), 0);
  ASSERT_EQ(LeerGenDefMaqHid(), 0);
  ASSERT_EQ(LeerDispMaqHid(), 0);
  ASSERT_EQ(LeerHyficSctd(), 0);
  DatosHidSctd& h = datosHidSctd;
  for (int p = 1; p <= 2; ++p)
    for (int w = 1; w <= 52; ++w) {
      h.ClasifMaqHid(p, w, 1) = 1;
      h.ClasifMaqHid(p, w, 3) = (p == 1 && w == 1) ? -1 : 1;
    }
  CostoFijoHid(unidad, -1);
  const auto filas = Filas();
  const auto k = Claves(filas);
  // 2027: both machines, 2028: no "$FIJOS" (no HRP).
  ASSERT_EQ(filas.size(), 10u);
  // Hydro rows come in another order than thermal ones: power, unit cost and then the cost in $,
  // so the row that 2028 lacks is the last of each group.
  EXPECT_EQ(k[0], "2027;HID;ALTO    ;PDisp       ;MW          ");
  EXPECT_EQ(k[1], "2027;HID;ALTO    ;CF          ;coFIJO-$/MWh");
  EXPECT_EQ(k[2], "2027;HID;ALTO    ;CF          ;$FIJOS      ");
  EXPECT_EQ(k[3], "2027;HID;CHICA1  ;PDisp       ;MW          ");
  EXPECT_EQ(k[6], "2028;HID;ALTO    ;PDisp       ;MW          ");
  EXPECT_EQ(ValoresFila(filas[0])[11], 100.0f);
  // 744 h x 5 $/MWh x 100 MW.
  EXPECT_EQ(ValoresFila(filas[2])[0], 372000.0f);
  EXPECT_EQ(ValoresFila(filas[4])[0], 3.75f);  // week 1 counts 0
  EXPECT_EQ(ValoresFila(filas[5])[0], 0.0f);   // no availability given
  EXPECT_EQ(ValoresFila(filas[6])[0], 100.0f);  // carried on to 2028
  // One message for the single week that CHICA1 lacks. ###HPQ is not classified in this test
  // either, but it gets neither rows nor messages.
  EXPECT_EQ(LogSctd(), std::vector<std::string>{"  CostoFijo HID: CHICA1 no tiene clasificacion en         2027"});
}

TEST_F(CostosFijos, RenewableMachinesReadTheirInputsFirst) {
  CerrarEntradasSctd();  // a file is written again only once closed
  Entrada("sctdClasif", "T\nR5 1 EOL BASE 5 /\n");
  // This table replaces the one from SetUp, so place 1 is now R5.
  ASSERT_EQ(LeerSctdClasif(), 0);
  Entrada("sctd/internos/sctdGenDefMaqRen", " EOL P1\n SOL P2\n");
  Entrada("sctdClasifMaqRen", "T\nP1 2027 1 R5 1 EOL BASE\n");
  Entrada("sctdDispMaqRen", "T\nP1 2027" + prueba::Repetido("20", 12) + "\n");
  int32_t noUsado = 0;
  // The test calls none of the renewable readers itself: CostoFijoRen reads the definitions,
  // classifications and availabilities, and returns 0 when that succeeds.
  ASSERT_EQ(CostoFijoRen(unidad, -1, noUsado), 0);
  const auto filas = Filas();
  const auto k = Claves(filas);
  ASSERT_EQ(filas.size(), 10u);
  EXPECT_EQ(k[0], "2027;EOL;P1      ;PDisp       ;MW          ");
  EXPECT_EQ(k[2], "2027;EOL;P1      ;CF          ;$FIJOS      ");
  EXPECT_EQ(k[3], "2027;SOL;P2      ;PDisp       ;MW          ");
  EXPECT_EQ(k[6], "2028;EOL;P1      ;PDisp       ;MW          ");
  // 744 h x 5 $/MWh x 20 MW.
  EXPECT_EQ(ValoresFila(filas[2])[0], 74400.0f);
  for (int i = 3; i <= 5; ++i)
    for (float v : ValoresFila(filas[static_cast<std::size_t>(i)])) EXPECT_EQ(v, 0.0f) << i;
  // Unlike a hydro machine, a park does not carry its availability on to a year without a record,
  // though its classification does go on.
  EXPECT_EQ(ValoresFila(filas[6])[0], 0.0f);  // no record for 2028
  EXPECT_EQ(ValoresFila(filas[7])[0], 5.0f);
  const auto log = LogSctd();
  ASSERT_EQ(log.size(), 104u);  // P2, every week of both years
  EXPECT_EQ(log[0], " Falta clasificacion REN: P2      ");
  // The text names neither year nor week, so all the messages for one park are the same.
  EXPECT_EQ(log[103], log[0]);
}

TEST_F(CostosFijos, ARunWhoseLastYearComesBeforeItsFirstWritesNothing) {
  Gvorda(2028, 2027, 12, 1);
  Entrada("sctd/internos/sctdGenDefMaqRen", " EOL P1\n");
  Entrada("sctdClasifMaqRen", "T\n");
  Entrada("sctdDispMaqRen", "T\n");
  int32_t noUsado = 0;
  ASSERT_EQ(CostoFijoRen(unidad, -1, noUsado), 0);
  // The inputs are still read, so the park is counted; it is only the run over the years, from
  // 2028 to 2027, that has nothing to do.
  EXPECT_EQ(datosRenSctd.NR, 1);
  CostoFijoTer(unidad, -1);
  EXPECT_TRUE(Filas().empty());
  EXPECT_TRUE(LogSctd().empty());
}

}  // namespace
}  // namespace vorda
