// The library as a host sees it: its export table, and the host program that loads it.
#include <gtest/gtest.h>
#if defined(_WIN32)
#include <windows.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "host/plataforma.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

// Returns the command's output with stderr merged in, and puts what pclose gives into estado,
// which the tests only compare with zero. If the pipe cannot be opened, the text is empty and
// estado keeps the value the caller gave it.
std::string Ejecutar(const std::string& orden, int& estado) {
  std::string salida;
  FILE* p = ::popen((orden + " 2>&1").c_str(), "r");
  if (!p) return salida;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) salida.append(buf.data(), n);
  // The output is read to its end first: pclose waits for the command, and a command blocked on a
  // full pipe would never finish.
  estado = ::pclose(p);
  return salida;
}

// Keeps the whole of each line that starts with a letter or an underscore, so blank lines and
// lines starting with any other character are skipped. A file that cannot be opened yields an
// empty set.
std::set<std::string> EntradasEsperadas() {
  std::set<std::string> s;
  std::ifstream f(std::string(VORDA_SOURCE_DIR) + "/src/DLLVorda.exports");
  std::string l;
  while (std::getline(f, l))
    if (!l.empty() && (std::isalpha(static_cast<unsigned char>(l[0])) || l[0] == '_')) s.insert(l);
  return s;
}

TEST(Exportaciones, TheDynamicSymbolTableHoldsExactlyTheEntries) {
  std::set<std::string> definidos;
#if defined(_WIN32)
  // The DLL's export table, read from the loaded image as the loader reads it: every entry
  // has its name, none is exported by ordinal alone.
  std::string error;
  void* h = vorda::anfitrion::CargarBiblioteca(vorda::anfitrion::RutaDeBiblioteca(VORDA_LIB_PATH), error);
  ASSERT_NE(h, nullptr) << error;
  const auto* base = static_cast<const unsigned char*>(h);
  // The handle is used as the address of the image in memory. e_lfanew and the addresses in the
  // tables are offsets from it, so each one is added to base before use.
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  // A zero address means the image has no export table, so the test must stop before reading one.
  ASSERT_NE(dir.VirtualAddress, 0u);
  const auto* tabla = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  EXPECT_EQ(tabla->NumberOfFunctions, tabla->NumberOfNames);
  const auto* nombres = reinterpret_cast<const DWORD*>(base + tabla->AddressOfNames);
  for (DWORD i = 0; i < tabla->NumberOfNames; ++i) definidos.insert(reinterpret_cast<const char*>(base + nombres[i]));
#else
  int st = 0;
  const std::string salida = Ejecutar(std::string("nm -D --defined-only ") + VORDA_LIB_PATH, st);
  ASSERT_EQ(st, 0) << salida;
  std::istringstream in(salida);
  std::string linea;
  while (std::getline(in, linea)) {
    // The name is what follows the last space: "0000000000001139 T vordadll" gives "vordadll".
    const auto p = linea.rfind(' ');
    if (p != std::string::npos) definidos.insert(linea.substr(p + 1));
  }
#endif
  const auto esperadas = EntradasEsperadas();
  // Comparing whole sets fails both for a listed entry the library lacks and for an exported
  // symbol the list lacks.
  EXPECT_EQ(definidos, esperadas);
  // These names are looked up in the list itself, because dropping one from both the list and the
  // library would still leave the two sets equal.
  for (const char* e : {"vordadll", "TAVIRDLL", "SetearCallbackParaWrites", "LOGGER_mp_inicializarlogger",
                        "LOGGER_mp_finalizarlogger"})
    EXPECT_TRUE(esperadas.count(e)) << e;
}

// The callback is a plain function pointer with no context argument, so its destination has to be
// a global, set before the library can call Guardar.
std::string* capturado = nullptr;
// The bar marks where each write ended, which lets a test see the last characters of the final
// write.
void Guardar(const char* t) { capturado->append(t).append("|"); }

class Anfitrion : public vorda::prueba::EnDirectorioTemporal {};

TEST_F(Anfitrion, LoadedLibraryRunsTheDriversThroughItsEntries) {
  std::string error;
  void* h = vorda::anfitrion::CargarBiblioteca(vorda::anfitrion::RutaDeBiblioteca(VORDA_LIB_PATH), error);
  ASSERT_NE(h, nullptr) << error;
  // BuscarEntrada's result carries no signature, so these casts must match the library's entries
  // by hand; the compiler cannot check them.
  auto setear = reinterpret_cast<void (*)(void (*)(const char*))>(
      vorda::anfitrion::BuscarEntrada(h, "SetearCallbackParaWrites"));
  auto vordadll = reinterpret_cast<void (*)(int32_t, int32_t, double*, int32_t)>(
      vorda::anfitrion::BuscarEntrada(h, "vordadll"));
  ASSERT_NE(setear, nullptr);
  ASSERT_NE(vordadll, nullptr);
  std::string consola;
  capturado = &consola;
  setear(&Guardar);
  double estado = 0;
  vordadll(3, 0, &estado, 1);
  EXPECT_TRUE(fs::is_directory("sctd/logs"));
  EXPECT_TRUE(fs::exists("logs/log.log"));
  EXPECT_NE(consola.find(" Logs:  logs/log.log"), std::string::npos) << consola;
  EXPECT_EQ(consola.back(), '|');
  // The final write must end in a carriage return, so the captured text closes with "\r|".
  EXPECT_EQ(consola[consola.size() - 2], '\r');
}

TEST_F(Anfitrion, HostProgramRunsTheChainInADirectoryAndPassesItsStatusOn) {
  // An empty directory: the first program fails for want of inputs, and the host says so.
  fs::create_directories("vacio");
  int st = 0;
  const std::string salida =
      Ejecutar(std::string(VORDA_HOST_PATH) + " run --case 7 --reports -C vacio --lib " + VORDA_LIB_PATH, st);
  EXPECT_NE(st, 0) << salida;
  EXPECT_NE(salida.find(" GENDM termina con status:           -1\n"), std::string::npos) << salida;
  EXPECT_NE(salida.find(" Logs:  logs/log.log"), std::string::npos) << salida;
  EXPECT_NE(salida.find("\nstatus: "), std::string::npos) << salida;
  EXPECT_EQ(salida.find("status: 0\n"), std::string::npos) << salida;
  // The host ran with -C vacio, so what the library writes under relative paths lands inside that
  // directory.
  EXPECT_TRUE(fs::exists("vacio/logs/log.log"));
  EXPECT_TRUE(fs::is_directory("vacio/sctd/internos"));

  const std::string t = Ejecutar(std::string(VORDA_HOST_PATH) + " tavir -C vacio --lib " + VORDA_LIB_PATH, st);
  EXPECT_NE(st, 0) << t;
  EXPECT_NE(t.find("status: -1"), std::string::npos) << t;  // GENDM's failure, returned at once

  Ejecutar(std::string(VORDA_HOST_PATH) + " bogus", st);
  EXPECT_NE(st, 0);
  Ejecutar(std::string(VORDA_HOST_PATH) + " run --lib no-such-library.so", st);
  EXPECT_NE(st, 0);
}

}  // namespace
