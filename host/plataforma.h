// The host's calls to the operating system: loading the library and finding its entries, the
// folder of the running program, and changing directory. plataforma_posix.cpp and
// plataforma_windows.cpp implement them; everything else of the host is the same on both.
#pragma once

#include <string>

namespace vorda::anfitrion {

// The library's file name on this platform: "DLLVorda.so" or "DLLVorda.dll".
extern const char* const kNombreBiblioteca;

// The path the library given as `dada` is loaded from: a name without a folder is taken from
// the current directory, never searched for on the system's library path.
std::string RutaDeBiblioteca(const std::string& dada);
// Loads the library at that path; null, with the reason in `error`, when it cannot be loaded.
void* CargarBiblioteca(const std::string& ruta, std::string& error);
// The address of an exported entry, null when the library has none of that name.
void* BuscarEntrada(void* biblioteca, const char* nombre);
void LiberarBiblioteca(void* biblioteca);
// The folder of the running program, empty when it cannot be told.
std::string CarpetaDelEjecutable();
// Makes `dir` the current directory; false, with the reason in `error`, when it cannot.
bool CambiarDirectorio(const std::string& dir, std::string& error);

}  // namespace vorda::anfitrion
