#include "support/fixture.h"

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vorda::prueba {

void EnDirectorioTemporal::SetUp() {
  anterior_ = fs::current_path().string();
#if defined(_WIN32)
  // Without fork, a death test's statement runs in a new run of this program, which comes
  // through here again: it works in the directory of the run that started it, as a forked
  // child would, and leaves it to that run.
  const char* padre = std::getenv("VORDA_DIRECTORIO_PRUEBA");
  if (::testing::internal::InDeathTestChild() && padre) {
    fs::current_path(padre);
    return;
  }
  // No mkdtemp: the process number and a counter, until a name is free.
  for (int i = 0; dir_.empty() && i < 1000; ++i) {
    const fs::path p = fs::temp_directory_path() / ("vorda-test-" + std::to_string(::_getpid()) + "-" + std::to_string(i));
    if (fs::create_directory(p)) dir_ = p.string();
  }
  ASSERT_FALSE(dir_.empty());
  ::_putenv_s("VORDA_DIRECTORIO_PRUEBA", dir_.c_str());
#else
  std::string plantilla = (fs::temp_directory_path() / "vorda-test-XXXXXX").string();
  char* d = ::mkdtemp(plantilla.data());
  ASSERT_NE(d, nullptr);
  dir_ = d;
#endif
  fs::current_path(dir_);
}

void EnDirectorioTemporal::TearDown() {
  if (dir_.empty()) return;  // a death test's run, in the directory of another
  fs::current_path(anterior_);
  std::error_code ec;
  if (!dir_.empty() && !std::getenv("VORDA_KEEP_TEST_DIRS")) fs::remove_all(dir_, ec);
  // A test may set up again after tearing down (a fresh directory per case): it gets a new one.
  dir_.clear();
}

std::string LeerArchivo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) return "";
  std::ostringstream o;
  o << f.rdbuf();
  return o.str();
}

bool ExisteArchivo(const std::string& ruta) { return fs::exists(ruta); }

void EscribirArchivo(const std::string& ruta, std::string_view contenido) {
  const fs::path p(ruta);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream f(ruta, std::ios::binary);
  f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
}

std::vector<std::string> LineasArchivo(const std::string& ruta) {
  std::vector<std::string> v;
  std::istringstream in(LeerArchivo(ruta));
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

bool Contiene(const std::vector<std::string>& lineas, const std::string& texto) { return Cuenta(lineas, texto) > 0; }

int Cuenta(const std::vector<std::string>& lineas, const std::string& texto) {
  int n = 0;
  for (const auto& l : lineas)
    if (l.find(texto) != std::string::npos) ++n;
  return n;
}

void CopiarArbol(const std::string& desde, const std::string& hacia) {
  fs::copy(desde, hacia, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::string RutaFixture(const std::string& carpeta, const std::string& nombre) {
  return std::string(VORDA_SOURCE_DIR) + "/tests/" + carpeta + "/data/" + nombre;
}

}  // namespace vorda::prueba
