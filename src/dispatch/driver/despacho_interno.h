// What the dispatch driver and its commitment stages share within one call.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/arreglo.h"
#include "records/corrida.h"
#include "records/renovables.h"

namespace vorda {

// The solver of the weekly program. A test puts a stand-in here; nothing outside the library
// can reach it.
using ResolvedorSemana = void (*)();
extern ResolvedorSemana resolvedorSemana;

namespace despacho {

inline constexpr int32_t kUnidades = 200;  // thermal paliers, then parks
inline constexpr int32_t kBloques = 5;
inline constexpr int32_t kZonas = 25;
inline constexpr int32_t kCuplas = 600;
inline constexpr int32_t kGrupos = 1475;
// Powers at or below this count as zero.
inline constexpr float kCero = 5e-6f;

struct Despacho {
  char Etiqueta = '-';
  // The week's reference peak price, in the units of the duals; 0 at the call's entry.
  float forpi = 0.0f;
  int32_t ZonaMercado = 1;
  // (zone, block): max(0, dual) of the zone's row in the latest solve. Zone 0 (a line end whose
  // sub-system is unknown) has no row and stays 0.
  Arreglo<float, 0, kZonas, 1, kBloques> PrecioZonaBloque;
  // (block, unit): the unit's power in the latest evaluation, GW.
  Arreglo<float, 1, kBloques, 1, kUnidades> PotenciaBloqueUnidad;
  // The group bounds as loaded, which the solver rewrites.
  Arreglo<float, 1, kGrupos> PMGROUCargado;

  // The commitment stages' work: per unit its use of the week, its scaled minimum, its flags
  // (-1 not yet evaluated) and the order of the units.
  Arreglo<float, 1, kUnidades> FactorUsoUnidad;
  Arreglo<float, 1, kUnidades> MinimoEscaladoUnidad;
  Arreglo<int32_t, 1, kUnidades> Clase;      // 1 "11", 2 "10", 0 neither or excluded
  Arreglo<int32_t, 1, kUnidades> Temprana;   // runs in load block 1 or 2
  Arreglo<int32_t, 1, kUnidades> Tardia;     // runs in load block 3 or 4
  Arreglo<int32_t, 1, kUnidades> Candidata;  // still waits for a decision
  Arreglo<int32_t, 1, kUnidades> Orden;
  // The week's first cupla costs as stage 0 found them; the stages put them back from here.
  Arreglo<float, 1, kCuplas> CopiaXCUP1M;
  // The qualifying units' powers of the last stage in load blocks 1 to 4, MW.
  Arreglo<float, 1, 4> SumaPico;
  // The line price spreads are looked at until they have restarted the call once.
  bool RevisarDiferencias = true;
};
extern Despacho estado;

// What follows the stages' work on a solve.
enum class Curso { Cargar, Reiniciar, Salir };
// The stage that the stage counter names, on the latest solve.
Curso EjecutarEtapa();

// Whether the call writes its traces to the main model's year log (never for the preparatory
// pass; only while the log is open).
bool TrazaAnual();
// The value of an arc or group of the latest solve; 0 for the number 0 (no such object).
float Flujo(int32_t arco);
float ValorGrupo(int32_t grupo);
float Horas(int32_t bloque);
float HorasPaso();
inline int32_t Unidades() { return std::min(dimensiones.NTH + datosRenovables.NEO, kUnidades); }
inline int32_t Cuplas() { return std::min(dimensiones.NTC + dimensiones.NPARKMAQ, kCuplas); }
// p0 of a unit: its imposed-power flow spread over the week, GW.
float PotenciaImpuesta(int32_t unidad);
// The unit's power in load block b: its block arc's flow, GW, plus p0.
float PotenciaBloque(int32_t unidad, int32_t bloque, float p0);
// XCUP1M(., week) back from the copy of stage 0, with its year-log line.
void VolverPreciosOriginales();
// The unit's cheapest and second cheapest cupla by their first cost of the week: a cost at or
// below the cheapest so far takes its place (a tie goes to the later cupla) and pushes it to
// second, else one at or below the second takes that place; both start at kCosteSinCupla with
// cupla 0, so a cupla dearer than that is never chosen.
inline constexpr float kCosteSinCupla = 9999999.0f;
void CuplasMasBaratas(int32_t unidad, int32_t& primera, float& coste1, int32_t& segunda, float& coste2);

}  // namespace despacho
}  // namespace vorda
