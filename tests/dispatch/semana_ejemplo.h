// The example case ready for its first week (header only, for every dispatch test program): the
// generators run, the model data loaded in the main model's order for 2027, and the main model's
// part played for series 1: the year copies, XHEUSO restored, the series' chronicles, one "P"
// restriction of a gas palier, a risk table, the valued-reservoir list as loaded, no state grid
// (no "cvb" block), the year log open and the thermal series buffer on the totals report.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/archivos.h"
#include "common/textio/unidades.h"
#include "dispatch/prepare/preparar_semana.h"
#include "dispatch/prepare/serie_ter.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/prueba_carga.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"

namespace vorda::prueba {

// The palier whose 4-character code is `codigo`, or 0.
inline int32_t PalierEjemplo(const char* codigo) {
  for (int32_t p = 1; p <= dimensiones.NTH; ++p)
    if (datosTermicos.ATH(p) == codigo) return p;
  return 0;
}

inline int32_t RegionEjemplo(const char* codigo) {
  for (int32_t r = 1; r <= datosDemanda.NRG; ++r)
    if (datosDemanda.ARG(r) == codigo) return r;
  return 0;
}

inline int32_t CombustibleEjemplo(const char* codigo) {
  for (int32_t k = 1; k <= dimensiones.NCB; ++k)
    if (datosTermicos.ACB(k) == codigo) return k;
  return 0;
}

inline int32_t EmbalseEjemplo(const char* codigo) {
  const auto& h = datosHidro;
  for (int32_t j = 1; j <= h.NSL; ++j)
    if (h.ASH(h.ISHSL(j)) == codigo) return j;
  return 0;
}

inline int32_t CentralEjemplo(const char* codigo) {
  for (int32_t p = 1; p <= datosHidro.NHY; ++p)
    if (datosHidro.AHY(p) == codigo) return p;
  return 0;
}

class SemanaEjemplo : public CasoEjemplo {
 protected:
  // The gas palier restricted by "ccrestri" and its power factor in every week.
  static constexpr const char* kPalierRestringido = "CCN1";
  static constexpr float kFactorPotenciaEjemplo = 0.5f;
  // The risk table: palier type "CC" in "NOR" loses 10 % below 2 degrees (every week of the case
  // is at 0 degrees).
  static constexpr float kUmbralInferiorEjemplo = 2.0f;
  static constexpr float kPerdidaInferiorEjemplo = 0.1f;
  // The unit of the year's totals report.
  static constexpr int32_t kUnidadTotales = 120;

  void SetUp() override {
    CasoEjemplo::SetUp();
    ASSERT_NO_FATAL_FAILURE(CorrerGeneradores());
    ASSERT_EQ(textio::Abrir(kUnidadCalqhy, "calqhy", "old"), 0);
    ASSERT_EQ(textio::Abrir(kUnidadAtechopba, "atechopba", "old"), 0);
    ASSERT_EQ(LeerRestriccionesHidro(0), 0);
    ASSERT_NO_FATAL_FAILURE(AbrirComoModelo(1));
    ASSERT_EQ(textio::Abrir(kUnidadVagua, "vagua", "old"), 0);
    ASSERT_EQ(textio::Abrir(kUnidadRpalier, "rpalier", "old"), 0);
    ASSERT_EQ(textio::Abrir(kUnidadXlin, "xlin", "old"), 0);
    ASSERT_EQ(IniciarSerieTER("001", dimensiones.NTH), 0);
    ASSERT_NO_FATAL_FAILURE(CargarAnio(2027));
    ASSERT_NO_FATAL_FAILURE(IniciarSerie(1));
    SemanaActual = SemanaInicial;
  }

  // The year's loads in the main model's order, then its year copies, restrictions and risks.
  void CargarAnio(int32_t anio) {
    ASSERT_EQ(Cargar(anio), 0);
    LeerXlin(anio);
    ASSERT_EQ(LeerRestriccionesHidro(anio), 0);
    LimpiarRestriccionesMaquina();
    RegistroRestriccionMaquina r;
    const int32_t p = PalierEjemplo(kPalierRestringido);
    ASSERT_GT(p, 0);
    r.Nombre = datosTermicos.ANTH(p).vista().substr(0, 8);
    r.Anio = anio;
    r.Codigo = "P";
    r.Valores.Llenar(kFactorPotenciaEjemplo);
    AplicarRestriccionMaquina(r, anio);
    textio::Rebobinar(kUnidadRpalier);
    int32_t error = 0;
    LeerRpalier(error, kUnidadRpalier, anio);
    ASSERT_EQ(error, 0);
    for (int32_t u = 1; u <= dimensiones.NTH; ++u) CopiaAnualPTHIMP(u) = datosTermicos.PTHIMP(u);
    ASSERT_EQ(LeerFdmimp(anio), 0);
    textio::Rebobinar(kUnidadVagua);
    LeerVagua();
    riesgoTermico = RiesgoTermico::Inicial();
    const int32_t nor = RegionEjemplo("NOR");
    ASSERT_GT(nor, 0);
    riesgoTermico.UmbralInferior(nor, 1) = kUmbralInferiorEjemplo;
    riesgoTermico.FraccionInferior(nor, 1) = kPerdidaInferiorEjemplo;
    riesgoTermico.UmbralSuperior(nor, 1) = 40.0f;
    riesgoTermico.FraccionSuperior(nor, 1) = 0.0f;
    for (int32_t u = 1; u <= dimensiones.NTH + datosRenovables.NEO; ++u) CopiaAnualXHEUSO(u) = datosTermicos.XHEUSO(u);
    textio::Cerrar(kUnidadTotales);
    ASSERT_EQ(textio::Abrir(kUnidadTotales, "report/C001rTOT_" + std::to_string(anio) + ".csv", "replace"), 0);
    FijarUnidadSerieTER(kUnidadTotales);
    if (UnidadLogAnual != 0) textio::Cerrar(UnidadLogAnual);
    UnidadLogAnual = AbrirArchivoEscritura("logs/VO_C001_" + std::to_string(anio) + ".log");
    ASSERT_GT(UnidadLogAnual, 0);
  }

  // The series' chronicles, as the main model sets them at the start of each series.
  static void IniciarSerie(int32_t serie) {
    CronicaActual = serie;
    const Dimensiones& d = dimensiones;
    CronicasActuales& c = cronicasActuales;
    c.JZZDM = d.JZZDM(serie);
    c.JZZTH = d.JZZTH(serie);
    c.JZZCN = d.JZZCN(serie);
    c.JZZGA = d.JZZGA(serie);
    c.JZZHY = d.JZZHY(serie);
    c.JZZCX = d.JZZCX(serie);
    c.JZZVI = d.JZZVI(serie);
    c.CronicaAporte = datosHidro.NZH > 0 ? (d.JZZAP(serie) - 1) % datosHidro.NZH + 1 : 0;
    c.JZKENT = parametrosCorrida.JZKENT;
  }

  // The main model puts XHEUSO back before every weekly preparation.
  static void PrepararSemanaComoModelo() {
    for (int32_t u = 1; u <= dimensiones.NTH + datosRenovables.NEO; ++u) datosTermicos.XHEUSO(u) = CopiaAnualXHEUSO(u);
    PrepararSemana();
  }
};

}  // namespace vorda::prueba
