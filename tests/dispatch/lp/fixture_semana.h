// A test of the weekly program in a run: a fresh directory, the run log started, the console
// captured, and the main model's year log open on its unit.
#pragma once

#include <string>
#include <vector>

#include "support/corrida.h"

namespace vorda::prueba {

inline constexpr int32_t kUnidadLogAnualPrueba = 1400;

class EnSemana : public EnCorrida {
 protected:
  void SetUp() override;
  // The year log so far (its unit is closed, so that its file can be read).
  std::vector<std::string> LogAnual();
};

}  // namespace vorda::prueba
