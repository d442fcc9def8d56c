/*
 * Each message goes to the case's log file and, up to a limit, to the console, through one global
 * state with the name, the count and the unit. Opening resets the count and closing sets the unit
 * back to -1, so a message sent outside that span still reaches the console but no file.
 */
#include "overcost/log_sctd.h"

#include <limits>

#include "common/archivos.h"
#include "common/parada.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

constinit EstadoLogSctd estadoLogSctd;

namespace {
constexpr int32_t kMensajesEnConsola = 20;
constexpr int32_t kUnidadConsola = 6;
}  // namespace

void AbrirLogSctd(int32_t caso) {
  // I3.3 fills the case number with zeros: case 7 gives "sctd/logs/C007_sctdLogs.log", 27 of the
  // 30 characters that Nombre holds.
  static const textio::Formato f("(A,I3.3,A)");
  EstadoLogSctd& e = estadoLogSctd;
  std::string nombre;
  textio::ComponerFormato(nombre, f, "sctd/logs/C", caso, "_sctdLogs.log");
  e.Nombre = nombre;
  e.Cuenta = 0;
  e.Unidad = AbrirArchivoSilenciosoEscritura(e.Nombre.trim());
}

void EscribirLogSctd(std::string_view texto) {
  EstadoLogSctd& e = estadoLogSctd;
  // The whole text is one item, so the record never breaks however long it is.
  if (e.Unidad > 0) textio::EscribirLibre(e.Unidad, texto);
  // Tested before the increment, because adding one to the largest int32_t is undefined behaviour.
  if (e.Cuenta == std::numeric_limits<int32_t>::max())
    DetenerSctd(textio::TextoLibre("Error en Logger."), "Presione Enter para Terminar");
  ++e.Cuenta;
  if (e.Cuenta <= kMensajesEnConsola) {
    textio::EscribirLibre(kUnidadConsola, texto);
  } else if (e.Cuenta == kMensajesEnConsola + 1) {
    textio::EscribirLibre(kUnidadConsola, "Muchos mensajes de log. Revisar archivo de logs.");
  }
}

void CerrarLogSctd() {
  EstadoLogSctd& e = estadoLogSctd;
  textio::EscribirLibre(kUnidadConsola, "Logs: ", e.Nombre, " con ", e.Cuenta, "mensajes.");
  CerrarLogSctdSilencioso();
}

void CerrarLogSctdSilencioso() {
  EstadoLogSctd& e = estadoLogSctd;
  if (e.Unidad > 0) textio::Cerrar(e.Unidad);
  e.Unidad = -1;
}

}  // namespace vorda
