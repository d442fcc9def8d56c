// The network blocks of the weekly program: the thermal block's fuels, units and cuplas, the
// valleys' reservoirs and plants, and the last block's exports, TS, lines and slacks.
#include <gtest/gtest.h>

#include <vector>

#include "dispatch/lp/programa_semana.h"
#include "dispatch/lp/semana_prueba.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/despacho_semana.h"
#include "records/energias_palier.h"
#include "records/factores_lineas.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using namespace prueba;
using Lista = std::vector<std::pair<int32_t, float>>;

int32_t Entrar(int32_t modo = 1) {
  int32_t estado = -5;
  const int32_t r = EntrarDespacho(modo, estado);
  EXPECT_EQ(estado, 0);
  return r;
}

// Compares an arc with what it should be; coefficients within 1e-6.
void EsperarArco(int32_t a, float cota, float coste, int32_t mg1, int32_t mg2, const Lista& rr) {
  ASSERT_GT(a, 0);
  const ProblemaLP& P = problemaLP;
  EXPECT_FLOAT_EQ(P.BSUP(a), cota) << "arc " << a;
  EXPECT_FLOAT_EQ(P.CCOUT(a), coste) << "arc " << a;
  EXPECT_EQ(P.MG1(a), mg1) << "arc " << a;
  EXPECT_EQ(P.MG2(a), mg2) << "arc " << a;
  const Lista hay = Coeficientes(a);
  ASSERT_EQ(hay.size(), rr.size()) << "arc " << a;
  for (std::size_t i = 0; i < rr.size(); ++i) {
    EXPECT_EQ(hay[i].first, rr[i].first) << "arc " << a << ", entry " << i;
    EXPECT_NEAR(hay[i].second, rr[i].second, 1e-6f) << "arc " << a << ", entry " << i;
  }
}

const float f1 = 100.0f / 168.0f, f2 = 68.0f / 168.0f;

TEST(BloqueTermico, CombustiblesConYSinVertice) {
  IniciarSemana({100, 68}, 1);
  const int32_t gas = AgregarCombustible("GNA", 1, 30.0f);
  const int32_t sinCuplas = AgregarCombustible("CAR", 2, 50.0f);
  const int32_t sinTipo = AgregarCombustible("DO", 0, 40.0f);
  const int32_t u = AgregarPalier(1, 0.1f, 2.0f);
  const int32_t m1 = AgregarCupla(u, gas, 0.04f);
  const int32_t m2 = AgregarCupla(u, sinTipo, 0.09f);
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  EXPECT_EQ(I.IVCOMB(gas), 1);
  EXPECT_EQ(I.IVCOMB(sinCuplas), 0);
  EXPECT_EQ(I.IVCOMB(sinTipo), 0);
  EXPECT_EQ(I.IVUNI1(u), 2);
  EXPECT_EQ(I.IVUNI2(u), 0);
  EXPECT_EQ(I.IACOMB(sinCuplas), 0);
  EXPECT_EQ(I.IACOMB(sinTipo), 0);
  // Cupla bound 10 x H x (P + 5e-6) x RTH; the fuel without a vertex is not limited.
  const float cota = 10.0f * 168.0f * (0.1f + 5e-6f) * 2.0f;
  EsperarArco(I.IACUP(m1), cota, 0.04f, 1, 2, {});
  EsperarArco(I.IACUP(m2), cota, 0.09f, 0, 2, {});
  EsperarArco(I.IACOMB(gas), 30.0f, 0.0f, 0, 1, {});
  EXPECT_EQ(problemaLP.JN(1), 5);  // 2 cuplas, 2 block arcs, 1 supply
}

TEST(BloqueTermico, FactorDeUsoDeUnaUnidadConPotenciaImpuesta) {
  struct Caso {
    const char* nombre;
    float pthimp, epb;  // imposed power and the palier energy of block 1, GW
    float xheuso;       // expected usage factor left above PM
  };
  // X0 = 0.5, P = 0.1: PM 0.02 leaves (0.05 - 0.02) / 0.08; PM 0.06 is above X0 x P.
  const Caso casos[] = {
      {"imposed 20 MW", 0.02f, 0.0f, 0.375f},
      {"palier energy 20 MW", 0.0f, 0.02f, 0.375f},
      {"imposed 60 MW", 0.06f, 0.0f, 0.0f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    IniciarSemana({100, 68}, 1);
    dimensiones.NTH = 0;
    dimensiones.NTC = 0;
    dimensiones.NCB = 0;
    const int32_t f = AgregarCombustible("DO", 0, 0.0f);
    const int32_t u = AgregarPalier(1, 0.1f, 2.0f, c.pthimp, 0.5f, 0.1f);
    AgregarCupla(u, f, 0.1f);
    energiasPalierBloque.EnergiaPalier(1, u, kSemana) = c.epb;
    ASSERT_EQ(Entrar(), kProgramaCargado);
    const IndicesProblemaLP& I = indicesProblemaLP;
    const float PM = std::max(c.pthimp, c.epb);
    EXPECT_FLOAT_EQ(datosTermicos.XHEUSO(u), c.xheuso);
    EXPECT_FLOAT_EQ(llamadaDespacho.XHEUSOEntrada(u), 0.5f);
    const int32_t v1 = I.IVUNI1(u), v2 = I.IVUNI2(u);
    ASSERT_EQ(v2, v1 + 1);
    EsperarArco(I.IAENE(u), 168.0f * c.xheuso * 2.0f * (0.1f - PM), 0.0f, v2, 0, {});
    // The imposed energy is spread over the blocks by their fractions and earns 10 x CTOP.
    EsperarArco(I.IAIMP(u), 168.0f * 2.0f * PM, -10.0f * kCTOP / 2.0f, v1, 0,
                {{1, f1 * 0.9f / 2.0f}, {2, f2 * 0.9f / 2.0f}});
    EsperarArco(I.IABLQ(u, 1), 100.0f * 2.0f * (0.1f - PM), 0.0f, v1, v2, {{1, 0.45f}});
    EsperarArco(I.IABLQ(u, 2), 68.0f * 2.0f * (0.1f - PM), 0.0f, v1, v2, {{2, 0.45f}});
    // The same loading again starts from X0.
    ASSERT_EQ(PBLINI(), kProgramaCargado);
    EXPECT_FLOAT_EQ(datosTermicos.XHEUSO(u), c.xheuso);
  }
}

TEST(BloqueTermico, PotenciaImpuestaEnElUmbral) {
  IniciarSemana({100, 68}, 1);
  const int32_t f = AgregarCombustible("DO", 0, 0.0f);
  // PM exactly at the zero threshold: no imposed arc. P below PTHIMP: PM = P, block arcs of the
  // smallest power. P 0: the unit is out, its block arcs of the smallest power as well.
  const int32_t enUmbral = AgregarPalier(1, 0.1f, 2.0f, 5e-6f);
  const int32_t bajo = AgregarPalier(1, 0.01f, 2.0f, 0.02f);
  const int32_t fuera = AgregarPalier(1, 0.0f, 2.0f);
  const int32_t sinRth = AgregarPalier(1, 0.1f, 0.0f, 0.02f);
  for (int32_t u : {enUmbral, bajo, fuera, sinRth}) AgregarCupla(u, f, 0.1f);
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  const ProblemaLP& P = problemaLP;
  EXPECT_EQ(I.IAIMP(enUmbral), 0);
  EXPECT_FLOAT_EQ(P.BSUP(I.IABLQ(enUmbral, 1)), 100.0f * 2.0f * (0.1f - 5e-6f));
  EXPECT_FLOAT_EQ(P.BSUP(I.IAIMP(bajo)), 168.0f * 2.0f * 0.01f);
  EXPECT_FLOAT_EQ(P.BSUP(I.IABLQ(bajo, 2)), 68.0f * 2.0f * 5e-6f);
  EXPECT_EQ(I.IAIMP(fuera), 0);
  EXPECT_FLOAT_EQ(P.BSUP(I.IABLQ(fuera, 1)), 100.0f * 2.0f * 5e-6f);
  // RTH 0: bounds 0, and nothing divides by it.
  EsperarArco(I.IAIMP(sinRth), 0.0f, 0.0f, I.IVUNI1(sinRth), 0, {});
  EsperarArco(I.IABLQ(sinRth, 1), 0.0f, 0.0f, I.IVUNI1(sinRth), 0, {});
}

TEST(BloqueTermico, ElUltimoRecargoQueSeAplicaGanaSobreElCosteBase) {
  IniciarSemana({168}, 1);
  const int32_t gas = AgregarCombustible("GNA", 1, 30.0f);
  const int32_t dsl = AgregarCombustible("DO", 0, 0.0f);
  const int32_t u = AgregarPalier(1, 0.1f, 2.0f);
  const int32_t mg = AgregarCupla(u, gas, 0.05f);
  const int32_t md = AgregarCupla(u, dsl, 0.08f);
  ParametrosCorrida& p = parametrosCorrida;
  struct Recargo {
    const char* combustible;
    int32_t semanaDesde, semanaHasta, anioDesde, anioHasta;
    float porcentaje;
  };
  const Recargo recargos[] = {
      {"GNA", 1, 10, 2027, 2027, 10.0f},
      {"GNA", 3, 3, 2020, 2030, 20.0f},
      {"GNA", 4, 10, 2027, 2027, 50.0f},   // another week
      {"GNA", 1, 10, 2028, 2030, 70.0f},   // another year
  };
  p.NCBCB = 4;
  for (int32_t c = 1; c <= 4; ++c) {
    const Recargo& r = recargos[c - 1];
    p.ACBCB(c) = r.combustible;
    p.JSECBD(c) = r.semanaDesde;
    p.JSECBH(c) = r.semanaHasta;
    p.JANCBD(c) = r.anioDesde;
    p.JANCBH(c) = r.anioHasta;
    p.XCBCB(c) = r.porcentaje;
  }
  ASSERT_EQ(Entrar(), kProgramaCargado);
  EXPECT_FLOAT_EQ(problemaLP.CCOUT(indicesProblemaLP.IACUP(mg)), 1.2f * 0.05f);
  EXPECT_FLOAT_EQ(problemaLP.CCOUT(indicesProblemaLP.IACUP(md)), 0.08f);
  EXPECT_FLOAT_EQ(datosTermicos.XCUP1M(mg, kSemana), 0.05f);
}

TEST(BloqueTermico, FactorDelParqueDesdeLaEtapa3) {
  IniciarSemana({100, 68}, 1);
  const int32_t u = AgregarParque(1, 0.2f, {0.05f, 0.03f});
  const int32_t m = dimensiones.NTC + 1;
  struct Caso {
    int32_t etapa;
    float FP;
  };
  const Caso casos[] = {{0, 0.8f}, {2, 0.8f}, {3, 1.0f}, {10, 1.0f}};
  ASSERT_EQ(Entrar(), kProgramaCargado);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.etapa);
    llamadaDespacho.I_TVP_VUELTA = c.etapa;
    ASSERT_EQ(PBLINI(), kProgramaCargado);
    const IndicesProblemaLP& I = indicesProblemaLP;
    EXPECT_FLOAT_EQ(llamadaDespacho.FactorParque(1), c.FP);
    EXPECT_NEAR(problemaLP.BSUP(I.IACUP(m)), 10.0f * c.FP * ((0.05f + 5e-6f) * 100.0f + (0.03f + 5e-6f) * 68.0f), 1e-4f);
    EXPECT_FLOAT_EQ(problemaLP.BSUP(I.IABLQ(u, 1)), 100.0f * 0.05f * c.FP);
    EXPECT_FLOAT_EQ(problemaLP.BSUP(I.IABLQ(u, 2)), 68.0f * 0.03f * c.FP);
    EXPECT_EQ(I.IAIMP(u), 0);
    EXPECT_EQ(I.IAENE(u), 0);
  }
}

TEST(BloqueTermico, RegionYZonaSinIndice) {
  IniciarSemana({168}, 1);
  const int32_t sinZona = AgregarRegion(0);  // its sub-system code was not found
  const int32_t f = AgregarCombustible("DO", 0, 0.0f);
  const int32_t enRegion0 = AgregarPalier(0, 0.1f, 2.0f);
  const int32_t enSinZona = AgregarPalier(sinZona, 0.1f, 2.0f);
  AgregarCupla(enRegion0, f, 0.1f);
  AgregarCupla(enSinZona, f, 0.1f);
  bloquesSemana.RequerimientoRegional(1, sinZona) = 1.0f;
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t fr = I.IFREG(sinZona, 1);
  ASSERT_EQ(fr, 2);
  // Region 0 falls in zone 1 and has no regional row; a zone 0 has no zone row.
  EXPECT_EQ(Coeficientes(I.IABLQ(enRegion0, 1)), (Lista{{1, 0.5f}}));
  EXPECT_EQ(Coeficientes(I.IABLQ(enSinZona, 1)), (Lista{{fr, -0.5f}}));
}

TEST(BloquesValle, CentralesDeCadaClase) {
  IniciarSemana({100, 68}, 1);
  AgregarCupla(AgregarPalier(1, 0.1f, 2.0f), AgregarCombustible("DO", 0, 0.0f), 0.1f);  // vertex 1
  AgregarValle();
  const int32_t s1 = AgregarSistema(50.0f), s2 = AgregarSistema(10.0f), s3 = AgregarSistema(5.0f),
                s4 = AgregarSistema(8.0f);
  Central c;
  c.coeficiente = 0.5f;
  c.perdida = 0.02f;
  // A small plant (NHF) without base flow.
  c.sistema = s1, c.abajo = s2, c.vertido = s2, c.base = 3.6e-05f, c.maximo = 0.2f;
  const int32_t otra = AgregarCentral(c);
  HacerOtra(otra);
  // A run-of-river plant (NHS) with peak share 0.25.
  c.sistema = s2, c.abajo = s3, c.vertido = s3, c.base = 0.05f, c.maximo = 0.3f;
  const int32_t pasada = AgregarCentral(c);
  HacerPasada(pasada, 0.25f);
  // A controlled plant whose largest flow is below its base, with a minimum-outflow row.
  c.sistema = s3, c.abajo = s4, c.vertido = 0, c.base = 0.05f, c.maximo = 0.04f;
  const int32_t controlada = AgregarCentral(c);
  const int32_t ctl = HacerControlada(controlada, 2, 1, 0.01f, 0.5f);
  // A pumping plant: it draws from s4 and sends its water up to s3; it spills out of the network.
  c.sistema = s4, c.abajo = s3, c.vertido = s1, c.base = 0.0f, c.maximo = 0.1f;
  const int32_t bombeo = AgregarCentral(c);
  const int32_t ctlB = HacerControlada(bombeo, 3);
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  // The valley's vertices are local: the thermal block holds vertex 1.
  EXPECT_EQ(problemaLP.JNDMUM(1), 1);
  for (int32_t s : {s1, s2, s3, s4}) EXPECT_EQ(I.IVSIT(s), s + 1);
  EXPECT_FLOAT_EQ(problemaLP.PCUM(I.IVSIT(s1)), 50.0f);
  const float H = 168.0f, ke = 0.5f, lo = 0.02f, e = (1.0f - lo) * ke;
  const int32_t fila = I.IFENL(ctl);
  ASSERT_EQ(fila, 3);
  EXPECT_EQ(I.IFENL(ctlB), 0);

  EXPECT_EQ(I.IABAS(otra), 0);
  EsperarArco(I.IAMOD(otra, 1), H * (0.2f - 3.6e-05f), 0.0f, 2, 1, {{1, f1 * e}, {2, f2 * e}});
  EXPECT_EQ(I.IAMOD(otra, 2), 0);
  EsperarArco(I.IAVER(otra), 3600.0f * H, 0.0f, 2, 1, {});

  EsperarArco(I.IABAS(pasada), H * 0.05f, -10.0f * kCTOP * ke, 3, 2, {{1, f1 * e}, {2, f2 * e}});
  EsperarArco(I.IAMOD(pasada, 1), 100.0f * 0.25f, 0.0f, 3, 2,
              {{1, (f1 * 0.75f + 0.25f) * e}, {2, f2 * 0.75f * e}});
  EsperarArco(I.IAMOD(pasada, 2), 68.0f * 0.25f, 0.0f, 3, 2, {{1, f1 * 0.75f * e}, {2, (f2 * 0.75f + 0.25f) * e}});

  EsperarArco(I.IABAS(controlada), H * 0.04f, -10.0f * kCTOP * ke, 4, 3, {{1, f1 * e}, {2, f2 * e}, {fila, 1.0f}});
  EsperarArco(I.IAMOD(controlada, 1), 100.0f * 3.6e-05f, 0.0f, 4, 3, {{1, e}, {fila, 1.0f}});
  EsperarArco(I.IAMOD(controlada, 2), 68.0f * 3.6e-05f, 0.0f, 4, 3, {{2, e}, {fila, 1.0f}});
  EsperarArco(I.IAVER(controlada), 3600.0f * H, 0.0f, 0, 3, {{fila, 1.0f}});

  EXPECT_EQ(I.IABAS(bombeo), 0);
  EsperarArco(I.IAMOD(bombeo, 1), 100.0f * 0.1f, 0.0f, 3, 4, {{1, -(1.0f + lo) * ke}});
  EsperarArco(I.IAMOD(bombeo, 2), 68.0f * 0.1f, 0.0f, 3, 4, {{2, -(1.0f + lo) * ke}});
  EsperarArco(I.IAVER(bombeo), 3600.0f * H, 0.0f, 0, 4, {});
}

TEST(BloquesValle, ElAguaHaciaOtroValleSaleDeLaRed) {
  IniciarSemana({168}, 1);
  AgregarValle();
  const int32_t s1 = AgregarSistema(50.0f);
  AgregarValle();
  const int32_t s2 = AgregarSistema(10.0f);
  Central c;
  c.sistema = s1, c.vertido = s2, c.maximo = 0.1f;
  const int32_t e1 = AgregarCentral(c);
  HacerOtra(e1);
  // Plant e1 was added to the last valley: move it to the first.
  datosHidro.IHYORD(1) = e1;
  datosHidro.NHYVA(1) = 1;
  datosHidro.NHYVA(2) = 1;
  c.sistema = s2, c.vertido = 0;
  HacerOtra(AgregarCentral(c));
  ASSERT_EQ(Entrar(), kProgramaCargado);
  EXPECT_EQ(problemaLP.MG1(indicesProblemaLP.IAVER(e1)), 0);
  EXPECT_EQ(problemaLP.MG2(indicesProblemaLP.IAVER(e1)), 1);
}

TEST(BloquesValle, ElValorDelAguaPierdeLaPerdidaDeLaPrimeraLineaDeSuZona) {
  IniciarSemana({168}, 3);
  AgregarLinea(1, 3, 0.1f, 0.01f);
  AgregarLinea(3, 1, 0.1f, 0.02f);
  AgregarLinea(3, 2, 0.1f, 0.04f);  // the first line that touches zone 2, at its end
  AgregarValle();
  const int32_t s = AgregarSistema(100.0f);
  const int32_t j = AgregarEmbalse(s, {{30.0f, 0.5f}, {70.0f, 0.2f}});
  Central c;
  c.sistema = s, c.region = 2, c.maximo = 0.1f;
  HacerOtra(AgregarCentral(c));
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  EsperarArco(I.IATRA(j, 1), 30.0f, -0.96f * 0.5f, 0, 1, {});
  EsperarArco(I.IATRA(j, 2), 70.0f, -0.96f * 0.2f, 0, 1, {});
  // The driver has set the working loss fractions to 0.
  for (int32_t l = 1; l <= 3; ++l) llamadaDespacho.XPELITrabajo(l) = 0.0f;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  EXPECT_FLOAT_EQ(problemaLP.CCOUT(I.IATRA(j, 1)), -0.5f);
}

// Zone 1 with an interconnection (export 0.2, first tranche 0.1, capacity 0.3; 0.15 in block 2)
// and a second one without exports this week.
void SemanaConExportacion() {
  IniciarSemana({100, 68}, 1);
  FijarDemanda(1, {0.5f, 0.3f});
  Interconexion x;
  x.capacidad = 0.3f;
  x.pexmxc = 0.1f;
  x.exportacion = 0.2f;
  x.kexc = 0.045f;
  x.kexs = 0.035f;
  AgregarInterconexion(x);
  x.exportacion = 0.0f;
  AgregarInterconexion(x);
  datosInterconexion.PEXBLQ(1, 2) = 0.15f;
  tablaTrcont.XTRCONT(0, 1, kSemana) = 0.06f;
}

TEST(UltimoBloque, ExportacionesConElTopeDelPaseDeCapacidadYDesdeLaEtapa3) {
  SemanaConExportacion();
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  // T1 = min(0.2, 0.1, cap) capped at 0.06, the rest of it added to T2 = min(0.2 - 0.1, cap - 0.1).
  EsperarArco(I.IAEXP1(1, 1), 100.0f * 0.06f, -0.045f, 0, 1, {{1, -1.0f}});
  EsperarArco(I.IAEXP2(1, 1), 100.0f * 0.14f, -0.035f, 0, 1, {{1, -1.0f}});
  EsperarArco(I.IAEXP1(1, 2), 68.0f * 0.06f, -0.045f, 0, 1, {{2, -1.0f}});
  EsperarArco(I.IAEXP2(1, 2), 68.0f * 0.09f, -0.035f, 0, 1, {{2, -1.0f}});
  for (int32_t b = 1; b <= 2; ++b) {
    EXPECT_EQ(I.IAEXP1(2, b), 0);
    EXPECT_EQ(I.IAEXP2(2, b), 0);
  }
  EXPECT_FLOAT_EQ(ExportacionTramo1(1), 0.06f);
  EXPECT_FLOAT_EQ(ExportacionTramo2(1), 0.09f);

  llamadaDespacho.I_TVP_VUELTA = 3;
  ExportacionTramo1(1) = 0.05f;
  llamadaDespacho.ExportacionTramo2Bloque(1, 2) = 0.02f;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  EsperarArco(I.IAEXP1(1, 1), 100.0f * 0.05f, -0.045f, 0, 1, {{1, -1.0f}});
  EXPECT_EQ(I.IAEXP2(1, 1), 0);
  EsperarArco(I.IAEXP1(1, 2), 68.0f * 0.05f, -0.045f, 0, 1, {{2, -1.0f}});
  EsperarArco(I.IAEXP2(1, 2), 68.0f * 0.02f, -0.045f, 0, 1, {{2, -1.0f}});
  EXPECT_FLOAT_EQ(ExportacionTramo1(1), 0.05f);

  // The peak-power pass prices every export at -10000 x CTOP.
  ASSERT_EQ(Entrar(2), kProgramaCargado);
  EXPECT_FLOAT_EQ(problemaLP.CCOUT(I.IAEXP1(1, 1)), -10000.0f * kCTOP);
  EXPECT_FLOAT_EQ(problemaLP.CCOUT(I.IAEXP2(1, 2)), -10000.0f * kCTOP);
}

TEST(UltimoBloque, LaSegundaPasadaSinEtapasTomaLosPrimerosTramosDeLaPrimera) {
  SemanaConExportacion();
  Interconexion x;
  x.capacidad = 0.3f;
  x.pimmxc = 0.1f;
  x.importacion = 0.25f;
  x.kimc = 0.15f;
  x.kims = 0.22f;
  const int32_t k = AgregarInterconexion(x);
  datosInterconexion.PIMBLQ(k, 2) = 0.05f;
  const int32_t u = AgregarParque(1, 0.2f, {0.05f, 0.03f});
  // What an earlier call's stage 2 left is not this call's.
  llamadaDespacho.ImportacionTramo2Bloque(k, 1) = 0.3f;
  llamadaDespacho.ExportacionTramo2Bloque(1, 1) = 0.3f;
  ASSERT_EQ(Entrar(), kProgramaCargado);
  EXPECT_FLOAT_EQ(ImportacionTramo1(k), 0.05f);
  llamadaDespacho.I_TVP_VUELTA = 10;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  for (int32_t b = 1; b <= 2; ++b) {
    const float h = b == 1 ? 100.0f : 68.0f;
    EXPECT_FLOAT_EQ(problemaLP.PMGROU(I.IGIMP1(k, b)), h * 0.05f);
    EXPECT_FLOAT_EQ(problemaLP.CGROU(I.IGIMP1(k, b)), 0.15f);
    EXPECT_EQ(I.IGIMP2(k, b), 0);
    EXPECT_FLOAT_EQ(problemaLP.BSUP(I.IAEXP1(1, b)), h * 0.06f);
    EXPECT_EQ(I.IAEXP2(1, b), 0);
  }
  EXPECT_FLOAT_EQ(problemaLP.BSUP(I.IABLQ(u, 1)), 100.0f * 0.05f);
}

TEST(UltimoBloque, ReparticionDelArcoTS) {
  IniciarSemana({100, 68}, 2);
  FijarDemanda(1, {0.3f, 0.0f});
  FijarDemanda(2, {0.1f, 0.0f});
  datosPardef.NTS = 1;
  datosPardef.XTSMAX(1) = 0.03f;
  datosPardef.KTSA(1) = 0.3f;
  ASSERT_EQ(Entrar(), kProgramaCargado);
  llamadaDespacho.PerdidaZona(1, 1) = 10.0f;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  // Shares (B / h + D) / (SB / h + D(0)): 0.4 / 0.5 and 0.1 / 0.5; block 2 has no demand and no
  // losses, so no shares.
  EsperarArco(I.IATS(1, 1), (0.4f * 100.0f + 10.0f) * 0.03f, 0.3f, 0, 1,
              {{I.IFZONA(1, 1), 0.8f}, {I.IFZONA(2, 1), 0.2f}});
  EsperarArco(I.IATS(1, 2), 0.0f, 0.3f, 0, 1, {});
  // The peak-power pass has a TS arc in block 1 only.
  ASSERT_EQ(Entrar(2), kProgramaCargado);
  EXPECT_NE(I.IATS(1, 1), 0);
  EXPECT_EQ(I.IATS(1, 2), 0);
}

TEST(UltimoBloque, LineasLimitadasPorXtrmaxYPorSuLimite) {
  IniciarSemana({100, 68}, 2);
  FijarDemanda(1, {0.5f, 0.5f});
  FijarDemanda(2, {0.2f, 0.2f});
  Interconexion x;
  x.capacidad = 0.3f;
  x.pexmxc = 0.1f;
  x.exportacion = 0.2f;
  AgregarInterconexion(x);  // exports 0.1 and 0.1 in zone 1
  const int32_t l = AgregarLinea(1, 2, 1.0f, 0.02f);
  const int32_t inversa = AgregarLinea(2, 1, 1.0f, 0.02f);
  factoresLineas.FactorLineaDirecto(l, kSemana) = 0.9f;
  factoresLineas.FactorLineaInverso(l, kSemana) = 0.6f;
  TablaXtrmax& t = tablaXtrmax;
  t.XTRLIM(1, kSemana, 1, 1) = 0.5f;
  t.XTRLIM(1, kSemana, 2, 1) = 0.2f;
  t.XTRLIM(1, kSemana, 1, 2) = 0.1f;
  t.XTRLIM(1, kSemana, 2, 2) = 0.4f;
  struct Caso {
    int32_t modo;
    float ida, vuelta;  // S1 and S2 of block 1 (100 hours)
  };
  // Mode 1: S1 = 0.5 x (0.1 + 0.1) + 0.5 x 0.5 + 0.2 x 0.2, S2 = 0.1 x 0.2 + 0.1 x 0.5 + 0.4 x 0.2
  // (against 0.9 and 0.6); mode 3 doubles the demands.
  const Caso casos[] = {{1, 0.39f, 0.15f}, {3, 0.68f, 0.28f}};
  const IndicesProblemaLP& I = indicesProblemaLP;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    ASSERT_EQ(Entrar(c.modo), kProgramaCargado);
    EsperarArco(I.IALIN1(l, 1), 100.0f * c.ida, 0.0f, 0, 1, {{1, -1.0f}, {3, 0.98f}});
    EsperarArco(I.IALIN2(l, 1), 100.0f * c.vuelta, 0.0f, 0, 1, {{1, 0.98f}, {3, -1.0f}});
    // From zone 2 to zone 1: the rows still in increasing order; no xtrmax values for it.
    EsperarArco(I.IALIN1(inversa, 2), 0.0f, 0.0f, 0, 1, {{2, 0.98f}, {4, -1.0f}});
    EsperarArco(I.IALIN2(inversa, 2), 0.0f, 0.0f, 0, 1, {{2, -1.0f}, {4, 0.98f}});
  }
  // The line's limit, and the fourth xtrmax value once the stages mark the direction.
  datosSistema.PLIMAX(l) = 0.3f;
  llamadaDespacho.IndiceCurvaLinea(2, l) = 4;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  EXPECT_FLOAT_EQ(problemaLP.BSUP(I.IALIN1(l, 1)), 100.0f * 0.27f);
  EXPECT_FLOAT_EQ(problemaLP.BSUP(I.IALIN2(l, 1)), 0.0f);
}

// A load block of 0 hours (the demand generator reports it and goes on): nothing is divided by
// its hours.
TEST(UltimoBloque, UnBloqueSinHorasNoDivide) {
  IniciarSemana({168, 0}, 2);
  FijarDemanda(1, {0.3f, 0.2f});
  FijarDemanda(2, {0.1f, 0.1f});
  datosPardef.NTS = 1;
  datosPardef.XTSMAX(1) = 0.03f;
  Interconexion x;
  x.capacidad = 0.3f;
  x.pexmxc = 0.1f;
  x.exportacion = 0.2f;
  AgregarInterconexion(x);
  const int32_t l = AgregarLinea(1, 2, 1.0f, 0.02f);
  tablaXtrmax.XTRLIM(1, kSemana, 1, 1) = 0.5f;
  ASSERT_EQ(Entrar(), kProgramaCargado);
  llamadaDespacho.PerdidaZona(2, 1) = 0.1f;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  // The block's demand shares of the TS arc, its line and exports of bound 0.
  EsperarArco(I.IATS(1, 2), 0.1f * 0.03f, 0.0f, 0, 1, {{I.IFZONA(1, 2), 0.2f / 0.3f}, {I.IFZONA(2, 2), 0.1f / 0.3f}});
  EsperarArco(I.IALIN1(l, 2), 0.0f, 0.0f, 0, 1, {{I.IFZONA(1, 2), -1.0f}, {I.IFZONA(2, 2), 0.98f}});
  EXPECT_EQ(problemaLP.BSUP(I.IAEXP1(1, 2)), 0.0f);
}

}  // namespace
}  // namespace vorda
