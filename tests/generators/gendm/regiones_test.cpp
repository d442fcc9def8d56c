// The region codes of the year's block in "internos\gendm": a record of 3-character fields, 20
// to a line, "SIN" first. The models read it with the same layout, so a line broken elsewhere
// shifts every record after it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "generators/gendm/gendm_interno.h"
#include "generators/gendm/gendm_prueba.h"

namespace vorda {
namespace {

using prueba::CasoGendm;

std::string Codigo(int r) {
  char c[4];
  std::snprintf(c, sizeof c, "R%02d", r);
  return c;
}

TEST_F(CasoGendm, CodigosDeRegionVeintePorLinea) {
  const struct {
    int regiones;
    std::vector<std::string> lineas;  // the record's lines: "SIN", then the codes
  } casos[] = {
      {19, {"SINAAAR02R03R04R05R06R07R08R09R10R11R12R13R14R15R16R17R18R19"}},
      {20, {"SINAAAR02R03R04R05R06R07R08R09R10R11R12R13R14R15R16R17R18R19", "R20"}},
      {21, {"SINAAAR02R03R04R05R06R07R08R09R10R11R12R13R14R15R16R17R18R19", "R20R21"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.regiones) + " regions");
    // The one sector stays in region 1 ("AAA"); the other regions have no demand.
    std::string arg = "NRG = " + std::to_string(c.regiones) + ", ARG = 'AAA'";
    for (int r = 2; r <= c.regiones; ++r) arg += ", '" + Codigo(r) + "'";
    EscribirCasoMinimo(arg);
    ASSERT_EQ(Correr(), 0);

    const auto l = prueba::LineasArchivo("internos/gendm");
    const std::size_t fin = 4 + c.lineas.size();
    ASSERT_GT(l.size(), fin);
    EXPECT_EQ(l[1].substr(0, 13), " " + std::string(12 - std::to_string(c.regiones).size(), ' ') +
                                      std::to_string(c.regiones))
        << "record 2 starts with NRG";
    EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.begin() + static_cast<std::ptrdiff_t>(fin)), c.lineas);

    // What follows, read value after value: the deviations of the regions (0, no sector has a
    // deviation), then 52 weeks x 3 blocks of each region, region 1 first with its block means
    // (hours 24, 16..23 and 1..15 of 0.08 h GW, and day 365 spread over the step hours).
    std::string resto;
    for (std::size_t i = fin; i < l.size(); ++i) resto += l[i] + "\n";
    const auto v = prueba::Valores(resto);
    const std::size_t n = static_cast<std::size_t>(c.regiones);
    ASSERT_EQ(v.size(), n + 52u * 3u * n);
    for (std::size_t r = 0; r < n; ++r) EXPECT_EQ(std::stof(v[r]), 0.0f) << "deviation of region " << r + 1;
    const float reparto = 24.0f / 8736.0f;
    EXPECT_NEAR(std::stof(v[n]), 1.92f + reparto, 2e-6f) << "week 1, block 1 of region 1";
    EXPECT_NEAR(std::stof(v[n + 52]), 1.56f + reparto, 2e-6f) << "week 1, block 2 of region 1";
    EXPECT_NEAR(std::stof(v[n + 104]), 0.64f + reparto, 2e-6f) << "week 1, block 3 of region 1";
    EXPECT_EQ(std::stof(v[n + 156]), 0.0f) << "week 1, block 1 of region 2";
    EXPECT_EQ(std::stof(v.back()), 0.0f) << "week 52, block 3 of the last region";
  }
}

}  // namespace
}  // namespace vorda
