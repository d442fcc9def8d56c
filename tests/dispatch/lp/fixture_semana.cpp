/*
 * Points the year log at a relative file that tests read back.
 */
#include "dispatch/lp/fixture_semana.h"

#include "common/textio/unidades.h"
#include "records/modelo_principal.h"

namespace vorda::prueba {

void EnSemana::SetUp() {
  EnCorrida::SetUp();
  ASSERT_EQ(textio::Abrir(kUnidadLogAnualPrueba, "logs/VO_C001_2027.log", "replace"), 0);
  UnidadLogAnual = kUnidadLogAnualPrueba;
}

std::vector<std::string> EnSemana::LogAnual() {
  // Nothing here reopens the unit, so call this after the last logged write.
  textio::Cerrar(kUnidadLogAnualPrueba);
  return LineasArchivo("logs/VO_C001_2027.log");
}

}  // namespace vorda::prueba
