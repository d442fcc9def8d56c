// Fixture of the yearly readers' tests: a fresh directory with a run log, the main model as the
// running program, and what a call writes to standard output and to the run log.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace vorda::prueba {

class CasoEntradas : public EnDirectorioTemporal {
 protected:
  void SetUp() override;
  // Writes the file and opens it "old" on the unit.
  void AbrirArchivo(int unidad, const std::string& nombre, const std::string& texto);
  // The lines that `llamada` writes to standard output.
  std::vector<std::string> Salida(const std::function<void()>& llamada);
  // Ends the run log and gives its lines.
  std::vector<std::string> Log();
};

}  // namespace vorda::prueba
