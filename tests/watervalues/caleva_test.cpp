// The evaluation pass CALEVA: start volumes, initial levels, the plants' own rules and the rule
// limits, the solve of every step with all valleys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/orimal.h"
#include "solver/orimal.h"
#include "watervalues/caleva.h"
#include "watervalues/problema_valles.h"
#include "watervalues/sistema_prueba.h"

namespace vorda::prueba {
namespace {

using Caleva = SistemaTavir;

int32_t Correr(int32_t anio) {
  return CALEVA(anio, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles);
}

// The one-lake valley of group 1 and a second lake "OTR" in a valley without group; the initial
// level list names "LAG" twice (the later wins) and a code of no lake.
void DosLagos() {
  SistemaTavir::ValleUnLago();
  SistemaTavir::Sitio(2, "OTR");
  SistemaTavir::Punto(2, 2, 2);
  SistemaTavir::Lago(2, 2, 30.0f);
  SistemaTavir::Valle({2}, {});
  SistemaTavir::Horizonte(1, 2);
  for (int32_t z = 1; z <= 2; ++z) SistemaTavir::Aporte(1, 1, z, 0.0625f);
  ParametrosCorrida& pc = parametrosCorrida;
  pc.NSL = 3;
  pc.ASL(1) = "LAG";
  pc.VSLDEB(1) = 5.0f;
  pc.ASL(2) = "XXX";
  pc.VSLDEB(2) = 7.0f;
  pc.ASL(3) = "LAG";
  pc.VSLDEB(3) = 10.0f;
}

struct CasoInicio {
  const char* nombre;
  int32_t anio, bcorte;
  float inicio2, fin2, energia2;  // chronicle 2: start volume, end volume, energy of the valley
};

class VolumenesDeInicio : public SistemaTavir, public testing::WithParamInterface<CasoInicio> {};

// From 10 hm3 with 10.5 of inflow the valley turbines 18 and keeps 2.5; from 2.5 it turbines
// all 13.
TEST_P(VolumenesDeInicio, CronicasEncadenadasONo) {
  const CasoInicio& c = GetParam();
  DosLagos();
  parametrosCorrida.BCORTE = c.bcorte;
  // A level left high by an earlier solve changes nothing.
  estadoOrimal.EstadoOrimal = 99;
  ASSERT_EQ(Correr(c.anio), 0);
  const auto& VE = volumenesEmbalses.VE;
  EXPECT_EQ(VE(1, 1, 0), 10.0f);
  EXPECT_EQ(VE(1, 2, 0), 0.0f);
  EXPECT_EQ(VE(0, 1, 1), 10.0f);
  EXPECT_NEAR(VE(1, 1, 1), 2.5f, 1e-4);
  EXPECT_NEAR(EnergiaValles(1, 1, 1), 18.0f, 1e-4);
  EXPECT_NEAR(VE(0, 1, 2), c.inicio2, 1e-4);
  EXPECT_NEAR(VE(1, 1, 2), c.fin2, 1e-4);
  EXPECT_NEAR(EnergiaValles(1, 1, 2), c.energia2, 1e-4);
  // The lake outside the grid may keep its water (the floor of its inflow) at no value; its valley
  // has no plant.
  EXPECT_GE(VE(1, 2, 1), 0.0f);
  EXPECT_LE(VE(1, 2, 1), 0.006049f);
  EXPECT_EQ(EnergiaValles(1, 2, 1), 0.0f);
  EXPECT_EQ(AnioActual, c.anio);
  EXPECT_EQ(CronicaActual, 2);
  EXPECT_EQ(SemanaActual, 2);
}

INSTANTIATE_TEST_SUITE_P(Casos, VolumenesDeInicio,
                         testing::Values(CasoInicio{"PrimerAnio", 2027, 0, 10.0f, 2.5f, 18.0f},
                                         CasoInicio{"OtroAnio", 2028, 0, 2.5f, 0.0f, 13.0f},
                                         CasoInicio{"PrimerAnioConCorte", 2027, 1, 2.5f, 0.0f, 13.0f}),
                         [](const testing::TestParamInfo<CasoInicio>& i) { return std::string(i.param.nombre); });

int32_t intentos = 0;
void Abandonar() {
  ++intentos;
  estadoOrimal.EstadoOrimal = 99;
}

TEST_F(Caleva, SolverQueAbandonaSiempre) {
  DosLagos();
  solverProblemaValles = &Abandonar;
  const std::string salida = Salida([] { EXPECT_EQ(Correr(2028), 1); });
  EXPECT_EQ(intentos, 7);
  const std::string mensaje = " ERREUR DANS CALEVA : PROBLEME NON RESOLU PAR ORIMAL\n ANNEE        2028 PAS           1"
                              " CHRONIQUE           1\n";
  EXPECT_EQ(salida, mensaje);
  EXPECT_NE(RegistroLog().find(mensaje + " ERROR EN TAVIR\n"), std::string::npos);
}

// One valley without group: each plant on a point of its own with 0.5 hm3 per hour of inflow,
// and an empty valley after it.
void Centrales() {
  const char* codigos[] = {"YAC", "ALI", "SGD", "CQA", "CQB", "FAM", "RUL", "RUM"};
  std::vector<int32_t> puntos;
  for (int32_t p = 1; p <= 8; ++p) {
    SistemaTavir::Sitio(p, codigos[p - 1]);
    SistemaTavir::Punto(p, p);
    SistemaTavir::Planta(p, {codigos[p - 1], p});
    for (int32_t k = 1; k <= 52; ++k) SistemaTavir::Aporte(p, k, 1, 0.5f);
    puntos.push_back(p);
  }
  SistemaTavir::Valle(puntos, puntos);
  SistemaTavir::Valle({}, {});
  DatosHidro& h = datosHidro;
  h.QDERIV(1) = 100.0f;  // m3/s: 0.36 hm3 per hour, above half the inflow
  for (int32_t p : {1, 2, 3}) h.JHYMIN(p) = h.JHYMAX(p) = 1;
  // CQA and CQB follow rules that CALQHY does not know: return 0, limits left as set.
  h.JHYMAX(4) = 2;
  h.IHLHY(4) = 1;
  h.JHYMAX(5) = 2;
  h.JHYMIN(6) = h.JHYMAX(6) = 2;
  h.IHLHY(6) = 3;
  // RUL's rule index points at no row; RUM's at row 1 of both series.
  h.JHYMIN(7) = 1;
  h.IHLHY(7) = 2;
  h.JHYMIN(8) = h.JHYMAX(8) = 1;
  h.IHLHY(8) = 4;
  h.IENQMN(4) = 1;
  h.IENQMX(4) = 1;
  for (int32_t k = 1; k <= 52; ++k) {
    h.QHLMIN(k, 1) = 0.3f;
    h.QHLMAX(k, 1) = 0.4f;
  }
}

TEST_F(Caleva, ReglasDeLasCentrales) {
  Centrales();
  Horizonte(2, 1);
  const std::string salida = Salida([] { ASSERT_EQ(Correr(2028), 0); });
  const DatosHidro& h = datosHidro;
  const BloquesSemana& b = bloquesSemana;
  // YAC: at most half the inflow withdrawn.
  EXPECT_FLOAT_EQ(b.AguaSemana(1), 168.0f * 0.25f);
  for (int32_t p : {1, 2, 3}) {
    EXPECT_EQ(h.JHYMIN(p), 0);
    EXPECT_EQ(h.JHYMAX(p), 0);
  }
  EXPECT_FLOAT_EQ(h.XHYARG(2), 1.0f);
  EXPECT_FLOAT_EQ(b.AguaSemana(3), 84.0f);
  // CQA takes CALQHY's maximum of 0 all the same; CQB, without a rule index, keeps its own.
  EXPECT_FLOAT_EQ(b.CaudalMaximoCentral(4), 0.0f);
  EXPECT_FLOAT_EQ(b.CaudalMaximoCentral(5), 1.0f);
  // FAM with 84 hm3 of water: 35 and 35 m3/s.
  EXPECT_FLOAT_EQ(b.CaudalMinimoCentral(6), 35.0f * 0.0036f);
  EXPECT_FLOAT_EQ(b.CaudalMaximoCentral(6), 35.0f * 0.0036f);
  EXPECT_FLOAT_EQ(b.CaudalMinimoCentral(7), 0.0f);
  EXPECT_FLOAT_EQ(b.CaudalMinimoCentral(8), 0.3f);
  EXPECT_FLOAT_EQ(b.CaudalMaximoCentral(8), 0.4f);
  // The warnings of the 0 returns name the step of the call.
  std::string avisos;
  for (int32_t k = 1; k <= 2; ++k)
    for (const char* c : {"CQA", "CQB"})
      avisos += std::string(" ATTENTION : CODE RETOUR CALQHY 0 - \n NOM DE L USINE HYDRAULIQUE  : ") + c +
                "\n PAS DE TEMPS                :   " + std::to_string(k) + "\n ITERATION                   :   1\n";
  EXPECT_EQ(salida, avisos);
  EXPECT_NE(RegistroLog().find(avisos), std::string::npos);
  // The empty valley is a block of its own and produces nothing.
  EXPECT_EQ(controlOrimal.NBLOC, 2);
  EXPECT_EQ(problemaLP.JN(2), problemaLP.JN(1));
  EXPECT_EQ(EnergiaValles(2, 2, 1), 0.0f);
  EXPECT_GT(EnergiaValles(2, 1, 1), 0.0f);
}

struct CasoAnio {
  const char* nombre;
  int32_t anio, pasos;
  float xhyarg;  // of ALI after the pass
  float aguaSgd;
};

class ReglasPorAnio : public SistemaTavir, public testing::WithParamInterface<CasoAnio> {};

TEST_P(ReglasPorAnio, AliYSgdSegunAnioYPaso) {
  Centrales();
  Horizonte(GetParam().pasos, 1);
  Salida([] { ASSERT_EQ(Correr(GetParam().anio), 0); });
  EXPECT_FLOAT_EQ(datosHidro.XHYARG(2), GetParam().xhyarg);
  EXPECT_FLOAT_EQ(bloquesSemana.AguaSemana(3), GetParam().aguaSgd);
}

INSTANTIATE_TEST_SUITE_P(Casos, ReglasPorAnio,
                         testing::Values(CasoAnio{"Ali1999Paso30", 1999, 30, 0.923f, 84.0f},
                                         CasoAnio{"Ali1999Paso31", 1999, 31, 1.0f, 84.0f},
                                         CasoAnio{"Sgd2000Paso13", 2000, 13, 1.0f, 168.0f * 0.8f * 0.5f},
                                         CasoAnio{"Sgd2000Paso14", 2000, 14, 1.0f, 84.0f}),
                         [](const testing::TestParamInfo<CasoAnio>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace vorda::prueba
