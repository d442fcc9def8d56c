/*
 * Reopens a unit on new contents and turns what a call prints into lines that tests can compare
 * exactly; the capture of standard output cannot be nested, so neither can Salida.
 */
#include "entradas_prueba.h"

#include <sstream>

#include "common/textio/unidades.h"

namespace vorda::prueba {

void CasoEntradas::AbrirArchivo(int unidad, const std::string& nombre, const std::string& texto) {
  textio::Cerrar(unidad);
  Entrada(unidad, nombre, texto);
}

std::vector<std::string> CasoEntradas::Salida(const std::function<void()>& llamada) {
  testing::internal::CaptureStdout();
  llamada();
  std::istringstream in(testing::internal::GetCapturedStdout());
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

}  // namespace vorda::prueba
