// The commitment and price stages on a week solved by the solver, and with the stand-in where a
// test chooses the solutions: the candidates' costs, the coverage decisions, the peak prices,
// the tranche-2 powers and the line price spreads.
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
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/energias_palier.h"
#include "records/estado_corrida.h"
#include "records/indices_lp.h"
#include "records/orimal.h"
#include "records/precio_pico.h"
#include "records/renovables.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using namespace prueba;

// Palier types: "TV" is TVP class "11", "DI" class "10", "TG" none.
void TiposPalier(const char* tv = "11", const char* di = "10") {
  DatosTermicos& T = datosTermicos;
  dimensiones.NTT = 3;
  T.ATT(1) = "TV";
  T.TVPVAL(1) = tv;
  T.ATT(2) = "DI";
  T.TVPVAL(2) = di;
  T.ATT(3) = "TG";
  T.TVPVAL(3) = "TG";
}

// A palier of the stages: its type, code and name, and its scaled minimum's data.
int32_t Palier(int32_t tipo, const char* codigo, const char* nombre, float potencia, float minimo) {
  DatosTermicos& T = datosTermicos;
  const int32_t u = AgregarPalier(1, potencia, 1.0f);
  T.ITTH(u) = tipo;
  T.ATH(u) = codigo;
  T.ANTH(u) = nombre;
  T.PTH4(u) = minimo;
  T.PTHTD(kSemana, u) = potencia;
  T.PTHUSO(kSemana, u, 0, 1) = potencia;
  return u;
}

// One zone of four blocks (10, 40, 70 and 48 hours) with demand 1.5, 1.3, 0.9 and 0.7 GW, one
// deficit tranche at 2, FCMCMT 1.08 and FHRVP 3.8, forpi 0 (no week limit holds), all RTH 1:
// - TVA1 ("11"): 0.3 GW, scaled minimum 0.1, cuplas on gas (1000 of stock) at 0.03 and on fuel
//   oil (1000) at 0.05; second costs 0.035 and 0.055;
// - DIA1 ("10"): 0.2 GW, no minimum, cuplas on diesel (a stocked fuel without arc: no stock) at
//   0.04 and on fuel oil at 0.06;
// - TGA1 (no TVP class): 1 GW on coal (1000) at 0.01;
// - TVB1 ("11"): 0.1 GW, scaled minimum 0.05, one cupla on coal at 0.005;
// - a park without palier type of 0.05 GW in every block.
// Merit order: the park, TVB1, TGA1, TVA1, DIA1. The first solve gives TVB1 0.1 in every block,
// TGA1 1, 1, 0.75 and 0.55, TVA1 0.3 and 0.15 in blocks 1 and 2, DIA1 0.05 in block 1: prices
// 0.04, 0.03, 0.01, 0.01.
struct SemanaEtapas {
  int32_t tva = 0, dia = 0, tga = 0, tvb = 0, parque = 0;
  int32_t gasTva = 0, folTva = 0, dolDia = 0, folDia = 0, carTga = 0, carTvb = 0;
  int32_t gas = 0, fol = 0, dol = 0, car = 0;

  explicit SemanaEtapas(bool diaConDosCuplas = true, float minimoDia = 0.0f) {
    IniciarSemana({10, 40, 70, 48}, 1);
    FijarDemanda(1, {1.5f, 1.3f, 0.9f, 0.7f});
    TiposPalier();
    datosSistema.FCMCMT = 1.08f;
    datosSistema.FHRVP = 3.8f;
    parametrosCorrida.TVOBLI = 1.0f;
    gas = AgregarCombustible("GNA", 1, 1000.0f);
    fol = AgregarCombustible("FOL", 2, 1000.0f);
    dol = AgregarCombustible("DOL", 0, 0.0f);
    datosTermicos.ACBTYP(dol) = "CN.";
    car = AgregarCombustible("CAR", 2, 1000.0f);
    tva = Palier(1, "TVA1", "TV A UNO", 0.3f, 0.1f);
    gasTva = AgregarCupla(tva, gas, 0.03f);
    folTva = AgregarCupla(tva, fol, 0.05f);
    datosTermicos.XCUP2M(gasTva, kSemana) = 0.035f;
    datosTermicos.XCUP2M(folTva, kSemana) = 0.055f;
    dia = Palier(2, "DIA1", "DI A UNO", 0.2f, minimoDia);
    dolDia = AgregarCupla(dia, dol, 0.04f);
    if (diaConDosCuplas) folDia = AgregarCupla(dia, fol, 0.06f);
    tga = Palier(3, "TGA1", "TG A UNO", 1.0f, 0.0f);
    carTga = AgregarCupla(tga, car, 0.01f);
    tvb = Palier(1, "TVB1", "TV B UNO", 0.1f, 0.05f);
    carTvb = AgregarCupla(tvb, car, 0.005f);
    parque = AgregarParque(1, 0.0f, {0.05f, 0.05f, 0.05f, 0.05f});
    datosTermicos.PTHTD(kSemana, parque) = 0.05f;
  }
};

class Etapas : public EnSemana {
 protected:
  void SetUp() override {
    EnSemana::SetUp();
    guion = GuionSolver{};
    UsarSustituto();
  }
  int32_t Despachar(int32_t modo = 1, char etiqueta = '-') {
    int32_t estado = 77;
    testing::internal::CaptureStdout();
    DespacharSemana(modo, estado, etiqueta);
    salida_ = testing::internal::GetCapturedStdout();
    return estado;
  }
  std::string salida_;
};

std::vector<int32_t> Etapa(const GuionSolver& g) {
  std::vector<int32_t> v;
  for (const auto& l : g.llamadas) v.push_back(l.etapa);
  return v;
}

// The value of a free-form record "<texto><real>" of the year log.
float ValorTras(const std::string& linea, const std::string& texto) {
  EXPECT_EQ(linea.rfind(texto, 0), 0u) << linea;
  return linea.size() > texto.size() ? std::stof(linea.substr(texto.size())) : -1.0f;
}

// Solve 1: TVB1 runs in every block and its coal covers its 0.05 GW: committed as base. TVA1 and
// DIA1 run in the early blocks only and stay candidates: TVA1's costs are blended (its gas covers
// REQH = 10 x 0.3 + 158 x 0.1, so the cheapest keeps 0.03) and, with forpi 0, raised by
// (1.08 x c) x 0.1 / 0.3 x 3.8: 0.07104 and 0.1184; DIA1's diesel has no stock, so its 0.5 GWh
// of REQH = 2 blend with fuel oil: (0.04 x 0.5 + 0.06 x 1.5) / 2 = 0.055, never raised.
// Solve 2: DIA1 0.2 and TVA1 0.15 in block 1, DIA1 0.15 in block 2; TVA1's gas covers its
// 16.8 GWh: committed at 0.1. No change: stage 2 on the same solution, the costs put back.
// Solve 3: TVA1 0.1 imposed, 0.3 in block 1; of its cuplas only gas (0.03, B 0.035) is within the
// block-1 price 0.04: its peak prices are 0.03 and 0.035 with the margin rule's 2.368.
TEST_F(Etapas, CandidatosCostesYPreciosDePico) {
  SemanaEtapas s;
  guion.resolverDeVerdad = true;
  parametrosCorrida.KHIMP = 1;
  std::vector<std::vector<float>> costes;
  guion.observar = [&costes] {
    std::vector<float> c;
    for (int32_t m = 1; m <= 6; ++m) c.push_back(datosTermicos.XCUP1M(m, kSemana));
    costes.push_back(c);
  };
  ASSERT_EQ(Despachar(), 0);
  EXPECT_EQ(Etapa(guion), (std::vector<int32_t>{0, 1, 3}));
  ASSERT_EQ(costes.size(), 3u);
  const std::vector<float> originales = {0.03f, 0.05f, 0.04f, 0.06f, 0.01f, 0.005f};
  EXPECT_EQ(costes[0], originales);
  const std::vector<float> etapa1 = {0.07104f, 0.1184f, 0.055f, 0.06f, 0.01f, 0.005f};
  for (int32_t m = 0; m < 6; ++m) EXPECT_NEAR(costes[1][m], etapa1[m], 2e-7f) << "cupla " << m + 1;
  EXPECT_EQ(costes[2], originales);
  for (int32_t m = 1; m <= 6; ++m) EXPECT_EQ(datosTermicos.XCUP1M(m, kSemana), originales[m - 1]);

  const Arreglo<float, 1, 200>& P = estadoUnidadesSemana.PotenciaDisponible;
  EXPECT_FLOAT_EQ(datosTermicos.PTHIMP(s.tva), 0.1f);
  EXPECT_EQ(datosTermicos.PTHIMP(s.dia), 0.0f);
  EXPECT_EQ(datosTermicos.PTHIMP(s.tga), 0.0f);
  EXPECT_FLOAT_EQ(datosTermicos.PTHIMP(s.tvb), 0.05f);
  EXPECT_FLOAT_EQ(P(s.dia), 0.2f);
  EXPECT_NEAR(PMIPIRE(kPrecioPicoA), 0.07104f, 1e-7f);
  EXPECT_NEAR(PMIPIRE(kPrecioPicoB), 0.035f * 2.368f, 1e-7f);
  EXPECT_EQ(PrecioPicoUnidad(1, s.tva), PMIPIRE(kPrecioPicoA));
  EXPECT_EQ(PrecioPicoUnidad(2, s.tva), PMIPIRE(kPrecioPicoB));
  for (int32_t u : {s.dia, s.tga, s.tvb, s.parque}) {
    EXPECT_EQ(PrecioPicoUnidad(1, u), 0.0f) << u;
    EXPECT_EQ(PrecioPicoUnidad(2, u), 0.0f) << u;
  }

  const std::string forpi = " forpi =    0.000000    ";
  // F8.0 and a blank for each block.
  const std::string pico = "    300.     150.     100.     100. ";
  const std::string picoA = "    2    3 TV A UNO   30.00 pminpi maq: A    71.04 eleccion PMINPI:    71.04" + pico;
  const std::string picoB = "    2    3 TV A UNO   35.00 pminpi maq: B    82.88 eleccion PMINPI:    82.88" + pico;
  const std::vector<std::string> anual = LogAnual();
  ASSERT_EQ(anual.size(), 17u);
  EXPECT_EQ(std::vector<std::string>(anual.begin(), anual.begin() + 13),
            (std::vector<std::string>{
                "    0  40.00  30.00  10.00  10.00", forpi, "  izz ite I_TVP ath athn  prant prnue pmintv  pthsup",
                "  2  3  0 TVB TV B UNO       50.0 va como base $   5.0 $  -1.0", "    1  71.04  55.00  10.00  10.00",
                forpi, " Se vuelve a los precios originales de TV", "    3  40.00  30.00  10.00  10.00", forpi,
                "  2  3  3 TVA TV A UNO      Precio cupla:  30.00 Ener. cupla 20.80", picoA,
                "  2  3  3 TVA TV A UNO      Precio cupla:  35.00 Ener. cupla 20.80", picoB}));
  EXPECT_NEAR(ValorTras(anual[13], " PMINPI A=\t "), 71.04f, 1e-3f);
  EXPECT_EQ(anual[14], " -----------------------------");
  EXPECT_NEAR(ValorTras(anual[15], " PMINPI B=\t "), 82.88f, 1e-3f);
  EXPECT_EQ(anual[16], " -----------------------------");
  const std::string compite = "  compite como TVP, $ANT $NUE MWmin MWmax";
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "  2  3  0 TVA TV A UNO     GNA        30.00        71.04        100.0        300.0" + compite,
                       "  2  3  0 TVA TV A UNO     FOL        50.00       118.40        100.0        300.0" + compite,
                       "  2  3  0 DIA DI A UNO     DOL        40.00        55.00          0.0        200.0" + compite,
                       "  2  3  0 DIA DI A UNO     FOL        60.00        60.00          0.0        200.0" + compite}));
  EXPECT_EQ(LineasUnidad(51), (std::vector<std::string>{picoA, picoB,
                                                        "    2    3  PMIPIRE A   71.04    0.00            0.00    0.00    0.00    0.00",
                                                        "    2    3  PMIPIRE B   82.88    0.00            0.00    0.00    0.00    0.00"}));
  EXPECT_EQ(LineasUnidad(55), std::vector<std::string>{"    2    3      300.      150.      100.      100."});
}

TEST_F(Etapas, SinUnidadesTVPTresResolucionesSinCambios) {
  SemanaEtapas s;
  TiposPalier("TV", "DI");
  guion.resolverDeVerdad = true;
  std::vector<std::vector<float>> costes;
  guion.observar = [&costes] {
    std::vector<float> c;
    for (int32_t m = 1; m <= 6; ++m) c.push_back(datosTermicos.XCUP1M(m, kSemana));
    costes.push_back(c);
  };
  const auto pthimp = datosTermicos.PTHIMP;
  const auto potencia = estadoUnidadesSemana.PotenciaDisponible;
  ASSERT_EQ(Despachar(), 0);
  EXPECT_EQ(Etapa(guion), (std::vector<int32_t>{0, 1, 3}));
  for (const auto& c : costes) EXPECT_EQ(c, (std::vector<float>{0.03f, 0.05f, 0.04f, 0.06f, 0.01f, 0.005f}));
  EXPECT_TRUE(std::equal(pthimp.begin(), pthimp.end(), datosTermicos.PTHIMP.begin()));
  EXPECT_TRUE(std::equal(potencia.begin(), potencia.end(), estadoUnidadesSemana.PotenciaDisponible.begin()));
  EXPECT_EQ(PMIPIRE(kPrecioPicoA), 0.0f);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

// DIA1 with a scaled minimum of 0.1 and its diesel cupla only: blended it keeps 0.04 (no second
// cupla); in stage 1 it runs early but neither its 8 GWh nor its fuel's stock reach 16.8 GWh and
// it has a single cupla: it leaves the dispatch, which takes a solve before stage 2.
TEST_F(Etapas, UnaCuplaSinCombustibleSacaLaUnidadYFuerzaUnaResolucion) {
  SemanaEtapas s(false, 0.1f);
  guion.resolverDeVerdad = true;
  parametrosCorrida.KHIMP = 1;
  std::vector<float> costeDiesel;
  guion.observar = [&costeDiesel, &s] { costeDiesel.push_back(datosTermicos.XCUP1M(s.dolDia, kSemana)); };
  ASSERT_EQ(Despachar(), 0);
  EXPECT_EQ(Etapa(guion), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(costeDiesel, (std::vector<float>{0.04f, 0.04f, 0.04f, 0.04f}));
  EXPECT_EQ(estadoUnidadesSemana.PotenciaDisponible(s.dia), 0.0f);
  EXPECT_EQ(datosTermicos.PTHIMP(s.dia), 0.0f);
  EXPECT_FLOAT_EQ(datosTermicos.PTHIMP(s.tva), 0.1f);
  const std::vector<std::string> anual = LogAnual();
  EXPECT_EQ(Cuenta(anual, "  2  3  1 DIA DI A UNO     TVP convocada P - se saca de despacho x Falta Comb Unico"), 1);
}

// A solve of the stages that fails puts the week's first costs back before the next attempt.
TEST_F(Etapas, UnaResolucionFallidaVuelveALosPreciosOriginales) {
  SemanaEtapas s;
  guion.resolverDeVerdad = true;
  guion.exitos = {true, false};
  parametrosCorrida.KHIMP = 1;
  ASSERT_EQ(Despachar(), 0);
  std::vector<int32_t> niveles;
  std::vector<float> coste;
  for (const auto& l : guion.llamadas) {
    niveles.push_back(l.nivel);
    coste.push_back(l.coste1);
  }
  EXPECT_EQ(niveles, (std::vector<int32_t>{0, 0, 1, 1, 1}));
  EXPECT_EQ(Etapa(guion), (std::vector<int32_t>{0, 1, 0, 1, 3}));
  ASSERT_EQ(coste.size(), 5u);
  EXPECT_EQ(coste[0], 0.03f);
  EXPECT_NEAR(coste[1], 0.07104f, 2e-7f);
  EXPECT_EQ(coste[2], 0.03f);
  EXPECT_NEAR(coste[3], 0.07104f, 2e-7f);
  EXPECT_EQ(coste[4], 0.03f);
  EXPECT_EQ(Cuenta(LogAnual(), " Se vuelve a los precios originales de TV"), 2);
  EXPECT_FLOAT_EQ(datosTermicos.PTHIMP(s.tva), 0.1f);
}

// Zone "Z02" of 0.1 GW in every block has no unit and a line from zone 1 of 0.05 GW: its price is
// the deficit's 2 (zone 1 gives the line its 0.05 in place of 0.05 less demand). The spread reaches
// the line's xtrmax threshold of 100 in every block: the week restarts once, from stage 0, with
// the line's fourth coefficient, and the spreads are not looked at again.
TEST_F(Etapas, UnaDiferenciaDePrecioReiniciaLaSemanaUnaVez) {
  SemanaEtapas s;
  bloquesSemana.NumZonas = 2;
  datosSistema.NSS = 2;
  datosSistema.ASS(2) = "Z02";
  indicesRegion.ISSRG(2) = 2;
  datosDemanda.NRG = 2;
  FijarDemanda(1, {1.45f, 1.25f, 0.85f, 0.65f});
  FijarDemanda(2, {0.1f, 0.1f, 0.1f, 0.1f});
  const int32_t l = AgregarLinea(1, 2, 0.05f, 0.0f);
  datosSistema.ALI(l) = "Z01Z02";
  datosSistema.ASSDLI(l) = "Z01";
  datosSistema.ASSFLI(l) = "Z02";
  for (int32_t n : {1, 4})
    for (int32_t z = 1; z <= 2; ++z)
      for (int32_t d = 1; d <= 2; ++d) tablaXtrmax.XTRLIM(n, kSemana, z, d) = 1.0f;
  tablaXtrmax.XTRLIM(2, kSemana, 1, 1) = 100.0f;
  guion.resolverDeVerdad = true;
  parametrosCorrida.KHIMP = 1;
  ASSERT_EQ(Despachar(), 0);
  EXPECT_EQ(Etapa(guion), (std::vector<int32_t>{0, 1, 3, 0, 1, 3}));
  EXPECT_EQ(llamadaDespacho.IndiceCurvaLinea(1, l), 4);
  EXPECT_EQ(llamadaDespacho.IndiceCurvaLinea(2, l), 1);
  const std::vector<std::string> anual = LogAnual();
  const char* precio[] = {"   40.000", "   30.000", "   10.000", "   10.000"};
  for (int32_t b = 1; b <= 4; ++b) {
    EXPECT_EQ(Cuenta(anual, "  2  3  " + std::to_string(b) + " Z01Z02 Z01 " + precio[b - 1] +
                                " Z02  2000.000    1.0000  100.0000    0.0000    1.0000  AJUSTE XTRMAX"),
              1)
        << b;
  }
  EXPECT_EQ(Cuenta(anual, "AJUSTE XTRMAX"), 4);
  // Stage 0 runs twice: TVB1 is committed as base in each.
  EXPECT_EQ(Cuenta(anual, "va como base"), 2);
  EXPECT_NEAR(PMIPIRE(kPrecioPicoA), 0.07104f, 1e-7f);
  EXPECT_FLOAT_EQ(datosTermicos.PTHIMP(s.tva), 0.1f);
}

// The line price spreads with the stand-in's prices, the same in both blocks: zone 1 po, zone 2
// pd (a negative dual is a price of 0), and the line's xtrmax thresholds per direction (1 from
// zone 1 to zone 2).
struct CasoDiferencia {
  const char* nombre;
  double po, pd;
  float diferencia1, porcentaje1, diferencia2, porcentaje2;
  int32_t indice1, indice2;
};

class Diferencias : public Etapas, public testing::WithParamInterface<CasoDiferencia> {};

TEST_P(Diferencias, MarcanElSentidoYReinician) {
  const CasoDiferencia& c = GetParam();
  SemanaSencilla(2);
  parametrosCorrida.TVOBLI = 1.0f;
  AgregarLinea(1, 2, 0.3f, 0.0f);
  tablaXtrmax.XTRLIM(2, kSemana, 1, 1) = c.diferencia1;
  tablaXtrmax.XTRLIM(3, kSemana, 1, 1) = c.porcentaje1;
  tablaXtrmax.XTRLIM(2, kSemana, 1, 2) = c.diferencia2;
  tablaXtrmax.XTRLIM(3, kSemana, 1, 2) = c.porcentaje2;
  guion.solucion = [&c] {
    for (int32_t b = 1; b <= 2; ++b) {
      problemaLP.KSR(indicesProblemaLP.IFZONA(1, b)) = c.po;
      problemaLP.KSR(indicesProblemaLP.IFZONA(2, b)) = c.pd;
    }
  };
  ASSERT_EQ(Despachar(), 0);
  const bool reinicio = c.indice1 == 4 || c.indice2 == 4;
  const std::vector<int32_t> etapas = reinicio ? std::vector<int32_t>{0, 1, 3, 0, 1, 3} : std::vector<int32_t>{0, 1, 3};
  EXPECT_EQ(Etapa(guion), etapas);
  EXPECT_EQ(llamadaDespacho.IndiceCurvaLinea(1, 1), c.indice1);
  EXPECT_EQ(llamadaDespacho.IndiceCurvaLinea(2, 1), c.indice2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Diferencias,
    testing::Values(CasoDiferencia{"DiferenciaQueAlcanza", 0.01, 0.05, 30, 0, 0, 0, 4, 1},
                    CasoDiferencia{"DiferenciaQueNoAlcanza", 0.01, 0.05, 50, 0, 0, 0, 1, 1},
                    CasoDiferencia{"PorcentajeQueAlcanza", 0.02, 0.03, 0, 40, 0, 0, 4, 1},
                    CasoDiferencia{"PorcentajeQueNoAlcanza", 0.02, 0.03, 0, 60, 0, 0, 1, 1},
                    CasoDiferencia{"SentidoInverso", 0.05, 0.01, 30, 0, 30, 0, 1, 4},
                    CasoDiferencia{"PrecioDeOrigenCero", -0.01, 0.01, 0, 1000, 0, 1000, 4, 1},
                    CasoDiferencia{"DosPreciosCero", -0.01, -0.02, 0, -5, 0, -5, 1, 1},
                    CasoDiferencia{"SinUmbrales", 0.01, 0.05, 0, 0, 0, 0, 1, 1}),
    [](const testing::TestParamInfo<CasoDiferencia>& i) { return std::string(i.param.nombre); });

// Two interconnections of zone 1 with a second import and export tranche; the stand-in's solve
// imports 20 and 6.8 GWh in tranche 2 (0.2 and 0.1 GW) and exports 0 and 13.6 (0 and 0.2 GW).
// With COMPEXP 0 every block takes the week's smallest of each; with 1 each block keeps its own,
// and the last solve is loaded with them.
TEST_F(Etapas, LasPotenciasDelSegundoTramo) {
  SemanaSencilla();
  parametrosCorrida.TVOBLI = 1.0f;
  for (int32_t k = 1; k <= 2; ++k) {
    Interconexion x;
    x.pimmxc = 0.1f;
    x.pexmxc = 0.1f;
    x.importacion = 0.5f;
    x.exportacion = 0.5f;
    x.kimc = 1.0f;
    x.kims = 1.5f;
    AgregarInterconexion(x);
  }
  datosInterconexion.COMPEXP(1) = 0;
  datosInterconexion.COMPEXP(2) = 1;
  guion.solucion = [] {
    const IndicesProblemaLP& I = indicesProblemaLP;
    for (int32_t k = 1; k <= 2; ++k) {
      if (I.IGIMP2(k, 1) != 0) problemaLP.XS0(I.IGIMP2(k, 1)) = 20.0f;
      if (I.IGIMP2(k, 2) != 0) problemaLP.XS0(I.IGIMP2(k, 2)) = 6.8f;
      if (I.IAEXP2(k, 1) != 0) problemaLP.XRP(I.IAEXP2(k, 1)) = 0.0f;
      if (I.IAEXP2(k, 2) != 0) problemaLP.XRP(I.IAEXP2(k, 2)) = 13.6f;
    }
  };
  struct Cotas {
    float importacion[2][2], exportacion[2][2];
  } ultima{};
  guion.observar = [&ultima] {
    if (llamadaDespacho.I_TVP_VUELTA != 3) return;
    const IndicesProblemaLP& I = indicesProblemaLP;
    for (int32_t k = 1; k <= 2; ++k) {
      for (int32_t b = 1; b <= 2; ++b) {
        ultima.importacion[k - 1][b - 1] = I.IGIMP2(k, b) != 0 ? problemaLP.PMGROU(I.IGIMP2(k, b)) : 0.0f;
        ultima.exportacion[k - 1][b - 1] = I.IAEXP2(k, b) != 0 ? problemaLP.BSUP(I.IAEXP2(k, b)) : 0.0f;
      }
    }
  };
  ASSERT_EQ(Despachar(), 0);
  EXPECT_EQ(Etapa(guion), (std::vector<int32_t>{0, 1, 3}));
  const LlamadaDespacho& L = llamadaDespacho;
  EXPECT_FLOAT_EQ(L.ImportacionTramo2Bloque(1, 1), 0.1f);
  EXPECT_FLOAT_EQ(L.ImportacionTramo2Bloque(1, 2), 0.1f);
  EXPECT_EQ(L.ExportacionTramo2Bloque(1, 1), 0.0f);
  EXPECT_EQ(L.ExportacionTramo2Bloque(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(L.ImportacionTramo2Bloque(2, 1), 0.2f);
  EXPECT_FLOAT_EQ(L.ImportacionTramo2Bloque(2, 2), 0.1f);
  EXPECT_EQ(L.ExportacionTramo2Bloque(2, 1), 0.0f);
  EXPECT_FLOAT_EQ(L.ExportacionTramo2Bloque(2, 2), 0.2f);
  // The last solve's tranche-2 bounds: hours x those powers; no export arc where they are 0.
  EXPECT_FLOAT_EQ(ultima.importacion[0][0], 10.0f);
  EXPECT_FLOAT_EQ(ultima.importacion[0][1], 6.8f);
  EXPECT_FLOAT_EQ(ultima.importacion[1][0], 20.0f);
  EXPECT_EQ(ultima.exportacion[0][1], 0.0f);
  EXPECT_FLOAT_EQ(ultima.exportacion[1][1], 13.6f);
}

}  // namespace
}  // namespace vorda
