// File units: the process-wide table from unit number to an open text file, and the path rules.
//
// Statuses follow the original convention: 0 success, -1 end of file, > 0 error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorda::textio {

// A non-finite value given to a real field: the field is written as asterisks and the unit fails.
inline constexpr int kErrorNoFinito = 5004;
// A record that the end of its file cuts: read statements give it instead of an end of file
// once the statement has taken a value or a record (see LectorLibre and Lector).
inline constexpr int kErrorRegistroCortado = 5005;

// Status of an open or of an operation on a closed file: errno mapped to a positive status,
// with a file busy or locked by another program reported as 38.
int EstadoDeErrno(int e);

// What a unit is opened for. An open to read ("old" or "unknown" of an existing file) that
// cannot have the file for writing too gets it read-only, so read-only inputs can be read; an
// open to write never does: it fails with its status, and a write to a read-only unit fails.
enum class Para { Leer, Escribir };

// Opens `nombre` on `unidad` with a status word ("old", "new", "replace", "unknown", "scratch",
// in either case). An open of a unit that is connected to the same file keeps its position;
// one that names another file closes the first. Returns the open status.
int Abrir(int unidad, std::string_view nombre, std::string_view estado = "unknown", Para para = Para::Leer);

// The first failure of a write, flush or close on a unit, kept on the unit until it is closed:
// its status (0: none), the file's name as opened, the record it happened in (records are
// counted from 1 as written; a flush or a close names the last record written, and records
// written before it may be lost with the buffer), and the cause in words. A non-finite value
// written to a real field fails its unit in the same way (kErrorNoFinito, "valor no finito").
struct FallaUnidad {
  int estado = 0;
  std::string nombre;
  int registro = 0;
  std::string causa;
};
// The failure kept on an open unit (estado 0 when none, or when the unit holds nothing).
FallaUnidad FallaDeUnidad(int unidad);
// Marks an open unit failed with `estado` in the record last written, unless it failed before.
void MarcarFalla(int unidad, int estado);
// The cause of a write or open status in words ("disco lleno", "sin permiso de escritura", ...).
std::string CausaDeEstado(int estado);

// Writes out what is buffered and closes the unit. Returns the first failure of the unit's
// writes, flush and close (0 when none); `falla`, when given, receives it whole. Closing a unit
// that holds nothing is a no-op (status 0).
int Cerrar(int unidad, FallaUnidad* falla = nullptr);
int Rebobinar(int unidad);
bool EstaConectada(int unidad);
// The name the unit was opened with (trimmed), empty when it holds nothing.
std::string NombreConectado(int unidad);
// Writes out what is buffered and closes every unit (for the data stops).
void VaciarYCerrarTodas();
// Records written on the unit since its open.
int RegistrosEscritos(int unidad);

// One record, without its line end ("\r\n" and "\n" are both accepted). A unit that holds
// nothing is read from its default file "fort.N". Status 0, -1 at end of file, > 0 on error.
int LeerRegistro(int unidad, std::string& registro);
// Records read on the unit since its open or its last rewind (the line of the last record read).
int NumeroRegistro(int unidad);
// A whole record: the text followed by "\n". Units 6 and 0 are standard output and error;
// a unit that holds nothing gets its default file "fort.N" in the current directory. A write
// that fails returns its status and fails the unit (see FallaUnidad).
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
