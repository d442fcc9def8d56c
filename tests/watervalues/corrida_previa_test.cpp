// The preparatory pass: the weekly dispatch of a hand-built thermal week, the load shaved one
// tranche at a time, gives the tranche costs of the merit order; a stand-in dispatch shows what
// the pass hands it and how it sums the costs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dispatch/driver/despachar_semana.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"
#include "support/casos.h"
#include "watervalues/corrida_previa.h"
#include "watervalues/sistema_prueba.h"

namespace vorda::prueba {
namespace {

// One thermal week of 2028 without hydro: one region, the given block hours, deficit at 100.
class SemanaTermica : public SistemaTavir {
 protected:
  void SetUp() override {
    SistemaTavir::SetUp();
    parametrosCorrida.ModoPrograma = 0;
    dimensiones.NTE = 1;
    datosDemanda.NRG = 1;
    datosPardef.NDE = 1;
    datosPardef.XDE(1) = 1.001f;
    datosPardef.KDEA(1) = 100.0f;
    indicesRegion.ISSRG(0) = 1;
    datosTermicos.JPAM = 1;
    tablaInter.XINTTH.Llenar(-1.0f);
    tablaInter.XINTHY.Llenar(-1.0f);
    Bloques({100, 68});
  }

  static void Bloques(const std::vector<int32_t>& horas) {
    DatosDemanda& d = datosDemanda;
    d.NPO = static_cast<int32_t>(horas.size());
    d.HorasPaso = 0;
    for (std::size_t b = 0; b < horas.size(); ++b) {
      d.NHE(static_cast<int32_t>(b) + 1) = horas[b];
      d.HorasPaso += horas[b];
    }
  }
  // Total demand of block b in week 1 (GW), split over the regions given.
  static void Demanda(const std::vector<float>& porBloque) {
    for (std::size_t b = 0; b < porBloque.size(); ++b) datosDemanda.DemandaBloque(1, static_cast<int32_t>(b) + 1, 1, 0) = porBloque[b];
  }
  static int32_t Combustible(const char* codigo, int32_t tipo = 0) {
    DatosTermicos& t = datosTermicos;
    const int32_t f = ++dimensiones.NCB;
    t.ACB(f) = codigo;
    t.ITCB(f) = tipo;
    return f;
  }
  // A palier of one machine with its power in week 1 (both tables) and its two costs.
  static int32_t Palier(int32_t f, float potenciaTd, float potenciaUso, float costoLp, float costoCurva,
                        float rth = 1.0f) {
    DatosTermicos& t = datosTermicos;
    const int32_t p = ++dimensiones.NTH;
    const int32_t m = ++dimensiones.NTC;
    t.RTH(p) = rth;
    t.XHEUSO(p) = 1.0f;
    t.PTHTD(1, p) = potenciaTd;
    t.PTHUSO(1, p, 0, 1) = potenciaUso;
    t.IPCUP(m) = p;
    t.ICBCUP(m) = f;
    ++t.NCUPCB(f);
    t.XCUP1M(m, 1) = costoLp;
    t.XCUP1(m, 1) = costoCurva;
    indicesRegion.IRGMAQ(p) = 1;
    return p;
  }
  static int32_t Correr() { return CorridaPreviaEtapa(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo); }
  static float Costo(int32_t i) { return curvaCostoTermico.CostoTramo(1, i); }
};

// Tranche costs by hand: the lowest n tranches of energy e each cost `barato` per unit up to
// the cheap palier's energy (its power x 168 h), `caro` beyond; the tranche that straddles the
// limit takes both in proportion.
std::vector<float> CostosMerito(float e, float limite, float barato, float caro) {
  std::vector<float> c;
  for (int32_t i = 1; i <= 20; ++i) {
    const float bajo = e * static_cast<float>(i - 1), alto = e * static_cast<float>(i);
    const float enBarato = std::fmax(0.0f, std::fmin(alto, limite) - bajo);
    c.push_back((barato * enBarato + caro * (e - enBarato)) / e);
  }
  return c;
}

void EsperarCostos(const std::vector<float>& esperado) {
  for (int32_t i = 1; i <= 20; ++i) {
    const float x = curvaCostoTermico.CostoTramo(1, i), y = esperado[static_cast<std::size_t>(i - 1)];
    EXPECT_NEAR(x, y, 1e-3f * y) << "tramo " << i;
  }
}

struct CasoMerito {
  const char* nombre;
  int32_t jpam;
  std::vector<float> demanda;   // per block, GW (blocks of 100 and 68 hours)
  float potencias[2][2];        // per palier: PTHTD and PTHUSO of week 1, GW
  float costos[2][2];           // per palier: XCUP1M (the program's) and XCUP1 (the curve's with JPAM 1)
  int32_t recargoDesde;         // first year of a 50 % surcharge on the cheap fuel, 0 for none
  float energiaTramo;
  float limite;                 // energy of the cheap palier over the week
  float barato, caro;
  std::vector<int32_t> horas = {100, 68};
};

class Merito : public SemanaTermica, public testing::WithParamInterface<CasoMerito> {};

TEST_P(Merito, LosTramosCuestanLoQueLosServiria) {
  const CasoMerito& c = GetParam();
  datosTermicos.JPAM = c.jpam;
  Bloques(c.horas);
  Demanda(c.demanda);
  const int32_t f1 = Combustible("FU1"), f2 = Combustible("FU2");
  Palier(f1, c.potencias[0][0], c.potencias[0][1], c.costos[0][0], c.costos[0][1]);
  Palier(f2, c.potencias[1][0], c.potencias[1][1], c.costos[1][0], c.costos[1][1]);
  if (c.recargoDesde != 0) {
    ParametrosCorrida& p = parametrosCorrida;
    p.NCBCB = 1;
    p.ACBCB(1) = "FU1";
    p.JSECBD(1) = 1;
    p.JSECBH(1) = 1;
    p.JANCBD(1) = c.recargoDesde;
    p.JANCBH(1) = 2030;
    p.XCBCB(1) = 50.0f;
  }
  ASSERT_EQ(Correr(), 0);
  EXPECT_NEAR(curvaCostoTermico.EnergiaTramo(1), c.energiaTramo, 1e-4f);
  EsperarCostos(CostosMerito(c.energiaTramo, c.limite, c.barato, c.caro));
  EXPECT_EQ(SemanaActual, 2);
}

// Flat demand 1.5 GW over blocks of 100 and 68 hours: one layer of 252 GWh, tranches of 12.6;
// stepped demand 2.0 GW in a block of 68 hours and 1.0 in one of 100 (blocks highest first):
// layers of 68 and 168 GWh, tranches of 11.8.
INSTANTIATE_TEST_SUITE_P(
    Casos, Merito,
    testing::Values(
        CasoMerito{"PlanaJpam1", 1, {1.5f, 1.5f}, {{1.0f, 0.5f}, {1.0f, 1.5f}}, {{10, 12}, {30, 36}}, 0, 12.6f, 168.0f, 12, 36},
        CasoMerito{"EscalonadaJpam1", 1, {2.0f, 1.0f}, {{1.0f, 0.5f}, {1.0f, 1.5f}}, {{10, 10}, {30, 30}}, 0, 11.8f,
                   168.0f, 10, 30, {68, 100}},
        // JPAM 0: the powers of thermal chronicle 0, the program's costs.
        CasoMerito{"PlanaJpam0", 0, {1.5f, 1.5f}, {{1.0f, 0.5f}, {1.0f, 1.5f}}, {{10, 12}, {30, 36}}, 0, 12.6f, 84.0f, 10, 30},
        CasoMerito{"RecargoDelAnio", 0, {1.5f, 1.5f}, {{1.0f, 1.0f}, {1.0f, 1.0f}}, {{10, 12}, {30, 36}}, 2028, 12.6f,
                   168.0f, 15, 30},
        CasoMerito{"RecargoDeOtroAnio", 0, {1.5f, 1.5f}, {{1.0f, 1.0f}, {1.0f, 1.0f}}, {{10, 12}, {30, 36}}, 2029, 12.6f,
                   168.0f, 10, 30}),
    NombreDeCaso());

// The curve's costs against the program's merit order: the base tranches dearer than the peak
// ones, reported once.
TEST_F(SemanaTermica, TramosQueBajanSeAvisanUnaVez) {
  Demanda({1.5f, 1.5f});
  Palier(Combustible("FU1"), 1.0f, 0.0f, 10.0f, 30.0f);
  Palier(Combustible("FU2"), 1.0f, 0.0f, 30.0f, 10.0f);
  int32_t st = -1;
  const std::string salida = Salida([&] { st = Correr(); });
  EXPECT_EQ(st, 0);
  EsperarCostos(CostosMerito(12.6f, 168.0f, 30, 10));
  const std::string aviso = "CorridaPreviaEtapa: en 2028 el costo del tramo 14 de la semana 1 (16.6667) es menor que el "
                            "del tramo 13 (30.0000); el solver toma los tramos en su orden como orden de merito\n";
  EXPECT_EQ(salida, aviso);
  EXPECT_EQ(RegistroLog(), aviso);
}

// ---- A stand-in dispatch that keeps what it was handed and answers with chosen results.

struct Llamada {
  int32_t semana = 0, bloques = 0, zonas = 0, lineas = 0;
  std::vector<float> demanda0, demanda1, fraccion, requerimiento, potencia, xheuso, energia;
  std::vector<int32_t> horas;
  int32_t cuentasHidro = 0;  // sum of the hydro counts the dispatch sees
  char etiqueta = ' ';
  int32_t modo = 0;
};
std::vector<Llamada> llamadas;
int32_t fallarEn = 0;        // call number that answers -1, 0 none
bool resultados = false;     // whether the call writes results: the energy served
bool contarLlamadas = false; // and the call's number on top of it

void Suplente(int32_t modo, int32_t& estado, char etiqueta) {
  const BloquesSemana& s = bloquesSemana;
  Llamada l;
  l.modo = modo;
  l.etiqueta = etiqueta;
  l.semana = SemanaActual;
  l.bloques = s.NumBloques;
  l.zonas = s.NumZonas;
  l.lineas = s.NumLineas;
  float servida = 0.0f;
  for (int32_t b = 1; b <= datosDemanda.NPO; ++b) {
    l.demanda0.push_back(s.DemandaZona(b, 0));
    l.demanda1.push_back(s.DemandaZona(b, 1));
    l.fraccion.push_back(s.FraccionBloque(b));
    l.horas.push_back(s.HorasBloque(b));
    l.requerimiento.push_back(s.RequerimientoRegional(b, 1));
    servida += s.DemandaZona(b, 0) * static_cast<float>(s.HorasBloque(b));
  }
  for (int32_t u = 1; u <= 4; ++u) {
    l.potencia.push_back(estadoUnidadesSemana.PotenciaDisponible(u));
    l.xheuso.push_back(datosTermicos.XHEUSO(u));
    l.energia.push_back(s.EnergiaCombustible(u));
  }
  const DatosHidro& h = datosHidro;
  l.cuentasHidro = h.NSY + h.NSL + h.NHY + h.NHL + h.NHS + h.NHF + h.NVA + dimensiones.NSL;
  // The dispatch may change the imposed power; the pass puts it back.
  datosTermicos.PTHIMP(1) = 99.0f;
  llamadas.push_back(l);
  if (resultados) {
    IndicesProblemaLP& I = indicesProblemaLP;
    ProblemaLP& P = problemaLP;
    I.IACUP(1) = 1;
    I.IACUP(2) = 0;  // a position 0 is no result
    I.IGIMP1(1, 1) = 1;
    I.IAEXP1(1, 1) = 2;
    I.IGIMP2(1, 2) = 2;
    I.IAEXP2(1, 2) = 3;
    I.IATS(1, 1) = 4;
    I.IGDEF(1, 1, 2) = 3;
    const float v = servida + (contarLlamadas ? static_cast<float>(llamadas.size()) : 0.0f);
    for (int32_t a = 1; a <= 4; ++a) P.XRP(a) = v;
    for (int32_t g = 1; g <= 3; ++g) P.XS0(g) = v;
  }
  estado = static_cast<int32_t>(llamadas.size()) == fallarEn ? kDespachoSinSolucion : 0;
}

class PasoPreparatorio : public SemanaTermica {
 protected:
  void SetUp() override {
    SemanaTermica::SetUp();
    despachoCorridaPrevia = &Suplente;
    DatosHidro& h = datosHidro;
    h.NSY = 3;
    h.NSL = 2;
    h.NHY = 3;
    h.NHL = 2;
    h.NHS = 1;
    h.NHF = 1;
    h.NVA = 1;
    dimensiones.NSL = 2;
  }
  static int32_t CuentasHidro() {
    const DatosHidro& h = datosHidro;
    return h.NSY + h.NSL + h.NHY + h.NHL + h.NHS + h.NHF + h.NVA + dimensiones.NSL;
  }
};

TEST_F(PasoPreparatorio, CadaCorridaRecibeLaSemanaAfeitada) {
  Bloques({68, 100});
  Demanda({2.0f, 1.0f});
  const int32_t f = Combustible("FU1");
  Palier(f, 1.0f, 0.0f, 10.0f, 10.0f);
  bloquesSemana.RequerimientoRegional(1, 1) = 5.0f;
  cronicasActuales = CronicasActuales{7, 7, 7, 7, 7, 7, 7, 7, 7};
  parametrosCorrida.JZKENT = 1;
  ASSERT_EQ(Correr(), 0);
  ASSERT_EQ(llamadas.size(), 21u);
  // Layers of 68 and 168 GWh, tranches of 11.8 from the peak: after run j the peak layer holds
  // 68 - 11.8 j while it lasts, then the base layer what is left.
  for (int32_t j = 0; j <= 20; ++j) {
    const Llamada& l = llamadas[static_cast<std::size_t>(j)];
    const float quitado = 11.8f * static_cast<float>(j);
    const float pico = std::fmax(0.0f, 68.0f - quitado), base = std::fmin(168.0f, 236.0f - quitado);
    EXPECT_NEAR(l.demanda0[1], base / 168.0f, 1e-5f) << j;
    EXPECT_NEAR(l.demanda0[0], base / 168.0f + pico / 68.0f, 1e-5f) << j;
    EXPECT_EQ(l.demanda1, l.demanda0);
    EXPECT_EQ(l.horas, std::vector<int32_t>({68, 100}));
    EXPECT_FLOAT_EQ(l.fraccion[0], 68.0f / 168.0f);
    EXPECT_EQ(l.requerimiento[0], 0.0f);
    EXPECT_EQ(l.bloques, 2);
    EXPECT_EQ(l.zonas, 1);
    EXPECT_EQ(l.lineas, 0);
    EXPECT_EQ(l.cuentasHidro, 0);  // no hydro element
    EXPECT_EQ(l.modo, 1);
    EXPECT_EQ(l.etiqueta, 'O');
    EXPECT_EQ(l.semana, 1);
  }
  EXPECT_NEAR(llamadas[20].demanda0[0], 0.0f, 1e-5f);
  const CronicasActuales& c = cronicasActuales;
  EXPECT_EQ(std::vector<int32_t>({c.JZZDM, c.JZZTH, c.JZZHY, c.JZZCX, c.JZZCN, c.JZZGA, c.JZKENT}),
            std::vector<int32_t>({0, 0, 0, 0, 1, 1, 1}));
  EXPECT_EQ(indicesRegion.ISSRG(1), 1);
  EXPECT_EQ(CuentasHidro(), 15);  // restored
  EXPECT_EQ(datosTermicos.PTHIMP(1), 0.0f);
  EXPECT_EQ(SemanaActual, 2);
}

// Blocks without hours add nothing to the rebuilt demand; a week without demand energy has
// tranches of 0 energy, and costs 0 rather than a division by 0.
TEST_F(PasoPreparatorio, BloqueSinHorasYSemanaSinDemanda) {
  Bloques({0, 168});
  Demanda({3.0f, 1.0f});
  Palier(Combustible("FU1"), 1.0f, 0.0f, 10.0f, 10.0f);
  ASSERT_EQ(Correr(), 0);
  EXPECT_FLOAT_EQ(curvaCostoTermico.EnergiaTramo(1), 168.0f / 20.0f);
  EXPECT_FLOAT_EQ(llamadas[0].demanda0[0], 1.0f);
  EXPECT_FLOAT_EQ(llamadas[0].demanda0[1], 1.0f);
  EXPECT_EQ(llamadas[0].fraccion[0], 0.0f);

  // Runs of different costs on no energy at all.
  llamadas.clear();
  resultados = contarLlamadas = true;
  Demanda({0.0f, 0.0f});
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(curvaCostoTermico.EnergiaTramo(1), 0.0f);
  for (int32_t i = 1; i <= 20; ++i) EXPECT_EQ(Costo(i), 0.0f) << i;
}

// The cost of a run: each machine at its cost of the week (with the surcharge of its fuel), the
// imports at their costs and the exports less theirs, the TS entries and the deficit; entries
// whose position is 0 count nothing. The stand-in gives every entry the energy served.
TEST_F(PasoPreparatorio, ElCostoSumaCadaResultado) {
  resultados = true;
  datosTermicos.JPAM = 0;
  Demanda({1.5f, 1.5f});
  Palier(Combustible("FU1"), 0.0f, 1.0f, 10.0f, 99.0f);
  Palier(Combustible("FU2"), 0.0f, 1.0f, 1000.0f, 99.0f);
  ParametrosCorrida& p = parametrosCorrida;
  p.NCBCB = 2;
  p.ACBCB(1) = "FU1";
  p.JSECBD(1) = 1;
  p.JSECBH(1) = 52;
  p.JANCBD(1) = 2028;
  p.JANCBH(1) = 2028;
  p.XCBCB(1) = 50.0f;
  p.ACBCB(2) = "FU1";  // another week
  p.JSECBD(2) = 2;
  p.JSECBH(2) = 52;
  p.JANCBD(2) = 2028;
  p.JANCBH(2) = 2028;
  p.XCBCB(2) = 400.0f;
  DatosInterconexion& x = datosInterconexion;
  x.NCX = 1;
  x.KIMC(1) = 0.5f;
  x.KEXC(1) = 0.25f;
  x.KIMS(1) = 0.75f;
  x.KEXS(1) = 0.125f;
  datosPardef.NTS = 1;
  datosPardef.KTSA(1) = 0.0625f;
  datosPardef.KDEA(1) = 2.0f;
  ASSERT_EQ(Correr(), 0);
  // 10 x 1.5 + 0.5 - 0.25 + 0.75 - 0.125 + 0.0625 + 2 for every unit of energy.
  for (int32_t i = 1; i <= 20; ++i) EXPECT_NEAR(Costo(i), 17.9375f, 1e-4f) << i;
}

// The gas that "ccrestri" ties a palier to: its share of the week's gas by available power,
// against its need; a later machine sees the powers already cut for the earlier ones; a factor
// below 0 stops at 0; a fuel without conversion coefficient gives no gas.
TEST_F(PasoPreparatorio, FaltaDeGasEnElOrdenDeLasMaquinas) {
  DatosTermicos& t = datosTermicos;
  Demanda({1.0f, 1.0f});
  const int32_t gas = Combustible("GNA", 1), gas0 = Combustible("GNB", 1), stock = Combustible("FOL", 2),
                otro = Combustible("XXX", 0);
  t.WPCI(gas) = 0.0168f;
  t.ICBGA(gas) = 1;
  t.WPCI(gas0) = 0.0f;
  t.ICBGA(gas0) = 2;
  t.WPCI(stock) = 0.5f;
  t.ICBCN(stock) = 1;
  tablaGas.XGAS(1, 1, 1) = 2.0f;
  tablaGas.XGAS(1, 2, 1) = 50.0f;
  tablaScnap.XSCNAP(1, 1, 1) = 100.0f;
  bloquesSemana.EnergiaCombustible(otro) = 7.0f;
  const int32_t p1 = Palier(gas, 0.1f, 0.0f, 10, 10, 0.002f);
  const int32_t p2 = Palier(gas, 0.3f, 0.0f, 10, 10, 0.002f);
  const int32_t p3 = Palier(gas0, 0.2f, 0.0f, 10, 10, 0.002f);
  RestriccionesMaquina(p1, kFactorPotencia, 1) = 0.8f;
  RestriccionesMaquina(p2, kFactorPotencia, 1) = 2.0f;
  RestriccionesMaquina(p2, kFactorEnergia, 1) = 0.5f;
  RestriccionesMaquina(p3, kFactorPotencia, 1) = 0.5f;
  ASSERT_EQ(Correr(), 0);
  // p1: share 0.1 / 0.4 x 2 = 0.5 of a need of 2.0 (0.002 x 0.1 / 0.001 x 168 / 0.0168 / 1000):
  // ratio 0.25, power x (1 + 0.8 x (0.25 - 1)). p2 then: share 0.3 / 0.34 x 2 of a need of 6.0,
  // ratio 0.2941: its power factor 1 + 2 x (r - 1) is below 0, its XHEUSO x (1 + 0.5 x (r - 1)).
  // p3: no gas, ratio 0.
  const float r2 = 0.3f / 0.34f * 2.0f / 6.0f;
  for (std::size_t j : {std::size_t{0}, std::size_t{20}}) {
    const Llamada& l = llamadas[j];
    EXPECT_NEAR(l.potencia[0], 0.04f, 1e-6f);
    EXPECT_EQ(l.potencia[1], 0.0f);
    EXPECT_NEAR(l.potencia[2], 0.1f, 1e-6f);
    EXPECT_EQ(l.xheuso[0], 1.0f);
    // Each run starts from XHEUSO as it was: the factor is not compounded.
    EXPECT_NEAR(l.xheuso[1], 1.0f + 0.5f * (r2 - 1.0f), 1e-5f);
    EXPECT_EQ(l.xheuso[2], 1.0f);
    EXPECT_NEAR(l.energia[0], 0.0168f * 2.0f, 1e-7f);  // the gas of chronicle 1
    EXPECT_EQ(l.energia[1], 0.0f);
    EXPECT_FLOAT_EQ(l.energia[2], 50.0f);  // the stocked fuel of chronicle 1
    EXPECT_EQ(l.energia[3], 7.0f);         // a fuel of neither kind keeps its value
  }
}

TEST_F(PasoPreparatorio, FactoresDelTipoDePalier) {
  DatosTermicos& t = datosTermicos;
  dimensiones.NTT = 3;
  t.ATT(1) = "CCG";
  t.ATT(2) = "TG";
  t.ATT(3) = "DI";
  Demanda({1.0f, 1.0f});
  const int32_t f = Combustible("FU1");
  const int32_t cc = Palier(f, 0.5f, 0.0f, 10, 10), tg = Palier(f, 0.5f, 0.0f, 10, 10), di = Palier(f, 0.5f, 0.0f, 10, 10);
  t.ITTH(cc) = 1;
  t.ITTH(tg) = 2;
  t.ITTH(di) = 3;
  factoresFact.FACT(0, kFactTerPcc) = 0.1f;   // every week
  factoresFact.FACT(1, kFactTerEcc) = -0.2f;  // week 1 only
  factoresFact.FACT(0, kFactTerEtg) = 0.0f;
  factoresFact.FACT(1, kFactTerEtg) = 0.5f;
  ASSERT_EQ(Correr(), 0);
  const Llamada& l = llamadas[3];
  EXPECT_FLOAT_EQ(l.potencia[0], 0.55f);
  EXPECT_FLOAT_EQ(l.xheuso[0], 0.8f);
  EXPECT_FLOAT_EQ(l.potencia[1], 0.5f);
  EXPECT_FLOAT_EQ(l.xheuso[1], 1.5f);
  EXPECT_FLOAT_EQ(l.potencia[2], 0.5f);  // no table for "DI"
  EXPECT_FLOAT_EQ(l.xheuso[2], 1.0f);
}

TEST_F(PasoPreparatorio, UnDespachoSinSolucionTerminaElPaso) {
  Demanda({1.0f, 1.0f});
  Palier(Combustible("FU1"), 1.0f, 0.0f, 10, 10);
  dimensiones.NTE = 2;
  curvaCostoTermico.CostoTramo.Llenar(7.0f);
  fallarEn = 3;
  EXPECT_EQ(Correr(), 1);
  EXPECT_EQ(llamadas.size(), 3u);
  EXPECT_EQ(CuentasHidro(), 15);
  EXPECT_EQ(Costo(1), 7.0f);  // week 1 was not finished
}

TEST_F(PasoPreparatorio, SinPasosNoDespacha) {
  dimensiones.NTE = 0;
  curvaCostoTermico.EnergiaTramo.Llenar(7.0f);
  curvaCostoTermico.CostoTramo.Llenar(7.0f);
  cronicasActuales.JZZGA = 5;
  EXPECT_EQ(Correr(), 0);
  EXPECT_TRUE(llamadas.empty());
  EXPECT_EQ(SemanaActual, 1);
  EXPECT_EQ(curvaCostoTermico.EnergiaTramo(1), 7.0f);
  EXPECT_EQ(Costo(20), 7.0f);
  EXPECT_EQ(CuentasHidro(), 15);
  EXPECT_EQ(cronicasActuales.JZZGA, 1);  // the set-up is done
  EXPECT_EQ(bloquesSemana.NumZonas, 1);
}

}  // namespace
}  // namespace vorda::prueba
