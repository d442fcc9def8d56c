// The message blocks of the models' yearly readers: each statement is one free-form record
// (a leading blank, texts side by side, numbers in their fixed widths, broken at column 80),
// written to standard output whether or not a host callback is set, and then the same records
// straight to the run log's unit, uncounted.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "common/textio/libre.h"

namespace vorda {

using SentenciaMensaje = std::function<void(textio::EscritorLibre&)>;

// The whole block to standard output, then the whole block to the run log; then the error note
// when `conNota`.
void EscribirBloqueMensajes(std::initializer_list<SentenciaMensaje> sentencias, bool conNota);
// The same with the run log first.
void EscribirBloqueMensajesLogPrimero(std::initializer_list<SentenciaMensaje> sentencias, bool conNota);

// A statement of one text.
SentenciaMensaje Linea(std::string_view texto);

}  // namespace vorda
