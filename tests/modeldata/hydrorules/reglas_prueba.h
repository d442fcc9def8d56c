// What the tests of the hydro rules share: a run directory with the run log started, a small
// hydro topology put straight into the hydro record, and the two rule files on their units.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/casos.h"
#include "support/fixture.h"

namespace vorda::prueba {

// A site of the topology: its code, whether it is a storage reservoir, and the code of the plant
// that takes its water (none when empty). Each site with a plant is one hydro system.
struct SitioPrueba {
  std::string codigo;
  bool embalse = false;
  std::string central;
};

class CasoReglas : public EnDirectorioTemporal {
 protected:
  void SetUp() override;
  // Once per test. Sites in order; plants, hydro systems and storage reservoirs numbered in site order.
  static void ArmarHidro(const std::vector<SitioPrueba>& sitios);
  // Writes "calqhy" and "atechopba" and opens them on their units, as the models do.
  static void Archivos(const std::string& calqhy, const std::string& atechopba = "");
  // The run log so far (the log is ended to read it).
  static std::vector<std::string> Log();
};

// The error note of the main model, as the run log holds it.
inline const std::string kNota = " ERROR EN VORDA";

}  // namespace vorda::prueba
