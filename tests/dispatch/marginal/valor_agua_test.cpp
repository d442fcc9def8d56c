// The water value of each hydro plant: the band of its site's reservoir that holds the stored
// volume, the divisor from the plant's own coefficient or the value table's band coefficient,
// and the rules of the plants that share their water (PIE and PAG with PPL and CHO, CHO with
// ARR, NIH with NI1, NI2 and VGD, ADT with REY and TIG, REY with TIG), each on a week of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dispatch/marginal/semana_precios.h"
#include "dispatch/results/costos_marginales.h"
#include "records/bloques_semana.h"
#include "records/costos_marginales.h"
#include "records/existencias.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "records/resultados_cronica.h"
#include "records/valores_agua.h"

namespace vorda {
namespace {

using namespace prueba;

constexpr float kTolerancia = 1.0e-6f;

// A plant on a site of its own with its code, energy coefficient, loss fraction and second
// coefficient, and the water it released in the week (hm3).
int32_t Central(const char* codigo, float coeficiente, float perdida = 0.0f, float segundo = 0.0f,
                float erogado = 0.0f) {
  DatosHidro& h = datosHidro;
  const int32_t p = ++h.NHY;
  h.AHY(p) = codigo;
  h.ISYHY(p) = p;
  h.ISHSY(p) = p;
  h.XPEHY(p) = perdida;
  h.XHYARG(p) = segundo;
  CoeficienteSemanal(p) = coeficiente;
  resultadosCronica.ErogadoPlanta(p) = erogado;
  return p;
}

// The plant's site holds a storage reservoir with the week's bands (width, value) and its stored
// volumes at the week's end and start.
int32_t Embalse(int32_t central, const std::vector<float>& anchos, const std::vector<float>& valores, float volumen,
                float volumenInicio = 0.0f) {
  DatosHidro& h = datosHidro;
  const int32_t j = ++h.NSL;
  h.ISLSH(h.ISHSY(h.ISYHY(central))) = j;
  BloquesSemana& s = bloquesSemana;
  s.NumTramosAgua(j) = static_cast<int32_t>(anchos.size());
  for (int32_t i = 1; i <= s.NumTramosAgua(j); ++i) {
    s.AnchoTramoAgua(i, j) = anchos[static_cast<std::size_t>(i - 1)];
    s.ValorTramoAgua(i, j) = valores[static_cast<std::size_t>(i - 1)];
  }
  volumenesEmbalses.VE(kSemana, j, kCronica) = volumen;
  volumenesEmbalses.VE(kSemana - 1, j, kCronica) = volumenInicio;
  return j;
}

float ValorAgua(int32_t central) { return costosMarginales.ValorAguaCentral(kSemana, central); }

class ValorAguaCentral : public EnSemana {
 protected:
  void SetUp() override {
    EnSemana::SetUp();
    SemanaPrecios({168}, 1);
  }
};

// ---- the band and the divisor ----

struct CasoTramo {
  const char* nombre;
  float volumen;
  float valor;  // V / 2 / (1 - 0.1)
};

class TramoDelVolumen : public ValorAguaCentral, public testing::WithParamInterface<CasoTramo> {};

// Bands of 100, 200 and 300 hm3 valued 0.5, 0.4 and 0.3; a plant of coefficient 2 and losses 0.1.
TEST_P(TramoDelVolumen, PrimerTramoQueAlcanzaElVolumen) {
  const int32_t p = Central("EMB", 2.0f, 0.1f);
  Embalse(p, {100.0f, 200.0f, 300.0f}, {0.5f, 0.4f, 0.3f}, GetParam().volumen);
  BuscarTramoVolumen();
  EXPECT_NEAR(ValorAgua(p), GetParam().valor, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(Casos, TramoDelVolumen,
                         testing::Values(CasoTramo{"dentro_del_primero", 50.0f, 0.277778f},
                                         CasoTramo{"tope_del_primero", 100.0f, 0.277778f},
                                         CasoTramo{"sobre_el_primero", 100.5f, 0.222222f},
                                         CasoTramo{"tope_del_ultimo", 600.0f, 0.166667f},
                                         CasoTramo{"sobre_el_ultimo", 700.0f, 0.166667f}),
                         [](const testing::TestParamInfo<CasoTramo>& i) { return std::string(i.param.nombre); });

// A reservoir valued by its own table with a value kind other than 0 divides by the plant's
// band coefficient; one in the valued-reservoir list, or of value kind 0, by the plant's own.
TEST_F(ValorAguaCentral, DivisorDeLaTablaDeValores) {
  const int32_t p = Central("EMB", 2.0f, 0.1f);
  const int32_t j = Embalse(p, {100.0f, 200.0f}, {0.5f, 0.4f}, 250.0f);
  valoresAgua.CoeficienteTramo(p, 2) = 4.0f;
  BuscarTramoVolumen();
  EXPECT_NEAR(ValorAgua(p), 0.222222f, kTolerancia);

  valoresAgua.TipoValor(j) = 1;
  BuscarTramoVolumen();
  EXPECT_NEAR(ValorAgua(p), 0.111111f, kTolerancia);

  datosHidro.ASHMAR(p) = "EMB";
  BuscarTramoVolumen();
  EXPECT_NEAR(ValorAgua(p), 0.222222f, kTolerancia);
}

// Plants without a band to value, with no divisor or losing all their energy get 0; the week's
// values of every plant slot are cleared first; the price step computes them too.
TEST_F(ValorAguaCentral, SinValor) {
  const int32_t sinSitio = Central("AAA", 2.0f);
  datosHidro.ISHSY(sinSitio) = 0;
  const int32_t sinEmbalse = Central("BBB", 2.0f);
  const int32_t sinTramos = Central("CCC", 2.0f);
  Embalse(sinTramos, {}, {}, 50.0f);
  const int32_t sinDivisor = Central("DDD", 0.0f);
  Embalse(sinDivisor, {100.0f}, {0.5f}, 50.0f);
  const int32_t todoPerdido = Central("EEE", 2.0f, 1.0f);
  Embalse(todoPerdido, {100.0f}, {0.5f}, 50.0f);
  const int32_t conValor = Central("FFF", 2.0f);
  Embalse(conValor, {100.0f}, {0.5f}, 50.0f);
  for (int32_t p = 1; p <= 36; ++p) costosMarginales.ValorAguaCentral(kSemana, p) = 9.0f;
  costosMarginales.ValorAguaCentral(kSemana + 1, 1) = 9.0f;

  CalcularCostosMarginales();

  for (int32_t p : {sinSitio, sinEmbalse, sinTramos, sinDivisor, todoPerdido}) EXPECT_EQ(ValorAgua(p), 0.0f) << p;
  EXPECT_NEAR(ValorAgua(conValor), 0.25f, kTolerancia);
  for (int32_t p = conValor + 1; p <= 36; ++p) EXPECT_EQ(ValorAgua(p), 0.0f) << p;
  EXPECT_EQ(costosMarginales.ValorAguaCentral(kSemana + 1, 1), 9.0f);
}

// ---- PIE and PAG ----

// The plant: coefficient 2, one band of 100 hm3 valued 0.6, 50 hm3 stored. PPL (coefficient 1,
// second coefficient 0.5, two turbines, maintenance row 1); CHO: bands of 100 and 100 hm3
// valued 0.2 and 0.1, 150 hm3 stored.
struct CasoPie {
  const char* nombre;
  const char* codigo;
  int32_t turbinasFuera;  // of PPL in the week; -1 no PPL
  bool segundoPpl;        // a later PPL with second coefficient 0.25
  int32_t cho;            // 0 none, 1 with its reservoir, 2 without reservoir
  float valor;
};

class PlantaPie : public ValorAguaCentral, public testing::WithParamInterface<CasoPie> {};

TEST_P(PlantaPie, AguaDePplYDeCho) {
  const CasoPie& c = GetParam();
  DatosHidro& h = datosHidro;
  const int32_t p = Central(c.codigo, 2.0f);
  Embalse(p, {100.0f}, {0.6f}, 50.0f);
  if (c.turbinasFuera >= 0) {
    const int32_t ppl = Central("PPL", 1.0f, 0.0f, 0.5f);
    h.NTU(ppl) = 2;
    h.IENTUE(ppl) = 1;
    h.NTUENT(kSemana, 1) = c.turbinasFuera;
  }
  if (c.cho != 0) {
    const int32_t cho = Central("CHO", 1.0f);
    if (c.cho == 1) Embalse(cho, {100.0f, 100.0f}, {0.2f, 0.1f}, 150.0f);
  }
  if (c.segundoPpl) {
    const int32_t ppl = Central("PPL", 1.0f, 0.0f, 0.25f);
    h.NTU(ppl) = 1;
  }

  BuscarTramoVolumen();

  EXPECT_NEAR(ValorAgua(p), c.valor, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PlantaPie,
    testing::Values(
        // (0.6 - 0.1) / (2 + 0.5)
        CasoPie{"ppl_con_turbina_y_cho", "PIE", 1, false, 1, 0.2f},
        CasoPie{"pag", "PAG", 1, false, 1, 0.2f},
        // PPL without a turbine in service adds nothing: 0.5 / 2.
        CasoPie{"ppl_sin_turbinas", "PIE", 2, false, 1, 0.25f},
        CasoPie{"sin_ppl", "PIE", -1, false, 1, 0.25f},
        // The last PPL in plant order counts: 0.5 / 2.25.
        CasoPie{"ultimo_ppl", "PIE", 1, true, 1, 0.222222f},
        // Nothing to subtract: 0.6 / 2.5.
        CasoPie{"sin_cho", "PIE", 1, false, 0, 0.24f},
        CasoPie{"cho_sin_embalse", "PIE", 1, false, 2, 0.24f},
        // Another code follows no rule: 0.6 / 2.
        CasoPie{"otro_codigo", "PIA", 1, false, 1, 0.3f}),
    [](const testing::TestParamInfo<CasoPie>& i) { return std::string(i.param.nombre); });

// ---- CHO, NIH, ADT, REY ----

// CHO counts the ARR plants that released at most 900 m3/s in the week (168 hours): 500 hm3 is
// 827 m3/s, 600 hm3 992. 0.6 / (2 + 0.5).
TEST_F(ValorAguaCentral, ChoConArr) {
  const int32_t cho = Central("CHO", 2.0f);
  Embalse(cho, {100.0f}, {0.6f}, 50.0f);
  Central("ARR", 0.5f, 0.0f, 0.0f, 500.0f);
  Central("ARR", 0.25f, 0.0f, 0.0f, 600.0f);
  BuscarTramoVolumen();
  EXPECT_NEAR(ValorAgua(cho), 0.24f, kTolerancia);
}

// NIH counts NI1 and NI2, and takes off VGD's value (its reservoir in band 1: 0.2) when VGD
// released less than NIH.
struct CasoNih {
  const char* nombre;
  float erogadoVgd;
  float valor;
};

class PlantaNih : public ValorAguaCentral, public testing::WithParamInterface<CasoNih> {};

TEST_P(PlantaNih, AguaDeVgd) {
  const int32_t nih = Central("NIH", 2.0f, 0.0f, 0.0f, 100.0f);
  Embalse(nih, {100.0f}, {0.6f}, 50.0f);
  Central("NI1", 0.5f);
  Central("NI2", 0.25f);
  const int32_t vgd = Central("VGD", 1.0f, 0.0f, 0.0f, GetParam().erogadoVgd);
  Embalse(vgd, {100.0f, 100.0f}, {0.2f, 0.1f}, 50.0f);
  BuscarTramoVolumen();
  EXPECT_NEAR(ValorAgua(nih), GetParam().valor, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(Casos, PlantaNih,
                         testing::Values(CasoNih{"vgd_erogo_menos", 80.0f, 0.145455f},   // 0.4 / 2.75
                                         CasoNih{"vgd_erogo_igual", 100.0f, 0.218182f}),  // 0.6 / 2.75
                         [](const testing::TestParamInfo<CasoNih>& i) { return std::string(i.param.nombre); });

// ADT counts REY and TIG when it released at most what REY did; otherwise it takes off the value
// of REY's reservoir at the week's start (band 1, 0.2; band 2, 0.1, at its end).
struct CasoAdt {
  const char* nombre;
  float erogadoRey;
  float valor;
};

class PlantaAdt : public ValorAguaCentral, public testing::WithParamInterface<CasoAdt> {};

TEST_P(PlantaAdt, AguaDeRey) {
  const int32_t adt = Central("ADT", 2.0f, 0.0f, 0.0f, 100.0f);
  Embalse(adt, {100.0f}, {0.6f}, 50.0f);
  const int32_t rey = Central("REY", 0.5f, 0.0f, 0.0f, GetParam().erogadoRey);
  Embalse(rey, {100.0f, 100.0f}, {0.2f, 0.1f}, 150.0f, 50.0f);
  Central("TIG", 0.25f);
  BuscarTramoVolumen();
  EXPECT_NEAR(ValorAgua(adt), GetParam().valor, kTolerancia);
}

INSTANTIATE_TEST_SUITE_P(Casos, PlantaAdt,
                         testing::Values(CasoAdt{"rey_erogo_igual", 100.0f, 0.218182f},  // 0.6 / 2.75
                                         CasoAdt{"rey_erogo_menos", 80.0f, 0.2f}),      // 0.4 / 2
                         [](const testing::TestParamInfo<CasoAdt>& i) { return std::string(i.param.nombre); });

// REY counts TIG: 0.6 / 2.25.
TEST_F(ValorAguaCentral, ReyConTig) {
  const int32_t rey = Central("REY", 2.0f);
  Embalse(rey, {100.0f}, {0.6f}, 50.0f);
  Central("TIG", 0.25f);
  BuscarTramoVolumen();
  EXPECT_NEAR(ValorAgua(rey), 0.266667f, kTolerancia);
}

}  // namespace
}  // namespace vorda
