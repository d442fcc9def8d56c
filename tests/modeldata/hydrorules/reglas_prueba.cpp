/*
 * Sets the stage for the hydro rule tests: a run directory with its log started, a small topology
 * numbered into datosHidro, and the rule texts written to disk and opened on their units. All of
 * this lives in globals, units and files, so SetUp has to come first. Reading the log ends it, so
 * that comes last.
 */
#include "reglas_prueba.h"

#include <filesystem>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/hidro.h"

namespace vorda::prueba {

namespace fs = std::filesystem;

void CasoReglas::SetUp() {
  EnDirectorioTemporal::SetUp();
  fs::create_directories("logs");
  int32_t st = 0;
  inicializarlogger(st);
  ASSERT_EQ(st, 0);
  NumeroPrograma = 5;  // the rules run inside the main model
}

void CasoReglas::ArmarHidro(const std::vector<SitioPrueba>& sitios) {
  auto& d = datosHidro;
  d.NSH = d.NSY = d.NHY = d.NSL = 0;
  for (const auto& s : sitios) {
    const int32_t i = ++d.NSH;
    d.ASH(i) = s.codigo;
    d.BSHSTO(i) = s.embalse ? 1 : 0;
    if (s.central.empty()) continue;
    const int32_t k = ++d.NSY;
    const int32_t p = ++d.NHY;
    d.AHY(p) = s.central;
    d.ISYHY(p) = k;
    d.ISHSY(k) = i;
    d.ISYSH(i) = k;
    d.IHYSY(1, k) = p;
    // A reservoir without a plant never gets here: it keeps BSHSTO = 1 but takes no storage
    // number, so NSL can be lower than the count of reservoir sites.
    if (!s.embalse) continue;
    const int32_t j = ++d.NSL;
    d.ISHSL(j) = i;
    d.ISLSH(i) = j;
    d.ISYSL(j) = k;
    d.ISLSY(k) = j;
  }
}

void CasoReglas::Archivos(const std::string& calqhy, const std::string& atechopba) {
  textio::Cerrar(kUnidadCalqhy);
  textio::Cerrar(kUnidadAtechopba);
  EscribirArchivo("calqhy", calqhy);
  EscribirArchivo("atechopba", atechopba);
  ASSERT_EQ(textio::Abrir(kUnidadCalqhy, "calqhy", "old"), 0);
  ASSERT_EQ(textio::Abrir(kUnidadAtechopba, "atechopba", "old"), 0);
}

std::vector<std::string> CasoReglas::Log() {
  finalizarlogger();
  return LineasArchivo("logs/log.log");
}

}  // namespace vorda::prueba
