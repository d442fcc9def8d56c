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
#include "support/fixture.h"

namespace vorda::prueba {

class CasoGenth : public EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    for (const char* d : {"logs", "internos", "report", "sctd/input", "sctd/output", "sctd/internos", "sctd/logs"})
      std::filesystem::create_directories(d);
    int32_t st = 0;
    inicializarlogger(st);
    ASSERT_EQ(st, 0);
    CapturarConsola();
    OlvidarConsola();
  }

  // Copies the files of a fixture under tests/generators/genth/data into the directory.
  void CopiarCaso(const std::string& nombre) { CopiarArbol(RutaFixture("generators/genth", nombre), "."); }
  void CopiarEjemplo() {
    CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", ".");
  }

  // The run log so far (the log is closed to read it).
  std::vector<std::string> Log() {
    textio::Cerrar(kUnidadLog);
    estadoLogger.activo = false;
    return LineasArchivo("logs/log.log");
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
