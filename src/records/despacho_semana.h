// What the weekly dispatch leaves beside its linear program for the result, report and
// marginal-cost steps and for its own later passes: the inter loads of the week, the
// interconnection tranche amounts of the latest loading, the line losses of the first solve and
// the peak prices of the units.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kDespachoBloques = 5;
inline constexpr int32_t kDespachoSemanas = 52;
inline constexpr int32_t kDespachoUnidades = 200;  // thermal paliers, then parks
inline constexpr int32_t kDespachoCentrales = 36;
inline constexpr int32_t kDespachoInterconexiones = 15;
inline constexpr int32_t kDespachoLineas = 25;

// (block, week, unit): the inter load of each thermal palier in the week, GW, the same in every
// block. The entries of the parks are never written and stay 0.
extern Arreglo<float, 1, kDespachoBloques, 1, kDespachoSemanas, 1, kDespachoUnidades> CargaInterPalier;
// (block, week, plant): the same for the hydro plants.
extern Arreglo<float, 1, kDespachoBloques, 1, kDespachoSemanas, 1, kDespachoCentrales> CargaInterCentral;

// Per interconnection: the import and export tranche amounts, GW, of the last block of the latest
// loading that computed them (the water-value model writes the import amounts too).
extern Arreglo<float, 1, kDespachoInterconexiones> ImportacionTramo1;
extern Arreglo<float, 1, kDespachoInterconexiones> ImportacionTramo2;
extern Arreglo<float, 1, kDespachoInterconexiones> ExportacionTramo1;
extern Arreglo<float, 1, kDespachoInterconexiones> ExportacionTramo2;

// (line, block): the losses of each line in the first solve of the dispatch's current attempt;
// cleared whenever a full pass starts.
extern Arreglo<float, 1, kDespachoLineas, 1, kDespachoBloques> PerdidasLinea;

// (price set, unit): the peak price of each qualifying unit (sets A and B; row 3 unused);
// cleared at the dispatch's entry and at its restart.
extern Arreglo<float, 1, 3, 1, kDespachoUnidades> PrecioPicoUnidad;

// Set by the first loading of a run that finds a group cheaper than the one before it in its row;
// the run-parameter reader clears it, so that each run warns once.
extern bool OrdenMeritoAvisado;

}  // namespace vorda
