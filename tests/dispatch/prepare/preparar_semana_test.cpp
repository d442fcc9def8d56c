// The weekly preparation's thermal and demand phases: the dump flag, the zones' demand, the fuel
// energies, the availability of paliers and parks, the temperature derating and the risk factor
// with their "Disp*TyR" rows, the gas restriction, and the preparation's own decisions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/textio/unidades.h"
#include "dispatch/prepare/preparar_semana.h"
#include "dispatch/prepare/serie_ter.h"
#include "prueba_semana.h"
#include "records/existencias.h"
#include "records/tablas_anuales.h"
#include "records/unidades_semana.h"

namespace vorda {
namespace {

using prueba::CasoSemana;

// A reference to the live record, not a copy: after another PrepararSemana() the same PD(u) reads
// the new value. A test that needs the earlier figures must copy the record first.
const auto& PD = estadoUnidadesSemana.PotenciaDisponible;

using PrepararSemanaDemanda = CasoSemana;

// Zone demand is the sum over the regions that ISSRG assigns to it, block by block. In block 1 NOR
// 1.0 and CEN 2.0 give zone 1 its 3.0, SUR gives zone 2 its 0.5, zone 3 has no region and stays 0,
// and zone 0 holds 3.5.
TEST_F(PrepararSemanaDemanda, SumsTheRegionsIntoTheirZonesWithZoneZeroTheTotal) {
  PrepararSemana();
  const BloquesSemana& b = bloquesSemana;
  EXPECT_EQ(b.NumBloques, 2);
  EXPECT_EQ(b.NumZonas, 3);
  EXPECT_EQ(b.NumLineas, 1);
  EXPECT_EQ(b.HorasBloque(1), 100);
  EXPECT_EQ(b.HorasBloque(2), 68);
  // Fractions are taken over the 168 hours of HorasPaso, so the two blocks add up to 1.
  EXPECT_FLOAT_EQ(b.FraccionBloque(1), 100.0f / 168.0f);
  EXPECT_FLOAT_EQ(b.FraccionBloque(2), 68.0f / 168.0f);
  EXPECT_FLOAT_EQ(b.DemandaZona(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(b.DemandaZona(1, 2), 0.5f);
  EXPECT_EQ(b.DemandaZona(1, 3), 0.0f);
  EXPECT_FLOAT_EQ(b.DemandaZona(1, 0), 3.5f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 1), 2.3f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 2), 0.4f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 0), 2.7f);
}

// With NPO at 0 the counts are still refreshed while the per-block demand, hours and fractions are
// left alone. NSS is lowered to 2 as well, so that a changed NumZonas proves the second call did
// run.
TEST_F(PrepararSemanaDemanda, WithoutLoadBlocksKeepsTheLastWeeksDemandHoursAndFractionsAndParksGetNothing) {
  PrepararSemana();
  // This has to be a copy by value, because the second preparation works on the global record
  // itself.
  const BloquesSemana antes = bloquesSemana;
  datosDemanda.NPO = 0;
  datosSistema.NSS = 2;
  PrepararSemana();
  EXPECT_EQ(bloquesSemana.NumBloques, 0);
  EXPECT_EQ(bloquesSemana.NumZonas, 2);
  EXPECT_EQ(std::memcmp(&bloquesSemana.DemandaZona, &antes.DemandaZona, sizeof antes.DemandaZona), 0);
  EXPECT_EQ(bloquesSemana.HorasBloque(1), 100);
  EXPECT_FLOAT_EQ(bloquesSemana.FraccionBloque(2), 68.0f / 168.0f);
  EXPECT_EQ(PD(4), 0.0f);
  EXPECT_EQ(PD(5), 0.0f);
}

struct CasoVolcado {
  const char* nombre;
  int32_t semana, cronica;
  int16_t indicador;
};

class VolcadoLP : public CasoSemana, public testing::WithParamInterface<CasoVolcado> {};

// ITEVER is matched against the week and IZZVER against the series, and both must agree for the
// flag to be 1.
TEST_P(VolcadoLP, FlagsOnlyTheChosenWeekOfTheChosenSeries) {
  parametrosCorrida.ITEVER = 5;
  parametrosCorrida.IZZVER = 2;
  // 7 is neither possible result, so the cases that expect 0 also prove that the flag is written
  // and not just left as it was.
  indicadorVolcadoLP.IndicadorVolcadoLP = 7;
  SemanaActual = GetParam().semana;
  CronicaActual = GetParam().cronica;
  PrepararSemana();
  EXPECT_EQ(indicadorVolcadoLP.IndicadorVolcadoLP, GetParam().indicador);
}

INSTANTIATE_TEST_SUITE_P(Casos, VolcadoLP,
                         testing::Values(CasoVolcado{"WeekAndSeries", 5, 2, 1}, CasoVolcado{"OtherSeries", 5, 1, 0},
                                         CasoVolcado{"OtherWeek", 6, 2, 0}),
                         prueba::NombreDeCaso());

using EnergiaCombustible = CasoSemana;

// Each kind of fuel takes its own path by ITCB: type 2 adds stock and supply, type 1 takes the
// week's gas, and type 0 is not touched. The quantity is then multiplied by the fuel's WPCI.
TEST_F(EnergiaCombustible, StockAndSupplyForStockedFuelsGasOfTheWeekOthersKept) {
  datosTermicos.WPCI(1) = 0.01f;
  datosTermicos.WPCI(2) = 0.02f;
  // The stock comes from the end of the week before the current one and is indexed by series,
  // whereas the supply and the gas are indexed by their own chronicles, JZZCN and JZZGA.
  stockCombustibles.SCN(4, 1, 2) = 500.0f;   // end of week 4, series 2
  tablaScnap.XSCNAP(5, 1, 4) = 100.0f;       // week 5, fuel chronicle 4
  tablaGas.XGAS(5, 1, 2) = 1000.0f;          // week 5, gas chronicle 2
  // Non-zero values on entry separate a fuel that is skipped (3 keeps 7.5) from one that is set to
  // 0 (4 loses its 9.0).
  bloquesSemana.EnergiaCombustible(3) = 7.5f;
  bloquesSemana.EnergiaCombustible(4) = 9.0f;
  PrepararSemana();
  // (500 + 100) x 0.01 = 6 for the stocked fuel, and 1000 x 0.02 = 20 for the gas.
  EXPECT_FLOAT_EQ(bloquesSemana.EnergiaCombustible(1), 6.0f);
  EXPECT_FLOAT_EQ(bloquesSemana.EnergiaCombustible(2), 20.0f);
  EXPECT_EQ(bloquesSemana.EnergiaCombustible(3), 7.5f);
  // A stock position outside its table: no energy, and the log says so once a year.
  EXPECT_EQ(bloquesSemana.EnergiaCombustible(4), 0.0f);
  PrepararSemana();
  const auto log = Log();
  EXPECT_EQ(prueba::Cuenta(log, "combustible FOX con stock 25 o cronica 4 fuera de su tabla; su energia de la semana es 0 en 2027"), 1);
}

using Disponibilidad = CasoSemana;

// JPAM chooses the source for the paliers: 1 reads PTHTD, 0 reads PTHUSO for thermal chronicle 3.
// A park's availability is the largest of its blocks with 0 as the floor, and it is also written
// back into both capacity tables.
TEST_F(Disponibilidad, PaliersFromTheWeeksAvailabilityOrTheirUsableCapacityParksFromTheirLargestBlock) {
  CopiaAnualPTHIMP(1) = 0.05f;
  CopiaAnualPTHIMP(3) = 0.2f;
  // The 0.9 must disappear: the preparation restores PTHIMP from its annual copy, so a value left
  // in the working table does not survive.
  datosTermicos.PTHIMP(1) = 0.9f;
  datosTermicos.PTHIMP(3) = 0.9f;
  dimensiones.NPARKMAQ = 2;
  PrepararSemana();
  EXPECT_EQ(datosTermicos.PTHIMP(1), 0.05f);
  EXPECT_EQ(datosTermicos.PTHIMP(3), 0.2f);
  EXPECT_EQ(PD(1), 0.3f);
  EXPECT_EQ(PD(2), 0.1f);
  EXPECT_EQ(PD(3), 0.4f);
  // Park 1 has 0.05 in block 1 and 0.08 in block 2, so the unit gets 0.08.
  EXPECT_EQ(PD(4), 0.08f);
  EXPECT_EQ(PD(5), 0.0f);  // a park whose blocks are all below 0
  EXPECT_EQ(datosTermicos.PTHTD(5, 4), 0.08f);
  EXPECT_EQ(datosTermicos.PTHUSO(5, 4, 3, 1), 0.08f);
  EXPECT_EQ(PotenciaParqueBloque(1, 1), 0.05f);
  EXPECT_EQ(PotenciaParqueBloque(2, 1), 0.08f);
  // The power per block keeps its sign; the floor of 0 applies only to the availability of the
  // whole park.
  EXPECT_EQ(PotenciaParqueBloque(1, 2), -0.01f);
  // Nothing here is cut by the gas restriction, so the availability stored before that step equals
  // the final one for paliers and parks alike.
  for (int u = 1; u <= 5; ++u) EXPECT_EQ(DisponibilidadPrevia(u), PD(u)) << u;

  datosTermicos.JPAM = 0;
  PrepararSemana();
  EXPECT_EQ(PD(1), 0.25f);
  EXPECT_EQ(PD(2), 0.08f);
  EXPECT_EQ(PD(3), 0.35f);
}

// The capacity tables hold a single slot, so slot 2 falls back to slot 1 for the PTHUSO reads as
// well as for the parks' write-back. Three preparations must leave one log line.
TEST_F(Disponibilidad, ASlotOtherThanOneReadsAndWritesSlotOneWithOneLogLineARun) {
  cronicasActuales.JZKENT = 2;
  PrepararSemana();
  PrepararSemana();
  EXPECT_EQ(PD(1), 0.3f);
  datosTermicos.JPAM = 0;
  PrepararSemana();
  EXPECT_EQ(PD(1), 0.25f);
  EXPECT_EQ(datosTermicos.PTHUSO(5, 4, 3, 1), 0.08f);
  const auto log = Log();
  EXPECT_EQ(prueba::Cuenta(log, "JZKENT 2 no es 1; las tablas de capacidad guardan una sola ranura y se usa la 1"), 1);
}

// One call of FactorTemperatura and its result: temperature, the two limits, the slope that
// applies below the lower one, the slope above the upper one, and the expected factor.
struct CasoTemperatura {
  const char* nombre;
  float t, inferior, superior, pendienteInferior, pendienteSuperior, factor;
};

class FactorTemperaturaCasos : public testing::TestWithParam<CasoTemperatura> {};

// Inside the limits, both included, the factor is 1. Above, it is 1 - (t - superior) x slope;
// below, 1 + (inferior - t) x slope, so a positive lower slope is a gain in the cold and a
// negative one a loss.
TEST_P(FactorTemperaturaCasos, DeratesBeyondEitherLimitAndNeverBelowZero) {
  const CasoTemperatura& c = GetParam();
  EXPECT_FLOAT_EQ(FactorTemperatura(c.t, c.inferior, c.superior, c.pendienteInferior, c.pendienteSuperior), c.factor);
}

// Worked from the table: 40 degrees gives 1 - 10 x 0.01 = 0.9 and 0 degrees gives 1 + 10 x 0.02 =
// 1.2. At 140 degrees the formula yields 1 - 110 x 0.01 = -0.1, which is raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, FactorTemperaturaCasos,
    testing::Values(CasoTemperatura{"AtTheLowerLimit", 10.0f, 10.0f, 30.0f, 0.02f, 0.01f, 1.0f},
                    CasoTemperatura{"AtTheUpperLimit", 30.0f, 10.0f, 30.0f, 0.02f, 0.01f, 1.0f},
                    CasoTemperatura{"Between", 20.0f, 10.0f, 30.0f, 0.02f, 0.01f, 1.0f},
                    CasoTemperatura{"Above", 40.0f, 10.0f, 30.0f, 0.02f, 0.01f, 0.9f},
                    CasoTemperatura{"Below", 0.0f, 10.0f, 30.0f, 0.02f, 0.01f, 1.2f},
                    CasoTemperatura{"BelowWithANegativeSlope", 0.0f, 10.0f, 30.0f, -0.02f, 0.01f, 0.8f},
                    CasoTemperatura{"FarAboveCountsAsZero", 140.0f, 10.0f, 30.0f, 0.02f, 0.01f, 0.0f}),
    prueba::NombreDeCaso());

struct CasoRiesgo {
  const char* nombre;
  float t, umbralInferior, umbralSuperior, perdidaInferior, perdidaSuperior, factor;
};

class FactorRiesgoCasos : public testing::TestWithParam<CasoRiesgo> {};

// The factor is 1 minus the loss of the threshold passed, as a single step that does not grow with
// the distance. Equality does not count as passing: 35 against 35 still gives 1.
TEST_P(FactorRiesgoCasos, LosesTheShareBeyondTheThresholdPassed) {
  const CasoRiesgo& c = GetParam();
  EXPECT_FLOAT_EQ(FactorDisponibilidadUmbral(c.t, c.umbralInferior, c.umbralSuperior, c.perdidaInferior, c.perdidaSuperior),
                  c.factor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FactorRiesgoCasos,
    testing::Values(CasoRiesgo{"BothThresholdsNegative", 50.0f, -1.0f, -1.0f, 0.5f, 0.5f, 1.0f},
                    CasoRiesgo{"AboveTheUpper", 36.0f, 2.0f, 35.0f, 0.1f, 0.2f, 0.8f},
                    CasoRiesgo{"AtTheUpper", 35.0f, 2.0f, 35.0f, 0.1f, 0.2f, 1.0f},
                    CasoRiesgo{"BelowTheLower", 1.0f, 2.0f, 35.0f, 0.1f, 0.2f, 0.9f},
                    CasoRiesgo{"Between", 20.0f, 2.0f, 35.0f, 0.1f, 0.2f, 1.0f},
                    CasoRiesgo{"LossAboveOne", 36.0f, 2.0f, 35.0f, 0.1f, 1.5f, 0.0f},
                    CasoRiesgo{"NegativeLoss", 36.0f, 2.0f, 35.0f, 0.1f, -0.25f, 1.25f},
                    CasoRiesgo{"OnlyTheUpperNegative", 1.0f, 2.0f, -1.0f, 0.1f, 0.3f, 0.7f}),
    prueba::NombreDeCaso());

// "Disp*TyR" rows as the totals report receives them: case, year, series, "TER", the palier's
// name in 8 characters, "--", its type in 2, the label, "MW", the region, 0 and 52 weeks F15.3.
std::string FilaDisp(const std::string& textos, int semana, float valor) {
  // `textos` supplies the fields from the name to the region, already joined with semicolons;
  // `valor` is in MW.
  std::string s = "001;        2027;           2;TER;" + textos + ";           0;";
  char campo[32];
  for (int w = 1; w <= 52; ++w) {
    // Weeks that were not prepared are expected as -1.000, so the row also shows that nothing was
    // recorded outside `semana`.
    std::snprintf(campo, sizeof campo, "%15.3f;", w == semana ? valor : -1.0f);
    s += campo;
  }
  return s;
}

class RiesgoTemperatura : public CasoSemana {
 protected:
  // The base SetUp must run first: it opens the run directory and fills the system that the
  // temperatures and thresholds below refer to.
  void SetUp() override {
    CasoSemana::SetUp();
    // Week 5 is 36 degrees in NOR (series 1 of the temperatures) and 3 degrees in SUR (series 2);
    // the limits of CCN1 are 5 and 30 with a slope of 0.02 above: ft = 1 - 6 x 0.02 = 0.88.
    temperaturasDemanda.ARGTEMPHI(1) = 1;
    // ARGTEMPHI maps a demand region to its temperature series; region 3 (SUR) reads series 2.
    temperaturasDemanda.ARGTEMPHI(3) = 2;
    // The first index is the demand chronicle, 3 in this system, because temperatures follow the
    // demand and not the thermal chronicle.
    temperaturasDemanda.Temperatura(3, 1, 5) = 36.0f;
    temperaturasDemanda.Temperatura(3, 2, 5) = 3.0f;
    temperaturaPalier.PendienteSuperior(1) = 0.02f;
    temperaturaPalier.PendienteInferior(2) = 0.05f;  // TGS1: ft = 1 + 2 x 0.05 = 1.1
    // Type CC in NOR loses 25 % above 35 degrees; type TG in SUR gains 10 % below 4 (a
    // negative loss, never applied).
    riesgoTermico.UmbralSuperior(1, 1) = 35.0f;
    // Risk tables are indexed by region and then by thermal type, so (1, 1) is NOR with CC and (3,
    // 2) is SUR with TG.
    riesgoTermico.FraccionSuperior(1, 1) = 0.25f;
    riesgoTermico.UmbralInferior(1, 1) = 0.0f;
    riesgoTermico.FraccionInferior(1, 1) = 0.0f;
    riesgoTermico.UmbralSuperior(3, 2) = 40.0f;
    riesgoTermico.FraccionSuperior(3, 2) = 0.0f;
    // SUR is at 3 degrees, below this 4, so fr = 1 - (-0.1) = 1.1.
    riesgoTermico.UmbralInferior(3, 2) = 4.0f;
    riesgoTermico.FraccionInferior(3, 2) = -0.1f;
    ASSERT_EQ(IniciarSerieTER("001", 3), 0);
    ASSERT_EQ(textio::Abrir(40, "rtot.csv", "replace"), 0);
    FijarUnidadSerieTER(40);
  }
  // Dumps the series and reads the rows back. The unit is closed before reading so that the file
  // is complete, which also means one call per test. EXPECT is used because gtest's ASSERT macros
  // need a void function.
  std::vector<std::string> Filas() {
    EXPECT_EQ(VolcarSerieTER(), 0);
    textio::Cerrar(40);
    return prueba::LineasArchivo("rtot.csv");
  }
};

TEST_F(RiesgoTemperatura, TheRiskFactorAppliesWithKfriesgoAndTheSeriesRecordsItAlways) {
  parametrosCorrida.KFRIESGO = 1;
  PrepararSemana();
  // ft 0.88 times fr 0.75 on 0.3 GW leaves 0.198 GW.
  EXPECT_FLOAT_EQ(PD(1), 0.3f * 0.88f * 0.75f);
  EXPECT_FLOAT_EQ(PD(2), 0.1f * 1.1f);  // fr 1.1 is recorded, never applied
  EXPECT_FLOAT_EQ(PD(3), 0.4f);         // no type: thresholds -1, fr 1
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0], FilaDisp("CC_NORTE;--;CC;Disp*TyR;MW;NOR", 5, 198.0f));
  // The recorded row includes the gain that PD(2) leaves out: 0.1 x 1.1 x 1.1 = 0.121 GW, written
  // as 121 MW.
  EXPECT_EQ(filas[1], FilaDisp("TG_SUR;--;TG;Disp*TyR;MW;SUR", 5, 121.0f));
  EXPECT_EQ(filas[2], FilaDisp("NUCLEAR;--;;Disp*TyR;MW;CEN", 5, 400.0f));
}

// KFRIESGO decides only whether fr reaches the availability. PD(1) stops at 0.264 GW, while the
// row still shows 198 MW with both factors.
TEST_F(RiesgoTemperatura, WithoutKfriesgoTheAvailabilityKeepsTheRiskLossButTheSeriesShowsIt) {
  parametrosCorrida.KFRIESGO = 0;
  PrepararSemana();
  EXPECT_FLOAT_EQ(PD(1), 0.3f * 0.88f);
  const auto filas = Filas();
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0], FilaDisp("CC_NORTE;--;CC;Disp*TyR;MW;NOR", 5, 198.0f));
}

// A region code that is not among the demand regions leaves both factors at 1, so the full 300 MW
// are available and recorded. Two preparations in the same year must log it once.
TEST_F(RiesgoTemperatura, APalierOutsideTheDemandRegionsIsNeitherDeratedNorAtRisk) {
  parametrosCorrida.KFRIESGO = 1;
  datosTermicos.ARGTH(1) = "XXX";
  PrepararSemana();
  PrepararSemana();
  EXPECT_EQ(PD(1), 0.3f);
  const auto filas = Filas();
  // The row still prints NOR although ARGTH(1) now holds XXX.
  EXPECT_EQ(filas[0], FilaDisp("CC_NORTE;--;CC;Disp*TyR;MW;NOR", 5, 300.0f));
  const auto log = Log();
  EXPECT_EQ(prueba::Cuenta(log, "la region XXX del palier CCN1 no es region de demanda; sin derrateo por temperatura ni riesgo en 2027"), 1);
}

// Chronicle 0 is valid for the demand but has no temperatures, which then count as 0 degrees
// instead of being read from the table.
TEST_F(RiesgoTemperatura, DemandChronicleZeroHasNoTemperatureRow) {
  cronicasActuales.JZZDM = 0;
  datosDemanda.DemandaBloque(5, 1, 1, 0) = 1.0f;
  PrepararSemana();
  // At 0 degrees CCN1 lies below its lower limit with a slope of 0 there, and inside its risk band.
  EXPECT_EQ(PD(1), 0.3f);
  // Only NOR was given demand in chronicle 0, so zone 1 is exactly that 1.0.
  EXPECT_FLOAT_EQ(bloquesSemana.DemandaZona(1, 1), 1.0f);
}

using TemperaturasFueraDeOrden = CasoSemana;

// Equal limits already count as out of order, so a lower and upper limit of 0 are enough to end
// the run.
TEST_F(TemperaturasFueraDeOrden, LimitsNotInOrderStopTheRun) {
  // As without GENTH in the process: every limit 0.
  for (int p = 1; p <= 3; ++p) temperaturaPalier.LimiteInferior(p) = temperaturaPalier.LimiteSuperior(p) = 0.0f;
  // Standard input is replaced by an empty file so that a read during the stop meets end of file
  // instead of waiting.
  prueba::EscribirArchivo("vacia", "");
  // EXPECT_EXIT runs the block in a child process, so the redirections do not reach this one.
  // Codes 9 and 8 tell a failed redirection and a preparation that returned from the expected exit
  // with 0.
  EXPECT_EXIT(
      {
        if (!std::freopen("vacia", "r", stdin)) std::_Exit(9);
        if (!std::freopen("salida", "wb", stdout)) std::_Exit(9);  // no "\r\n" for "\n" on Windows
        PrepararSemana();
        std::_Exit(8);  // not reached
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(prueba::LeerArchivo("salida"), " Error temperaturas\n");
}

// Inputs that vary between the gas cases, followed by the expected power of CCN1, its XHEUSO and
// the power of TGS1.
struct CasoGas {
  const char* nombre;
  float gas;          // XGAS of the week, gas chronicle 2
  float rth1;         // RTH of CCN1
  float wpci;         // WPCI of GNA
  float pthtd1;       // available power of CCN1
  bool dosCuplas;     // CCN1 burns GNA in two cuplas
  float fp1, fe1;     // factors of CCN1 in week 5
  float potencia1, xheuso1, potencia2;
};

class RestriccionGas : public CasoSemana, public testing::WithParamInterface<CasoGas> {};

// CCN1 at 0.3 GW with RTH 0.002 and TGS1 at 0.1 GW with RTH 0.003 share the gas GNA (WPCI
// 0.0084): they would burn 12 and 6 in 168 hours, and get 3/4 and 1/4 of the week's gas.
// XHEUSO of CCN1 is 0.95 on entry and 0.9 in the main model's copy; TGS1 has fp 1.
TEST_P(RestriccionGas, TheUnitsShareTheGasByTheirPowerAndFollowItByTheirFactors) {
  const CasoGas& c = GetParam();
  DatosTermicos& t = datosTermicos;
  tablaGas.XGAS(5, 1, 2) = c.gas;
  t.RTH(1) = c.rth1;
  t.RTH(2) = 0.003f;
  t.WPCI(2) = c.wpci;
  t.PTHTD(5, 1) = c.pthtd1;
  t.XHEUSO(1) = 0.95f;
  CopiaAnualXHEUSO(1) = 0.9f;
  // A fifth cupla repeats the pair CCN1-GNA. NTC must grow with it, since it is the count of
  // cuplas in use.
  if (c.dosCuplas) {
    dimensiones.NTC = 5;
    t.IPCUP(5) = 1;
    t.ICBCUP(5) = 2;
  }
  RestriccionesMaquina(1, kFactorPotencia, 5) = c.fp1;
  RestriccionesMaquina(1, kFactorEnergia, 5) = c.fe1;
  // With a power factor of 1 TGS1 follows its gas ratio in full, so its expected power is simply
  // 0.1 times the ratio, up to 1.
  RestriccionesMaquina(2, kFactorPotencia, 5) = 1.0f;
  PrepararSemana();
  // With r the gas received over the gas needed, up to 1, the power becomes p x (fp x (r - 1) +
  // 1), and XHEUSO the same expression with fe times the annual copy. The tolerance absorbs float
  // rounding.
  EXPECT_NEAR(PD(1), c.potencia1, 1e-6);
  EXPECT_NEAR(t.XHEUSO(1), c.xheuso1, 1e-6);
  EXPECT_NEAR(PD(2), c.potencia2, 1e-6);
  // The availability before the gas step is kept apart and must not show the cut.
  EXPECT_EQ(DisponibilidadPrevia(1), c.pthtd1);
  EXPECT_EQ(PD(3), 0.4f);  // not a gas unit
}

// An XHEUSO of 0.95 means it was left alone, while 0.72 or 0.54 start from the 0.9 of the copy. A
// factor of 0 leaves its own quantity untouched. A WPCI of 0 acts as no gas at all, whereas an RTH
// of 0 means no need and therefore no cut. In the two-cupla case the cuts do not compound.
INSTANTIATE_TEST_SUITE_P(
    Casos, RestriccionGas,
    testing::Values(
        // Ratios 6/12 and 2/6: 0.3 x (0.5 x -0.5 + 1), (0.4 x -0.5 + 1) x 0.9, 0.1 x 1/3.
        CasoGas{"RatioBelowOne", 8.0f, 0.002f, 0.0084f, 0.3f, false, 0.5f, 0.4f, 0.225f, 0.72f, 0.1f / 3.0f},
        CasoGas{"NoGas", 0.0f, 0.002f, 0.0084f, 0.3f, false, 0.5f, 0.4f, 0.15f, 0.54f, 0.0f},
        // Ratios 15/12 and 5/6.
        CasoGas{"RatioAboveOne", 20.0f, 0.002f, 0.0084f, 0.3f, false, 0.5f, 0.4f, 0.3f, 0.95f, 0.1f * 5.0f / 6.0f},
        CasoGas{"OnlyThePowerFactor", 8.0f, 0.002f, 0.0084f, 0.3f, false, 0.5f, 0.0f, 0.225f, 0.95f, 0.1f / 3.0f},
        CasoGas{"OnlyTheEnergyFactor", 8.0f, 0.002f, 0.0084f, 0.3f, false, 0.0f, 0.4f, 0.3f, 0.72f, 0.1f / 3.0f},
        CasoGas{"FactorsZero", 8.0f, 0.002f, 0.0084f, 0.3f, false, 0.0f, 0.0f, 0.3f, 0.95f, 0.1f / 3.0f},
        // CCN1 without power: unchanged; TGS1 gets all the gas, 8 for a need of 6.
        CasoGas{"NoPowerBeforeGas", 8.0f, 0.002f, 0.0084f, 0.0f, false, 0.5f, 0.4f, 0.0f, 0.95f, 0.1f},
        CasoGas{"NoConsumption", 8.0f, 0.0f, 0.0084f, 0.3f, false, 0.5f, 0.4f, 0.3f, 0.95f, 0.1f / 3.0f},
        CasoGas{"NoHeatValue", 8.0f, 0.002f, 0.0f, 0.3f, false, 0.5f, 0.4f, 0.15f, 0.54f, 0.0f},
        // Totals 0.7: CCN1 gets 0.3/0.7 x 8 for a need of 12 (ratio 2/7), twice from the same
        // power; TGS1 0.1/0.7 x 8 for 6 (ratio 4/21).
        CasoGas{"TwoGasCuplas", 8.0f, 0.002f, 0.0084f, 0.3f, true, 0.5f, 0.4f, 0.3f * 9.0f / 14.0f,
                (0.4f * (2.0f / 7.0f - 1.0f) + 1.0f) * 0.9f, 0.1f * 4.0f / 21.0f}),
    prueba::NombreDeCaso());

using PrepararDosVeces = CasoSemana;

// Each preparation has to start from the source tables and not from its own results. Otherwise the
// temperature factor would apply twice, taking CCN1 from 0.3 x 0.88 = 0.264 to 0.232 before gas,
// and XHEUSO would shrink again on every call.
TEST_F(PrepararDosVeces, TheSameWeekPreparedTwiceGivesTheSameRecords) {
  tablaGas.XGAS(5, 1, 2) = 8.0f;
  datosTermicos.RTH(1) = 0.002f;
  datosTermicos.RTH(2) = 0.003f;
  datosTermicos.WPCI(2) = 0.0084f;
  CopiaAnualXHEUSO(1) = 0.9f;
  RestriccionesMaquina(1, kFactorPotencia, 5) = 0.5f;
  RestriccionesMaquina(1, kFactorEnergia, 5) = 0.4f;
  temperaturasDemanda.ARGTEMPHI(1) = 1;
  temperaturasDemanda.Temperatura(3, 1, 5) = 36.0f;
  temperaturaPalier.PendienteSuperior(1) = 0.02f;
  PrepararSemana();
  const BloquesSemana bloques = bloquesSemana;
  const EstadoUnidadesSemana unidades = estadoUnidadesSemana;
  // `auto` drops the reference, so these two are copies as well and keep the results of the first
  // call.
  const auto previa = DisponibilidadPrevia;
  const auto xheuso = datosTermicos.XHEUSO;
  PrepararSemana();
  // The comparison is byte by byte, stricter than comparing floats: 0 and -0 would count as
  // different.
  EXPECT_EQ(std::memcmp(&bloques, &bloquesSemana, sizeof bloques), 0);
  EXPECT_EQ(std::memcmp(&unidades, &estadoUnidadesSemana, sizeof unidades), 0);
  EXPECT_EQ(std::memcmp(&previa, &DisponibilidadPrevia, sizeof previa), 0);
  EXPECT_EQ(std::memcmp(&xheuso, &datosTermicos.XHEUSO, sizeof xheuso), 0);
}

struct CasoCcrestri {
  const char* nombre;
  const char* maquina;
  int32_t anio;
  char codigo;
  int32_t palier, clase;  // the factors that take the values (0: none)
};

class Ccrestri : public CasoSemana, public testing::WithParamInterface<CasoCcrestri> {
 protected:
  // Only the names matter here. NTH grows to 5 so that units 4 and 5 are searched as paliers, and
  // unit 6 falls just past the searched range.
  void SetUp() override {
    CasoSemana::SetUp();
    // Paliers 4 and 5 share their first 8 characters; unit 6 is a park.
    dimensiones.NTH = 5;
    datosTermicos.ANTH(4) = "TG_SUR_A1";
    datosTermicos.ANTH(5) = "TG_SUR_A2";
    datosTermicos.ANTH(6) = "EOLSUR01";
  }
};

// Names are compared over their first 8 characters and the first match wins: "CC_NORTE" finds
// "CC_NORTE_A12", and "TG_SUR_A" fits units 4 and 5 but sets only 4. Another year, name or code
// must leave the table at zero.
TEST_P(Ccrestri, ARecordOfTheYearSetsTheFactorsOfTheFirstPalierItNames) {
  const CasoCcrestri& c = GetParam();
  // Filling with 9 first makes the zeros checked below the work of LimpiarRestriccionesMaquina().
  RestriccionesMaquina.Llenar(9.0f);
  LimpiarRestriccionesMaquina();
  RegistroRestriccionMaquina r;
  r.Nombre = c.maquina;
  r.Anio = c.anio;
  r.Codigo = std::string(1, c.codigo);
  // A different value for each week exposes a shift or a swap of weeks that a constant would hide.
  for (int w = 1; w <= 52; ++w) r.Valores(w) = 0.01f * static_cast<float>(w);
  AplicarRestriccionMaquina(r, 2027);
  for (int u = 1; u <= 200; ++u)
    for (int k = 1; k <= 2; ++k)
      for (int w = 1; w <= 52; ++w) {
        // The same float expression as in the record, so exact equality is valid. Every other
        // unit, class and week must be 0.
        const float esperado = u == c.palier && k == c.clase ? 0.01f * static_cast<float>(w) : 0.0f;
        ASSERT_EQ(RestriccionesMaquina(u, k, w), esperado) << u << " " << k << " " << w;
      }
}

// The code selects the class in either case: P is class 1, the power factor, and E is class 2, the
// energy factor.
INSTANTIATE_TEST_SUITE_P(Casos, Ccrestri,
                         testing::Values(CasoCcrestri{"PowerFactor", "TG_SUR", 2027, 'P', 2, 1},
                                         CasoCcrestri{"PowerFactorLowerCase", "TG_SUR", 2027, 'p', 2, 1},
                                         CasoCcrestri{"EnergyFactor", "CC_NORTE", 2027, 'E', 1, 2},
                                         CasoCcrestri{"EnergyFactorLowerCase", "CC_NORTE", 2027, 'e', 1, 2},
                                         CasoCcrestri{"SharedPrefixTakesTheLowerPalier", "TG_SUR_A", 2027, 'P', 4, 1},
                                         CasoCcrestri{"OtherYear", "TG_SUR", 2028, 'P', 0, 0},
                                         CasoCcrestri{"NoSuchPalier", "XX_NADA", 2027, 'P', 0, 0},
                                         CasoCcrestri{"ParksAreNotSearched", "EOLSUR01", 2027, 'P', 0, 0},
                                         CasoCcrestri{"OtherCode", "TG_SUR", 2027, 'X', 0, 0}),
                         prueba::NombreDeCaso());

// The second record overwrites the first: the result is 0.25, not the sum 0.75 nor the product
// 0.125. The first and last weeks are checked to cover both ends of the row.
TEST_F(PrepararSemanaDemanda, ALaterCcrestriRecordReplacesTheEarlierOne) {
  RegistroRestriccionMaquina r;
  r.Nombre = "TG_SUR";
  r.Anio = 2027;
  r.Codigo = "P";
  r.Valores.Llenar(0.5f);
  AplicarRestriccionMaquina(r, 2027);
  r.Valores.Llenar(0.25f);
  AplicarRestriccionMaquina(r, 2027);
  EXPECT_EQ(RestriccionesMaquina(2, 1, 1), 0.25f);
  EXPECT_EQ(RestriccionesMaquina(2, 1, 52), 0.25f);
}

}  // namespace
}  // namespace vorda
