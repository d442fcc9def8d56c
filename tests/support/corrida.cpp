/*
 * Prepares a run in a fixed order: the temporary directory first, since relative folders are
 * created inside it, then the console capture, so that it is in place when the logger starts.
 */
#include "support/corrida.h"

#include <cstdint>
#include <filesystem>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "support/consola_captura.h"

namespace vorda::prueba {

std::vector<std::string> CarpetasDeLaCadena() {
  return {"internos", "report", "logs", "debug", "sctd", "sctd/input", "sctd/output", "sctd/internos", "sctd/logs"};
}

std::vector<std::string> LineasLog() {
  textio::Cerrar(kUnidadLog);
  estadoLogger.activo = false;
  return LineasArchivo(std::string(estadoLogger.nombreArchivo.trim()));
}

void EnCorrida::SetUp() {
  EnDirectorioTemporal::SetUp();
  for (const auto& c : carpetas_) std::filesystem::create_directories(c);
  if (capturarConsola_) {
    CapturarConsola();
    OlvidarConsola();
  }
  // Starts at -1 so that a logger start that never sets it fails the check.
  int32_t st = -1;
  inicializarlogger(st);
  ASSERT_EQ(st, 0);
}

}  // namespace vorda::prueba
