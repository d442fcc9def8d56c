/*
 * Carries messages to the console, which is standard output until the host registers a callback,
 * and to a run log. The console functions consult salidaConsola on each call; EscribirLineaLog
 * consults estadoLogger and drops lines until inicializarlogger has opened a file, which
 * finalizarlogger closes after reporting the count. The error notes are composed in the shared
 * BufferMensaje, so a caller must send its own message before asking for a note.
 */
#include "common/consola.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

Texto<256> BufferMensaje;
int32_t NumeroPrograma = 0;
SalidaConsola salidaConsola;
EstadoLogger estadoLogger;

namespace {

// The buffer is freed as soon as the callback returns, so the host must copy what it wants to
// keep. "abc" with line end takes 5 bytes: three letters, carriage return and NUL.
void EntregarAlCallback(std::string_view texto, bool finDeLinea) {
  const std::size_t n = texto.size() + (finDeLinea ? 2 : 1);
  char* buf = new (std::nothrow) char[n];
  if (!buf) return;  // nothing is sent when no buffer can be had
  std::memcpy(buf, texto.data(), texto.size());
  if (finDeLinea) {
    buf[texto.size()] = '\r';
    buf[texto.size() + 1] = '\0';
  } else {
    buf[texto.size()] = '\0';
  }
  salidaConsola.callback(buf);
  delete[] buf;
}

}  // namespace

void EscribirLineaConsola(std::string_view texto) {
  if (salidaConsola.conCallback && salidaConsola.callback) {
    EntregarAlCallback(texto, true);
    return;
  }
  const std::string_view t = SinBlancosFinales(texto);
  std::fwrite(t.data(), 1, t.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void EscribirTextoConsola(std::string_view texto) {
  if (salidaConsola.conCallback && salidaConsola.callback) {
    EntregarAlCallback(texto, false);
    return;
  }
  std::fwrite(texto.data(), 1, texto.size(), stdout);
  std::fflush(stdout);
}

void EscribirLineaLog(std::string_view texto) {
  if (!estadoLogger.activo) return;
  // EscribirDirectoLog uses kUnidadLog instead of this field; the two must stay equal or the
  // records go to different units.
  textio::EscribirRegistro(estadoLogger.UnidadLog, SinBlancosFinales(texto));
  ++estadoLogger.mensajes;
}

void EscribirConsolaYLog(std::string_view texto) {
  EscribirLineaConsola(texto);
  EscribirLineaLog(texto);
}

void MostrarTexto(std::string_view texto, int32_t) { EscribirTextoConsola(texto); }
void MostrarLinea(std::string_view texto) { EscribirLineaConsola(texto); }

// Source and target may overlap, which memmove allows. No NUL is added: "AB" into 4 characters
// gives "AB" and two blanks.
void CopiarTexto(std::string_view origen, char* destino, std::size_t largoDestino) {
  const std::size_t n = origen.size() < largoDestino ? origen.size() : largoDestino;
  std::memmove(destino, origen.data(), n);
  for (std::size_t i = n; i < largoDestino; ++i) destino[i] = ' ';
}

void EscribirDirectoLog(std::string_view texto) { textio::EscribirRegistro(kUnidadLog, texto); }

std::string_view NombrePrograma6(int32_t numero) {
  static constexpr std::string_view t[] = {"GENGAS", "GENDM ", "GENHY ", "GENTH ", "VORDA ", "TAVIR ", "GENEO "};
  if (numero < 1 || numero > 7) return "      ";
  return t[numero - 1];
}

std::string_view NombrePrograma5(int32_t numero) {
  static constexpr std::string_view t[] = {"GENGA", "GENDM", "GENHY", "GENTH", "VORDA", "TAVIR"};
  if (numero < 1 || numero > 6) return "     ";
  return t[numero - 1];
}

void LoguearErrorPrograma() {
  textio::ComponerLibre(BufferMensaje, "ERROR EN ", NombrePrograma6(NumeroPrograma));
  EscribirLineaLog(BufferMensaje.vista());
}

// The prefix takes 25 characters, which leaves 231 for the text. Building it in a separate string
// lets texto be a view of BufferMensaje itself.
void LoguearErrorConMensaje(std::string_view texto) {
  std::string s;
  s.reserve(20 + texto.size());
  s.append("ERROR EN ").append(NombrePrograma5(NumeroPrograma)).append(". Mensaje: ").append(texto);
  BufferMensaje = s;  // cut at the buffer's 256 characters
  EscribirLineaLog(BufferMensaje.vista());
}

// Tries logs/log.log, then log01, log02 and so on until a name is free; contadorNombres survives
// between calls, so a later start continues the numbering. When the counter reaches 99 no file is
// opened, yet estado is 0 and the run goes on without a new log.
void inicializarlogger(int32_t& estado) {
  estadoLogger.mensajes = 0;
  estadoLogger.nombreBase = "logs/log";
  const std::string base(estadoLogger.nombreBase.trim());
  estadoLogger.nombreArchivo = base + ".log";
  int32_t n = estadoLogger.contadorNombres;
  for (;;) {
    if (!textio::Existe(estadoLogger.nombreArchivo.vista())) {
      textio::ComponerLibre(estadoLogger.nombreMostrado, estadoLogger.nombreArchivo.trim());
      // A log still open from a start without end is ended here, without an end line.
      const int st = textio::Abrir(estadoLogger.UnidadLog, estadoLogger.nombreArchivo.vista(), "replace",
                                   textio::Para::Escribir);
      estado = st;
      if (st == 0) estadoLogger.activo = true;
      return;
    }
    // Two digits with a leading zero; a number that does not fit writes asterisks, as the
    // original's I2.2 field did.
    std::string dos = "**";
    if (n >= 0 && n <= 99) dos = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    estadoLogger.nombreArchivo = base + dos + ".log";
    n = n + 1;
    estadoLogger.contadorNombres = n;
    if (n >= 99) break;
  }
  textio::ComponerLibre(BufferMensaje, "WARNING: No se loguea. Borrar logs de carpeta 'logs'.");
  EscribirLineaConsola(BufferMensaje.vista());
  estado = 0;
}

void finalizarlogger() {
  textio::ComponerLibre(estadoLogger.lineaFinal, "Logs: ", estadoLogger.nombreMostrado.vista(), " con ",
                        estadoLogger.mensajes, " mensajes.");
  EscribirLineaConsola(estadoLogger.lineaFinal.vista());
  // A log that could not be written cannot say so itself: the console does.
  textio::FallaUnidad f;
  if (textio::Cerrar(estadoLogger.UnidadLog, &f) != 0)
    EscribirLineaConsola("Error escribiendo archivo: " + f.nombre + " en el registro " + std::to_string(f.registro) +
                         ": " + f.causa);
  // From here on EscribirLineaLog drops its lines instead of writing to a closed unit.
  estadoLogger.activo = false;
}

}  // namespace vorda

extern "C" {

void SetearCallbackParaWrites(vorda::CallbackEscritura callback) {
  if (!callback) return;  // a null address keeps the current output
  vorda::salidaConsola.callback = callback;
  vorda::salidaConsola.conCallback = true;
}

// An exception must not cross into a C caller, so it becomes status 1. A null estado is accepted,
// and the status is then not reported.
void LOGGER_mp_inicializarlogger(int32_t* estado) {
  int32_t st = estado ? *estado : 0;
  try {
    vorda::inicializarlogger(st);
  } catch (...) {
    st = 1;
  }
  if (estado) *estado = st;
}

void LOGGER_mp_finalizarlogger() {
  try {
    vorda::finalizarlogger();
  } catch (...) {
  }
}

}  // extern "C"
