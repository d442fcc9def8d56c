// The main model's energies for the over-cost program, "sctd/internos/sctdGenMWh": its header and
// rows written by the suite's own weekly row writer, the report flag on, as the main model writes
// them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vorda::prueba {

struct FilaEnergia {
  std::string caso;
  int anio = 0;
  int serie = 0;
  std::string tipo;
  std::string id1;
  std::string id2;
  std::string id3;
  std::array<float, 52> semanas{};
};

// The 74 titles, each followed by ';'.
std::string CabeceraGenMWh();
// The header, then one row per entry.
void EscribirGenMWh(const std::vector<FilaEnergia>& filas, const std::string& ruta = "sctd/internos/sctdGenMWh");

}  // namespace vorda::prueba
