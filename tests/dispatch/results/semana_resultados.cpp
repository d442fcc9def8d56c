/*
 * Builds a solved week by hand in the global records, so that code reading a week's results can be
 * tested without running a solve. Helpers append: they take the next 1-based number in a count
 * kept in the records or in this file, fill the entries under it, and put the numbers of new arcs
 * and rows in the index tables that lead back to their values. Order matters: IniciarSemana comes
 * first, because it resets the zone, block and reserve counts that later helpers rely on, and
 * paliers with their cuplas come before parks, whose numbers follow theirs.
 */
#include "dispatch/results/semana_resultados.h"

#include <cstdio>

#include "common/consola.h"
#include "common/textio/unidades.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/indices_lp.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/restricciones_hidro.h"
#include "records/sistema.h"
#include "records/termicos.h"
#include "solver/orimal.h"

namespace vorda::prueba {

namespace {

// Last number given to a row, an arc and a group. They are incremented before use, so numbering
// starts at 1 and 0 stays free to mean "no arc", as in IAIMP. Nothing here sets them back, so use
// the returned number instead of assuming one.
int32_t filas = 0, arcos = 0, grupos = 0;

// Pads to two digits: ('Z', 3) gives "Z03", while 100 gives "Z100". The buffer has room for the
// letter, any int32_t and the terminator.
std::string Codigo(char letra, int32_t n) {
  char c[16];
  std::snprintf(c, sizeof c, "%c%02d", letra, n);
  return c;
}

}  // namespace

void EnSemanaResultados::SetUp() {
  EnCorrida::SetUp();
  ASSERT_EQ(textio::Abrir(kUnidadLogAnual, "logs/VO_C001_2027.log", "replace"), 0);
  UnidadLogAnual = kUnidadLogAnual;
  NumeroPrograma = 5;
  parametrosCorrida.ModoPrograma = 1;
  SemanaActual = kSemana;
  CronicaActual = kCronica;
  AnioActual = kAnio;
  // The chronicles are 1 while the series is 2, so code that indexes by one in place of the other
  // reads a different element.
  cronicasActuales.JZZDM = 1;
  cronicasActuales.JZZGA = 1;
  cronicasActuales.JZZVI = 1;
}

std::vector<std::string> EnSemanaResultados::LogAnual() {
  textio::Cerrar(kUnidadLogAnual);
  return LineasArchivo("logs/VO_C001_2027.log");
}

void IniciarSemana(const std::vector<int32_t>& horas, int32_t zonas) {
  BloquesSemana& s = bloquesSemana;
  DatosDemanda& dd = datosDemanda;
  // The total is needed before the block loop, since each fraction divides by it: hours {100, 68}
  // give 168 and fractions of about 0.595 and 0.405.
  int32_t H = 0;
  for (int32_t h : horas) H += h;
  dd.NPO = static_cast<int32_t>(horas.size());
  dd.HorasPaso = H;
  dd.NRG = zonas;
  s.NumZonas = zonas;
  s.NumBloques = dd.NPO;
  s.NumLineas = 0;
  for (int32_t b = 1; b <= dd.NPO; ++b) {
    dd.NHE(b) = horas[b - 1];
    s.HorasBloque(b) = horas[b - 1];
    s.FraccionBloque(b) = static_cast<float>(horas[b - 1]) / static_cast<float>(H);
  }
  DatosSistema& ds = datosSistema;
  ds.NSS = zonas;
  for (int32_t z = 1; z <= zonas; ++z) ds.ASS(z) = Codigo('Z', z);
  ds.MERCADO = "MER";
  ds.NRES = 0;
  datosPardef.NDE = 0;
  datosPardef.NTS = 0;
  // Region 0 gets a zone as well, so a lookup with an unset region lands in zone 1.
  indicesRegion.ISSRG(0) = 1;
  for (int32_t r = 1; r <= zonas; ++r) {
    indicesRegion.ISSRG(r) = r;
    dd.ARG(r) = Codigo('R', r);
  }
}

void FijarDemanda(int32_t zona, const std::vector<float>& porBloque) {
  BloquesSemana& s = bloquesSemana;
  for (int32_t b = 1; b <= static_cast<int32_t>(porBloque.size()); ++b) {
    s.DemandaZona(b, zona) = porBloque[b - 1];
    // The total is summed afresh over the zones, not added to, so setting a zone twice replaces
    // its share: zones at 2 and 3 give 5, and changing the first to 4 gives 7.
    float total = 0.0f;
    for (int32_t z = 1; z <= s.NumZonas; ++z) total += s.DemandaZona(b, z);
    s.DemandaZona(b, 0) = total;
  }
}

void FijarReservas(const std::vector<std::string>& codigos, const std::vector<int32_t>& zonaDeSubsistema) {
  DatosSistema& ds = datosSistema;
  ds.NRES = static_cast<int32_t>(codigos.size());
  for (int32_t i = 1; i <= ds.NRES; ++i) ds.ARES(i) = codigos[i - 1];
  for (int32_t z = 1; z <= static_cast<int32_t>(zonaDeSubsistema.size()); ++z) ds.IRESSS(z) = zonaDeSubsistema[z - 1];
}

// A second call for the same zone and block adds another row and points IFZONA to it; the earlier
// row keeps its dual but is no longer indexed.
void FijarDual(int32_t zona, int32_t bloque, double dual) {
  const int32_t f = ++filas;
  indicesProblemaLP.IFZONA(zona, bloque) = f;
  problemaLP.KSR(f) = dual;
  controlOrimal.NT = f;
}

// The caller must store the returned number in an index table, otherwise the value cannot be found
// from its machine, cupla or lake.
int32_t Arco(float valor, int32_t estado, float cota) {
  const int32_t a = ++arcos;
  problemaLP.XRP(a) = valor;
  problemaLP.IETARP(a) = estado;
  problemaLP.BSUP(a) = cota;
  controlOrimal.NBGH = controlOrimal.NBGHPR = a;
  return a;
}

int32_t Grupo(float valor, float cota) {
  const int32_t g = ++grupos;
  problemaLP.XS0(g) = valor;
  problemaLP.PMGROU(g) = cota;
  controlOrimal.NBGT = controlOrimal.NBGTPR = g;
  return g;
}

namespace {

void ArcosMaquina(int32_t m, int32_t region, float rth, float xthaux, int32_t tipo, const std::vector<float>& bloques,
                  float base) {
  DatosTermicos& t = datosTermicos;
  IndicesProblemaLP& I = indicesProblemaLP;
  indicesRegion.IRGMAQ(m) = region;
  t.RTH(m) = rth;
  t.XTHAUX(m) = xthaux;
  t.ITTH(m) = tipo;
  t.XHEUSO(m) = 1.0f;
  for (int32_t b = 1; b <= static_cast<int32_t>(bloques.size()); ++b) I.IABLQ(m, b) = Arco(bloques[b - 1]);
  // A negative base makes no arc and leaves index 0; a base of 0 still makes an arc, with value 0.
  I.IAIMP(m) = base >= 0.0f ? Arco(base) : 0;
}

}  // namespace

int32_t AgregarMaquina(int32_t region, float rth, float xthaux, int32_t tipo, const std::vector<float>& bloques,
                       float base) {
  // Parks are numbered from NTH + 1, so a palier added after one would take its number: with two
  // paliers and a park at 3, the next palier would be 3 too.
  const int32_t m = ++dimensiones.NTH;
  datosTermicos.ANTH(m) = Codigo('T', m);
  ArcosMaquina(m, region, rth, xthaux, tipo, bloques, base);
  return m;
}

int32_t AgregarParque(int32_t region, int32_t tipo, const std::vector<float>& bloques, int32_t combustible,
                      float valorCupla) {
  const int32_t k = ++datosRenovables.NEO;
  const int32_t m = dimensiones.NTH + k;
  datosTermicos.ANTH(m) = Codigo('E', k);
  ArcosMaquina(m, region, 1.0f, 0.0f, tipo, bloques, -1.0f);
  // Park cuplas follow the NTC ordinary ones: with NTC at 4 the first park gets 5, which a later
  // AgregarCupla would reuse.
  const int32_t n = dimensiones.NTC + ++dimensiones.NPARKMAQ;
  datosTermicos.IPCUP(n) = m;
  datosTermicos.ICBCUP(n) = combustible;
  indicesProblemaLP.IACUP(n) = Arco(valorCupla);
  return m;
}

int32_t AgregarCombustible(const std::string& codigo, int32_t tipo, float wpci, int32_t grupo) {
  DatosTermicos& t = datosTermicos;
  const int32_t k = ++dimensiones.NCB;
  t.ACB(k) = codigo;
  t.ITCB(k) = tipo;
  t.WPCI(k) = wpci;
  t.ILCB(k) = grupo;
  return k;
}

int32_t AgregarCupla(int32_t maquina, int32_t combustible, float valor) {
  const int32_t n = ++dimensiones.NTC;
  datosTermicos.IPCUP(n) = maquina;
  datosTermicos.ICBCUP(n) = combustible;
  indicesProblemaLP.IACUP(n) = Arco(valor);
  return n;
}

int32_t AgregarCentral(int32_t region, float coeficiente, float perdida, bool bombeo) {
  DatosHidro& h = datosHidro;
  const int32_t p = ++h.NHY;
  h.AHY(p) = Codigo('H', p);
  h.AHYTYP(p) = "EMB";
  // Each plant is its own system, so p also indexes the system arrays; the zeros below mean no
  // lake until ConectarLago sets one.
  h.ISYHY(p) = p;
  h.ISHSY(p) = 0;
  h.ISLSY(p) = 0;
  h.ITYHY(p) = bombeo ? 3 : 2;
  h.XHYARG(p) = 1.0f;
  h.XPEHY(p) = perdida;
  CoeficienteSemanal(p) = coeficiente;
  indicesRegion.IRGHY(p) = region;
  return p;
}

void HacerLago(int32_t central) {
  DatosHidro& h = datosHidro;
  // The link is kept both ways, from list position to plant and back, and both must agree.
  h.IHYHL(++h.NHL) = central;
  h.IHLHY(central) = h.NHL;
}

void HacerPasada(int32_t central, float poi) {
  DatosHidro& h = datosHidro;
  h.IHYHS(++h.NHS) = central;
  // Stored by position in the list, not by plant number: if plant 4 is the first one listed, its
  // value is at 1.
  h.XHSPOI(h.NHS) = poi;
  h.IHSHY(central) = h.NHS;
}

void HacerOtra(int32_t central) {
  DatosHidro& h = datosHidro;
  h.IHYHF(++h.NHF) = central;
  h.IHFHY(central) = h.NHF;
}

int32_t AgregarLago(const std::string& codigo, const std::vector<float>& anchos, const std::vector<float>& valores) {
  DatosHidro& h = datosHidro;
  const int32_t k = ++h.NSL;
  // The lakes' sites follow the plants' systems, so that a plant's system is never a lake's site.
  const int32_t sitio = 20 + k;
  // Lake 1 takes site 21, so sites and plant systems stay apart for up to 20 plants. NSH rises to
  // the highest site in use.
  h.NSH = sitio;
  h.ASH(sitio) = codigo;
  h.ISLSH(sitio) = k;
  h.ISHSL(k) = sitio;
  bloquesSemana.NumTramosAgua(k) = static_cast<int32_t>(anchos.size());
  // One value is read for each width, so valores must be at least as long as anchos.
  for (int32_t i = 1; i <= static_cast<int32_t>(anchos.size()); ++i) {
    bloquesSemana.AnchoTramoAgua(i, k) = anchos[i - 1];
    indicesProblemaLP.IATRA(k, i) = Arco(valores[i - 1]);
  }
  return k;
}

void ConectarLago(int32_t central, int32_t lago) {
  DatosHidro& h = datosHidro;
  // The lake hangs on the plant's system, so both must exist already: plant 2 with lake 1 gives
  // ISHSY(2) = 21 and ISLSY(2) = 1.
  const int32_t sy = h.ISYHY(central);
  h.ISHSY(sy) = h.ISHSL(lago);
  h.ISLSY(sy) = lago;
}

}  // namespace vorda::prueba
