// The week's results taken from hand-built solutions, each value worked by hand from the rules of
// the extraction. Week kSemana of series kCronica; load blocks of 100 and 68 hours (168 a week)
// unless a test says otherwise.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "dispatch/results/resultados_semana.h"
#include "dispatch/results/semana_resultados.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/despacho_semana.h"
#include "records/estado_corrida.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/precio_pico.h"
#include "records/renovables.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"
#include "support/casos.h"

namespace vorda::prueba {
namespace {

constexpr int32_t W = kSemana;
constexpr int32_t S = kCronica;

class Extraccion : public EnSemanaResultados {
 protected:
  void SetUp() override {
    EnSemanaResultados::SetUp();
    IniciarSemana({100, 68}, 1);
  }
};

const ResultadosCronica& R = resultadosCronica;
const AcumuladosAnuales& A = acumuladosAnuales;

// Block arcs with and without a base arc, the auxiliary share, the "INT" parts and the floors.
TEST_F(Extraccion, PotenciasDeMaquinasConYSinArcoBaseConSuParteInterYSusPisos) {
  FijarReservas({"R01"}, {1});
  // Heat 40 and 13.6 at RTH 2: 20 and 6.8 GWh; 10 % auxiliaries.
  const int32_t m1 = AgregarMaquina(1, 2.0f, 0.1f, 1, {40.0f, 13.6f});
  // A base arc of 16.8 GWh spreads 0.1 GW over every block.
  const int32_t m2 = AgregarMaquina(1, 1.0f, 0.0f, 2, {10.0f, 0.0f}, 16.8f);
  // 8e-6 GW in block 1 is no power; 0.001 GW in block 2 keeps an "INT" part below 1e-5.
  const int32_t m3 = AgregarMaquina(1, 1.0f, 0.0f, 2, {0.0008f, 0.068f});
  // 0.001 GWh is no energy, and its auxiliaries count nothing.
  const int32_t m4 = AgregarMaquina(1, 1.0f, 0.5f, 3, {0.001f, 0.0f});
  const int32_t m5 = AgregarMaquina(1, 1.0f, 0.0f, 3, {0.0011f, 0.0f});
  CargaInterPalier(1, W, m1) = 0.05f;
  CargaInterPalier(2, W, m1) = 0.05f;
  CargaInterPalier(1, W, m2) = 0.3f;
  CargaInterPalier(2, W, m2) = 0.3f;
  CargaInterPalier(2, W, m3) = 5e-6f;

  ExtraerResultadosSemana();

  EXPECT_FLOAT_EQ(R.EnergiaMaquina(W, m1), 26.8f);
  EXPECT_FLOAT_EQ(R.EnergiaMaquina(W, m2), 26.8f);
  EXPECT_FLOAT_EQ(R.EnergiaMaquina(W, m3), 0.0688f);
  EXPECT_EQ(R.EnergiaMaquina(W, m4), 0.0f);
  EXPECT_FLOAT_EQ(R.EnergiaMaquina(W, m5), 0.0011f);
  EXPECT_FLOAT_EQ(R.PerdidaHidRegion(W, 0), 2.68f);
  // Block 1 before the "INT" parts: 0.9 x 20 / 100 and 10 / 100 + 16.8 / 168.
  EXPECT_FLOAT_EQ(R.PotenciaTipoZona(W, 1, 1), 0.18f);
  EXPECT_FLOAT_EQ(R.PotenciaTipoZona(W, 2, 1), 0.2f + 8e-6f);
  // The "INT" part that the power covers is taken out of it.
  EXPECT_FLOAT_EQ(R.PotenciaUnidadBloque(m1, 1), 0.13f);
  EXPECT_FLOAT_EQ(R.PotenciaUnidadBloque(m1, 2), 0.04f);
  EXPECT_FLOAT_EQ(A.PotenciaMaquinaBloque(1, m1, W), 130.0f);
  EXPECT_FLOAT_EQ(A.PotenciaMaquinaBloque(2, m1, W), 40.0f);
  EXPECT_FLOAT_EQ(CargaInterPalier(1, W, m1), 0.05f);
  // A part larger than the power is cut to it.
  EXPECT_EQ(R.PotenciaUnidadBloque(m2, 1), 0.0f);
  EXPECT_EQ(R.PotenciaUnidadBloque(m2, 2), 0.0f);
  EXPECT_FLOAT_EQ(CargaInterPalier(1, W, m2), 0.2f);
  EXPECT_FLOAT_EQ(CargaInterPalier(2, W, m2), 0.1f);
  EXPECT_EQ(A.PotenciaMaquinaBloque(1, m2, W), 0.0f);
  // The floor of 1e-5 GW; a part below it is not taken out.
  EXPECT_EQ(R.PotenciaUnidadBloque(m3, 1), 0.0f);
  EXPECT_FLOAT_EQ(R.PotenciaUnidadBloque(m3, 2), 0.001f);
  EXPECT_FLOAT_EQ(A.PotenciaMaquinaBloque(2, m3, W), 1.0f);
  EXPECT_FLOAT_EQ(CargaInterPalier(2, W, m3), 5e-6f);
}

// A machine of no palier type counts in no type's power; a park of a type does.
TEST_F(Extraccion, UnParqueSinTipoNoSumaPotenciaPorTipo) {
  FijarReservas({"R01"}, {1});
  const int32_t ueo = AgregarCombustible("UEO", 0, 1.0f);
  AgregarParque(1, 0, {5.0f, 3.4f}, ueo, 8.4f);
  const int32_t tg = AgregarParque(1, 2, {2.0f, 0.0f}, ueo, 2.0f);
  ExtraerResultadosSemana();
  for (int32_t t = 1; t <= 5; ++t) EXPECT_FLOAT_EQ(R.PotenciaTipoZona(W, t, 1), t == 2 ? 0.02f : 0.0f) << t;
  EXPECT_FLOAT_EQ(R.EnergiaMaquina(W, tg), 2.0f);
  EXPECT_FLOAT_EQ(R.EnergiaCombustibleSemana(W, ueo), 10.4f);
}

// Deficit powers of two blocks from two sub-systems and tranches of one reserve zone, and the
// sub-systems' shares of the system deficit.
TEST_F(Extraccion, DeficitsDeDosBloquesSumanEnElBloqueCero) {
  IniciarSemana({100, 68}, 3);
  FijarReservas({"R01"}, {1, 1, 0});
  datosPardef.NDE = 2;
  datosPardef.NTS = 1;
  FijarDemanda(1, {0.3f, 0.0f});
  FijarDemanda(2, {0.1f, 0.0f});
  FijarDemanda(3, {0.0f, 0.0f});
  IndicesProblemaLP& I = indicesProblemaLP;
  for (int32_t z = 1; z <= 3; ++z)
    for (int32_t d = 1; d <= 2; ++d)
      for (int32_t b = 1; b <= 2; ++b) I.IGDEF(z, d, b) = Grupo(0.0f);
  problemaLP.XS0(I.IGDEF(1, 1, 1)) = 1.0f;
  problemaLP.XS0(I.IGDEF(2, 2, 2)) = 3.4f;
  problemaLP.XS0(I.IGDEF(3, 1, 1)) = 0.5f;  // a sub-system without reserve zone
  I.IATS(1, 1) = Arco(2.0f);
  I.IATS(1, 2) = Arco(0.0f);

  ExtraerResultadosSemana();

  EXPECT_FLOAT_EQ(R.PotenciaDeficit(W, 1, 1), 0.01f);
  EXPECT_FLOAT_EQ(R.PotenciaDeficit(W, 2, 1), 0.05f);
  EXPECT_FLOAT_EQ(R.PotenciaDeficit(W, 0, 1), 0.06f);
  EXPECT_FLOAT_EQ(R.PotenciaDeficitTramo(3, 1, 1), 0.005f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficit(W, 1, 1), 1.0f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficit(W, 0, 1), 1.0f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficit(W, 2, 2), 3.4f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficit(W, 0, 2), 3.4f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficitTS(W, 1), 2.0f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficitTS(W, 0), 2.0f);
  EXPECT_FLOAT_EQ(R.PotenciaTS(1, 1), 0.02f);
  // Block 1: 100 x 0.01 + 100 x 0.3 x 0.02 / 0.4; 100 x 0.1 x 0.02 / 0.4; 100 x 0.005.
  EXPECT_FLOAT_EQ(R.EnergiaDeficitZonaBloque(W, 1, S, 1), 2.5f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficitZonaBloque(W, 1, S, 2), 0.5f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficitZonaBloque(W, 1, S, 3), 0.5f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficitZonaBloque(W, 1, S, 0), 3.5f);
  // Block 2 has no demand: no share of the system deficit.
  EXPECT_FLOAT_EQ(R.EnergiaDeficitZonaBloque(W, 2, S, 2), 3.4f);
  EXPECT_FLOAT_EQ(R.EnergiaDeficitZonaBloque(W, 2, S, 0), 3.4f);
  EXPECT_FLOAT_EQ(A.DeficitBloque(2, 2, 2, W), 50.0f);
  EXPECT_FLOAT_EQ(A.DeficitTSBloque(1, W), 20.0f);
  EXPECT_FLOAT_EQ(R.DemandaBloqueSerie(W, 1, S), 0.4f);
  EXPECT_FLOAT_EQ(R.DemandaZonaBloqueSerie(W, 1, S, 3), 0.0f);
  // The later steps of the week see a block-1 demand of at least 0.000001.
  EXPECT_FLOAT_EQ(bloquesSemana.DemandaZona(1, 3), 0.000001f);
  EXPECT_FLOAT_EQ(bloquesSemana.DemandaZona(1, 1), 0.3f);

  // Only the series start clears the deficit powers: a second extraction of the week adds to them.
  ExtraerResultadosSemana();
  EXPECT_FLOAT_EQ(R.EnergiaDeficit(W, 0, 1), 1.0f);
  EXPECT_FLOAT_EQ(R.PotenciaDeficit(W, 0, 1), 0.12f);
}

// A zone without deficit keeps a block-0 deficit of exactly 0 (the reserve passes run).
TEST_F(Extraccion, SinDeficitElBloqueCeroEsCero) {
  FijarReservas({"R01"}, {1});
  datosPardef.NDE = 1;
  for (int32_t b = 1; b <= 2; ++b) indicesProblemaLP.IGDEF(1, 1, b) = Grupo(0.0f);
  ExtraerResultadosSemana();
  EXPECT_EQ(R.PotenciaDeficit(W, 0, 1), 0.0f);
}

// The excess arcs: one nonbasic at zero is skipped whatever its value; one at exactly 1e-5 is a
// loss without a warning; one above it is reported, to standard output and to the run log.
TEST_F(Extraccion, ExcedenteDeProduccion) {
  IniciarSemana({100, 68}, 2);
  IndicesProblemaLP& I = indicesProblemaLP;
  I.IAEXC(1, 1) = Arco(5.0f, -8);
  I.IAEXC(1, 2) = Arco(1.0e-5f, 0);
  I.IAEXC(2, 1) = Arco(2.0e-5f, 8);
  I.IAEXC(2, 2) = Arco(0.0f, -8);
  testing::internal::CaptureStdout();
  ExtraerResultadosSemana();
  const std::string salida = testing::internal::GetCapturedStdout();

  EXPECT_FLOAT_EQ(R.PerdidaHidRegion(W, 0), 3.0e-5f);
  const std::string aviso = " ////// EXCEDENT DE PRODUCTION///////\n";
  const std::string registro = "            3           1Z02  0.2000000E-04\n";
  EXPECT_EQ(salida, aviso + registro);
  const auto log = Log();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2] + "\n", aviso);
  EXPECT_EQ(log.back() + "\n", registro);
}

// Lake volumes from their band arcs, fuel stocks from the stock arcs and the stock cap.
TEST_F(Extraccion, VolumenesDeLagosYStocksDeCombustible) {
  const int32_t l1 = AgregarLago("LA1", {200.0f, 300.0f}, {100.0f, 50.5f});
  const int32_t l2 = AgregarLago("LA2", {10.0f}, {7.25f});
  // A band of an earlier week's program beyond the lake's bands of this week.
  indicesProblemaLP.IATRA(l1, 3) = Arco(999.0f);
  DatosTermicos& t = datosTermicos;
  const int32_t f1 = AgregarCombustible("CA1", 2, 0.5f);
  const int32_t f2 = AgregarCombustible("CA2", 2, 2.0f);
  const int32_t f3 = AgregarCombustible("GN3", 1, 1.0f);
  t.ICBCN(f1) = 1;
  t.ICBCN(f2) = 2;
  t.SCBMAXA(1) = 200.0f;
  t.SCBMAXA(2) = 300.0f;
  indicesProblemaLP.IACOMB(f1) = Arco(40.0f, 0, 100.0f);
  indicesProblemaLP.IACOMB(f2) = Arco(0.0f, -8, 1000.0f);
  indicesProblemaLP.IACOMB(f3) = Arco(1.0f, 0, 5.0f);
  stockCombustibles.SCN(W, 3, S) = 7.0f;
  const int32_t m = AgregarMaquina(1, 2.0f, 0.0f, 1, {0.0f, 0.0f});
  AgregarCupla(m, f1, 6.0f);
  AgregarCupla(m, f2, 2.0f);

  ExtraerResultadosSemana();

  EXPECT_FLOAT_EQ(volumenesEmbalses.VE(W, l1, S), 150.5f);
  EXPECT_FLOAT_EQ(volumenesEmbalses.VE(W, l2, S), 7.25f);
  // (100 - 40) / 0.5; (1000 - 0) / 2 capped at 300.
  EXPECT_FLOAT_EQ(stockCombustibles.SCN(W, 1, S), 120.0f);
  EXPECT_FLOAT_EQ(stockCombustibles.SCN(W, 2, S), 300.0f);
  EXPECT_FLOAT_EQ(stockCombustibles.SCN(W, 3, S), 7.0f);
  EXPECT_FLOAT_EQ(R.PerdidasLineasYCombustibles(W, f1), 3.0f);
  EXPECT_FLOAT_EQ(R.PerdidasLineasYCombustibles(W, f2), 1.0f);
  EXPECT_FLOAT_EQ(R.EnergiaMaquinaCuplas(W, m), 4.0f);
}

// Lines: the net flow per block and the losses of both directions.
TEST_F(Extraccion, FlujosYPerdidasDeLineas) {
  IniciarSemana({100, 68}, 2);
  bloquesSemana.NumLineas = 1;
  datosSistema.XPELI(1) = 0.05f;
  IndicesProblemaLP& I = indicesProblemaLP;
  I.IALIN1(1, 1) = Arco(10.0f);
  I.IALIN2(1, 1) = Arco(4.0f);
  I.IALIN1(1, 2) = Arco(0.0f);
  I.IALIN2(1, 2) = Arco(6.8f);
  ExtraerResultadosSemana();
  EXPECT_FLOAT_EQ(R.FlujoLineaSemana(W, 1, 1), 0.06f);
  EXPECT_FLOAT_EQ(R.FlujoLineaSemana(W, 2, 1), -0.1f);
  EXPECT_FLOAT_EQ(R.PerdidasLineasYCombustibles(W, 0), 0.64f);
  EXPECT_FLOAT_EQ(R.PerdidaHidRegion(W, 0), 0.64f);
  EXPECT_FLOAT_EQ(A.FlujoLineaBloque(2, 1, W), -100.0f);
  EXPECT_FLOAT_EQ(A.PerdidaLineaBloque(2, 1, W), 5.0f);
}

// Interconnections: group values of the imports and arc values of the exports by kind.
TEST_F(Extraccion, ImportacionesYExportaciones) {
  datosInterconexion.NCX = 1;
  IndicesProblemaLP& I = indicesProblemaLP;
  I.IGIMP1(1, 1) = Grupo(20.0f);
  I.IGIMP2(1, 2) = Grupo(6.8f);
  I.IAEXP1(1, 2) = Arco(13.6f);
  ExtraerResultadosSemana();
  EXPECT_FLOAT_EQ(R.EnergiaImportacion(W, 1, 1), 20.0f);
  EXPECT_FLOAT_EQ(R.EnergiaImportacion(W, 1, 2), 6.8f);
  EXPECT_FLOAT_EQ(R.EnergiaExportacion(W, 1, 1), 13.6f);
  EXPECT_FLOAT_EQ(R.EnergiaExportacion(W, 1, 2), 0.0f);
  EXPECT_FLOAT_EQ(A.ImportacionBloque(1, 1, 1, W), 200.0f);
  EXPECT_FLOAT_EQ(A.ImportacionBloque(2, 1, 2, W), 100.0f);
  EXPECT_FLOAT_EQ(A.ExportacionBloque(2, 1, 1, W), 200.0f);
}

// The flows of the three plant lists and of a pumping plant, their powers, energies and water.
TEST_F(Extraccion, CaudalesDeLasTresListasYDeUnaCentralDeBombeo) {
  IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t lago = AgregarCentral(1, 2.0f, 0.1f);
  HacerLago(lago);
  I.IAMOD(lago, 1) = Arco(50.0f);
  I.IAMOD(lago, 2) = Arco(34.0f);
  I.IABAS(lago) = Arco(16.8f);
  I.IAVER(lago) = Arco(33.6f);
  const int32_t pasada = AgregarCentral(1, 1.0f, 0.0f);
  HacerPasada(pasada, 0.5f);
  I.IAMOD(pasada, 1) = Arco(60.0f);
  I.IAMOD(pasada, 2) = Arco(24.0f);
  const int32_t otra = AgregarCentral(1, 1.0f, 0.0f);
  HacerOtra(otra);
  I.IAMOD(otra, 1) = Arco(84.0f);
  I.IABAS(otra) = Arco(16.8f);
  const int32_t bomba = AgregarCentral(1, 1.0f, 0.1f, true);
  HacerLago(bomba);
  I.IAMOD(bomba, 1) = Arco(20.0f);
  I.IAMOD(bomba, 2) = Arco(0.0f);
  const int32_t fuera = AgregarCentral(1, 1.0f, 0.0f);
  resultadosCronica.CaudalCentralBloque(fuera, 1) = 0.3f;
  resultadosCronica.CaudalCentralBloque(fuera, 2) = 0.3f;
  bloquesSemana.AporteIncremental(lago) = 0.25f;
  CargaInterCentral(1, W, lago) = 0.08f;

  ExtraerResultadosSemana();

  const auto& q = R.CaudalCentralBloque;
  EXPECT_FLOAT_EQ(q(lago, 1), 0.6f);
  EXPECT_FLOAT_EQ(q(lago, 2), 0.6f);
  // (0.5 x 60 + 0.5 x 100/168 x 84) / 100 and (0.5 x 24 + 0.5 x 68/168 x 84) / 68.
  EXPECT_FLOAT_EQ(q(pasada, 1), 0.55f);
  EXPECT_FLOAT_EQ(q(pasada, 2), 29.0f / 68.0f);
  EXPECT_FLOAT_EQ(q(otra, 1), 0.6f);
  EXPECT_FLOAT_EQ(q(otra, 2), 0.6f);
  EXPECT_FLOAT_EQ(q(bomba, 1), 0.2f);
  EXPECT_FLOAT_EQ(q(bomba, 2), 0.0f);
  EXPECT_FLOAT_EQ(q(fuera, 1), 0.3f);

  EXPECT_FLOAT_EQ(R.EnergiaHidro(W, lago), 201.6f);
  EXPECT_FLOAT_EQ(R.VolumenErogado(W, lago), 134.4f);
  EXPECT_FLOAT_EQ(R.ErogadoPlanta(lago), 134.4f);
  EXPECT_FLOAT_EQ(R.EnergiaHidro(W, bomba), 22.0f);
  EXPECT_FLOAT_EQ(R.ErogadoPlanta(bomba), 20.0f);
  // 10 % of the lake plant's 201.6 GWh, what the pumping plant consumed, and the 0.3 flow of the
  // plant in no list over the week.
  EXPECT_FLOAT_EQ(R.EnergiaHidro(W, fuera), 50.4f);
  EXPECT_FLOAT_EQ(R.PerdidaHidRegion(W, 1), 20.16f);
  EXPECT_FLOAT_EQ(R.PerdidaHidRegion(W, 0), 20.16f + 22.0f);
  // 0.9 x 2 x 0.6 GW less an "INT" part of 0.08; -1.1 x 0.2 for the pumping plant.
  EXPECT_FLOAT_EQ(A.PotenciaHidroBloque(1, lago, W), 1000.0f);
  EXPECT_FLOAT_EQ(A.PotenciaHidroBloque(2, lago, W), 1080.0f);
  EXPECT_FLOAT_EQ(A.PotenciaHidroBloque(1, bomba, W), -220.0f);
  EXPECT_FLOAT_EQ(R.CaudalTurbinadoBloque(W, 1, lago), 0.6f);
  EXPECT_FLOAT_EQ(R.CaudalTurbinadoBloque(W, 0, lago), 100.8f);
  EXPECT_FLOAT_EQ(R.CaudalVertidoBloque(W, 2, lago), 0.2f);
  EXPECT_FLOAT_EQ(R.CaudalVertidoBloque(W, 0, lago), 33.6f);
  EXPECT_FLOAT_EQ(R.AporteSemana(W, lago), 0.25f);
}

// The reservoir test of a storage plant: its release against its reservoir's release of the week.
struct CasoEmbalse {
  const char* nombre;
  float erogacion;     // the reservoir's release flow of the week, hm3 per hour
  float vertido;       // the plant's spill arc, hm3
  const char* codigo;  // the plant's code
  const char* tipo;    // its CodigoTipoCentral
  const char* otra;    // the code of the second plant (a "CHO" has a lake)
  float volumenOtra;   // the second plant's lake's volume (capacity 500)
  bool lleno;          // the plant's own lake is full
  std::vector<std::string> avisos;
};
void PrintTo(const CasoEmbalse& c, std::ostream* os) { *os << c.nombre; }

class PruebaEmbalse : public Extraccion, public testing::WithParamInterface<CasoEmbalse> {};

TEST_P(PruebaEmbalse, AvisosDelBalanceDelEmbalse) {
  const CasoEmbalse& c = GetParam();
  IndicesProblemaLP& I = indicesProblemaLP;
  const int32_t p = AgregarCentral(1, 1.0f, 0.0f);
  HacerLago(p);
  datosHidro.AHY(p) = c.codigo;
  datosHidro.AHYTYP(p) = c.tipo;
  // Turbined 0.6 hm3 per hour in both blocks: 100.8 hm3.
  I.IAMOD(p, 1) = Arco(60.0f);
  I.IAMOD(p, 2) = Arco(40.8f);
  I.IAVER(p) = Arco(c.vertido);
  const int32_t lago = AgregarLago("LPI", {500.0f}, {c.lleno ? 499.5f : 100.0f});
  ConectarLago(p, lago);
  bloquesSemana.CaudalMinimoSemana(datosHidro.IHLHY(p)) = c.erogacion;
  const int32_t q = AgregarCentral(1, 1.0f, 0.0f);
  datosHidro.AHY(q) = c.otra;
  const int32_t lagoOtra = AgregarLago("LCH", {500.0f}, {c.volumenOtra});
  ConectarLago(q, lagoOtra);

  testing::internal::CaptureStdout();
  ExtraerResultadosSemana();
  std::string esperado;
  for (const auto& a : c.avisos) esperado += a + "\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), esperado);
  const auto log = Log();
  for (const auto& a : c.avisos) EXPECT_TRUE(Contiene(log, a)) << a;
  const bool nota = !c.avisos.empty() && c.avisos.back().find("menor a cero") != std::string::npos;
  EXPECT_EQ(Contiene(log, "ERROR EN VORDA"), nota);
  EXPECT_FLOAT_EQ(resultadosCronica.ErogadoPlanta(p), 100.8f + c.vertido);
}

// The release of 0.5 hm3 per hour is 84 hm3 in the week: 16.8 more was turbined; a release of 1.0
// is 168 hm3, 67.2 more than turbined.
INSTANTIATE_TEST_SUITE_P(
    Extraccion, PruebaEmbalse,
    testing::Values(
        CasoEmbalse{"ExcesoConVertido", 0.5f, 33.6f, "PIE", "EMB", "CHO", 100.0f, false,
                    {" Vol. Hid. con exc y con vertido, verificar:PIE   16.80000    "}},
        CasoEmbalse{"ExcesoSinVertido", 0.5f, 0.0f, "PIE", "EMB", "CHO", 100.0f, false, {}},
        CasoEmbalse{"FaltaConCho", 1.0f, 0.0f, "PIE", "EMB", "CHO", 100.0f, false,
                    {" Vol. Hid. con costo menor a cero:PIE  -67.20000    "}},
        // The spill makes up part of the shortfall: -67.2 + 33.6.
        CasoEmbalse{"FaltaConChoYVertido", 1.0f, 33.6f, "PIE", "EMB", "CHO", 100.0f, false,
                    {" Vol. Hid. con costo menor a cero:PIE  -33.60000    "}},
        CasoEmbalse{"FaltaSinCho", 1.0f, 0.0f, "PIE", "EMB", "CHX", 100.0f, false, {}},
        CasoEmbalse{"FaltaConChoLleno", 1.0f, 0.0f, "PIE", "EMB", "CHO", 499.5f, false, {}},
        CasoEmbalse{"FaltaDeOtraCentral", 1.0f, 0.0f, "PIA", "EMB", "CHO", 100.0f, false, {}},
        CasoEmbalse{"CentralPOP", 0.5f, 33.6f, "PIE", "POP", "CHO", 100.0f, false, {}},
        CasoEmbalse{"LagoLleno", 0.5f, 33.6f, "PIE", "EMB", "CHO", 100.0f, true, {}}),
    NombreDeCaso());

// The peak-price rule on the marginal costs of the sub-systems priced as the market.
struct CasoPrecioPico {
  const char* nombre;
  const char* mercado;
  float pmin;         // PMIPIRE(A), k$/MWh
  float horasPico;    // HRPMINPI
  float segundo;      // block-1 cost of the second sub-system
  // Expected costs, k$/MWh: (sub-system, block) for sub-systems 1 to 3 and blocks 1 and 2.
  std::vector<float> costos;
};
void PrintTo(const CasoPrecioPico& c, std::ostream* os) { *os << c.nombre; }

class PruebaPrecioPico : public Extraccion, public testing::WithParamInterface<CasoPrecioPico> {};

TEST_P(PruebaPrecioPico, PrecioMinimoDePico) {
  const CasoPrecioPico& c = GetParam();
  IniciarSemana({100, 68}, 3);
  datosSistema.ASS(1) = "MER";
  datosSistema.MERCADO = c.mercado;
  datosSistema.PMINPIASS(1) = 1;
  datosSistema.PMINPIASS(2) = 1;
  datosSistema.PMINPIASS(3) = 0;
  parametrosCorrida.HRPMINPI = c.horasPico;
  PMIPIRE(1) = c.pmin;
  FijarDual(1, 1, 0.05);
  FijarDual(1, 2, 0.04);
  FijarDual(2, 1, c.segundo);
  FijarDual(2, 2, 0.04);
  FijarDual(3, 1, 0.05);
  FijarDual(3, 2, -0.04);  // a negative dual is no cost
  ExtraerResultadosSemana();
  for (int32_t z = 1; z <= 3; ++z) {
    for (int32_t b = 1; b <= 2; ++b) {
      const float esperado = c.costos[2 * (z - 1) + (b - 1)];
      EXPECT_FLOAT_EQ(R.CostoMarginalSubsistema(W, b, S, z), esperado) << z << " " << b;
      EXPECT_FLOAT_EQ(R.PrecioPN(W, b, S, z), esperado * 1000.0f) << z << " " << b;
    }
  }
}

// Block 2 rises by (150 - 100) x (0.08 - 0.04) / 68 = 2 / 68 when the peak hours reach block 1's.
INSTANTIATE_TEST_SUITE_P(
    Extraccion, PruebaPrecioPico,
    testing::Values(
        CasoPrecioPico{"BloqueDosAlcanzado", "MER", 0.08f, 150.0f, 0.05f,
                       {0.08f, 0.04f + 2.0f / 68.0f, 0.08f, 0.04f + 2.0f / 68.0f, 0.05f, 0.0f}},
        CasoPrecioPico{"HorasPicoIguales", "MER", 0.08f, 100.0f, 0.05f, {0.08f, 0.04f, 0.08f, 0.04f, 0.05f, 0.0f}},
        CasoPrecioPico{"HorasPicoMenores", "MER", 0.08f, 99.0f, 0.05f, {0.08f, 0.04f, 0.08f, 0.04f, 0.05f, 0.0f}},
        CasoPrecioPico{"OtroPrecio", "MER", 0.08f, 150.0f, 0.0500001f,
                       {0.08f, 0.04f + 2.0f / 68.0f, 0.0500001f, 0.04f, 0.05f, 0.0f}},
        CasoPrecioPico{"MinimoBajo", "MER", 0.05f, 150.0f, 0.05f, {0.05f, 0.04f, 0.05f, 0.04f, 0.05f, 0.0f}},
        CasoPrecioPico{"SinMinimo", "MER", 0.0f, 150.0f, 0.05f, {0.05f, 0.04f, 0.05f, 0.04f, 0.05f, 0.0f}},
        CasoPrecioPico{"SinMercado", "XXX", 0.08f, 150.0f, 0.05f, {0.05f, 0.04f, 0.05f, 0.04f, 0.05f, 0.0f}}),
    NombreDeCaso());

// The energy a machine could still have given: its fuel kinds' capacities, the gas share and the
// power restriction; a park block by block.
TEST_F(Extraccion, EnergiaExcedenteConDosClasesDeCombustible) {
  DatosTermicos& t = datosTermicos;
  const int32_t ca = AgregarCombustible("CAR", 2, 1.0f);
  const int32_t di = AgregarCombustible("DIE", 0, 1.0f);
  const int32_t gn = AgregarCombustible("GNA", 1, 0.5f);
  const int32_t ueo = AgregarCombustible("UEO", 0, 1.0f);
  t.ICBGA(gn) = 1;
  tablaGas.XGAS(W, 1, 1) = 8.4f;
  // Kinds 0 and 2 at 0.1 GW with a restriction of 0.25: 0.075 each, 0.15 in all.
  const int32_t a = AgregarMaquina(1, 1.0f, 0.0f, 1, {10.0f, 0.0f});
  AgregarCupla(a, ca, 4.0f);
  AgregarCupla(a, di, 6.0f);
  RestriccionesMaquina(a, 1, W) = 0.25f;
  // Gas at 2 x 0.1 / 0.001 x 168 / 0.5 / 1000 = 67.2 against 8.4 of gas: a share of 0.125; with a
  // restriction of 0.2, kinds 0 and 2 give 0.875 x 0.1 x 0.8 = 0.07 each and the gas 0.0125.
  const int32_t b = AgregarMaquina(1, 2.0f, 0.0f, 1, {20.0f, 0.0f});
  AgregarCupla(b, ca, 10.0f);
  AgregarCupla(b, gn, 6.0f);
  AgregarCupla(b, di, 4.0f);
  RestriccionesMaquina(b, 1, W) = 0.2f;
  // One kind: never above the available power.
  const int32_t c = AgregarMaquina(1, 1.0f, 0.0f, 1, {0.0f, 0.0f});
  AgregarCupla(c, ca, 0.0f);
  // More energy than it could give.
  const int32_t d = AgregarMaquina(1, 1.0f, 0.0f, 1, {20.0f, 0.0f});
  AgregarCupla(d, ca, 20.0f);
  const int32_t e = AgregarParque(1, 1, {2.0f, 0.0f}, ueo, 2.0f);
  for (int32_t m : {a, b, c, d}) {
    t.PTHTD(W, m) = 0.1f;
    t.XHEUSO(m) = 0.9f;
  }
  t.PTHTD(W, d) = 0.01f;
  datosRenovables.E(W, 1, 1, 1) = 0.05f;
  datosRenovables.E(W, 2, 1, 1) = 0.02f;

  ExtraerResultadosSemana();

  const auto& X = R.ExcedenteMaquina;
  EXPECT_FLOAT_EQ(X(W, a, S), 0.15f * 168.0f * 0.9f - 10.0f);
  EXPECT_FLOAT_EQ(X(W, b, S), 0.1525f * 168.0f * 0.9f - 10.0f);
  EXPECT_FLOAT_EQ(X(W, c, S), 0.1f * 168.0f * 0.9f);
  EXPECT_EQ(X(W, d, S), 0.0f);
  // 0.05 x 100 + 0.02 x 68 GWh less its 2 GWh.
  EXPECT_FLOAT_EQ(X(W, e, S), 4.36f);
}

// Pair costs at the pair's price and at the price of its price kind.
TEST_F(Extraccion, CostosDeCuplasDeCadaClaseDePrecio) {
  DatosTermicos& t = datosTermicos;
  const char* codigos[] = {"GN1", "FO2", "CA3", "XX4"};
  int32_t f[4];
  for (int32_t j = 1; j <= 4; ++j) gruposCombustible.ACB(j) = codigos[j - 1];
  // The fuels are numbered in another order than their groups.
  for (int32_t j = 4; j >= 1; --j) f[j - 1] = AgregarCombustible(codigos[j - 1], 0, 0.5f);
  const int32_t m = AgregarMaquina(1, 2.0f, 0.0f, 1, {0.0f, 0.0f});
  int32_t n[4];
  for (int32_t j = 1; j <= 4; ++j) n[j - 1] = AgregarCupla(m, f[j - 1], 2.0f * j);
  DigitoCombustiblePalier(1, m) = 1;
  DigitoCombustiblePalier(2, m) = 2;
  DigitoCombustiblePalier(3, m) = 3;
  DigitoCombustiblePalier(4, m) = 7;
  const int32_t ueo = AgregarCombustible("UEO", 0, 1.0f);
  const int32_t parque = AgregarParque(1, 1, {0.0f, 0.0f}, ueo, 3.0f);
  DigitoCombustiblePalier(ueo, parque) = 1;
  for (int32_t c = 1; c <= 5; ++c) {
    t.XCUP1(c, W) = 0.01f;
    t.XCUP2(c, W) = 0.02f;
  }
  t.XPAL(m, W, 3) = 0.05f;
  resultadosCronica.CostoCuplaG(W, n[3]) = 123.0f;

  ExtraerResultadosSemana();

  for (int32_t j = 1; j <= 4; ++j) {
    const int32_t c = n[j - 1];
    EXPECT_FLOAT_EQ(R.EnergiaCupla(W, c), static_cast<float>(j)) << j;
    EXPECT_FLOAT_EQ(R.VolumenCupla(W, c), 4.0f * j) << j;
    // 0.02 x E x 1e6 x 2 and 0.02 x 1000 x 2.
    EXPECT_FLOAT_EQ(R.CostoCupla(W, c), 40000.0f * j) << j;
    EXPECT_FLOAT_EQ(R.CostoUnitarioCupla(W, c), 40.0f) << j;
  }
  EXPECT_FLOAT_EQ(R.CostoCuplaG(W, n[0]), 20000.0f);      // 1 x 1e6 x 0.01 x 2
  EXPECT_FLOAT_EQ(R.CostoCuplaG(W, n[1]), 80000.0f);      // 2 x 1e6 x 0.02 x 2
  EXPECT_FLOAT_EQ(R.CostoCuplaG(W, n[2]), 150000.0f);     // 3 x 1e6 x 0.05
  EXPECT_EQ(R.CostoCuplaG(W, n[3]), 123.0f);              // another kind: not written
  EXPECT_FLOAT_EQ(R.CostoCuplaG(W, 5), 30000.0f);         // the park: 3 x 1e6 x 0.01 x 1
}

// The weekly demand of the regions, and the block tables of the region demand.
TEST_F(Extraccion, DemandaDeLasRegiones) {
  IniciarSemana({100, 68}, 2);
  cronicasActuales.JZZDM = 4;
  datosDemanda.DemandaBloque(W, 1, 1, 4) = 0.5f;
  datosDemanda.DemandaBloque(W, 2, 1, 4) = 0.25f;
  datosDemanda.DemandaBloque(W, 1, 2, 4) = 0.1f;
  ExtraerResultadosSemana();
  EXPECT_FLOAT_EQ(R.EnergiaDemandaRegion(W, 1), 67.0f);
  EXPECT_FLOAT_EQ(R.EnergiaDemandaRegion(W, 2), 10.0f);
  EXPECT_FLOAT_EQ(R.EnergiaDemandaRegion(W, 0), 77.0f);
  EXPECT_FLOAT_EQ(A.DemandaRegionBloque(2, 1, W), 250.0f);
}

// The energy pass's balance starts at minus the week's energies of the zone's thermal pairs.
TEST_F(Extraccion, ConsumoDeReservaEnergiaEmpiezaRestando) {
  FijarReservas({"R01"}, {1});
  parametrosCorrida.KHRESE = 1;
  const int32_t f = AgregarCombustible("CAR", 2, 1.0f, 3);
  const int32_t m = AgregarMaquina(1, 2.0f, 0.0f, 1, {0.0f, 0.0f});
  AgregarCupla(m, f, 6.0f);
  resultadosReserva.ConsumoReservaEnergia(W, 2, 5) = 9.0f;
  ExtraerResultadosSemana();
  EXPECT_FLOAT_EQ(resultadosReserva.ConsumoReservaEnergia(W, 1, 3), -3.0f);
  EXPECT_EQ(resultadosReserva.ConsumoReservaEnergia(W, 2, 5), 0.0f);
}

// The dump of the program's arrays, to standard output and then to standard error, when the week
// is the one chosen; the caller's counts, not those with the solver's artificial columns.
TEST_F(Extraccion, VolcadoDeLosArreglosDelPrograma) {
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  P.BER = 1;
  P.CVC = 1.5;
  P.CVE = 0.25;
  C.NBGTPR = 2;
  C.NBGT = 7;
  P.IETAS0(1) = 0;
  P.IETAS0(2) = -8;
  P.XS0(1) = 1.5f;
  P.XS0(2) = -2.0f;
  C.NBGHPR = 9;
  C.NBGH = 12;
  for (int32_t a = 1; a <= 9; ++a) {
    P.IETARP(a) = a == 9 ? 8 : -8;
    P.XRP(a) = 0.25f * a;
  }
  C.NT = 1;
  P.KSR(1) = 0.125;
  C.NBLIQP = 0;
  const std::string igual(36, '=');
  const std::string esperado =
      " BER            1\n"
      " CVC     1.500000000000000    \n"
      " CVE    0.2500000000000000    \n" +
      igual + " IETAS0 " + igual + "\n" +
      "      0        -8   \n" +
      igual + "   XS0  " + igual + "\n" +
      " 0.150E+01 -.200E+01\n" +
      igual + " IETARP " + igual + "\n" +
      "     -8        -8        -8        -8        -8        -8        -8        -8   \n"
      "      8   \n" +
      igual + "   XRP  " + igual + "\n" +
      " 0.250E+00 0.500E+00 0.750E+00 0.100E+01 0.125E+01 0.150E+01 0.175E+01 0.200E+01\n"
      " 0.225E+01\n" +
      igual + "   KSR  " + igual + "\n" +
      " 0.125E+00\n" +
      igual + "   K0P  " + igual + "\n" +
      "\n";

  indicadorVolcadoLP.IndicadorVolcadoLP = 1;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ExtraerResultadosSemana();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), esperado);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), esperado);

  indicadorVolcadoLP.IndicadorVolcadoLP = 2;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ExtraerResultadosSemana();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  VolcarArreglosLP();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), esperado);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), esperado);
}

}  // namespace
}  // namespace vorda::prueba
