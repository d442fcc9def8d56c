// The Bellman recursion of a reservoir group, on the one-lake valley worked by hand: with 20
// tranches of 1 at costs 1..20 and end values 36, 11, 0 (water values 2.5 and 1.1 per hm3),
// 10.5 hm3 of inflow give, from 0, 10 and 20 hm3, thermal costs 50, 3, 1 and end volumes 0, 2.5
// and 11.5; 21 hm3 give 3, 1, 0 and end volumes 3, 12, 20.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "solver/orimal.h"
#include "watervalues/bellman.h"
#include "watervalues/grilla_tavir.h"
#include "watervalues/problema_valles.h"
#include "watervalues/sistema_prueba.h"

namespace vorda::prueba {
namespace {

using Bellman = SistemaTavir;

std::vector<float> Valores(int32_t k, int32_t desde, int32_t hasta) {
  std::vector<float> v;
  for (int32_t s = desde; s <= hasta; ++s) v.push_back(valoresBellman.V(k, s));
  return v;
}

void EsperarCerca(const std::vector<float>& real, const std::vector<float>& esperado, float tolerancia = 2e-4f) {
  ASSERT_EQ(real.size(), esperado.size());
  for (std::size_t i = 0; i < real.size(); ++i) EXPECT_NEAR(real[i], esperado[i], tolerancia) << i;
}

int32_t resoluciones = 0;
void ContarYResolver() {
  ++resoluciones;
  ORIMAL();
}
void Abandonar() {
  ++resoluciones;
  estadoOrimal.EstadoOrimal = 99;
}

TEST_F(Bellman, UnaClase) {
  ValleUnLago();
  Aporte(1, 1, 1, 0.0625f);
  ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1), 0);
  // 50 + 36, 3 + (0.75 x 36 + 0.25 x 11), 1 + 0.85 x 11, relative to the last.
  EsperarCerca(Valores(0, 1, 3), {86.0f - 10.35f, 32.75f - 10.35f, 0.0f});
  EXPECT_EQ(SemanaActual, 0);
}

TEST_F(Bellman, FraccionesDeLasClases) {
  ValleUnLago();
  Horizonte(1, 2);
  Aporte(1, 1, 1, 0.0625f);
  Aporte(1, 1, 2, 0.125f);
  Clases({0.3, 0.7}, {1, 1});
  ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1), 0);
  // Class 1 is the drier chronicle 1; from 20 hm3 chronicle 2 ends on the top grid point (f 0).
  const float ultimo = 0.3f * 10.35f + 0.7f * 0.0f;
  EsperarCerca(Valores(0, 1, 3), {0.3f * 86.0f + 0.7f * 31.5f - ultimo, 0.3f * 32.75f + 0.7f * 9.8f - ultimo, 0.0f});
}

TEST_F(Bellman, CadaPasoDejaElUltimoEstadoEnCero) {
  ValleUnLago();
  Horizonte(2, 1);
  for (int32_t k = 1; k <= 2; ++k) Aporte(1, k, 1, 0.0625f);
  ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1), 0);
  EsperarCerca(Valores(1, 1, 3), {75.65f, 22.4f, 0.0f});
  EXPECT_EQ(valoresBellman.V(0, 3), 0.0f);
  EXPECT_GT(valoresBellman.V(0, 1), valoresBellman.V(0, 2));
  EXPECT_GT(valoresBellman.V(0, 2), 0.0f);
}

struct CasoTope {
  const char* nombre;
  bool conSerie;       // whether the lake has a weekly maximum volume
  float maximo;        // its value, hm3
  int32_t resueltos;   // problems solved over the 6 states
};

class TopeSemanal : public SistemaTavir, public testing::WithParamInterface<CasoTope> {};

TEST_P(TopeSemanal, LosEstadosSobreElTopeCopianSinResolver) {
  Sitio(1, "LAG", 5);
  Punto(1, 1, 1);
  Lago(1, 1, 50.0f);
  Planta(1, {"CEN", 1});
  Valle({1}, {1}, 1);
  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  for (int32_t s = 1; s <= 6; ++s) valoresBellman.V(1, s) = 5.0f * static_cast<float>((6 - s) * (6 - s));
  Aporte(1, 1, 1, 0.0625f);
  if (GetParam().conSerie) {
    datosHidro.IENVSL(1) = 1;
    datosHidro.VSLSEM(1, 1) = GetParam().maximo;
  }
  solverProblemaValles = &ContarYResolver;
  ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1), 0);
  EXPECT_EQ(resoluciones, GetParam().resueltos);
  if (GetParam().resueltos == 4) {
    EXPECT_EQ(valoresBellman.V(0, 5), valoresBellman.V(0, 4));
    EXPECT_EQ(valoresBellman.V(0, 6), valoresBellman.V(0, 4));
    EXPECT_EQ(valoresBellman.V(0, 6), 0.0f);
  }
  if (GetParam().resueltos > 1) {
    EXPECT_GT(valoresBellman.V(0, 1), valoresBellman.V(0, 2));
  }
}

INSTANTIATE_TEST_SUITE_P(Casos, TopeSemanal,
                         testing::Values(CasoTope{"DosYMedioDV", true, 25.0f, 4}, CasoTope{"DosDV", true, 20.0f, 4},
                                         CasoTope{"SinSerie", false, 0.0f, 6},
                                         // Below -1 x DV the quotient plus one truncates below 0: the
                                         // reservoir starts empty, still inside its grid.
                                         CasoTope{"MaximoNegativo", true, -25.0f, 1}),
                         [](const testing::TestParamInfo<CasoTope>& i) { return std::string(i.param.nombre); });

// Point 1 of the group's valley flows into point 2 of an empty second valley, whose natural
// inflow is 0: every class reports its negative incremental inflow with its last chronicle.
TEST_F(Bellman, EmpatesDeWPorNumeroDeCronica) {
  ValleUnLago();
  Sitio(2, "ABA");
  Punto(2, 2);
  datosHidro.ISYINFSY(1) = 2;
  Valle({2}, {});
  Horizonte(1, 2);
  Aporte(1, 1, 1, 0.0625f);
  Aporte(1, 1, 2, 0.0625f);
  Clases({0.5, 0.5}, {1, 1});
  CronicaActual = 5;
  const std::string salida = Salida([] {
    ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1),
              0);
  });
  const std::string comun =
      " ERREUR : APPORTS INCREMENTAUX NEGATIFS - \n"
      " NOM DE L OUVRAGE            : ABA\n"
      " PAS DE TEMPS                :   1\n"
      " ITERATION                   :   5\n";
  EXPECT_EQ(salida, comun + " CHRONIQUE D APPORT          : 1951\n APPORT INCREMENTAL          : -.174E+02\n" +
                        comun + " CHRONIQUE D APPORT          : 1950\n APPORT INCREMENTAL          : -.174E+02\n");
}

TEST_F(Bellman, ClasesVaciasYSobrepedidas) {
  ValleUnLago();
  Valle({}, {});
  Horizonte(1, 3);
  const float aportes[] = {0.01f, 0.02f, 0.04f};
  const float otras[] = {2.0f, 4.0f, 8.0f};
  for (int32_t z = 1; z <= 3; ++z) {
    Aporte(1, 1, z, aportes[z - 1]);
    EnergiaValles(1, 2, z) = otras[z - 1];
  }
  Clases({0.5, 0.3, 0.2}, {2, 2, -1});
  ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1), 0);
  // Class 1: chronicles 1 and 2; class 2 finds chronicle 3 alone; class 3 finds none.
  EXPECT_FLOAT_EQ(clasesAporte.DemandaRestante(1), 20.0f - 1.0f - 2.0f);
  EXPECT_FLOAT_EQ(clasesAporte.DemandaRestante(2), 12.0f);
  EXPECT_FLOAT_EQ(clasesAporte.DemandaRestante(3), 20.0f);
  EXPECT_FLOAT_EQ(clasesAporte.AporteClase(1, 1), 0.015f);
  EXPECT_FLOAT_EQ(clasesAporte.AporteClase(1, 2), 0.04f);
  EXPECT_FLOAT_EQ(clasesAporte.AporteClase(1, 3), 3.6e-05f);
}

TEST_F(Bellman, VolcadoDelProblema) {
  ValleUnLago();
  Aporte(1, 1, 1, 0.0625f);
  parametrosCorrida.ITEVER = 1;
  parametrosCorrida.IXXVER = 1;
  const std::string salida = Salida([] {
    ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1),
              0);
  });
  const std::string igual(36, '=');
  EXPECT_EQ(salida.rfind(" BER            0\n", 0), 0u) << salida;
  for (const char* banda : {" IETAS0 ", "   XS0  ", " IETARP ", "   XRP  ", "   KSR  ", "   K0P  "})
    EXPECT_NE(salida.find(igual + banda + igual + "\n"), std::string::npos) << banda;
  // Nine tranches full, the tenth at half.
  std::string xs0;
  for (int i = 0; i < 8; ++i) xs0 += " 0.100E+01";
  EXPECT_NE(salida.find("   XS0  " + igual + "\n" + xs0 + "\n 0.100E+01 0.500E+00 0.000E+00"), std::string::npos)
      << salida;
  EXPECT_NE(salida.find(" PBLVA           1           1    36.00000000000000       50.00000    \n"), std::string::npos)
      << salida;
  EXPECT_EQ(salida.find("PBLVA"), salida.rfind("PBLVA"));
  EXPECT_EQ(indicadorVolcadoLP.IndicadorVolcadoLP, 0);
}

TEST_F(Bellman, SolverQueAbandonaSiempre) {
  ValleUnLago();
  Aporte(1, 1, 1, 0.0625f);
  solverProblemaValles = &Abandonar;
  const std::string salida = Salida([] {
    EXPECT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1),
              1);
  });
  EXPECT_EQ(resoluciones, 7);
  const std::string mensaje = " ERREUR DANS PBLINI : PROBLEME NON RESOLU PAR ORIMAL\n ANNEE        2028 PAS           1 ETAT"
                              "           1 CLASSE           1\n";
  EXPECT_EQ(salida, mensaje);
  EXPECT_NE(RegistroLog().find(mensaje + " ERROR EN TAVIR\n"), std::string::npos);
}

// Ten intervals of 10 hm3, three chronicles in two classes over four steps, convex end values:
// the value at the start of each step never rises with the volume.
TEST_F(Bellman, ElValorNoSubeConElVolumen) {
  Sitio(1, "LAG", 10);
  Punto(1, 1, 1);
  Lago(1, 1, 100.0f);
  Planta(1, {"CEN", 1, 0, 0, 0.12f});
  Valle({1}, {1}, 1);
  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  Horizonte(4, 3);
  const float q[] = {0.02f, 0.05f, 0.09f};
  for (int32_t k = 1; k <= 4; ++k)
    for (int32_t z = 1; z <= 3; ++z) Aporte(1, k, z, q[z - 1] * (1.0f + 0.1f * static_cast<float>(k)));
  for (int32_t s = 1; s <= 11; ++s) valoresBellman.V(4, s) = 3.0f * static_cast<float>((11 - s) * (11 - s));
  Clases({0.4, 0.6}, {1, 2});
  ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1), 0);
  for (int32_t k = 0; k <= 3; ++k) {
    for (int32_t s = 1; s < 11; ++s) {
      const float a = valoresBellman.V(k, s), b = valoresBellman.V(k, s + 1);
      EXPECT_LE(b, a + 1e-5f * std::fabs(a)) << k << " " << s;
      EXPECT_FALSE(std::isnan(a));
    }
    EXPECT_EQ(valoresBellman.V(k, 11), 0.0f);
  }
}

}  // namespace
}  // namespace vorda::prueba
