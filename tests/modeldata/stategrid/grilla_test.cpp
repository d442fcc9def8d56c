// The state numbers of the grid and the water values of its intervals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "modeldata/prueba_carga.h"
#include "modeldata/stategrid/grilla.h"
#include "modeldata/stategrid/grupo_prueba.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"

namespace vorda::prueba {
namespace {

// Group g with the given intervals (and volume steps) per position, after the groups before it.
void Grupo(int g, std::vector<int> intervalos, std::vector<float> pasos) { LlenarGrupo(g, intervalos, pasos); }

// Positions left out are 0, so a group of one or two reservoirs needs only its own coordinates.
CoordenadasGrupo Punto(int a, int b = 0, int c = 0) {
  CoordenadasGrupo p;
  p(1) = a;
  p(2) = b;
  p(3) = c;
  return p;
}
VolumenesGrupo Volumenes(float a, float b = 0, float c = 0) {
  VolumenesGrupo v;
  v(1) = a;
  v(2) = b;
  v(3) = c;
  return v;
}

// Group 1 takes 4 + 1 = 5 states, so group 2 starts at state 6. Its weights are 1 and 3, since
// position 1 has 2 + 1 points, and the point (2, 1) is state 5 + 1 + 2 x 1 + 1 x 3 = 11.
TEST(Grilla, StateNumbersAndCoordinatesAreInverse) {
  Grupo(1, {4}, {100.0f});
  Grupo(2, {2, 3}, {10.0f, 20.0f});
  EXPECT_EQ(grillaEstados.EstadosGrupo(2), 12);
  EXPECT_EQ(grillaEstados.PasoIndiceEmbalse(2, 2), 3);
  int32_t s = 0;
  IndiceEstado(2, s, Punto(2, 1));
  EXPECT_EQ(s, 5 + 1 + 2 + 3);
  CoordenadasGrupo c;
  CoordenadasEstado(2, s, c);
  EXPECT_EQ(c(1), 2);
  EXPECT_EQ(c(2), 1);
  // Every state of the group, in order, first coordinate fastest.
  int esperado = 6;
  for (int b = 0; b <= 3; ++b)
    for (int a = 0; a <= 2; ++a) {
      IndiceEstado(2, s, Punto(a, b));
      EXPECT_EQ(s, esperado++);
      CoordenadasEstado(2, s, c);
      EXPECT_EQ(c(1), a);
      EXPECT_EQ(c(2), b);
    }
}

TEST(Grilla, ACopiedGroupKeepsTheStateNumbersOfItsYear) {
  // The following year had a group of 3 states and one of 12; the water-value model copied them
  // to slots 11 and 12. Slot 10 holds whatever the current year left there.
  Grupo(1, {2}, {50.0f});
  // A group's offset is the number of its last state: 3 for group 1 and 3 + 12 = 15 for group 2.
  // Its first state follows from its own offset and count, 15 - 12 + 1 = 4, and so survives the
  // copy; the offset of the slot before would be a stranger's for slot 11.
  Grupo(2, {2, 3}, {10.0f, 20.0f});
  auto& ge = grillaEstados;
  for (int g : {1, 2}) {
    ge.EmbalsesGrupo(g + 10) = ge.EmbalsesGrupo(g);
    ge.EstadosGrupo(g + 10) = ge.EstadosGrupo(g);
    ge.DesplazamientoGrupo(g + 10) = ge.DesplazamientoGrupo(g);
    for (int j = 1; j <= 2; ++j) {
      ge.PasoIndiceEmbalse(j, g + 10) = ge.PasoIndiceEmbalse(j, g);
      ge.IntervalosEmbalse(j, g + 10) = ge.IntervalosEmbalse(j, g);
    }
  }
  ge.DesplazamientoGrupo(10) = 40;
  int32_t s = 0;
  IndiceEstado(11, s, Punto(1));
  EXPECT_EQ(s, 2);  // not 40 + 1 + 1
  IndiceEstado(12, s, Punto(2, 1));
  EXPECT_EQ(s, 9);
  CoordenadasGrupo c;
  CoordenadasEstado(11, 3, c);
  EXPECT_EQ(c(1), 2);
}

TEST(Grilla, AZeroWeightGivesCoordinateZero) {
  Grupo(1, {2, 3}, {10.0f, 20.0f});
  // A weight of 0 cannot divide. State 3 lies 2 past the group's first, position 2 gets 0 and the
  // whole 2 is left for position 1. The 7s put in beforehand show that both coordinates are
  // written.
  grillaEstados.PasoIndiceEmbalse(2, 1) = 0;
  CoordenadasGrupo c = Punto(7, 7);
  CoordenadasEstado(1, 3, c);
  EXPECT_EQ(c(2), 0);
  EXPECT_EQ(c(1), 2);
}

TEST(Grilla, IntervalValuesAreTheFallOfTheFutureCostPerHm3) {
  // One reservoir of 4 intervals of 100 hm3, after a group of 5 states: states 6..10.
  Grupo(1, {4}, {25.0f});
  Grupo(2, {4}, {100.0f});
  const float v[] = {900.0f, 700.0f, 560.0f, 450.0f, 400.0f};
  for (int i = 0; i < 5; ++i) valoresBellman.V(3, 6 + i) = v[i];
  valoresBellman.V(4, 6) = 1.0e6f;  // another step
  // The second index of the result is the position within the group, not the group's number, and
  // all four intervals are valued although the volume lies in the second. The first gives (900 -
  // 700) / 100 = 2.0; the 1.0e6 of step 4 would show if the wrong step were read.
  UbicarEnGrilla(3, 2, Volumenes(150.0f));
  const float esperado[] = {2.0f, 1.4f, 1.1f, 0.5f};
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(valoresBellman.ValorAguaGrilla(i, 1), esperado[i - 1]) << i;
}

TEST(Grilla, EachVolumeIsTakenAtItsNearestGridPoint) {
  // Reservoir 1 with 4 intervals of 100 hm3 and reservoir 2 with one interval of 50 hm3: the
  // value of reservoir 2's interval is taken at reservoir 1's nearest point a, and the values
  // below make it 1000 x a / 50.
  Grupo(1, {4, 1}, {100.0f, 50.0f});
  for (int s = 1; s <= 10; ++s) valoresBellman.V(0, s) = 0.0f;
  const struct {
    const char* caso;
    float volumen;
    int punto;
  } casos[] = {
      {"149.9", 149.9f, 1}, {"150 (a tie keeps the lower point)", 150.0f, 1}, {"150.1", 150.1f, 2},
      {"50 (a tie with the empty point)", 50.0f, 0}, {"negative", -20.0f, 0}, {"above the top point", 1000.0f, 4},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // States 1 + a (reservoir 2 empty) and 6 + a (reservoir 2 at its top point).
    for (int a = 0; a <= 4; ++a) {
      valoresBellman.V(0, 1 + a) = 5000.0f;
      valoresBellman.V(0, 6 + a) = 5000.0f - 1000.0f * static_cast<float>(a);
    }
    // For 150.1 hm3 the nearest point is 2, so states 3 and 8 are compared: (5000 - 3000) / 50 =
    // 40. Reservoir 2's own 10 hm3 has no part in the value of its interval.
    UbicarEnGrilla(0, 1, Volumenes(c.volumen, 10.0f));
    EXPECT_FLOAT_EQ(valoresBellman.ValorAguaGrilla(1, 2), 1000.0f * static_cast<float>(c.punto) / 50.0f);
  }
}

// Without intervals a position has the single point 0, so the group has 1 x 3 states and position
// 2 moves one state at a time. The 35 hm3 must be held to point 0, or the states read would shift;
// position 2 then gives (30 - 20) / 10 = 1.0 and (20 - 5) / 10 = 1.5.
TEST(Grilla, APositionWithoutIntervalsKeepsItsValues) {
  Grupo(1, {0, 2}, {10.0f, 10.0f});
  EXPECT_EQ(grillaEstados.EstadosGrupo(1), 3);
  for (int i = 1; i <= 30; ++i) valoresBellman.ValorAguaGrilla(i, 1) = -7.0f;
  valoresBellman.V(1, 1) = 30.0f;
  valoresBellman.V(1, 2) = 20.0f;
  valoresBellman.V(1, 3) = 5.0f;
  UbicarEnGrilla(1, 1, Volumenes(35.0f, 0.0f));
  EXPECT_EQ(valoresBellman.ValorAguaGrilla(1, 1), -7.0f);
  EXPECT_FLOAT_EQ(valoresBellman.ValorAguaGrilla(1, 2), 1.0f);
  EXPECT_FLOAT_EQ(valoresBellman.ValorAguaGrilla(2, 2), 1.5f);
}

// A fall in cost over 0 hm3 has no quotient, so the intervals are set to 0, which also replaces
// the -7 held before.
TEST(Grilla, AZeroVolumeStepGivesTheValueZero) {
  Grupo(1, {2}, {0.0f});
  valoresBellman.V(1, 1) = 30.0f;
  valoresBellman.ValorAguaGrilla(1, 1) = -7.0f;
  UbicarEnGrilla(1, 1, Volumenes(10.0f));
  EXPECT_EQ(valoresBellman.ValorAguaGrilla(1, 1), 0.0f);
  EXPECT_EQ(valoresBellman.ValorAguaGrilla(2, 1), 0.0f);
}

class GrillaRota : public PruebaCarga {
 protected:
  void SetUp() override {
    PruebaCarga::SetUp();
    AnioActual = 2027;
  }
  // Standard output of one call.
  static std::string Ubicar(int32_t paso, int32_t g) {
    testing::internal::CaptureStdout();
    UbicarEnGrilla(paso, g, Volumenes(1.0f, 1.0f, 1.0f));
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(GrillaRota, AGroupBeyondTheTablesWritesNothingAndIsReportedOncePerYear) {
  // A case starts from a good group 1 of 3 states and breaks one thing, by romper or by the step
  // or group of the call. In the last two, 3 x 3 = 9 states after offset 1495 are 1496 to 1504,
  // and offset 1 with 3 states starts at 1 - 3 + 1 = -1.
  const struct {
    const char* caso;
    std::function<void()> romper;
    int32_t paso, grupo;
    std::string mensaje;
  } casos[] = {
      {"group 0", [] {}, 1, 0, " Grilla de estados: grupo 0 fuera de 1..20\n"},
      {"group 21", [] {}, 1, 21, " Grilla de estados: grupo 21 fuera de 1..20\n"},
      {"step 53", [] {}, 53, 1, " Grilla de estados: grupo 1, paso 53 fuera de 0..52\n"},
      {"step -1", [] {}, -1, 1, " Grilla de estados: grupo 1, paso -1 fuera de 0..52\n"},
      {"four reservoirs", [] { grillaEstados.EmbalsesGrupo(1) = 4; }, 1, 1,
       " Grilla de estados: grupo 1 con 4 embalses (a lo sumo 3)\n"},
      {"31 intervals", [] { Grupo(1, {31}, {1.0f}); }, 1, 1,
       " Grilla de estados: grupo 1, embalse 1 con 31 intervalos (a lo sumo 30)\n"},
      {"states beyond 1500", [] { grillaEstados.DesplazamientoGrupo(0) = 1495; Grupo(1, {2, 2}, {1.0f, 1.0f}); }, 1, 1,
       " Grilla de estados: grupo 1, estados 1496 a 1504 fuera de 1..1500\n"},
      {"an offset below its states", [] { Grupo(1, {2}, {1.0f}); grillaEstados.DesplazamientoGrupo(1) = 1; }, 1, 1,
       " Grilla de estados: grupo 1, estados -1 a 1 fuera de 1..1500\n"},
  };
  int notas = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    grillaEstados = GrillaEstados{};
    Grupo(1, {2}, {1.0f});
    c.romper();
    // Several cases use group 1 in the same two years; with the earlier notices remembered, a
    // later case's message could be held back as already given.
    OlvidarAvisosGrilla();
    valoresBellman.ValorAguaGrilla.Llenar(-7.0f);
    AnioActual = 2027;
    EXPECT_EQ(Ubicar(c.paso, c.grupo), c.mensaje);
    EXPECT_EQ(Ubicar(c.paso, c.grupo), "");  // once a year
    AnioActual = 2028;
    EXPECT_EQ(Ubicar(c.paso, c.grupo), c.mensaje);
    notas += 2;
    for (float x : valoresBellman.ValorAguaGrilla) ASSERT_EQ(x, -7.0f);
  }
  const auto log = Log();
  // A printed message brings one error note and the silent repeat brings none, hence two per case,
  // one for each year.
  EXPECT_EQ(Cuenta(log, " ERROR EN VORDA"), notas);
  EXPECT_EQ(Cuenta(log, " Grilla de estados: grupo 21 fuera de 1..20"), 2);
}

TEST_F(GrillaRota, EachGroupIsReportedOnItsOwn) {
  Grupo(1, {31}, {1.0f});
  Grupo(2, {32}, {1.0f});
  EXPECT_NE(Ubicar(1, 1), "");
  EXPECT_NE(Ubicar(1, 2), "");
  // Group 1 stays silent after group 2 was reported, so remembering just the last group would not
  // be enough.
  EXPECT_EQ(Ubicar(1, 1), "");
}

}  // namespace
}  // namespace vorda::prueba
