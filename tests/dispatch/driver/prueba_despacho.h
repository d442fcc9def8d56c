// What the dispatch driver's tests share: a stand-in for the solver that follows a script of
// failures and writes the solution a test chooses, and small weeks to dispatch.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vorda::prueba {

// What the stand-in saw at each of its calls.
struct LlamadaSolver {
  int32_t nivel;      // EstadoOrimal as the call found it
  int32_t etapa;      // the stage counter
  bool conteoArcos;   // the second arc count was set to the arc count
  float xheuso1;      // XHEUSO of unit 1 as the loading left it
  float coste1;       // XCUP1M of cupla 1 in the week
};

struct GuionSolver {
  // Per call: true for a solve that succeeds (calls beyond the list succeed).
  std::vector<bool> exitos;
  // Writes the solution of a successful call; nothing when empty.
  std::function<void()> solucion;
  // Solves with the real solver instead (after the script's failures).
  bool resolverDeVerdad = false;
  // Called at every call before anything else, for what a test wants to see of the program.
  std::function<void()> observar;
  std::vector<LlamadaSolver> llamadas;
};
extern GuionSolver guion;

// Puts the stand-in in the dispatch's place; it fails a solve as the solver does (99).
void UsarSustituto();

// One zone "Z01" of two blocks (100 and 68 hours) with demand 0.2 and 0.1 GW, one deficit
// tranche, and palier 1: 0.5 GW, RTH 2, an imposed power of 0.1 GW, XHEUSO 0.6, one cupla on a
// fuel without vertex at 0.04. Its loading rewrites XHEUSO to (0.6 x 0.5 - 0.1) / (0.5 - 0.1).
void SemanaSencilla(int32_t zonas = 1);
inline constexpr float kXheusoCargado = 0.5f;

// Lines of a debug unit's default file, the unit closed first.
std::vector<std::string> LineasUnidad(int32_t unidad);

// The free-form record of a text and an integer: the blank, the text, the integer in 12 columns.
std::string TextoEntero(const std::string& texto, int32_t valor);

}  // namespace vorda::prueba
