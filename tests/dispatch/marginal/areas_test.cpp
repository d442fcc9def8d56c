// The marginal cost of operation of a solved week: the islands of the week's lines, the price
// areas of equal dual inside an island, and the walk of the cuplas that finds each area's
// marginal cupla. Each zone's cuplas belong to units of their own; with one cupla per zone the
// CMO of a zone is the dearest cupla price of its area.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dispatch/marginal/semana_precios.h"
#include "dispatch/results/costos_marginales.h"
#include "records/costos_marginales.h"
#include "records/termicos.h"

namespace vorda {
namespace {

using namespace prueba;

struct Linea {
  int32_t origen, fin;
  float plimax = 1.0f, directo = 1.0f, inverso = 1.0f;
};

struct Cupla {
  int32_t zona;
  float precio;
  float energia = 1.0f;
  int32_t preq = 1;
};

struct CasoCMO {
  const char* nombre;
  std::vector<double> duales;  // per zone, in the week's one block
  std::vector<Linea> lineas;
  std::vector<Cupla> cuplas;
  std::vector<float> cmo;  // per zone, $/MWh
};

class CuplaMarginal : public EnSemana, public testing::WithParamInterface<CasoCMO> {};

TEST_P(CuplaMarginal, CostoMarginalDeCadaZona) {
  const CasoCMO& c = GetParam();
  const int32_t zonas = static_cast<int32_t>(c.duales.size());
  SemanaPrecios({168}, zonas);
  for (int32_t z = 1; z <= zonas; ++z) DualZona(z, 1, c.duales[static_cast<std::size_t>(z - 1)]);
  for (const Linea& l : c.lineas) LineaPrecio(l.origen, l.fin, l.plimax, l.directo, l.inverso);
  for (const Cupla& k : c.cuplas) {
    const int32_t g = UnidadPrecio(k.zona, 0.0f, 1.0f, {0.5f});
    datosTermicos.PREQ240(g) = k.preq;
    CuplaPrecio(g, k.precio, k.energia);
  }

  CalcularCostosMarginales();

  for (int32_t z = 1; z <= zonas; ++z) EXPECT_NEAR(CMO(z, 1), c.cmo[static_cast<std::size_t>(z - 1)], 2.0e-5f) << "zona " << z;
}

// Eleven zones in a chain with eleven distinct duals, and a twelfth zone on an island of its own.
CasoCMO OnceDualesEnUnaIsla() {
  CasoCMO c{"once_duales_en_una_isla", {}, {}, {}, {}};
  for (int32_t z = 1; z <= 11; ++z) {
    c.duales.push_back(0.01 * z);
    if (z > 1) c.lineas.push_back({z - 1, z});
    const float precio = 0.01f * static_cast<float>(z) - 0.001f;
    c.cuplas.push_back({z, precio});
    c.cmo.push_back(1000.0f * precio);
  }
  c.duales.push_back(0.5);
  c.cuplas.push_back({12, 0.3f});
  c.cmo.push_back(300.0f);
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CuplaMarginal,
    testing::Values(
        // Areas: duals within 0.0005 k$/MWh are one area, its dual the larger.
        CasoCMO{"duales_cercanos_una_area", {0.0400, 0.0404}, {{1, 2}}, {{1, 0.01f}, {2, 0.02f}}, {20.0f, 20.0f}},
        CasoCMO{"duales_lejanos_dos_areas", {0.0400, 0.0406}, {{1, 2}}, {{1, 0.01f}, {2, 0.02f}}, {10.0f, 20.0f}},
        // At or below 0.00001 k$/MWh only equal duals share an area.
        CasoCMO{"duales_pequenos_dos_areas", {0.000005, 0.000006}, {{1, 2}}, {{1, 0.000001f}, {2, 0.000002f}},
                {0.001f, 0.002f}},
        CasoCMO{"negativos_distintos_dos_areas", {-0.0400, -0.0404}, {{1, 2}}, {{1, -0.09f}, {2, -0.08f}},
                {-90.0f, -80.0f}},
        CasoCMO{"negativos_iguales_una_area", {-0.0400, -0.0400}, {{1, 2}}, {{1, -0.09f}, {2, -0.08f}},
                {-80.0f, -80.0f}},
        // The list keeps the first value: 0.0408 is beyond 0.0400 although within 0.0404.
        CasoCMO{"primer_valor_de_la_lista", {0.0400, 0.0404, 0.0408}, {{1, 2}, {2, 3}},
                {{1, 0.01f}, {2, 0.02f}, {3, 0.03f}}, {20.0f, 20.0f, 30.0f}},
        CasoCMO{"zonas_no_contiguas_una_area", {0.0400, 0.0600, 0.0403}, {{1, 2}, {2, 3}},
                {{1, 0.01f}, {2, 0.02f}, {3, 0.03f}}, {30.0f, 20.0f, 30.0f}},
        // Islands: equal duals, but no line open between them.
        CasoCMO{"linea_cerrada_dos_islas", {0.04, 0.04}, {{1, 2, 1.0f, 0.0f, 0.0f}}, {{1, 0.01f}, {2, 0.02f}},
                {10.0f, 20.0f}},
        CasoCMO{"linea_sin_limite_dos_islas", {0.04, 0.04}, {{1, 2, 0.0f}}, {{1, 0.01f}, {2, 0.02f}}, {10.0f, 20.0f}},
        CasoCMO{"sin_linea_dos_islas", {0.04, 0.04}, {}, {{1, 0.01f}, {2, 0.02f}}, {10.0f, 20.0f}},
        CasoCMO{"linea_abierta_en_un_sentido", {0.04, 0.04}, {{1, 2, 1.0f, 0.0f, 0.5f}}, {{1, 0.01f}, {2, 0.02f}},
                {20.0f, 20.0f}},
        CasoCMO{"tres_zonas_dos_islas", {0.04, 0.04, 0.04}, {{1, 2, 1.0f, 0.0f, 0.0f}, {3, 2}},
                {{1, 0.01f}, {2, 0.02f}, {3, 0.03f}}, {10.0f, 30.0f, 30.0f}},
        // An island's eleventh dual and another island's first are two areas.
        OnceDualesEnUnaIsla(),
        // The walk: a cupla dearer than the dual by 1e-7 or less is marginal; one dearer by more
        // stops it; the cuplas of other areas are passed over.
        CasoCMO{"dentro_de_la_tolerancia", {0.05}, {}, {{1, 0.03f}, {1, 0.05000005f}}, {50.00005f}},
        CasoCMO{"fuera_de_la_tolerancia", {0.05}, {}, {{1, 0.03f}, {1, 0.0500003f}}, {30.0f}},
        CasoCMO{"cuplas_de_otra_area", {0.04, 0.06}, {{1, 2}},
                {{1, 0.03f}, {1, 0.05f}, {2, 0.045f}, {2, 0.055f}}, {30.0f, 55.0f}},
        // Cuplas out of the merit order cost 0 in the walk: CMO 0 while the dual is at least
        // -1e-7, -1000 below it or without any cupla.
        CasoCMO{"energia_en_el_umbral", {0.04}, {}, {{1, 0.03f, 0.001f}}, {0.0f}},
        CasoCMO{"unidad_sin_preq", {0.04}, {}, {{1, 0.03f, 1.0f, 0}}, {0.0f}},
        CasoCMO{"no_elegible_y_dual_negativo", {-0.001}, {}, {{1, 0.03f, 0.0f}}, {-1000.0f}},
        CasoCMO{"no_elegible_y_dual_en_la_tolerancia", {-0.00000005}, {}, {{1, 0.03f, 0.0f}}, {0.0f}},
        CasoCMO{"sin_cupla", {0.04}, {}, {}, {-1000.0f}},
        CasoCMO{"elegible_tras_no_elegible", {0.04}, {}, {{1, 0.03f}, {1, 0.02f, 0.0f}}, {30.0f}},
        CasoCMO{"cara_tras_no_elegible", {0.02}, {}, {{1, 0.03f}, {1, 0.05f, 0.0f}}, {0.0f}}),
    [](const testing::TestParamInfo<CasoCMO>& i) { return std::string(i.param.nombre); });

// Every block of the week has its own areas; the CMO is written for every zone and block of the
// week, and for the week and series being simulated only.
TEST_F(EnSemana, CostoMarginalPorBloqueDeLaSemanaYSerie) {
  SemanaPrecios({20, 60, 88}, 2);
  LineaPrecio(1, 2);
  DualZona(1, 1, 0.05);
  DualZona(2, 1, 0.05);
  DualZona(1, 2, 0.03);
  DualZona(2, 2, 0.05);
  DualZona(1, 3, -0.01);
  DualZona(2, 3, 0.02);
  CuplaPrecio(UnidadPrecio(1, 0.0f, 1.0f), 0.025f);
  CuplaPrecio(UnidadPrecio(2, 0.0f, 1.0f), 0.045f);

  CalcularCostosMarginales();

  EXPECT_NEAR(CMO(1, 1), 45.0f, 0.001f);
  EXPECT_NEAR(CMO(2, 1), 45.0f, 0.001f);
  EXPECT_NEAR(CMO(1, 2), 25.0f, 0.001f);
  EXPECT_NEAR(CMO(2, 2), 45.0f, 0.001f);
  EXPECT_EQ(CMO(1, 3), -1000.0f);
  EXPECT_EQ(CMO(2, 3), -1000.0f);
  const CostosMarginales& M = costosMarginales;
  for (int32_t z = 1; z <= 25; ++z) {
    for (int32_t b = 1; b <= 5; ++b) {
      EXPECT_EQ(M.CostoMarginalOperacion(b, z, kSemana, 1), 0.0f);
      EXPECT_EQ(M.CostoMarginalOperacion(b, z, kSemana + 1, kCronica), 0.0f);
      EXPECT_EQ(M.CostoMarginalOperacion(b, z, kSemana, 0), 0.0f);
      if (z > 2 || b > 3) {
        EXPECT_EQ(M.CostoMarginalOperacion(b, z, kSemana, kCronica), 0.0f);
      }
    }
  }
}

}  // namespace
}  // namespace vorda
