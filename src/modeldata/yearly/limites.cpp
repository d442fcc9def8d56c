/*
 * Fills the weekly and per-block limit tables of one year from four input units. CargarXtrmax
 * spreads its records over a temporary table of all study years and copies out the requested one,
 * because a value carries on into later years. The other readers take only the records of the
 * requested year, scale them by 0.001 and store them for each interconnection with the record's
 * code. Lines, sub-systems and interconnections must be loaded before, since records are matched
 * by name.
 */
#include "modeldata/yearly/limites.h"

#include <span>
#include <string>

#include "common/consola.h"
#include "common/textio/libre.h"
#include "modeldata/yearly/lectura_anual.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"

namespace vorda {

namespace {

// The study years of the run: "xtrmax" keeps one table per value over all of them.
int32_t IndiceAnio(int32_t anio) { return anio - parametrosCorrida.JANDEB + 1; }

}  // namespace

// Reads the whole file again at each call, as the values of this year may come from a record of an
// earlier one. The temporary table is released on return; only XTRLIM keeps the result.
int32_t CargarXtrmax(int32_t anio) {
  TablaXtrmax& x = tablaXtrmax;
  const DatosSistema& s = datosSistema;
  // Cleared before the early return, so a year without lines does not keep the limits of the year
  // before.
  x.XTRLIM.Llenar(0.0f);
  if (s.NLI == 0 || parametrosCorrida.JTRMAX != 1) return 0;

  // (value, study year, week, sub-system, line direction): a value holds from its record's year
  // and week on, until a later record of the same slice.
  ArregloDinamico<float, 5> t;
  if (!t.Reservar({1, 4, 1, kMaxAniosEstudio, 1, 52, 1, 25, 1, kMaxDireccionesLinea})) {
    EscribirNotaCarga("Error: no hay memoria para las tablas de 'xtrmax'");
    LoguearErrorPrograma();
    return 1;
  }
  for (std::size_t i = 0; i < t.size(); ++i) t.data()[i] = -1.0f;

  const int32_t u = kUnidadXtrmax;
  if (RebobinarYSaltarCabecera(u)) {
    for (;;) {
      Texto<6> linea;
      Texto<3> subsistema;
      int32_t direccion = 0, a = 0, semana = 0;
      Arreglo<float, 1, 4> v;
      const int st = LeerRegistroLibre(u, linea, direccion, subsistema, a, semana, std::span<float>(v.data(), 4));
      if (st == -1) break;
      if (st != 0) {
        textio::ComponerLibre(BufferMensaje, static_cast<int32_t>(st));
        EscribirConsolaYLog(BufferMensaje.vista());
        AnotarFallaCarga();
        continue;
      }
      int32_t l = 0;
      for (int32_t i = 1; i <= s.NLI && l == 0; ++i)
        if (s.ALI(i) == linea) l = i;
      // Names are checked before the year, so an unknown line ends the load with 1 even in a
      // record dated outside the study.
      if (l == 0) {
        LoguearErrorConMensaje("No encontre indice para " + linea.str() + " de xtrmax");
        return 1;
      }
      int32_t ss = 0;
      for (int32_t i = 1; i <= s.NSS && ss == 0; ++i)
        if (s.ASS(i) == subsistema) ss = i;
      if (ss == 0) {
        LoguearErrorConMensaje("No encontre indice para " + subsistema.str() + " de xtrmax");
        return 1;
      }
      if (direccion != 1 && direccion != 2) {
        ReportarRegistroFueraDeTabla(u, "direcci\xF3n " + std::to_string(direccion) + " (1 o 2)");
        continue;
      }
      if (semana < 1) {
        ReportarRegistroFueraDeTabla(u, "semana inicial " + std::to_string(semana));
        continue;
      }
      const int32_t d = 2 * (l - 1) + direccion;
      // The first record of a slice gives its values to every week before its own start.
      for (int32_t n = 1; n <= 4; ++n) {
        // Week 1 of study year 1 stands for the whole slice, because this step fills all of it at
        // once. It comes before the year test below, so a first record dated outside the study
        // still supplies the starting values.
        if (t(n, 1, 1, ss, d) != -1.0f) continue;
        for (int32_t y = 1; y <= kMaxAniosEstudio; ++y)
          for (int32_t w = 1; w <= 52; ++w) t(n, y, w, ss, d) = v(n);
      }
      if (a < parametrosCorrida.JANDEB || a > parametrosCorrida.JANFIN) continue;
      const int32_t y = IndiceAnio(a);
      // With semana 10 in study year 2, weeks 10..52 of year 2 and all of years 3 onward take the
      // values; weeks 1..9 of year 2 keep theirs. Later dates already filled are overwritten too,
      // so the records of a slice must come in ascending order of time.
      for (int32_t n = 1; n <= 4; ++n) {
        for (int32_t w = semana; w <= 52; ++w) t(n, y, w, ss, d) = v(n);
        for (int32_t y2 = y + 1; y2 <= kMaxAniosEstudio; ++y2)
          for (int32_t w = 1; w <= 52; ++w) t(n, y2, w, ss, d) = v(n);
      }
    }
  }
  const int32_t y = IndiceAnio(anio);
  if (y < 1 || y > kMaxAniosEstudio) return 0;
  // A slice that no record named is copied with its -1, so for the loaded lines and sub-systems
  // -1, not 0, means no value.
  for (int32_t d = 1; d <= 2 * s.NLI; ++d)
    for (int32_t ss = 1; ss <= s.NSS; ++ss)
      for (int32_t w = 1; w <= 52; ++w)
        for (int32_t n = 1; n <= 4; ++n) x.XTRLIM(n, w, ss, d) = t(n, y, w, ss, d);
  return 0;
}

namespace {

// "pexmax" and "pimmax": the year's weekly values of every interconnection of the record's code.
void LeerLimitesSemanales(int32_t unidad, int32_t anio,
                          Arreglo<float, 1, 52, 1, kMaxInterconexiones, 0, kMaxCronicasInterconexion>& tabla) {
  const DatosInterconexion& x = datosInterconexion;
  tabla.Llenar(0.0f);
  // No header is skipped here: the first record already counts as data.
  textio::Rebobinar(unidad);
  for (;;) {
    int32_t a = 0, c = 0;
    Texto<3> codigo;
    Arreglo<float, 1, 52> v;
    const int32_t st = LeerRegistroAnual(unidad, a, codigo, c, std::span<float>(v.data(), 52));
    if (st < 0) break;
    if (st > 0 || a != anio) continue;
    bool esCodigo = false;
    for (int32_t i = 1; i <= x.NCX; ++i) esCodigo = esCodigo || x.ACX(i) == codigo;
    // Tested before the chronicle, so a record for a code that is not loaded is passed over
    // without a message, whatever its chronicle number. Chronicle 0 is valid in this table.
    if (!esCodigo) continue;
    if (c < 0 || c > kMaxCronicasInterconexion) {
      ReportarRegistroFueraDeTabla(unidad, "cr\xF3nica " + std::to_string(c) + " fuera de 0..100");
      continue;
    }
    for (int32_t i = 1; i <= x.NCX; ++i) {
      if (!(x.ACX(i) == codigo)) continue;
      for (int32_t w = 1; w <= 52; ++w) tabla(w, i, c) = v(w) * 0.001f;
    }
  }
}

}  // namespace

void LeerPexmax(int32_t anio) { LeerLimitesSemanales(kUnidadPexmax, anio, datosInterconexion.PEXSEM); }
void LeerPimmax(int32_t anio) { LeerLimitesSemanales(kUnidadPimmax, anio, datosInterconexion.PIMSEM); }

void LeerPcxmaxipo(int32_t anio) {
  DatosInterconexion& x = datosInterconexion;
  // The large value stays wherever no record of the year gives a limit, and in blocks above NPO.
  x.PEXBLQ.Llenar(1.0e16f);
  x.PIMBLQ.Llenar(1.0e16f);
  if (!RebobinarYSaltarCabecera(kUnidadPcxmaxipo)) return;
  const int32_t npo = HastaTabla(datosDemanda.NPO, kMaxBloquesInterconexion);
  for (;;) {
    int32_t a = 0;
    Texto<3> codigo, tipo;
    Arreglo<float, 1, kMaxBloquesInterconexion> v;
    // The span asks for NPO values per record, so the number of blocks must be known before this
    // read.
    const int32_t st = LeerRegistroAnual(kUnidadPcxmaxipo, a, codigo, tipo, std::span<float>(v.data(), npo));
    if (st < 0) break;
    if (st > 0 || a != anio) continue;
    for (int32_t i = 1; i <= x.NCX; ++i) {
      if (!(x.ACX(i) == codigo)) continue;
      if (tipo == "IMP")
        for (int32_t b = 1; b <= npo; ++b) x.PIMBLQ(i, b) = v(b) * 0.001f;
      else if (tipo == "EXP")
        for (int32_t b = 1; b <= npo; ++b) x.PEXBLQ(i, b) = v(b) * 0.001f;
    }
  }
}

}  // namespace vorda
