#include "generators/genth/pesos_semana_mes.h"

#include <string>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

int32_t LeerPesosSemanaMes(int32_t unidad) {
  pesosSemanaMes.W.Llenar(0.0f);
  std::string cabecera;
  const int32_t estado = textio::LeerRegistro(unidad, cabecera);
  if (estado != 0) return estado;
  for (;;) {
    int32_t semana = 0;
    int32_t mes = 0;
    int32_t dias = 0;
    float peso = 0.0f;
    if (textio::LeerLibre(unidad, semana, mes, dias, peso) != 0) break;
    const int32_t calendario = dias == 365 ? 1 : (dias == 366 ? 2 : 0);
    if (calendario == 0 || semana < 1 || semana > 52 || mes < 1 || mes > 12) continue;
    pesosSemanaMes.W(semana, mes, calendario) = peso;
  }
  return 0;
}

}  // namespace vorda
