/*
 * Runs each statement of a message block twice, once per output unit, so a statement must write
 * the same record both times and change nothing it captures.
 */
#include "modeldata/reservoirs/mensajes.h"

#include <string>

#include "common/consola.h"

namespace vorda {

namespace {

constexpr int32_t kSalidaEstandar = 6;

void EscribirEn(int32_t unidad, std::initializer_list<SentenciaMensaje> sentencias) {
  for (const auto& s : sentencias) {
    // A new writer for each statement, ended before the next one starts, keeps their texts in
    // separate records.
    textio::EscritorLibre e(unidad);
    s(e);
    e.Terminar();
  }
}

}  // namespace

void EscribirBloqueMensajes(std::initializer_list<SentenciaMensaje> sentencias, bool conNota) {
  EscribirEn(kSalidaEstandar, sentencias);
  EscribirEn(kUnidadLog, sentencias);
  if (conNota) LoguearErrorPrograma();
}

void EscribirBloqueMensajesLogPrimero(std::initializer_list<SentenciaMensaje> sentencias, bool conNota) {
  EscribirEn(kUnidadLog, sentencias);
  EscribirEn(kSalidaEstandar, sentencias);
  if (conNota) LoguearErrorPrograma();
}

SentenciaMensaje Linea(std::string_view texto) {
  // The closure owns a copy of the text, so the statement may outlive the string viewed.
  return [t = std::string(texto)](textio::EscritorLibre& e) { e << t; };
}

}  // namespace vorda
