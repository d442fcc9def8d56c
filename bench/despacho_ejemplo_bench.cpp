// The weekly dispatch on the example case's first week (2027, series 1), prepared as the main
// model prepares it: whole calls with and without the commitment stages, a loading, a solve.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "common/archivos.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/unidades.h"
#include "despacho_banco.h"
#include "dispatch/prepare/preparar_semana.h"
#include "dispatch/prepare/serie_ter.h"
#include "entries/drivers.h"
#include "modeldata/carga_anual.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/reservoirs/entradas_anuales.h"
#include "records/corrida.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/termicos.h"
#include "records/unidades_internos.h"

namespace {

using namespace vorda;
namespace fs = std::filesystem;

// The case copied to a fresh directory, the generators run, the year loaded in the main model's
// order and week 1 of series 1 prepared; false when a step fails.
bool PrepararCaso() {
  // The call also makes the new directory the current one, so the relative names opened below
  // resolve inside the copied case.
  const std::string dir = banco::DirectorioDeTrabajo("despacho-ejemplo");
  if (dir.empty()) return false;
  fs::copy(std::string(VORDA_SOURCE_DIR) + "/examples/basic", dir, fs::copy_options::recursive);
  // Starting from -1 means an initialisation that leaves st untouched counts as a failure.
  int32_t st = -1;
  inicializarlogger(st);
  if (st != 0) return false;
  const ProgramasCadena c = CadenaDelSistema();
  // Each pair is a program and the number it receives. They run in this order, and a null program
  // or a nonzero result ends the preparation at once. The loop passes the address of a copy,
  // because the table is const.
  const std::pair<Programa, int32_t> pasos[] = {{c.GENDM, 2}, {c.GENGAS, 1}, {c.GENHY, 3}, {c.GENTH, 4}, {c.GENEO, 7}};
  for (const auto& [programa, numero] : pasos) {
    int32_t n = numero, caso = 1;
    if (programa == nullptr || programa(&n, &caso) != 0) return false;
  }
  CerrarUnidades();

  NumeroPrograma = 5;
  parametrosCorrida.ModoPrograma = 1;
  // The chain stops at the first nonzero result, so each read runs only after the openings placed
  // before it. The parameters read last supply JTEDEB and JZKENT below.
  if (textio::Abrir(kUnidadCalqhy, "calqhy", "old") != 0 || textio::Abrir(kUnidadAtechopba, "atechopba", "old") != 0 ||
      LeerRestriccionesHidro(0) != 0 || textio::Abrir(90, "pvorda", "old") != 0 || LeerParametrosCorrida() != 0)
    return false;
  UnidadesInternos& u = unidadesInternos;
  u.gendm = AbrirArchivoLectura("internos\\gendm");
  u.genhy = AbrirArchivoLectura("internos\\genhy");
  u.genth = AbrirArchivoLectura("internos\\genth");
  u.geneo = AbrirArchivoLectura("internos\\geneo");
  u.gengas = AbrirArchivoLectura("internos\\gengas");
  const std::pair<int32_t, const char*> fijas[] = {
      {67, "qapprv"}, {75, "scnap"}, {81, "pexmax"}, {82, "pimmax"}, {83, "pcxmaxipo"}, {84, "xtrmax"},
      {49, "FACT"},   {85, "trcont"}, {109, "inter"}, {kUnidadVagua, "vagua"}, {kUnidadRpalier, "rpalier"},
      {kUnidadXlin, "xlin"}};
  for (const auto& [unidad, nombre] : fijas)
    if (textio::Abrir(unidad, nombre, "old") != 0) return false;

  int32_t anio = 2027;
  if (IniciarSerieTER("001", dimensiones.NTH) != 0) return false;
  AnioActual = anio;
  SemanaInicial = parametrosCorrida.JTEDEB;
  if (CargarDatosAnuales(anio) != 0) return false;
  LeerXlin(anio);
  if (LeerRestriccionesHidro(anio) != 0) return false;
  LimpiarRestriccionesMaquina();
  int32_t error = 0;
  LeerRpalier(error, kUnidadRpalier, anio);
  if (error != 0) return false;
  // The copy captures PTHIMP after LeerRpalier and before LeerFdmimp; moving it across either call
  // could store a different state.
  for (int32_t p = 1; p <= dimensiones.NTH; ++p) CopiaAnualPTHIMP(p) = datosTermicos.PTHIMP(p);
  if (LeerFdmimp(anio) != 0) return false;
  LeerVagua();
  riesgoTermico = RiesgoTermico::Inicial();
  // Unlike the PTHIMP copy, this one runs past NTH by NEO entries, so the renewable units are
  // covered too.
  for (int32_t p = 1; p <= dimensiones.NTH + datosRenovables.NEO; ++p) CopiaAnualXHEUSO(p) = datosTermicos.XHEUSO(p);

  CronicaActual = 1;
  const Dimensiones& d = dimensiones;
  CronicasActuales& cr = cronicasActuales;
  // Index 1 in these tables is the series set in CronicaActual; the two must change together,
  // along with the "001" given to IniciarSerieTER.
  cr.JZZDM = d.JZZDM(1);
  cr.JZZTH = d.JZZTH(1);
  cr.JZZCN = d.JZZCN(1);
  cr.JZZGA = d.JZZGA(1);
  cr.JZZHY = d.JZZHY(1);
  cr.JZZCX = d.JZZCX(1);
  cr.JZZVI = d.JZZVI(1);
  // Wraps the series number into 1..NZH: with NZH = 40, 40 stays 40 and 43 becomes 3. The test on
  // NZH also avoids a remainder by zero.
  cr.CronicaAporte = datosHidro.NZH > 0 ? (d.JZZAP(1) - 1) % datosHidro.NZH + 1 : 0;
  cr.JZKENT = parametrosCorrida.JZKENT;
  SemanaActual = SemanaInicial;
  // Comes last, once year, series and week are set. Semana takes its snapshot of the units right
  // after this function returns.
  PrepararSemana();
  return true;
}

using namespace vorda::banco;
// Registration does not prepare anything: the first of these benchmarks to run calls PrepararCaso,
// and the others reuse its result, including a failure, which skips them all.
VORDA_BENCH_DESPACHO(PrepararCaso);

}  // namespace
