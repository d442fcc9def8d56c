#include "entradas_prueba.h"

#include <filesystem>
#include <sstream>

#include "common/consola.h"
#include "common/textio/unidades.h"

namespace vorda::prueba {

void CasoEntradas::SetUp() {
  EnDirectorioTemporal::SetUp();
  std::filesystem::create_directories("logs");
  int32_t st = 0;
  inicializarlogger(st);
  ASSERT_EQ(st, 0);
  NumeroPrograma = 5;  // the main model calls these readers
}

void CasoEntradas::AbrirArchivo(int unidad, const std::string& nombre, const std::string& texto) {
  textio::Cerrar(unidad);
  EscribirArchivo(nombre, texto);
  ASSERT_EQ(textio::Abrir(unidad, nombre, "old"), 0);
}

std::vector<std::string> CasoEntradas::Salida(const std::function<void()>& llamada) {
  testing::internal::CaptureStdout();
  llamada();
  std::istringstream in(testing::internal::GetCapturedStdout());
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

std::vector<std::string> CasoEntradas::Log() {
  finalizarlogger();
  return LineasArchivo("logs/log.log");
}

}  // namespace vorda::prueba
