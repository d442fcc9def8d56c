/*
 * Does the same work through the Win32 and Microsoft C library calls, which ignore letter case and
 * know drives and shares. Nothing is kept between calls; a failed lookup gives Ninguno, false or
 * an empty list, and a failed open leaves its cause in errno.
 */
#include "common/textio/sistema.h"

#include <direct.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>

namespace vorda::textio::sistema {

Tipo TipoDe(const std::string& ruta) {
  const DWORD a = ::GetFileAttributesA(ruta.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return Tipo::Ninguno;
  return (a & FILE_ATTRIBUTE_DIRECTORY) ? Tipo::Directorio : Tipo::Archivo;
}

bool HayEntradaExacta(const std::string& ruta) {
  // The file system ignores letter case, so the entry is looked up and its own name compared:
  // both platforms then resolve a name to the same entry.
  const std::size_t barra = ruta.find_last_of('/');
  const std::string ultimo = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
  // FindFirstFileA takes "*" and "?" as a pattern and would return some other entry.
  if (ultimo.empty() || ultimo.find_first_of("*?") != std::string::npos) return false;
  WIN32_FIND_DATAA d;
  const HANDLE h = ::FindFirstFileA(ruta.c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return false;
  ::FindClose(h);
  // With "Datos.txt" on disk, asking for "datos.txt" finds the entry but gives false here.
  return ultimo == d.cFileName;
}

std::vector<std::string> Entradas(const std::string& dir) {
  std::vector<std::string> nombres;
  WIN32_FIND_DATAA d;
  const HANDLE h = ::FindFirstFileA((dir.empty() ? std::string("*") : dir + "/*").c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return nombres;
  do nombres.emplace_back(d.cFileName);
  while (::FindNextFileA(h, &d));
  ::FindClose(h);
  return nombres;
}

std::size_t LargoRaiz(std::string_view ruta) {
  if (ruta.size() >= 2 && ruta[0] == '/' && ruta[1] == '/') {
    // "//server/share/": the share is where the file system begins.
    std::size_t fin = ruta.find('/', 2);
    // For "//srv/datos/x" the slashes found are at 5 and 11, so the root is 12 characters; without
    // the second slash the whole path is root.
    if (fin != std::string_view::npos) fin = ruta.find('/', fin + 1);
    return fin == std::string_view::npos ? ruta.size() : fin + 1;
  }
  const bool letra = ruta.size() >= 2 && ruta[1] == ':' &&
                     ((ruta[0] >= 'A' && ruta[0] <= 'Z') || (ruta[0] >= 'a' && ruta[0] <= 'z'));
  // "C:/x" gives 3; "C:x", relative to the drive's current directory, gives 2.
  if (letra) return ruta.size() >= 3 && ruta[2] == '/' ? 3 : 2;
  return !ruta.empty() && ruta[0] == '/' ? 1 : 0;
}

std::string Absoluta(const std::string& ruta) {
  char buf[MAX_PATH * 4];
  return ::_fullpath(buf, ruta.c_str(), sizeof buf) ? std::string(buf) : ruta;
}

std::FILE* AbrirArchivo(const std::string& ruta, const char* modo) {
  _doserrno = 0;
  std::FILE* f = std::fopen(ruta.c_str(), modo);
  // The C library reports a sharing violation as plain EACCES, the same as a denied permission;
  // only _doserrno tells them apart, and it is cleared first so that an older code is not taken
  // for this one.
  if (!f && (_doserrno == ERROR_SHARING_VIOLATION || _doserrno == ERROR_LOCK_VIOLATION)) errno = EBUSY;
  return f;
}

int CrearUnDirectorio(const std::string& ruta) { return ::_mkdir(ruta.c_str()) == 0 ? 0 : errno; }

void TruncarEnPosicion(std::FILE* f) {
  // long has 32 bits on Windows, so the position is taken and restored with the 64-bit calls.
  const __int64 pos = ::_ftelli64(f);
  std::fflush(f);
  if (pos >= 0) {
    if (::_chsize_s(::_fileno(f), pos) != 0) { /* a read-only file: the write that follows fails */ }
    ::_fseeki64(f, pos, SEEK_SET);
  }
}

}  // namespace vorda::textio::sistema
