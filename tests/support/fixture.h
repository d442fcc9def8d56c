// Shared test fixture: each test that touches files runs in a fresh temporary directory.
// Tests rely on one process per test case: each starts with the library's process-wide state
// fresh, as a newly started host process has it (ctest runs every case in a process of its own).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vorda::prueba {

// Changes into a fresh temporary directory for the test and back (removing it) afterwards.
class EnDirectorioTemporal : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& Directorio() const { return dir_; }

 private:
  std::string dir_;
  std::string anterior_;
};

// Whole file as bytes ("" when missing); Existe is a plain check without the case rules.
std::string LeerArchivo(const std::string& ruta);
bool ExisteArchivo(const std::string& ruta);
void EscribirArchivo(const std::string& ruta, std::string_view contenido);
// Lines of a file without their "\n".
std::vector<std::string> LineasArchivo(const std::string& ruta);
// Whether some line holds the text, and how many lines do.
bool Contiene(const std::vector<std::string>& lineas, const std::string& texto);
int Cuenta(const std::vector<std::string>& lineas, const std::string& texto);
// Copies a directory tree (for fixtures under tests/<folder>/data).
void CopiarArbol(const std::string& desde, const std::string& hacia);
// Path of a fixture: tests/<carpeta>/data/<nombre> in the source tree.
std::string RutaFixture(const std::string& carpeta, const std::string& nombre);

}  // namespace vorda::prueba
