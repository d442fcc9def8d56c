// The hydro rules of the example case, read as the main model reads them after the generators.
#include <gtest/gtest.h>

#include <string>

#include "common/consola.h"
#include "common/numericos.h"
#include "common/parametros.h"
#include "common/textio/unidades.h"
#include "entries/drivers.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "support/fixture.h"

namespace vorda {
namespace {

class EjemploReglas : public prueba::EnDirectorioTemporal {
 protected:
  void SetUp() override {
    EnDirectorioTemporal::SetUp();
    prueba::CopiarArbol(std::string(VORDA_SOURCE_DIR) + "/examples/basic", ".");
  }
  static int32_t Sitio(const char* codigo) {
    for (int32_t s = 1; s <= datosHidro.NSH; ++s)
      if (datosHidro.ASH(s) == codigo) return s;
    return 0;
  }
  static int32_t Central(const char* codigo) {
    for (int32_t p = 1; p <= datosHidro.NHY; ++p)
      if (datosHidro.AHY(p) == codigo) return p;
    return 0;
  }
};

TEST_F(EjemploReglas, LoadBeforeTheRunParametersAndForEachYearWithoutErrors) {
  double estado = 1.0;
  ::vordadll(0, 0, &estado, 0);
  ASSERT_EQ(estado, 0.0);

  int32_t st = 1;
  inicializarlogger(st);
  ASSERT_EQ(st, 0);
  NumeroPrograma = 5;
  ASSERT_EQ(textio::Abrir(kUnidadCalqhy, "calqhy", "old"), 0);
  ASSERT_EQ(textio::Abrir(kUnidadAtechopba, "atechopba", "old"), 0);

  // Before the run parameters, on the hydro data the generator left.
  EXPECT_EQ(LeerRestriccionesHidro(0), 0);
  const auto& r = restriccionesHidro;
  EXPECT_EQ(r.IMOTE(1), 1);
  EXPECT_EQ(r.IMOTE(13), 3);
  EXPECT_EQ(r.IMOTE(14), 4);
  EXPECT_EQ(r.IMOTE(52), 12);
  const int32_t alt = Sitio("ALT");
  const int32_t med = Sitio("MED");
  ASSERT_GT(alt, 0);
  ASSERT_GT(med, 0);
  EXPECT_FLOAT_EQ(tablaCotaVolumen.Cotas(0, alt), 5.0f);
  EXPECT_FLOAT_EQ(tablaCotaVolumen.Volumenes(0, med), 4.0f);

  ASSERT_EQ(textio::Abrir(90, "pvorda", "old"), 0);
  parametrosCorrida.ModoPrograma = 1;
  EXPECT_EQ(LeerParametrosCorrida(), 0);

  for (const int32_t anio : {2027, 2028}) {
    AnioActual = anio;
    EXPECT_EQ(LeerRestriccionesHidro(anio), 0) << anio;
  }

  // Each point of both tables comes back from the conversion, both ways.
  struct Tabla {
    const char* sitio;
    std::vector<float> cotas, volumenes;
  };
  for (const Tabla& t : {Tabla{"ALT", {610.0f, 625.0f, 638.0f, 650.0f, 660.0f}, {0.0f, 600.0f, 1200.0f, 1800.0f, 2400.0f}},
                         Tabla{"MED", {420.0f, 430.0f, 438.0f, 445.0f}, {0.0f, 300.0f, 600.0f, 900.0f}}}) {
    for (std::size_t k = 0; k < t.cotas.size(); ++k) {
      float cota = t.cotas[k];
      float volumen = -1.0f;
      ConvertirVolumenCota(cota, volumen, t.sitio, "COV");
      EXPECT_EQ(volumen, t.volumenes[k]) << t.sitio << " " << k;
      cota = -1.0f;
      volumen = t.volumenes[k];
      ConvertirVolumenCota(cota, volumen, t.sitio, "VOC");
      EXPECT_EQ(cota, t.cotas[k]) << t.sitio << " " << k;
    }
  }

  // HAL's coefficient at 1200 hm3 in ALT: the first curve up to 450 hm3 in MED, the second above.
  const int32_t hal = Central("HAL");
  const int32_t hme = Central("HME");
  ASSERT_GT(hal, 0);
  ASSERT_GT(hme, 0);
  InterpolarFamiliaCurvas(hal, 1200.0f, 0.0f, 400.0f, 0.0f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(hal), 0.236f);
  InterpolarFamiliaCurvas(hal, 1200.0f, 0.0f, 800.0f, 0.0f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(hal), 0.230f);
  // HME has MED's volume points and no curve: its fixed coefficient.
  InterpolarFamiliaCurvas(hme, 450.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(hme), 0.12f);

  finalizarlogger();
  const std::string log = prueba::LeerArchivo("logs/log01.log");
  EXPECT_EQ(log.find("ERROR EN"), std::string::npos) << log;
  EXPECT_EQ(prueba::LeerArchivo("logs/log.log").find("ERROR EN"), std::string::npos);
}

}  // namespace
}  // namespace vorda
