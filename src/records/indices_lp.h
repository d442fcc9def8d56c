// Which row, group, vertex or arc of the latest weekly linear program stands for which zone,
// region, unit, cupla, fuel, hydro system, plant, band, interconnection or line. The weekly
// loading writes them; the dispatch, its stages and the result, marginal-cost and balance steps
// find their rows and columns only through them.
//
// Every number is global within the program (1-based); 0 means that the object was not made in
// the loading that wrote the entry. An entry that a loading does not visit keeps its old value, so
// a reader asks only for the objects that the week has.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kIndicesZonas = 25;
inline constexpr int32_t kIndicesRegiones = 30;
inline constexpr int32_t kIndicesBloques = 5;
inline constexpr int32_t kIndicesInterconexiones = 15;
inline constexpr int32_t kIndicesLineas = 25;
inline constexpr int32_t kIndicesControladas = 10;
inline constexpr int32_t kIndicesCombustibles = 70;
inline constexpr int32_t kIndicesUnidades = 200;
inline constexpr int32_t kIndicesCuplas = 600;
inline constexpr int32_t kIndicesHidro = 36;  // hydro systems and hydro plants
inline constexpr int32_t kIndicesEmbalses = 10;
inline constexpr int32_t kIndicesTramosAgua = 30;
inline constexpr int32_t kIndicesTramosDeficit = 4;
inline constexpr int32_t kIndicesEntradasTS = 1;

struct IndicesProblemaLP {
  // Coupling rows. Zone 0 of IFZONA is never written: it stays 0, the row of no zone.
  Arreglo<int32_t, 0, kIndicesZonas, 1, kIndicesBloques> IFZONA;    // (zone, block)
  Arreglo<int32_t, 1, kIndicesRegiones, 1, kIndicesBloques> IFREG;  // (region, block)
  Arreglo<int32_t, 1, kIndicesControladas> IFENL;                   // outflow-limit row
  // Groups.
  Arreglo<int32_t, 1, kIndicesInterconexiones, 1, kIndicesBloques> IGIMP1;  // import tranche 1
  Arreglo<int32_t, 1, kIndicesInterconexiones, 1, kIndicesBloques> IGIMP2;  // import tranche 2
  // (zone, deficit tranche, block); the single group of a reserve pass takes tranche 1's entry.
  Arreglo<int32_t, 1, kIndicesZonas, 1, kIndicesTramosDeficit, 1, kIndicesBloques> IGDEF;
  Arreglo<int32_t, 1, kIndicesRegiones, 1, kIndicesBloques> IGREG1;
  Arreglo<int32_t, 1, kIndicesRegiones, 1, kIndicesBloques> IGREG2;
  Arreglo<int32_t, 1, kIndicesControladas> IGENL;  // slack group of the outflow-limit row
  // Vertices.
  Arreglo<int32_t, 1, kIndicesCombustibles> IVCOMB;  // fuel, in block 1
  Arreglo<int32_t, 1, kIndicesUnidades> IVUNI1;      // unit's first vertex, in block 1
  Arreglo<int32_t, 1, kIndicesUnidades> IVUNI2;      // unit's energy-limit vertex, in block 1
  Arreglo<int32_t, 1, kIndicesHidro> IVSIT;          // hydro system, in its valley's block
  // Arcs.
  Arreglo<int32_t, 1, kIndicesCuplas> IACUP;  // always the cupla's own number
  Arreglo<int32_t, 1, kIndicesUnidades> IAENE;  // weekly energy arc
  Arreglo<int32_t, 1, kIndicesUnidades> IAIMP;  // imposed-power arc
  Arreglo<int32_t, 1, kIndicesUnidades, 1, kIndicesBloques> IABLQ;  // load-block arc
  Arreglo<int32_t, 1, kIndicesCombustibles> IACOMB;                 // fuel supply arc
  Arreglo<int32_t, 1, kIndicesEmbalses, 1, kIndicesTramosAgua> IATRA;  // (reservoir, band)
  Arreglo<int32_t, 1, kIndicesHidro> IABAS;                           // plant's base arc
  // (plant, block): modulated arcs; a plant with a single weekly arc uses block 1's entry.
  Arreglo<int32_t, 1, kIndicesHidro, 1, kIndicesBloques> IAMOD;
  Arreglo<int32_t, 1, kIndicesHidro> IAVER;  // spill arc
  Arreglo<int32_t, 1, kIndicesInterconexiones, 1, kIndicesBloques> IAEXP1;  // export tranche 1
  Arreglo<int32_t, 1, kIndicesInterconexiones, 1, kIndicesBloques> IAEXP2;  // export tranche 2
  Arreglo<int32_t, 1, kIndicesEntradasTS, 1, kIndicesBloques> IATS;
  Arreglo<int32_t, 1, kIndicesLineas, 1, kIndicesBloques> IALIN1;  // origin to end
  Arreglo<int32_t, 1, kIndicesLineas, 1, kIndicesBloques> IALIN2;  // end to origin
  // The two slack arcs of an outflow-limit row. While the coupling rows are loaded they hold the
  // kind codes of the slacks to make (-1, -2, -3), which the network blocks replace by arcs.
  Arreglo<int32_t, 1, kIndicesControladas> IAENLA;
  Arreglo<int32_t, 1, kIndicesControladas> IAENLB;
  Arreglo<int32_t, 1, kIndicesZonas, 1, kIndicesBloques> IAEXC;  // excess arc
};
extern IndicesProblemaLP indicesProblemaLP;

}  // namespace vorda
