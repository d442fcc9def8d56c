// The main model's year on the example case after the generators: the costs escalated by "FACT"
// on the year's freshly loaded data, and the machine limits of "ccrestri" with its read errors.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/yearly/costos_anio.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/renovables.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "run/caso_vorda.h"
#include "support/casos.h"
#include "support/fixture.h"

namespace vorda::prueba {
namespace {

// What the first week of each year sees, before its preparation.
struct VistoAnio {
  float cuplaGas[2], palierGas[2], cuplaOtra[2], palierOtra[2], gas[2];
  float ccNortePotencia, ccNorteEnergia, tgSurEnergia, parque;
};
std::map<int32_t, VistoAnio> vistos;
int32_t semanas = 0;

// The first gas cupla, the gas cuplas of its palier, and the first cupla of another class whose
// palier burns no gas.
int32_t cuplaGas = 0, cuplasDelPalierGas = 0, cuplaOtra = 0;

int32_t Unidad(const char* nombre) {
  for (int32_t u = 1; u <= dimensiones.NTH + datosRenovables.NEO; ++u)
    if (datosTermicos.ANTH(u) == nombre) return u;
  return 0;
}

bool PalierConGas(int32_t p) {
  const DatosTermicos& t = datosTermicos;
  for (int32_t m = 1; m <= dimensiones.NTC; ++m)
    if (t.IPCUP(m) == p && t.TipoCombustible(t.ICBCUP(m)) == "GA") return true;
  return false;
}

void BuscarCuplas() {
  const DatosTermicos& t = datosTermicos;
  cuplaGas = cuplaOtra = cuplasDelPalierGas = 0;
  for (int32_t m = 1; m <= dimensiones.NTC; ++m) {
    const bool gas = t.TipoCombustible(t.ICBCUP(m)) == "GA";
    if (gas && cuplaGas == 0) cuplaGas = m;
    if (!gas && cuplaOtra == 0 && !PalierConGas(t.IPCUP(m))) cuplaOtra = m;
  }
  for (int32_t m = 1; m <= dimensiones.NTC; ++m)
    if (cuplaGas > 0 && t.IPCUP(m) == t.IPCUP(cuplaGas) && t.TipoCombustible(t.ICBCUP(m)) == "GA")
      ++cuplasDelPalierGas;
}

void PrepararVisto() {
  ++semanas;
  if (CronicaActual != CronicaInicial || SemanaActual != SemanaInicial) return;
  BuscarCuplas();
  const DatosTermicos& t = datosTermicos;
  VistoAnio v{};
  for (int32_t k = 1; k <= 2; ++k) {
    v.cuplaGas[k - 1] = cuplaGas > 0 ? t.XCUP1(cuplaGas, k) : 0.0f;
    v.palierGas[k - 1] = cuplaGas > 0 ? t.XPAL(t.IPCUP(cuplaGas), k, 1) : 0.0f;
    v.cuplaOtra[k - 1] = cuplaOtra > 0 ? t.XCUP1(cuplaOtra, k) : 0.0f;
    v.palierOtra[k - 1] = cuplaOtra > 0 ? t.XPAL(t.IPCUP(cuplaOtra), k, 1) : 0.0f;
    v.gas[k - 1] = tablaGas.XGAS(k, 1, 1);
  }
  const int32_t cc = Unidad("CC_NORTE"), tg = Unidad("TG_SUR"), parque = Unidad("EOLSUR01");
  v.ccNortePotencia = cc > 0 ? RestriccionesMaquina(cc, kFactorPotencia, 20) : -1.0f;
  v.ccNorteEnergia = cc > 0 ? RestriccionesMaquina(cc, kFactorEnergia, 20) : -1.0f;
  v.tgSurEnergia = tg > 0 ? RestriccionesMaquina(tg, kFactorEnergia, 52) : -1.0f;
  v.parque = parque > dimensiones.NTH ? RestriccionesMaquina(parque, kFactorPotencia, 1) : -1.0f;
  vistos[AnioActual] = v;
}

std::string Valores(int32_t n, const char* v) {
  std::string s;
  for (int32_t k = 1; k <= n; ++k) s += v;
  return s;
}

class CostosAnioVorda : public CasoVorda {
 protected:
  void SetUp() override {
    CasoVorda::SetUp();
    const PasosSemana p{&PrepararVisto, &SinDespacho, &SinBloques, &SinPaso, &SinPaso, &SinReserva, &SinReloj};
    FijarPasosParaPruebas(&p);
  }
  // The FACT line of a key, sub-key and year: entry 0 and the 52 weeks.
  static void LineaFact(const std::string& clave, int32_t anio, float entrada0, int32_t semana = 0, float f = 0.0f) {
    std::string s = LeerArchivo("fact");
    const std::string inicio = clave + " " + std::to_string(anio) + " ";
    const auto i = s.find(inicio);
    ASSERT_NE(i, std::string::npos) << inicio;
    std::string linea = inicio + std::to_string(entrada0);
    for (int32_t k = 1; k <= 52; ++k) linea += " " + std::to_string(k == semana ? f : 0.0f);
    s.replace(i, s.find('\n', i) - i, linea);
    EscribirArchivo("fact", s);
  }
};

// One gas cupla and one cupla of another class, each week worked by hand from the year's loaded
// values: "CVP GA" of 2027 gives every week +10 % (entry 0), the other class's table week 1 only
// +20 %, "GAS TOT" week 2 +50 %; the gas palier follows each of its gas cuplas, the other palier
// none. 2028 gives no factor: its values are the loaded ones, not those of 2027 once more.
TEST_F(CostosAnioVorda, EscaladoDeUnaUnidadDeGasYUnaDeOtraClase) {
  ASSERT_EQ(Correr(), 0);
  const std::map<int32_t, VistoAnio> base = vistos;
  ASSERT_GT(cuplaGas, 0);
  ASSERT_GT(cuplaOtra, 0);
  std::string clase = datosTermicos.TipoCombustible(datosTermicos.ICBCUP(cuplaOtra)).str();
  if (clase != "FO" && clase != "CA" && clase != "UR") clase = "DO";  // every other class takes DO

  LineaFact("CVP GA", 2027, 0.1f);
  LineaFact("CVP " + clase, 2027, 0.0f, 1, 0.2f);
  LineaFact("GAS TOT", 2027, 0.0f, 2, 0.5f);
  vistos.clear();
  ASSERT_EQ(Correr(), 0);

  const VistoAnio& b = base.at(2027);
  const VistoAnio& v = vistos.at(2027);
  float palier = b.palierGas[0];
  for (int32_t n = 0; n < cuplasDelPalierGas; ++n) palier *= 1.1f;
  for (int32_t k = 0; k < 2; ++k) {
    EXPECT_FLOAT_EQ(v.cuplaGas[k], b.cuplaGas[k] * 1.1f) << k;
    EXPECT_EQ(v.palierOtra[k], b.palierOtra[k]) << k;
  }
  EXPECT_FLOAT_EQ(v.palierGas[0], palier);
  EXPECT_FLOAT_EQ(v.cuplaOtra[0], b.cuplaOtra[0] * 1.2f);
  EXPECT_EQ(v.cuplaOtra[1], b.cuplaOtra[1]);
  EXPECT_EQ(v.gas[0], b.gas[0]);
  EXPECT_FLOAT_EQ(v.gas[1], b.gas[1] * 1.5f);

  const VistoAnio& b8 = base.at(2028);
  const VistoAnio& v8 = vistos.at(2028);
  for (int32_t k = 0; k < 2; ++k) {
    EXPECT_EQ(v8.cuplaGas[k], b8.cuplaGas[k]) << k;
    EXPECT_EQ(v8.palierGas[k], b8.palierGas[k]) << k;
    EXPECT_EQ(v8.cuplaOtra[k], b8.cuplaOtra[k]) << k;
    EXPECT_EQ(v8.gas[k], b8.gas[k]) << k;
  }
}

// The records of the year by the paliers' names; a park's name is never matched here; each year
// starts from zero.
TEST_F(CostosAnioVorda, LimitesDeMaquinasDeCadaAnio) {
  EscribirArchivo("ccrestri", "MAQUINA ANIO COD\nSEMANAS\n'CC_NORTE' 2027 'P'" + Valores(52, " 0.5") +
                                  "\n'CC_NORTE' 2028 'p'\n" + Valores(26, " 0.4") + "\n" + Valores(26, " 0.4") +
                                  "\n'TG_SUR' 2027 'E'" + Valores(52, " 0.3") + "\n'EOLSUR01' 2028 'P'" +
                                  Valores(52, " 0.9") + "\n'EOLSUR01' 2027 'P'" + Valores(52, " 0.9") + "\n");
  EXPECT_EQ(Correr(), 0);
  const VistoAnio& a = vistos.at(2027);
  EXPECT_FLOAT_EQ(a.ccNortePotencia, 0.5f);
  EXPECT_EQ(a.ccNorteEnergia, 0.0f);
  EXPECT_FLOAT_EQ(a.tgSurEnergia, 0.3f);
  EXPECT_EQ(a.parque, 0.0f);
  const VistoAnio& b = vistos.at(2028);
  EXPECT_FLOAT_EQ(b.ccNortePotencia, 0.4f);
  EXPECT_EQ(b.tgSurEnergia, 0.0f);
  EXPECT_EQ(b.parque, 0.0f);
  EXPECT_FALSE(Contiene(Log(), "ERROR EN"));
}

struct CasoIlegible {
  const char* nombre;
  std::string registros;  // after the two headings
  int32_t linea;
  int32_t estado;
};

class CcrestriIlegible : public CostosAnioVorda, public testing::WithParamInterface<CasoIlegible> {};

// A record that cannot be read ends the run in its first year, before any week: the message, the
// file's line and why, one error noted.
TEST_P(CcrestriIlegible, TerminaLaCorrida) {
  const CasoIlegible& c = GetParam();
  EscribirArchivo("ccrestri", "MAQUINA ANIO COD\nSEMANAS\n" + c.registros);
  EXPECT_EQ(Correr(), 1);
  EXPECT_EQ(semanas, 0);
  EXPECT_FALSE(ExisteArchivo("logs/VO_C007_2028.log"));
  const auto log = Log();
  EXPECT_EQ(Cuenta(log, "ERROR EN VORDA. Mensaje: error al leer ccrestri"), 1);
  EXPECT_EQ(Cuenta(log, "Error en ccrestri, linea " + std::to_string(c.linea) + ": " + textio::CausaDeEstado(c.estado)),
            1);
  EXPECT_EQ(Cuenta(log, "ERROR EN"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CcrestriIlegible,
    testing::Values(CasoIlegible{"LetraEnUnValor",
                                 "'CC_NORTE' 2027 'P'" + Valores(52, " 0.5") + "\n'TG_SUR' 2028 'E' 0.5 x.5\n", 4,
                                 textio::kErrorLibre},
                    CasoIlegible{"AnioIlegible", "'CC_NORTE' dosmil 'P'\n", 3, textio::kErrorLibre},
                    CasoIlegible{"CortadoPorElFin", "'CC_NORTE' 2027 'P'\n 0.5 0.5\n 0.5\n", 3,
                                 textio::kErrorRegistroCortado}),
    NombreDeCaso());

}  // namespace
}  // namespace vorda::prueba
