// The weekly problem of the valleys: the step's inflows, water and plant limits, the loading into
// the solver's records, the solve with its retries and the reading of the solution.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modeldata/stategrid/grilla.h"
#include "records/bloques_semana.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/tablas_anuales.h"
#include "solver/orimal.h"
#include "watervalues/grilla_tavir.h"
#include "watervalues/problema_valles.h"
#include "watervalues/sistema_prueba.h"

namespace vorda::prueba {
namespace {

using ProblemaValles = SistemaTavir;

// Point 1 ("AAA") flows into point 2 ("BBB"), whose plant is of type `tipo`.
void Cascada(const char* tipo) {
  SistemaTavir::Sitio(1, "AAA");
  SistemaTavir::Sitio(2, "BBB");
  SistemaTavir::Punto(1, 1, 0, 2);
  SistemaTavir::Punto(2, 2);
  SistemaTavir::Planta(1, {"UNA", 2});
  // Planta stores "EMB" as the type of each plant, so the wanted type has to be written after that
  // call.
  datosHidro.AHYTYP(1) = tipo;
}

// One pair of inflows and what the lower point should keep: its own inflow less the upper one,
// raised to a floor that depends on the plant type, 3.6e-05 hm3 per hour for "EMB" and 0.001 for
// "FIC". As 1 m3/s is 0.0036 hm3 per hour, 3.6e-05 is 0.01 m3/s.
struct CasoAporte {
  const char* nombre;
  const char* tipo;
  float arriba, abajo;  // natural inflows, hm3 per hour
  float esperado;       // incremental inflow of the lower point
  bool mensaje;
};

class AportesIncrementales : public SistemaTavir, public testing::WithParamInterface<CasoAporte> {};

// The upper point has nothing above it and keeps its natural inflow. The lower one loses what
// already passed through the upper, or the same water would be counted twice.
TEST_P(AportesIncrementales, RestaElAporteDeArribaYPoneUnPiso) {
  const CasoAporte& c = GetParam();
  Cascada(c.tipo);
  SemanaActual = 3;
  AportesPuntos n;
  n(1) = c.arriba;
  n(2) = c.abajo;
  // Iteration 7 and chronicle 2 come back in the message, the chronicle as a year: 1950 + 2 - 1 =
  // 1951, from the first year that SetUp stores.
  const std::string salida = Salida([&] { CalcularAportesIncrementales(n, 7, 2); });
  EXPECT_FLOAT_EQ(bloquesSemana.AporteIncremental(1), c.arriba);
  EXPECT_FLOAT_EQ(bloquesSemana.AporteIncremental(2), c.esperado);
  // The deficit of 0.0036 hm3 per hour is printed in m3/s, hence -1.
  const std::string mensaje =
      " ERREUR : APPORTS INCREMENTAUX NEGATIFS - \n"
      " NOM DE L OUVRAGE            : BBB\n"
      " PAS DE TEMPS                :   3\n"
      " ITERATION                   :   7\n"
      " CHRONIQUE D APPORT          : 1951\n"
      " APPORT INCREMENTAL          : -.100E+01\n";
  EXPECT_EQ(salida, c.mensaje ? mensaje : "");
  // Reading the log ends the logging, so this has to follow the call under test.
  const std::string log = RegistroLog();
  EXPECT_EQ(log.find(mensaje) != std::string::npos, c.mensaje) << log;
}

// The first case falls short by 0.0036 and is reported. The second and third fall short by exactly
// 3.6e-05 and are raised in silence, so the message takes a larger deficit than that. In the last
// one 0.5 - 0.25 stays above the floor and is kept.
INSTANTIATE_TEST_SUITE_P(
    Casos, AportesIncrementales,
    testing::Values(CasoAporte{"DeficitDeUnM3s", "EMB", 0.5f, 0.5f - 0.0036f, 3.6e-05f, true},
                    CasoAporte{"DeficitEnElUmbral", "EMB", 3.6e-05f, 0.0f, 3.6e-05f, false},
                    CasoAporte{"PisoFicticio", "FIC", 3.6e-05f, 0.0f, 0.001f, false},
                    CasoAporte{"SinDeficit", "EMB", 0.25f, 0.5f, 0.25f, false}),
    [](const testing::TestParamInfo<CasoAporte>& i) { return std::string(i.param.nombre); });

TEST_F(ProblemaValles, AguaDisponibleConEvaporacionYSuPiso) {
  Sitio(1, "LAG");
  Sitio(2, "RIO");
  Punto(1, 1, 1);
  Punto(2, 2);
  Lago(1, 1, 100.0f);
  DatosHidro& h = datosHidro;
  h.IEVSH(1) = 1;
  h.NFCEVA(1) = 1;
  // A curve of a single point, at volume 0: its surface of 2.0 also holds for the 20 hm3 of the
  // lake.
  h.VSLEVA(1, 1) = 0.0f;
  h.SSLEVA(1, 1) = 2.0f;
  SemanaActual = 4;
  bloquesSemana.AporteIncremental(1) = 0.0625f;
  bloquesSemana.AporteIncremental(2) = 0.0625f;
  VolumenesLagos v;
  v(1) = 20.0f;
  const std::vector<int32_t> puntos{1, 2};
  h.EVAPOR(4, 1) = 0.01f;
  CalcularAguaDisponible(puntos, v);
  // 168 x 0.0625 + 20, less 2 x 0.01 per hour; a point without a lake keeps its inflow.
  EXPECT_FLOAT_EQ(bloquesSemana.AguaSemana(1), 30.5f - 3.36f);
  EXPECT_FLOAT_EQ(bloquesSemana.AguaSemana(2), 10.5f);
  // Evaporation now takes 168 x 2 x 1.0 = 336 hm3 out of 30.5. The result stops at 168 x 3.6e-05 =
  // 0.006048 instead of turning negative.
  h.EVAPOR(4, 1) = 1.0f;
  CalcularAguaDisponible(puntos, v);
  EXPECT_FLOAT_EQ(bloquesSemana.AguaSemana(1), 0.006048f);
}

// One plant's data and the limits and arcs they lead to. With two arcs there is no minimum arc, so
// cotaMinimo is 0 and is not compared.
struct CasoLimites {
  const char* nombre;
  float zhy, ptu, qtumax, turbinas, phymax, phybas;
  float qmax;
  int32_t arcos;                // arcs of the plant
  float cotaMinimo, cotaPrincipal;  // their bounds (hm3 in the step)
};

class LimitesYArcos : public SistemaTavir, public testing::WithParamInterface<CasoLimites> {};

// Runs the two stages in the order they depend on: the limits of the plant are stored in the
// weekly record first, then the loading turns them into arcs over the 168 hours of the step.
TEST_P(LimitesYArcos, CaudalesYArcosDeLaCentral) {
  const CasoLimites& c = GetParam();
  Sitio(1, "RIO");
  Punto(1, 1);
  Planta(1, {"UNA", 1});
  Valle({1}, {1});
  DatosHidro& h = datosHidro;
  h.ZHY(1) = c.zhy;
  h.PTU(1) = c.ptu;
  h.QTUMAX(1) = c.qtumax;
  // Planta gave one turbine to every week; only week 1 is changed here, which is why the current
  // week is set to 1.
  h.XNTUDI(1, 1, 0) = c.turbinas;
  h.PHYMAX(1) = c.phymax;
  h.PHYBAS(1) = c.phybas;
  SemanaActual = 1;
  const std::vector<int32_t> centrales{1};
  CalcularLimitesCentrales(centrales, VolumenesLagos{}, LagosConocidos{});
  EXPECT_FLOAT_EQ(CoeficienteSemanal(1), c.zhy);
  EXPECT_FLOAT_EQ(bloquesSemana.CaudalMaximoCentral(1), c.qmax);
  // The minimum is stored as given even when it exceeds the maximum, 2.0 against 1.5 in the last
  // case. It is the loading that cuts it.
  EXPECT_FLOAT_EQ(bloquesSemana.CaudalMinimoCentral(1), c.phybas);
  const std::vector<int32_t> valles{1};
  CargarProblemaValles(valles, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, 20.0f, "PBLINI");
  const ProblemaLP& P = problemaLP;
  const IndicesProblemaValles& x = indicesProblemaValles;
  // A plant's arcs are numbered minimum, main, spill. Without a minimum arc its index is 0 and the
  // others move down by one, to 1 and 2 instead of 2 and 3.
  EXPECT_EQ(controlOrimal.NBGH, c.arcos);
  EXPECT_EQ(x.ArcoMinimo(1), c.arcos == 3 ? 1 : 0);
  EXPECT_EQ(x.ArcoPrincipal(1), c.arcos - 1);
  EXPECT_EQ(x.ArcoVertido(1), c.arcos);
  if (c.arcos == 3) {
    EXPECT_FLOAT_EQ(P.BSUP(1), c.cotaMinimo);
    // Ten times the last deficit cost per unit of energy, earned.
    EXPECT_FLOAT_EQ(P.CCOUT(1), -(100.0f * 10.0f * c.zhy));
  }
  EXPECT_FLOAT_EQ(P.BSUP(x.ArcoPrincipal(1)), c.cotaPrincipal);
  EXPECT_FLOAT_EQ(P.BSUP(x.ArcoVertido(1)), 168.0f * 3600.0f);
}

// For the first case 1.0 / 2.0 = 0.5 is below 0.8, and three turbines give 1.5. With a coefficient
// of 0 the power limit drops out, leaving 0.8 x 3 = 2.4. A minimum of exactly 3.6e-05 gets no arc
// of its own but still comes off the main one. A minimum of 2.0 over a maximum of 1.5 is cut to
// 1.5, and the main arc keeps 3.6e-05 x 168 rather than nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, LimitesYArcos,
    testing::Values(
        // min(PTU / c, QTUMAX) x turbines, within the plant's maximum.
        CasoLimites{"PotenciaPorTurbina", 2.0f, 1.0f, 0.8f, 3.0f, 10.0f, 0.0f, 1.5f, 2, 0.0f, 1.5f * 168.0f},
        CasoLimites{"CaudalPorTurbina", 1.0f, 1.0f, 0.8f, 3.0f, 10.0f, 0.0f, 2.4f, 2, 0.0f, 2.4f * 168.0f},
        CasoLimites{"CoeficienteNulo", 0.0f, 1.0f, 0.8f, 3.0f, 10.0f, 0.0f, 2.4f, 2, 0.0f, 2.4f * 168.0f},
        CasoLimites{"MaximoDeLaCentral", 2.0f, 1.0f, 0.8f, 3.0f, 1.0f, 0.0f, 1.0f, 2, 0.0f, 168.0f},
        CasoLimites{"MinimoEnElUmbral", 2.0f, 1.0f, 0.8f, 3.0f, 10.0f, 3.6e-05f, 1.5f, 2, 0.0f,
                    (1.5f - 3.6e-05f) * 168.0f},
        CasoLimites{"TresArcos", 2.0f, 1.0f, 0.8f, 3.0f, 10.0f, 0.5f, 1.5f, 3, 0.5f * 168.0f, 168.0f},
        CasoLimites{"MinimoSobreMaximo", 2.0f, 1.0f, 0.8f, 3.0f, 10.0f, 2.0f, 1.5f, 3, 1.5f * 168.0f,
                    3.6e-05f * 168.0f}),
    [](const testing::TestParamInfo<CasoLimites>& i) { return std::string(i.param.nombre); });

// Valley 1 (group 1): point 1 with lake 1 (2 intervals of 10 hm3) over point 2; plant 1 turbines
// and spills from 1 into 2, plant 2 from 2 out of the system, with no share of its production.
// Valley 2 (no group): point 3 with lake 2 of 50 hm3 and plant 3 with a minimum flow.
void DosValles() {
  SistemaTavir::Sitio(1, "LAG", 2);
  SistemaTavir::Sitio(2, "RIO");
  SistemaTavir::Sitio(3, "OTR");
  SistemaTavir::Punto(1, 1, 1, 2);
  SistemaTavir::Punto(2, 2);
  SistemaTavir::Punto(3, 3, 2);
  SistemaTavir::Lago(1, 1, 20.0f);
  SistemaTavir::Lago(2, 3, 50.0f);
  SistemaTavir::Planta(1, {"UNA", 1, 2, 2});
  SistemaTavir::Planta(2, {"DOS", 2});
  SistemaTavir::Planta(3, {"TRE", 3, 0, 0, 1.0f, 0.5f});
  // A share of 0 leaves the arcs of plant 2 in place but must keep it out of the energy row.
  datosHidro.XHYARG(2) = 0.0f;
  datosHidro.XPEHY(3) = 0.25f;
  SistemaTavir::Valle({1, 2}, {1, 2}, 1);
  SistemaTavir::Valle({3}, {3});
}

// The weekly quantities are written by hand instead of being calculated, so that the test pins
// down the loading alone: the offsets, the order of the arcs and their bounds and costs.
TEST_F(ProblemaValles, CargaDeDosValles) {
  DosValles();
  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  SemanaActual = 2;
  for (int32_t p = 1; p <= 3; ++p) CoeficienteSemanal(p) = 1.0f;
  for (int32_t i = 1; i <= 3; ++i) bloquesSemana.AguaSemana(i) = 10.0f * static_cast<float>(i);
  for (int32_t p = 1; p <= 3; ++p) bloquesSemana.CaudalMaximoCentral(p) = 1.0f;
  bloquesSemana.CaudalMinimoCentral(3) = 0.5f;
  valoresBellman.ValorAguaGrilla(1, 1) = 2.5f;
  valoresBellman.ValorAguaGrilla(2, 1) = 1.1f;
  // Only step 2 gets this cost, while the other steps keep 20. Finding 77 in the last tranche
  // shows that the loading takes the row of the current step.
  curvaCostoTermico.CostoTramo(2, 20) = 77.0f;
  const std::vector<int32_t> valles{1, 2};
  CargarProblemaValles(valles, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, 12.5f, "CALEVA");

  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  EXPECT_EQ(C.NT, 1);
  EXPECT_EQ(C.NBGT, 20);
  EXPECT_EQ(P.IPTGT(0), 0);
  EXPECT_EQ(P.IPTGT(1), 20);
  EXPECT_FLOAT_EQ(P.PMGROU(20), 1.0f);
  EXPECT_FLOAT_EQ(P.CGROU(20), 77.0f);
  EXPECT_FLOAT_EQ(P.SECMEM(1), 12.5f);
  EXPECT_EQ(C.NBLIQP, 3);
  EXPECT_EQ(C.NBGH, 10);
  EXPECT_EQ(C.NBTYP, 10);
  EXPECT_EQ(C.NBLOC, 2);
  EXPECT_EQ(C.NSBLOC, 1);
  EXPECT_EQ(P.LN(0), 0);
  EXPECT_EQ(P.LN(1), 2);
  const std::vector<int32_t> jn{P.JN(0), P.JN(1), P.JN(2)}, jndmum{P.JNDMUM(0), P.JNDMUM(1), P.JNDMUM(2)};
  // Both tables hold running totals with a leading 0: valley 1 owns arcs 1 to 6 and vertices 1 to
  // 2, valley 2 arcs 7 to 10 and vertex 3.
  EXPECT_EQ(jn, (std::vector<int32_t>{0, 6, 10}));
  EXPECT_EQ(jndmum, (std::vector<int32_t>{0, 2, 3}));
  for (int32_t u = 1; u <= 3; ++u) EXPECT_FLOAT_EQ(P.PCUM(u), 10.0f * static_cast<float>(u));

  // Per arc: MG1, MG2 (relative to the block), bound, cost.
  struct Arco {
    int16_t mg1, mg2;
    float cota, costo;
  };
  // MG1 is the point that receives the water, 0 for storage or out of the system, and MG2 the one
  // that gives it. Point 3 appears as 1, being the first of its block. Stored water earns its
  // value, hence the costs of -2.5 and -1.1; lake 2 has no group and earns nothing. The minimum of
  // plant 3 takes 0.5 x 168 = 84 and earns 100 x 10 x 1.
  const std::vector<Arco> arcos{{0, 1, 10.0f, -2.5f},  {0, 1, 10.0f, -1.1f},      {2, 1, 168.0f, 0.0f},
                                {2, 1, 604800.0f, 0.0f}, {0, 2, 168.0f, 0.0f},       {0, 2, 604800.0f, 0.0f},
                                {0, 1, 50.0f, 0.0f},     {0, 1, 84.0f, -1000.0f},    {0, 1, 84.0f, 0.0f},
                                {0, 1, 604800.0f, 0.0f}};
  for (int32_t a = 1; a <= 10; ++a) {
    const Arco& e = arcos[a - 1];
    EXPECT_EQ(P.MG1(a), e.mg1) << a;
    EXPECT_EQ(P.MG2(a), e.mg2) << a;
    EXPECT_FLOAT_EQ(P.BSUP(a), e.cota) << a;
    EXPECT_FLOAT_EQ(P.CCOUT(a), e.costo) << a;
  }
  // Plant 2 has no share of its production: no entry in the energy row.
  EXPECT_EQ(C.NBSUP, 3);
  const std::vector<int32_t> columnas{P.ICSUP(1), P.ICSUP(2), P.ICSUP(3)};
  EXPECT_EQ(columnas, (std::vector<int32_t>{3, 8, 9}));
  for (int32_t r = 1; r <= 3; ++r) EXPECT_EQ(P.ILSUP(r), 1);
  EXPECT_FLOAT_EQ(P.COSUP(1), 1.0f);
  // Plant 3 loses a quarter of its production: 1 x (1 - 0.25).
  EXPECT_FLOAT_EQ(P.COSUP(2), 0.75f);

  const IndicesProblemaValles& x = indicesProblemaValles;
  EXPECT_EQ(x.Vertice(3), 3);
  EXPECT_EQ(x.NumArcosLago(1), 2);
  EXPECT_EQ(x.ArcoLago(2, 1), 2);
  EXPECT_EQ(x.NumArcosLago(2), 1);
  EXPECT_EQ(x.ArcoLago(1, 2), 7);
  EXPECT_EQ(x.ArcoMinimo(3), 8);
  EXPECT_EQ(x.ArcoPrincipal(3), 9);
  EXPECT_EQ(x.ArcoMinimo(1), 0);
}

TEST_F(ProblemaValles, LecturaDeLaSolucion) {
  DosValles();
  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  SemanaActual = 1;
  for (int32_t p = 1; p <= 3; ++p) CoeficienteSemanal(p) = 2.0f;
  bloquesSemana.CaudalMaximoCentral(3) = 1.0f;
  bloquesSemana.CaudalMinimoCentral(3) = 0.5f;
  datosHidro.ITYHY(3) = 3;
  const std::vector<int32_t> valles{1, 2};
  // Nothing is solved here. The loading is still needed, since it lays out the arcs that the
  // made-up solution below refers to: 1 and 2 for lake 1, 7 for lake 2.
  CargarProblemaValles(valles, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, 20.0f, "CALEVA");
  ProblemaLP& P = problemaLP;
  P.XS0.Llenar(0.0f);
  P.XS0(1) = 1.0f;
  P.XS0(3) = 0.5f;
  // Each arc carries its own number as flow, so a sum tells which arcs were read: lake 1 ends at 1
  // + 2 = 3.
  for (int32_t a = 1; a <= 10; ++a) P.XRP(a) = static_cast<float>(a);
  // Tranche 1 in full at cost 1, plus half of tranche 3 at cost 3.
  EXPECT_FLOAT_EQ(CostoTermicoPaso(curvaCostoTermico.CostoTramo), 1.0f + 1.5f);
  EXPECT_FLOAT_EQ(VolumenFinalLago(1), 3.0f);
  EXPECT_FLOAT_EQ(VolumenFinalLago(2), 7.0f);
  // Plant 1 turbines arc 3 at 2 x 1 x 1; plant 2 counts nothing; the type-3 plant 3 (arcs 8
  // and 9, 25 % lost) takes its energy off its valley.
  EXPECT_FLOAT_EQ(EnergiaValle(1), 6.0f);
  EXPECT_FLOAT_EQ(EnergiaValle(2), -(17.0f * 2.0f * 0.75f));
}

// The one-lake problem at 10 hm3 with 10.5 hm3 of inflow: 18 hm3 turbined take the tranches that
// cost more than the first interval's 2.5, the rest is kept there, and tranches 1 and 2 remain.
TEST_F(ProblemaValles, UnLagoResueltoAMano) {
  ValleUnLago();
  SemanaActual = 1;
  bloquesSemana.AporteIncremental(1) = 0.0625f;
  VolumenesLagos v;
  v(1) = 10.0f;
  LagosConocidos conocidos;
  conocidos(1) = true;
  // The water, the plant limits and the place in the grid must be ready before the loading, which
  // builds bounds and costs from them.
  CalcularAguaDisponible(PuntosValle(1), v);
  CalcularLimitesCentrales(CentralesValle(1), v, conocidos);
  VolumenesGrupo g;
  g(1) = 10.0f;
  UbicarEnGrilla(1, 1, g);
  // The slope of the first interval: (36 - 11) / 10.
  EXPECT_FLOAT_EQ(valoresBellman.ValorAguaGrilla(1, 1), 2.5f);
  const std::vector<int32_t> valles{1};
  ASSERT_TRUE(ResolverProblemaValles([&] {
    CargarProblemaValles(valles, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, 20.0f, "PBLINI");
  }));
  // Tranches 1 and 2 cost less than the 2.5 the water is worth, so they run and cost 1 + 2. With
  // 18 hm3 turbined at coefficient 1 they cover the demand of 20, and 20.5 - 18 = 2.5 hm3 stay in
  // the lake.
  EXPECT_NEAR(CostoTermicoPaso(curvaCostoTermico.CostoTramo), 3.0f, 1e-4);
  EXPECT_NEAR(VolumenFinalLago(1), 2.5f, 1e-4);
  EXPECT_NEAR(EnergiaValle(1), 18.0f, 1e-4);
  EXPECT_NEAR(problemaLP.XS0(1), 1.0f, 1e-5);
  EXPECT_NEAR(problemaLP.XS0(2), 1.0f, 1e-5);
  EXPECT_NEAR(problemaLP.XS0(3), 0.0f, 1e-5);
  EXPECT_NEAR(problemaLP.XRP(indicesProblemaValles.ArcoVertido(1)), 0.0f, 1e-5);
}

int32_t llamadas = 0;
int32_t abandonos = 0;
std::vector<int32_t> niveles;
// Stands in for the solver: it notes the level it is called with, gives up with state 99 on the
// first `abandonos` calls and solves properly from then on.
void SolverQueAbandona() {
  ++llamadas;
  niveles.push_back(estadoOrimal.EstadoOrimal);
  if (llamadas <= abandonos) {
    estadoOrimal.EstadoOrimal = 99;
    return;
  }
  ORIMAL();
}

// The water and values are those of the hand-worked lake, so the final volume of 2.5 shows that a
// solve reached after retries gives the same answer.
TEST_F(ProblemaValles, ReintentosDelSolver) {
  ValleUnLago();
  SemanaActual = 1;
  bloquesSemana.AguaSemana(1) = 20.5f;
  bloquesSemana.CaudalMaximoCentral(1) = 1.0f;
  CoeficienteSemanal(1) = 1.0f;
  valoresBellman.ValorAguaGrilla(1, 1) = 2.5f;
  valoresBellman.ValorAguaGrilla(2, 1) = 1.1f;
  solverProblemaValles = &SolverQueAbandona;
  const std::vector<int32_t> valles{1};
  int32_t cargas = 0;
  const auto cargar = [&] {
    ++cargas;
    CargarProblemaValles(valles, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, 20.0f, "PBLINI");
  };
  // A level left high by an earlier solve does not carry over.
  estadoOrimal.EstadoOrimal = 99;
  abandonos = 2;
  EXPECT_TRUE(ResolverProblemaValles(cargar));
  // The problem is loaded afresh before each attempt, and the level rises by one each time
  // although the failed call leaves 99 behind.
  EXPECT_EQ(cargas, 3);
  EXPECT_EQ(niveles, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_NEAR(VolumenFinalLago(1), 2.5f, 1e-4);

  // The counters are globals and must restart, or the calls of the first half would count as
  // abandoned ones here.
  llamadas = 0;
  cargas = 0;
  niveles.clear();
  abandonos = 100;
  EXPECT_FALSE(ResolverProblemaValles(cargar));
  // Seven attempts, levels 0 to 6, are the limit; after them the failure is returned to the
  // caller.
  EXPECT_EQ(cargas, 7);
  EXPECT_EQ(niveles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(ProblemaValles, AporteNaturalYSuReemplazo) {
  Sitio(1, "LAG");
  Punto(1, 1);
  Aporte(1, 5, 2, 0.25f);
  EXPECT_FLOAT_EQ(AporteNatural(1, 5, 2), 0.25f);
  // Site 1 now takes its inflow from series 3 of the replacement table. A negative entry there
  // means no replacement and the natural inflow stays, while 0 is a real value and replaces it.
  tablaQapprv.IQAPSH(1) = 3;
  tablaQapprv.XQAPPRV(5, 3, 2) = -1.0f;
  EXPECT_FLOAT_EQ(AporteNatural(1, 5, 2), 0.25f);
  tablaQapprv.XQAPPRV(5, 3, 2) = 0.0f;
  EXPECT_FLOAT_EQ(AporteNatural(1, 5, 2), 0.0f);
}

}  // namespace
}  // namespace vorda::prueba
