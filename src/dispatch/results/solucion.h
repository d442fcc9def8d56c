// What the result steps of a solved week share: the solution's values read through the index
// tables (an object that was not made reads as 0), the zones of machines and plants, and the
// quantities that the week's extraction, the balance table and the reserve passes compute alike.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda::resultados {

inline constexpr int32_t kMaxArcos = 3570;
inline constexpr int32_t kMaxGrupos = 1475;
inline constexpr int32_t kMaxFilas = 285;

// The value, bound and status of an arc, and the value and bound of a group; 0 for an object
// number outside the program's tables (0 is "not made").
float ValorArco(int32_t arco);
float CotaArco(int32_t arco);
int32_t EstadoArco(int32_t arco);
float ValorGrupo(int32_t grupo);
float CotaGrupo(int32_t grupo);
// The dual of a coupling row, as a 4-byte real; 0 for no row.
float DualFila(int32_t fila);

// a / b, or 0 when b is 0: hours, RTH and heat factors that the input leaves at 0.
inline float Cociente(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// Hours of load block b of the week record, and the hours of the week (of the demand data).
float Horas(int32_t b);
float HorasSemana();

// Counts of the week as the tables can hold them.
int32_t BloquesDeSemana();   // NumBloques
int32_t BloquesDemanda();    // NPO of the demand data
int32_t ZonasDeSemana();     // NumZonas
int32_t Maquinas();          // thermal paliers and parks
int32_t Cuplas();            // thermal cuplas and those of the parks
int32_t CuplasTermicas();    // NTC
int32_t Centrales();         // NHY
int32_t Lagos();             // NSL

// The site of a plant's hydro system and the storage lake of that site; 0 for none.
int32_t SitioDeCentral(int32_t p);
int32_t LagoDeCentral(int32_t p);

// The reserve zone of a region's sub-system, and so of a machine and a hydro plant; 0 for none.
int32_t ZonaReservaRegion(int32_t region);
int32_t ZonaReservaMaquina(int32_t m);
int32_t ZonaReservaCentral(int32_t p);

// Adds to destino(w, type, zone) the net power in load block 1 of every machine of a type
// located in a reserve zone, from the current solution.
void SumarPotenciaTipoZona(Arreglo<float, 1, 52, 1, 5, 1, 25>& destino, int32_t w);

// The turbined flow of each plant of the three plant lists in each load block of the week, from
// the current solution, into CaudalCentralBloque; the other plants keep theirs.
void CalcularCaudalesListas();

// The product of a plant's two production coefficients (power per unit of flow).
float CoeficienteCentral(int32_t p);

// The sum of the values of the band arcs of storage lake k: its volume at the week's end.
float VolumenLagoSolucion(int32_t k);

}  // namespace vorda::resultados
