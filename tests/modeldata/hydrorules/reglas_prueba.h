// What the tests of the hydro rules share: a run directory with the run log started, a small
// hydro topology put straight into the hydro record, and the two rule files on their units.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// The name of a case of a table of cases, for the test's own name.
struct NombreDeCaso {
  template <class C>
  std::string operator()(const testing::TestParamInfo<C>& i) const {
    return i.param.nombre;
  }
};

// The error note of the main model, as the run log holds it.
inline const std::string kNota = " ERROR EN VORDA";

}  // namespace vorda::prueba

namespace vorda {
namespace {

// The tables of cases of these tests show each case by its name.
template <class C>
  requires requires(const C& c) { c.nombre; }
void PrintTo(const C& c, std::ostream* os) {
  *os << c.nombre;
}

}  // namespace
}  // namespace vorda
