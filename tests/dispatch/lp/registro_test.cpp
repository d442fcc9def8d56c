// The shape of the weekly program as the loading leaves it in the solver's record, its counts
// and its index tables; the weeks it refuses; the checks that follow a loading.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/unidades.h"
#include "dispatch/lp/fixture_semana.h"
#include "dispatch/lp/programa_semana.h"
#include "dispatch/lp/semana_prueba.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/orimal.h"
#include "records/tablas_anuales.h"
#include "records/unidades_semana.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using namespace prueba;

int32_t Entrar(int32_t modo = 1) {
  int32_t estado = -5;
  const int32_t r = EntrarDespacho(modo, estado);
  EXPECT_EQ(estado, 0);
  return r;
}

TEST(ProgramaSemana, SemanaDeUnaZonaYUnBloque) {
  IniciarSemana({168}, 1);
  FijarDemanda(1, {0.3f});
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const ControlOrimal& C = controlOrimal;
  const ProblemaLP& P = problemaLP;
  // One zone row with its single deficit tranche; the thermal block without vertices, and the
  // last block with its excess and closing arcs.
  EXPECT_EQ(C.NT, 1);
  EXPECT_EQ(P.IPTGT(1), 1);
  EXPECT_EQ(C.NBGT, 1);
  EXPECT_FLOAT_EQ(P.SECMEM(1), 0.3f * 168.0f);
  EXPECT_FLOAT_EQ(P.PMGROU(1), 1.001f * 0.3f * 168.0f);
  EXPECT_FLOAT_EQ(P.CGROU(1), kCTOP);
  EXPECT_EQ(indicesProblemaLP.IGDEF(1, 1, 1), 1);
  EXPECT_EQ(C.NBLOC, 2);
  EXPECT_EQ(C.NSBLOC, 1);
  EXPECT_EQ(P.LN(0), 0);
  EXPECT_EQ(P.LN(1), 2);
  EXPECT_EQ(P.JN(1), 0);
  EXPECT_EQ(P.JNDMUM(1), 0);
  EXPECT_EQ(C.NBLIQP, 1);
  EXPECT_EQ(C.NBGH, 2);
  EXPECT_EQ(P.JN(2), 2);
  EXPECT_EQ(P.JNDMUM(2), 1);
  EXPECT_EQ(indicesProblemaLP.IAEXC(1, 1), 1);
  EXPECT_FLOAT_EQ(P.BSUP(1), 10000000.0f);
  EXPECT_FLOAT_EQ(P.CCOUT(1), 1.0e-06f);
  EXPECT_EQ(P.MG1(1), 0);
  EXPECT_EQ(P.MG2(1), 1);
  EXPECT_EQ(Coeficientes(1), (std::vector<std::pair<int32_t, float>>{{1, -1.0f}}));
  EXPECT_FLOAT_EQ(P.BSUP(2), 10000000.0f);
  EXPECT_FLOAT_EQ(P.CCOUT(2), 0.0f);
  EXPECT_EQ(P.MG1(2), 1);
  EXPECT_EQ(P.MG2(2), 0);
  EXPECT_EQ(C.NBSUP, 1);
}

TEST(ProgramaSemana, SinZonasNoHayExcesos) {
  IniciarSemana({168}, 0);
  ASSERT_EQ(Entrar(), kProgramaCargado);
  EXPECT_EQ(controlOrimal.NT, 0);
  EXPECT_EQ(controlOrimal.NBGT, 0);
  // Only the closing arc on the last vertex.
  EXPECT_EQ(controlOrimal.NBGH, 1);
  EXPECT_EQ(problemaLP.MG1(1), 1);
  EXPECT_EQ(controlOrimal.NBSUP, 0);
}

TEST(ProgramaSemana, InvariantesDelRegistro) {
  SemanaCompleta();
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const ControlOrimal& C = controlOrimal;
  const ProblemaLP& P = problemaLP;
  const IndicesProblemaLP& I = indicesProblemaLP;
  // Rows: 2 zones x 2 blocks, the region's 2 blocks, 1 outflow limit. Groups: zone 1 with two
  // import and two deficit groups a block, zone 2 two deficit groups, the regional rows two each,
  // the outflow limit one. Vertices: 2 fuels and 5 unit vertices, 3 hydro systems, the last.
  // Arcs: block 1 with 5 cuplas, 10 unit arcs and 2 supplies; the valley with 2 bands and 10 plant
  // arcs; the last block with 4 exports, 2 TS, 4 line, 2 slack, 4 excess and the closing arc.
  EXPECT_EQ(C.NT, 7);
  EXPECT_EQ(C.NBGT, 17);
  EXPECT_EQ(C.NBLIQP, 11);
  EXPECT_EQ(C.NBGH, 46);
  EXPECT_EQ(C.NBLOC, 3);
  EXPECT_EQ(C.NSBLOC, 1);
  EXPECT_EQ(P.IPTGT(0), 0);
  EXPECT_EQ(P.IPTGT(C.NT), C.NBGT);
  EXPECT_EQ(P.JN(0), 0);
  EXPECT_EQ(P.JNDMUM(0), 0);
  EXPECT_EQ(P.JN(1), 17);
  EXPECT_EQ(P.JNDMUM(1), 7);
  EXPECT_EQ(P.JN(2), 29);
  EXPECT_EQ(P.JNDMUM(2), 10);
  EXPECT_EQ(P.JN(C.NBLOC), C.NBGH);
  EXPECT_EQ(P.JNDMUM(C.NBLOC), C.NBLIQP);
  EXPECT_EQ(P.LN(0), 0);
  EXPECT_EQ(P.LN(1), C.NBLOC);
  // Zone rows first, zone by zone and block by block; then the region, then the outflow limit.
  EXPECT_EQ(I.IFZONA(1, 1), 1);
  EXPECT_EQ(I.IFZONA(1, 2), 2);
  EXPECT_EQ(I.IFZONA(2, 1), 3);
  EXPECT_EQ(I.IFZONA(2, 2), 4);
  EXPECT_EQ(I.IFREG(3, 1), 5);
  EXPECT_EQ(I.IFREG(3, 2), 6);
  EXPECT_EQ(I.IFENL(1), 7);
  for (int32_t m = 1; m <= 5; ++m) EXPECT_EQ(I.IACUP(m), m);
  // Every arc's vertices lie in its block; the list RR runs by arc and, within an arc, by row,
  // and names only rows and arcs of the program.
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    const int32_t vertices = P.JNDMUM(b) - P.JNDMUM(b - 1);
    for (int32_t a = P.JN(b - 1) + 1; a <= P.JN(b); ++a) {
      EXPECT_TRUE(P.MG1(a) >= 0 && P.MG1(a) <= vertices) << "arc " << a;
      EXPECT_TRUE(P.MG2(a) >= 0 && P.MG2(a) <= vertices) << "arc " << a;
    }
  }
  for (int32_t i = 1; i <= C.NBSUP; ++i) {
    EXPECT_TRUE(P.ICSUP(i) >= 1 && P.ICSUP(i) <= C.NBGH) << i;
    EXPECT_TRUE(P.ILSUP(i) >= 1 && P.ILSUP(i) <= C.NT) << i;
    if (i > 1) {
      EXPECT_TRUE(P.ICSUP(i) > P.ICSUP(i - 1) || (P.ICSUP(i) == P.ICSUP(i - 1) && P.ILSUP(i) >= P.ILSUP(i - 1)))
          << "entry " << i;
    }
  }
  for (int32_t g = C.NBGT + 1; g <= 1475; ++g) {
    EXPECT_EQ(P.PMGROU(g), 0.0f);
    EXPECT_EQ(P.CGROU(g), 0.0f);
  }
}

// Everything that a loading sets, and the index tables, as bytes.
struct Foto {
  std::unique_ptr<ProblemaLP> p = std::make_unique<ProblemaLP>(problemaLP);
  std::unique_ptr<IndicesProblemaLP> i = std::make_unique<IndicesProblemaLP>(indicesProblemaLP);
  ControlOrimal c = controlOrimal;
  Arreglo<float, 1, 200> xheuso = datosTermicos.XHEUSO;
};

void EsperarIgual(const Foto& a, const Foto& b, const char* cuando) {
  EXPECT_EQ(std::memcmp(a.p.get(), b.p.get(), sizeof(ProblemaLP)), 0) << cuando;
  EXPECT_EQ(std::memcmp(a.i.get(), b.i.get(), sizeof(IndicesProblemaLP)), 0) << cuando;
  EXPECT_EQ(std::memcmp(&a.c, &b.c, sizeof(ControlOrimal)), 0) << cuando;
  EXPECT_EQ(std::memcmp(&a.xheuso, &b.xheuso, sizeof a.xheuso), 0) << cuando;
}

TEST(ProgramaSemana, CargarDosVecesDaLoMismo) {
  SemanaCompleta();
  ASSERT_EQ(Entrar(), kProgramaCargado);
  // The palier with an imposed power and an energy vertex has its usage factor rewritten.
  ASSERT_NE(datosTermicos.XHEUSO(1), 0.6f);
  const Foto primera;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  EsperarIgual(primera, Foto(), "re-load");
  ASSERT_EQ(IniciarPasada(), kProgramaCargado);
  EsperarIgual(primera, Foto(), "full pass");
}

// A week at the edge of the tables, in 25 zones of 5 blocks and 30 regions, each region with a
// requirement and its thermal cuplas.
void SemanaGrande() {
  IniciarSemana({34, 34, 34, 33, 33}, 25);
  for (int32_t z = 1; z <= 25; ++z) FijarDemanda(z, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
  for (int32_t r = 26; r <= 30; ++r) AgregarRegion(r - 25);
  for (int32_t r = 1; r <= 30; ++r)
    for (int32_t b = 1; b <= 5; ++b) bloquesSemana.RequerimientoRegional(b, r) = 1.0f;
}

TEST_F(EnSemana, SinLugarParaLosGruposArtificialesLaSemanaSeRechaza) {
  SemanaGrande();
  FijarDeficit({0.1f, 0.1f, 0.1f, 1.0f}, {0.5f, 1.0f, 1.5f, kCTOP});
  for (int32_t r = 1; r <= 30; ++r) indicesRegion.NTCRG(r) = 1;
  for (int32_t k = 1; k <= 15; ++k) {
    Interconexion x;
    x.region = k;
    x.pimmxc = 0.1f;
    x.importacion = 0.25f;
    AgregarInterconexion(x);
  }
  // 275 rows and 950 groups: within their tables, but 2 x 275 more do not fit in 1475.
  ASSERT_EQ(Entrar(), kProgramaRechazado);
  EXPECT_TRUE(llamadaDespacho.Rechazada);
  EXPECT_EQ(controlOrimal.NT, 275);
  EXPECT_EQ(controlOrimal.NBGT, 950);
  const std::string texto =
      "PBLINI: el programa de la semana 3 de la cronica 2 no cabe en la tabla de grupos, con los dos "
      "artificiales de cada fila (1475); la semana no se resuelve";
  EXPECT_EQ(LogAnual(), std::vector<std::string>{texto});
  const std::vector<std::string> log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "ERROR EN VORDA. Mensaje: " + texto);
  EXPECT_EQ(log[1], " ERROR EN VORDA");
}

TEST_F(EnSemana, UnaListaRRQueNoCabeNoSeGuardaYLaSemanaSeRechaza) {
  SemanaGrande();
  const int32_t diesel = AgregarCombustible("DO", 0, 0.0f);
  // 200 paliers with an imposed power: 20 extra coefficients each, half of them regional.
  for (int32_t u = 1; u <= 200; ++u) AgregarCupla(AgregarPalier((u - 1) % 30 + 1, 0.05f, 2.0f, 0.01f), diesel, 0.1f);
  for (int32_t l = 1; l <= 25; ++l) AgregarLinea(l, l % 25 + 1, 0.1f, 0.0f);
  for (int32_t k = 1; k <= 15; ++k) {
    Interconexion x;
    x.region = k;
    x.pexmxc = 0.05f;
    x.exportacion = 0.1f;
    AgregarInterconexion(x);
  }
  datosPardef.NTS = 1;
  datosPardef.XTSMAX(1) = 0.03f;
  // 23 run-of-river plants, each with a base arc and five modulated arcs in every zone row of its
  // zone's five blocks.
  AgregarValle();
  for (int32_t e = 1; e <= 23; ++e) {
    Central c;
    c.sistema = AgregarSistema(10.0f);
    c.region = e;
    c.base = 0.01f;
    c.maximo = 0.1f;
    HacerPasada(AgregarCentral(c), 0.3f);
  }
  // 4000 + 125 TS + 125 excess + 500 line + 150 export + 690 hydro entries: past 5205.
  ASSERT_EQ(Entrar(), kProgramaRechazado);
  EXPECT_EQ(controlOrimal.NBSUP, 5590);
  EXPECT_EQ(controlOrimal.NBGH, 2092);
  const std::string texto =
      "PBLINI: el programa de la semana 3 de la cronica 2 no cabe en la tabla de coeficientes RR (5205); la "
      "semana no se resuelve";
  EXPECT_EQ(LogAnual(), std::vector<std::string>{texto});
  EXPECT_TRUE(Contiene(Log(), "ERROR EN VORDA. Mensaje: " + texto));
}

TEST_F(EnSemana, UnGrupoMasBaratoQueElAnteriorSeAvisaUnaVezPorCorrida) {
  SemanaCompleta();
  datosInterconexion.KIMS(1) = 0.1f;  // below KIMC 0.15: the import tranches out of merit order
  ASSERT_EQ(Entrar(), kProgramaCargado);
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  const std::string aviso =
      "PBLINI: la fila 1 de la semana 3 de la cronica 2 tiene un grupo mas barato que el anterior; el solver "
      "toma el orden de la fila como su orden de merito";
  EXPECT_EQ(Log(), std::vector<std::string>{aviso});
  // A new run reads its parameters and warns again.
  int32_t st = -1;
  inicializarlogger(st);
  ASSERT_EQ(st, 0);
  EscribirArchivo("pvorda", " &PVORDA /\n");
  ASSERT_EQ(textio::Abrir(90, "pvorda", "old"), 0);
  ASSERT_EQ(LeerParametrosCorrida(), 0);
  textio::Cerrar(90);
  ASSERT_EQ(Entrar(), kProgramaCargado);
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  EXPECT_EQ(Cuenta(Log(), aviso), 1);
}

TEST_F(EnSemana, LaVerificacionDeRRInformaCadaEntradaFueraDeOrden) {
  SemanaCompleta();
  ASSERT_EQ(Entrar(), kProgramaCargado);
  // The imposed arc of palier 1 has its zone rows 1 and 2; its two entries swapped break the
  // order within the arc.
  const int32_t arco = indicesProblemaLP.IAIMP(1);
  int32_t i = 1;
  while (problemaLP.ICSUP(i) != arco) ++i;
  ASSERT_EQ(problemaLP.ILSUP(i), 1);
  ASSERT_EQ(problemaLP.ILSUP(i + 1), 2);
  std::swap(problemaLP.ILSUP(i), problemaLP.ILSUP(i + 1));
  testing::internal::CaptureStdout();
  VerificarListaRR();
  const std::string salida = testing::internal::GetCapturedStdout();
  const std::string irr = " IRR = " + std::string(12 - std::to_string(i + 1).size(), ' ') + std::to_string(i + 1);
  EXPECT_EQ(salida, "  ERREUR DANS PBLINI : CHARGEMENT DE RR\n" + irr + "\n");
  EXPECT_EQ(LogAnual(), (std::vector<std::string>{"  ERREUR DANS PBLINI : CHARGEMENT DE RR", irr}));
  EXPECT_EQ(Log(), std::vector<std::string>{" ERROR EN VORDA"});
  // The list stays as it was.
  EXPECT_EQ(problemaLP.ILSUP(i), 2);
  EXPECT_EQ(problemaLP.ILSUP(i + 1), 1);
}

TEST(ProgramaSemana, NingunaEntradaDeUnaCargaAnteriorQuedaEnLasTablasRegionalesYModuladas) {
  SemanaCompleta();
  ASSERT_EQ(Entrar(), kProgramaCargado);
  const IndicesProblemaLP& I = indicesProblemaLP;
  ASSERT_NE(I.IFREG(3, 1), 0);
  ASSERT_NE(I.IAMOD(1, 2), 0);
  ASSERT_NE(I.IAMOD(2, 2), 0);
  // The region loses its cuplas; the controlled plant and the run-of-river plant lose their class.
  indicesRegion.NTCRG(3) = 0;
  datosHidro.IHLHY(1) = 0;
  datosHidro.IHSHY(2) = 0;
  indicadorVolcadoLP.TipoLimiteCaudal(1) = 0;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  for (int32_t b = 1; b <= 2; ++b) {
    EXPECT_EQ(I.IFREG(3, b), 0);
    EXPECT_EQ(I.IGREG1(3, b), 0);
    EXPECT_EQ(I.IGREG2(3, b), 0);
    EXPECT_EQ(I.IAMOD(1, b), 0);
    EXPECT_EQ(I.IAMOD(2, b), 0);
  }
  EXPECT_EQ(controlOrimal.NT, 4);
}

TEST(ProgramaSemana, LoQueCadaEntradaPoneYRepone) {
  SemanaCompleta();
  const int32_t parque = dimensiones.NTH + 1;
  LlamadaDespacho& L = llamadaDespacho;
  // What an earlier call left.
  L.IndiceCurvaLinea(2, 1) = 4;
  L.ImportacionTramo2Bloque(1, 1) = 0.5f;
  L.ExportacionTramo2Bloque(1, 2) = 0.5f;
  PrecioPicoUnidad(1, 2) = 3.0f;
  ASSERT_EQ(Entrar(3), kProgramaCargado);
  EXPECT_EQ(L.Modo, 3);
  EXPECT_EQ(L.Nivel, 0);
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
  EXPECT_EQ(L.IndiceCurvaLinea(2, 1), 1);
  EXPECT_EQ(L.ImportacionTramo2Bloque(1, 1), 0.0f);
  EXPECT_EQ(L.ExportacionTramo2Bloque(1, 2), 0.0f);
  EXPECT_EQ(PrecioPicoUnidad(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(CargaInterPalier(2, kSemana, 2), 0.01f);
  EXPECT_FLOAT_EQ(L.CargaInterZona(2, 2), 0.01f);

  // The stages decide on units, the driver on losses; a re-load keeps what they set.
  datosTermicos.PTHIMP(2) = 0.1f;
  estadoUnidadesSemana.PotenciaDisponible(3) = 0.0f;
  PotenciaParqueBloque(1, 1) = 0.0f;
  L.PerdidaZona(1, 2) = 0.4f;
  L.XPELITrabajo(1) = 0.0f;
  PerdidasLinea(1, 1) = 0.3f;
  L.I_TVP_VUELTA = 2;
  L.PrimeraResolucion = true;
  ASSERT_EQ(PBLINI(), kProgramaCargado);
  EXPECT_NE(indicesProblemaLP.IAIMP(2), 0);
  EXPECT_FLOAT_EQ(problemaLP.SECMEM(indicesProblemaLP.IFZONA(2, 1)), (0.2f + 0.01f) * 2.0f * 100.0f + 0.4f);
  EXPECT_EQ(L.I_TVP_VUELTA, 2);

  // A full pass starts the losses and the stages again, with the units as they stand.
  ASSERT_EQ(IniciarPasada(), kProgramaCargado);
  EXPECT_EQ(L.PerdidaZona(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(L.XPELITrabajo(1), 0.02f);
  EXPECT_EQ(PerdidasLinea(1, 1), 0.0f);
  EXPECT_EQ(L.I_TVP_VUELTA, 0);
  EXPECT_FALSE(L.PrimeraResolucion);
  EXPECT_FLOAT_EQ(datosTermicos.PTHIMP(2), 0.1f);
  EXPECT_EQ(L.Nivel, 0);

  // An attempt one level up, the units as at the call's entry.
  ASSERT_EQ(IniciarIntento(), kProgramaCargado);
  EXPECT_EQ(L.Nivel, 1);
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 1);
  EXPECT_EQ(datosTermicos.PTHIMP(2), 0.0f);
  EXPECT_FLOAT_EQ(estadoUnidadesSemana.PotenciaDisponible(3), 0.1f);
  EXPECT_FLOAT_EQ(PotenciaParqueBloque(1, 1), 0.05f);
  EXPECT_EQ(indicesProblemaLP.IAIMP(2), 0);
  EXPECT_NE(indicesProblemaLP.IABLQ(parque, 1), 0);

  // The restart: peak prices and inter loads as at the entry, the attempts from level 0.
  PrecioPicoUnidad(2, 1) = 1.0f;
  tablaInter.XINTTH(2, kSemana) = 0.03f;
  L.IndiceCurvaLinea(1, 1) = 4;
  ASSERT_EQ(ReiniciarIntentos(), kProgramaCargado);
  EXPECT_EQ(L.Nivel, 0);
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
  EXPECT_EQ(PrecioPicoUnidad(2, 1), 0.0f);
  EXPECT_FLOAT_EQ(CargaInterPalier(1, kSemana, 2), 0.03f);
  EXPECT_EQ(L.IndiceCurvaLinea(1, 1), 4);
}

}  // namespace
}  // namespace vorda
