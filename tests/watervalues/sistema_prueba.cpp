/*
 * Fills the global records with small hydro systems, so that tests can run the water-value
 * routines without input files. SetUp moves to a temporary directory, starts the log and stores
 * defaults that later expectations count on. The builders then write sites, points, lakes and
 * plants at the index given and raise the counts to match, while valleys are appended in call
 * order. The grid is built from those records, so it comes after them.
 */
#include "watervalues/sistema_prueba.h"

#include <filesystem>

#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/unidades.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/orimal.h"
#include "records/sistema.h"
#include "records/grilla_estados.h"
#include "support/corrida.h"
#include "watervalues/grilla_tavir.h"

namespace vorda::prueba {

void SistemaTavir::SetUp() {
  EnDirectorioTemporal::SetUp();
  // The path is relative, so the directory change above has to come first.
  std::filesystem::create_directories("logs");
  int32_t st = -1;
  inicializarlogger(st);
  ASSERT_EQ(st, 0);
  NumeroPrograma = 6;
  FijarLimitesOrimal();
  dimensiones.NDM = 20;
  datosDemanda.HorasPaso = 168;
  datosPardef.NDE = 1;
  // This deficit cost is behind the 100 x 10 earned by a plant's minimum arc.
  datosPardef.KDEA(1) = 100.0f;
  datosHidro.JANDZH = 1950;
  parametrosCorrida.JANDEB = 2027;
  parametrosCorrida.JANFIN = 2028;
  AnioActual = 2028;
  Horizonte(1, 1);
  CurvaLineal();
  Clases({1.0}, {1});
}

void SistemaTavir::Sitio(int32_t s, const char* codigo, int32_t nsk) {
  DatosHidro& h = datosHidro;
  h.ASH(s) = codigo;
  h.NSK(s) = nsk;
  h.ISHAP(s) = s;
  if (s > h.NSH) h.NSH = s;
}

void SistemaTavir::Punto(int32_t i, int32_t sitio, int32_t lago, int32_t abajo) {
  DatosHidro& h = datosHidro;
  h.ISHSY(i) = sitio;
  h.ISLSY(i) = lago;
  h.ISYINFSY(i) = abajo;
  if (i > h.NSY) h.NSY = i;
}

void SistemaTavir::Lago(int32_t l, int32_t sitio, float volumenMaximo) {
  DatosHidro& h = datosHidro;
  h.ISHSL(l) = sitio;
  h.VSHSL(l) = volumenMaximo;
  if (l > h.NSL) h.NSL = l;
}

void SistemaTavir::Planta(int32_t p, const Central& c) {
  DatosHidro& h = datosHidro;
  h.AHY(p) = c.codigo;
  h.AHYTYP(p) = "EMB";
  h.ISYHY(p) = c.toma;
  // The intake point has one slot for its plant, so a second plant on the same point would replace
  // the first.
  h.IHYSY(1, c.toma) = p;
  h.ISYAVHY(p) = c.turbinado;
  h.ISYINFHY(p) = c.vertido;
  h.PHYMAX(p) = c.caudalMaximo;
  h.PHYBAS(p) = c.caudalMinimo;
  h.ZHY(p) = c.zhy;
  h.ITYHY(p) = c.tipo;
  // Far above any plant maximum used with it, so that PHYMAX is what binds unless a test lowers
  // these two.
  h.PTU(p) = 1000.0f;
  h.QTUMAX(p) = 1000.0f;
  h.XHYARG(p) = 1.0f;
  h.XPEHY(p) = 0.0f;
  for (int32_t k = 1; k <= 52; ++k) h.XNTUDI(k, p, 0) = 1.0f;
  if (p > h.NHY) h.NHY = p;
}

void SistemaTavir::Valle(const std::vector<int32_t>& puntos, const std::vector<int32_t>& centrales, int32_t grupo) {
  DatosHidro& h = datosHidro;
  const int32_t v = ++h.NVA;
  // NSYVA and NHYVA hold the last position of each valley in the shared lists, and a new valley
  // continues where the previous one ended: {1, 2} then {3} give 2 and 3.
  int32_t np = v > 1 ? h.NSYVA(v - 1) : 0, nc = v > 1 ? h.NHYVA(v - 1) : 0;
  for (int32_t i : puntos) h.ISYORD(++np) = i;
  for (int32_t p : centrales) h.IHYORD(++nc) = p;
  h.NSYVA(v) = np;
  h.NHYVA(v) = nc;
  h.IVOVA(v) = grupo;
  if (grupo != 0) {
    h.IVAVO(grupo) = v;
    if (grupo > h.NVO) h.NVO = grupo;
  }
}

void SistemaTavir::Aporte(int32_t s, int32_t k, int32_t z, float q) { datosHidro.QAP(k, s, z) = q; }

void SistemaTavir::Horizonte(int32_t pasos, int32_t cronicas) {
  dimensiones.NTE = pasos;
  SemanaInicial = 1;
  SemanaFinal = pasos;
  datosHidro.NZH = cronicas;
}

void SistemaTavir::CurvaLineal(float energia) {
  for (int32_t k = 1; k <= 52; ++k) {
    curvaCostoTermico.EnergiaTramo(k) = energia;
    for (int32_t g = 1; g <= 20; ++g) curvaCostoTermico.CostoTramo(k, g) = static_cast<float>(g);
  }
}

void SistemaTavir::Clases(const std::vector<double>& fracciones, const std::vector<int32_t>& cronicas) {
  dimensiones.NCL = static_cast<int32_t>(fracciones.size());
  // Both vectors are walked by the size of the first, so `cronicas` needs at least as many
  // entries.
  for (std::size_t c = 0; c < fracciones.size(); ++c) {
    dimensiones.FCL(static_cast<int32_t>(c) + 1) = fracciones[c];
    CronicasPorClase(static_cast<int32_t>(c) + 1) = cronicas[c];
  }
}

void SistemaTavir::ValleUnLago() {
  Sitio(1, "LAG", 2);
  Punto(1, 1, 1);
  Lago(1, 1, 20.0f);
  Planta(1, {"CEN", 1});
  Valle({1}, {1}, 1);
  // A failed assertion only leaves this function, before the values are filled.
  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  // Step 0 is filled too. The falls of 25 and 11 over 10 hm3 give water values of 2.5 and 1.1.
  for (int32_t k = 0; k <= 52; ++k) {
    valoresBellman.V(k, 1) = 36.0f;
    valoresBellman.V(k, 2) = 11.0f;
    valoresBellman.V(k, 3) = 0.0f;
  }
}

std::string SistemaTavir::Salida(const std::function<void()>& f) {
  testing::internal::CaptureStdout();
  f();
  return testing::internal::GetCapturedStdout();
}

std::string SistemaTavir::RegistroLog() {
  std::string s;
  // The line ends are put back so that a message of several lines can be searched as one text.
  for (const auto& l : LineasLog()) s += l + "\n";
  return s;
}

}  // namespace vorda::prueba
