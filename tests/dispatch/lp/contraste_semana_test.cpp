// Weekly programs as the loading leaves them, read back into the solver tests' plain problem and
// solved by ORIMAL and by an independent LP solver (CLP): the same optimum, every row met.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dispatch/lp/programa_semana.h"
#include "dispatch/lp/programas_ejemplo.h"
#include "dispatch/lp/semana_prueba.h"
#include "dispatch/semana_ejemplo.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "records/orimal.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "solver/orimal.h"
#include "solver/problema_prueba.h"
#include "solver/referencia_clp.h"

namespace vorda {
namespace {

using namespace prueba;

// Solves the loaded program both ways and compares, as the solver's own cross-check does.
void ContrastarProgramaCargado(const std::string& donde) {
  const ProblemaP p = LeerProblemaCargado();
  // The solver takes the order of a row's groups as its merit order: the comparison holds only
  // for rows whose groups do not get cheaper.
  for (std::size_t t = 0; t < p.filas.size(); ++t)
    for (std::size_t g = 1; g < p.filas[t].grupos.size(); ++g)
      ASSERT_GE(p.filas[t].grupos[g].coste, p.filas[t].grupos[g - 1].coste) << donde << ", row " << t + 1;
  const ResultadoReferencia ref = ResolverReferencia(p);
  ASSERT_TRUE(ref.optimo) << donde;
  controlOrimal.NBTYP = controlOrimal.NBGH;
  testing::internal::CaptureStdout();
  ORIMAL();
  const std::string salida = testing::internal::GetCapturedStdout();
  ASSERT_LE(estadoOrimal.EstadoOrimal, 10) << donde << "\n" << salida;
  ASSERT_EQ(problemaLP.BER, 0) << donde << "\n" << salida;
  const SolucionP s = LeerSolucion(p);
  EXPECT_LE(MayorViolacion(p, s), 0.001) << donde;
  const double escala = EscalaCoste(p, s);
  const double tolerancia = 1e-6 * std::fmax(1.0, escala) + 2e-7 * escala;
  EXPECT_NEAR(problemaLP.CVC, ref.objetivo, tolerancia) << donde;
}

class ContrasteSemanaCompleta : public testing::TestWithParam<int32_t> {};

TEST_P(ContrasteSemanaCompleta, OrimalYClpDanElMismoOptimo) {
  const int32_t modo = GetParam();
  SemanaCompleta();
  if (modo == 2) {
    // Zone 1 without deficit in the normal solve: its single reserve group.
    datosSistema.IRESSS(1) = 1;
    datosSistema.FRES(1) = 1.1f;
  }
  int32_t estado = 0;
  ASSERT_EQ(EntrarDespacho(modo, estado), kProgramaCargado);
  ContrastarProgramaCargado("hand-built week, mode " + std::to_string(modo));
}

INSTANTIATE_TEST_SUITE_P(Modos, ContrasteSemanaCompleta, testing::Values(1, 3, 2));

// The example's first week as the main model dispatches it.
TEST_F(SemanaEjemplo, LosProgramasDeLaSemanaDanElOptimoDeClp) {
  PrepararSemanaComoModelo();
  CargarProgramasDeLaSemana(
      [](int32_t modo) { ContrastarProgramaCargado("example week, mode " + std::to_string(modo)); });
}

}  // namespace
}  // namespace vorda
