/*
 * Writes each message twice, first to standard output and then to the log unit, either laid out by
 * a format or as a finished record.
 */
#include "watervalues/mensajes_tavir.h"

#include <cstdint>

#include "common/consola.h"
#include "common/textio/unidades.h"

namespace vorda {

namespace {
constexpr int32_t kSalidaEstandar = 6;
}  // namespace

// valores runs once per unit, so it must write the same values on both calls.
void EscribirFormatoConsolaYLog(const textio::Formato& formato, const std::function<void(textio::Escritor&)>& valores) {
  for (const int32_t unidad : {kSalidaEstandar, kUnidadLog}) {
    textio::Escritor e(unidad, formato);
    valores(e);
    e.Terminar();
  }
}

void EscribirRegistroConsolaYLog(std::string_view registro) {
  textio::EscribirRegistro(kSalidaEstandar, registro);
  textio::EscribirRegistro(kUnidadLog, registro);
}

}  // namespace vorda
