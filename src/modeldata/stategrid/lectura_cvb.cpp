/*
 * Looks up one study year in the water-value file by reading blocks from the start and storing
 * each good one over the previous, until the year matches. LeerBloque fills a private BloqueCvb
 * and checks the counts before they size later records; Guardar then copies it into the shared
 * grid and Bellman tables, and Enlazar ties the matched block's reservoirs to the storage
 * reservoirs. The search gives up through AnioFaltante, which reports the year range that Guardar
 * last remembered. Because passed blocks are stored too, a failed search can leave another year's
 * data in the tables.
 */
#include "modeldata/stategrid/lectura_cvb.h"

#include <cstddef>
#include <string>
#include <vector>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "records/corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"

namespace vorda {

namespace {

// A block as read, kept apart until it is whole and fits the tables.
struct BloqueCvb {
  int32_t anio = 0, primero = 0, ultimo = 0, t1 = 0, t2 = 0, grupos = 0;
  std::vector<int32_t> embalses;        // per group
  std::vector<Texto<3>> codigos;        // per reservoir of every group in turn
  std::vector<int32_t> intervalos;
  std::vector<float> pasos;
  std::vector<int32_t> estados;         // per group
  std::vector<int32_t> desplazamientos; // groups 0..n
  std::vector<int32_t> pesos;
  std::vector<float> valores;           // every state of step t1, then of t1 + 1, ...
};

// The study years of the last block stored, for the missing-year lines.
struct UltimoBloque {
  int32_t primero = 0;
  int32_t ultimo = 0;
};
// Lives across calls, so a search whose first block is refused reports the range stored by an
// earlier call, or 0 and 0 if nothing was ever stored.
UltimoBloque ultimoBloque;

enum class Lectura { Bloque, FinDeArchivo, Rechazado };

struct Rechazo {
  int32_t registro = 0;
  int32_t linea = 0;
  std::string causa;
};

// Reads exactly n values as one record. `linea` is set on failure as well, and stays at this
// record's first line for the range checks that the caller makes afterwards.
template <class T>
int LeerValores(int32_t unidad, std::vector<T>& v, std::size_t n, int& linea) {
  v.assign(n, T{});
  textio::LectorLibre lr(unidad);
  for (auto& x : v) lr >> x;
  const int st = lr.Terminar();
  linea = lr.PrimeraLinea();
  return st;
}

// End of file before record 1 is handled by LeerBloque itself, so a -1 that arrives here means
// that a block had already begun.
std::string CausaLectura(int st) {
  if (st == -1 || st == textio::kErrorRegistroCortado) return "el archivo termina dentro del bloque";
  return "valor ilegible";
}

Lectura LeerBloque(int32_t unidad, BloqueCvb& b, Rechazo& r) {
  const auto rechazar = [&r](int32_t registro, int linea, std::string causa) {
    r = Rechazo{registro, linea, std::move(causa)};
    return Lectura::Rechazado;
  };
  int linea = 0;
  {
    std::vector<int32_t> c;
    const int st = LeerValores(unidad, c, 5, linea);
    // Only here is the end of the file a normal ending, since no part of a block has been read
    // yet.
    if (st == -1) return Lectura::FinDeArchivo;
    if (st != 0) return rechazar(1, linea, CausaLectura(st));
    b.anio = c[0], b.primero = c[1], b.ultimo = c[2], b.t1 = c[3], b.t2 = c[4];
    // The two tests bound both steps whenever there are values: t1 = 60 with t2 = 70 fails on t2,
    // while t1 = 60 with t2 = 10 passes but describes no steps. The year is assigned before this
    // test so that the refusal can name it.
    if (b.t1 < 0 || b.t2 > kUltimoPasoGrilla) return rechazar(1, linea, "pasos fuera de 0 a 52");
  }
  {
    std::vector<int32_t> c;
    if (const int st = LeerValores(unidad, c, 1, linea); st != 0) return rechazar(2, linea, CausaLectura(st));
    b.grupos = c[0];
    if (b.grupos > kMaxGruposAnioGrilla) VerificarDimension(b.grupos, kMaxGruposAnioGrilla, "NVOD");
    // Must come before the conversion to size_t below, where a negative count would become a huge
    // list length.
    if (b.grupos < 1 || b.grupos > kMaxGruposAnioGrilla) return rechazar(2, linea, "grupos fuera de 1 a 10");
  }
  const std::size_t n = static_cast<std::size_t>(b.grupos);
  if (const int st = LeerValores(unidad, b.embalses, n, linea); st != 0) return rechazar(3, linea, CausaLectura(st));
  // Sum of the group counts, which sizes records 4, 5, 6 and 9: groups of 2, 1 and 3 reservoirs
  // make each of those lists 6 long.
  std::size_t reservorios = 0;
  for (int32_t e : b.embalses) {
    if (e < 1 || e > kMaxEmbalsesGrupo) return rechazar(3, linea, "embalses de un grupo fuera de 1 a 3");
    reservorios += static_cast<std::size_t>(e);
  }
  {
    static const textio::Formato kCodigos("(20A3)");
    b.codigos.assign(reservorios, Texto<3>());
    textio::Lector lr(unidad, kCodigos);
    for (auto& c : b.codigos) lr >> c;
    const int st = lr.Terminar();
    if (st != 0) return rechazar(4, textio::NumeroRegistro(unidad), CausaLectura(st));
  }
  if (const int st = LeerValores(unidad, b.intervalos, reservorios, linea); st != 0)
    return rechazar(5, linea, CausaLectura(st));
  for (int32_t i : b.intervalos)
    if (i < 0 || i > kMaxIntervalosGrilla) return rechazar(5, linea, "intervalos fuera de 0 a 30");
  if (const int st = LeerValores(unidad, b.pasos, reservorios, linea); st != 0)
    return rechazar(6, linea, CausaLectura(st));
  if (const int st = LeerValores(unidad, b.estados, n, linea); st != 0) return rechazar(7, linea, CausaLectura(st));
  if (const int st = LeerValores(unidad, b.desplazamientos, n + 1, linea); st != 0)
    return rechazar(8, linea, CausaLectura(st));
  const int32_t total = b.desplazamientos[n];
  if (total < 0 || total > kMaxEstadosGrilla) return rechazar(8, linea, "estados fuera de 0 a 1500");
  if (const int st = LeerValores(unidad, b.pesos, reservorios, linea); st != 0)
    return rechazar(9, linea, CausaLectura(st));
  // Both ends count, so steps 0 to 52 are 53 steps, and with 1500 states the last record holds
  // 79500 values. A last step before the first gives none.
  const std::size_t pasos = b.t2 >= b.t1 ? static_cast<std::size_t>(b.t2 - b.t1 + 1) : 0;
  if (const int st = LeerValores(unidad, b.valores, pasos * static_cast<std::size_t>(total), linea); st != 0)
    return rechazar(10, linea, CausaLectura(st));
  return Lectura::Bloque;
}

void Guardar(const BloqueCvb& b) {
  GrillaEstados& ge = grillaEstados;
  // Runs on through all groups without restarting, because the file lists are flat: if group 1 has
  // 2 reservoirs, the first of group 2 is at k = 2. Groups beyond the block's count keep what an
  // earlier block left in the tables.
  std::size_t k = 0;
  for (int32_t g = 1; g <= b.grupos; ++g) {
    ge.EmbalsesGrupo(g) = b.embalses[static_cast<std::size_t>(g - 1)];
    ge.EstadosGrupo(g) = b.estados[static_cast<std::size_t>(g - 1)];
    for (int32_t j = 1; j <= ge.EmbalsesGrupo(g); ++j, ++k) {
      ge.CodigoEmbalseGrupo(j, g) = b.codigos[k];
      ge.IntervalosEmbalse(j, g) = b.intervalos[k];
      ge.PasoVolumenEmbalse(j, g) = b.pasos[k];
      ge.PasoIndiceEmbalse(j, g) = b.pesos[k];
    }
  }
  for (int32_t g = 0; g <= b.grupos; ++g) ge.DesplazamientoGrupo(g) = b.desplazamientos[static_cast<std::size_t>(g)];
  const int32_t total = b.desplazamientos[static_cast<std::size_t>(b.grupos)];
  std::size_t v = 0;
  // Same nesting as the writer, states inside steps; swapping the loops would put values under the
  // wrong step and state. Steps outside t1..t2 are left untouched.
  for (int32_t t = b.t1; t <= b.t2; ++t)
    for (int32_t s = 1; s <= total; ++s) valoresBellman.V(t, s) = b.valores[v++];
  ultimoBloque = UltimoBloque{b.primero, b.ultimo};
}

// Each grid reservoir to the first storage reservoir whose site has its code; one that none has
// keeps its earlier links (the week loop reports it).
void Enlazar(int32_t grupos) {
  GrillaEstados& ge = grillaEstados;
  const DatosHidro& h = datosHidro;
  for (int32_t g = 1; g <= grupos; ++g)
    for (int32_t j = 1; j <= ge.EmbalsesGrupo(g); ++j)
      for (int32_t k = 1; k <= dimensiones.NSL && k <= kMaxEmbalses; ++k) {
        const int32_t sitio = h.ISHSL(k);
        // A storage reservoir without a valid site number is skipped, since the number indexes the
        // site codes.
        if (sitio < 1 || sitio > kMaxSitiosHidro) continue;
        if (h.ASH(sitio) == ge.CodigoEmbalseGrupo(j, g)) {
          ge.EmbalseGrilla(j, g) = k;
          ge.PosicionEmbalse(k) = j;
          ge.GrupoEmbalse(k) = g;
          // Leaves only the search over k, so the first match wins and the next grid reservoir is
          // then looked up.
          break;
        }
      }
}

void LineaAnual(int32_t unidadLog, std::string_view texto) {
  if (unidadLog > 0) textio::EscribirRegistro(unidadLog, texto);
}

int32_t AnioFaltante(int32_t anio, int32_t unidadLog) {
  static const textio::Formato f("(A,I4)");
  for (int32_t u : {6, unidadLog}) {
    if (u <= 0) continue;
    textio::EscribirRegistro(u, " ERREUR EN LECTURE DES VALEURS DE BELLMAN");
    textio::EscribirFormato(u, f, " ANNEE MANQUANTE          : ", anio);
    textio::EscribirFormato(u, f, " ANNEE DE DEBUT           : ", ultimoBloque.primero);
    textio::EscribirFormato(u, f, " ANNEE DE FIN             : ", ultimoBloque.ultimo);
  }
  LoguearErrorPrograma();
  return 1;
}

}  // namespace

int32_t LeerBloqueCvb(int32_t unidad, int32_t anio, int32_t unidadLog, int32_t& grupos) {
  textio::Rebobinar(unidad);
  // Each pass reads one block or ends the search, and the file ends: the loop ends with it.
  for (;;) {
    BloqueCvb b;
    Rechazo r;
    const Lectura l = LeerBloque(unidad, b, r);
    if (l == Lectura::FinDeArchivo) return AnioFaltante(anio, unidadLog);
    if (l == Lectura::Rechazado) {
      // If record 1 itself was unreadable, no year has been assigned and this line shows year 0.
      LineaAnual(unidadLog, textio::TextoLibre("Error en cvb: bloque del a\xF1o", b.anio, " registro", r.registro,
                                               " l\xEDnea", r.linea, ": " + r.causa));
      return AnioFaltante(anio, unidadLog);
    }
    Guardar(b);
    // Set for every stored block, so after a failed search it still describes the groups now in
    // the tables.
    grupos = b.grupos;
    if (b.anio == anio) {
      if (grupos != datosHidro.NVO)
        LineaAnual(unidadLog, textio::TextoLibre("Grupos de cvb distintos de NVO:", grupos, datosHidro.NVO));
      // Linking waits for the matching year; blocks passed on the way change the grid but not the
      // links.
      Enlazar(grupos);
      return 0;
    }
    // The year range comes from the block just read: for 2031 in a run of 2020 to 2030, the first
    // block already ends the search. Within the range, the next block is tried.
    if (anio < b.primero || anio > b.ultimo) return AnioFaltante(anio, unidadLog);
  }
}

}  // namespace vorda
