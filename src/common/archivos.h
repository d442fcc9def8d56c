// Opening files under counted unit numbers, and the check of a read status.
#pragma once

#include <cstdint>
#include <initializer_list>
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

// Closes a unit that a program wrote and checks it: when one of its writes, its flush or its
// close failed, or a non-finite value went into it, the log line "Error escribiendo archivo: ",
// the file, " en el registro ", the record, ": " and the cause, then the program's error note,
// and the failure's status is returned; 0 when all went well (or the unit holds nothing). Every
// program closes its output units through it and ends with its failure status on a non-zero
// result.
int32_t CerrarSalida(int32_t unidad);
// CerrarSalida for each unit; the first failure's status, 0 when none failed.
int32_t CerrarSalidas(std::initializer_list<int32_t> unidades);

// A data file that cannot be used as it stands: the log line names the file and the line and
// says why, then the error note. `estado` is a read status (a record cut by the end of the file,
// a value that cannot be read); InformarArchivoVacio is for a file whose records the program
// needs and that holds none; InformarFueraDeRango for a value outside what its table allows.
// `conNota` false: the line is added to a message that carries its own note.
void InformarErrorLectura(std::string_view nombre, int32_t linea, int32_t estado, bool conNota = true);
void InformarArchivoVacio(std::string_view nombre);
// The same for what else is wrong with a file as a whole: "Error en ", the file, ": ", `que`.
void InformarErrorDeArchivo(std::string_view nombre, std::string_view que, bool conNota = true);
void InformarFueraDeRango(std::string_view nombre, int32_t linea, std::string_view que, int32_t valor,
                          int32_t minimo, int32_t maximo, bool conNota = true);

// Records of the unit up to its end; the unit is rewound afterwards.
int32_t ContarLineas(int32_t unidad);
int32_t ContarRegistros(int32_t unidad);

}  // namespace vorda
