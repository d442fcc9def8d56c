// The fixture of the solver's tests: a fresh directory (error reports reach the run log's
// default file there), the run parameters' limits, and the state the solver keeps for the life
// of the process as a newly loaded library has it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/textio/unidades.h"
#include "solver/orimal_pasos.h"
#include "solver/problema_prueba.h"
#include "support/fixture.h"

namespace vorda::prueba {

class PruebaSolver : public EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    textio::Cerrar(999);
    textio::Cerrar(17);
    // The records as a newly loaded library has them.
    problemaLP = ProblemaLP{};
    controlOrimal = ControlOrimal{};
    FijarLimites();
    ContadorVerificacion = 0;
    listaCandidatosArco = ListaCandidatosArco{{}, {}, {}, 9999};
    estadoOrimal.EstadoOrimal = 0;
  }
  // What f writes on standard output (units 6 and, here, NUIMP and NUERR).
  static std::string Salida(const std::function<void()>& f) {
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
  }
  static std::string RegistroLog() {
    textio::Cerrar(999);
    return LeerArchivo("fort.999");
  }
};

}  // namespace vorda::prueba
