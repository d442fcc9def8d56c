// vorda: the host program. It loads DLLVorda.so, registers a console callback that prints each
// line, and runs one of the library's drivers in a working directory. The over-cost program,
// which the library does not export, is linked into the host and runs without the library.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "overcost/sctd.h"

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
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "DLLVorda.so";
  buf[n] = '\0';
  std::string p(buf);
  const auto barra = p.rfind('/');
  return (barra == std::string::npos ? std::string(".") : p.substr(0, barra)) + "/DLLVorda.so";
}

bool Entero(const char* s, int32_t& v) {
  char* fin = nullptr;
  const long x = std::strtol(s, &fin, 10);
  if (!fin || *fin || x < INT32_MIN || x > INT32_MAX) return false;
  v = static_cast<int32_t>(x);
  return true;
}

// The over-cost program in the working directory; its own copy of the system's state, apart from
// the library's.
int CorrerSctd(const std::string& dir) {
  if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "vorda: cannot enter %s: %s\n", dir.c_str(), std::strerror(errno));
    return 3;
  }
  const int32_t estado = vorda::EjecutarSctd();
  std::printf("status: %d\n", static_cast<int>(estado));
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
  if (lib.find('/') == std::string::npos) lib = "./" + lib;  // never searched on the library path
  void* h = ::dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    std::fprintf(stderr, "vorda: cannot load %s: %s\n", lib.c_str(), ::dlerror());
    return 3;
  }
  if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
    std::fprintf(stderr, "vorda: cannot enter %s: %s\n", dir.c_str(), std::strerror(errno));
    return 3;
  }
  auto setear = reinterpret_cast<SetearCallback>(::dlsym(h, "SetearCallbackParaWrites"));
  if (setear) setear(&ImprimirConsola);

  if (orden == "run") {
    auto drv = reinterpret_cast<VordaDll>(::dlsym(h, "vordadll"));
    if (!drv) {
      std::fprintf(stderr, "vorda: %s has no entry vordadll\n", lib.c_str());
      return 3;
    }
    double estado = 0.0;
    drv(caso, subcaso, &estado, reportes);
    std::printf("status: %.17g\n", estado);
    return estado == 0.0 ? 0 : 1;
  }
  auto drv = reinterpret_cast<TavirDll>(::dlsym(h, "TAVIRDLL"));
  if (!drv) {
    std::fprintf(stderr, "vorda: %s has no entry TAVIRDLL\n", lib.c_str());
    return 3;
  }
  const int32_t estado = drv();
  std::printf("status: %d\n", static_cast<int>(estado));
  return estado == 0 ? 0 : 1;
}
