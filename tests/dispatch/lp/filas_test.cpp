// The coupling rows of the weekly program: zone rows by mode, their import and deficit groups,
// the regional rows and the outflow-limit rows; the amounts of the later passes of a call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/lp/fixture_semana.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/lp/semana_prueba.h"
#include "records/bloques_semana.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/orimal.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using namespace prueba;

int32_t Entrar(int32_t modo) {
  int32_t estado = -5;
  const int32_t r = EntrarDespacho(modo, estado);
  EXPECT_EQ(estado, 0);
  return r;
}

// Two zones in blocks of 100 and 68 hours; zone 1 has a palier with an inter load of 0.1 and a
// palier without one, zone 2 a hydro plant with an inter load of 0.05.
void SemanaConCargasInter() {
  IniciarSemana({100, 68}, 2);
  FijarDemanda(1, {0.5f, 0.3f});
  FijarDemanda(2, {0.2f, 0.1f});
  FijarDeficit({0.05f, 1.0f}, {0.5f, kCTOP});
  const int32_t u1 = AgregarPalier(1, 0.0f, 1.0f);
  AgregarPalier(1, 0.0f, 1.0f);
  tablaInter.XINTTH(u1, kSemana) = 0.1f;
  datosHidro.NHY = 1;
  indicesRegion.IRGHY(1) = 2;
  tablaInter.XINTHY(1, kSemana) = 0.05f;
}

TEST(FilasZona, ElModo3DuplicaDemandaYCargaInterPeroNoLasPerdidas) {
  struct Caso {
    int32_t modo;
    float R[2][2];  // (zone, block)
  };
  // R = (D + A) x h + B, in mode 3 (D + A) x 2 x h + B; B = 0.3 and 0.2 in zone 1, 0.1 and 0 in
  // zone 2.
  const Caso casos[] = {
      {1, {{(0.5f + 0.1f) * 100.0f + 0.3f, (0.3f + 0.1f) * 68.0f + 0.2f},
           {(0.2f + 0.05f) * 100.0f + 0.1f, (0.1f + 0.05f) * 68.0f}}},
      {3, {{120.3f, 54.6f}, {50.1f, 20.4f}}},
  };
  SemanaConCargasInter();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    ASSERT_EQ(Entrar(c.modo), kProgramaCargado);
    EXPECT_FLOAT_EQ(CargaInterPalier(1, kSemana, 1), 0.1f);
    EXPECT_FLOAT_EQ(CargaInterPalier(2, kSemana, 1), 0.1f);
    EXPECT_FLOAT_EQ(CargaInterPalier(1, kSemana, 2), 0.0f);  // -1: no inter load
    EXPECT_FLOAT_EQ(CargaInterCentral(2, kSemana, 1), 0.05f);
    llamadaDespacho.PerdidaZona(1, 1) = 0.3f;
    llamadaDespacho.PerdidaZona(2, 1) = 0.2f;
    llamadaDespacho.PerdidaZona(1, 2) = 0.1f;
    ASSERT_EQ(PBLINI(), kProgramaCargado);
    for (int32_t z = 1; z <= 2; ++z) {
      for (int32_t b = 1; b <= 2; ++b) {
        const float R = c.R[z - 1][b - 1];
        const int32_t t = indicesProblemaLP.IFZONA(z, b);
        EXPECT_NEAR(problemaLP.SECMEM(t), R, 1e-4f) << z << " " << b;
        // The deficit tranches follow the right-hand side.
        EXPECT_NEAR(problemaLP.PMGROU(indicesProblemaLP.IGDEF(z, 1, b)), 0.05f * R, 1e-5f);
        EXPECT_NEAR(problemaLP.PMGROU(indicesProblemaLP.IGDEF(z, 2, b)), 1.001f * R, 1e-4f);
        EXPECT_EQ(problemaLP.CGROU(indicesProblemaLP.IGDEF(z, 2, b)), kCTOP);
      }
    }
  }
}

TEST(FilasZona, OtroModoDejaElSegundoMiembroYNoTieneDeficit) {
  SemanaConCargasInter();
  ASSERT_EQ(Entrar(1), kProgramaCargado);
  const float antes = problemaLP.SECMEM(1);
  ASSERT_EQ(Entrar(4), kProgramaCargado);
  EXPECT_EQ(problemaLP.SECMEM(1), antes);
  EXPECT_EQ(controlOrimal.NBGT, 0);
  EXPECT_EQ(indicesProblemaLP.IGDEF(1, 1, 1), 0);
}

TEST_F(EnSemana, ElModo2DaUnGrupoUnicoALasZonasSinDeficit) {
  IniciarSemana({100, 68}, 2);
  FijarDemanda(1, {0.5f, 0.3f});
  FijarDemanda(2, {0.2f, 0.1f});
  FijarDeficit({0.05f, 1.0f}, {0.5f, kCTOP});
  datosSistema.IRESSS(1) = 1;
  datosSistema.FRES(1) = 1.1f;
  ASSERT_EQ(Entrar(2), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  const ProblemaLP& P = problemaLP;
  // Block 1: R / FRES x 1.15 at 10 x CTOP (zone 2 has no reserve entry: FRES 1); block 2: R at
  // 1000 x CTOP.
  EXPECT_EQ(controlOrimal.NBGT, 4);
  EXPECT_FLOAT_EQ(P.PMGROU(I.IGDEF(1, 1, 1)), 50.0f / 1.1f * 1.15f);
  EXPECT_FLOAT_EQ(P.CGROU(I.IGDEF(1, 1, 1)), 20.0f);
  EXPECT_FLOAT_EQ(P.PMGROU(I.IGDEF(1, 1, 2)), 0.3f * 68.0f);
  EXPECT_FLOAT_EQ(P.CGROU(I.IGDEF(1, 1, 2)), 2000.0f);
  EXPECT_FLOAT_EQ(P.PMGROU(I.IGDEF(2, 1, 1)), 23.0f);
  EXPECT_FLOAT_EQ(P.PMGROU(I.IGDEF(2, 1, 2)), 6.8f);
  EXPECT_EQ(I.IGDEF(1, 2, 1), 0);

  // The solver raised its level to 10: FEST 2.15. Zone 1 had a deficit in the normal solve: its
  // usual tranches.
  estadoOrimal.EstadoOrimal = 10;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  EXPECT_FLOAT_EQ(P.PMGROU(I.IGDEF(1, 1, 1)), 50.0f / 1.1f * 2.15f);
  resultadosCronica.PotenciaDeficit(kSemana, 0, 1) = 6e-6f;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  EXPECT_FLOAT_EQ(P.PMGROU(I.IGDEF(1, 1, 1)), 0.05f * 50.0f);
  EXPECT_FLOAT_EQ(P.CGROU(I.IGDEF(1, 1, 1)), 0.5f);
  EXPECT_NE(I.IGDEF(1, 2, 2), 0);
  EXPECT_EQ(I.IGDEF(2, 2, 1), 0);

  EXPECT_EQ(LogAnual(), (std::vector<std::string>{
                            "            3           1Z01   52.27272               1   522.7272    ",
                            "            3           2Z01   20.40000               2   300.0000    ",
                            "            3           1Z02   23.00000               3   230.0000    ",
                            "            3           2Z02   6.800000               4   100.0000    ",
                            "            3           1Z01   97.72727               1   977.2727    ",
                            "            3           2Z01   20.40000               2   300.0000    ",
                            "            3           1Z02   43.00000               3   430.0000    ",
                            "            3           2Z02   6.800000               4   100.0000    ",
                            "            3           1Z02   43.00000               5   430.0000    ",
                            "            3           2Z02   6.800000               6   100.0000    ",
                        }));
}

// The water-value model opens no year log; a unit that is not open gets no default file either.
TEST_F(EnDirectorioTemporal, SinLogAnualAbiertoNoSeEscribeNada) {
  for (int32_t unidad : {0, 1401}) {
    SCOPED_TRACE(unidad);
    IniciarSemana({168}, 1);
    FijarDemanda(1, {0.5f});
    UnidadLogAnual = unidad;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ASSERT_EQ(Entrar(2), kProgramaCargado);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(ExisteArchivo("fort.1401"));
  }
}

TEST(FilasZona, TramosDeImportacion) {
  IniciarSemana({100, 68}, 1);
  FijarDemanda(1, {0.5f, 0.3f});
  Interconexion x;
  x.kimc = 0.15f;
  x.kims = 0.22f;
  // 1: no import this week. 2: the first tranche covers the capacity. 3: a block limit of 0.15
  // in block 2.
  x.capacidad = 0.3f;
  x.pimmxc = 0.1f;
  x.importacion = 0.0f;
  AgregarInterconexion(x);
  x.capacidad = 0.2f;
  x.pimmxc = 0.25f;
  x.importacion = 0.3f;
  AgregarInterconexion(x);
  x.capacidad = 0.3f;
  x.pimmxc = 0.1f;
  x.importacion = 0.25f;
  AgregarInterconexion(x);
  datosInterconexion.PIMBLQ(3, 2) = 0.15f;
  ASSERT_EQ(Entrar(1), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  const ProblemaLP& P = problemaLP;
  struct Grupo {
    int32_t k, tramo, b;
    float cota, coste;  // cota 0: no group
  };
  const auto revisar = [&](const std::vector<Grupo>& grupos) {
    for (const Grupo& g : grupos) {
      SCOPED_TRACE(testing::Message() << "k " << g.k << " tramo " << g.tramo << " b " << g.b);
      const int32_t n = (g.tramo == 1 ? I.IGIMP1 : I.IGIMP2)(g.k, g.b);
      if (g.cota == 0.0f) {
        EXPECT_EQ(n, 0);
        continue;
      }
      ASSERT_NE(n, 0);
      EXPECT_FLOAT_EQ(P.PMGROU(n), g.cota);
      EXPECT_FLOAT_EQ(P.CGROU(n), g.coste);
    }
  };
  revisar({{1, 1, 1, 0, 0}, {1, 2, 1, 0, 0}, {1, 1, 2, 0, 0}, {1, 2, 2, 0, 0},
           {2, 1, 1, 20.0f, 0.15f}, {2, 2, 1, 0, 0}, {2, 1, 2, 0.2f * 68.0f, 0.15f}, {2, 2, 2, 0, 0},
           {3, 1, 1, 10.0f, 0.15f}, {3, 2, 1, 15.0f, 0.22f}, {3, 1, 2, 0.1f * 68.0f, 0.15f},
           {3, 2, 2, 0.05f * 68.0f, 0.22f}});
  // Row of block 1: interconnection by interconnection, tranche 1 before 2, then the deficit.
  EXPECT_EQ(I.IGIMP1(2, 1), 1);
  EXPECT_EQ(I.IGIMP1(3, 1), 2);
  EXPECT_EQ(I.IGIMP2(3, 1), 3);
  EXPECT_EQ(I.IGDEF(1, 1, 1), 4);
  // The amounts of the last block.
  EXPECT_FLOAT_EQ(ImportacionTramo1(3), 0.1f);
  EXPECT_FLOAT_EQ(ImportacionTramo2(3), 0.05f);
  EXPECT_FLOAT_EQ(ImportacionTramo1(2), 0.2f);

  // Stage 3: tranche 1 keeps the last block's amount in every block, tranche 2 takes stage 2's
  // powers, both at the first tranche's price.
  llamadaDespacho.I_TVP_VUELTA = 3;
  llamadaDespacho.ImportacionTramo2Bloque(3, 1) = 0.07f;
  ImportacionTramo1(3) = 0.12f;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  revisar({{1, 1, 1, 0, 0}, {2, 1, 1, 20.0f, 0.15f}, {2, 2, 1, 0, 0}, {3, 1, 1, 12.0f, 0.15f},
           {3, 2, 1, 7.0f, 0.15f}, {3, 1, 2, 0.12f * 68.0f, 0.15f}, {3, 2, 2, 0, 0}});
  EXPECT_FLOAT_EQ(ImportacionTramo1(3), 0.12f);
}

TEST(FilasRegion, UnRequerimientoPorDebajoDe0001NoTieneFila) {
  IniciarSemana({100, 68}, 1);
  FijarDemanda(1, {0.5f, 0.3f});
  const int32_t r2 = AgregarRegion(1);
  const int32_t r3 = AgregarRegion(1);
  const int32_t f = AgregarCombustible("DO", 0, 0.0f);
  const int32_t u = AgregarPalier(r2, 0.1f, 2.0f);
  AgregarCupla(u, f, 0.1f);
  tablaInter.XINTTH(u, kSemana) = 0.02f;
  BloquesSemana& s = bloquesSemana;
  s.RequerimientoRegional(1, r2) = 0.0009f;
  s.RequerimientoRegional(2, r2) = 0.001f;
  s.RequerimientoRegional(1, r3) = 5.0f;  // a region without thermal cuplas has no row
  ASSERT_EQ(Entrar(1), kProgramaCargado);
  llamadaDespacho.PerdidaZona(2, 1) = 0.1f;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  EXPECT_EQ(controlOrimal.NT, 3);
  EXPECT_EQ(I.IFREG(r2, 1), 0);
  EXPECT_EQ(I.IGREG1(r2, 1), 0);
  EXPECT_EQ(I.IFREG(r3, 1), 0);
  const int32_t t = I.IFREG(r2, 2);
  ASSERT_EQ(t, 3);
  EXPECT_EQ(problemaLP.SECMEM(t), 0.0f);
  EXPECT_FLOAT_EQ(problemaLP.PMGROU(I.IGREG1(r2, 2)), 0.001f);
  EXPECT_FLOAT_EQ(problemaLP.CGROU(I.IGREG1(r2, 2)), -10.0f * kCTOP);
  // 10 x ((D + SA) x h + SB).
  EXPECT_FLOAT_EQ(problemaLP.PMGROU(I.IGREG2(r2, 2)), 10.0f * ((0.3f + 0.02f) * 68.0f + 0.1f));
  EXPECT_EQ(problemaLP.CGROU(I.IGREG2(r2, 2)), 0.0f);
  EXPECT_EQ(problemaLP.IPTGT(t), I.IGREG2(r2, 2));
  // The palier's block arcs enter the regional row with the opposite sign.
  const auto rr = Coeficientes(I.IABLQ(u, 2));
  ASSERT_EQ(rr.size(), 2u);
  EXPECT_EQ(rr[1].first, t);
  EXPECT_FLOAT_EQ(rr[1].second, -0.5f);
}

TEST(FilasCaudal, LosCincoCasosDelLimiteDeErogacion) {
  IniciarSemana({100, 68}, 1);
  struct Caso {
    const char* nombre;
    int32_t tipo;
    float qmin, qmax;
    float secmem;
    float penalizada;  // bound of the penalised slack, 0 none
    float libre;       // bound of the free slack, 0 none
  };
  const float H = 168.0f;
  const Caso casos[] = {
      {"minimum", 1, 0.2f, 0.5f, 0.2f * H, 0, 3600 * H},
      {"maximum at zero", 2, 0.1f, 3.0e-05f, 3.0e-05f * H, 3600 * H, 0},
      {"both, narrow", 3, 0.2f, 0.20002f, 0.20002f * H, 3600 * H, 0},
      {"both", 3, 0.1f, 0.4f, 0.1f * H, 3600 * H, (0.4f - 0.1f) * H},
      {"maximum 5 hm3 an hour", 2, 0.0f, 5.0f, 0.0f, 3600 * H, 840.0f},
      {"none", 0, 0.1f, 0.4f, 0, 0, 0},
  };
  const int32_t n = static_cast<int32_t>(std::size(casos));
  for (int32_t c = 1; c <= n; ++c) {
    indicadorVolcadoLP.TipoLimiteCaudal(c) = static_cast<int16_t>(casos[c - 1].tipo);
    bloquesSemana.CaudalMinimoSemana(c) = casos[c - 1].qmin;
    bloquesSemana.CaudalMaximoSemana(c) = casos[c - 1].qmax;
  }
  datosHidro.NHL = n;
  ASSERT_EQ(Entrar(1), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  const ProblemaLP& P = problemaLP;
  for (int32_t c = 1; c <= n; ++c) {
    const Caso& k = casos[c - 1];
    SCOPED_TRACE(k.nombre);
    if (k.tipo == 0) {
      EXPECT_EQ(I.IFENL(c), 0);
      EXPECT_EQ(I.IGENL(c), 0);
      EXPECT_EQ(I.IAENLA(c), 0);
      EXPECT_EQ(I.IAENLB(c), 0);
      continue;
    }
    const int32_t t = I.IFENL(c);
    ASSERT_EQ(t, c + 2);  // after the two zone rows
    EXPECT_FLOAT_EQ(P.SECMEM(t), k.secmem);
    EXPECT_FLOAT_EQ(P.PMGROU(I.IGENL(c)), 3600 * H);
    EXPECT_FLOAT_EQ(P.CGROU(I.IGENL(c)), 100 * kCTOP);
    EXPECT_EQ(P.IPTGT(t), I.IGENL(c));
    const auto slack = [&](int32_t a, float cota, float coste) {
      if (cota == 0) {
        EXPECT_EQ(a, 0);
        return;
      }
      ASSERT_GT(a, 0);
      EXPECT_FLOAT_EQ(P.BSUP(a), cota);
      EXPECT_FLOAT_EQ(P.CCOUT(a), coste);
      EXPECT_EQ(P.MG1(a), 0);
      EXPECT_EQ(P.MG2(a), 1);
      EXPECT_EQ(Coeficientes(a), (std::vector<std::pair<int32_t, float>>{{t, -1.0f}}));
    };
    slack(I.IAENLA(c), k.penalizada, 100 * kCTOP);
    slack(I.IAENLB(c), k.libre, 0.0f);
  }
}

}  // namespace
}  // namespace vorda
