// The state grid of the reservoir groups and the Bellman (future-cost) values of its states.
//
// Storage reservoirs that interact form groups of at most three. A state of a group is one grid
// point per reservoir (point i of position j stands for the volume i x PasoVolumenEmbalse), and
// the states of all groups are numbered in one sequence of at most 1500: group g owns the
// numbers DesplazamientoGrupo(g) - EstadosGrupo(g) + 1 .. DesplazamientoGrupo(g), the first
// reservoir's coordinate varying fastest. Groups 1 to 10 are the grid of the current study year;
// the water-value model keeps the following year's grid in groups 11 to 20, and because a state
// number is taken from the group's own offset and count, a copied group keeps the numbers it
// had in that year.
//
// The main model fills both records from "cvb" each year, the water-value model while it
// computes them.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

inline constexpr int kMaxGruposGrilla = 20;       // with the copy of the following year
inline constexpr int kMaxGruposAnioGrilla = 10;   // groups of one year
inline constexpr int kMaxEmbalsesGrupo = 3;
inline constexpr int kMaxEmbalsesGrilla = 10;     // storage reservoirs
inline constexpr int kMaxIntervalosGrilla = 30;
inline constexpr int kMaxEstadosGrilla = 1500;
inline constexpr int kUltimoPasoGrilla = 52;

struct GrillaEstados {
  Arreglo<int32_t, 1, kMaxGruposGrilla> EmbalsesGrupo;  // reservoirs of group g, 0..3
  // (j, g): storage reservoir at position j of group g; current year only.
  Arreglo<int32_t, 1, kMaxEmbalsesGrupo, 1, kMaxGruposAnioGrilla> EmbalseGrilla;
  // Per storage reservoir: its position in its group (0 when it is not in the grid) and its group.
  Arreglo<int32_t, 1, kMaxEmbalsesGrilla> PosicionEmbalse;
  Arreglo<int32_t, 1, kMaxEmbalsesGrilla> GrupoEmbalse;
  // The number of the last state of group g; DesplazamientoGrupo(0) = 0.
  Arreglo<int32_t, 0, kMaxGruposGrilla> DesplazamientoGrupo;
  Arreglo<int32_t, 1, kMaxGruposGrilla> EstadosGrupo;  // product of (intervals + 1)
  // (j, g): mixed-radix weight of position j: 1, then the weight before it x (its intervals + 1).
  Arreglo<int32_t, 1, kMaxEmbalsesGrupo, 1, kMaxGruposGrilla> PasoIndiceEmbalse;
  Arreglo<int32_t, 1, kMaxEmbalsesGrupo, 1, kMaxGruposGrilla> IntervalosEmbalse;
  Arreglo<float, 1, kMaxEmbalsesGrupo, 1, kMaxGruposGrilla> PasoVolumenEmbalse;  // hm3
  Arreglo<Texto<3>, 1, kMaxEmbalsesGrupo, 1, kMaxGruposGrilla> CodigoEmbalseGrupo;  // site code
};
extern GrillaEstados grillaEstados;

struct ValoresBellman {
  // (i, j): water value of grid interval i of position j of the group last placed on the grid.
  Arreglo<float, 1, kMaxIntervalosGrilla, 1, kMaxEmbalsesGrupo> ValorAguaGrilla;
  // (k, s): future cost at the end of step k (0: the start of the year) for state s.
  Arreglo<float, 0, kUltimoPasoGrilla, 1, kMaxEstadosGrilla> V;
};
extern ValoresBellman valoresBellman;

}  // namespace vorda
