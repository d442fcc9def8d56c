// The yearly state grid of the reservoir groups and the copy of the following year's grid.
#include <gtest/gtest.h>

#include "modeldata/stategrid/grilla.h"
#include "records/demanda.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "watervalues/grilla_tavir.h"
#include "watervalues/sistema_prueba.h"

namespace vorda::prueba {
namespace {

using GrillaTavir = SistemaTavir;

// One valley of group 1 whose inflow points hold lake 2 first, then lake 1 (NSK 10 and 5), and a
// second group with one lake of NSK 3.
void DosGrupos() {
  SistemaTavir::Sitio(1, "UNO", 5);
  SistemaTavir::Sitio(2, "DOS", 10);
  SistemaTavir::Sitio(3, "TRE", 3);
  SistemaTavir::Punto(1, 2, 2, 2);
  SistemaTavir::Punto(2, 1, 1);
  SistemaTavir::Punto(3, 3, 3);
  // The capacities divide evenly by the NSK of the first two lakes, so the volume steps can be
  // checked by hand: 50 / 5 = 10 and 2400 / 10 = 240. The third is tiny on purpose, to bring the
  // minimum step into play.
  SistemaTavir::Lago(1, 1, 50.0f);
  SistemaTavir::Lago(2, 2, 2400.0f);
  SistemaTavir::Lago(3, 3, 0.01f);
  SistemaTavir::Valle({1, 2}, {}, 1);
  SistemaTavir::Valle({3}, {}, 2);
}

TEST_F(GrillaTavir, GruposEstadosYPasos) {
  DosGrupos();
  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  const GrillaEstados& ge = grillaEstados;
  // The first inflow point's lake (lake 2) is the group's first reservoir.
  EXPECT_EQ(ge.EmbalsesGrupo(1), 2);
  // EmbalseGrilla goes from (position, group) to the lake and PosicionEmbalse from the lake back
  // to its position; the two must stay inverse to each other.
  EXPECT_EQ(ge.EmbalseGrilla(1, 1), 2);
  EXPECT_EQ(ge.EmbalseGrilla(2, 1), 1);
  EXPECT_EQ(ge.PosicionEmbalse(2), 1);
  EXPECT_EQ(ge.PosicionEmbalse(1), 2);
  EXPECT_EQ(ge.GrupoEmbalse(3), 2);
  EXPECT_EQ(ge.CodigoEmbalseGrupo(1, 1), "DOS");
  EXPECT_EQ(ge.CodigoEmbalseGrupo(2, 1), "UNO");
  EXPECT_EQ(ge.IntervalosEmbalse(1, 1), 10);
  EXPECT_EQ(ge.IntervalosEmbalse(2, 1), 5);
  EXPECT_FLOAT_EQ(ge.PasoVolumenEmbalse(1, 1), 240.0f);
  EXPECT_FLOAT_EQ(ge.PasoVolumenEmbalse(2, 1), 10.0f);
  // The first reservoir varies fastest. Its 10 intervals make 11 points, so one step of the second
  // reservoir moves the state number by 11.
  EXPECT_EQ(ge.PasoIndiceEmbalse(1, 1), 1);
  EXPECT_EQ(ge.PasoIndiceEmbalse(2, 1), 11);
  // A lake of NSK intervals has NSK + 1 points: 11 x 6 = 66 states in group 1 and 3 + 1 = 4 in
  // group 2.
  EXPECT_EQ(ge.EstadosGrupo(1), 66);
  EXPECT_EQ(ge.EstadosGrupo(2), 4);
  // The offsets are running totals with entry 0 at 0: the states of group g are numbered from the
  // offset of g - 1, plus 1.
  EXPECT_EQ(ge.DesplazamientoGrupo(0), 0);
  EXPECT_EQ(ge.DesplazamientoGrupo(1), 66);
  EXPECT_EQ(ge.DesplazamientoGrupo(2), 70);
  // 0.01/3 is below 0.01 m3/s held for 168 hours: 3.6e-05 x 168.
  EXPECT_FLOAT_EQ(ge.PasoVolumenEmbalse(1, 2), 0.006048f);

  CoordenadasGrupo c;
  // States count from 1 and coordinates from 0: 12 - 1 = 11 = 0 + 1 x 11.
  CoordenadasEstado(1, 12, c);
  EXPECT_EQ(c(1), 0);
  EXPECT_EQ(c(2), 1);
  // The last state of the group has both lakes at their top point: 65 = 10 + 5 x 11.
  CoordenadasEstado(1, 66, c);
  EXPECT_EQ(c(1), 10);
  EXPECT_EQ(c(2), 5);
  CoordenadasGrupo d;
  d(1) = 0;
  int32_t s = 0;
  // State numbers run on across groups: 66 states come before group 2, so its empty lake is state
  // 67.
  IndiceEstado(2, s, d);
  EXPECT_EQ(s, 67);
}

TEST_F(GrillaTavir, LaCopiaConservaLosNumerosDeEstado) {
  DosGrupos();
  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  // The result is the number of groups copied. The copies stand ten places up, as groups 11 and
  // 12, where building a new grid leaves them alone.
  EXPECT_EQ(CopiarGrillaSiguiente(), 2);
  // The next year's data give group 1 a single lake: the copy keeps last year's numbering.
  datosHidro.ISLSY(2) = 0;
  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  const GrillaEstados& ge = grillaEstados;
  // Only lake 2 is left in the rebuilt group, with 10 + 1 points, while group 11 below still has
  // both lakes.
  EXPECT_EQ(ge.EstadosGrupo(1), 11);
  EXPECT_EQ(ge.EmbalsesGrupo(11), 2);
  EXPECT_EQ(ge.EstadosGrupo(11), 66);
  EXPECT_EQ(ge.DesplazamientoGrupo(12), 70);
  EXPECT_EQ(ge.CodigoEmbalseGrupo(2, 11), "UNO");
  EXPECT_FLOAT_EQ(ge.PasoVolumenEmbalse(1, 11), 240.0f);
  CoordenadasGrupo c;
  c(1) = 0;
  c(2) = 1;
  int32_t s = 0;
  // The copy's own step of 11 applies here: 1 + 0 + 1 x 11 = 12.
  IndiceEstado(11, s, c);
  EXPECT_EQ(s, 12);
  c(1) = 1;
  // Group 12 has one reservoir, so c(2), still 1 from above, must not count: 66 + 1 + 1 = 68.
  IndiceEstado(12, s, c);
  EXPECT_EQ(s, 68);
}

struct Rechazo {
  const char* nombre;
  // A function rather than ready data: the parameters are built before the fixture's SetUp, and
  // the shared records may only be filled after it.
  std::function<void()> preparar;
  const char* linea;  // the record on the console and on the log's unit
};

class RechazosGrilla : public SistemaTavir, public testing::WithParamInterface<Rechazo> {};

TEST_P(RechazosGrilla, InformaYDevuelveUno) {
  GetParam().preparar();
  const std::string salida = Salida([] { EXPECT_EQ(ConstruirGrillaEstados(), 1); });
  const std::string linea = std::string(GetParam().linea) + "\n";
  EXPECT_NE(salida.find(linea), std::string::npos) << salida;
  const std::string log = RegistroLog();
  // The log has the closing line straight after the message, so the two are searched as one
  // string.
  EXPECT_NE(log.find(linea + " ERROR EN TAVIR\n"), std::string::npos) << log;
  // Nothing beyond the tables.
  EXPECT_LE(grillaEstados.EmbalsesGrupo(1), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RechazosGrilla,
    testing::Values(
        Rechazo{"CuatroLagos",
                [] {
                  // One lake more than the three a group can hold; with NSK 2 no other limit on
                  // NSK is touched.
                  for (int32_t i = 1; i <= 4; ++i) {
                    SistemaTavir::Sitio(i, "LAG", 2);
                    SistemaTavir::Punto(i, i, i);
                    SistemaTavir::Lago(i, i, 10.0f);
                  }
                  SistemaTavir::Valle({1, 2, 3, 4}, {}, 1);
                },
                " ERREUR DE DIMENSION SUR LA VARIABLE   NVXD VALEUR=   4 > DIMENSION=   3"},
        Rechazo{"MasDe1500Estados",
                [] {
                  // NSK 12 is allowed for a single lake; it is the product 13 x 13 x 13 = 2197
                  // that passes 1500.
                  for (int32_t i = 1; i <= 3; ++i) {
                    SistemaTavir::Sitio(i, "LAG", 12);
                    SistemaTavir::Punto(i, i, i);
                    SistemaTavir::Lago(i, i, 10.0f);
                  }
                  SistemaTavir::Valle({1, 2, 3}, {}, 1);
                },
                " ERREUR DE DIMENSION SUR LA VARIABLE   NXX  VALEUR=2197 > DIMENSION=1500"},
        Rechazo{"NSKSobre30",
                [] {
                  // The first value above the range. Its 32 states are far below 1500, so only the
                  // NSK check can refuse it.
                  SistemaTavir::Sitio(1, "LAG", 31);
                  SistemaTavir::Punto(1, 1, 1);
                  SistemaTavir::Lago(1, 1, 10.0f);
                  SistemaTavir::Valle({1}, {}, 1);
                },
                " ERREUR GRILLE D ETATS : GROUPE 1 : SITE LAG NSK=31 HORS DE 1 A 30"},
        Rechazo{"NSKCero",
                [] {
                  SistemaTavir::Sitio(1, "LAG", 0);
                  SistemaTavir::Punto(1, 1, 1);
                  SistemaTavir::Lago(1, 1, 10.0f);
                  SistemaTavir::Valle({1}, {}, 1);
                },
                " ERREUR GRILLE D ETATS : GROUPE 1 : SITE LAG NSK=0 HORS DE 1 A 30"},
        Rechazo{"ValleSinLago",
                [] {
                  SistemaTavir::Sitio(1, "RIO", 2);
                  // Without a third argument the inflow point has no lake, which leaves the group
                  // without a reservoir.
                  SistemaTavir::Punto(1, 1);
                  SistemaTavir::Valle({1}, {}, 1);
                },
                " ERREUR GRILLE D ETATS : GROUPE 1 : VALLEE SANS LAC"},
        Rechazo{"PasoNulo",
                [] {
                  // Both zeros are needed: the minimum step grows with the hours (3.6e-05 x 168 =
                  // 0.006048), so with a normal week a lake of capacity 0 would still get a
                  // positive step.
                  datosDemanda.HorasPaso = 0;
                  SistemaTavir::Sitio(1, "LAG", 2);
                  SistemaTavir::Punto(1, 1, 1);
                  SistemaTavir::Lago(1, 1, 0.0f);
                  SistemaTavir::Valle({1}, {}, 1);
                },
                " ERREUR GRILLE D ETATS : GROUPE 1 : SITE LAG PAS DE VOLUME NUL"}),
    [](const testing::TestParamInfo<Rechazo>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace vorda::prueba
