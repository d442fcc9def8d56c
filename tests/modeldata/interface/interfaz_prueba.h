// Shared fixture of the interface readers' tests: a fresh directory with the run log started
// and the console captured, the main model as the running program, and the interface files
// opened on units of their own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "support/consola_captura.h"
#include "support/fixture.h"

namespace vorda::prueba {

// Units of the four files, as a model would hold them in UnidadesInternos.
inline constexpr int32_t kUnidadGendm = 31;
inline constexpr int32_t kUnidadGenth = 32;
inline constexpr int32_t kUnidadGeneo = 33;
inline constexpr int32_t kUnidadGenhy = 34;

class CasoInterfaz : public EnDirectorioTemporal {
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

  // The run log so far (the log is closed to read it).
  std::vector<std::string> Log() {
    textio::Cerrar(kUnidadLog);
    estadoLogger.activo = false;
    return LineasArchivo("logs/log.log");
  }

  // Lines of the log that hold the text.
  std::vector<std::string> LineasCon(const std::string& texto) {
    std::vector<std::string> v;
    for (const auto& l : Log())
      if (l.find(texto) != std::string::npos) v.push_back(l);
    return v;
  }
};

}  // namespace vorda::prueba
