// The series and week loop through its seam: the order of the weekly calls, the unit values the
// solves see (FACT factors, the restore between the solves, the reset of the reserve passes), a
// week without solution, and the progress lines with a clock that the test drives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/consola.h"
#include "common/textio/unidades.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "records/valores_agua.h"
#include "run/serie_semanas.h"
#include "support/casos.h"
#include "support/consola_captura.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda {
namespace {

std::vector<std::string> llamadas;
std::vector<float> vistos;  // unit 1 then unit 2 at each solve
int32_t estadoModo3 = 0;
double reloj = 0.0;

void Preparar() {
  llamadas.push_back("Preparar");
  estadoUnidadesSemana.PotenciaDisponible(1) = 1.0f;
  estadoUnidadesSemana.PotenciaDisponible(2) = 1.0f;
}
void Despachar(int32_t modo, int32_t& estado, char etiqueta) {
  llamadas.push_back("D" + std::to_string(modo) + etiqueta);
  vistos.push_back(estadoUnidadesSemana.PotenciaDisponible(1));
  vistos.push_back(estadoUnidadesSemana.PotenciaDisponible(2));
  estado = modo == 3 ? estadoModo3 : 0;
  // Each solve changes the values: the loop must restore what the Part says.
  estadoUnidadesSemana.PotenciaDisponible(1) = modo == 1 && etiqueta == '-' ? 0.5f : 9.0f;
  estadoUnidadesSemana.PotenciaDisponible(2) = modo == 1 && etiqueta == '-' ? 0.7f : 9.0f;
}
void PrepararBloques(char etiqueta) { llamadas.push_back(std::string("B") + etiqueta); }
void Extraer() { llamadas.push_back("Extraer"); }
void Precios() { llamadas.push_back("Precios"); }
void ExtraerReserva(char etiqueta, int32_t) { llamadas.push_back(std::string("R") + etiqueta); }
double Reloj() { return reloj += 1.5; }

class SerieSemanas : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    const PasosSemana p{&Preparar, &Despachar, &PrepararBloques, &Extraer, &Precios, &ExtraerReserva, &Reloj};
    FijarPasosParaPruebas(&p);
    dimensiones.NTH = 2;
    datosRenovables.NEO = 0;
    datosTermicos.ATT(1) = "CC";
    datosTermicos.ATT(2) = "TG";
    datosTermicos.ITTH(1) = 1;
    datosTermicos.ITTH(2) = 2;
    AnioActual = 2027;
    CronicaInicial = CronicaFinal = 1;
    SemanaInicial = 1;
    SemanaFinal = 2;
    parametrosCorrida.ANOAYU = 9999;  // the site codes stay the year's
  }
};

// Both reserve passes asked for and no market deficit: every week the two solves, the results,
// the prices, then each pass.
TEST_F(SerieSemanas, OrdenDeLasLlamadas) {
  parametrosCorrida.KHRES = 1;
  parametrosCorrida.KHRESE = 1;
  int32_t estado = 0;
  EXPECT_TRUE(CorrerSeries(1, 0, estado));
  EXPECT_EQ(estado, 0);
  const std::vector<std::string> semana = {"Preparar", "D3-", "D1-", "Extraer", "Precios", "BP",
                                           "D2P",      "RP",  "BE",  "D1E",     "RE"};
  std::vector<std::string> esperadas = semana;
  esperadas.insert(esperadas.end(), semana.begin(), semana.end());
  EXPECT_EQ(llamadas, esperadas);
}

// The power factor of the CC type (entry 0: every week) scales its unit only; the second solve
// sees the values before the first; the peak pass keeps the CC unit that the second solve left
// available and resets the other; the energy pass starts from the second solve's state.
TEST_F(SerieSemanas, ValoresDeLasUnidades) {
  factoresFact.FACT(0, kFactTerPcc) = 0.05f;
  parametrosCorrida.KHRES = 1;
  parametrosCorrida.KHRESE = 1;
  SemanaFinal = 1;
  int32_t estado = 0;
  EXPECT_TRUE(CorrerSeries(1, 0, estado));
  const float cc = 1.0f * (1.0f + 0.05f);
  EXPECT_EQ(vistos, (std::vector<float>{cc, 1.0f, cc, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f}));
}

// A normal solve without solution ends the run at once, naming the year, series and week.
TEST_F(SerieSemanas, SemanaSinSolucion) {
  estadoModo3 = -2;
  int32_t estado = 3;
  EXPECT_FALSE(CorrerSeries(1, 0, estado));
  EXPECT_EQ(estado, 4);
  EXPECT_EQ(llamadas, (std::vector<std::string>{"Preparar", "D3-"}));
  const auto log = Log();
  EXPECT_EQ(prueba::Cuenta(log, " Fin por semana sin solucion en Vorda        2027           1           1"), 1);
}

// The progress: the series text, each week in 3 characters, and after the last week's number
// the seconds since the series began (the clock read at the last week's start).
TEST_F(SerieSemanas, ProgresoEnConsola) {
  parametrosCorrida.KHIMP = 0;
  int32_t estado = 0;
  EXPECT_TRUE(CorrerSeries(1, 0, estado));
  std::string todo;
  for (const auto& c : prueba::LlamadasConsola()) todo += c;
  EXPECT_EQ(todo.substr(0, 16), "VORDA:   1  2027");
  EXPECT_NE(todo.find("  1  2   1.5"), std::string::npos) << todo;
}

}  // namespace
}  // namespace vorda

// The unit values of the week worked by hand, through the same seam: each unit type's FACT
// factors, the copies the solves and the reserve passes start from, the market test of the passes,
// the grid reservoirs' reference codes, and the progress lines of the year log.
namespace vorda {
namespace {

constexpr int32_t kUnidadesPrueba = 7;  // six paliers and a park

// What the loop's calls saw: per call a label and, per unit, the available power and PTHIMP.
struct Visto {
  std::string llamada;
  std::vector<float> valor, pthimp, xheuso;
  int32_t modo1 = 0;
  std::string ref4, ref6;
};
std::vector<Visto> visto;
int32_t llamadasDespacho = 0;
float deficitMercado = 0.0f;  // what the extraction leaves for the market zone
double relojUnidades = 0.0;

Visto Ver(const std::string& llamada) {
  Visto v{llamada, {}, {}, {}, datosHidro.JHYMIN(1), std::string(datosHidro.ASHMAR(4).trim()),
           std::string(datosHidro.ASHMAR(6).trim())};
  for (int32_t j = 1; j <= kUnidadesPrueba; ++j) {
    v.valor.push_back(estadoUnidadesSemana.PotenciaDisponible(j));
    v.pthimp.push_back(datosTermicos.PTHIMP(j));
    v.xheuso.push_back(datosTermicos.XHEUSO(j));
  }
  return v;
}

// The week's preparation: unit j at 1 + j with PTHIMP 0.1 j.
void PrepararUnidades() {
  visto.push_back(Ver("Preparar"));
  for (int32_t j = 1; j <= kUnidadesPrueba; ++j) {
    estadoUnidadesSemana.PotenciaDisponible(j) = 1.0f + j;
    datosTermicos.PTHIMP(j) = 0.1f * j;
  }
}
// Every solve leaves values of its own: the second normal solve those of the table below, any
// other 10 n + j (n the solve's number in the week) with PTHIMP 100 n + j.
constexpr float kTrasSegunda[kUnidadesPrueba] = {0.5f, 5.0e-6f, 0.7f, 0.8f, 0.9f, 0.6f, 0.4f};
void DespacharUnidades(int32_t modo, int32_t& estado, char etiqueta) {
  visto.push_back(Ver("D" + std::to_string(modo) + etiqueta));
  estado = 0;
  const int32_t n = ++llamadasDespacho;
  for (int32_t j = 1; j <= kUnidadesPrueba; ++j) {
    const bool segunda = modo == 1 && etiqueta == '-';
    estadoUnidadesSemana.PotenciaDisponible(j) = segunda ? kTrasSegunda[j - 1] : 10.0f * n + j;
    datosTermicos.PTHIMP(j) = segunda ? 0.05f * j : 100.0f * n + j;
  }
}
void BloquesUnidades(char etiqueta) {
  visto.push_back(Ver(std::string("B") + etiqueta));
  datosHidro.JHYMIN(1) = 3;
}
void ExtraerUnidades() {
  visto.push_back(Ver("Extraer"));
  resultadosCronica.PotenciaDeficit(SemanaActual, 0, 1) = deficitMercado;
}
void PreciosUnidades() { visto.push_back(Ver("Precios")); }
void ReservaUnidades(char etiqueta, int32_t) { visto.push_back(Ver(std::string("R") + etiqueta)); }
double RelojUnidades() { return relojUnidades += 1.5; }

// Paliers CC, CC, TG, DI, NU and one without a type (ITTH 0), then a park; the year log open.
class UnidadesSemana : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    NumeroPrograma = 5;
    const PasosSemana p{&PrepararUnidades, &DespacharUnidades, &BloquesUnidades, &ExtraerUnidades,
                        &PreciosUnidades,  &ReservaUnidades,   &RelojUnidades};
    FijarPasosParaPruebas(&p);
    dimensiones.NTH = 6;
    dimensiones.NTT = 5;
    datosRenovables.NEO = 1;
    DatosTermicos& t = datosTermicos;
    t.ATT(1) = "CC";
    t.ATT(2) = "TG";
    t.ATT(3) = "DI";
    t.ATT(4) = "NU";
    t.ATT(5) = "TV";
    const int32_t tipos[6] = {1, 1, 2, 3, 4, 0};
    for (int32_t j = 1; j <= 6; ++j) t.ITTH(j) = tipos[j - 1];
    for (int32_t j = 1; j <= kUnidadesPrueba; ++j) CopiaAnualXHEUSO(j) = 2.0f;
    AnioActual = 2027;
    CronicaInicial = CronicaFinal = 1;
    SemanaInicial = SemanaFinal = 1;
    parametrosCorrida.ANOAYU = 9999;
    parametrosCorrida.KHIMP = 1;
    datosHidro.JHYMIN(1) = 1;
    datosHidro.NZH = 1;
    datosSistema.IRESSS(1) = 1;
    UnidadLogAnual = AbrirArchivoEscritura("logs/anio.log");
    ASSERT_GT(UnidadLogAnual, 0);
  }
  // The year log so far (closed here).
  static std::string LogAnual() {
    textio::Cerrar(UnidadLogAnual);
    return prueba::LeerArchivo("logs/anio.log");
  }
  static const Visto& En(const std::string& llamada, int32_t vez = 1) {
    for (const Visto& v : visto)
      if (v.llamada == llamada && --vez == 0) return v;
    static const Visto nada;
    ADD_FAILURE() << "sin " << llamada;
    return nada;
  }
};

// The FACT factors by the type's two characters: CC (units 1, 2) PCC and ECC with entry 0 (every
// week); TV no unit; TG (unit 3) PTG, ETG; the park takes TG's; DI (unit 4) none; NU (unit 5) PNU
// and ENU with their week-2 entries only; unit 6 has no type. XHEUSO starts from the year's copy
// each week (2.0), so the factors never pile up.
TEST_F(UnidadesSemana, FactoresFactPorTipo) {
  FactoresFact& f = factoresFact;
  f.FACT(0, kFactTerPcc) = 0.1f;
  f.FACT(0, kFactTerEcc) = 0.01f;
  f.FACT(0, kFactTerPtg) = 0.3f;
  f.FACT(0, kFactTerEtg) = 0.03f;
  f.FACT(2, kFactTerPnu) = -0.5f;
  f.FACT(2, kFactTerEnu) = 0.04f;
  f.FACT(0, kFactTerPtv) = 9.0f;
  f.FACT(0, kFactTerEtv) = 9.0f;
  SemanaFinal = 2;
  int32_t estado = 0;
  ASSERT_TRUE(CorrerSeries(1, 0, estado));
  EXPECT_EQ(estado, 0);
  struct Esperado {
    float potencia[2], energia[2];
  };
  const Esperado e[kUnidadesPrueba] = {
      {{2.0f * 1.1f, 2.0f * 1.1f}, {2.0f * 1.01f, 2.0f * 1.01f}},  // CC
      {{3.0f * 1.1f, 3.0f * 1.1f}, {2.0f * 1.01f, 2.0f * 1.01f}},  // CC
      {{4.0f * 1.3f, 4.0f * 1.3f}, {2.0f * 1.03f, 2.0f * 1.03f}},  // TG
      {{5.0f, 5.0f}, {2.0f, 2.0f}},                                // DI
      {{6.0f, 6.0f * 0.5f}, {2.0f, 2.0f * 1.04f}},                 // NU
      {{7.0f, 7.0f}, {2.0f, 2.0f}},                                // no type
      {{8.0f * 1.3f, 8.0f * 1.3f}, {2.0f * 1.03f, 2.0f * 1.03f}},  // park
  };
  for (int32_t w = 1; w <= 2; ++w) {
    const Visto& preparar = En("Preparar", w);
    const Visto& solve = En("D3-", w);
    for (int32_t j = 1; j <= kUnidadesPrueba; ++j) {
      EXPECT_FLOAT_EQ(preparar.xheuso[j - 1], e[j - 1].energia[w - 1]) << "semana " << w << " unidad " << j;
      EXPECT_FLOAT_EQ(solve.valor[j - 1], e[j - 1].potencia[w - 1]) << "semana " << w << " unidad " << j;
      EXPECT_FLOAT_EQ(solve.pthimp[j - 1], 0.1f * j) << j;  // PTHIMP has no factor
    }
  }
}

// The copies: the second solve starts again from the values before the first; the peak pass keeps
// unit 1 (CC, left above 5e-6 by the second solve) and resets unit 2 (CC, left at 5e-6 exactly),
// the other types and the unit without a type; the energy pass starts from the second solve's
// state, not from the peak pass's, with the same reset; nothing is restored after it. The mode
// codes of the sites come back after each pass.
TEST_F(UnidadesSemana, CopiasYRestauraciones) {
  parametrosCorrida.KHRES = 1;
  parametrosCorrida.KHRESE = 1;
  int32_t estado = 0;
  ASSERT_TRUE(CorrerSeries(1, 0, estado));
  std::vector<std::string> orden;
  for (const Visto& v : visto) orden.push_back(v.llamada);
  EXPECT_EQ(orden, (std::vector<std::string>{"Preparar", "D3-", "D1-", "Extraer", "Precios", "BP", "D2P", "RP", "BE",
                                             "D1E", "RE"}));
  for (int32_t j = 1; j <= kUnidadesPrueba; ++j) {
    const float antes = 1.0f + j, pthimpAntes = 0.1f * j;
    EXPECT_FLOAT_EQ(En("D3-").valor[j - 1], antes) << j;
    EXPECT_FLOAT_EQ(En("D1-").valor[j - 1], antes) << j;
    EXPECT_FLOAT_EQ(En("D1-").pthimp[j - 1], pthimpAntes) << j;
    // The prices see the second solve's values.
    EXPECT_FLOAT_EQ(En("Precios").valor[j - 1], kTrasSegunda[j - 1]) << j;
    const bool sigue = j == 1;
    for (const char* pasada : {"D2P", "D1E"}) {
      EXPECT_FLOAT_EQ(En(pasada).valor[j - 1], sigue ? kTrasSegunda[0] : antes) << pasada << " " << j;
      EXPECT_FLOAT_EQ(En(pasada).pthimp[j - 1], sigue ? 0.05f : pthimpAntes) << pasada << " " << j;
    }
    // The energy pass (the fourth solve) leaves its own values.
    EXPECT_FLOAT_EQ(estadoUnidadesSemana.PotenciaDisponible(j), 40.0f + j) << j;
    EXPECT_FLOAT_EQ(datosTermicos.PTHIMP(j), 400.0f + j) << j;
  }
  EXPECT_EQ(En("D2P").modo1, 3);
  EXPECT_EQ(En("BE").modo1, 1);
  EXPECT_EQ(datosHidro.JHYMIN(1), 1);
  // The peak pass writes its three records to the year log before its test.
  EXPECT_EQ(LogAnual(), "VORDA:   1  2027\n\n loop reserva \n\n");
}

struct CasoReserva {
  const char* nombre;
  int32_t khres, khrese;
  int32_t mercado;     // IndiceMercado
  int32_t zona;        // the market's reserve zone
  float deficit;       // left in zone 1 by the extraction
  std::vector<std::string> tras;  // the calls after the prices
  bool registros;      // the peak pass's log records
};

class PasadasReserva : public UnidadesSemana, public testing::WithParamInterface<CasoReserva> {};

TEST_P(PasadasReserva, ElDeficitDelMercadoDecide) {
  const CasoReserva& c = GetParam();
  parametrosCorrida.KHRES = c.khres;
  parametrosCorrida.KHRESE = c.khrese;
  datosSistema.IRESSS(1) = c.zona;
  deficitMercado = c.deficit;
  int32_t estado = 0;
  ASSERT_TRUE(CorrerSeries(c.mercado, 0, estado));
  std::vector<std::string> tras;
  for (std::size_t i = 5; i < visto.size(); ++i) tras.push_back(visto[i].llamada);
  EXPECT_EQ(tras, c.tras);
  EXPECT_EQ(LogAnual(), c.registros ? "VORDA:   1  2027\n\n loop reserva \n\n" : "VORDA:   1  2027\n");
  if (c.tras.empty()) {
    // No pass ran: the units are back at the second solve's values all the same.
    for (int32_t j = 1; j <= kUnidadesPrueba; ++j)
      EXPECT_FLOAT_EQ(estadoUnidadesSemana.PotenciaDisponible(j), kTrasSegunda[j - 1]) << j;
  }
}

const std::vector<std::string> kAmbas = {"BP", "D2P", "RP", "BE", "D1E", "RE"};
INSTANTIATE_TEST_SUITE_P(
    Casos, PasadasReserva,
    testing::Values(CasoReserva{"DeficitSobreElUmbral", 1, 1, 1, 1, 1.0e-5f, {}, true},
                    CasoReserva{"DeficitEnElUmbral", 1, 1, 1, 1, 5.0e-6f, kAmbas, true},
                    CasoReserva{"SoloEnergiaSinRegistros", 0, 1, 1, 1, 0.0f, {"BE", "D1E", "RE"}, false},
                    CasoReserva{"SoloEnergiaConDeficit", 0, 1, 1, 1, 1.0e-5f, {}, false},
                    CasoReserva{"SinSubsistemaMercado", 1, 1, 0, 1, 1.0e-5f, kAmbas, true},
                    CasoReserva{"MercadoSinZona", 1, 1, 1, 0, 1.0e-5f, kAmbas, true},
                    CasoReserva{"NingunaPedida", 0, 0, 1, 1, 0.0f, {}, false}),
    prueba::NombreDeCaso());

// Before week SEMAYU + 1 of ANOAYU the sites take the year's reference codes; from then on each
// grid reservoir points to itself, and a grid code that no storage reservoir has is reported in
// every such week: two records to standard output and to the year log, the error note, one error.
TEST_F(UnidadesSemana, CodigosDeLaGrilla) {
  parametrosCorrida.ANOAYU = 2027;
  parametrosCorrida.SEMAYU = 1;
  SemanaFinal = 3;
  DatosHidro& h = datosHidro;
  dimensiones.NSL = 2;
  h.ISHSL(1) = 4;
  h.ISHSL(2) = 6;
  h.ASH(4) = "ALT";
  h.ASH(6) = "MED";
  for (int32_t s = 1; s <= 36; ++s) valoresAgua.ReferenciaSitioAnual(s) = "A" + std::to_string(s);
  grillaEstados.EmbalsesGrupo(1) = 3;
  grillaEstados.CodigoEmbalseGrupo(1, 1) = "MED";
  grillaEstados.CodigoEmbalseGrupo(2, 1) = "XXX";
  grillaEstados.CodigoEmbalseGrupo(3, 1) = "ALT";
  int32_t estado = 0;
  testing::internal::CaptureStdout();
  ASSERT_TRUE(CorrerSeries(1, 1, estado));
  const std::string salida = testing::internal::GetCapturedStdout();
  EXPECT_EQ(estado, 2);
  EXPECT_EQ(En("Preparar", 1).ref4, "A4");
  EXPECT_EQ(En("Preparar", 1).ref6, "A6");
  for (int32_t w : {2, 3}) {
    EXPECT_EQ(En("Preparar", w).ref4, "ALT") << w;
    EXPECT_EQ(En("Preparar", w).ref6, "MED") << w;
  }
  const std::string mensaje = " Error Central Optimizada Inexistente \n en vector de nombres de embalses \n";
  EXPECT_EQ(salida, mensaje + mensaje);
  EXPECT_EQ(LogAnual(), "VORDA:   1  2027\n" + mensaje + mensaje);
  EXPECT_EQ(prueba::Cuenta(Log(), " ERROR EN VORDA"), 2);
}

struct CasoProgreso {
  const char* nombre;
  int32_t khimp;
  int32_t primera, ultima;  // weeks
  std::string log;
  std::vector<std::string> consola;
};

class Progreso : public UnidadesSemana, public testing::WithParamInterface<CasoProgreso> {};

// The clock moves 1.5 s at each reading: the series starts at one reading, the console's time is
// read as the last week begins (1.5 s later), the log's once more (3.0 s), and the next series
// takes a new start.
TEST_P(Progreso, LineasDeLaSerieYDeLasSemanas) {
  const CasoProgreso& c = GetParam();
  parametrosCorrida.KHIMP = c.khimp;
  CronicaFinal = 2;
  SemanaInicial = c.primera;
  SemanaFinal = c.ultima;
  prueba::OlvidarConsola();
  int32_t estado = 0;
  ASSERT_TRUE(CorrerSeries(1, 0, estado));
  EXPECT_EQ(prueba::LlamadasConsola(), c.consola);
  EXPECT_EQ(LogAnual(), c.log);
}

const std::vector<std::string> kConsolaTresSemanas = {"VORDA:   1  2027", "  1", "  2", "  3", "   1.5\r",
                                                      "VORDA:   2  2027", "  1", "  2", "  3", "   1.5\r"};
INSTANTIATE_TEST_SUITE_P(
    Casos, Progreso,
    testing::Values(
        CasoProgreso{"KhimpCero", 0, 1, 3, "VORDA:   1  2027  1  2  3   3.0\nVORDA:   2  2027  1  2  3   3.0\n",
                     kConsolaTresSemanas},
        CasoProgreso{"KhimpUno", 1, 1, 3, "VORDA:   1  2027\nVORDA:   2  2027\n", kConsolaTresSemanas},
        CasoProgreso{"UnaSemana", 0, 52, 52, "VORDA:   1  2027 52   3.0\nVORDA:   2  2027 52   3.0\n",
                     {"VORDA:   1  2027", " 52", "   1.5\r", "VORDA:   2  2027", " 52", "   1.5\r"}},
        CasoProgreso{"SinSemanasKhimpUno", 1, 3, 2, "VORDA:   1  2027\nVORDA:   2  2027\n",
                     {"VORDA:   1  2027", "VORDA:   2  2027"}}),
    prueba::NombreDeCaso());

}  // namespace
}  // namespace vorda
