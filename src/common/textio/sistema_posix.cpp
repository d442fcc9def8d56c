/*
 * Answers questions about paths and opens, creates and cuts files through direct POSIX calls.
 * Nothing is kept between calls, and failures come back as Ninguno, an empty list, the path
 * unchanged, a null stream or an errno.
 */
#include "common/textio/sistema.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vorda::textio::sistema {

Tipo TipoDe(const std::string& ruta) {
  struct stat st;
  if (::stat(ruta.c_str(), &st) != 0) return Tipo::Ninguno;
  return S_ISDIR(st.st_mode) ? Tipo::Directorio : Tipo::Archivo;
}

bool HayEntradaExacta(const std::string& ruta) {
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as an entry, although
  // TipoDe gives Ninguno for it.
  return ::lstat(ruta.c_str(), &st) == 0;
}

std::vector<std::string> Entradas(const std::string& dir) {
  std::vector<std::string> nombres;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return nombres;
  while (dirent* e = ::readdir(d)) nombres.emplace_back(e->d_name);
  ::closedir(d);
  return nombres;
}

std::size_t LargoRaiz(std::string_view ruta) { return !ruta.empty() && ruta[0] == '/' ? 1 : 0; }

std::string Absoluta(const std::string& ruta) {
  if (!ruta.empty() && ruta[0] == '/') return ruta;
  char buf[4096];
  if (!::getcwd(buf, sizeof buf)) return ruta;
  return std::string(buf) + "/" + ruta;
}

std::FILE* AbrirArchivo(const std::string& ruta, const char* modo) { return std::fopen(ruta.c_str(), modo); }

int CrearUnDirectorio(const std::string& ruta) { return ::mkdir(ruta.c_str(), 0777) == 0 ? 0 : errno; }

void TruncarEnPosicion(std::FILE* f) {
  const long pos = std::ftell(f);
  // ftruncate works on the descriptor, beneath the stream's buffer: bytes still buffered must go
  // out before the cut.
  std::fflush(f);
  if (pos >= 0) {
    if (::ftruncate(::fileno(f), pos) != 0) { /* a read-only file: the write that follows fails */ }
    std::fseek(f, pos, SEEK_SET);
  }
}

}  // namespace vorda::textio::sistema
