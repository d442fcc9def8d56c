// File units: the process-wide table from unit number to an open text file, and the path rules.
//
// Statuses follow the original convention: 0 success, -1 end of file, > 0 error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorda::textio {

// Status of an open or of an operation on a closed file: errno mapped to a positive status,
// with a file busy or locked by another program reported as 38.
int EstadoDeErrno(int e);

// Opens `nombre` on `unidad` with a status word ("old", "new", "replace", "unknown", "scratch",
// in either case). An open of a unit that is connected to the same file keeps its position;
// one that names another file closes the first. Returns the open status.
int Abrir(int unidad, std::string_view nombre, std::string_view estado = "unknown");

// Closing a unit that holds nothing is a no-op (status 0).
int Cerrar(int unidad);
int Rebobinar(int unidad);
bool EstaConectada(int unidad);
// The name the unit was opened with (trimmed), empty when it holds nothing.
std::string NombreConectado(int unidad);
// Writes out what is buffered and closes every unit (for the data stops).
void VaciarYCerrarTodas();

// One record, without its line end ("\r\n" and "\n" are both accepted). A unit that holds
// nothing is read from its default file "fort.N". Status 0, -1 at end of file, > 0 on error.
int LeerRegistro(int unidad, std::string& registro);
// Records read on the unit since its open or its last rewind (the line of the last record read).
int NumeroRegistro(int unidad);
// A whole record: the text followed by "\n". Units 6 and 0 are standard output and error;
// a unit that holds nothing gets its default file "fort.N" in the current directory.
int EscribirRegistro(int unidad, std::string_view texto);
// Text without line end; the next record continues the same line.
int EscribirSinFin(int unidad, std::string_view texto);

// The path rules, for opens, existence tests and directory creation alike: trailing blanks
// are trimmed, "\" and "/" both separate directories, and each component resolves to an
// existing entry that matches it ignoring letter case; what does not exist keeps the name
// given, inside the directory so found.
std::string ResolverRuta(std::string_view nombre);
bool Existe(std::string_view nombre);
// An existing directory is no error. Returns 0 or an open-style status.
int CrearDirectorio(std::string_view nombre);

}  // namespace vorda::textio
