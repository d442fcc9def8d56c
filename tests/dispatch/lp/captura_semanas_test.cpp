// Not a check: writes the weekly programs of the example case, as the loading builds them, to the
// file named by VORDA_CAPTURA, for the solver's fixed set of problems and its benchmarks: every
// week of series 1, each week's programs in the main model's order. Run it with
//   VORDA_CAPTURA=/path/semanas.txt test_dispatch_lp --gtest_also_run_disabled_tests \
//     --gtest_filter='*DISABLED_CapturarProgramas*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "dispatch/lp/programas_ejemplo.h"
#include "dispatch/semana_ejemplo.h"
#include "records/estado_corrida.h"
#include "solver/problema_archivo.h"

namespace vorda {
namespace {

using namespace prueba;

TEST_F(SemanaEjemplo, DISABLED_CapturarProgramasDeLaSerie) {
  const char* destino = std::getenv("VORDA_CAPTURA");
  ASSERT_NE(destino, nullptr) << "VORDA_CAPTURA names the file to write";
  std::vector<ProblemaNombrado> programas;
  // The fixture loads the first study year, whose weeks run from JTEDEB to the year's 52.
  SemanaFinal = 52;
  for (SemanaActual = SemanaInicial; SemanaActual <= SemanaFinal; ++SemanaActual) {
    PrepararSemanaComoModelo();
    ASSERT_NO_FATAL_FAILURE(CargarProgramasDeLaSemana([&](int32_t modo) {
      programas.push_back({"semana" + std::to_string(SemanaActual) + "_modo" + std::to_string(modo),
                           LeerProblemaCargado()});
    }));
  }
  ASSERT_TRUE(EscribirProblemas(destino, programas));
  std::printf("%zu programs written to %s\n", programas.size(), destino);
}

}  // namespace
}  // namespace vorda
