/*
 * Wraps the Win32 loader and path calls behind the host's platform functions. Narrow strings are
 * widened for the W calls and narrowed again for the caller, while the directory change takes the
 * narrow string directly. The path is made full before the load, and a failed load is described
 * from the system's last error.
 */
#include "plataforma.h"

#include <direct.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace vorda::anfitrion {

namespace {

// Paths come from the command line in the ANSI code page, and go back to the system in it.
std::wstring Ancha(const std::string& s) {
  // Length -1 makes the count include the terminator: "abc" gives 4, and the final resize cuts it
  // back to 3. A failed conversion gives an empty string.
  const int n = ::MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, w.data(), n);
  w.resize(static_cast<std::size_t>(n - 1));
  return w;
}

std::string Angosta(const std::wstring& w) {
  const int n = ::WideCharToMultiByte(CP_ACP, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return std::string();
  std::string s(static_cast<std::size_t>(n), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, w.c_str(), -1, s.data(), n, nullptr, nullptr);
  s.resize(static_cast<std::size_t>(n - 1));
  return s;
}

std::string DescribirError(DWORD e) {
  char* texto = nullptr;
  // The system allocates the text, hence the LocalFree below. Inserts are ignored because no
  // arguments are passed for them.
  const DWORD n = ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, e, 0, reinterpret_cast<char*>(&texto), 0, nullptr);
  std::string m = n > 0 && texto ? std::string(texto, n) : std::string();
  if (texto) ::LocalFree(texto);
  while (!m.empty() && (m.back() == '\n' || m.back() == '\r' || m.back() == ' ' || m.back() == '.')) m.pop_back();
  return "error " + std::to_string(e) + (m.empty() ? "" : " (" + m + ")");
}

}  // namespace

const char* const kNombreBiblioteca = "DLLVorda.dll";

std::string RutaDeBiblioteca(const std::string& dada) {
  // A full path, so that the loader takes this file and searches for none.
  const std::wstring w = Ancha(dada);
  // With no buffer the call returns the size including the terminator; the second call returns the
  // length without it, so a good result has m < n. Either failure falls back to the path as given.
  const DWORD n = ::GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
  if (n == 0) return dada;
  std::wstring completa(n, L'\0');
  const DWORD m = ::GetFullPathNameW(w.c_str(), n, completa.data(), nullptr);
  if (m == 0 || m >= n) return dada;
  completa.resize(m);
  return Angosta(completa);
}

void* CargarBiblioteca(const std::string& ruta, std::string& error) {
  HMODULE h = ::LoadLibraryW(Ancha(ruta).c_str());
  if (!h) error = DescribirError(::GetLastError());
  return reinterpret_cast<void*>(h);
}

void* BuscarEntrada(void* biblioteca, const char* nombre) {
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(biblioteca), nombre));
}

void LiberarBiblioteca(void* biblioteca) { ::FreeLibrary(static_cast<HMODULE>(biblioteca)); }

std::string CarpetaDelEjecutable() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return "";
    // A cut path returns the full buffer size, so only a smaller count proves that the name
    // fitted. Otherwise the buffer doubles, 260, 520 and so on, up to 33280, where the search
    // gives up.
    if (n < buf.size()) {
      const std::wstring p(buf.data(), n);
      const auto barra = p.find_last_of(L"\\/");
      return barra == std::wstring::npos ? std::string(".") : Angosta(p.substr(0, barra));
    }
    if (buf.size() >= 32768) return "";  // longer than any Windows path
    buf.resize(buf.size() * 2);
  }
}

bool CambiarDirectorio(const std::string& dir, std::string& error) {
  if (::_chdir(dir.c_str()) == 0) return true;
  error = std::strerror(errno);
  return false;
}

}  // namespace vorda::anfitrion
