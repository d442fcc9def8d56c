// The programs of one prepared week of the example, loaded in the main model's order: the
// export-capacity pass, the units put back, the normal pass, then the peak-power reserve pass on
// the week prepared for it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "dispatch/lp/programa_semana.h"
#include "dispatch/prepare/preparar_semana.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"

namespace vorda::prueba {

// Calls cargado(modo) with each program loaded (the loading's status checked to be 0).
template <class F>
void CargarProgramasDeLaSemana(F cargado) {
  const auto pthimp = datosTermicos.PTHIMP;
  const auto potencia = estadoUnidadesSemana.PotenciaDisponible;
  const auto despachar = [&](int32_t modo) {
    int32_t estado = -1;
    ASSERT_EQ(EntrarDespacho(modo, estado), kProgramaCargado) << "mode " << modo;
    EXPECT_EQ(estado, 0);
    cargado(modo);
    // The dispatch puts the usage factors back on return.
    datosTermicos.XHEUSO = llamadaDespacho.XHEUSOEntrada;
  };
  ASSERT_NO_FATAL_FAILURE(despachar(3));
  datosTermicos.PTHIMP = pthimp;
  estadoUnidadesSemana.PotenciaDisponible = potencia;
  ASSERT_NO_FATAL_FAILURE(despachar(1));
  PrepararBloquesSemana('P');
  ASSERT_NO_FATAL_FAILURE(despachar(2));
}

}  // namespace vorda::prueba
