// The thermal data of the year as the water-value model prepares them: the FACT escalation and
// the machine limits of "ccrestri".
#include <gtest/gtest.h>

#include <string>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "records/corrida.h"
#include "records/renovables.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "support/casos.h"
#include "watervalues/sistema_prueba.h"
#include "watervalues/termicos_anio.h"

namespace vorda::prueba {
namespace {

using Termicos = SistemaTavir;

// Machine m of palier p burning fuel f of class `clase`, every cost 100 in every week, the
// palier's arrays 100 too.
void Maquina(int32_t m, int32_t p, int32_t f, const char* clase) {
  DatosTermicos& t = datosTermicos;
  t.IPCUP(m) = p;
  t.ICBCUP(m) = f;
  t.TipoCombustible(f) = clase;
  for (int32_t k = 1; k <= 52; ++k) {
    for (auto* c : {&t.XCUP1M, &t.XCUP1, &t.XCUP2M, &t.XCUP2, &t.XCUP3M, &t.XCUP3}) (*c)(m, k) = 100.0f;
    for (int32_t a = 1; a <= 3; ++a) t.XPAL(p, k, a) = 100.0f;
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
  Maquina(1, 1, 1, c.clase);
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
                    CasoFactor{"GasConSuPalier", "GA", kFactCvpGa, 0.25f, 0.0f, {125, 125, 125}, true}),
    NombreDeCaso());

TEST_F(Termicos, UnPalierConDosMaquinasDeGasSeEscalaDosVeces) {
  dimensiones.NTE = 1;
  Maquina(1, 1, 1, "GA");
  Maquina(2, 1, 1, "GA");
  Maquina(3, 1, 2, "FO");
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

// "ccrestri" on its unit, with two paliers and a park whose names the records may match.
class Ccrestri : public SistemaTavir {
 protected:
  void SetUp() override {
    SistemaTavir::SetUp();
    dimensiones.NTH = 2;
    datosRenovables.NEO = 1;
    datosTermicos.ANTH(1) = "CC_NORTE";
    datosTermicos.ANTH(2) = "CC_NORTE_2";
    datosTermicos.ANTH(3) = "EOLSUR01";
  }
  static int32_t Leer(const std::string& contenido, int32_t anio = 2028) {
    textio::Cerrar(kUnidadCcrestri);
    EscribirArchivo("ccrestri", contenido);
    EXPECT_EQ(textio::Abrir(kUnidadCcrestri, "ccrestri", "old"), 0);
    return LeerCcrestri(anio);
  }
  // A record: name, year, code and 52 values, all of them v.
  static std::string Registro(const std::string& nombre, int32_t anio, const std::string& codigo, float v) {
    std::string s = "'" + nombre + "' " + std::to_string(anio) + " '" + codigo + "'";
    for (int32_t k = 1; k <= 52; ++k) s += " " + std::to_string(v);
    return s + "\n";
  }
  static float R(int32_t i, int32_t clase, int32_t k = 1) { return RestriccionesMaquina(i, clase, k); }
};

TEST_F(Ccrestri, SinRegistrosTodoQuedaEnCero) {
  RestriccionesMaquina.Llenar(9.0f);
  EXPECT_EQ(Leer("cabecera 1\ncabecera 2\n"), 0);
  EXPECT_EQ(R(1, 1), 0.0f);
  EXPECT_EQ(R(200, 2, 52), 0.0f);
  RestriccionesMaquina.Llenar(9.0f);
  EXPECT_EQ(Leer(""), 0);
  EXPECT_EQ(R(1, 1), 0.0f);
  RestriccionesMaquina.Llenar(9.0f);
  EXPECT_EQ(Leer("una sola cabecera\n"), 0);
  EXPECT_EQ(R(3, 2, 7), 0.0f);
}

TEST_F(Ccrestri, RegistrosDelAnioPorNombreYCodigo) {
  const std::string t = "h1\nh2\n" + Registro("CC_NORTE", 2027, "P", 0.9f) +  // another year
                        Registro("CC_NORTE", 2028, "P", 0.5f) + Registro("CC_NORTE", 2028, "p", 0.6f) +  // the later wins
                        Registro("CC_NORTE", 2028, "e", 0.3f) + Registro("EOLSUR01", 2028, "E", 0.7f) +  // a park
                        Registro("CC_NORT", 2028, "P", 0.8f) +  // 7 characters: no name begins so
                        Registro("XX_NADIE", 2028, "P", 0.8f) + Registro("CC_NORTE", 2028, "X", 0.8f);
  EXPECT_EQ(Leer(t), 0);
  for (int32_t k : {1, 52}) {
    EXPECT_FLOAT_EQ(R(1, kFactorPotencia, k), 0.6f);
    EXPECT_FLOAT_EQ(R(1, kFactorEnergia, k), 0.3f);
    EXPECT_EQ(R(2, kFactorPotencia, k), 0.0f);  // only the first machine of the name
    EXPECT_FLOAT_EQ(R(3, kFactorEnergia, k), 0.7f);
    EXPECT_EQ(R(3, kFactorPotencia, k), 0.0f);
  }
}

TEST_F(Ccrestri, OchoCaracteresBastan) {
  EXPECT_EQ(Leer("h1\nh2\n" + Registro("CC_NORTE_2", 2028, "P", 0.4f)), 0);
  // The record's name is cut to 8: it selects the first palier, not the one of that full name.
  EXPECT_FLOAT_EQ(R(1, kFactorPotencia), 0.4f);
  EXPECT_EQ(R(2, kFactorPotencia), 0.0f);
}

struct CasoError {
  const char* nombre;
  std::string contenido;
  int32_t linea;
  std::string causa;
};

class CcrestriIlegible : public Ccrestri, public testing::WithParamInterface<CasoError> {};

TEST_P(CcrestriIlegible, ElRegistroNoSeAplicaYElResultadoEsUno) {
  const CasoError& c = GetParam();
  int32_t st = -1;
  const std::string salida = Salida([&] { st = Leer(c.contenido); });
  EXPECT_EQ(st, 1);
  EXPECT_FLOAT_EQ(R(1, kFactorPotencia), 0.25f);  // the record before it holds
  EXPECT_EQ(R(1, kFactorEnergia), 0.0f);          // nor it nor what follows
  const std::string lineas = "ERROR EN TAVIR. Mensaje: error al leer ccrestri\nError en ccrestri, linea " +
                             std::to_string(c.linea) + ": " + c.causa + "\n";
  EXPECT_EQ(salida, lineas);
  // The run log: the note with the message, then the same two lines on its unit.
  EXPECT_EQ(RegistroLog(), "ERROR EN TAVIR. Mensaje: error al leer ccrestri\n" + lineas);
}

std::string Valores(int32_t n) {
  std::string s;
  for (int32_t k = 1; k <= n; ++k) s += " 0.25";
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CcrestriIlegible,
    testing::Values(
        CasoError{"LetraEnUnValor",
                  "h1\nh2\n'CC_NORTE' 2028 'P'" + Valores(52) + "\n'CC_NORTE' 2028 'E'" + Valores(10) + " x" +
                      Valores(41) + "\n'CC_NORTE' 2028 'E'" + Valores(52) + "\n",
                  4, textio::CausaDeEstado(textio::kErrorLibre)},
        CasoError{"CortadoPorElFin", "h1\nh2\n'CC_NORTE' 2028 'P'" + Valores(52) + "\n'CC_NORTE' 2028 'E'" + Valores(30) + "\n",
                  4, textio::CausaDeEstado(textio::kErrorRegistroCortado)}),
    NombreDeCaso());

}  // namespace
}  // namespace vorda::prueba
