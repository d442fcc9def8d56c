// The weekly linear program of the dispatch: the state that one call of the dispatch keeps from
// its entry to its return, and the entry points through which the dispatch builds the week's
// program in `problemaLP`, `controlOrimal` and `indicesProblemaLP` before every solve.
//
// The program is rebuilt from nothing before every solve ("PBLINI" in the system's messages):
// coupling rows (zones by load block, regions, outflow limits) with their groups, then the
// thermal block, one block per valley and the last block, whose arcs close the free flows.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kLlamadaUnidades = 200;
inline constexpr int32_t kLlamadaCuplas = 600;
inline constexpr int32_t kLlamadaBloques = 5;
inline constexpr int32_t kLlamadaZonas = 25;
inline constexpr int32_t kLlamadaParques = 30;
inline constexpr int32_t kLlamadaLineas = 25;
inline constexpr int32_t kLlamadaInterconexiones = 15;

// What one call of the weekly dispatch keeps between its passes. The loading's entry points set
// what they own; the driver and its stages set the stage counter, the first-solve flag, the loss
// term, the working loss fractions, the curve indexes of the lines and the tranche-2 powers.
struct LlamadaDespacho {
  int32_t Modo = 0;          // 1 normal (and energy reserve), 2 peak-power reserve, 3 export capacity
  int32_t Nivel = -1;        // solve level of the current attempt
  int32_t I_TVP_VUELTA = 0;  // stage counter: 0..3, 10 the second pass without stages, 22 restart
  bool PrimeraResolucion = false;  // the first solve of the attempt has been made

  // The saves of the call's entry, which every attempt starts from.
  Arreglo<float, 1, kLlamadaUnidades> PTHIMPEntrada;
  Arreglo<float, 1, kLlamadaUnidades> PotenciaEntrada;  // PotenciaDisponible
  Arreglo<float, 1, kLlamadaBloques, 1, kLlamadaParques> PotenciaParqueEntrada;
  Arreglo<float, 1, kLlamadaCuplas> XCUP1MEntrada;  // the week's column of XCUP1M
  // X0: every loading of the call rewrites XHEUSO of the units with an energy arc from these.
  Arreglo<float, 1, kLlamadaUnidades> XHEUSOEntrada;

  // (direction, line): which of the four xtrmax values weighs the line's limit.
  Arreglo<int32_t, 1, 2, 1, kLlamadaLineas> IndiceCurvaLinea;
  // B(block, zone): energy added to the zone's demand row for the losses of its lines, GWh.
  Arreglo<float, 1, kLlamadaBloques, 1, kLlamadaZonas> PerdidaZona;
  // The line loss fractions as the loading applies them; the driver may set them to 0.
  Arreglo<float, 1, kLlamadaLineas> XPELITrabajo;
  // (interconnection, block): the tranche-2 powers that stage 2 keeps for the later stages, GW.
  Arreglo<float, 1, kLlamadaInterconexiones, 1, kLlamadaBloques> ImportacionTramo2Bloque;
  Arreglo<float, 1, kLlamadaInterconexiones, 1, kLlamadaBloques> ExportacionTramo2Bloque;

  // Of the latest loading: the park factors FP, the factor FEST of the reserve groups and the
  // inter load A(block, zone) of each zone row.
  Arreglo<float, 1, kLlamadaParques> FactorParque;
  float FEST = 0.0f;
  Arreglo<float, 1, kLlamadaBloques, 1, kLlamadaZonas> CargaInterZona;
  // The latest loading was refused: the week's program does not fit the solver's tables.
  bool Rechazada = false;
};
extern LlamadaDespacho llamadaDespacho;

// Results of the entry points.
inline constexpr int32_t kProgramaCargado = 0;
inline constexpr int32_t kProgramaRechazado = 1;  // reported; the week must not be solved

// The call's entry: status := 0, the saves of the call, the curve indexes and the tranche-2
// powers reset, the peak prices cleared and the week's inter loads; then an attempt start.
int32_t EntrarDespacho(int32_t modo, int32_t& estado);
// A new attempt one level up (EstadoOrimal := the level), the units as at the call's entry; then
// a full pass start.
int32_t IniciarIntento();
// The loss term, the working loss fractions, the line losses, the stage counter and the
// first-solve flag reset; then the loading.
int32_t IniciarPasada();
// The loading alone: the whole program from the counts 0.
int32_t PBLINI();
// The attempts again from level 0, after the peak prices and inter loads are set as at the
// call's entry.
int32_t ReiniciarIntentos();

// The check that the list of extra coefficients is in row order within each arc: an entry out of
// order is reported and the list is left as it is.
void VerificarListaRR();

// Whether the main model's log of the year is open (the water-value model opens none), and a
// record written to it when it is.
bool LogAnualAbierto();
void EscribirLogAnual(std::string_view registro);

}  // namespace vorda
