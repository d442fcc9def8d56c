// Shared fixture of the thermal generator's tests: a fresh directory with the chain's working
// folders, the run log started, and the console lines captured.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "generators/genth/genth.h"
#include "support/consola_captura.h"
#include "support/corrida.h"

namespace vorda::prueba {

class CasoGenth : public EnCorrida {
 protected:
  // Copies the files of a fixture under tests/generators/genth/data into the directory.
  void CopiarCaso(const std::string& nombre) { CopiarArbol(RutaFixture("generators/genth", nombre), "."); }
  void CopiarEjemplo() {
    CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", ".");
  }

  static int32_t Correr() {
    int32_t numero = 4;
    return ::GENTH(&numero);
  }

  // Console lines sent to the host, without their carriage return.
  static std::vector<std::string> Consola() {
    std::vector<std::string> v;
    for (std::string s : LlamadasConsola()) {
      if (!s.empty() && s.back() == '\r') s.pop_back();
      v.push_back(s);
    }
    return v;
  }
};

}  // namespace vorda::prueba
