// The loading's own makers and steps, shared by its coupling rows and its network blocks.
//
// Every row, group, vertex, arc and extra coefficient is made through the makers below: they
// number it on from the counts of `controlOrimal` and store it only while it fits its table; the
// first table that the week would overflow is kept, and the loading refuses the week at its end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace vorda::carga {

inline constexpr int32_t kMaxFilas = 285;
inline constexpr int32_t kMaxGrupos = 1475;
inline constexpr int32_t kMaxArcos = 3570;
inline constexpr int32_t kMaxVertices = 507;
inline constexpr int32_t kMaxBloques = 38;
inline constexpr int32_t kMaxCoeficientes = 5205;

// Powers at or below this count as zero; the smallest flow of a hydro arc, hm3 per hour.
inline constexpr float kCeroPotencia = 5e-6f;
inline constexpr float kCaudalMinimo = 3.6e-05f;

// The first table the loading could not hold: its name and its limit.
struct Desborde {
  std::string_view tabla;
  int32_t limite = 0;
};
extern Desborde desborde;

int32_t NuevaFila();
void FijarSecmem(int32_t fila, float valor);
void CerrarFila(int32_t fila);  // IPTGT(fila) := the groups made so far
int32_t NuevoGrupo(float cota, float coste);
int32_t NuevoVertice(float pcum);
// mg1, mg2: block-local vertices, 0 outside the block.
int32_t NuevoArco(float cota, float coste, int32_t mg1, int32_t mg2);
// Appends (arc, row, value) to the list RR, except for row 0 (no such row) and a value of
// magnitude 1e-6 or less.
void AgregarCoeficiente(int32_t arco, int32_t fila, float valor);
// Ends block b with the arcs and vertices made so far.
void CerrarBloque(int32_t bloque);

// a / b, or 0 when b is 0.
inline float Cociente(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// The two tranches of an interconnection's weekly limit W in a block: the first up to its
// maximum and the block's capacity, the second what is left of both.
inline void Tramos(float W, float maximoTramo1, float tope, float& T1, float& T2) {
  T1 = std::min({W, maximoTramo1, tope});
  T2 = std::max(0.0f, std::min(W - T1, tope - maximoTramo1));
}

// The scale of every bonus and penalty: the cost of the last deficit tranche.
float CTOP();

// The coupling rows and their groups, then the network blocks and their arcs.
void CargarFilas();
void CargarBloques();

}  // namespace vorda::carga
