/*
 * Wraps the dl and POSIX calls behind the host's platform functions, with a null, empty or false
 * result as the sign of failure.
 */
#include "plataforma.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace vorda::anfitrion {

const char* const kNombreBiblioteca = "DLLVorda.so";

std::string RutaDeBiblioteca(const std::string& dada) {
  // dlopen searches the system for a name without a slash, so "DLLVorda.so" becomes
  // "./DLLVorda.so".
  return dada.find('/') == std::string::npos ? "./" + dada : dada;
}

void* CargarBiblioteca(const std::string& ruta, std::string& error) {
  void* h = ::dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
  // Read at once, since a later dl call replaces the message.
  if (!h) error = ::dlerror();
  return h;
}

void* BuscarEntrada(void* biblioteca, const char* nombre) { return ::dlsym(biblioteca, nombre); }

void LiberarBiblioteca(void* biblioteca) { ::dlclose(biblioteca); }

std::string CarpetaDelEjecutable() {
  char buf[PATH_MAX];
  // readlink writes no terminator, so one byte is kept back for it.
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "";
  buf[n] = '\0';
  const std::string p(buf);
  const auto barra = p.rfind('/');
  return barra == std::string::npos ? std::string(".") : p.substr(0, barra);
}

bool CambiarDirectorio(const std::string& dir, std::string& error) {
  if (::chdir(dir.c_str()) == 0) return true;
  error = std::strerror(errno);
  return false;
}

}  // namespace vorda::anfitrion
