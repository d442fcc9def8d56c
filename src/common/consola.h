// The run log, console output and the error notes that name the running program.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/texto.h"

namespace vorda {

// The one shared buffer in which every routine composes a message before handing it on.
extern Texto<256> BufferMensaje;

// Number of the program now running (1 GENGAS, 2 GENDM, 3 GENHY, 4 GENTH, 5 VORDA, 6 TAVIR,
// 7 GENEO); each program stores it on entry and the error notes name the program by it.
extern int32_t NumeroPrograma;

using CallbackEscritura = void (*)(const char*);

struct SalidaConsola {
  CallbackEscritura callback = nullptr;
  bool conCallback = false;
};
extern SalidaConsola salidaConsola;

struct EstadoLogger {
  Texto<256> nombreBase;
  Texto<256> nombreArchivo;
  int32_t contadorNombres = 1;
  int32_t UnidadLog = 999;
  bool activo = false;
  int32_t mensajes = 0;
  Texto<30> nombreMostrado;
  Texto<80> lineaFinal;
};
extern EstadoLogger estadoLogger;

inline constexpr int32_t kUnidadLog = 999;

// A console line: to the host callback (all its characters, a carriage return and a NUL) once
// one is registered, else to standard output without its trailing blanks.
void EscribirLineaConsola(std::string_view texto);
// Console text without line end.
void EscribirTextoConsola(std::string_view texto);
// One record of the run log, without its trailing blanks, counted; nothing while logging is off.
void EscribirLineaLog(std::string_view texto);
void EscribirConsolaYLog(std::string_view texto);
void MostrarTexto(std::string_view texto, int32_t noUsado = 0);
void MostrarLinea(std::string_view texto);
// target := source, cut or blank-padded to the target's length.
void CopiarTexto(std::string_view origen, char* destino, std::size_t largoDestino);

// A record written straight to the run log's unit, uncounted, whether logging is on or off; with
// no log open it goes to the unit's default file.
void EscribirDirectoLog(std::string_view texto);

void LoguearErrorPrograma();
void LoguearErrorConMensaje(std::string_view texto);

// The program-name tables of the error notes (blank when the number has no entry).
std::string_view NombrePrograma6(int32_t numero);
std::string_view NombrePrograma5(int32_t numero);

void inicializarlogger(int32_t& estado);
void finalizarlogger();

}  // namespace vorda

extern "C" {
__attribute__((visibility("default"))) void SetearCallbackParaWrites(vorda::CallbackEscritura callback);
__attribute__((visibility("default"))) void LOGGER_mp_inicializarlogger(int32_t* estado);
__attribute__((visibility("default"))) void LOGGER_mp_finalizarlogger();
}
