// The calendar of a demand year and the growth of a sector, through their own routines.
#include <gtest/gtest.h>

#include <cmath>

#include "common/ayudas.h"
#include "generators/gendm/gendm_interno.h"
#include "generators/gendm/gendm_prueba.h"

namespace vorda {
namespace {

using prueba::CasoGendm;

void TiposPorDiaDeSemana() {
  for (int i = 1; i <= 7; ++i) parametrosGendm.JTYOR(i) = i;  // Monday 1 .. Sunday 7
  parametrosGendm.JTYFE = 3;
  parametrosGendm.JTYSL = 2;
  calendarioDemanda.NumeroDiasLDAFE = 0;
  calendarioDemanda.NumeroDiasLDASL = 0;
}

TEST(Calendario, LargoDelAnioYSemanaDeLosDiasFinales) {
  TiposPorDiaDeSemana();
  const auto& C = calendarioDemanda;
  struct Caso {
    int32_t fecha, dias;
  } casos[] = {{19960101, 366}, {19970101, 365}, {19960301, 365}, {19990301, 366}, {20270101, 365}, {20280101, 366}};
  for (const auto& c : casos) {
    ArmarCalendario(CalcularDiaSerial(c.fecha));
    EXPECT_EQ(C.DiasAnio, c.dias) << c.fecha;
    EXPECT_EQ(C.SemanaDia(364), 52);
    EXPECT_EQ(C.SemanaDia(365), 52);
    EXPECT_EQ(C.SemanaDia(366), 52);
    EXPECT_EQ(C.SemanaDia(357), 51);
  }
  // Day 1 of the count (1 January 1996) was a Monday; day 60 is 29 February, a Thursday.
  ArmarCalendario(1);
  EXPECT_EQ(C.TipoDia(1), 1);
  EXPECT_EQ(C.TipoDia(7), 7);
  EXPECT_EQ(C.TipoDia(60), 4);
  // 1 January 2027 is a Friday.
  ArmarCalendario(CalcularDiaSerial(20270101));
  EXPECT_EQ(C.TipoDia(1), 5);
  EXPECT_EQ(C.TipoDia(3), 7);
}

TEST(Calendario, DiasEspecialesYElQueEstaEnAmbasListas) {
  TiposPorDiaDeSemana();
  auto& C = calendarioDemanda;
  const int32_t d0 = CalcularDiaSerial(20270101);
  C.NumeroDiasLDAFE = 3;
  C.DiasLDAFE(1) = CalcularDiaSerial(20270501);
  C.DiasLDAFE(2) = CalcularDiaSerial(20271225);
  C.DiasLDAFE(3) = CalcularDiaSerial(20280101);  // outside the year: changes nothing
  C.NumeroDiasLDASL = 1;
  C.DiasLDASL(1) = CalcularDiaSerial(20271225);
  ArmarCalendario(d0);
  EXPECT_EQ(C.TipoDia(121), 3);  // 1 May
  EXPECT_EQ(C.TipoDia(359), 2);  // 25 December: both lists, JTYSL wins
  EXPECT_EQ(C.TipoDia(365), 5);  // 31 December 2027, a Friday
  // Only positions 1..N count, N the number of non-zero dates.
  C.NumeroDiasLDAFE = 1;
  C.DiasLDAFE(1) = 0;
  C.DiasLDAFE(2) = CalcularDiaSerial(20270501);
  C.NumeroDiasLDASL = 0;
  ArmarCalendario(d0);
  EXPECT_EQ(C.TipoDia(121), 6);
}

TEST(Calendario, SemanaDeConexion) {
  auto& S = sectoresDemanda;
  parametrosGendm.NSR = 4;
  const int32_t d0 = CalcularDiaSerial(20270101);
  S.DiaConexionSector(1) = d0 - 30;
  S.DiaConexionSector(2) = d0 + 63;   // day 64, in week 10
  S.DiaConexionSector(3) = d0 + 400;  // after the year
  S.DiaConexionSector(4) = d0 - 3;    // a few days before: still week 1
  CalcularSemanasConexion(d0);
  EXPECT_EQ(S.SemanaConexionSector(1), 1);
  EXPECT_EQ(S.SemanaConexionSector(2), 10);
  EXPECT_EQ(S.SemanaConexionSector(3), 53);
  EXPECT_EQ(S.SemanaConexionSector(4), 1);
}

TEST_F(CasoGendm, TasasDeCrecimientoEntreAniosDeEdm) {
  struct Caso {
    const char* edm;
    float tasa2;
    bool lineaNula;
  } casos[] = {
      {"S1 2027 100.\nS1 2028 120.\n", 0.2f, false},
      {"S1 2027 100.\nS1 2028 250.\n", 0.0f, false},  // more than doubled: no growth
      {"S1 2027 1.\nS1 2028 1.5\n", 0.0f, false},     // after a year of at most 1 GWh
      {"S1 2027 100.\nS1 2028 0.\n", -1.0f, true},    // zero energy: rate -1 and its log line
  };
  for (const auto& c : casos) {
    EscribirCasoMinimo("NAN = 2");
    prueba::EscribirArchivo("edm", std::string("titulo\n") + c.edm);
    ASSERT_EQ(Correr(), 0);
    const auto& S = sectoresDemanda;
    EXPECT_FLOAT_EQ(S.TasaCrecimientoSector(2, 1), c.tasa2) << c.edm;
    // With two years of "edm" rates 1 and 2 both take rate 2.
    EXPECT_FLOAT_EQ(S.TasaCrecimientoSector(1, 1), c.tasa2) << c.edm;
  }
  const auto log = Log();
  bool vista = false;
  for (const auto& l : log)
    vista = vista || l == " EMD, demanda nula en anio: \"        2028\" Sector o Agente: S1";
  EXPECT_TRUE(vista);
}

TEST_F(CasoGendm, CrecimientoDentroDelAnioYConexionTardia) {
  // Three years of "edm" growing 5 % a year, two study years: in 2028 both halves grow at
  // 0.05, the first half deflated and the second inflated about mid-year (week 26 has factor 1).
  EscribirCasoMinimo("NAN = 2");
  prueba::EscribirArchivo("edm", "titulo\nS1 2027 8760.\nS1 2028 9198.\nS1 2029 9657.9\n");
  ASSERT_EQ(Correr(), 0);
  const auto& S = sectoresDemanda;
  const float g = S.TasaCrecimientoSector(3, 1);
  EXPECT_NEAR(g, 0.05f, 1e-4f);
  EXPECT_EQ(S.TasaCrecimientoSector(1, 1), g);
  EXPECT_EQ(S.TasaCrecimientoSector(2, 1), g);
  // Days 365 and 366 keep their own values; the step hours carry their spread X.
  float x = 0.0f;
  for (int d = 365; d <= 366; ++d)
    for (int h = 1; h <= 24; ++h) x += S.DemandaHorariaSector(h, d, 1);
  x /= 8736.0f;
  const float dia1 = S.DemandaHorariaSector(10, 1, 1) - x;
  const float dia26 = S.DemandaHorariaSector(10, 7 * 25 + 1, 1) - x;
  const float dia27 = S.DemandaHorariaSector(10, 7 * 26 + 1, 1) - x;
  EXPECT_NEAR(dia27 / dia26, std::pow(1.0f + g, 1.0f / 52.0f), 2e-6f);
  EXPECT_NEAR(dia1 / dia26, std::pow(1.0f + g, 1.0f / 52.0f - 0.5f), 2e-6f);

  // A sector connected on day 64 (week 10): weeks 1..9 are zero, the others as if connected all
  // year (the day after the steps spreads the same 24 GWh both times).
  EscribirCasoMinimo();
  ASSERT_EQ(Correr(), 0);
  const float conectado = datosDemanda.DemandaBloque(20, 1, 1, 0);
  EscribirCasoMinimo("LDACNX = 270305");
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(datosDemanda.DemandaBloque(9, 1, 1, 0), 24.0f / 8736.0f);
  EXPECT_FLOAT_EQ(datosDemanda.DemandaBloque(20, 1, 1, 0), conectado);
}

TEST_F(CasoGendm, SuavizadoSemanalPorTemporadas) {
  // Four seasons of equal profiles give weekly coefficients 1; one season of double profile
  // (weeks 14..26) is smoothed over 13 weeks, centred.
  EscribirCasoMinimo("NSA = 4, JSADEB = 1, 14, 27, 40");
  std::string p = "titulo\n";
  const char* temporadas[] = {"VER", "OTO", "INV", "PRI"};
  for (int t = 0; t < 4; ++t) {
    p += std::string("S1 ") + temporadas[t] + " NUL";
    for (int h = 1; h <= 24; ++h) p += t == 1 ? " 2000" : " 1000";
    p += "\n";
  }
  prueba::EscribirArchivo("pdmtyp", p);
  ASSERT_EQ(Correr(), 0);
  const auto& S = sectoresDemanda;
  // Raw: 13 weeks of 2 and 39 of 1, mean 1.25. Week 20 (the centre of the season) averages
  // weeks 14..26: 2 / 1.25.
  EXPECT_NEAR(S.CoeficienteSemana(20, 1), 1.6f, 1e-6f);
  EXPECT_NEAR(S.CoeficienteSemana(46, 1), 0.8f, 1e-6f);
  EXPECT_NEAR(S.CoeficienteSemana(14, 1), (6 * 0.8f + 7 * 1.6f) / 13, 1e-6f);
}

}  // namespace
}  // namespace vorda
