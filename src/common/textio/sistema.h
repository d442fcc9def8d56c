// The operating system's part of the file units: one implementation for POSIX systems
// (sistema_posix.cpp) and one for Windows (sistema_windows.cpp); the build takes the one of
// its platform. Paths reach these calls already resolved, with "/" between components.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vorda::textio::sistema {

enum class Tipo { Ninguno, Archivo, Directorio };

// What a path names (links followed); Ninguno when nothing can be reached there.
Tipo TipoDe(const std::string& ruta);
// Whether the last component of the path is there as written, letter case included.
bool HayEntradaExacta(const std::string& ruta);
// The names in a directory ("" is the current one); none when it cannot be read.
std::vector<std::string> Entradas(const std::string& dir);
// How many leading characters of a path are its root, which is kept as given and never
// resolved: "/" here; on Windows also a drive ("C:/", "C:") and a UNC share ("//server/share/").
std::size_t LargoRaiz(std::string_view ruta);
// The path from the root, to recognise a file after a change of directory.
std::string Absoluta(const std::string& ruta);
// Opens in the C library's binary mode; a file that another program holds gives errno EBUSY.
std::FILE* AbrirArchivo(const std::string& ruta, const char* modo);
// Creates one directory: 0, or the errno of the failure.
int CrearUnDirectorio(const std::string& ruta);
// Ends the file at its current position (a sequential write ends the file after its record).
void TruncarEnPosicion(std::FILE* f);

}  // namespace vorda::textio::sistema
