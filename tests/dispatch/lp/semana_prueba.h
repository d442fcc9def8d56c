// Small hand-built weeks for the weekly program's tests: the records that the loading reads, set
// the way the yearly load and the weekly preparation leave them, element by element.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vorda::prueba {

inline constexpr int32_t kSemana = 3;
inline constexpr int32_t kCronica = 2;
inline constexpr int32_t kAnio = 2027;
// The last deficit tranche's cost of every test week: the scale of bonuses and penalties.
inline constexpr float kCTOP = 2.0f;

// A week of the given load blocks (hours; their sum is the hours per step) and zones "Z01",
// "Z02", ...; region r lies in zone r; one deficit tranche of cost kCTOP; nothing else. Demand 0.
void IniciarSemana(const std::vector<int32_t>& horas = {100, 68}, int32_t zonas = 1);
// The zone's demand per block, GW (zone 0 is kept as the sum).
void FijarDemanda(int32_t zona, const std::vector<float>& porBloque);
// Deficit tranches: sizes (fractions; the last becomes 1.001) and costs.
void FijarDeficit(const std::vector<float>& tamanos, const std::vector<float>& costes);
int32_t AgregarRegion(int32_t zona);

// Thermal units. A fuel of type "CN." (tipo 2), "GAS" (1) or none (0) with its energy of the week.
int32_t AgregarCombustible(const std::string& codigo, int32_t tipo, float energia);
// A palier with its available power and imposed power (GW), RTH, XHEUSO and XTHAUX.
int32_t AgregarPalier(int32_t region, float potencia, float rth, float pthimp = 0.0f, float xheuso = 1.0f,
                      float xthaux = 0.0f);
int32_t AgregarCupla(int32_t palier, int32_t combustible, float coste);
// A park after the paliers (all paliers and their cuplas first), with its power per block and its
// own cupla of cost 0.
int32_t AgregarParque(int32_t region, float incerti, const std::vector<float>& potencias);

// An interconnection with its capacity, tranche limits, the week's import and export limits and
// its four costs.
struct Interconexion {
  int32_t region = 1;
  float capacidad = 1.0f;
  float pimmxc = 0.0f, pexmxc = 0.0f;
  float importacion = 0.0f, exportacion = 0.0f;
  float kimc = 0.0f, kims = 0.0f, kexc = 0.0f, kexs = 0.0f;
};
int32_t AgregarInterconexion(const Interconexion& x);
int32_t AgregarLinea(int32_t origen, int32_t fin, float plimax, float xpeli);

// Hydro: a valley, its systems (with the water of the week), storage reservoirs with their bands
// (width, value) and plants. A plant takes its water from `sistema`, sends the turbined water to
// `abajo` and the spilled water to `vertido` (0: out of the network).
int32_t AgregarValle();
int32_t AgregarSistema(float agua);
int32_t AgregarEmbalse(int32_t sistema, const std::vector<std::pair<float, float>>& tramos);
struct Central {
  int32_t sistema = 0, abajo = 0, vertido = 0, region = 1;
  float coeficiente = 1.0f;  // production per unit of water, ke
  float perdida = 0.0f;      // XPEHY
  float base = 0.0f;         // PHYBAS, hm3 per hour
  float maximo = 0.0f;       // largest flow of the week, hm3 per hour
};
int32_t AgregarCentral(const Central& c);
void HacerOtra(int32_t central);                 // one of the NHF plants
void HacerPasada(int32_t central, float poi);    // one of the NHS plants, with its peak share
// A controlled plant (class 2, or 3 for pumping) with its outflow-limit kind and flows.
int32_t HacerControlada(int32_t central, int32_t clase, int32_t tipoLimite = 0, float qmin = 0.0f, float qmax = 0.0f);

// A week with a bit of everything, in two zones and two blocks (100 and 68 hours): a line, an
// interconnection of zone 1, two deficit tranches, a TS entry, three paliers with four cuplas on
// a gas, a coal and a diesel fuel, a park, a region of zone 1 with a requirement, an inter load,
// and a valley of three systems: a storage reservoir of two bands feeding a controlled plant with
// an outflow limit, a run-of-river plant below it and a small plant on a site of its own.
void SemanaCompleta();

// The extra coefficients (row, value) of an arc, in list order.
std::vector<std::pair<int32_t, float>> Coeficientes(int32_t arco);

}  // namespace vorda::prueba
