// Remunerations per MWh of the over-cost program: per year of the run and machine the unit values
// of the remuneration concepts (the classification's columns, as monthly means), and per series
// the dispatched energy and the amounts (weekly MWh x unit value, as monthly sums), for the
// thermal machines, the hydro machines (with each machine's share of its plant) and the wind and
// solar parks; and the class-month fractions of a park: the part of each month that the park
// spends in each classification.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// The members of the run, in its order; a week without classification has unit values of 0.
void CalcularRemTerMWh();
void CalcularRemHidMWh();
void CalcularRemRenMWh(int32_t unidad, int32_t unidadV);
// LeerGenMWhHid, then CalcularRemHidMWh; the reader's status.
int32_t CalcularMWhRemHid();

// The renewable member with its per-series sums split over the park's classifications month by
// month (the class-month fractions), in the rows with the classification column; no unit-value
// rows.
void CalcularRemRenMWhClases(int32_t unidad, int32_t unidadV);
// The thermal rows of one palier's weekly MWh, split over its machines by their shares, with the
// given series and type.
void CalcularRemTerMWhPalier(int32_t anio, int32_t serie, const Texto<3>& tipo, const Texto<8>& palier,
                             const float* mwh);
// The hydro rows of one plant's weekly MWh with the given series and type; a fictitious plant's
// go to its small plants (CalcularRemHidMWhChicas).
void CalcularRemHidMWhPlanta(int32_t anio, int32_t serie, const Texto<3>& tipo, const Texto<6>& nemo,
                             const float* mwh);
void CalcularRemHidMWhChicas(int32_t anio, int32_t serie, const Texto<3>& tipo, const Texto<6>& nemo,
                             const float* mwh);

// fraccion(k, month), k = 1..the classifications of the table: the month's weight of the weeks
// in which the park (its position in MaquinasRen) has classification k in that study year, over
// the month's whole weight (0 for a month without weight). False when the table cannot be
// allocated.
bool CalcularFraccionMensualClases(ArregloDinamico<float, 2>& fraccion, int32_t anio, int32_t indiceAnio,
                                   int32_t parque);

}  // namespace vorda
