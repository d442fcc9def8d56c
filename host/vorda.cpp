// vorda: the host program. It loads DLLVorda.so (DLLVorda.dll on Windows), registers a console
// callback that prints each line, and runs one of the library's drivers in a working directory.
// The over-cost program, which the library does not export, is linked into the host and runs
// without the library. After a chain it exits with the status of the first program whose status
// line was not 0, and names it; otherwise with 1 when the driver's status is not 0.
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "overcost/sctd.h"
#include "plataforma.h"

namespace {

using Callback = void (*)(const char*);
using SetearCallback = void (*)(Callback);
using VordaDll = void (*)(int32_t, int32_t, double*, int32_t);
using TavirDll = int32_t (*)();

// The first program of the chain whose status line is not 0: the driver's own status is the
// last program's, so an earlier failure is seen only on the console.
struct FalloDeLaCadena {
  std::string programa;
  long estado = 0;
} primerFallo;

// "<program> termina con status: <S>", as the chain's driver shows each program's end.
void LeerLineaDeEstado(const char* texto, std::size_t n) {
  static constexpr char kMarca[] = " termina con status:";
  const std::string linea(texto, n);
  const std::size_t m = linea.find(kMarca);
  if (m == std::string::npos || !primerFallo.programa.empty()) return;
  const char* inicio = linea.c_str() + m + sizeof kMarca - 1;
  char* fin = nullptr;
  errno = 0;
  const long s = std::strtol(inicio, &fin, 10);
  if (fin == inicio || errno != 0 || s == 0) return;
  std::size_t p = m;
  while (p > 0 && linea[p - 1] != ' ') --p;
  primerFallo.programa = linea.substr(p, m - p);
  primerFallo.estado = s;
}

void ImprimirConsola(const char* texto) {
  std::size_t n = std::strlen(texto);
  const bool linea = n > 0 && texto[n - 1] == '\r';
  if (linea) {
    --n;
    while (n > 0 && texto[n - 1] == ' ') --n;
    LeerLineaDeEstado(texto, n);
  }
  std::fwrite(texto, 1, n, stdout);
  if (linea) std::fputc('\n', stdout);
  std::fflush(stdout);
}

// An exit status is one byte: a failure whose status the byte cannot tell apart from success
// exits 1.
int SalidaDe(long estado) {
  const int b = static_cast<int>(static_cast<unsigned long>(estado) & 0xFFu);
  return b == 0 ? 1 : b;
}

int Uso() {
  std::fprintf(stderr,
               "usage: vorda run [--case N] [--subcase N] [--reports] [-C DIR] [--lib PATH]\n"
               "       vorda tavir [-C DIR] [--lib PATH]\n"
               "       vorda sctd [-C DIR]\n");
  return 2;
}

std::string BibliotecaJuntoAlEjecutable() {
  const std::string carpeta = vorda::anfitrion::CarpetaDelEjecutable();
  return carpeta.empty() ? vorda::anfitrion::kNombreBiblioteca : carpeta + "/" + vorda::anfitrion::kNombreBiblioteca;
}

bool Entero(const char* s, int32_t& v) {
  char* fin = nullptr;
  const long long x = std::strtoll(s, &fin, 10);  // 64 bits everywhere: a long has 32 on Windows
  if (!fin || *fin || x < INT32_MIN || x > INT32_MAX) return false;
  v = static_cast<int32_t>(x);
  return true;
}

// The over-cost program in the working directory; its own copy of the system's state, apart from
// the library's.
int CorrerSctd(const std::string& dir) {
  std::string error;
  if (!dir.empty() && !vorda::anfitrion::CambiarDirectorio(dir, error)) {
    std::fprintf(stderr, "vorda: cannot enter %s: %s\n", dir.c_str(), error.c_str());
    return 3;
  }
  const int32_t estado = vorda::EjecutarSctd();
  std::printf("status: %s\n", std::to_string(estado).c_str());
  return estado == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Uso();
  const std::string orden = argv[1];
  if (orden != "run" && orden != "tavir" && orden != "sctd") return Uso();
  int32_t caso = 0, subcaso = 0, reportes = 0;
  std::string dir, lib = BibliotecaJuntoAlEjecutable();
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const bool conValor = i + 1 < argc;
    if (a == "--case" && conValor && orden == "run") {
      if (!Entero(argv[++i], caso)) return Uso();
    } else if (a == "--subcase" && conValor && orden == "run") {
      if (!Entero(argv[++i], subcaso)) return Uso();
    } else if (a == "--reports" && orden == "run") {
      reportes = 1;
    } else if (a == "-C" && conValor) {
      dir = argv[++i];
    } else if (a == "--lib" && conValor) {
      lib = argv[++i];
    } else {
      return Uso();
    }
  }
  if (orden == "sctd") return CorrerSctd(dir);
  lib = vorda::anfitrion::RutaDeBiblioteca(lib);
  std::string error;
  void* h = vorda::anfitrion::CargarBiblioteca(lib, error);
  if (!h) {
    std::fprintf(stderr, "vorda: cannot load %s: %s\n", lib.c_str(), error.c_str());
    return 3;
  }
  if (!dir.empty() && !vorda::anfitrion::CambiarDirectorio(dir, error)) {
    std::fprintf(stderr, "vorda: cannot enter %s: %s\n", dir.c_str(), error.c_str());
    return 3;
  }
  auto setear = reinterpret_cast<SetearCallback>(vorda::anfitrion::BuscarEntrada(h, "SetearCallbackParaWrites"));
  if (setear) setear(&ImprimirConsola);

  if (orden == "run") {
    auto drv = reinterpret_cast<VordaDll>(vorda::anfitrion::BuscarEntrada(h, "vordadll"));
    if (!drv) {
      std::fprintf(stderr, "vorda: %s has no entry vordadll\n", lib.c_str());
      return 3;
    }
    double estado = 0.0;
    drv(caso, subcaso, &estado, reportes);
    // The C library's %g differs between platforms in its exponent digits; to_chars does not.
    char numero[32];
    *std::to_chars(numero, numero + sizeof numero - 1, estado, std::chars_format::general, 17).ptr = '\0';
    std::printf("status: %s\n", numero);
    std::fflush(stdout);
    if (!primerFallo.programa.empty()) {
      std::fprintf(stderr, "vorda: %s termina con status %ld\n", primerFallo.programa.c_str(), primerFallo.estado);
      return SalidaDe(primerFallo.estado);
    }
    return estado == 0.0 ? 0 : 1;
  }
  auto drv = reinterpret_cast<TavirDll>(vorda::anfitrion::BuscarEntrada(h, "TAVIRDLL"));
  if (!drv) {
    std::fprintf(stderr, "vorda: %s has no entry TAVIRDLL\n", lib.c_str());
    return 3;
  }
  const int32_t estado = drv();
  std::printf("status: %s\n", std::to_string(estado).c_str());
  return estado == 0 ? 0 : 1;
}
