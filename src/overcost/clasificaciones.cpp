/*
 * Loads the table of classifications, then gives each machine, per study year and week, the index
 * of its entry in that table, from which the fixed costs are looked up. LeerSctdClasif must run
 * before the three machine readers, since they resolve each line through BuscarClasificacion, and
 * the machine lists must be ready as well. A line holds from its week onward until a later line
 * overwrites it, so the order of lines in a file matters. An index below 1 means no
 * classification.
 */
#include "overcost/clasificaciones.h"

#include <string>
#include <vector>

#include "common/textio/libre.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/calendario.h"
#include "overcost/log_sctd.h"
#include "overcost/maquinas_hid.h"
#include "overcost/maquinas_ren.h"

namespace vorda {

constinit TablaClasificaciones tablaClasificaciones;

namespace {

constexpr int32_t kColumnasLeidas = 17;

enum class Clase { Ter, Hid, Ren };

// One line of a machine-classification file.
struct LineaClasif {
  Texto<12> maquina;
  int32_t anio = 0;
  int32_t semana = 0;
  Texto<12> nombre;
  int32_t numero = 0;
  Texto<3> tipo;
  Texto<4> concepto;
  int32_t linea = 0;
};

void Loguear(std::string_view archivo, std::string_view texto, std::string_view nombre) {
  std::string s = "En ";
  s.append(archivo).append(texto).append(SinBlancosFinales(nombre));
  EscribirLogSctd(s);
}

// c from week `semana` of study year y on, and in every later study year.
void Aplicar(ArregloDinamico<int32_t, 3>& clasif, int32_t y, int32_t semana, int32_t maquina, int32_t c) {
  const int32_t ny = listaAnios.Cantidad;
  // Index 3 from week 10 of study year 2 leaves weeks 1 to 9 of that year alone and fills weeks 10
  // to 52 and all of years 3 onward. A line for an earlier date that comes later in the file
  // overwrites all of this.
  for (int32_t w = semana; w <= kSemanasSctd; ++w) clasif(y, w, maquina) = c;
  for (int32_t p = y + 1; p <= ny; ++p)
    for (int32_t w = 1; w <= kSemanasSctd; ++w) clasif(p, w, maquina) = c;
}

int32_t LeerClasifMaquinas(Clase clase) {
  const EntradaSctd e = clase == Clase::Ter   ? EntradaSctd::ClasifMaqTer
                        : clase == Clase::Hid ? EntradaSctd::ClasifMaqHid
                                              : EntradaSctd::ClasifMaqRen;
  const std::string_view archivo = NombreEntradaSctd(e);
  const int32_t u = UnidadEntradaSctd(e);
  if (u < 0) return 1;
  if (!SaltarEncabezadoSctd(u)) return 0;
  const int32_t primerAnio = ObtenerAnioIndice(1);
  for (;;) {
    LineaClasif l;
    const int r = LeerRegistroSctd(u, archivo, [&](const std::string& primero, textio::LectorLibre& lector) {
      // Taken right after the first value, so a record that runs over several lines is named by
      // the line where it begins.
      l.linea = textio::NumeroRegistro(u);
      // The hydro lines begin with the plant code, which nothing uses; the machine is its NEMO.
      if (clase == Clase::Hid) {
        Texto<6> nemo;
        lector >> nemo;
        l.maquina = nemo;
      } else if (clase == Clase::Ren) {
        // Renewable machines are looked up by the first 8 characters; the rest of a longer name is
        // dropped.
        l.maquina = Texto<8>(primero);
      } else {
        l.maquina = primero;
      }
      lector >> l.anio >> l.semana >> l.nombre >> l.numero >> l.tipo >> l.concepto;
      return true;
    });
    if (r < 0) return 1;
    if (r == 0) return 0;
    // A week before the first has no entry to start from.
    if (l.semana < 1) {
      std::string s = "En ";
      s.append(archivo).append(": Salteo la linea ").append(std::to_string(l.linea));
      s.append(". La semana ").append(std::to_string(l.semana)).append(" no esta en 1..52.");
      EscribirLogSctd(s);
      continue;
    }
    int32_t y = BuscarIndiceAnio(l.anio);
    // With a study that begins in 2020, a thermal line for week 30 of 2018 counts from week 30 of
    // 2020. Hydro and renewable lines of such a year, and lines of later years outside the study,
    // are dropped without a log line.
    if (y < 0) {
      // A thermal line of a year before the study takes effect from its week of the first year.
      if (clase != Clase::Ter || primerAnio < 0 || l.anio > primerAnio) continue;
      y = 1;
    }
    int32_t m = -1;
    ArregloDinamico<int32_t, 3>* clasif = nullptr;
    switch (clase) {
      case Clase::Ter:
        m = BuscarMaquinaTermica(l.maquina);
        if (m < 0) Loguear(archivo, ": Salteo ", std::string(l.maquina.trim()) + ". No esta en TERPAL/TDISPAM.");
        clasif = &moduloVorda.ClasifMaqTer;
        break;
      case Clase::Hid:
        // Unlike the other two classes, an unknown hydro machine is skipped without a log line.
        m = BuscarMaqHidPorNemo(l.maquina);
        clasif = &datosHidSctd.ClasifMaqHid;
        break;
      case Clase::Ren:
        m = BuscarIndiceMaqRen(l.maquina);
        if (m < 0) Loguear(archivo, ": Salteo, no tengo la maquina renovable: ", l.maquina.vista());
        clasif = &datosRenSctd.ClasifMaqRen;
        break;
    }
    if (m < 0) continue;
    const int32_t c = BuscarClasificacion(l.nombre, l.numero, l.tipo, l.concepto);
    // For thermal and hydro machines the -1 is stored instead: it replaces the earlier index, and
    // from that week on Tiene reports the machine as unclassified.
    if (c < 0 && clase == Clase::Ren) {
      // A renewable machine keeps the classification it had.
      Loguear(archivo, ": Salteo, no tengo clasificacion para: ", l.maquina.vista());
      continue;
    }
    Aplicar(*clasif, y, l.semana, m, c);
  }
}

}  // namespace

int32_t LeerSctdClasif() {
  // Emptied before anything can fail, so that after an error the searches find nothing and not the
  // entries of an earlier load.
  LiberarClasificaciones();
  const std::string_view archivo = NombreEntradaSctd(EntradaSctd::Clasif);
  const int32_t u = UnidadEntradaSctd(EntradaSctd::Clasif);
  if (u < 0) return 1;
  // The number of records is known only at the end of the file, so they are gathered here and the
  // table is then allocated to the exact size.
  std::vector<Clasificacion> leidas;
  // The titles are one line whatever their number; nothing reads them.
  if (SaltarEncabezadoSctd(u)) {
    for (;;) {
      Clasificacion c;
      // Entries of Valores that the read does not fill keep this mark.
      c.Valores.Llenar(kValorFaltanteClasif);
      Texto<4> tipo;
      const int r = LeerRegistroSctd(u, archivo, [&](const std::string& primero, textio::LectorLibre& l) {
        c.Nombre = primero;
        l >> c.Numero >> tipo >> c.Concepto;
        for (int32_t k = 1; k <= kColumnasLeidas; ++k) l >> c.Valores(k);
        return true;
      });
      if (r < 0) return 1;
      if (r == 0) break;
      c.Tipo = tipo;
      // Equals the slot the record gets in the table, the titles not counted: the first record is
      // 1. This is what lets ClasificacionDe use the result of BuscarClasificacion as an index, so
      // the copy below must keep the order.
      c.NumeroLinea = static_cast<int32_t>(leidas.size()) + 1;
      leidas.push_back(c);
    }
  }
  TablaClasificaciones& t = tablaClasificaciones;
  const auto n = static_cast<int32_t>(leidas.size());
  if (!ReservarTablaSctd(t.Clasificaciones, {1, n}, Clasificacion{}, "TablaClasificaciones")) return 1;
  for (int32_t i = 1; i <= n; ++i) t.Clasificaciones(i) = leidas[static_cast<std::size_t>(i - 1)];
  t.Cantidad = n;
  return 0;
}

int32_t BuscarClasificacion(const Texto<12>& nombre, int32_t numero, const Texto<3>& tipo, const Texto<4>& concepto) {
  const TablaClasificaciones& t = tablaClasificaciones;
  for (int32_t i = 1; i <= t.Cantidad; ++i) {
    const Clasificacion& c = t.Clasificaciones(i);
    // All four fields must agree; among duplicates the first in the file is taken.
    if (c.Nombre == nombre && c.Numero == numero && c.Tipo == tipo && c.Concepto == concepto) return c.NumeroLinea;
  }
  Texto<80> m;
  textio::ComponerLibre(m, "No encuentra la clasificacion:", nombre, " ", numero, " ", tipo, " ", concepto, ".");
  EscribirLogSctd(m.trim());
  return -1;
}

const Clasificacion* ClasificacionDe(int32_t indice) {
  const TablaClasificaciones& t = tablaClasificaciones;
  // Also turns the stored marks 0 and -1 into a null result, which callers have to test.
  if (indice < 1 || indice > t.Cantidad) return nullptr;
  return &t.Clasificaciones(indice);
}

int32_t LeerClasifMaqTer() { return LeerClasifMaquinas(Clase::Ter); }
int32_t LeerClasifMaqHid() { return LeerClasifMaquinas(Clase::Hid); }
int32_t LeerClasifMaqRen() { return LeerClasifMaquinas(Clase::Ren); }

// The machine tables keep their indexes, but ClasificacionDe returns null for them once the count
// is 0.
void LiberarClasificaciones() {
  tablaClasificaciones.Clasificaciones.Liberar();
  tablaClasificaciones.Cantidad = 0;
}

namespace {
bool Tiene(const ArregloDinamico<int32_t, 3>& clasif, int32_t p, int32_t w, int32_t m) {
  // Checks the table's size and bounds before the access, so a table not yet allocated or an index
  // out of range reads as unclassified.
  if (clasif.size() == 0 || p < clasif.Lo(0) || p > clasif.Hi(0) || w < 1 || w > kSemanasSctd || m < clasif.Lo(2) ||
      m > clasif.Hi(2))
    return false;
  return clasif(p, w, m) >= 1;
}
}  // namespace

bool TieneClasifTer(int32_t p, int32_t w, int32_t m) { return Tiene(moduloVorda.ClasifMaqTer, p, w, m); }
bool TieneClasifHid(int32_t p, int32_t w, int32_t m) { return Tiene(datosHidSctd.ClasifMaqHid, p, w, m); }

float CostoFijoClasifRen(int32_t p, int32_t w, int32_t j) {
  const ArregloDinamico<int32_t, 3>& clasif = datosRenSctd.ClasifMaqRen;
  if (Tiene(clasif, p, w, j)) {
    if (const Clasificacion* c = ClasificacionDe(clasif(p, w, j))) return c->Valores(1);
  }
  // A missing classification costs 0 and the run goes on; each further request for it logs again.
  EscribirLogSctd(textio::TextoLibre("Me falta una clasificacion: A\xF1o:", p, "semana:", w, "maquina:", j));
  return 0.0f;
}

int32_t CalcularCostoFijoHidMensual(ArregloDinamico<float, 3>& resultado) {
  const DatosHidSctd& h = datosHidSctd;
  const int32_t ny = listaAnios.Cantidad;
  // Starting from 0 gives machines without a classification a cost of 0 for the month.
  if (!ReservarTablaSctd(resultado, {1, ny, 1, kMesesSctd, 1, h.NH}, 0.0f, "CostoFijoHidMensual")) return 1;
  for (int32_t p = 1; p <= ny; ++p)
    for (int32_t mes = 1; mes <= kMesesSctd; ++mes) {
      // The whole month is priced with the classification of its first week. If that is week 5 and
      // a new classification starts in week 7, the month still uses the old one.
      const int32_t w = PrimeraSemanaDelMes(mes);
      for (int32_t i = 1; i <= h.NH; ++i) {
        if (!TieneClasifHid(p, w, i)) continue;
        const Clasificacion* c = ClasificacionDe(h.ClasifMaqHid(p, w, i));
        if (!c) continue;
        // Availability 50, value 2 and factor 1.1 give 50 x 2 x 1.1 = 110. The factors must have
        // been read by LeerSctdHRP beforehand.
        resultado(p, mes, i) = (h.DisponibilidadHid(p, mes, i) * c->Valores(1)) * moduloVorda.HRP(p, mes);
      }
    }
  return 0;
}

}  // namespace vorda
