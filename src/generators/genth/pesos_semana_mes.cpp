/*
 * Fills the shared weight table from an open unit, clearing it first so that combinations the file
 * omits stay at zero, and stores a record only after its read status and its three keys have been
 * checked.
 */
#include "generators/genth/pesos_semana_mes.h"

#include <string>

#include "common/archivos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

int32_t LeerPesosSemanaMes(int32_t unidad) {
  pesosSemanaMes.W.Llenar(0.0f);
  std::string cabecera;
  const int32_t estado = textio::LeerRegistro(unidad, cabecera);
  if (estado != 0) return estado;
  int32_t resultado = 0;
  int32_t leidos = 0;
  for (;; ++leidos) {
    int32_t semana = 0;
    int32_t mes = 0;
    int32_t dias = 0;
    float peso = 0.0f;
    const int32_t st = textio::LeerLibre(unidad, semana, mes, dias, peso);
    if (st < 0) break;
    const int32_t linea = textio::NumeroRegistro(unidad);
    if (st > 0) {
      // The reading ends at the first record that cannot be read.
      InformarErrorLectura("sem_mes", linea, st);
      return st;
    }
    // The day count selects the third index: 365 gives 1, 366 gives 2, and 0 marks a count with no
    // calendar.
    const int32_t calendario = dias == 365 ? 1 : (dias == 366 ? 2 : 0);
    if (semana < 1 || semana > 52) InformarFueraDeRango("sem_mes", linea, "la semana", semana, 1, 52);
    else if (mes < 1 || mes > 12) InformarFueraDeRango("sem_mes", linea, "el mes", mes, 1, 12);
    else if (calendario == 0) InformarFueraDeRango("sem_mes", linea, "los dias del anio", dias, 365, 366);
    // A rejected record still counts in leidos, so a file holding only rejected records returns 1
    // and not -1.
    if (calendario == 0 || semana < 1 || semana > 52 || mes < 1 || mes > 12) {
      resultado = 1;
      continue;
    }
    pesosSemanaMes.W(semana, mes, calendario) = peso;
  }
  if (leidos == 0) return -1;
  return resultado;
}

}  // namespace vorda
