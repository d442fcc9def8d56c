/*
 * Loads the weekly series per code and chronicle of three input units, and turns the inflows of
 * "FIC" plants into flows. The readers reject chronicles outside 1..100 before using them as an
 * index. Gas and QAPPRV codes get slots in the order they appear in the file; the gas slots are
 * then reordered to follow the thermal data, while the QAPPRV slots are linked to hydro sites
 * through IQAPSH. ConvertirAportesFicticios uses that link, so it must run after LeerTablaQapprv.
 */
#include "modeldata/yearly/tablas_semanales.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "common/consola.h"
#include "common/cronicas.h"
#include "common/textio/libre.h"
#include "modeldata/yearly/lectura_anual.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/gas.h"
#include "records/hidro.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"
#include "records/unidades_internos.h"

namespace vorda {

namespace {

using Semana52 = Arreglo<float, 1, 52>;

std::span<float> Valores(Semana52& v) { return std::span<float>(v.data(), 52); }

// Callers must skip the record on false, since the chronicle is then used directly as a table
// index.
bool CronicaEnTabla(int32_t unidad, int32_t c) {
  if (c >= 1 && c <= kCronicasAnuales) return true;
  ReportarRegistroFueraDeTabla(unidad, "cr\xF3nica " + std::to_string(c) + " fuera de 1..100");
  return false;
}

// The slot of a code among the first `cuenta` entries, appended when absent; 0 when the table
// is full (reported).
template <int Hi>
int32_t EntradaCodigo(Arreglo<Texto<3>, 1, Hi>& codigos, int32_t& cuenta, const Texto<3>& codigo, int32_t capacidad,
                      int32_t unidad) {
  for (int32_t e = 1; e <= cuenta; ++e)
    if (codigos(e) == codigo) return e;
  // Tested before the count is raised, so `cuenta` never passes the capacity. Codes that already
  // have a slot are still found when the table is full.
  if (cuenta >= capacidad) {
    // The literal is split after \xF3 because "d" is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    ReportarRegistroFueraDeTabla(unidad, "el c\xF3" "digo " + codigo.str() + " pasa de los " +
                                             std::to_string(capacidad) + " c\xF3" "digos de la tabla");
    return 0;
  }
  codigos(++cuenta) = codigo;
  return cuenta;
}

}  // namespace

void LeerTablaGas(int32_t anio) {
  TablaGas& t = tablaGas;
  const int32_t u = unidadesInternos.gengas;
  textio::Rebobinar(u);
  t.AGASLU.Llenar("---");
  t.XGAS.Llenar(-1.0f);
  int32_t cuenta = 0;
  int32_t mayor = 0;
  bool delAnio = false;
  for (;;) {
    int32_t a = 0, c = 0;
    Texto<3> codigo;
    Semana52 v;
    const int32_t st = LeerRegistroAnual(u, a, c, codigo, Valores(v));
    if (st < 0) break;
    // The year comes before the chronicle check, so a bad chronicle in another year's record is
    // not reported.
    if (st > 0 || a != anio || !CronicaEnTabla(u, c)) continue;
    const int32_t e = EntradaCodigo(t.AGASLU, cuenta, codigo, kMaxRegionesGas, u);
    if (e == 0) continue;
    // The highest chronicle number is kept, not how many were read: records for chronicles 1 and 3
    // give NZG = 3. When no record is accepted, NZG keeps its earlier value and the check below
    // uses that.
    mayor = std::max(mayor, c);
    for (int32_t w = 1; w <= 52; ++w) t.XGAS(w, e, c) = v(w);
    delAnio = true;
  }
  if (mayor > 0) datosGas.NZG = mayor;
  VerificarCronicas(dimensiones.JZZGA, datosGas.NZG, u, anio, 1, kCronicasAnuales);
  if (!delAnio) return;

  // The slots follow the "GAS" fuels of the thermal data; a code that no slot holds keeps its own.
  const int32_t nte = HastaTabla(dimensiones.NTE, 52);
  const int32_t nzga = HastaTabla(datosGas.NZG, kCronicasAnuales);
  const DatosTermicos& th = datosTermicos;
  for (int32_t i = 1; i <= HastaTabla(dimensiones.NGA, kMaxRegionesGas); ++i) {
    const int32_t k = th.KCBGA(i);
    if (k < 1 || k > kMaxCombustibles) continue;
    const Texto<3> codigo = th.ACB(k);
    if (t.AGASLU(i) == codigo) continue;
    textio::ComponerLibre(BufferMensaje, "Cambio ", t.AGASLU(i), " por ", codigo);
    EscribirConsolaYLog(BufferMensaje.vista());
    // Only later slots are searched, so those already settled stay put. With codes read as B, A
    // and fuels A, B, slot 1 swaps with slot 2 and slot 2 then matches. Code and values must move
    // together, or a series would end up under another fuel.
    for (int32_t j = i + 1; j <= cuenta; ++j) {
      if (!(t.AGASLU(j) == codigo)) continue;
      std::swap(t.AGASLU(i), t.AGASLU(j));
      for (int32_t c = 1; c <= nzga; ++c)
        for (int32_t w = 1; w <= nte; ++w) std::swap(t.XGAS(w, i, c), t.XGAS(w, j, c));
      break;
    }
  }
}

void LeerTablaScnap(int32_t anio) {
  EstadoLecturaCronica = 2;
  if (!RebobinarYSaltarCabecera(kUnidadScnap)) return;
  const DatosTermicos& th = datosTermicos;
  const int32_t ncn = HastaTabla(dimensiones.NCN, kMaxCombustiblesStockTabla);
  for (;;) {
    Texto<3> codigo;
    int32_t a = 0, c = 0;
    Semana52 v;
    const int32_t st = LeerRegistroAnual(kUnidadScnap, codigo, a, c, Valores(v));
    if (st < 0) break;
    // The year is not tested yet: records of every year are checked for their fuel and raise NZCN,
    // and only those of this year are stored.
    if (st > 0) continue;
    int32_t d = 0;
    for (int32_t i = 1; i <= ncn && d == 0; ++i) {
      const int32_t k = th.KCBCN(i);
      if (k >= 1 && k <= kMaxCombustibles && th.ACB(k) == codigo) d = i;
    }
    // d is the position among the stocked fuels, not the fuel number k. A code that is not stocked
    // gets a note and is skipped, without counting as a load failure.
    if (d == 0) {
      EscribirNotaCarga("NO encontre combustible " + std::string(27, ' ') + codigo.str() + ";");
      LoguearErrorPrograma();
      continue;
    }
    if (!CronicaEnTabla(kUnidadScnap, c)) continue;
    dimensiones.NZCN = std::max(dimensiones.NZCN, c);
    // XSCNAP is not cleared here, so weeks that no record of this year gives keep what they held.
    if (a == anio)
      for (int32_t w = 1; w <= 52; ++w) tablaScnap.XSCNAP(w, d, c) = v(w);
  }
  VerificarCronicas(dimensiones.JZZCN, dimensiones.NZCN, kUnidadScnap, anio, 1, kCronicasAnuales);
}

void LeerTablaQapprv(int32_t anio) {
  TablaQapprv& t = tablaQapprv;
  // Cleared before the early return, so with BAPPRV off ConvertirAportesFicticios finds 0 for each
  // site and leaves XQAPPRV alone.
  t.IQAPSH.Llenar(0);
  if (parametrosCorrida.BAPPRV != 1) return;
  t.AQAPPRV.Llenar("---");
  t.XQAPPRV.Llenar(-1.0f);
  EstadoLecturaCronica = 2;
  if (RebobinarYSaltarCabecera(kUnidadQapprv)) {
    int32_t cuenta = 0;
    for (;;) {
      Texto<3> codigo;
      int32_t a = 0, c = 0;
      Semana52 v;
      const int32_t st = LeerRegistroAnual(kUnidadQapprv, codigo, a, c, Valores(v));
      if (st < 0) break;
      if (st > 0 || !CronicaEnTabla(kUnidadQapprv, c)) continue;
      // Records of every year give the codes their slots.
      const int32_t e = EntradaCodigo(t.AQAPPRV, cuenta, codigo, kMaxCodigosQapprv, kUnidadQapprv);
      if (e == 0 || a != anio) continue;
      // 0.0036 turns m3/s into hm3 per hour: a value of 100 is stored as 0.36.
      for (int32_t w = 1; w <= 52; ++w) t.XQAPPRV(w, e, c) = v(w) * 0.0036f;
    }
  }
  // Each site gets the first slot with its code; 0 remains for a site whose code the file does not
  // name.
  for (int32_t s = 1; s <= HastaTabla(datosHidro.NSH, kMaxSitiosQapprv); ++s) {
    for (int32_t e = 1; e <= kMaxCodigosQapprv; ++e) {
      if (t.AQAPPRV(e) == datosHidro.ASH(s)) {
        t.IQAPSH(s) = e;
        break;
      }
    }
  }
  EstadoLecturaCronica = 0;
}

// Converts in place, so a second run on the same data would divide by the hours again. It needs
// HorasPaso, the hydro data and the IQAPSH links of the year.
void ConvertirAportesFicticios() {
  DatosHidro& h = datosHidro;
  // 0.0036 x H is the volume in hm3 of one m3/s held for the H hours of a step.
  const float horas = static_cast<float>(datosDemanda.HorasPaso);
  // With steps of 168 hours, 0.6048 hm3 becomes 168 after the first division and 1 m3/s after the
  // second. Zero hours give a flow of 0 instead of a division by zero.
  const auto enFlujo = [horas](float volumen) { return horas > 0.0f ? volumen / 0.0036f / horas : 0.0f; };
  const int32_t nte = HastaTabla(dimensiones.NTE, 52);
  const int32_t nzh = HastaTabla(h.NZH, kMaxSeriesAporte);
  for (int32_t sy = 1; sy <= HastaTabla(h.NSY, kMaxUsinasAnio); ++sy) {
    const int32_t sitio = h.ISHSY(sy);
    const int32_t usina = h.IHYSY(1, sy);
    // Both numbers serve as indices just below, so a plant with either one out of range is passed
    // over before its type is read.
    if (sitio < 1 || sitio > kMaxSitiosHidro || usina < 1 || usina > kMaxUsinasAnio) continue;
    if (!(h.AHYTYP(usina) == "FIC")) continue;
    const int32_t aporte = h.ISHAP(sitio);
    const int32_t q = tablaQapprv.IQAPSH(sitio);
    for (int32_t c = 1; c <= nzh; ++c) {
      for (int32_t w = 1; w <= nte; ++w) {
        if (aporte >= 1 && aporte <= kMaxSitiosAporte) h.QAP(w, aporte, c) = enFlujo(h.QAP(w, aporte, c));
        if (q != 0) tablaQapprv.XQAPPRV(w, q, c) = enFlujo(tablaQapprv.XQAPPRV(w, q, c));
      }
    }
  }
}

}  // namespace vorda
