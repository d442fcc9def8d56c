// Shared pieces of GENDM's tests: a run directory with the working folders, and the call of the
// program through its exported entry.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/corrida.h"

namespace vorda::prueba {

// A fresh directory with the chain's working folders, the run log started and the console captured.
class CasoGendm : public EnCorrida {
 protected:
  // Copies examples/basic (its demand inputs) into the directory.
  void CopiarEjemplo();
  // Copies tests/generators/gendm/data/<carpeta> into the directory, over what is there.
  void CopiarFixture(const std::string& carpeta);
  // GENDM through the exported entry, as a host calls it.
  int32_t Correr(int32_t caso = 7);
  // A one-region, one-sector case worked by hand: sector "S1" of region "AAA", one season, one
  // day type, hour h of every day given as h (so 0.08 h GW once the year's 8760 GWh are spread),
  // 52 weeks of three blocks of 7, 56 and 105 hours. `extra` goes at the end of PGENDM (a later
  // item overrides an earlier one), `pvordaExtra` at the end of PVORDA.
  void EscribirCasoMinimo(const std::string& extra = "", const std::string& pvordaExtra = "");
};

// The values of a free-form file, in order, as the models' reader takes them.
std::vector<std::string> Valores(const std::string& texto);

}  // namespace vorda::prueba
