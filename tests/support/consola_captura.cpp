/*
 * Copies each console text into one process-wide list built on first use; registering the callback
 * does not empty it, so clearing is a separate call.
 */
#include "support/consola_captura.h"

#include <cstring>

#include "common/consola.h"

namespace vorda::prueba {

namespace {
std::vector<std::string>& Llamadas() {
  static std::vector<std::string> v;
  return v;
}
void Guardar(const char* t) { Llamadas().emplace_back(t, std::strlen(t)); }
}  // namespace

void CapturarConsola() { SetearCallbackParaWrites(&Guardar); }
const std::vector<std::string>& LlamadasConsola() { return Llamadas(); }
void OlvidarConsola() { Llamadas().clear(); }

}  // namespace vorda::prueba
