// The clearings of the week's results that the main model makes as a year and a series start.
// The members that the extraction sets afresh each week (the series' block demands and the
// deficit energies by block) are never cleared, nor the deficit powers at the year start.
#include "common/parametros.h"
#include "dispatch/results/resultados_semana.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"

namespace vorda {

void LimpiarResultadosAnio() {
  BorrarAcumuladosAnuales();
  ResultadosCronica& R = resultadosCronica;
  R.CostoMarginalSubsistema.Llenar(0.0f);
  R.PrecioPN.Llenar(0.0f);
  R.ExcedenteMaquina.Llenar(0.0f);
}

void LimpiarResultadosCronica() {
  ResultadosCronica& R = resultadosCronica;
  R.EnergiaDemandaRegion.Llenar(0.0f);
  // Row 0 of the losses is cleared by the extraction of each week.
  for (int32_t r = 1; r <= kRegionesResultado; ++r)
    for (int32_t w = 1; w <= 52; ++w) R.PerdidaHidRegion(w, r) = 0.0f;
  R.PotenciaTipoZona.Llenar(0.0f);
  R.EnergiaCombustibleSemana.Llenar(0.0f);
  R.EnergiaMaquinaCuplas.Llenar(0.0f);
  R.EnergiaMaquina.Llenar(0.0f);
  R.EnergiaCupla.Llenar(0.0f);
  R.VolumenCupla.Llenar(0.0f);
  R.CostoCupla.Llenar(0.0f);
  R.CostoUnitarioCupla.Llenar(0.0f);
  R.CostoCuplaG.Llenar(0.0f);
  R.EnergiaDeficit.Llenar(0.0f);
  R.PotenciaDeficit.Llenar(0.0f);
  R.EnergiaHidro.Llenar(0.0f);
  R.CaudalTurbinadoBloque.Llenar(0.0f);
  R.CaudalVertidoBloque.Llenar(0.0f);
  R.AporteSemana.Llenar(0.0f);
}

void LimpiarResultadosReserva() {
  ResultadosReserva& R = resultadosReserva;
  R.PotenciaTermicaReservaPico.Llenar(0.0f);
  R.PotenciaHidroReservaPico.Llenar(0.0f);
  R.ConsumoReservaEnergia.Llenar(0.0f);
  R.SemanaFallidaReservaPico.Llenar(0);
  R.SemanaFallidaReservaEnergia.Llenar(0);
}

}  // namespace vorda
