// The main input paths of GENDM, each on a small case worked by hand: the typical days of
// "pdmtyp" by season and day type, the weekly profile of "tsean", the century of the start
// date and the check that the sectors of an agent share 100 % of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/consola.h"
#include "generators/gendm/gendm_interno.h"
#include "generators/gendm/gendm_prueba.h"

namespace vorda {
namespace {

using prueba::CasoGendm;

constexpr float kReparto = 24.0f / 8736.0f;  // day 365, of 24 GWh, spread over the step hours

// A fresh run log for the next case of a table, once the last one has been read.
void NuevoLog() {
  std::filesystem::remove("logs/log.log");
  int32_t st = -1;
  inicializarlogger(st);
  ASSERT_EQ(st, 0);
}

// Two seasons (weeks 1..26 and 27..52, VER and INV in the order given) and the seven days of the
// week as their own day types; "pdmtyp" gives per season a working day ("NUL": Monday to Friday),
// a Saturday and a Sunday. Both seasons' working days sum to 24 (after the factor 0.001), so
// every weekly coefficient is 1, a day's weight is its own sum over 24 and its shape its values
// times 24 over that sum: the hourly demand f x weight / 24 x shape is f x value / 24, with
// f = E / (sum of the year's weights). 2027 begins on a Friday: weeks 1..26 hold 130 working
// days, 26 Saturdays and 26 Sundays, weeks 27..52 the same and day 365, a Friday. The weights
// sum to (130 x 24 + 26 x 18 + 26 x 12 + 131 x 24 + 26 x 12 + 26 x 6) / 24 = 7512 / 24; with
// E = 7512 GWh, f is 24 and every hour comes out as the value given for it (times 0.001).
void EscribirTiposDeDia() {
  prueba::EscribirArchivo("pdmtyp",
                          "AGENTE TEMP TIPO\n"
                          "S1 VER NUL 24*1000\n"
                          "S1 VER SAB 12*500 12*1000\n"
                          "S1 VER DOM 12*250 12*750\n"
                          "S1 INV NUL 12*500 12*1500\n"
                          "S1 INV SAB 12*750 12*250\n"
                          "S1 INV DOM 24*250\n");
  prueba::EscribirArchivo("edm", "titulo\nS1 2027 7512.\n");
}

TEST_F(CasoGendm, TiposDeDiaYTemporadasDanLaDemandaDeCadaHora) {
  EscribirCasoMinimo("NTY = 7, JTYOR = 1, 2, 3, 4, 5, 6, 7, NSA = 2, JSADEB = 1, 27, NHE = 120, 24, 24");
  EscribirTiposDeDia();
  ASSERT_EQ(Correr(), 0);
  EXPECT_EQ(prueba::Cuenta(Log(), "ERROR"), 0);

  // Hours of days 1..364 also carry the spread of day 365 (a working day of the second season:
  // 12 x 0.5 + 12 x 1.5 = 24 GWh).
  const struct {
    int dia, hora;
    float gw;
    const char* que;
  } horas[] = {
      {1, 3, 1.0f, "Friday 1 January, first season, working day"},
      {2, 3, 0.5f, "Saturday, first season"},
      {2, 20, 1.0f, "Saturday, first season, afternoon"},
      {3, 3, 0.25f, "Sunday, first season"},
      {3, 20, 0.75f, "Sunday, first season, afternoon"},
      {4, 20, 1.0f, "Monday"},
      {6, 3, 1.0f, "Wednesday"},
      {182, 3, 1.0f, "Thursday of week 26, the last of the first season"},
      {183, 3, 0.5f, "Friday of week 27, the first of the second season"},
      {209, 3, 0.5f, "Wednesday of week 30, second season, morning"},
      {209, 20, 1.5f, "Wednesday of week 30, afternoon"},
      {205, 3, 0.75f, "Saturday of week 30"},
      {205, 20, 0.25f, "Saturday of week 30, afternoon"},
      {206, 3, 0.25f, "Sunday of week 30"},
      {206, 20, 0.25f, "Sunday of week 30, afternoon"},
  };
  const auto& S = sectoresDemanda;
  for (const auto& h : horas)
    EXPECT_NEAR(S.DemandaHorariaSector(h.hora, h.dia, 1), h.gw + kReparto, 2e-6f) << h.que;
  EXPECT_NEAR(S.DemandaHorariaSector(24, 365, 1), 1.5f, 2e-6f) << "day 365 keeps its own values";

  // Blocks of 120, 24 and 24 hours over the week's hours in decreasing order.
  // Week 1: 120 working hours and Saturday afternoon at 1.0, Sunday afternoon at 0.75, Saturday
  // morning at 0.5, Sunday morning at 0.25: block 1 is 1.0, block 2 (12 x 1.0 + 12 x 0.75) / 24,
  // block 3 (12 x 0.5 + 12 x 0.25) / 24.
  // Week 30: 60 working afternoon hours at 1.5, Saturday morning at 0.75, 60 working morning hours
  // at 0.5, Saturday afternoon and Sunday at 0.25: block 1 (60 x 1.5 + 12 x 0.75 + 48 x 0.5) / 120,
  // block 2 (12 x 0.5 + 12 x 0.25) / 24, block 3 0.25.
  const struct {
    int semana, bloque;
    float gw;
  } bloques[] = {{1, 1, 1.0f}, {1, 2, 0.875f}, {1, 3, 0.375f}, {30, 1, 1.025f}, {30, 2, 0.375f}, {30, 3, 0.25f}};
  for (const auto& b : bloques)
    EXPECT_NEAR(datosDemanda.DemandaBloque(b.semana, b.bloque, 1, 0), b.gw + kReparto, 2e-6f)
        << "week " << b.semana << " block " << b.bloque;
}

// The one-sector case (hour h of every day 0.08 h GW) with a weekly profile of 2 in every week
// but week 10 (3) and week 11 (1): divided by their mean 2 the coefficients are 1.5, 0.5 and 1.
// The year's weights then still sum to 365, so a week's hours are the plain ones times its
// coefficient; block 1 (the seven hours 24) is 1.92 GW times it, block 3 (hours 1..15) 0.64.
// Without BTSEAN the file is not read and every week is the plain one.
TEST_F(CasoGendm, PerfilSemanalDeTsean) {
  std::string tsean = "SECTOR SE01..SE52\nS1";
  for (int w = 1; w <= 52; ++w) tsean += w == 10 ? " 3" : w == 11 ? " 1" : " 2";
  const struct {
    int btsean, semana;
    float coeficiente;
  } casos[] = {{0, 10, 1.0f}, {0, 11, 1.0f}, {1, 10, 1.5f}, {1, 11, 0.5f}, {1, 12, 1.0f}, {1, 52, 1.0f}};
  for (const auto& c : casos) {
    SCOPED_TRACE("BTSEAN = " + std::to_string(c.btsean) + ", week " + std::to_string(c.semana));
    EscribirCasoMinimo("BTSEAN = " + std::to_string(c.btsean));
    prueba::EscribirArchivo("tsean", tsean + "\n");
    ASSERT_EQ(Correr(), 0);
    EXPECT_FLOAT_EQ(sectoresDemanda.CoeficienteSemana(c.semana, 1), c.coeficiente);
    EXPECT_NEAR(datosDemanda.DemandaBloque(c.semana, 1, 1, 0), 1.92f * c.coeficiente + kReparto, 4e-6f);
    EXPECT_NEAR(datosDemanda.DemandaBloque(c.semana, 3, 1, 0), 0.64f * c.coeficiente + kReparto, 4e-6f);
  }
}

// The start date is yymmdd: a two-digit year below 84 is of the 2000s, from 84 on of the 1900s;
// the years of the study follow it in "internos\gendm".
TEST_F(CasoGendm, SigloDeLaFechaDeInicio) {
  const struct {
    const char* ldadeb;
    int nan, primero, ultimo;
  } casos[] = {
      {"270101", 1, 2027, 2027},
      {"000101", 1, 2000, 2000},
      {"830101", 1, 2083, 2083},  // the last two-digit year of the 2000s
      {"840101", 1, 1984, 1984},  // the first of the 1900s
      {"850101", 1, 1985, 1985},
      {"990101", 2, 1999, 2000},  // the second year of the study crosses the century
      {"20160101", 1, 3916, 3916},  // not a six-digit date: "2016" is taken as the two-digit year
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ldadeb);
    EscribirCasoMinimo("NAN = " + std::to_string(c.nan) + ", LDADEB = " + c.ldadeb);
    std::string edm = "titulo\n";
    for (int y = c.primero; y <= c.ultimo; ++y) edm += "S1 " + std::to_string(y) + " 8760.\n";
    prueba::EscribirArchivo("edm", edm);
    ASSERT_EQ(Correr(), 0);
    EXPECT_EQ(datosDemanda.PrimerAnio, c.primero);
    EXPECT_EQ(datosDemanda.UltimoAnio, c.ultimo);
    const auto lineas = prueba::LineasArchivo("internos/gendm");
    ASSERT_FALSE(lineas.empty());
    char cabecera[64];
    for (int y = c.primero; y <= c.ultimo; ++y) {
      std::snprintf(cabecera, sizeof cabecera, " %12d%12d%12d%12d", y, c.primero, c.ultimo, 0);
      EXPECT_EQ(prueba::Cuenta(lineas, cabecera), 1) << "the block of " << y;
    }
    std::snprintf(cabecera, sizeof cabecera, " %12d%12d%12d%12d", c.primero, c.primero, c.ultimo, 0);
    EXPECT_EQ(lineas[0], cabecera) << "the first block is the first study year's";
    EXPECT_EQ(prueba::Cuenta(Log(), "ERROR"), 0) << "\"edm\" covers the study";
    NuevoLog();
  }
}

// The sectors of an agent must share 100 % of it, within 0.01 in single precision (the sum of
// 50 and 49.995 is 99.995, inside; 50 and 49.98 is 99.98, outside). An agent outside is named on
// the run log with its error note; the run goes on.
TEST_F(CasoGendm, ParticipacionesDeUnAgenteSuman100) {
  const std::string kAviso = " La distribuci\xF3n de potencia del agente no es el 100%.  agentes 56 ";
  const struct {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> sectores;  // agent and share, in file order
    std::vector<std::string> avisados;
  } casos[] = {
      {"100", {{"A1", "60.0"}, {"A1", "40.0"}}, {}},
      {"99.9", {{"A1", "60.0"}, {"A1", "39.9"}}, {"A1"}},
      {"100.1", {{"A1", "60.0"}, {"A1", "40.1"}}, {"A1"}},
      {"99.995", {{"A1", "50.0"}, {"A1", "49.995"}}, {}},
      {"99.98", {{"A1", "50.0"}, {"A1", "49.98"}}, {"A1"}},
      {"100.005", {{"A1", "50.0"}, {"A1", "50.005"}}, {}},
      {"100.02", {{"A1", "50.0"}, {"A1", "50.02"}}, {"A1"}},
      {"one sector", {{"A1", "100.0"}}, {}},
      // Each agent is summed over its own sectors, wherever they stand in the file.
      {"two agents", {{"A1", "60.0"}, {"B1", "99.9"}, {"A1", "40.0"}}, {"B1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EscribirCasoMinimo("KAGENTES = 1");
    CopiarFixture("agentes");
    std::string agentes = "AGENTE REG PART COEF TEMP CONEX XDMTYP XDMSIG DIV AGFACT\n";
    for (const auto& [agente, parte] : c.sectores)
      agentes += std::string(agente) + " AAA " + parte + " 1 1 0 0.0 0.0 0.0 1\n";
    prueba::EscribirArchivo("agentes", agentes);
    ASSERT_EQ(Correr(), 0);
    EXPECT_EQ(parametrosGendm.NSR, static_cast<int32_t>(c.sectores.size()));
    const auto log = Log();
    EXPECT_EQ(prueba::Cuenta(log, kAviso), static_cast<int>(c.avisados.size()));
    for (const auto& a : c.avisados) {
      std::size_t i = 0;
      while (i < log.size() && log[i] != kAviso + a) ++i;
      ASSERT_LT(i + 1, log.size()) << "no line for " << a;
      EXPECT_EQ(log[i + 1], " ERROR EN GENDM") << "the error note follows the line";
    }
    NuevoLog();
  }
}

}  // namespace
}  // namespace vorda
