// vorda: the host program. It loads DLLVorda.so (DLLVorda.dll on Windows), registers a console
// callback that prints each line, and runs one of the library's drivers in a working directory.
// The over-cost program, which the library does not export, is linked into the host and runs
// without the library.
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

void ImprimirConsola(const char* texto) {
  std::size_t n = std::strlen(texto);
  const bool linea = n > 0 && texto[n - 1] == '\r';
  if (linea) {
    --n;
    while (n > 0 && texto[n - 1] == ' ') --n;
  }
  std::fwrite(texto, 1, n, stdout);
  if (linea) std::fputc('\n', stdout);
  std::fflush(stdout);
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
