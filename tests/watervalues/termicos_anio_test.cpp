// The machine limits of "ccrestri" as the water-value model reads them: the parks are searched
// with the paliers, and a record that cannot be read is reported on the console and in the log.
#include <gtest/gtest.h>

#include <string>

#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "modeldata/yearly/ccrestri_ilegible.h"
#include "modeldata/yearly/costos_anio.h"
#include "records/corrida.h"
#include "records/renovables.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "support/casos.h"
#include "watervalues/sistema_prueba.h"
#include "watervalues/termicos_anio.h"

namespace vorda::prueba {
namespace {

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
    return LeerCcrestriTavir(anio);
  }
  static float R(int32_t i, int32_t clase, int32_t k = 1) { return RestriccionesMaquina(i, clase, k); }
};

std::string Valores(int32_t n, const char* v = " 0.25") {
  std::string s;
  for (int32_t k = 1; k <= n; ++k) s += v;
  return s;
}

TEST_F(Ccrestri, LosParquesTomanSusFactores) {
  EXPECT_EQ(Leer("h1\nh2\n'EOLSUR01' 2028 'E'" + Valores(52, " 0.7") + "\n'CC_NORTE' 2028 'P'" + Valores(52) + "\n"),
            0);
  EXPECT_FLOAT_EQ(R(3, kFactorEnergia, 52), 0.7f);
  EXPECT_FLOAT_EQ(R(1, kFactorPotencia, 1), 0.25f);
}

class CcrestriIlegible : public Ccrestri, public testing::WithParamInterface<CasoCcrestriIlegible> {};

TEST_P(CcrestriIlegible, ElRegistroNoSeAplicaYElResultadoEsUno) {
  const CasoCcrestriIlegible& c = GetParam();
  int32_t st = -1;
  const std::string salida = Salida([&] { st = Leer(c.contenido); });
  EXPECT_EQ(st, 1);
  EXPECT_FLOAT_EQ(R(1, kFactorPotencia), 0.25f);  // the record before it holds
  EXPECT_EQ(R(1, kFactorEnergia), 0.0f);          // nor it nor what follows
  const std::string lineas = "ERROR EN TAVIR. Mensaje: error al leer ccrestri\nError en ccrestri, linea " +
                             std::to_string(c.linea) + ": " + textio::CausaDeEstado(c.estado) + "\n";
  EXPECT_EQ(salida, lineas);
  // The run log: the note with the message, then the same two lines on its unit.
  EXPECT_EQ(RegistroLog(), "ERROR EN TAVIR. Mensaje: error al leer ccrestri\n" + lineas);
}

INSTANTIATE_TEST_SUITE_P(Casos, CcrestriIlegible, testing::ValuesIn(CasosCcrestriIlegible()), NombreDeCaso());

}  // namespace
}  // namespace vorda::prueba
