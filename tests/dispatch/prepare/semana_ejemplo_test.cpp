// Week 1 of 2027, series 1, of the example case prepared as the main model prepares it, with the
// values worked from the case's files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dispatch/semana_ejemplo.h"
#include "records/bloques_semana.h"
#include "records/tablas_anuales.h"
#include "records/valores_agua.h"

namespace vorda {
namespace {

using prueba::CentralEjemplo;
using prueba::CombustibleEjemplo;
using prueba::EmbalseEjemplo;
using prueba::PalierEjemplo;
using prueba::RegionEjemplo;
using prueba::SemanaEjemplo;

const auto& PD = estadoUnidadesSemana.PotenciaDisponible;

TEST_F(SemanaEjemplo, TheZonesDemandIsTheirRegionsDemandOfTheWeek) {
  PrepararSemanaComoModelo();
  const BloquesSemana& b = bloquesSemana;
  ASSERT_EQ(b.NumBloques, 4);
  EXPECT_EQ(b.NumZonas, 2);
  EXPECT_EQ(b.NumLineas, 1);
  const int32_t horas[] = {10, 40, 70, 48};
  const int32_t nor = RegionEjemplo("NOR"), cen = RegionEjemplo("CEN"), sur = RegionEjemplo("SUR");
  // "NOR" and "CEN" lie in "MER" (zone 1), "SUR" in "AIS" (zone 2); demand chronicle 1.
  for (int32_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const auto D = [&](int32_t r) { return datosDemanda.DemandaBloque(1, k, r, 1); };
    EXPECT_EQ(b.HorasBloque(k), horas[k - 1]);
    EXPECT_FLOAT_EQ(b.FraccionBloque(k), static_cast<float>(horas[k - 1]) / 168.0f);
    EXPECT_FLOAT_EQ(b.DemandaZona(k, 1), D(nor) + D(cen));
    EXPECT_FLOAT_EQ(b.DemandaZona(k, 2), D(sur));
    EXPECT_FLOAT_EQ(b.DemandaZona(k, 0), D(nor) + D(cen) + D(sur));
    EXPECT_GT(b.DemandaZona(k, 2), 0.0f);
  }
}

TEST_F(SemanaEjemplo, TheGasAndTheStockedFuelsGiveTheirWeeksEnergy) {
  PrepararSemanaComoModelo();
  // GNA: 8.3e6 x 1e-9 per dam3, 16 Mm3 a day of "sgaapb" in week 1 (x 7000 dam3 a week).
  EXPECT_NEAR(bloquesSemana.EnergiaCombustible(CombustibleEjemplo("GNA")), 0.0083 * 16.0 * 7000.0, 1e-2);
  // FOL: the starting stock of 30 000 t and week 1's delivery of 5 640 t of series 1, x 9.8e-3.
  EXPECT_NEAR(bloquesSemana.EnergiaCombustible(CombustibleEjemplo("FOL")), (30000.0 + 5640.0) * 0.0098, 1e-2);
  EXPECT_EQ(bloquesSemana.EnergiaCombustible(CombustibleEjemplo("URA")), 0.0f);
}

TEST_F(SemanaEjemplo, APaliersPowerAtZeroDegreesAndItsRecordedAvailability) {
  PrepararSemanaComoModelo();
  const int32_t nuc1 = PalierEjemplo("NUC1"), ccn1 = PalierEjemplo("CCN1");
  // NUC1NU1 has 604.5 MW in week 1; 0 degrees lies inside NU_CENTR's -9 to 36 (ft 1).
  EXPECT_FLOAT_EQ(PD(nuc1), 0.6045f);
  // CCN1: 232.5 + 232.5 + 241.8 MW; type CC in NOR loses 10 % below 2 degrees, recorded only
  // (KFRIESGO 0 in the case).
  EXPECT_FLOAT_EQ(PD(ccn1), 0.7068f);
  EXPECT_EQ(VolcarSerieTER(), 0);
  textio::Cerrar(kUnidadTotales);
  const auto filas = prueba::LineasArchivo("report/C001rTOT_2027.csv");
  ASSERT_EQ(static_cast<int32_t>(filas.size()), dimensiones.NTH);
  std::string semanas = "        636.120;";
  for (int w = 2; w <= 52; ++w) semanas += "         -1.000;";
  EXPECT_EQ(filas[ccn1 - 1], "001;        2027;           1;TER;CC_NORTE;--;CC;Disp*TyR;MW;NOR;           0;" + semanas);
  const std::string nuclear = "001;        2027;           1;TER;NU_CENTR;--;NU;Disp*TyR;MW;CEN;           0;        604.500;";
  EXPECT_EQ(filas[nuc1 - 1].substr(0, nuclear.size()), nuclear);
}

TEST_F(SemanaEjemplo, TheRestrictedGasPalierSharesTheWeeksGas) {
  // The gas paliers CCN1, CCC1, TGS1 and TGN1 have 706.8, 251.1, 111.6 and 111.6 MW; CCN1 would
  // burn 1.65 x 706.8 x 168 / 0.0083 / 1000 = 23 605.4 dam3 in the week.
  const double necesidad = 1.65 * 706.8 * 168.0 / 0.0083 / 1000.0;
  const double parte = 706.8 / 1181.1;
  const int32_t ccn1 = PalierEjemplo("CCN1");
  // With the case's 112 000 dam3 the ratio is 2.84: nothing is restricted.
  PrepararSemanaComoModelo();
  EXPECT_GT(parte * 112000.0 / necesidad, 2.8);
  EXPECT_FLOAT_EQ(PD(ccn1), 0.7068f);
  EXPECT_FLOAT_EQ(datosTermicos.XHEUSO(ccn1), 0.9f);
  // With a quarter of it the ratio is 0.7098 and half of CCN1's power follows the gas.
  tablaGas.XGAS(1, 1, 1) = 28000.0f;
  PrepararSemanaComoModelo();
  const double razon = parte * 28000.0 / necesidad;
  EXPECT_NEAR(razon, 0.7098, 1e-4);
  EXPECT_NEAR(PD(ccn1), 0.7068 * (0.5 * (razon - 1.0) + 1.0), 1e-6);
  EXPECT_FLOAT_EQ(DisponibilidadPrevia(ccn1), 0.7068f);
}

TEST_F(SemanaEjemplo, TheHeadReservoirsWaterAndBands) {
  PrepararSemanaComoModelo();
  const int32_t alt = EmbalseEjemplo("ALT");
  const int32_t k = datosHidro.ISYSL(alt);
  // 54.3 m3/s of natural inflow in week 1 of 2019 and the starting 1 500 hm3; the surface at
  // that water between 800 hm3 (41) and 1 600 hm3 (63), x 100, evaporates 35.1 x 4.167e-07 an
  // hour.
  const double agua = 168.0 * 54.3 * 0.0036 + 1500.0;
  const double superficie = (41.0 + (agua - 800.0) / 800.0 * 22.0) * 100.0;
  EXPECT_NEAR(bloquesSemana.AporteIncremental(k), 54.3 * 0.0036, 1e-6);
  EXPECT_NEAR(bloquesSemana.AguaSemana(k), agua - 168.0 * superficie * 35.1 * 4.167e-07, 1e-3);
  // ALT is valued ("ALT" in the list) and has its maximum of 2 400 hm3 in week 1: the table's
  // bands, none cut, not five equal bands of 480 hm3.
  ASSERT_EQ(bloquesSemana.NumTramosAgua(alt), 5);
  const float anchos[] = {300.0f, 500.0f, 600.0f, 500.0f, 500.0f};
  for (int32_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(bloquesSemana.AnchoTramoAgua(i, alt), anchos[i - 1]) << i;
    EXPECT_EQ(bloquesSemana.ValorTramoAgua(i, alt), valoresAgua.ValorTramo(alt, 1, 1, i)) << i;
  }
}

TEST_F(SemanaEjemplo, TheRequirementOfCENIsNetOfTheSmallHydroPlacedThere) {
  PrepararSemanaComoModelo();
  const int32_t cen = RegionEjemplo("CEN"), hpq = CentralEjemplo("HPQ");
  const DatosHidro& h = datosHidro;
  // HPQ's week: its inflow x 168 (coefficient 1, no losses); 5 % of it is peak, which its room
  // (35 MW less the base flow, below 0) cannot take.
  const int32_t s = h.ISHSY(h.ISYHY(hpq));
  const double energia = 168.0 * h.QAP(1, h.ISHAP(s), 1);
  const double base = 0.95 * energia;
  const int32_t horas[] = {10, 40, 70, 48};
  for (int32_t k = 1; k <= 4; ++k) {
    const double requerimiento =
        (datosDemanda.DemandaBloque(1, k, cen, 1) * 0.2 + 0.03) * horas[k - 1] - horas[k - 1] / 168.0 * base;
    EXPECT_NEAR(bloquesSemana.RequerimientoRegional(k, cen), requerimiento, 1e-5) << k;
    EXPECT_GT(bloquesSemana.RequerimientoRegional(k, cen), 0.0f) << k;
    EXPECT_EQ(bloquesSemana.RequerimientoRegional(k, RegionEjemplo("NOR")), 0.0f);
  }
  textio::Cerrar(17);
  char ep[16];
  std::snprintf(ep, sizeof ep, "%6.2f", 0.05 * energia);
  const auto listado = prueba::LineasArchivo("fort.17");
  ASSERT_EQ(listado.size(), 2u);
  EXPECT_EQ(listado[0], "No pude asignar toda la energia probable de punta " + std::string(ep) +
                            "    GWh en HPQ en HDMIMP      0");
}

TEST_F(SemanaEjemplo, PreparingTheWeekTwiceGivesTheSameRecords) {
  PrepararSemanaComoModelo();
  const BloquesSemana bloques = bloquesSemana;
  const EstadoUnidadesSemana unidades = estadoUnidadesSemana;
  const auto previa = DisponibilidadPrevia;
  const auto parques = PotenciaParqueBloque;
  const IndicadorVolcadoLP indicador = indicadorVolcadoLP;
  PrepararSemanaComoModelo();
  EXPECT_EQ(std::memcmp(&bloques, &bloquesSemana, sizeof bloques), 0);
  EXPECT_EQ(std::memcmp(&unidades, &estadoUnidadesSemana, sizeof unidades), 0);
  EXPECT_EQ(std::memcmp(&previa, &DisponibilidadPrevia, sizeof previa), 0);
  EXPECT_EQ(std::memcmp(&parques, &PotenciaParqueBloque, sizeof parques), 0);
  EXPECT_EQ(std::memcmp(&indicador, &indicadorVolcadoLP, sizeof indicador), 0);
}

}  // namespace
}  // namespace vorda
