// Hand-built solved weeks for the tests of the week's results: the records that the results read,
// set as the yearly load, the weekly preparation and the weekly program leave them, and a solution
// made arc by arc and group by group in problemaLP with its index tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/corrida.h"

namespace vorda::prueba {

inline constexpr int32_t kSemana = 3;
inline constexpr int32_t kCronica = 2;
inline constexpr int32_t kAnio = 2027;
inline constexpr int32_t kUnidadLogAnual = 1400;

// A run of the main model in a fresh directory, with the run log started, the year log open and
// the week kSemana of series kCronica of kAnio under way.
class EnSemanaResultados : public EnCorrida {
 protected:
  void SetUp() override;
  // The year log so far (its unit is closed, so that its file can be read).
  std::vector<std::string> LogAnual();
};

// The week: its load blocks (hours; their sum is the week's hours) and zones "Z01", "Z02" ...;
// region r lies in zone r; no reserve zone, no deficit tranche, no line.
void IniciarSemana(const std::vector<int32_t>& horas, int32_t zonas);
// The zone's demand per block, GW (zone 0 kept as the sum).
void FijarDemanda(int32_t zona, const std::vector<float>& porBloque);
// Reserve zones with their codes; zona(z) of each sub-system (0 for none).
void FijarReservas(const std::vector<std::string>& codigos, const std::vector<int32_t>& zonaDeSubsistema);

// The dual of the zone's demand row in the block (a new row).
void FijarDual(int32_t zona, int32_t bloque, double dual);

// A new arc or group of the solution with its value (and status, bound), numbered on.
int32_t Arco(float valor, int32_t estado = 0, float cota = 0.0f);
int32_t Grupo(float valor, float cota = 0.0f);

// A palier (or, after the paliers, a park) with its RTH, XTHAUX and type index, the values of its
// block arcs (fuel heat) and, when base >= 0, of its base arc.
int32_t AgregarMaquina(int32_t region, float rth, float xthaux, int32_t tipo, const std::vector<float>& bloques,
                       float base = -1.0f);
// A park after the paliers (all paliers and their cuplas first), with its region, type index,
// block arcs and its own cupla on the fuel, whose arc has the given value.
int32_t AgregarParque(int32_t region, int32_t tipo, const std::vector<float>& bloques, int32_t combustible,
                      float valorCupla);
// A fuel with its code, kind (ITCB), heat-to-quantity factor and fuel group.
int32_t AgregarCombustible(const std::string& codigo, int32_t tipo, float wpci, int32_t grupo = 1);
// A cupla of the machine burning the fuel, its arc with the given value.
int32_t AgregarCupla(int32_t maquina, int32_t combustible, float valor);

// Hydro: a plant with its own hydro system, region, production coefficient (CoeficienteSemanal;
// XHYARG 1) and loss fraction; put in one of the three lists.
int32_t AgregarCentral(int32_t region, float coeficiente, float perdida, bool bombeo = false);
void HacerLago(int32_t central);              // one of the NHL plants
void HacerPasada(int32_t central, float poi);  // one of the NHS plants
void HacerOtra(int32_t central);               // one of the NHF plants
// A storage lake with its bands (widths) of the week and the values of their arcs.
int32_t AgregarLago(const std::string& codigo, const std::vector<float>& anchos, const std::vector<float>& valores);
// The plant's site holds the lake, which is the plant's storage reservoir.
void ConectarLago(int32_t central, int32_t lago);

}  // namespace vorda::prueba
