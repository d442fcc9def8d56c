// Opening files under counted unit numbers, and the check of a read status.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/texto.h"

namespace vorda {

// Counters of unit numbers: 1000 at load, each open adds 1 first, so the first is 1001.
extern int32_t ContadorUnidades;
extern int32_t ContadorUnidadesSilencioso;
// Description of the last failed open of the logged family.
extern Texto<50> TextoErrorApertura;

// Logged family: failures go to the run log. Result: the unit number, or -1.
int32_t AbrirArchivo(std::string_view nombre, std::string_view estado);
int32_t AbrirArchivoLectura(std::string_view nombre);
int32_t AbrirArchivoEscritura(std::string_view nombre);
// For an open that the caller made itself on the counter's current number.
int32_t VerificarApertura(std::string_view nombre, int32_t estadoApertura);
// Logs a message for a non-zero read status and returns it unchanged.
int32_t VerificarLectura(int32_t estado, std::string_view nombre);

// Silent family: nothing is written anywhere.
int32_t AbrirArchivoSilencioso(std::string_view nombre, std::string_view estado);
int32_t AbrirArchivoSilenciosoLectura(std::string_view nombre);
int32_t AbrirArchivoSilenciosoEscritura(std::string_view nombre);
int32_t VerificarIostat(std::string_view nombre, int32_t estadoApertura);

// Records of the unit up to its end; the unit is rewound afterwards.
int32_t ContarLineas(int32_t unidad);
int32_t ContarRegistros(int32_t unidad);

}  // namespace vorda
