#include "common/parada.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/texto.h"
#include "common/textio/unidades.h"

namespace vorda {

void DetenerPorDatos(std::string_view mensaje) {
  const std::string_view m = SinBlancosFinales(mensaje);
  std::fwrite(m.data(), 1, m.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  int c;
  while ((c = std::getchar()) != EOF && c != '\n') {
  }
  textio::VaciarYCerrarTodas();
  std::exit(0);
}

}  // namespace vorda
