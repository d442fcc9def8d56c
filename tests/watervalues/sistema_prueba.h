// Small hydro systems built by hand for the water-value model's tests: sites, inflow points,
// lakes, plants and valleys set straight into the hydro record, the run's counts and the
// solver's limits as the run-parameter reader leaves them, in a fresh directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "watervalues/registros_tavir.h"

namespace vorda::prueba {

struct Central {
  const char* codigo;
  int32_t toma;             // inflow point it takes its water from
  int32_t turbinado = 0;    // inflow point of the turbined water, 0 out of the system
  int32_t vertido = 0;      // inflow point of the spill
  float caudalMaximo = 1.0f;  // PHYMAX as stored, hm3 per hour
  float caudalMinimo = 0.0f;  // PHYBAS as stored
  float zhy = 1.0f;
  int32_t tipo = 2;
};

class SistemaTavir : public EnDirectorioTemporal {
 protected:
  void SetUp() override;

 public:

  // Site s with its code, NSK and its inflow series (position s of the inflow table).
  static void Sitio(int32_t s, const char* codigo, int32_t nsk = 0);
  // Inflow point i on site s, with its lake (0 none) and the point downstream (0 none).
  static void Punto(int32_t i, int32_t sitio, int32_t lago = 0, int32_t abajo = 0);
  static void Lago(int32_t l, int32_t sitio, float volumenMaximo);
  // Plant p (the plant associated with its intake point), with one available turbine in every
  // step and a large turbine power and flow.
  static void Planta(int32_t p, const Central& c);
  // The next valley, its points and plants in order, and its group (0 none).
  static void Valle(const std::vector<int32_t>& puntos, const std::vector<int32_t>& centrales, int32_t grupo = 0);
  // Natural inflow of site s at step k in chronicle z, hm3 per hour.
  static void Aporte(int32_t s, int32_t k, int32_t z, float q);
  // Steps of the year and chronicles.
  static void Horizonte(int32_t pasos, int32_t cronicas);
  // The thermal curve of every step: 20 tranches of `energia`, tranche g at cost g.
  static void CurvaLineal(float energia = 1.0f);
  // One class holding every chronicle, or the given fractions and counts.
  static void Clases(const std::vector<double>& fracciones, const std::vector<int32_t>& cronicas);

  // The one-lake valley worked by hand: site "LAG" with NSK 2 and 20 hm3 (DV 10), its inflow
  // point with the lake and plant "CEN" (coefficient 1, up to 1 hm3 per hour), group 1, the grid
  // built; the values at the end of every step 36, 11 and 0 for the lake at 0, 10 and 20 hm3.
  static void ValleUnLago();

  // What f writes on standard output.
  static std::string Salida(const std::function<void()>& f);
  // The run log as written so far (logging ends).
  static std::string RegistroLog();
};

}  // namespace vorda::prueba
