// The year's price report on two sub-systems (MER, the market, and AIS), two series weighted 0.25
// and 0.75 and four load blocks of 10, 30, 40 and 88 hours, with seeded prices, demands and
// deficits. Every expected value is worked by hand from the seeds (the working is in the
// comments).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "records/caso.h"
#include "records/corrida.h"
#include "records/costos_marginales.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/resultados_cronica.h"
#include "records/sistema.h"
#include "run/precios.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda {
namespace {

constexpr int32_t kUnidadTot = 1001;
constexpr int32_t kSemana = 10;

struct Bloques {
  float b[4];
};

// One sub-system and series in week w: demand (GW), deficit energy (GWh), PG (k$/MWh), PGLIM and
// CMO ($/MWh) of load blocks 1..4.
void Sembrar(int32_t w, int32_t s, int32_t z, Bloques dem, Bloques def, Bloques pg, Bloques lim, Bloques cmo) {
  for (int32_t b = 1; b <= 4; ++b) {
    resultadosCronica.DemandaZonaBloqueSerie(w, b, s, z) = dem.b[b - 1];
    resultadosCronica.EnergiaDeficitZonaBloque(w, b, s, z) = def.b[b - 1];
    costosMarginales.PrecioPG(w, b, s, z) = pg.b[b - 1];
    costosMarginales.PrecioPGLIM(w, b, s, z) = lim.b[b - 1];
    costosMarginales.CostoMarginalOperacion(b, z, w, s) = cmo.b[b - 1];
  }
}

// Prices times `escala`. Served energies E(b) = H(b) x demand - deficit:
//   MER s1: 10, 30 - 5 = 25, 20, 22    MER s2: 20, 60, 40, 0 -> 0.001
//   AIS s1: 5, 15, 20, 44              AIS s2: all 0 -> 0.001
void SembrarSemana(int32_t w, float e) {
  Sembrar(w, 1, 1, {1.0f, 1.0f, 0.5f, 0.25f}, {0, 5.0f, 0, 0}, {0.040f * e, 0.054f * e, 0.030f * e, 0.020f * e},
          {45 * e, 45 * e, 30 * e, 20 * e}, {60 * e, 60 * e, 35 * e, 25 * e});
  Sembrar(w, 2, 1, {2.0f, 2.0f, 1.0f, 0}, {}, {0.100f * e, 0.100f * e, 0.080f * e, 0.010f * e},
          {90 * e, 90 * e, 70 * e, 5 * e}, {110 * e, 110 * e, 85 * e, 15 * e});
  Sembrar(w, 1, 2, {0.5f, 0.5f, 0.5f, 0.5f}, {}, {0.070f * e, 0.070f * e, 0.070f * e, 0.070f * e},
          {70 * e, 70 * e, 70 * e, 70 * e}, {70 * e, 70 * e, 70 * e, 70 * e});
  Sembrar(w, 2, 2, {}, {}, {0.040f * e, 0.040f * e, 0.060f * e, 0.020f * e}, {}, {});
}

std::vector<std::string> Campos(const std::string& linea) {
  std::vector<std::string> c;
  std::string actual;
  for (char ch : linea) {
    if (ch == ';') {
      c.push_back(actual);
      actual.clear();
    } else {
      actual += ch;
    }
  }
  if (!actual.empty()) c.push_back(actual);
  return c;
}

std::string Derecha(const std::string& t, std::size_t ancho) {
  return t.size() >= ancho ? t : std::string(ancho - t.size(), ' ') + t;
}

// 52 week fields: `valores` in their weeks, "0.000" in the others; rPRE fields are a blank and
// F12.3, rTOT fields F15.3.
std::string Semanas(const std::vector<std::pair<int32_t, std::string>>& valores, bool pre) {
  std::string s;
  for (int32_t w = 1; w <= 52; ++w) {
    std::string v = "0.000";
    for (const auto& [sem, t] : valores)
      if (sem == w) v = t;
    s += pre ? " " + Derecha(v, 12) + ";" : Derecha(v, 15) + ";";
  }
  return s;
}

std::string I12(int32_t v) { return Derecha(std::to_string(v), 12); }

class Precios : public prueba::EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    dimensiones.NZZ = 2;
    dimensiones.FZZ(1) = 0.25;
    dimensiones.FZZ(2) = 0.75;
    datosSistema.NSS = 2;
    datosSistema.ASS(1) = "MER";
    datosSistema.ASS(2) = "AIS";
    datosSistema.MERCADO = "MER";
    datosDemanda.NPO = 4;
    datosDemanda.NHE(1) = 10;
    datosDemanda.NHE(2) = 30;
    datosDemanda.NHE(3) = 40;
    datosDemanda.NHE(4) = 88;
    IdentificadorCaso = "007_2027____";
    AnioDespacho = 2027;
    SemanaInicial = SemanaFinal = kSemana;
    ReportesActivos = true;
    SembrarSemana(kSemana, 1.0f);
  }

  void Correr(int32_t modo = 3) {
    ASSERT_EQ(textio::Abrir(unidadesReporte.rPRE, "rPRE.csv", "replace", textio::Para::Escribir), 0);
    ASSERT_EQ(textio::Abrir(kUnidadTot, "rTOT.csv", "replace", textio::Para::Escribir), 0);
    unidadesReporte.rTOT = kUnidadTot;
    CronicaActual = 7;
    SemanaActual = 9;
    EscribirPrecios(modo);
    EXPECT_EQ(CronicaActual, 7);
    EXPECT_EQ(SemanaActual, 9);
    EXPECT_EQ(textio::Cerrar(unidadesReporte.rPRE), 0);
    EXPECT_EQ(textio::Cerrar(kUnidadTot), 0);
    pre = prueba::LineasArchivo("rPRE.csv");
    tot = prueba::LineasArchivo("rTOT.csv");
  }

  // The one rPRE row that begins with the fields given ("" when none; a second one fails).
  std::string Fila(int32_t s, const std::string& rotulo, const std::string& codigo, const std::string& unidad,
                   int32_t k) const {
    const std::string p = "007;2027;" + Derecha(std::to_string(s), 3) + ";" + rotulo + ";" + codigo + ";" + unidad +
                          ";" + std::to_string(k) + ";";
    std::string hallada;
    for (const std::string& l : pre)
      if (l.rfind(p, 0) == 0) {
        EXPECT_TRUE(hallada.empty()) << p;
        hallada = l;
      }
    EXPECT_FALSE(hallada.empty()) << p;
    return hallada;
  }
  // Week w of a weekly rPRE row, without its blanks.
  std::string Semana(int32_t s, const std::string& rotulo, const std::string& codigo, const std::string& unidad,
                     int32_t k, int32_t w = kSemana) const {
    const std::vector<std::string> c = Campos(Fila(s, rotulo, codigo, unidad, k));
    if (c.size() != 59) return "campos: " + std::to_string(c.size());
    const std::string& v = c[6 + w];
    return v.substr(v.find_first_not_of(' '));
  }
  // Week w of the one "PR3" row of rTOT with those texts.
  std::string Total(int32_t s, const std::string& id1, const std::string& id2, int32_t k,
                    int32_t w = kSemana) const {
    static const char* kTexto[4] = {"0", "1", "3", "4"};
    const std::string p = "007;" + I12(2027) + ";" + I12(s) + ";PR3;" + id1 + ";" + id2 + ";" + kTexto[k] +
                          ";PRECIO;$/MWh;" + id1 + ";" + I12(k) + ";";
    std::string hallada;
    for (const std::string& l : tot)
      if (l.rfind(p, 0) == 0) {
        EXPECT_TRUE(hallada.empty()) << p;
        hallada = l;
      }
    if (hallada.empty()) return "sin fila " + p;
    const std::vector<std::string> c = Campos(hallada);
    const std::string& v = c[10 + w];
    return v.substr(v.find_first_not_of(' '));
  }

  std::vector<std::string> pre, tot;
};

TEST(PromedioPonderado, PesaSoloConAmbosPesosSobreUnCentesimo) {
  struct Caso {
    const char* nombre;
    float p1, p2, esperado;
  };
  // x1 = 10, x2 = 20.
  const Caso casos[] = {
      {"pesado", 1.0f, 3.0f, 17.5f},         // (10 + 60) / 4
      {"pesos chicos", 0.02f, 0.06f, 17.5f},  // (0.2 + 1.2) / 0.08
      {"p1 en 0.01", 0.01f, 3.0f, 15.0f},     // plain mean
      {"p2 en 0", 1.0f, 0.0f, 15.0f},
      {"ambos bajo", 0.005f, 0.001f, 15.0f},
  };
  for (const Caso& c : casos) {
    float r = -1.0f;
    PromedioPonderado(r, 10.0f, 20.0f, c.p1, c.p2);
    EXPECT_FLOAT_EQ(r, c.esperado) << c.nombre;
  }
  float r = -1.0f;
  PromedioPonderadoEntero(r, 10.0f, 20.0f, 1, 3);
  EXPECT_FLOAT_EQ(r, 17.5f);
  PromedioPonderadoEntero(r, 10.0f, 20.0f, 0, 3);
  EXPECT_FLOAT_EQ(r, 15.0f);
}

// Prices of each series and block, their means over the series and the served energies.
TEST_F(Precios, PreciosDeSubsistemasYMedias) {
  Correr();
  // 236 rows in the example's shape; here NSS 2, NZZ 2: 48 sub-system, 36 served-demand, 8
  // system, 16 summary and 8 CMO rows.
  EXPECT_EQ(pre.size(), 116u);
  EXPECT_EQ(tot.size(), 72u);  // 48 of the sub-systems, 24 of the system
  struct Caso {
    int32_t s;
    const char* rotulo;
    const char* codigo;
    int32_t k;
    double esperado;
  };
  const Caso casos[] = {
      // MER s1: block 1 = (40 x 10 + 54 x 25) / 35; blocks 2, 3 straight; block 0 = (50 x 35 + 30 x
      // 20 + 20 x 22) / 77 = 2790 / 77.
      {1, "PG      ", "MER", 1, 50.000},
      {1, "PG      ", "MER", 2, 30.000},
      {1, "PG      ", "MER", 3, 20.000},
      {1, "PG      ", "MER", 0, 36.234},
      {1, "PGLIM   ", "MER", 0, 33.961},  // 2615 / 77 = 33.96104, truncated
      // MER s2: block 3 (E = 0.001, 0.001 / 88 not above 0.001) enters block 0 with its 88 hours,
      // counted in the divisor beside Omega = 120: (100 x 80 + 80 x 40 + 10 x 88) / 208.
      {2, "PG      ", "MER", 0, 58.0769},
      {2, "PGLIM   ", "MER", 0, 50.192},  // 10440 / 208 = 50.1923, truncated
      // Series means, weighted by F x W: block 1 (50 x 8.75 + 100 x 60) / 68.75; block 3: series 2
      // below the threshold adds 10 x 0.75 unweighted: (110 + 7.5) / 5.5; block 0 (36.2338 x 0.25 x
      // 77 + 58.0769 x 0.75 x 120) / (19.25 + 90).
      {0, "PG      ", "MER", 1, 93.636},
      {0, "PG      ", "MER", 2, 72.857},
      {0, "PG      ", "MER", 3, 21.364},
      {0, "PG      ", "MER", 0, 54.2281},
      {0, "PGLIM   ", "MER", 1, 84.272},  // 5793.75 / 68.75 = 84.2727
      {0, "PGLIM   ", "MER", 3, 20.681},  // 113.75 / 5.5 = 20.6818
      {0, "PGLIM   ", "MER", 0, 47.332},  // (2615 x 0.25 + 50.1923 x 90) / 109.25 = 47.3323
      // AIS s2, no demand: block 1 the plain mean of 40 and 40 (weights 0.001); block 0 the
      // hour-weighted fallback (40 x 40 + 60 x 40 + 20 x 88) / 168.
      {2, "PG      ", "AIS", 1, 40.000},
      {2, "PG      ", "AIS", 0, 34.286},
      // AIS means: block 1 (70 x 0.25 x 20 + 40 x 0.75) / 5; block 0 (70 x 0.25 x 84 + 34.2857 x
      // 0.75) / 21.
      {0, "PG      ", "AIS", 1, 76.000},
      {0, "PG      ", "AIS", 0, 71.224},
      {0, "PGLIM   ", "AIS", 0, 70.000},
  };
  // Written with 3 decimals from 32-bit sums: within half a unit of the last decimal.
  for (const Caso& c : casos)
    EXPECT_NEAR(std::stod(Semana(c.s, c.rotulo, c.codigo, " $/MWh", c.k)), c.esperado, 0.0006)
        << c.s << c.rotulo << c.codigo << c.k;
  // Served energies: plain in the sub-systems' rows and in series 0, the floor 0.001 where
  // nothing was served; the system's block 0 of a series carries its weight: 0.25 x (55 + 40 +
  // 66); series 0 of the system the sum of its blocks 73.7515 + 40.00075 + 16.5015.
  struct Demanda {
    int32_t s;
    const char* rotulo;
    const char* codigo;
    int32_t k;
    const char* esperado;
  };
  const Demanda demandas[] = {
      {1, " DemAb  ", "MER", 1, "35.000"}, {1, " DemAb  ", "MER", 0, "77.000"}, {2, " DemAb  ", "MER", 3, "0.001"},
      {2, " DemAb  ", "AIS", 1, "0.002"},  {2, " DemAb  ", "AIS", 0, "0.000"},  {0, " DemAb  ", "MER", 1, "68.750"},
      {0, " DemAb  ", "MER", 0, "109.250"}, {1, " DemAb  ", "SYS", 1, "55.000"}, {1, " DemAb  ", "SYS", 0, "40.250"},
      {0, " DemAb  ", "SYS", 0, "130.254"},
  };
  for (const Demanda& c : demandas)
    EXPECT_EQ(Semana(c.s, c.rotulo, c.codigo, "GWh   ", c.k), c.esperado) << c.s << c.codigo << c.k;
  // Weeks outside the simulated one stay 0.
  EXPECT_EQ(Semana(1, "PG      ", "MER", " $/MWh", 1, 9), "0.000");
  EXPECT_EQ(Semana(1, "PG      ", "MER", " $/MWh", 1, 11), "0.000");
}

// The system rows take the market sub-system's prices; sub-system 1 when no code is MERCADO.
TEST_F(Precios, PreciosDelSistema) {
  struct Caso {
    const char* mercado;
    const char* serie1Bloque1;
  };
  const Caso casos[] = {{"MER", "50.000"}, {"AIS", "70.000"}, {"ZZZ", "50.000"}};
  for (const Caso& c : casos) {
    datosSistema.MERCADO = c.mercado;
    Correr();
    EXPECT_EQ(Total(1, "SYS", "PMG", 1), c.serie1Bloque1) << c.mercado;
  }
  datosSistema.MERCADO = "MER";
  Correr();
  // Series 1, block 0: (50 x 55 + 30 x 40 + 20 x 66) / 161.
  EXPECT_EQ(Total(1, "SYS", "PMG", 0), "32.733");
  // Series 0: block 1 (50 x 0.25 x 55 + 100 x 0.75 x 80.002) / 73.7515; block 0 the blocks
  // weighted by 73.7515, 40.00075 and 16.5015.
  EXPECT_EQ(Semana(0, "PMG     ", "SYS", "$/MWh ", 1), "90.678");
  EXPECT_EQ(Semana(0, "PMG     ", "SYS", "$/MWh ", 0), "74.606");
  EXPECT_EQ(Total(0, "SYS", "PMG", 1), "90.678");
  EXPECT_EQ(Total(0, "SYS", "PMGLIM", 2), Semana(0, "PMGLIM  ", "SYS", "$/MWh ", 2));
}

// One sub-system and series, byte for byte: its rPRE rows and their "PR3" rows.
TEST_F(Precios, FilasDeUnSubsistemaByteAByte) {
  Correr();
  const std::vector<std::pair<const char*, const char*>> pg = {{"36.234", "33.961"}, {"50.000", "45.000"},
                                                               {"30.000", "30.000"}, {"20.000", "20.000"}};
  std::vector<std::string> esperadasPre, esperadasTot;
  for (int32_t k = 0; k <= 3; ++k) {
    const std::string b = std::to_string(k);
    esperadasPre.push_back("007;2027;  1;PG      ;MER; $/MWh;" + b + ";" + Semanas({{kSemana, pg[k].first}}, true));
    esperadasPre.push_back("007;2027;  1;PGLIM   ;MER; $/MWh;" + b + ";" + Semanas({{kSemana, pg[k].second}}, true));
  }
  const char* kTexto[4] = {"0", "1", "3", "4"};
  for (int32_t k = 0; k <= 3; ++k) {
    const std::string fin = std::string(kTexto[k]) + ";PRECIO;$/MWh;MER;" + I12(k) + ";";
    const std::string cabeza = "007;" + I12(2027) + ";" + I12(1) + ";PR3;MER;";
    esperadasTot.push_back(cabeza + "PG;" + fin + Semanas({{kSemana, pg[k].first}}, false));
    esperadasTot.push_back(cabeza + "PGLIM;" + fin + Semanas({{kSemana, pg[k].second}}, false));
  }
  // Series 0 first: 2 sub-systems x 4 blocks x 2 rows; then series 1, MER.
  ASSERT_GE(pre.size(), 24u);
  ASSERT_GE(tot.size(), 24u);
  EXPECT_EQ(std::vector<std::string>(pre.begin() + 16, pre.begin() + 24), esperadasPre);
  EXPECT_EQ(std::vector<std::string>(tot.begin() + 16, tot.begin() + 24), esperadasTot);
}

// Seasons, months and periods of a year simulated from week 13: week 13 with the seeds, week
// 14 with the prices doubled; the weeks before count as zeros.
TEST_F(Precios, EstacionesMesesYPeriodos) {
  for (int32_t b = 1; b <= 4; ++b)
    for (int32_t s = 1; s <= 2; ++s)
      for (int32_t z = 1; z <= 2; ++z) {
        resultadosCronica.DemandaZonaBloqueSerie(kSemana, b, s, z) = 0.0f;
        resultadosCronica.EnergiaDeficitZonaBloque(kSemana, b, s, z) = 0.0f;
      }
  SembrarSemana(13, 1.0f);
  SembrarSemana(14, 2.0f);
  SemanaInicial = 13;
  SemanaFinal = 14;
  Correr();
  std::string blancos;
  for (int32_t i = 0; i < 52; ++i) blancos += " ;";
  auto f126 = [](std::initializer_list<const char*> v) {
    std::string s;
    for (const char* t : v) s += Derecha(t, 12) + ";";
    return s;
  };
  const char* c = "0.000000";
  // MER s1, block 1, LIM 45 then 90: month 3 (weeks 9-13) 45 / 5, month 4 (14-17) 90 x 0.25;
  // period 2 (5-17), both weeks' totals T = 161: 67.5; season 1 (1-17) 135 / 17 = 7.941176.
  EXPECT_EQ(Fila(1, "PMGLIM  ", "MED", "$/MWh ", 1),
            "007;2027;  1;PMGLIM  ;MED;$/MWh ;1;" + blancos + f126({c, c, "9.000000", "22.500000", c, c, c, c, c, c, c, c}) +
                f126({c, "67.500000", c, c, c}) + f126({"7.941000", c, c}));
  // Block 0: weeks 13 and 14 are 2615 / 77 and 5230 / 77 before truncation: month 3 6.7922,
  // month 4 16.9805, season 1 5.99312; period 2 (67.5 x 110 + 45 x 80 + 30 x 132) / 322 = 46.5373,
  // truncated to 46.537, which in 32 bits is 46.5369987.
  EXPECT_EQ(Fila(1, "PMGLIM  ", "MED", "$/MWh ", 0),
            "007;2027;  1;PMGLIM  ;MED;$/MWh ;0;" + blancos + f126({c, c, "6.792000", "16.980000", c, c, c, c, c, c, c, c}) +
                f126({c, "46.536999", c, c, c}) + f126({"5.993000", c, c}));
  // The period weights of block 1, / 1000: 55 + 55 GWh in period 2.
  std::string blancos64 = blancos;
  for (int32_t i = 0; i < 12; ++i) blancos64 += " ;";
  EXPECT_EQ(Fila(1, " DEM    ", "MED", "  GWh ", 1),
            "007;2027;  1; DEM    ;MED;  GWh ;1;" + blancos64 + f126({c, "0.110000", c, c, c}));
  // CMO, not truncated: 60 then 120; season 1 180 / 17 = 10.588235.
  EXPECT_EQ(Fila(1, "CMOG    ", "MED", "$/MWh ", 1),
            "007;2027;  1;CMOG    ;MED;$/MWh ;1;" + blancos + f126({c, c, "12.000000", "30.000000", c, c, c, c, c, c, c, c}) +
                f126({c, "90.000000", c, c, c}) + f126({"10.588235", c, c}));
}

// Only the capped price is truncated toward zero: 2.9999 is 2.999 as "LIM", 3.000 as "PG".
TEST_F(Precios, TruncaSoloLim) {
  costosMarginales.PrecioPGLIM(kSemana, 3, 1, 2) = 2.9999f;
  costosMarginales.PrecioPG(kSemana, 3, 1, 2) = 0.0029999f;
  Correr();
  EXPECT_EQ(Semana(1, "PGLIM   ", "AIS", " $/MWh", 2), "2.999");
  EXPECT_EQ(Semana(1, "PG      ", "AIS", " $/MWh", 2), "3.000");
  EXPECT_EQ(Total(1, "AIS", "PGLIM", 2), "2.999");
}

// Without the report flag the price file gets nothing, the totals file all its "PR3" rows.
TEST_F(Precios, SinBanderaSoloFilasPR3) {
  ReportesActivos = false;
  Correr();
  EXPECT_TRUE(pre.empty());
  EXPECT_EQ(tot.size(), 72u);
  EXPECT_EQ(Total(1, "MER", "PG", 0), "36.234");
}

// A code other than 3 writes nothing and says so once in the run log.
TEST_F(Precios, OtroCodigoNoEscribe) {
  Correr(1);
  EXPECT_TRUE(pre.empty());
  EXPECT_TRUE(tot.empty());
  const std::vector<std::string> log = Log();
  EXPECT_EQ(prueba::Cuenta(log, "EscribirPrecios: codigo 1"), 1);
}

// Three load blocks: price block 3 has no hours, so no served energy weighs it and its mean is
// the series weights' 20 x 0.25 + 10 x 0.75; no quotient by 0 reaches a file.
TEST_F(Precios, TresBloquesSinDivisionPorCero) {
  datosDemanda.NPO = 3;
  Correr();
  EXPECT_EQ(Semana(0, "PG      ", "MER", " $/MWh", 3), "12.500");
  // Series 1 block 0: (50 x 35 + 30 x 20 + 20 x 0) / 55.
  EXPECT_EQ(Semana(1, "PG      ", "MER", " $/MWh", 0), "42.727");
  for (const auto* lineas : {&pre, &tot})
    for (const std::string& l : *lineas) {
      EXPECT_EQ(l.find("NaN"), std::string::npos) << l;
      EXPECT_EQ(l.find("Inf"), std::string::npos) << l;
      EXPECT_EQ(l.find('*'), std::string::npos) << l;
    }
}

// A sub-case run simulated series 1 alone: series 2 is written with zeros and its floor weights
// leave the means at series 1's prices.
TEST_F(Precios, SubcasoLasOtrasSeriesEnCero) {
  for (int32_t z = 1; z <= 2; ++z) Sembrar(kSemana, 2, z, {}, {}, {}, {}, {});
  Correr();
  EXPECT_EQ(pre.size(), 116u);
  EXPECT_EQ(Semana(2, "PG      ", "MER", " $/MWh", 1), "0.000");
  EXPECT_EQ(Semana(2, " DemAb  ", "MER", "GWh   ", 1), "0.002");
  EXPECT_EQ(Semana(0, "PG      ", "MER", " $/MWh", 1), "50.000");  // 50 x 0.25 x 35 / 8.75
  EXPECT_EQ(Semana(0, "PG      ", "MER", " $/MWh", 0), "36.234");
}

// No series above the served-energy threshold: the mean is the weights' sum, undivided.
TEST_F(Precios, MediaSinSeriesSobreElUmbral) {
  Sembrar(kSemana, 1, 2, {}, {}, {0.070f, 0.070f, 0.070f, 0.070f}, {}, {});
  Correr();
  EXPECT_EQ(Semana(0, "PG      ", "AIS", " $/MWh", 1), "47.500");  // 70 x 0.25 + 40 x 0.75
  EXPECT_EQ(Semana(0, "PG      ", "AIS", " $/MWh", 2), "62.500");  // 70 x 0.25 + 60 x 0.75
  EXPECT_EQ(Semana(0, "PG      ", "AIS", " $/MWh", 0), "43.214");  // 70 x 0.25 + 34.2857 x 0.75
}


// The example's shape, two sub-systems and five series: 236 price rows (96 of the sub-systems,
// 72 of the served demand, 8 of the system, 40 summary and 20 CMO rows) and 144 "PR3" rows (96
// of the sub-systems, 48 of the system).
TEST_F(Precios, CuentaDeFilasConCincoSeries) {
  dimensiones.NZZ = 5;
  for (int32_t s = 1; s <= 5; ++s) dimensiones.FZZ(s) = 0.2;
  Correr();
  EXPECT_EQ(pre.size(), 236u);
  EXPECT_EQ(tot.size(), 144u);
  int32_t sistema = 0;
  for (const std::string& l : tot) sistema += l.find(";PR3;SYS;") != std::string::npos;
  EXPECT_EQ(sistema, 48);
}

}  // namespace
}  // namespace vorda
