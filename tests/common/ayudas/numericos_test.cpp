#include "common/numericos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "common/consola.h"
#include "con_registro.h"
#include "records/demanda.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"

namespace vorda {
namespace {

using Lineas = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Index sort

std::vector<int32_t> Ordenar(const std::vector<float>& clave, int32_t primero, int32_t n, int32_t relleno = -7) {
  std::vector<int32_t> perm(clave.size(), relleno);
  OrdenarIndices(clave, perm, primero, n);
  return perm;
}

TEST(OrdenarIndices, DecreasingKeysEqualKeysInIncreasingIndexOrder) {
  struct {
    const char* nombre;
    std::vector<float> clave;
    int32_t primero, n;
    std::vector<int32_t> perm;
  } casos[] = {
      {"the four keys", {5, 7, 5, 9}, 1, 4, {4, 2, 1, 3}},
      {"increasing keys reversed", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 10, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
      {"already decreasing", {9, 8, 7}, 1, 3, {1, 2, 3}},
      {"all equal keep their order", {2, 2, 2, 2, 2}, 1, 5, {1, 2, 3, 4, 5}},
      // Eleven keys: the runs of the merge are uneven and ties cross their boundaries.
      {"ties across uneven runs", {3, 1, 3, 2, 3, 1, 2, 3, 1, 2, 3}, 1, 11, {1, 3, 5, 8, 11, 4, 7, 10, 2, 6, 9}},
      {"negative keys", {-1, -3, 0, -2}, 1, 4, {3, 1, 4, 2}},
      // From a later first position: only that range is set; the keys are read at the indices.
      {"a range inside the list", {100, 1, 4, 4, 9, 0, 50}, 2, 5, {-7, 5, 3, 4, 2, 6, -7}},
      {"one element", {3, 8}, 2, 1, {-7, 2}},
      {"no element", {3, 8}, 1, 0, {-7, -7}},
      {"a range past the end is left alone", {3, 8}, 2, 2, {-7, -7}},
      {"a first position of 0 is left alone", {3, 8}, 0, 2, {-7, -7}},
  };
  for (const auto& c : casos) EXPECT_EQ(Ordenar(c.clave, c.primero, c.n), c.perm) << c.nombre;
}

// The stable decreasing order as a plain definition: an index comes before another when its
// key is larger, or equal with a smaller index.
std::vector<int32_t> OrdenEsperado(const std::vector<float>& clave) {
  std::vector<int32_t> v(clave.size());
  std::iota(v.begin(), v.end(), 1);
  std::sort(v.begin(), v.end(), [&](int32_t a, int32_t b) {
    const float ka = clave[a - 1], kb = clave[b - 1];
    return ka > kb || (ka == kb && a < b);
  });
  return v;
}

TEST(OrdenarIndices, AWholeLeapYearOfHoursAndLongerListsInOneCall) {
  for (const std::size_t n : {std::size_t{8784}, std::size_t{20000}}) {
    // A daily load shape with many equal hours, so ties are everywhere.
    std::vector<float> clave(n);
    for (std::size_t i = 0; i < n; ++i) clave[i] = static_cast<float>((i * 7) % 24) + ((i / 24) % 3 == 0 ? 0.5f : 0.0f);
    EXPECT_EQ(Ordenar(clave, 1, static_cast<int32_t>(n)), OrdenEsperado(clave)) << n;
  }
}

TEST(OrdenarIndices, TheWeeksOfAYearSortedOneByOne) {
  // Each week's 168 positions are sorted in place, as the demand generator does; the other
  // weeks keep what the earlier calls left.
  std::vector<float> clave(8784);
  for (std::size_t i = 0; i < clave.size(); ++i) clave[i] = static_cast<float>((i * 37) % 101);
  std::vector<int32_t> perm(8784, 0);
  for (int32_t w = 1; w <= 52; ++w) OrdenarIndices(clave, perm, (w - 1) * 168 + 1, 168);
  for (int32_t w = 1; w <= 52; ++w) {
    const int32_t p = (w - 1) * 168 + 1;
    std::vector<float> semana(clave.begin() + (p - 1), clave.begin() + (p - 1) + 168);
    std::vector<int32_t> esperado = OrdenEsperado(semana);
    for (auto& e : esperado) e += p - 1;
    EXPECT_EQ(std::vector<int32_t>(perm.begin() + (p - 1), perm.begin() + (p - 1) + 168), esperado) << w;
  }
  EXPECT_TRUE(std::all_of(perm.begin() + 52 * 168, perm.end(), [](int32_t x) { return x == 0; }));
}

// ---------------------------------------------------------------------------------------------
// Level/volume conversion

// Sites PIE, CHO, PBA, CHO again and XYZ. CHO has the points (100 m, 1000 hm3), (110, 2000),
// (120, 4000); the second CHO another table that must never be used; PBA no points; XYZ a count
// above the tables' 100 points.
class CotaVolumen : public prueba::ConRegistro {
 protected:
  void SetUp() override {
    ConRegistro::SetUp();
    NumeroPrograma = 5;
    datosHidro.NSH = 5;
    datosHidro.ASH(1) = "PIE";
    datosHidro.ASH(2) = "CHO";
    datosHidro.ASH(3) = "PBA";
    datosHidro.ASH(4) = "CHO";
    datosHidro.ASH(5) = "XYZ";
    Puntos(1, {500, 600}, {10, 20});
    Puntos(2, {100, 110, 120}, {1000, 2000, 4000});
    Puntos(4, {0, 1}, {0, 1});
    tablaCotaVolumen.Cotas(0, 5) = 120.0f;
  }
  static void Puntos(int s, std::vector<float> cotas, std::vector<float> volumenes) {
    tablaCotaVolumen.Cotas(0, s) = static_cast<float>(cotas.size());
    tablaCotaVolumen.Volumenes(0, s) = static_cast<float>(cotas.size());
    for (std::size_t k = 0; k < cotas.size(); ++k) {
      tablaCotaVolumen.Cotas(static_cast<int>(k) + 1, s) = cotas[k];
      tablaCotaVolumen.Volumenes(static_cast<int>(k) + 1, s) = volumenes[k];
    }
  }
};

TEST_F(CotaVolumen, PiecewiseLinearClampedAtBothEnds) {
  struct {
    const char* modo;
    float dado, esperado;
  } casos[] = {
      {"COV", 90.0f, 1000.0f},   // below the first point
      {"COV", 100.0f, 1000.0f},  // on the first point
      {"COV", 105.0f, 1500.0f},
      {"COV", 110.0f, 2000.0f},  // on an inner point
      {"COV", 115.0f, 3000.0f},
      {"COV", 120.0f, 4000.0f},  // on the last point
      {"COV", 130.0f, 4000.0f},  // above it: no extrapolation
      {"VOC", 500.0f, 100.0f},
      {"VOC", 1000.0f, 100.0f},
      {"VOC", 1500.0f, 105.0f},
      {"VOC", 2000.0f, 110.0f},
      {"VOC", 3000.0f, 115.0f},
      {"VOC", 4000.0f, 120.0f},
      {"VOC", 9000.0f, 120.0f},
  };
  for (const auto& c : casos) {
    const bool cov = std::string(c.modo) == "COV";
    float cota = cov ? c.dado : -1.0f;
    float volumen = cov ? -1.0f : c.dado;
    ConvertirVolumenCota(cota, volumen, "CHO", c.modo);
    // The argument converted from is left as it was.
    EXPECT_FLOAT_EQ(cov ? volumen : cota, c.esperado) << c.modo << " " << c.dado;
    EXPECT_EQ(cov ? cota : volumen, c.dado) << c.modo << " " << c.dado;

    // One variable for both, as the reports pass it: the conversion is done in place.
    float v = c.dado;
    ConvertirVolumenCota(v, v, "CHO", c.modo);
    EXPECT_FLOAT_EQ(v, c.esperado) << "in place " << c.modo << " " << c.dado;
  }

  // Another site's table, found by its code.
  float cota = 550.0f, volumen = 0.0f;
  ConvertirVolumenCota(cota, volumen, "PIE", "COV");
  EXPECT_FLOAT_EQ(volumen, 15.0f);

  // Any other mode writes nothing, and says nothing.
  cota = 105.0f;
  volumen = 7.0f;
  ConvertirVolumenCota(cota, volumen, "CHO", "voc");
  ConvertirVolumenCota(cota, volumen, "CHO", "XXX");
  EXPECT_EQ(cota, 105.0f);
  EXPECT_EQ(volumen, 7.0f);

  EXPECT_TRUE(LineasRegistro().empty());
}

TEST_F(CotaVolumen, ANaNArgumentGivesNaN) {
  float v = std::numeric_limits<float>::quiet_NaN();
  ConvertirVolumenCota(v, v, "CHO", "VOC");
  EXPECT_TRUE(std::isnan(v));
}

TEST_F(CotaVolumen, SitesWithoutAUsableTableWriteNothingAndAreReportedOncePerCode) {
  for (int vez = 0; vez < 3; ++vez) {
    for (const char* codigo : {"ZZZ", "PBA", "XYZ", "YYY"}) {
      for (const char* modo : {"COV", "VOC"}) {
        float cota = 105.0f, volumen = 7.0f;
        ConvertirVolumenCota(cota, volumen, codigo, modo);
        EXPECT_EQ(cota, 105.0f) << codigo;
        EXPECT_EQ(volumen, 7.0f) << codigo;
      }
    }
  }
  OlvidarAvisosCotaVolumen();  // a new run reports again
  float cota = 0.0f, volumen = 0.0f;
  ConvertirVolumenCota(cota, volumen, "ZZZ", "COV");

  EXPECT_EQ(LineasRegistro(), (Lineas{
                                  " Tabla cota-volumen: sitio desconocido ZZZ",
                                  " ERROR EN VORDA",
                                  " Tabla cota-volumen: sitio PBA sin puntos",
                                  " ERROR EN VORDA",
                                  " Tabla cota-volumen: sitio XYZ con m\xE1s de 100 puntos:         120",
                                  " ERROR EN VORDA",
                                  " Tabla cota-volumen: sitio desconocido YYY",
                                  " ERROR EN VORDA",
                                  " Tabla cota-volumen: sitio desconocido ZZZ",
                                  " ERROR EN VORDA",
                              }));
}

TEST_F(CotaVolumen, ASiteCountAboveTheTablesIsSearchedOnlyWithinThem) {
  datosHidro.NSH = 50;
  float cota = 105.0f, volumen = 0.0f;
  ConvertirVolumenCota(cota, volumen, "CHO", "COV");
  EXPECT_FLOAT_EQ(volumen, 1500.0f);
  ConvertirVolumenCota(cota, volumen, "QQQ", "COV");
  EXPECT_FLOAT_EQ(volumen, 1500.0f);
  EXPECT_EQ(LineasRegistro(), (Lineas{" Tabla cota-volumen: sitio desconocido QQQ", " ERROR EN VORDA"}));
}

// ---------------------------------------------------------------------------------------------
// Peak shaving over the load blocks

// Three blocks of 10, 20 and 30 hours with loads 100, 60 and 20 MW: a week of 2800 MWh.
class Bloques : public ::testing::Test {
 protected:
  void SetUp() override {
    datosDemanda.NPO = 3;
    datosDemanda.NHE(1) = 10;
    datosDemanda.NHE(2) = 20;
    datosDemanda.NHE(3) = 30;
  }
  struct Resultado {
    std::vector<float> x;
    float r;
  };
  static Resultado Repartir(std::vector<float> niveles, float energia, std::vector<float> topes) {
    Resultado res{std::vector<float>(niveles.size(), -1.0f), -1.0f};
    RepartirEnergiaBloques(niveles, energia, topes, res.x, res.r);
    return res;
  }
};

TEST_F(Bloques, EnergyPlacedFromTheTopDown) {
  const float sinTope = 1000.0f;
  struct {
    const char* nombre;
    std::vector<float> niveles;
    float energia;
    std::vector<float> topes;
    std::vector<float> x;
    float r;
  } casos[] = {
      {"more than the week: every block at its load", {100, 60, 20}, 3000, {sinTope, sinTope, sinTope}, {100, 60, 20}, 200},
      {"more than the week: min of load and cap", {100, 60, 20}, 3000, {80, sinTope, 10}, {80, 60, 10}, 700},
      {"exactly the week", {100, 60, 20}, 2800, {sinTope, sinTope, sinTope}, {100, 60, 20}, 0},
      {"too little to place", {100, 60, 20}, 0.0005f, {sinTope, sinTope, sinTope}, {0, 0, 0}, 0.0005f},
      {"within the top layer", {100, 60, 20}, 200, {sinTope, sinTope, sinTope}, {20, 0, 0}, 0},
      {"down to the second layer", {100, 60, 20}, 1000, {sinTope, sinTope, sinTope}, {60, 20, 0}, 0},
      {"into the last layer", {100, 60, 20}, 2000, {sinTope, sinTope, sinTope}, {260.0f / 3, 140.0f / 3, 20.0f / 3}, 0},
      {"two blocks at one level", {60, 60, 20}, 600, {sinTope, sinTope, sinTope}, {20, 20, 0}, 0},
      // Block 1 reaches its cap of 50 in the second layer: it is charged its last 10 MW and the
      // layer goes on with block 2 alone.
      {"the top block reaches its cap", {100, 60, 20}, 1000, {50, sinTope, sinTope}, {50, 25, 0}, 0},
  };
  for (const auto& c : casos) {
    const Resultado res = Repartir(c.niveles, c.energia, c.topes);
    ASSERT_EQ(res.x.size(), c.x.size());
    for (std::size_t b = 0; b < c.x.size(); ++b) EXPECT_NEAR(res.x[b], c.x[b], 1e-3f) << c.nombre << " block " << b + 1;
    EXPECT_NEAR(res.r, c.r, 1e-2f) << c.nombre;
  }
}

TEST_F(Bloques, ALowerBlockReachingItsCapFirstKeepsTheEnergyBalance) {
  // Block 2's cap of 10 MW is met in the second layer while block 1 still has room: block 2 is
  // charged 10 MW x 20 h, and block 1 alone takes the rest of the layer.
  const Resultado res = Repartir({100, 60, 20}, 1000, {1000, 10, 1000});
  EXPECT_NEAR(res.x[0], 80.0f, 1e-3f);
  EXPECT_NEAR(res.x[1], 10.0f, 1e-3f);
  EXPECT_NEAR(res.x[2], 0.0f, 1e-3f);
  EXPECT_NEAR(res.r, 0.0f, 1e-2f);
  EXPECT_NEAR(10 * res.x[0] + 20 * res.x[1] + 30 * res.x[2] + res.r, 1000.0f, 1e-2f);
}

TEST_F(Bloques, OnlyTheBlocksOfTheDemandDataAreTouched) {
  datosDemanda.NPO = 2;
  Resultado res = Repartir({100, 60, 20}, 5000, {1000, 1000, 1000});
  EXPECT_EQ(res.x, (std::vector<float>{100, 60, -1}));
  EXPECT_NEAR(res.r, 5000.0f - 2200.0f, 1e-2f);

  datosDemanda.NPO = 0;
  res = Repartir({100, 60, 20}, 5000, {1000, 1000, 1000});
  EXPECT_EQ(res.x, (std::vector<float>{-1, -1, -1}));
  EXPECT_EQ(res.r, 5000.0f);

  // More blocks than the caller's tables hold: only those the tables hold.
  datosDemanda.NPO = 5;
  res = Repartir({100, 60}, 5000, {1000, 1000});
  EXPECT_EQ(res.x, (std::vector<float>{100, 60}));
  EXPECT_NEAR(res.r, 5000.0f - 2200.0f, 1e-2f);
}

}  // namespace
}  // namespace vorda
