// Fixture of the yearly readers' tests: the loader's run directory with its run log, the main
// model as the running program, and what a call writes to standard output.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "modeldata/prueba_carga.h"

namespace vorda::prueba {

class CasoEntradas : public PruebaCarga {
 protected:
  // Writes the file and opens it "old" on the unit, from its start also when the unit held it.
  static void AbrirArchivo(int unidad, const std::string& nombre, const std::string& texto);
  // The lines that `llamada` writes to standard output.
  static std::vector<std::string> Salida(const std::function<void()>& llamada);
};

}  // namespace vorda::prueba
