// The dispatch driver with a stand-in for the solver: its attempts over the precision levels, the
// forced traces and the failure lines of each tag, a week too large for the solver, the
// export-capacity pass, the second pass of a week without stages, the line losses, the prices,
// forpi and the exit traces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dispatch/driver/despachar_semana.h"
#include "dispatch/driver/despacho_interno.h"
#include "dispatch/driver/prueba_despacho.h"
#include "dispatch/lp/fixture_semana.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/lp/semana_prueba.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/indices_lp.h"
#include "records/orimal.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using namespace prueba;

std::string I4(int32_t v) {
  char t[16];
  std::snprintf(t, sizeof t, "%4d", v);
  return t;
}

// The unit-17 line of a pass: series 2, week 3.
std::string Traza(int32_t etapa, int32_t estado, int32_t modo) {
  return "    izz:   2    ite:   3 I_TVP_V" + I4(etapa) + " I_EXP_V   2 EstOri:" + I4(estado) + "IRESERVA" + I4(modo);
}

// The year-log lines after a solve with every trace on.
std::vector<std::string> SalidaOrimal(int32_t etapa, int32_t nivel, int32_t estado, int32_t modo) {
  return {" Salida orimal con estados:---->:",
          "    izz:   2    ite:   3 I_TVP_V" + I4(etapa) + " I_EXP_V   2 EstOri:" + I4(nivel) + "|" + I4(estado) +
              "   IRES:" + I4(modo)};
}

class Despacho : public EnSemana {
 protected:
  void SetUp() override {
    EnSemana::SetUp();
    guion = GuionSolver{};
    UsarSustituto();
  }

  // Dispatches the week with standard output captured.
  int32_t Despachar(int32_t modo, char etiqueta) {
    int32_t estado = 77;
    testing::internal::CaptureStdout();
    DespacharSemana(modo, estado, etiqueta);
    salida_ = testing::internal::GetCapturedStdout();
    return estado;
  }

  std::vector<int32_t> Niveles() const {
    std::vector<int32_t> n;
    for (const auto& l : guion.llamadas) n.push_back(l.nivel);
    return n;
  }
  std::vector<int32_t> Etapas() const {
    std::vector<int32_t> n;
    for (const auto& l : guion.llamadas) n.push_back(l.etapa);
    return n;
  }

  std::string salida_;
};

TEST_F(Despacho, FallaEnLosNivelesCeroACincoYResuelveEnElSeis) {
  SemanaSencilla();
  guion.exitos = {false, false, false, false, false, false};
  ASSERT_EQ(Despachar(1, '-'), 0);
  // The second pass of a week without stages follows at the same level.
  EXPECT_EQ(Niveles(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 6}));
  EXPECT_EQ(Etapas(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 10}));
  for (const auto& l : guion.llamadas) {
    EXPECT_TRUE(l.conteoArcos);
    EXPECT_FLOAT_EQ(l.xheuso1, kXheusoCargado);
  }
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 6);
  EXPECT_EQ(parametrosCorrida.KHIMP, 0);
  EXPECT_EQ(salida_, "");
  EXPECT_EQ(Log(), std::vector<std::string>{});
  EXPECT_EQ(LogAnual(), std::vector<std::string>{});
  std::vector<std::string> trazas;
  for (int32_t n = 0; n <= 6; ++n) trazas.push_back(Traza(0, n, 1));
  trazas.push_back(Traza(10, 6, 1));
  EXPECT_EQ(LineasUnidad(17), trazas);
  EXPECT_EQ(datosTermicos.XHEUSO(1), 0.6f);
}

// A week that fails at every level with KHIMP 0: one more pass at level 6 with every trace on,
// then the tag's lines.
struct CasoFallo {
  const char* nombre;
  char etiqueta;
  int32_t modo;
  int32_t programa;  // ModoPrograma
  const char* aviso;
  int32_t estado;
  bool notaError;
  bool logAnual;
};

class FalloEnTodosLosNiveles : public Despacho, public testing::WithParamInterface<CasoFallo> {};

TEST_P(FalloEnTodosLosNiveles, OchoResolucionesYLasLineasDeLaEtiqueta) {
  const CasoFallo& c = GetParam();
  SemanaSencilla();
  parametrosCorrida.ModoPrograma = c.programa;
  // The peak-power pass of a zone that had a deficit in the normal solve: its usual tranches.
  datosSistema.IRESSS(1) = 1;
  resultadosCronica.PotenciaDeficit(kSemana, 0, 1) = 0.01f;
  guion.exitos.assign(20, false);
  EXPECT_EQ(Despachar(c.modo, c.etiqueta), c.estado);
  EXPECT_EQ(Niveles(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 6}));
  EXPECT_EQ(parametrosCorrida.KHIMP, 3);
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 6);
  const std::string cronica = TextoEntero("Cronica:", 2);
  const std::string semana = TextoEntero("Semana:", 3).substr(1);
  EXPECT_EQ(salida_, TextoEntero("EstadoOrimal:", 6) + "\n " + c.aviso + "\n" + cronica + "\t " + semana + "\n");
  const std::vector<std::string> fallo = {TextoEntero("EstadoOrimal:", 6), std::string(" ") + c.aviso,
                                          cronica + "   " + semana};
  std::vector<std::string> trazas;
  for (int32_t n = 0; n <= 6; ++n) trazas.push_back(Traza(0, n, c.modo));
  trazas.push_back(Traza(0, 6, c.modo));
  trazas.insert(trazas.end(), fallo.begin(), fallo.end());
  EXPECT_EQ(LineasUnidad(17), trazas);
  std::vector<std::string> anual;
  if (c.logAnual) {
    anual = SalidaOrimal(0, 6, 99, c.modo);
    // The zone balance table after the solve: the solver left no values, so the demand alone.
    anual.push_back(
        " izz   se   bh        pth         phy         pim         pex         ppe          ptd         pts"
        "         pde         Bal        ccmer");
    anual.push_back("    2    3    1          0.          0.          0.          0.          0.        200.          0."
                    "          0.       -200.      0.0000");
    anual.push_back("    2    3    2          0.          0.          0.          0.          0.        100.          0."
                    "          0.       -100.      0.0000");
    anual.insert(anual.end(), fallo.begin(), fallo.end());
  }
  EXPECT_EQ(LogAnual(), anual);
  EXPECT_EQ(Log(), c.notaError ? std::vector<std::string>{" ERROR EN VORDA"} : std::vector<std::string>{});
  EXPECT_EQ(datosTermicos.XHEUSO(1), 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Etiquetas, FalloEnTodosLosNiveles,
    testing::Values(CasoFallo{"ReservaPico", 'P', 2, 1, "NO RESUELVE RESERVA POTENCIA PICO", -1, false, true},
                    CasoFallo{"ReservaEnergia", 'E', 1, 1, "NO RESUELVE RESERVA ENERGIA", -1, false, true},
                    CasoFallo{"Normal", '-', 1, 1, "Terminacion Forzada del Programa", -2, true, true},
                    CasoFallo{"Preparatoria", 'O', 1, 0, "Terminacion Forzada del Programa", -1, true, false}),
    [](const testing::TestParamInfo<CasoFallo>& i) { return std::string(i.param.nombre); });

TEST_F(Despacho, ConKHIMPUnaReservaSinSolucionResuelveSieteVecesYSigue) {
  SemanaSencilla();
  parametrosCorrida.KHIMP = 1;
  guion.exitos.assign(20, false);
  EXPECT_EQ(Despachar(1, 'E'), -1);
  EXPECT_EQ(Niveles(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(parametrosCorrida.KHIMP, 1);
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 6);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

// A week too large for the solver's tables: 25 zones of 5 blocks with four deficit tranches, 30
// regional rows and 15 two-tranche interconnections leave no room for the artificial groups.
void SemanaQueNoCabe() {
  IniciarSemana({34, 34, 34, 33, 33}, 25);
  FijarDeficit({0.1f, 0.1f, 0.1f, 1.0f}, {0.5f, 1.0f, 1.5f, kCTOP});
  for (int32_t z = 1; z <= 25; ++z) FijarDemanda(z, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
  for (int32_t r = 26; r <= 30; ++r) AgregarRegion(r - 25);
  for (int32_t r = 1; r <= 30; ++r) {
    indicesRegion.NTCRG(r) = 1;
    for (int32_t b = 1; b <= 5; ++b) bloquesSemana.RequerimientoRegional(b, r) = 1.0f;
  }
  for (int32_t k = 1; k <= 15; ++k) {
    Interconexion x;
    x.region = k;
    x.pimmxc = 0.1f;
    x.importacion = 0.25f;
    AgregarInterconexion(x);
  }
}

struct CasoRechazo {
  const char* nombre;
  char etiqueta;
  const char* aviso;
  int32_t estado;
  bool notaError;
};

class SemanaRechazada : public Despacho, public testing::WithParamInterface<CasoRechazo> {};

TEST_P(SemanaRechazada, NoSeResuelveNiSeReintenta) {
  const CasoRechazo& c = GetParam();
  SemanaQueNoCabe();
  EXPECT_EQ(Despachar(1, c.etiqueta), c.estado);
  EXPECT_TRUE(guion.llamadas.empty());
  EXPECT_EQ(parametrosCorrida.KHIMP, 0);
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 6);
  const std::string cronica = TextoEntero("Cronica:", 2);
  const std::string semana = TextoEntero("Semana:", 3).substr(1);
  EXPECT_EQ(salida_, TextoEntero("EstadoOrimal:", 6) + "\n " + c.aviso + "\n" + cronica + "\t " + semana + "\n");
  const std::vector<std::string> fallo = {TextoEntero("EstadoOrimal:", 6), std::string(" ") + c.aviso,
                                          cronica + "   " + semana};
  EXPECT_EQ(LineasUnidad(17), fallo);
  const std::string rechazo =
      "PBLINI: el programa de la semana 3 de la cronica 2 no cabe en la tabla de grupos, con los dos "
      "artificiales de cada fila (1475); la semana no se resuelve";
  std::vector<std::string> anual = {rechazo};
  anual.insert(anual.end(), fallo.begin(), fallo.end());
  EXPECT_EQ(LogAnual(), anual);
  std::vector<std::string> log = {"ERROR EN VORDA. Mensaje: " + rechazo, " ERROR EN VORDA"};
  if (c.notaError) log.push_back(" ERROR EN VORDA");
  EXPECT_EQ(Log(), log);
}

INSTANTIATE_TEST_SUITE_P(
    Etiquetas, SemanaRechazada,
    testing::Values(CasoRechazo{"ReservaPico", 'P', "NO RESUELVE RESERVA POTENCIA PICO", -1, false},
                    CasoRechazo{"ReservaEnergia", 'E', "NO RESUELVE RESERVA ENERGIA", -1, false},
                    CasoRechazo{"Normal", '-', "Terminacion Forzada del Programa", -2, true}),
    [](const testing::TestParamInfo<CasoRechazo>& i) { return std::string(i.param.nombre); });

TEST_F(Despacho, LaPasadaPreparatoriaNoEscribeEnElLogAnual) {
  SemanaSencilla();
  parametrosCorrida.ModoPrograma = 0;
  parametrosCorrida.KHIMP = 3;
  parametrosCorrida.TVOBLI = 1.0f;
  float cargada = -5.0f;
  guion.observar = [&cargada] { cargada = problemaLP.PMGROU(1); };
  ASSERT_EQ(Despachar(1, 'O'), 0);
  EXPECT_EQ(guion.llamadas.size(), 1u);
  EXPECT_EQ(LogAnual(), std::vector<std::string>{});
  EXPECT_EQ(LineasUnidad(17), std::vector<std::string>{Traza(0, 0, 1)});
  EXPECT_EQ(LineasUnidad(51).size(), 2u);
  EXPECT_EQ(LineasUnidad(55).size(), 1u);
  // The group bounds read after the solve are the loaded ones, whatever the solver left.
  EXPECT_GT(cargada, 0.0f);
  EXPECT_EQ(problemaLP.PMGROU(1), cargada);
  EXPECT_EQ(datosTermicos.XHEUSO(1), 0.6f);
}

// The export-capacity pass: unit 1 (RTH 2) gives 33.6 on its imposed arc (0.1 GW over the week)
// and 40 in block 1 (0.2 GW more), unit 2 (RTH 1) 30 in block 1 and a negligible flow in block 2.
TEST_F(Despacho, LaPasadaDeCapacidadFijaLosTopesDeExportacion) {
  SemanaSencilla();
  const int32_t f = AgregarCombustible("FOL", 0, 0.0f);
  const int32_t u2 = AgregarPalier(1, 0.3f, 1.0f);
  AgregarCupla(u2, f, 0.05f);
  AgregarInterconexion(Interconexion{});
  AgregarInterconexion(Interconexion{});
  TablaTrcont& t = tablaTrcont;
  t.XTRCONT(1, 1, kSemana) = 0.1f;
  t.XTRCONT(2, 1, kSemana) = 0.5f;
  t.XTRCONT(1, 2, kSemana) = 1.0f;
  t.XTRCONT(2, 2, kSemana) = 0.0f;
  guion.solucion = [] {
    const IndicesProblemaLP& I = indicesProblemaLP;
    problemaLP.XRP(I.IAIMP(1)) = 33.6f;
    problemaLP.XRP(I.IABLQ(1, 1)) = 40.0f;
    problemaLP.XRP(I.IABLQ(1, 2)) = 0.0f;
    problemaLP.XRP(I.IABLQ(2, 1)) = 30.0f;
    problemaLP.XRP(I.IABLQ(2, 2)) = 0.0003f;
  };
  const auto pthimp = datosTermicos.PTHIMP;
  const auto potencia = estadoUnidadesSemana.PotenciaDisponible;
  ASSERT_EQ(Despachar(3, '-'), 0);
  EXPECT_EQ(guion.llamadas.size(), 1u);
  // Means: unit 1 (100 x 0.3 + 68 x 0.1) / 168, unit 2 30 / 168 (its block 2 below 5e-6 is 0).
  const float m1 = 36.8f / 168.0f, m2 = 30.0f / 168.0f;
  EXPECT_NEAR(t.XTRCONT(0, 1, kSemana), 0.1f + m2, 1e-6f);
  EXPECT_NEAR(t.XTRCONT(0, 2, kSemana), m1, 1e-6f);
  for (int32_t c = 3; c <= 15; ++c) EXPECT_EQ(t.XTRCONT(0, c, kSemana), 0.0f) << c;
  EXPECT_EQ(LineasUnidad(17), std::vector<std::string>{Traza(0, 0, 3)});
  EXPECT_FALSE(ExisteArchivo("fort.51"));
  EXPECT_FALSE(ExisteArchivo("fort.55"));
  EXPECT_TRUE(std::equal(pthimp.begin(), pthimp.end(), datosTermicos.PTHIMP.begin()));
  EXPECT_TRUE(std::equal(potencia.begin(), potencia.end(), estadoUnidadesSemana.PotenciaDisponible.begin()));
  EXPECT_EQ(datosTermicos.XHEUSO(1), 0.6f);
}

// A failed second pass of a week without stages puts back the costs that its own call found:
// the costs an earlier call's stages copied (another week's, in a run) never reach this week.
TEST_F(Despacho, UnaSegundaPasadaFallidaReponeLosCostesDeSuPropiaLlamada) {
  SemanaSencilla();
  parametrosCorrida.TVOBLI = 1.0f;
  ASSERT_EQ(Despachar(1, '-'), 0);
  ASSERT_EQ(guion.llamadas.size(), 3u);
  datosTermicos.XCUP1M(1, kSemana) = 0.07f;
  parametrosCorrida.TVOBLI = 0.0f;
  parametrosCorrida.KHIMP = 1;
  guion = GuionSolver{};
  guion.exitos = {true, false};
  ASSERT_EQ(Despachar(1, '-'), 0);
  EXPECT_EQ(Niveles(), (std::vector<int32_t>{0, 0, 1, 1}));
  EXPECT_EQ(Etapas(), (std::vector<int32_t>{0, 10, 0, 10}));
  for (const auto& l : guion.llamadas) EXPECT_EQ(l.coste1, 0.07f);
  EXPECT_EQ(datosTermicos.XCUP1M(1, kSemana), 0.07f);
  EXPECT_EQ(Cuenta(LogAnual(), " Se vuelve a los precios originales de TV"), 1);
}

// How many solves a normal pass makes that succeeds at once, by model and TVOBLI.
struct CasoPasadas {
  const char* nombre;
  int32_t programa;
  float tvobli;
  std::vector<int32_t> etapas;
};

class Pasadas : public Despacho, public testing::WithParamInterface<CasoPasadas> {};

TEST_P(Pasadas, CuantasResoluciones) {
  const CasoPasadas& c = GetParam();
  SemanaSencilla();
  parametrosCorrida.ModoPrograma = c.programa;
  parametrosCorrida.TVOBLI = c.tvobli;
  ASSERT_EQ(Despachar(1, c.programa == 1 ? '-' : 'O'), 0);
  EXPECT_EQ(Etapas(), c.etapas);
  EXPECT_EQ(Niveles(), std::vector<int32_t>(c.etapas.size(), 0));
  EXPECT_EQ(datosTermicos.XHEUSO(1), 0.6f);
}

INSTANTIATE_TEST_SUITE_P(
    Modelos, Pasadas,
    testing::Values(CasoPasadas{"PrincipalSinEtapas", 1, 0.0f, {0, 10}},
                    CasoPasadas{"PrincipalConOtroTVOBLI", 1, 0.5f, {0, 10}},
                    // Without TVP units stage 1 changes nothing: stage 2 runs on its solution.
                    CasoPasadas{"PrincipalConEtapas", 1, 1.0f, {0, 1, 3}},
                    CasoPasadas{"ValoresDelAgua", 0, 0.0f, {0}},
                    CasoPasadas{"ValoresDelAguaConTVOBLI", 0, 1.0f, {0}}),
    [](const testing::TestParamInfo<CasoPasadas>& i) { return std::string(i.param.nombre); });

// A line from zone 1 to zone 2 with a loss fraction of 0.05 that carries 10 forward and 2 back in
// block 1 and 3 back in block 2: losses 0.4 and 0.15 GWh, which the second pass adds to zone 2's
// demand while the line runs loss-free.
TEST_F(Despacho, LaSegundaPasadaVeLasPerdidasDeLaPrimera) {
  SemanaSencilla(2);
  FijarDemanda(2, {0.05f, 0.02f});
  AgregarLinea(1, 2, 0.3f, 0.05f);
  tablaXtrmax.XTRLIM(1, kSemana, 1, 1) = 1.0f;
  tablaXtrmax.XTRLIM(1, kSemana, 1, 2) = 1.0f;
  guion.solucion = [] {
    const IndicesProblemaLP& I = indicesProblemaLP;
    problemaLP.XRP(I.IALIN1(1, 1)) = 10.0f;
    problemaLP.XRP(I.IALIN2(1, 1)) = 2.0f;
    problemaLP.XRP(I.IALIN1(1, 2)) = 0.0f;
    problemaLP.XRP(I.IALIN2(1, 2)) = 3.0f;
  };
  struct Fila {
    float zona1, zona2, recibido;
  };
  std::vector<Fila> filas;
  guion.observar = [&filas] {
    const IndicesProblemaLP& I = indicesProblemaLP;
    float recibido = 0.0f;
    for (const auto& [fila, valor] : Coeficientes(I.IALIN1(1, 1)))
      if (fila == I.IFZONA(2, 1)) recibido = valor;
    filas.push_back({problemaLP.SECMEM(I.IFZONA(1, 1)), problemaLP.SECMEM(I.IFZONA(2, 1)), recibido});
    filas.push_back({problemaLP.SECMEM(I.IFZONA(1, 2)), problemaLP.SECMEM(I.IFZONA(2, 2)), 0.0f});
  };
  ASSERT_EQ(Despachar(1, '-'), 0);
  ASSERT_EQ(filas.size(), 4u);
  EXPECT_FLOAT_EQ(filas[0].zona2, 5.0f);
  EXPECT_FLOAT_EQ(filas[0].recibido, 0.95f);
  EXPECT_FLOAT_EQ(filas[2].zona1, 20.0f);
  EXPECT_FLOAT_EQ(filas[2].zona2, 5.0f + 0.4f);
  EXPECT_FLOAT_EQ(filas[2].recibido, 1.0f);
  EXPECT_FLOAT_EQ(filas[3].zona1, 6.8f);
  EXPECT_FLOAT_EQ(filas[3].zona2, 1.36f + 0.15f);
  EXPECT_FLOAT_EQ(PerdidasLinea(1, 1), 0.4f);
  EXPECT_FLOAT_EQ(PerdidasLinea(1, 2), 0.15f);
  // MW: the block's losses over its hours.
  EXPECT_FLOAT_EQ(acumuladosAnuales.PerdidaTotalBloque(1, kSemana), 4.0f);
  EXPECT_FLOAT_EQ(acumuladosAnuales.PerdidaTotalBloque(2, kSemana), 0.15f / 0.001f / 68.0f);
}

// The prices of the market zone "Z02" (40 and 30 $/MWh), forpi 0.02 from the week limits, and
// the exit traces of zone 5, which the week does not have.
TEST_F(Despacho, LasTrazasDePreciosDeForpiYDeSalida) {
  SemanaSencilla(2);
  parametrosCorrida.KHIMP = 1;
  datosSistema.MERCADO = "Z02";
  datosPardef.FORPI(1) = 0.01f;
  datosPardef.FORPI(2) = 0.02f;
  datosPardef.FORPI(3) = 0.03f;
  datosSistema.ITEFPI(1) = 2;
  datosSistema.ITEFPI(2) = 3;
  datosSistema.ITEFPI(3) = 52;
  guion.solucion = [] {
    const IndicesProblemaLP& I = indicesProblemaLP;
    problemaLP.KSR(I.IFZONA(1, 1)) = 0.05;
    problemaLP.KSR(I.IFZONA(1, 2)) = -0.01;
    problemaLP.KSR(I.IFZONA(2, 1)) = 0.04;
    problemaLP.KSR(I.IFZONA(2, 2)) = 0.03;
  };
  ASSERT_EQ(Despachar(1, '-'), 0);
  const std::string forpi = " forpi =   0.2000000E-01";
  const std::string cero = "   0.000000    ";
  const std::string raya = " -----------------------------";
  EXPECT_EQ(LogAnual(), (std::vector<std::string>{"    0  40.00  30.00", forpi, "   10  40.00  30.00", forpi,
                                                  " PMINPI A=\t " + cero, raya, " PMINPI B=\t " + cero, raya}));
  EXPECT_EQ(LineasUnidad(51), (std::vector<std::string>{"    2    3  PMIPIRE A    0.00    0.00            0.00    0.00",
                                                        "    2    3  PMIPIRE B    0.00    0.00            0.00    0.00"}));
  EXPECT_EQ(LineasUnidad(55), std::vector<std::string>{"    2    3        0.        0.        0.        0."});
  EXPECT_FLOAT_EQ(despacho::estado.PrecioZonaBloque(1, 1), 0.05f);
  EXPECT_EQ(despacho::estado.PrecioZonaBloque(1, 2), 0.0f);
}

// forpi and the market zone by the week's blocks, the FORPI values and the model.
struct CasoForpi {
  const char* nombre;
  std::vector<int32_t> horas;
  float forpi1;
  int32_t programa;
  const char* mercado;
  int32_t zona;
  float forpi;
};

class Forpi : public Despacho, public testing::WithParamInterface<CasoForpi> {};

TEST_P(Forpi, DelMercadoODeLosLimites) {
  const CasoForpi& c = GetParam();
  IniciarSemana(c.horas, 2);
  const int32_t f = AgregarCombustible("DOL", 0, 0.0f);
  AgregarCupla(AgregarPalier(1, 0.5f, 2.0f), f, 0.04f);
  parametrosCorrida.ModoPrograma = c.programa;
  datosSistema.MERCADO = c.mercado;
  datosPardef.FORPI(1) = c.forpi1;
  datosPardef.FORPI(2) = 0.02f;
  datosPardef.FORPI(3) = 0.03f;
  for (int32_t k = 1; k <= 3; ++k) datosSistema.ITEFPI(k) = 52;
  // Zone z's price in block b: z / 100 + b / 1000.
  guion.solucion = [] {
    for (int32_t z = 1; z <= 2; ++z)
      for (int32_t b = 1; b <= bloquesSemana.NumBloques; ++b)
        problemaLP.KSR(indicesProblemaLP.IFZONA(z, b)) = z / 100.0 + b / 1000.0;
  };
  ASSERT_EQ(Despachar(1, c.programa == 1 ? '-' : 'O'), 0);
  EXPECT_EQ(despacho::estado.ZonaMercado, c.zona);
  EXPECT_NEAR(despacho::estado.forpi, c.forpi, 1e-7f);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Forpi,
    testing::Values(CasoForpi{"ElUltimoLimiteQueValeGana", {100, 68}, 0.01f, 1, "Z02", 2, 0.01f},
                    // (20 x 0.023 + 48 x 0.024) / 68 in zone 2.
                    CasoForpi{"MediaDeLosBloquesTresYCuatro", {10, 90, 20, 48}, -1.0f, 1, "Z02", 2,
                              (20.0f * 0.023f + 48.0f * 0.024f) / 68.0f},
                    CasoForpi{"SoloElBloqueTres", {100, 48, 20}, -1.0f, 1, "Z02", 2, 0.023f},
                    CasoForpi{"SinBloquesTresNiCuatro", {100, 68}, -1.0f, 1, "Z02", 2, 0.0f},
                    CasoForpi{"SinZonaDelMercadoLaPrimera", {10, 90, 20, 48}, -1.0f, 1, "XXX", 1,
                              (20.0f * 0.013f + 48.0f * 0.014f) / 68.0f},
                    CasoForpi{"ElModeloDeValoresDelAguaTomaLaPrimera", {10, 90, 20, 48}, -1.0f, 0, "Z02", 1,
                              (20.0f * 0.013f + 48.0f * 0.014f) / 68.0f}),
    [](const testing::TestParamInfo<CasoForpi>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace vorda
