// Hand-built solved weeks for the tests of the week's prices: the duals of the demand rows, the
// units with their weekly costs and powers, their cuplas with prices and energies, as the yearly
// load, the weekly preparation, the dispatch and the result extraction leave them, set element
// by element on top of the weekly program's test weeks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dispatch/lp/fixture_semana.h"
#include "dispatch/lp/semana_prueba.h"

namespace vorda::prueba {

// A week of the given blocks (hours) and zones "Z01", "Z02", ... (region r in zone r) with the
// line factors at 1, no deficit power: market "Z01", FCMCMT 1.08, FHRVP 3.8, KLIM 10 (no cap),
// HRPMINPI 0 and K240IMP 0; one fuel "CAR" for the cuplas that name none. Every dual is 0.
void SemanaPrecios(const std::vector<int32_t>& horas, int32_t zonas);

// The dual of the zone's demand row in the block, with the base prices that the extraction
// derives from it: CostoMarginalSubsistema the dual (0 when negative) and PrecioPN 1000 times it.
void DualZona(int32_t zona, int32_t bloque, double dual);
// The same dual in every block of the week.
void DualZonaSemana(int32_t zona, double dual);

// A unit (palier) of the zone with its weekly cost, its power of the week (PotenciaDisponible and
// DisponibilidadPrevia), its net power in each block and its RTH; PREQ240 1, no peak price.
int32_t UnidadPrecio(int32_t zona, float costo, float potencia, const std::vector<float>& bloques = {},
                     float rth = 1.0f);
// A cupla of the unit with its price (PrecioCupla), its energy of the week and its second price.
int32_t CuplaPrecio(int32_t unidad, float precio, float energia = 1.0f, float alterno = 0.0f, int32_t combustible = 1);

// A line between two zones with its limit, its two factors and its two price couplings.
int32_t LineaPrecio(int32_t origen, int32_t fin, float plimax = 1.0f, float directo = 1.0f, float inverso = 1.0f,
                    float acopleDirecto = 0.0f, float acopleInverso = 0.0f);

// The prices of the week kSemana, series kCronica.
float CMO(int32_t zona, int32_t bloque);
float PG(int32_t zona, int32_t bloque);
float PGLIM(int32_t zona, int32_t bloque);
float PB(int32_t zona, int32_t bloque);

}  // namespace vorda::prueba
