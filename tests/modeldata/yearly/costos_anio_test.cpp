// The thermal data of the year as both models prepare them: the FACT escalation of the gas values
// and costs, and the machine limits of "ccrestri" over the units each model searches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/yearly/ccrestri_ilegible.h"
#include "modeldata/yearly/costos_anio.h"
#include "records/corrida.h"
#include "records/renovables.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "support/casos.h"
#include "support/corrida.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

using Termicos = EnCorrida;

// Cupla m of palier p burning fuel f of class `clase`, every cost `costo` in every week, the
// palier's arrays `palier`.
void Cupla(int32_t m, int32_t p, int32_t f, const char* clase, float costo = 100.0f, float palier = 100.0f) {
  DatosTermicos& t = datosTermicos;
  t.IPCUP(m) = p;
  t.ICBCUP(m) = f;
  t.TipoCombustible(f) = clase;
  for (int32_t k = 1; k <= 52; ++k) {
    for (auto* c : {&t.XCUP1M, &t.XCUP1, &t.XCUP2M, &t.XCUP2, &t.XCUP3M, &t.XCUP3}) (*c)(m, k) = costo;
    for (int32_t a = 1; a <= 3; ++a) t.XPAL(p, k, a) = palier;
  }
  if (m > dimensiones.NTC) dimensiones.NTC = m;
}

struct CasoFactor {
  const char* nombre;
  const char* clase;
  int32_t tabla;       // the CVP table the class takes
  float entrada0;
  float entrada2;      // week 2's own entry
  float semanas[3];    // the costs of weeks 1..3 afterwards
  bool palier;         // whether the palier's arrays follow
};

class FactoresCvp : public Termicos, public testing::WithParamInterface<CasoFactor> {};

TEST_P(FactoresCvp, LaClaseEligeLaTablaYLaEntradaCeroManda) {
  const CasoFactor& c = GetParam();
  dimensiones.NTE = 3;
  Cupla(1, 1, 1, c.clase);
  factoresFact.FACT(0, c.tabla) = c.entrada0;
  factoresFact.FACT(2, c.tabla) = c.entrada2;
  EscalarCostosAnio();
  const DatosTermicos& t = datosTermicos;
  for (int32_t k = 1; k <= 3; ++k) {
    for (const auto* a : {&t.XCUP1M, &t.XCUP1, &t.XCUP2M, &t.XCUP2, &t.XCUP3M, &t.XCUP3})
      EXPECT_FLOAT_EQ((*a)(1, k), c.semanas[k - 1]) << k;
    for (int32_t a = 1; a <= 3; ++a) EXPECT_FLOAT_EQ(t.XPAL(1, k, a), c.palier ? c.semanas[k - 1] : 100.0f) << k;
  }
  // Week 4 is beyond the year's steps.
  EXPECT_EQ(t.XCUP1(1, 4), 100.0f);
  EXPECT_EQ(t.XPAL(1, 4, 1), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FactoresCvp,
    testing::Values(CasoFactor{"EntradaCeroParaTodaSemana", "FO", kFactCvpFo, 0.05f, 0.3f, {105, 105, 105}, false},
                    CasoFactor{"CadaSemanaLaSuya", "CA", kFactCvpCa, 0.0f, 0.1f, {100, 110, 100}, false},
                    CasoFactor{"Uranio", "UR", kFactCvpUr, 0.0f, -0.5f, {100, 50, 100}, false},
                    CasoFactor{"Diesel", "DO", kFactCvpDo, 0.2f, 0.0f, {120, 120, 120}, false},
                    CasoFactor{"ClaseAjenaUsaDiesel", "XX", kFactCvpDo, 0.0f, 0.1f, {100, 110, 100}, false},
                    CasoFactor{"ClaseEnBlancoUsaDiesel", "  ", kFactCvpDo, 0.0f, 0.1f, {100, 110, 100}, false},
                    CasoFactor{"GasConSuPalier", "GA", kFactCvpGa, 0.25f, 0.0f, {125, 125, 125}, true}),
    NombreDeCaso());

TEST_F(Termicos, UnPalierConDosCuplasDeGasSeEscalaDosVeces) {
  dimensiones.NTE = 1;
  Cupla(1, 1, 1, "GA");
  Cupla(2, 1, 1, "GA");
  Cupla(3, 1, 2, "FO");
  factoresFact.FACT(1, kFactCvpGa) = 0.1f;
  factoresFact.FACT(1, kFactCvpFo) = 0.5f;
  EscalarCostosAnio();
  for (int32_t a = 1; a <= 3; ++a) EXPECT_FLOAT_EQ(datosTermicos.XPAL(1, 1, a), 100.0f * 1.1f * 1.1f);
  EXPECT_FLOAT_EQ(datosTermicos.XCUP1(1, 1), 110.0f);
  EXPECT_FLOAT_EQ(datosTermicos.XCUP1(2, 1), 110.0f);
  EXPECT_FLOAT_EQ(datosTermicos.XCUP1(3, 1), 150.0f);
}

TEST_F(Termicos, ElGasDeTodaRanuraYCronica) {
  dimensiones.NTE = 2;
  tablaGas.XGAS.Llenar(2.0f);
  factoresFact.FACT(2, kFactGasTot) = 0.5f;
  EscalarCostosAnio();
  for (int32_t z = 1; z <= 100; ++z) {
    for (int32_t g = 1; g <= 25; ++g) {
      ASSERT_EQ(tablaGas.XGAS(1, g, z), 2.0f);
      ASSERT_EQ(tablaGas.XGAS(2, g, z), 3.0f);
      ASSERT_EQ(tablaGas.XGAS(3, g, z), 2.0f);
    }
  }
}

// One gas unit and one fuel-oil unit over three weeks, worked by hand: CVP GA gives week 2 only
// (entry 0 is 0) +20 %, CVP FO gives every week (entry 0) -10 %, GAS TOT week 3 +50 %.
//   gas cupla 1 (costs 50, palier 1 at 20): weeks 1, 3 unchanged; week 2 60, palier 24;
//   fuel-oil cupla 2 (costs 80, palier 2 at 30): 72 every week; its palier stays 30;
//   gas values 4: weeks 1, 2 unchanged, week 3 6.
TEST_F(Termicos, UnaUnidadDeGasYUnaDeFuelOil) {
  dimensiones.NTE = 3;
  Cupla(1, 1, 1, "GA", 50.0f, 20.0f);
  Cupla(2, 2, 2, "FO", 80.0f, 30.0f);
  tablaGas.XGAS.Llenar(4.0f);
  factoresFact.FACT(2, kFactCvpGa) = 0.2f;
  factoresFact.FACT(0, kFactCvpFo) = -0.1f;
  factoresFact.FACT(3, kFactGasTot) = 0.5f;
  EscalarCostosAnio();
  const DatosTermicos& t = datosTermicos;
  const float gas[3] = {50.0f, 60.0f, 50.0f}, palierGas[3] = {20.0f, 24.0f, 20.0f}, xgas[3] = {4.0f, 4.0f, 6.0f};
  for (int32_t k = 1; k <= 3; ++k) {
    for (const auto* a : {&t.XCUP1M, &t.XCUP1, &t.XCUP2M, &t.XCUP2, &t.XCUP3M, &t.XCUP3}) {
      EXPECT_FLOAT_EQ((*a)(1, k), gas[k - 1]) << k;
      EXPECT_FLOAT_EQ((*a)(2, k), 72.0f) << k;
    }
    for (int32_t a = 1; a <= 3; ++a) {
      EXPECT_FLOAT_EQ(t.XPAL(1, k, a), palierGas[k - 1]) << k;
      EXPECT_EQ(t.XPAL(2, k, a), 30.0f) << k;
    }
    EXPECT_FLOAT_EQ(tablaGas.XGAS(k, 1, 1), xgas[k - 1]) << k;
  }
}

// "ccrestri" on its unit, with two paliers and a park whose names the records may match.
class Ccrestri : public EnCorrida {
 protected:
  void SetUp() override {
    EnCorrida::SetUp();
    NumeroPrograma = 5;
    dimensiones.NTH = 2;
    datosRenovables.NEO = 1;
    datosTermicos.ANTH(1) = "CC_NORTE";
    datosTermicos.ANTH(2) = "CC_NORTE_2";
    datosTermicos.ANTH(3) = "EOLSUR01";
  }
  static int32_t Leer(const std::string& contenido, int32_t anio = 2028, int32_t maquinas = 3) {
    textio::Cerrar(kUnidadCcrestri);
    EscribirArchivo("ccrestri", contenido);
    EXPECT_EQ(textio::Abrir(kUnidadCcrestri, "ccrestri", "old"), 0);
    int32_t linea = -1;
    const int32_t st = LeerCcrestri(anio, maquinas, linea);
    ultimaLinea = linea;
    return st;
  }
  // A record: name, year, code and 52 values, all of them v.
  static std::string Registro(const std::string& nombre, int32_t anio, const std::string& codigo, float v) {
    std::string s = "'" + nombre + "' " + std::to_string(anio) + " '" + codigo + "'";
    for (int32_t k = 1; k <= 52; ++k) s += " " + std::to_string(v);
    return s + "\n";
  }
  static float R(int32_t i, int32_t clase, int32_t k = 1) { return RestriccionesMaquina(i, clase, k); }
  static inline int32_t ultimaLinea = 0;
};

TEST_F(Ccrestri, SinRegistrosTodoQuedaEnCero) {
  for (const char* contenido : {"cabecera 1\ncabecera 2\n", "", "una sola cabecera\n"}) {
    RestriccionesMaquina.Llenar(9.0f);
    EXPECT_EQ(Leer(contenido), 0) << contenido;
    EXPECT_EQ(R(1, 1), 0.0f);
    EXPECT_EQ(R(3, 2, 7), 0.0f);
    EXPECT_EQ(R(200, 2, 52), 0.0f);
  }
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

TEST_F(Ccrestri, RegistrosDelAnioPorNombreYCodigo) {
  const std::string t = "h1\nh2\n" + Registro("CC_NORTE", 2027, "P", 0.9f) +  // another year
                        Registro("CC_NORTE", 2028, "P", 0.5f) + Registro("CC_NORTE", 2028, "p", 0.6f) +  // the later wins
                        Registro("CC_NORTE", 2028, "e", 0.3f) + Registro("EOLSUR01", 2028, "E", 0.7f) +  // a park
                        Registro("CC_NORT", 2028, "P", 0.8f) +  // 7 characters: no name begins so
                        Registro("XX_NADIE", 2028, "P", 0.8f) + Registro("CC_NORTE", 2028, "X", 0.8f);
  // The water-value model searches the parks too; the main model the paliers only.
  for (const int32_t maquinas : {3, 2}) {
    EXPECT_EQ(Leer(t, 2028, maquinas), 0);
    for (int32_t k : {1, 52}) {
      EXPECT_FLOAT_EQ(R(1, kFactorPotencia, k), 0.6f);
      EXPECT_FLOAT_EQ(R(1, kFactorEnergia, k), 0.3f);
      EXPECT_EQ(R(2, kFactorPotencia, k), 0.0f);  // only the first unit of the name
      EXPECT_EQ(R(3, kFactorEnergia, k), maquinas == 3 ? 0.7f : 0.0f) << maquinas;
      EXPECT_EQ(R(3, kFactorPotencia, k), 0.0f);
    }
  }
  // Values across lines, as a record may stand.
  std::string partido = "h1\nh2\n'CC_NORTE' 2028 'E'";
  for (int32_t k = 1; k <= 52; ++k) partido += (k % 13 == 1 ? "\n " : " ") + std::to_string(0.01f * k);
  EXPECT_EQ(Leer(partido + "\n", 2028, 2), 0);
  EXPECT_FLOAT_EQ(R(1, kFactorEnergia, 1), 0.01f);
  EXPECT_FLOAT_EQ(R(1, kFactorEnergia, 52), 0.52f);
}

TEST_F(Ccrestri, OchoCaracteresBastan) {
  EXPECT_EQ(Leer("h1\nh2\n" + Registro("CC_NORTE_2", 2028, "P", 0.4f)), 0);
  // The record's name is cut to 8: it selects the first palier, not the one of that full name.
  EXPECT_FLOAT_EQ(R(1, kFactorPotencia), 0.4f);
  EXPECT_EQ(R(2, kFactorPotencia), 0.0f);
}

class CcrestriIlegible : public Ccrestri, public testing::WithParamInterface<CasoCcrestriIlegible> {};

// The record before the bad one holds; neither it nor what follows is applied; the message is
// left in the run log and the caller gets the status and the record's first line.
TEST_P(CcrestriIlegible, ElRegistroNoSeAplica) {
  const CasoCcrestriIlegible& c = GetParam();
  EXPECT_EQ(Leer(c.contenido), c.estado);
  EXPECT_EQ(ultimaLinea, c.linea);
  EXPECT_FLOAT_EQ(R(1, kFactorPotencia), 0.25f);
  EXPECT_EQ(R(1, kFactorEnergia), 0.0f);
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA. Mensaje: error al leer ccrestri"), 1);
  EXPECT_EQ(Cuenta(log, "ERROR EN"), 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, CcrestriIlegible, testing::ValuesIn(CasosCcrestriIlegible()), NombreDeCaso());

}  // namespace
}  // namespace vorda::prueba
