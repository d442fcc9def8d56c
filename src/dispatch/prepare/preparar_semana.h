// The weekly preparation of the dispatch: everything the week's linear program takes that does
// not come from the solver, for the current week, series and year (SemanaActual, CronicaActual,
// AnioActual) and the chronicles of the series (CronicasActuales); and the re-preparation of the
// week for the main model's two reserve passes.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"
#include "modeldata/yearly/costos_anio.h"

namespace vorda {

// Prepares the week: block counts, hours and zone demand, fuel energy, unit availability with
// temperature derating, the risk factor and the gas restriction, the "Disp*TyR" series, the
// hydro systems and plants, the water-value bands and the regional small-hydro placement.
// Temperature limits out of order end the process (" Error temperaturas").
void PrepararSemana();

// Temperature derating factor of a palier at temperature t; stops the process as
// PrepararSemana does when the upper limit is not above the lower one.
float FactorTemperatura(float t, float limiteInferior, float limiteSuperior, float pendienteInferior,
                        float pendienteSuperior);

// Temperature-risk factor at temperature t: 1 with both thresholds negative, else one minus the
// loss beyond the threshold passed, never below 0.
float FactorDisponibilidadUmbral(float t, float umbralInferior, float umbralSuperior, float perdidaInferior,
                                 float perdidaSuperior);

// Re-prepares the week for a reserve pass: tag 'P' (peak power) scales load block 1 of each zone
// by its reserve factor, tag 'E' (energy) every block; the controlled plants' outflows are pinned
// to what they released in the normal solve.
void PrepararBloquesSemana(char etiqueta);

// The hydro phases of the week, in PrepararSemana's order: inflows, water, plant rules, outflow
// limits, production coefficients and largest flows; the water-value bands of the storage
// reservoirs; the regional placement of the small-hydro energy and the regional requirement.
void PrepararHidroSemana();
void PrepararTramosAgua();
void ColocarHidroRegional();

// The records of "ccrestri" and their fill of RestriccionesMaquina: modeldata/yearly/costos_anio.h.

}  // namespace vorda
