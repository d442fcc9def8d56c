// The fuel energy, reserve and system tables of the series report. Energies in GWh are shown as
// the average MW of a week of 168 hours, to the nearest whole MW; powers in GW as MW. Two fuels
// ("GN1", "FO1"), two fuel groups ("G", "F"), two reserve zones ("ZN1" of the market sub-system
// "MER", "ZS2"), two unit types ("TGA", "CCB") and three load blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/caso.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/resultados_cronica.h"
#include "records/resultados_reserva.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "run/archivos_reporte.h"
#include "run/reporte_marco.h"
#include "support/casos.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

std::string Semana(const Campos& f, std::size_t primero, int32_t w) { return f.at(primero + w - 1); }

class ReporteReserva : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    prueba::PrepararSerieDeReporte();
    ParametrosCorrida& p = parametrosCorrida;
    p.KHRESE = 1, p.KHRES = 1, p.K240IMP = 1, p.KQVREPORT = 1;
    SemanaInicial = 3;
    SemanaFinal = 50;
    datosDemanda.NPO = 3;
    dimensiones.NCB = 2, datosTermicos.ACB(1) = "GN1", datosTermicos.ACB(2) = "FO1";
    dimensiones.NTCM = 2, datosTermicos.ALCB(1) = "G", datosTermicos.ALCB(2) = "F";
    dimensiones.NTT = 2, datosTermicos.ATT(1) = "TGA", datosTermicos.ATT(2) = "CCB";
    DatosSistema& s = datosSistema;
    s.NSS = 1, s.ASS(1) = "MER", s.MERCADO = "MER";
    s.NRES = 2, s.ARES(1) = "ZN1", s.ARES(2) = "ZS2", s.IRESSS(1) = 1;
    LimpiarMediasReporte();

    ResultadosCronica& r = resultadosCronica;
    ResultadosReserva& rr = resultadosReserva;
    r.EnergiaCombustibleSemana(1, 1) = 8.4f;
    r.EnergiaCombustibleSemana(2, 1) = 8.5f;
    rr.ConsumoReservaEnergia(1, 1, 1) = 8.4f;
    rr.ConsumoReservaEnergia(2, 1, 1) = -3.0f;
    rr.ConsumoReservaEnergia(3, 1, 1) = 8.4f;
    rr.SemanaFallidaReservaEnergia(3) = 1;
    rr.ConsumoReservaEnergia(4, 2, 2) = 8.5f;
    for (int32_t w = 1; w <= 4; ++w) {
      rr.PotenciaTermicaReservaPico(w, 1, 2) = 0.030f;
      r.PotenciaTipoZona(w, 1, 2) = 0.010f;
    }
    // Week 2: the market zone falls short; week 3: the peak-power pass failed; week 4: a market
    // deficit within the tolerance.
    r.PotenciaDeficit(2, 0, 1) = r.PotenciaDeficit(2, 2, 1) = 0.012f;
    rr.SemanaFallidaReservaPico(3) = 1;
    r.PotenciaDeficit(4, 0, 1) = r.PotenciaDeficit(4, 1, 1) = 4.0e-6f;
  }
  void TearDown() override {
    prueba::CerrarArchivosReporte();
    EnCorrida::TearDown();
  }

  static void Escribir() {
    const MarcoReporte marco = FormarMarcoReporte(AnioActual);
    EscribirTablasCombustibleReserva(marco);
    EscribirTablasReservaSistema(marco);
  }
  static void EscribirSerie() {
    prueba::AbrirArchivosReporte(true, false);
    Escribir();
    prueba::CerrarArchivosReporte();
  }
};

TEST_F(ReporteReserva, EnergiaDeCombustibles) {
  EscribirSerie();
  const auto cbt = FilasDe(prueba::kRCBT);
  const auto tot = FilasDe(prueba::kRTOT);
  // 8.4 GWh: 50 MW; 8.5 GWh: 50.6 MW, written 51. The concept is cut to its 8-character label.
  const Campos gn1 = Una(cbt, {"007", "2017", "1", "TER", "---", "GN1", "ENE_DESP", "MW", "---"});
  EXPECT_EQ(Semana(gn1, kSemana1, 1), "50.000");
  EXPECT_EQ(Semana(gn1, kSemana1, 2), "51.000");
  EXPECT_EQ(gn1.at(kAnual), "101.000");
  const Campos total = Una(tot, {"007", "2017", "1", "TER", "---", "GN1", "--", "ENE_DESPA", "MW", "--", "0"});
  EXPECT_EQ(Semana(total, kTotal1, 1), "50.000");
  EXPECT_EQ(Semana(total, kTotal1, 2), "51.000");
  EXPECT_EQ(Semana(Una(cbt, {"007", "2017", "1", "TER", "---", "FO1", "ENE_DESP"}), kSemana1, 1), "0.000");
}

TEST_F(ReporteReserva, ReservaDeEnergia) {
  EscribirSerie();
  const auto cbt = FilasDe(prueba::kRCBT);
  const auto tot = FilasDe(prueba::kRTOT);
  // Zone by zone, fuel group by fuel group.
  std::vector<std::string> orden;
  for (const Campos& f : Buscar(cbt, {"007", "2017", "1", "TER", "---"}))
    if (f[6] == "ENE_RESE") orden.push_back(f[5] + f[8]);
  EXPECT_EQ(orden, (std::vector<std::string>{"GZN1", "FZN1", "GZS2", "FZS2"}));
  // 8.4 GWh: 50 MW; a negative consumption: 0; a failed week: 0.
  const Campos g = Una(cbt, {"007", "2017", "1", "TER", "---", "G", "ENE_RESE", "MW", "ZN1"});
  EXPECT_EQ(std::vector<std::string>(g.begin() + kSemana1, g.begin() + kSemana1 + 4),
            (std::vector<std::string>{"50.000", "0.000", "0.000", "0.000"}));
  EXPECT_EQ(Semana(Una(cbt, {"007", "2017", "1", "TER", "---", "F", "ENE_RESE", "MW", "ZS2"}), kSemana1, 4), "51.000");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "TER", "---", "G", "--", "ENE_RESER", "MW", "ZN1", "0"}), kTotal1, 1),
            "50.000");
}

struct CasoMercado {
  std::string nombre;
  std::string mercado;  // MERCADO
  int32_t zonaMercado;  // the reserve zone of sub-system "MER"
  std::string semana2;  // "RESER_PI" of week 2, when the market zone falls short
};

class ReservaDePico : public ReporteReserva, public ::testing::WithParamInterface<CasoMercado> {};

// (0.030 - 0.010) GW: 20 MW, unless the market zone fell short or the pass failed that week.
// Without a market sub-system, or without its reserve zone, no deficit holds the pass back.
TEST_P(ReservaDePico, ReservaYDeficitPorZona) {
  const CasoMercado& c = GetParam();
  datosSistema.MERCADO = c.mercado;
  datosSistema.IRESSS(1) = c.zonaMercado;
  EscribirSerie();
  const auto se = FilasDe(prueba::kRSE);
  const auto tot = FilasDe(prueba::kRTOT);
  const Campos pico = Una(se, {"007", "2017", "1", "TER", "TG", "1", "RESER_PI", "MW", "ZS2"});
  EXPECT_EQ(std::vector<std::string>(pico.begin() + kSemana1, pico.begin() + kSemana1 + 4),
            (std::vector<std::string>{"20.000", c.semana2, "0.000", "20.000"}));
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "TER", "TG", "1", "--", "RESER_PI", "MW", "ZS2", "0"}), kTotal1, 4),
            "20.000");
  EXPECT_EQ(Buscar(se, {"007", "2017", "1", "TER", "CC", "1", "RESER_PI"}).size(), 2u);
  // The zone deficits are written as they are: 0.012 GW in block 2 as 12 MW, rTOT integer 2.
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "1", "FAL", "REG", "2", "POT", "MW", "ZN1"}), kSemana1, 2), "12.000");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "1", "FAL", "REG", "2", "--", "POT", "MW", "ZN1", "2"}), kTotal1, 2),
            "12.000");
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "1", "FAL", "REG", "1", "POT", "MW", "ZN1"}), kSemana1, 4), "0.004");
  EXPECT_EQ(Buscar(se, {"007", "2017", "1", "FAL", "REG"}).size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Mercado, ReservaDePico,
                         ::testing::Values(CasoMercado{"MercadoConDeficit", "MER", 1, "0.000"},
                                           CasoMercado{"SinSubsistemaMercado", "XXX", 1, "20.000"},
                                           CasoMercado{"MercadoSinZona", "MER", 0, "20.000"}),
                         prueba::NombreDeCaso());

// The last series: the means of the rows as written, so the mean of the rounded MW values.
TEST_F(ReporteReserva, MediasDeLaUltimaSerie) {
  prueba::AbrirArchivosReporte(true, false);
  Escribir();
  CronicaActual = 2;
  ResultadosCronica& r = resultadosCronica;
  ResultadosReserva& rr = resultadosReserva;
  r.EnergiaCombustibleSemana(1, 1) = 8.5f;
  rr.SemanaFallidaReservaEnergia(1) = 1;
  rr.PotenciaTermicaReservaPico(1, 1, 2) = 0.05f;
  r.PotenciaDeficit(2, 2, 1) = 0.024f;
  Escribir();
  prueba::CerrarArchivosReporte();
  const auto cbt = FilasDe(prueba::kRCBT);
  const auto se = FilasDe(prueba::kRSE);
  const auto tot = FilasDe(prueba::kRTOT);
  // 50 and 51 MW.
  EXPECT_EQ(Semana(Una(cbt, {"007", "2017", "0", "TER", "---", "GN1", "ENE_DESP"}), kSemana1, 1), "50.750");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "0", "TER", "---", "GN1", "--", "ENE_DESPA"}), kTotal1, 1), "50.750");
  // 50 MW, then a failed week.
  EXPECT_EQ(Semana(Una(cbt, {"007", "2017", "0", "TER", "---", "G", "ENE_RESE", "MW", "ZN1"}), kSemana1, 1), "12.500");
  // 20 and 40 MW.
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "0", "TER", "TG", "1", "RESER_PI", "MW", "ZS2"}), kSemana1, 1), "35.000");
  // 12 and 24 MW, with the block digit and integer.
  EXPECT_EQ(Semana(Una(se, {"007", "2017", "0", "FAL", "REG", "2", "POT", "MW", "ZN1"}), kSemana1, 2), "21.000");
  EXPECT_EQ(Semana(Una(tot, {"007", "2017", "0", "FAL", "REG", "2", "--", "POT", "MW", "ZN1", "2"}), kTotal1, 2),
            "21.000");
  // The system rows: weeks 3 to 50 of the first and last year, six zero columns, for each series
  // and for the mean.
  const auto sy1 = FilasDe(prueba::kQVSY1);
  for (const std::string serie : {"1", "2", "0"}) {
    const std::vector<Campos> filas = Buscar(sy1, {"007", "2017", serie, "SYS", "TOT"});
    ASSERT_EQ(filas.size(), 48u) << serie;
    EXPECT_EQ(filas.front()[5], "3");
    EXPECT_EQ(filas.back()[5], "50");
    EXPECT_EQ(std::vector<std::string>(filas.front().begin() + kQV1, filas.front().end()),
              std::vector<std::string>(6, "0.000"));
  }
}

struct CasoOpciones {
  std::string nombre;
  int32_t khrese, khres, nres, k240imp, kqvreport;
  bool reservaEnergia, reservaPico, sistema;
};

class OpcionesDeReserva : public ReporteReserva, public ::testing::WithParamInterface<CasoOpciones> {};

// Each table follows its option; the fuel energy rows are always written.
TEST_P(OpcionesDeReserva, TablasQueSeEscriben) {
  const CasoOpciones& c = GetParam();
  ParametrosCorrida& p = parametrosCorrida;
  p.KHRESE = c.khrese, p.KHRES = c.khres, p.K240IMP = c.k240imp, p.KQVREPORT = c.kqvreport;
  datosSistema.NRES = c.nres;
  EscribirSerie();
  const auto cbt = FilasDe(prueba::kRCBT);
  const auto se = FilasDe(prueba::kRSE);
  EXPECT_EQ(Buscar(cbt, {"007", "2017", "1", "TER", "---", "GN1", "ENE_DESP"}).size(), 1u);
  EXPECT_EQ(Buscar(cbt, {"007", "2017", "1", "TER", "---", "G", "ENE_RESE"}).size(), c.reservaEnergia ? 2u : 0u);
  EXPECT_EQ(Buscar(se, {"007", "2017", "1", "TER", "TG", "1", "RESER_PI"}).size(), c.reservaPico ? 2u : 0u);
  EXPECT_EQ(Buscar(se, {"007", "2017", "1", "FAL", "REG"}).size(), c.reservaPico ? 6u : 0u);
  EXPECT_EQ(FilasDe(prueba::kQVSY1).size(), c.sistema ? 48u : 0u);
  EXPECT_FALSE(prueba::ExisteArchivo("fort.198"));
}

INSTANTIATE_TEST_SUITE_P(Opciones, OpcionesDeReserva,
                         ::testing::Values(CasoOpciones{"Todas", 1, 1, 2, 1, 1, true, true, true},
                                           CasoOpciones{"ReservaEnergiaDos", 2, 1, 2, 1, 1, true, true, true},
                                           CasoOpciones{"SinReservaEnergia", 0, 1, 2, 1, 1, false, true, true},
                                           CasoOpciones{"ReservaPicoDos", 1, 2, 2, 1, 1, true, false, true},
                                           CasoOpciones{"SinZonas", 1, 1, 0, 1, 1, false, false, true},
                                           CasoOpciones{"SinK240IMP", 1, 1, 2, 0, 1, true, true, false},
                                           CasoOpciones{"SinQV", 1, 1, 2, 1, 0, true, true, false}),
                         prueba::NombreDeCaso());

}  // namespace
}  // namespace vorda::prueba
