/*
 * Builds a test week by writing directly into the global records. IniciarSemana comes first, since
 * it sets the block, zone and region counts that later calls build on. The Agregar functions raise
 * a counter, fill the 1-based slot it gives and return that slot, which callers pass on to link
 * cuplas to paliers or plants to systems. The Hacer functions then give an added plant its type.
 * SemanaCompleta chains all of these into one week, and Coeficientes reads the assembled problem
 * back.
 */
#include "dispatch/lp/semana_prueba.h"

#include <algorithm>
#include <cstdio>

#include "common/consola.h"
#include "solver/orimal.h"
#include "records/bloques_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/factores_lineas.h"
#include "records/hidro.h"
#include "records/modelo_principal.h"
#include "records/renovables.h"
#include "records/restricciones_hidro.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/problema_prueba.h"

namespace vorda::prueba {

// Sums the hours before filling the blocks, because each fraction divides by the total: {100, 68}
// gives H = 168 and fractions of about 0.595 and 0.405. The counters of units, fuels, lines and
// plants are left alone here, so the Agregar functions count on from whatever those hold.
void IniciarSemana(const std::vector<int32_t>& horas, int32_t zonas) {
  BloquesSemana& s = bloquesSemana;
  int32_t H = 0;
  for (int32_t h : horas) H += h;
  datosDemanda.NPO = static_cast<int32_t>(horas.size());
  datosDemanda.HorasPaso = H;
  datosDemanda.NRG = zonas;
  s.NumZonas = zonas;
  s.NumBloques = static_cast<int32_t>(horas.size());
  s.NumLineas = 0;
  for (int32_t b = 1; b <= s.NumBloques; ++b) {
    s.HorasBloque(b) = horas[b - 1];
    s.FraccionBloque(b) = static_cast<float>(horas[b - 1]) / static_cast<float>(H);
  }
  DatosSistema& ds = datosSistema;
  ds.NSS = zonas;
  for (int32_t z = 1; z <= zonas; ++z) {
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "Z%02d", z);
    ds.ASS(z) = codigo;
  }
  // Only a starting value: a later FijarDeficit call replaces both the tranche count and the
  // tranches.
  FijarDeficit({1.0f}, {kCTOP});
  datosPardef.NTS = 0;
  indicesRegion.ISSRG(0) = 1;
  // Regions 1 to zonas match the zones one to one; AgregarRegion numbers its regions after these.
  for (int32_t r = 1; r <= zonas; ++r) indicesRegion.ISSRG(r) = r;
  SemanaActual = kSemana;
  CronicaActual = kCronica;
  AnioActual = kAnio;
  cronicasActuales.JZZCX = 1;
  // What the yearly load leaves where its files give nothing.
  for (int32_t k = 1; k <= 15; ++k)
    for (int32_t w = 1; w <= 52; ++w) tablaTrcont.XTRCONT(0, k, w) = 900000.0f;
  datosInterconexion.PIMBLQ.Llenar(1.0e16f);
  datosInterconexion.PEXBLQ.Llenar(1.0e16f);
  factoresLineas.FactorLineaDirecto.Llenar(1.0f);
  factoresLineas.FactorLineaInverso.Llenar(1.0f);
  tablaInter.XINTTH.Llenar(-1.0f);
  tablaInter.XINTHY.Llenar(-1.0f);
  NumeroPrograma = 5;
  parametrosCorrida.ModoPrograma = 1;
  FijarLimites();
}

// The total is summed again over all zones instead of being added to, so setting a zone twice
// replaces its demand. With 0.50 in zone 1 and 0.20 in zone 2, block 1 of zone 0 ends at 0.70.
// NumZonas must already be set, and blocks beyond the vector keep their values.
void FijarDemanda(int32_t zona, const std::vector<float>& porBloque) {
  BloquesSemana& s = bloquesSemana;
  for (int32_t b = 1; b <= static_cast<int32_t>(porBloque.size()); ++b) {
    s.DemandaZona(b, zona) = porBloque[b - 1];
    float total = 0.0f;
    for (int32_t z = 1; z <= s.NumZonas; ++z) total += s.DemandaZona(b, z);
    s.DemandaZona(b, 0) = total;
  }
}

// Both vectors are read with the same index, so costes needs at least as many entries as tamanos,
// and tamanos must not be empty because the last tranche is written after the loop.
void FijarDeficit(const std::vector<float>& tamanos, const std::vector<float>& costes) {
  DatosPardef& p = datosPardef;
  p.NDE = static_cast<int32_t>(tamanos.size());
  for (int32_t d = 1; d <= p.NDE; ++d) {
    p.XDE(d) = tamanos[d - 1];
    p.KDEA(d) = costes[d - 1];
  }
  p.XDE(p.NDE) = 1.001f;
}

int32_t AgregarRegion(int32_t zona) {
  // NRG starts at the number of zones, so in a two-zone week the first added region is 3, whatever
  // zone it lies in.
  const int32_t r = ++datosDemanda.NRG;
  indicesRegion.ISSRG(r) = zona;
  return r;
}

int32_t AgregarCombustible(const std::string& codigo, int32_t tipo, float energia) {
  const int32_t f = ++dimensiones.NCB;
  datosTermicos.ACB(f) = codigo;
  datosTermicos.ITCB(f) = tipo;
  bloquesSemana.EnergiaCombustible(f) = energia;
  return f;
}

int32_t AgregarPalier(int32_t region, float potencia, float rth, float pthimp, float xheuso, float xthaux) {
  DatosTermicos& d = datosTermicos;
  const int32_t u = ++dimensiones.NTH;
  d.RTH(u) = rth;
  d.PTHIMP(u) = pthimp;
  d.XHEUSO(u) = xheuso;
  d.XTHAUX(u) = xthaux;
  indicesRegion.IRGMAQ(u) = region;
  estadoUnidadesSemana.PotenciaDisponible(u) = potencia;
  return u;
}

// The palier must exist with its region set, since the regional count below is found through it.
// The cost is written for kSemana only.
int32_t AgregarCupla(int32_t palier, int32_t combustible, float coste) {
  DatosTermicos& d = datosTermicos;
  const int32_t m = ++dimensiones.NTC;
  d.IPCUP(m) = palier;
  d.ICBCUP(m) = combustible;
  d.XCUP1M(m, kSemana) = coste;
  ++d.NCUPCB(combustible);
  // A palier whose region is 0 or less adds to no regional count.
  if (indicesRegion.IRGMAQ(palier) > 0) ++indicesRegion.NTCRG(indicesRegion.IRGMAQ(palier));
  return m;
}

int32_t AgregarParque(int32_t region, float incerti, const std::vector<float>& potencias) {
  DatosTermicos& d = datosTermicos;
  DatosRenovables& r = datosRenovables;
  static int32_t combustibleParques = 0;
  if (combustibleParques == 0) combustibleParques = AgregarCombustible("UEO", 0, 0.0f);
  const int32_t k = ++r.NEO;
  // Parks are numbered behind the paliers without raising NTH. With three paliers the first park
  // is unit 4; a palier added afterwards would also get 4 and overwrite it.
  const int32_t u = dimensiones.NTH + k;
  d.KEOTH(u) = k;
  d.RTH(u) = 1.0f;
  d.XHEUSO(u) = 1.0f;
  d.XTHAUX(u) = 0.0f;
  d.PTHIMP(u) = 0.0f;
  indicesRegion.IRGMAQ(u) = region;
  r.INCERTI(k) = incerti;
  float mayor = 0.0f;
  for (int32_t b = 1; b <= static_cast<int32_t>(potencias.size()); ++b) {
    PotenciaParqueBloque(b, k) = potencias[b - 1];
    mayor = std::max(mayor, potencias[b - 1]);
  }
  // The unit's available power is its best block: {0.05, 0.03} gives 0.05.
  estadoUnidadesSemana.PotenciaDisponible(u) = mayor;
  // Park cuplas follow the ordinary ones in the same way, and NTC stays unchanged. After four
  // ordinary cuplas the first park's is number 5, which a later AgregarCupla would reuse.
  const int32_t m = dimensiones.NTC + ++dimensiones.NPARKMAQ;
  d.IPCUP(m) = u;
  d.ICBCUP(m) = combustibleParques;
  d.XCUP1M(m, kSemana) = 0.0f;
  return u;
}

int32_t AgregarInterconexion(const Interconexion& x) {
  DatosInterconexion& d = datosInterconexion;
  const int32_t k = ++d.NCX;
  indicesRegion.IRGCX(k) = x.region;
  d.PCXMAX(k) = x.capacidad;
  d.PIMMXC(k) = x.pimmxc;
  d.PEXMXC(k) = x.pexmxc;
  d.PIMSEM(kSemana, k, 1) = x.importacion;
  d.PEXSEM(kSemana, k, 1) = x.exportacion;
  d.KIMC(k) = x.kimc;
  d.KIMS(k) = x.kims;
  d.KEXC(k) = x.kexc;
  d.KEXS(k) = x.kexs;
  return k;
}

int32_t AgregarLinea(int32_t origen, int32_t fin, float plimax, float xpeli) {
  DatosSistema& ds = datosSistema;
  const int32_t l = ++ds.NLI;
  // Keeps the week's line count in step with NLI, as IniciarSemana sets only NumLineas to zero.
  bloquesSemana.NumLineas = ds.NLI;
  indicesRegion.ISSDLI(l) = origen;
  indicesRegion.ISSFLI(l) = fin;
  ds.PLIMAX(l) = plimax;
  ds.XPELI(l) = xpeli;
  return l;
}

// NSYVA and NHYVA hold running end positions, not counts per valley, so a new valley starts at the
// previous one's ends and is empty. If valley 1 ends at system position 3, valley 2's first system
// takes position 4. Fill each valley before adding the next.
int32_t AgregarValle() {
  DatosHidro& h = datosHidro;
  const int32_t v = ++h.NVA;
  h.NSYVA(v) = v > 1 ? h.NSYVA(v - 1) : 0;
  h.NHYVA(v) = v > 1 ? h.NHYVA(v - 1) : 0;
  return v;
}

int32_t AgregarSistema(float agua) {
  DatosHidro& h = datosHidro;
  const int32_t s = ++h.NSY;
  // The system joins the latest valley, whose end position moves forward by one; AgregarValle must
  // have been called before.
  h.ISYORD(++h.NSYVA(h.NVA)) = s;
  h.IVASY(s) = h.NVA;
  bloquesSemana.AguaSemana(s) = agua;
  return s;
}

int32_t AgregarEmbalse(int32_t sistema, const std::vector<std::pair<float, float>>& tramos) {
  DatosHidro& h = datosHidro;
  BloquesSemana& s = bloquesSemana;
  const int32_t j = ++h.NSL;
  // Links the system to its reservoir number, which counts reservoirs and can differ from the
  // system number.
  h.ISLSY(sistema) = j;
  s.NumTramosAgua(j) = static_cast<int32_t>(tramos.size());
  for (int32_t i = 1; i <= s.NumTramosAgua(j); ++i) {
    s.AnchoTramoAgua(i, j) = tramos[i - 1].first;
    s.ValorTramoAgua(i, j) = tramos[i - 1].second;
  }
  return j;
}

int32_t AgregarCentral(const Central& c) {
  DatosHidro& h = datosHidro;
  const int32_t e = ++h.NHY;
  h.IHYORD(++h.NHYVA(h.NVA)) = e;
  h.ISYHY(e) = c.sistema;
  h.ISYAVHY(e) = c.abajo;
  h.ISYINFHY(e) = c.vertido;
  h.IVAHY(e) = h.NVA;
  indicesRegion.IRGHY(e) = c.region;
  CoeficienteSemanal(e) = c.coeficiente;
  h.XHYARG(e) = 1.0f;
  h.XPEHY(e) = c.perdida;
  h.PHYBAS(e) = c.base;
  bloquesSemana.CaudalMaximoCentral(e) = c.maximo;
  // Zero means no plant yet, so the first plant added to a system keeps this entry and later ones
  // leave it unchanged.
  if (h.IHYSY(1, c.sistema) == 0) h.IHYSY(1, c.sistema) = e;
  return e;
}

void HacerOtra(int32_t central) {
  datosHidro.IHFHY(central) = ++datosHidro.NHF;
  datosHidro.ITYHY(central) = 0;
}

void HacerPasada(int32_t central, float poi) {
  DatosHidro& h = datosHidro;
  h.IHSHY(central) = ++h.NHS;
  h.XHSPOI(h.NHS) = poi;
  h.ITYHY(central) = 1;
}

// Limits and flows are stored under the controlled-plant number c, not the plant number. The
// return value is that c, so it can't stand in for the index AgregarCentral gave.
int32_t HacerControlada(int32_t central, int32_t clase, int32_t tipoLimite, float qmin, float qmax) {
  DatosHidro& h = datosHidro;
  const int32_t c = ++h.NHL;
  h.IHLHY(central) = c;
  h.ITYHY(central) = clase;
  indicadorVolcadoLP.TipoLimiteCaudal(c) = static_cast<int16_t>(tipoLimite);
  bloquesSemana.CaudalMinimoSemana(c) = qmin;
  bloquesSemana.CaudalMaximoSemana(c) = qmax;
  return c;
}

void SemanaCompleta() {
  IniciarSemana({100, 68}, 2);
  FijarDemanda(1, {0.50f, 0.30f});
  FijarDemanda(2, {0.20f, 0.10f});
  FijarDeficit({0.05f, 1.0f}, {0.5f, kCTOP});
  datosPardef.NTS = 1;
  datosPardef.XTSMAX(1) = 0.03f;
  datosPardef.KTSA(1) = 0.3f;
  // Becomes region 3, a second region in zone 1 beside region 1.
  const int32_t r3 = AgregarRegion(1);

  const int32_t gas = AgregarCombustible("GNA", 1, 30.0f);
  const int32_t carbon = AgregarCombustible("CAR", 2, 100.0f);
  const int32_t diesel = AgregarCombustible("DO", 0, 0.0f);
  const int32_t u1 = AgregarPalier(1, 0.2f, 2.0f, 0.05f, 0.6f, 0.02f);
  AgregarCupla(u1, gas, 0.04f);
  AgregarCupla(u1, diesel, 0.09f);
  const int32_t u2 = AgregarPalier(2, 0.15f, 2.5f);
  AgregarCupla(u2, carbon, 0.03f);
  const int32_t u3 = AgregarPalier(r3, 0.1f, 3.0f);
  AgregarCupla(u3, diesel, 0.12f);
  // Comes after the last palier and cupla, because the park's unit and cupla numbers are offsets
  // from their final counts.
  AgregarParque(2, 0.1f, {0.05f, 0.03f});
  tablaInter.XINTTH(u2, kSemana) = 0.01f;

  Interconexion x;
  x.region = 1;
  x.capacidad = 0.3f;
  x.pimmxc = 0.15f;
  x.pexmxc = 0.1f;
  x.importacion = 0.25f;
  x.exportacion = 0.2f;
  x.kimc = 0.15f;
  x.kims = 0.22f;
  x.kexc = 0.045f;
  x.kexs = 0.035f;
  AgregarInterconexion(x);
  AgregarLinea(1, 2, 0.3f, 0.02f);
  for (int32_t z = 1; z <= 2; ++z)
    for (int32_t d = 1; d <= 2; ++d) tablaXtrmax.XTRLIM(1, kSemana, z, d) = 1.0f;
  bloquesSemana.RequerimientoRegional(1, r3) = 5.0f;
  bloquesSemana.RequerimientoRegional(2, r3) = 2.0f;

  AgregarValle();
  const int32_t s1 = AgregarSistema(500.0f);
  const int32_t s2 = AgregarSistema(20.0f);
  const int32_t s3 = AgregarSistema(5.0f);
  AgregarEmbalse(s1, {{100.0f, 0.3f}, {200.0f, 0.1f}});
  Central c;
  // The first plant draws from s1 and sends both turbined and spilled water to s2, where the
  // second plant takes it.
  c.sistema = s1;
  c.abajo = s2;
  c.vertido = s2;
  c.region = 1;
  c.coeficiente = 0.3f;
  c.perdida = 0.01f;
  c.base = 0.05f;
  c.maximo = 0.5f;
  HacerControlada(AgregarCentral(c), 2, 3, 0.1f, 0.4f);
  // Starting again from the defaults keeps the first plant's outlets, loss and base from carrying
  // over into the next one.
  c = Central{};
  c.sistema = s2;
  c.region = 2;
  c.coeficiente = 0.1f;
  c.base = 0.02f;
  c.maximo = 0.2f;
  HacerPasada(AgregarCentral(c), 0.3f);
  c = Central{};
  c.sistema = s3;
  c.region = 2;
  c.coeficiente = 0.2f;
  c.maximo = 0.05f;
  HacerOtra(AgregarCentral(c));
}

// Scans the whole coefficient list, so the arc's entries need not be adjacent. Repeated rows come
// back as separate pairs, not summed, and an arc without entries gives an empty vector.
std::vector<std::pair<int32_t, float>> Coeficientes(int32_t arco) {
  std::vector<std::pair<int32_t, float>> c;
  for (int32_t i = 1; i <= controlOrimal.NBSUP; ++i)
    if (problemaLP.ICSUP(i) == arco) c.push_back({problemaLP.ILSUP(i), problemaLP.COSUP(i)});
  return c;
}

}  // namespace vorda::prueba
