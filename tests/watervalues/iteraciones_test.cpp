// The inflow classes, the end-of-year values and the value iterations of a year. The iterations
// run on the one-lake valley worked by hand (tranches of 1 at costs 1.25 .. 20.25 here, so that
// no water value ties a tranche cost): 10.5 hm3 of inflow in the one step, the lake at 0, 10 or
// 20 hm3, grid points 10 hm3 apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modeldata/stategrid/grupo_prueba.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "solver/orimal.h"
#include "support/casos.h"
#include "watervalues/grilla_tavir.h"
#include "watervalues/iteraciones.h"
#include "watervalues/problema_valles.h"
#include "watervalues/sistema_prueba.h"

namespace vorda::prueba {
namespace {

struct CasoClases {
  const char* nombre;
  std::vector<double> fracciones;
  int32_t cronicas;
  std::vector<int32_t> esperado;
  bool aviso;
};

class Clases : public SistemaTavir, public testing::WithParamInterface<CasoClases> {};

TEST_P(Clases, CadaClaseSuParteYLaUltimaElResto) {
  const CasoClases& c = GetParam();
  dimensiones.NCL = static_cast<int32_t>(c.fracciones.size());
  for (std::size_t i = 0; i < c.fracciones.size(); ++i) dimensiones.FCL(static_cast<int32_t>(i) + 1) = c.fracciones[i];
  datosHidro.NZH = c.cronicas;
  const std::string salida = Salida([] { CalcularCronicasPorClase(); });
  std::vector<int32_t> n;
  for (std::size_t i = 0; i < c.esperado.size(); ++i) n.push_back(CronicasPorClase(static_cast<int32_t>(i) + 1));
  EXPECT_EQ(n, c.esperado);
  const std::string aviso = " DIMINUER NOMBRE DE CLASSES NCL ]]]]]]]\n";
  EXPECT_EQ(salida, c.aviso ? aviso : "");
  EXPECT_EQ(RegistroLog(), c.aviso ? aviso + " ERROR EN TAVIR\n" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Clases,
    testing::Values(CasoClases{"UnaClase", {1.0}, 7, {7}, false},
                    CasoClases{"TresClases", {0.5, 0.3, 0.2}, 10, {5, 3, 2}, false},
                    // A third of 2 truncates to 0 and is raised to 1: nothing is left for the last.
                    CasoClases{"UltimaVacia", {1.0 / 3, 1.0 / 3, 1.0 / 3}, 2, {1, 1, 0}, true},
                    CasoClases{"UltimaNegativa", {0.25, 0.25, 0.25, 0.25}, 2, {1, 1, 1, -1}, true},
                    CasoClases{"ElEjemplo", {0.4, 0.6}, 5, {2, 3}, false}),
    NombreDeCaso());

using FinDeAnio = SistemaTavir;

// The current group (AAA with 2 intervals, BBB with 1: states 1..6) against the following year's
// two groups: BBB and AAA with 1 interval each (states 1..4, AAA held at its top point 1), and
// CCC, which shares no code (states 5..7): its first state's value is a constant.
TEST_F(FinDeAnio, PorCodigoConElTopeYUnaConstante) {
  LlenarGrupo(1, {2, 1}, {}, {"AAA", "BBB"}, 1);
  LlenarGrupo(11, {1, 1}, {}, {"BBB", "AAA"}, 1);
  LlenarGrupo(12, {2}, {}, {"CCC"}, 5);
  dimensiones.NTE = 3;
  for (int32_t s = 1; s <= 7; ++s) valoresBellman.V(0, s) = static_cast<float>(1 << (s - 1));
  FijarValoresFinAnio(1, 2);
  // State 1 + a + 3b takes the following state 1 + b + 2 min(a, 1), plus 16.
  std::vector<float> v;
  for (int32_t s = 1; s <= 6; ++s) v.push_back(valoresBellman.V(3, s));
  EXPECT_EQ(v, std::vector<float>({17, 20, 20, 18, 24, 24}));
  EXPECT_EQ(valoresBellman.V(3, 7), 0.0f);  // not a state of the group

  // Without following groups (the last study year) every value is 0.
  FijarValoresFinAnio(1, 0);
  for (int32_t s = 1; s <= 6; ++s) EXPECT_EQ(valoresBellman.V(3, s), 0.0f) << s;
}

int32_t resueltos = 0;
void ContarYResolver() {
  ++resueltos;
  ORIMAL();
}

class Iteraciones : public SistemaTavir {
 protected:
  void SetUp() override {
    SistemaTavir::SetUp();
    ValleUnLago();
    for (int32_t g = 1; g <= 20; ++g) curvaCostoTermico.CostoTramo(1, g) = static_cast<float>(g) + 0.25f;
    Aporte(1, 1, 1, 0.0625f);
    // The evaluation pass starts the lake from 10 hm3 in the first study year.
    ParametrosCorrida& p = parametrosCorrida;
    p.NSL = 1;
    p.ASL(1) = "LAG";
    p.VSLDEB(1) = 10.0f;
    dimensiones.NIT = 1;
    solverProblemaValles = &ContarYResolver;
  }
  static int32_t Iterar(int32_t anio, int32_t siguientes) {
    return IterarValoresAnio(anio, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, siguientes);
  }
  static std::vector<float> Inicio() {
    return {valoresBellman.V(0, 1), valoresBellman.V(0, 2), valoresBellman.V(0, 3)};
  }
  static void EsperarCerca(const std::vector<float>& real, const std::vector<float>& esperado) {
    for (std::size_t i = 0; i < real.size(); ++i) EXPECT_NEAR(real[i], esperado[i], 1e-3f) << i;
  }
};

// A year before the last with two iterations: the first ends on the following year's values (36,
// 11, 0) and gives (77.925, 22.8, 0); the second reads V(0, ·) as it stands, this year's values
// of the first, and gives (109.7, 43.25625, 0). The evaluation pass of the second iteration
// (18 hm3 turbined against the first's 20, with no water value yet) is blended 0.92 / 0.08.
TEST_F(Iteraciones, LaSegundaTerminaEnLosValoresDeLaPrimera) {
  ASSERT_EQ(CopiarGrillaSiguiente(), 1);
  dimensiones.NK = 2;
  ASSERT_EQ(Iterar(2027, 1), 0);
  EsperarCerca(Inicio(), {109.7f, 43.25625f, 0.0f});
  EXPECT_NEAR(EnergiaValles(1, 1, 1), 0.92f * 18.0f + 0.08f * 20.0f, 1e-4f);
  EXPECT_NEAR(EnergiaVallesPrevia(1, 1, 1), 20.0f, 1e-4f);
  // Two evaluation passes of one problem, two recursions of three.
  EXPECT_EQ(resueltos, 2 + 2 * 3);
}

TEST_F(Iteraciones, UnaIteracionTerminaEnElAnioSiguiente) {
  ASSERT_EQ(CopiarGrillaSiguiente(), 1);
  dimensiones.NK = 1;
  ASSERT_EQ(Iterar(2027, 1), 0);
  EsperarCerca(Inicio(), {77.925f, 22.8f, 0.0f});
  EXPECT_NEAR(valoresBellman.V(1, 1), 36.0f, 1e-6f);
  EXPECT_EQ(resueltos, 1 + 3);
}

// The last study year: NIT + 1 passes, the first from end values 0 (52.375, 0, 0), the second
// from the first's start values (104.75, 39.80625, 0).
TEST_F(Iteraciones, ElUltimoAnioRepiteLaRecursion) {
  dimensiones.NK = 1;
  ASSERT_EQ(Iterar(2028, 0), 0);
  EsperarCerca(Inicio(), {104.75f, 39.80625f, 0.0f});
  EXPECT_NEAR(valoresBellman.V(1, 1), 52.375f, 1e-3f);
  EXPECT_EQ(resueltos, 1 + 2 * 3);
}

// Without iterations only the year's steps are cleared: the start and the steps beyond stay.
TEST_F(Iteraciones, SinIteracionesSoloSeLimpia) {
  dimensiones.NK = 0;
  valoresBellman.V(2, 1400) = 9.0f;
  valoresBellman.V(1, 1400) = 9.0f;
  ASSERT_EQ(Iterar(2028, 0), 0);
  EXPECT_EQ(resueltos, 0);
  EXPECT_EQ(valoresBellman.V(1, 1), 0.0f);
  EXPECT_EQ(valoresBellman.V(1, 1400), 0.0f);
  EXPECT_EQ(valoresBellman.V(2, 1400), 9.0f);
  EXPECT_EQ(Inicio(), std::vector<float>({36.0f, 11.0f, 0.0f}));
}

void Abandonar() { estadoOrimal.EstadoOrimal = 99; }

TEST_F(Iteraciones, UnProblemaSinSolucionTerminaElAnio) {
  dimensiones.NK = 2;
  solverProblemaValles = &Abandonar;
  int32_t st = 0;
  Salida([&] { st = Iterar(2028, 0); });
  EXPECT_EQ(st, 1);
}

}  // namespace
}  // namespace vorda::prueba
