/*
 * Reads one year's machine limits through the shared reader, which leaves its message in a buffer
 * on failure; any nonzero status becomes 1 once that message and a line with the record's number
 * and cause are written.
 */
#include "watervalues/termicos_anio.h"

#include <string>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "modeldata/yearly/costos_anio.h"
#include "records/corrida.h"
#include "records/renovables.h"
#include "watervalues/mensajes_tavir.h"

namespace vorda {

int32_t LeerCcrestriTavir(int32_t anio) {
  int32_t linea = 0;
  const int32_t st = LeerCcrestri(anio, dimensiones.NTH + datosRenovables.NEO, linea);
  if (st == 0) return 0;
  // The reader has left its message in the buffer.
  EscribirRegistroConsolaYLog(BufferMensaje.trim());
  EscribirRegistroConsolaYLog("Error en ccrestri, linea " + std::to_string(linea) + ": " + textio::CausaDeEstado(st));
  return 1;
}

}  // namespace vorda
