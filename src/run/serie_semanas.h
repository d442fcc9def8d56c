// The series of a study year and the weeks of each series: the weekly preparation, the two
// solves, the results, the prices and the reserve passes.
#pragma once

#include <cstdint>

namespace vorda {

// The weekly calls and the clock of the loop: the system's own unless a test gives others.
struct PasosSemana {
  void (*Preparar)();
  void (*Despachar)(int32_t modo, int32_t& estado, char etiqueta);
  void (*PrepararBloques)(char etiqueta);
  void (*Extraer)();
  void (*CalcularPrecios)();
  void (*ExtraerReserva)(char etiqueta, int32_t estado);
  double (*Reloj)();  // wall-clock seconds
};
PasosSemana PasosDelSistema();
void FijarPasosParaPruebas(const PasosSemana* pasos);

// The market sub-system of the year's data: 1 without sub-systems, else the first whose code is
// MERCADO, 0 when none has it.
int32_t BuscarIndiceMercado();

// The series CronicaInicial..CronicaFinal of AnioActual. Adds to `estado` the errors noted;
// returns false when a week could not be solved and the run must end.
bool CorrerSeries(int32_t indiceMercado, int32_t gruposCvb, int32_t& estado);

}  // namespace vorda
