// The wind and solar generator GENEO: from the parks, their weekly wind speeds, typical daily
// profiles, speed-to-power curves and availabilities it computes the mean available power of every
// park over the hours of each load block of GENDM's hour order, for every study year, week and
// wind series, and writes "internos\geneo", the yearly capacity reports of the wind and of the
// solar parks and the renewable machine list of the over-cost program.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"
#include "generators/geneo/datos_renovables.h"

namespace vorda {

inline constexpr int32_t kEoGruposParque = 10;  // "edispam" entries of a park in a year

// GENEO's own tables; every one is cleared at the start of a run.
struct TablasGeneo {
  int32_t JANDZH = 0;  // of PGENEO: accepted, not used

  // "veosem": mean wind speed (week, park, series), and per park the records accepted and the
  // highest series they gave.
  Arreglo<float, 1, kEoSemanas, 1, kEoParques, 1, kEoSeries> VelocidadSemanal;
  Arreglo<int32_t, 1, kEoParques> RegistrosVeosem;
  Arreglo<int32_t, 1, kEoParques> SerieMaxima;

  // "veotyp": typical day (week, park, hour) and the same normalised to a sum of 1.
  Arreglo<float, 1, kEoSemanas, 1, kEoParques, 1, 24> Perfil;
  Arreglo<float, 1, kEoSemanas, 1, kEoParques, 1, 24> PerfilNormalizado;

  // Speed and power of each hour of the typical day (series, park, week, hour).
  Arreglo<float, 1, kEoSeries, 1, kEoParques, 1, kEoSemanas, 1, 24> VelocidadHoraria;
  Arreglo<float, 1, kEoSeries, 1, kEoParques, 1, kEoSemanas, 1, 24> PotenciaHoraria;

  // "edispam" groups of the study year, per park in the order read: name, weight (capacity) and
  // weekly availability in percent; their count and weight sum; the weighted mean availability
  // of the park as a fraction (park, week).
  Arreglo<Texto<8>, 1, kEoGruposParque, 1, kEoParques> NombreGrupo;
  Arreglo<float, 1, kEoGruposParque, 1, kEoParques> PesoGrupo;
  Arreglo<float, 1, kEoSemanas, 1, kEoGruposParque, 1, kEoParques> PorcentajeGrupo;
  Arreglo<int32_t, 1, kEoParques> NumeroGrupos;
  Arreglo<float, 1, kEoParques> SumaPesos;
  Arreglo<float, 1, kEoParques, 1, kEoSemanas> Disponibilidad;
};
extern TablasGeneo tablasGeneo;

// Program number by address (the drivers pass 7). Reads GENDM's hour order and block counts from
// memory, so GENDM runs before it in the same process. Status 0; 1 when an input or output file
// cannot be opened or read, when the curves of "calvpt" are refused, or when a study year has no
// hour order of GENDM (the run log says which).
int32_t GENEO(int32_t* numero);

}  // namespace vorda

extern "C" __attribute__((visibility("default"))) int32_t GENEO(int32_t* numero);
