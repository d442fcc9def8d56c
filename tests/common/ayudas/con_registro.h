// A test that reads what the helpers wrote to the run log: the log is started in a fresh
// directory, and LineasRegistro() ends it and returns its records.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/consola.h"
#include "support/consola_captura.h"
#include "support/fixture.h"

namespace vorda::prueba {

class ConRegistro : public EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    std::filesystem::create_directories("logs");
    CapturarConsola();  // keeps the end line of the log off standard output
    int32_t st = -1;
    LOGGER_mp_inicializarlogger(&st);
    ASSERT_EQ(st, 0);
  }
  // Ends the log: its records, and the number of counted lines it reported.
  std::vector<std::string> LineasRegistro() {
    mensajes_ = estadoLogger.mensajes;
    LOGGER_mp_finalizarlogger();
    return LineasArchivo("logs/log.log");
  }
  int32_t Contados() const { return mensajes_; }

 private:
  int32_t mensajes_ = 0;
};

}  // namespace vorda::prueba
