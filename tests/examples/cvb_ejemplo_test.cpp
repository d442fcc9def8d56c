// The example's "cvb": the grid of ALT and MED with its Bellman values, written as the water-value
// model writes its blocks and read back as the main model reads them.
//
// The values: V(t, c1, c2) = B(t) - 240 (a1 + .. + a_c1) - 90 (b1 + .. + b_c2), with
// a_i = 0.0424 - 0.0024 i and b_i = 0.0169 - 0.0009 i (the water of each step of ALT and MED is
// worth a little less than the step below it), B(t) = 500 + 10 (52 - t) in 2028 and
// 1020 + 10 (52 - t) in 2027 (the first year carries the cost of the second). After a change of
// the formula the file is written again by
//   VORDA_CVB_ESCRIBIR=$PWD/examples/basic/cvb build/check/test_examples --gtest_filter='CvbEjemplo.*'
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/textio/unidades.h"
#include "modeldata/stategrid/cvb.h"
#include "modeldata/stategrid/grupo_prueba.h"
#include "modeldata/stategrid/lectura_cvb.h"
#include "records/grilla_estados.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

constexpr int32_t kUnidad = 39;

double Base(int32_t anio, int32_t t) { return (anio == 2028 ? 500.0 : 1020.0) + 10.0 * (52 - t); }
double A(int32_t i) { return 0.0424 - 0.0024 * i; }
double B(int32_t i) { return 0.0169 - 0.0009 * i; }

double Valor(int32_t anio, int32_t t, int32_t c1, int32_t c2) {
  double v = Base(anio, t);
  for (int32_t i = 1; i <= c1; ++i) v -= 240.0 * A(i);
  for (int32_t i = 1; i <= c2; ++i) v -= 90.0 * B(i);
  return v;
}

// The one group: ALT with 10 intervals of 240 hm3, MED with 10 of 90; 121 states, MED's weight 11.
void LlenarGrilla(int32_t anio) {
  grillaEstados = GrillaEstados{};
  LlenarGrupo(1, {10, 10}, {240.0f, 90.0f}, {"ALT", "MED"});
  for (int32_t t = 1; t <= 52; ++t)
    for (int32_t c2 = 0; c2 <= 10; ++c2)
      for (int32_t c1 = 0; c1 <= 10; ++c1)
        valoresBellman.V(t, 1 + c1 + 11 * c2) = static_cast<float>(Valor(anio, t, c1, c2));
}

class CvbEjemplo : public EnDirectorioTemporal {};

TEST_F(CvbEjemplo, ElArchivoDelCasoEsElDelEscritor) {
  ASSERT_EQ(textio::Abrir(kUnidad, "cvb", "unknown", textio::Para::Escribir), 0);
  for (const int32_t anio : {2028, 2027}) {
    LlenarGrilla(anio);
    ASSERT_EQ(EscribirBloqueCvb(kUnidad, anio, 2027, 2028, 1, 52, 1), 0);
  }
  ASSERT_EQ(textio::Cerrar(kUnidad), 0);
  const std::string escrito = LeerArchivo("cvb");
  if (const char* destino = std::getenv("VORDA_CVB_ESCRIBIR")) EscribirArchivo(destino, escrito);
  EXPECT_TRUE(escrito == LeerArchivo(std::string(VORDA_SOURCE_DIR) + "/examples/basic/cvb"))
      << "examples/basic/cvb is not the writer's block of the formula";
}

// By hand: at week 52 of 2028 the empty grid point is worth 500; ALT full alone 500 - 70.08
// (240 x (0.424 - 0.0024 x 55)), MED full alone 500 - 10.755 (90 x (0.169 - 0.0009 x 55)); in
// week 26 of 2027 the point (3, 2) 1280 - 27.072 - 2.799.
TEST_F(CvbEjemplo, ElLectorDelModeloPrincipalHallaCadaAnio) {
  EscribirArchivo("cvb", LeerArchivo(std::string(VORDA_SOURCE_DIR) + "/examples/basic/cvb"));
  ASSERT_EQ(textio::Abrir(kUnidad, "cvb", "old"), 0);
  struct Punto {
    int32_t anio, t, estado;
    float esperado;
  };
  const Punto puntos[] = {
      {2028, 52, 1, 500.0f},           {2028, 52, 11, 429.92f},        {2028, 52, 111, 489.245f},
      {2028, 52, 121, 419.165f},       {2028, 1, 1, 1010.0f},          {2027, 52, 1, 1020.0f},
      {2027, 1, 121, 1449.165f},       {2027, 26, 1 + 3 + 22, 1250.129f},
  };
  for (const int32_t anio : {2027, 2028}) {
    grillaEstados = GrillaEstados{};
    valoresBellman = ValoresBellman{};
    int32_t grupos = 0;
    ASSERT_EQ(LeerBloqueCvb(kUnidad, anio, 0, grupos), 0) << anio;
    EXPECT_EQ(grupos, 1);
    const GrillaEstados& ge = grillaEstados;
    EXPECT_EQ(ge.EmbalsesGrupo(1), 2);
    EXPECT_EQ(ge.CodigoEmbalseGrupo(1, 1), Texto<3>("ALT"));
    EXPECT_EQ(ge.CodigoEmbalseGrupo(2, 1), Texto<3>("MED"));
    EXPECT_EQ(ge.IntervalosEmbalse(1, 1), 10);
    EXPECT_EQ(ge.IntervalosEmbalse(2, 1), 10);
    EXPECT_EQ(ge.PasoVolumenEmbalse(1, 1), 240.0f);
    EXPECT_EQ(ge.PasoVolumenEmbalse(2, 1), 90.0f);
    EXPECT_EQ(ge.EstadosGrupo(1), 121);
    EXPECT_EQ(ge.DesplazamientoGrupo(1), 121);
    EXPECT_EQ(ge.PasoIndiceEmbalse(2, 1), 11);
    EXPECT_EQ(valoresBellman.V(0, 1), 0.0f);  // steps 1 to 52 only
    for (const Punto& p : puntos) {
      if (p.anio != anio) continue;
      EXPECT_NEAR(valoresBellman.V(p.t, p.estado), p.esperado, 1e-3f) << p.anio << " " << p.t << " " << p.estado;
    }
    // Every step and state within the seven digits the file keeps.
    for (int32_t t = 1; t <= 52; ++t)
      for (int32_t c2 = 0; c2 <= 10; ++c2)
        for (int32_t c1 = 0; c1 <= 10; ++c1) {
          const double v = Valor(anio, t, c1, c2);
          ASSERT_NEAR(valoresBellman.V(t, 1 + c1 + 11 * c2), v, 1e-6 * v) << anio << " " << t << " " << c1 << " " << c2;
        }
  }
  textio::Cerrar(kUnidad);
}

}  // namespace
}  // namespace vorda::prueba
