/*
 * Builds one table of hydro machines from two definition files, then fills their monthly
 * availability and their weekly shares. EscribirDefMaqHidChicas has to run before
 * LeerGenDefMaqHid, which reads the list it writes; LeerGenDefMaqHid empties and sizes the tables,
 * so the availability and share readers come after it. Both share readers divide a small plant's
 * weekly value by the sum of its fictitious plant, one inside the machine records and the other in
 * separate tables. The state is the global datosHidSctd, whose tables count from 1; a lookup that
 * fails gives -1.
 */
#include "overcost/maquinas_hid.h"

#include <string>
#include <vector>

#include "common/archivos.h"
#include "common/textio/libre.h"
#include "generators/genhy/genhy_interno.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"
#include "overcost/calendario.h"
#include "overcost/log_sctd.h"

namespace vorda {

constinit DatosHidSctd datosHidSctd;

namespace {

constexpr std::string_view kArchivoChicas = "sctd/internos/sctdGenDefMaqHidChicas";

// One "hyfic" record: the fictitious plant's code, the small plant's NEMO (cut to 6), the year
// field and the series, and the 52 weekly values.
struct RegistroHyfic {
  Texto<3> AHY;
  Texto<6> NEMO;
  int32_t anio = 0;
  int32_t serie = 0;
  Arreglo<float, 1, kSemanasSctd> v;
};

// The record is emptied first, so nothing of the previous one survives a short read. The leading
// field only has to be an integer and the description is read to step over it. Callers take a
// negative result as an unreadable record, 0 as the end and a positive one as a record.
int LeerRegistroHyfic(int32_t u, RegistroHyfic& r) {
  r = RegistroHyfic{};
  return LeerRegistroSctd(u, NombreEntradaSctd(EntradaSctd::Hyfic), [&](const std::string& primero, textio::LectorLibre& l) {
    int32_t numero = 0;
    if (!EnteroDeTexto(primero, numero)) return false;
    Texto<25> descripcion;
    l >> r.AHY >> r.NEMO >> descripcion >> r.anio >> r.serie;
    for (int32_t w = 1; w <= kSemanasSctd; ++w) l >> r.v(w);
    return true;
  });
}

// The series a "hyfic" record applies to, as the hydro generator takes them: a year field of 0
// with series 1 gives every series, a valid pair its own series; [desde, hasta] is empty for a
// pair the generator refuses or a series outside 1..NZZ.
void SeriesHyfic(const RegistroHyfic& r, int32_t& desde, int32_t& hasta) {
  const int32_t nzz = datosGvorda.NZZ;
  // Starts as the empty range 1..0, which callers detect with desde > hasta. With NZZ = 5, a
  // record for every series gives 1..5, one for series 3 gives 3..3 and one for series 6 leaves
  // 1..0.
  desde = 1;
  hasta = 0;
  switch (ClasificarSerie(r.anio, r.serie)) {
    case SerieRegistro::Todas:
      hasta = nzz;
      break;
    case SerieRegistro::Una:
      if (r.serie >= 1 && r.serie <= nzz) desde = hasta = r.serie;
      break;
    case SerieRegistro::Invalida:
      break;
  }
}

// For the code "ABC" the key is "ABC###ABC", exactly the nine characters of Clave. It has to match
// what ClaveDe builds from a plant with NEMO "###ABC", since LeerHyficSctd finds the plant by that
// equality.
Texto<9> ClaveFicticia(const Texto<3>& codigo) {
  std::string s(codigo.vista());
  s.append("###").append(codigo.vista());
  return Texto<9>(s);
}

Texto<9> ClaveDe(const Texto<3>& codigo, const Texto<6>& nemo) {
  std::string s(codigo.vista());
  s.append(nemo.vista());
  return Texto<9>(s);
}

// The (code, NEMO) records of a definition file, appended to `maquinas`; false when a record
// cannot be read.
bool LeerDefiniciones(int32_t u, std::string_view archivo, bool deGenerador, std::vector<MaquinaHid>& maquinas) {
  for (;;) {
    MaquinaHid m;
    const int r = LeerRegistroSctd(u, archivo, [&](const std::string& primero, textio::LectorLibre& l) {
      m.AHY = primero;
      l >> m.NEMO;
      return true;
    });
    if (r < 0) return false;
    if (r == 0) return true;
    m.Clave = ClaveDe(m.AHY, m.NEMO);
    // Only a record of the generator's list can be fictitious; one from the small plants' list
    // stays an ordinary machine even if its NEMO begins with "###".
    m.Ficticia = deGenerador && m.NEMO.Sub(1, 3) == "###";
    maquinas.push_back(std::move(m));
  }
}

// The first machine, in table order, that `igual` accepts; -1 when none.
template <class F>
int32_t PrimeraMaqHid(F igual) {
  // The lowest index wins. The generator's plants are loaded ahead of the small ones, so when both
  // lists hold the same NEMO the lookup gives the generator's plant.
  const DatosHidSctd& h = datosHidSctd;
  for (int32_t i = 1; i <= h.NH; ++i)
    if (igual(h.MaquinasHid(i))) return i;
  return -1;
}

void LlenarProporcion(MaquinaHid& m, float v) {
  for (std::size_t i = 0; i < m.Proporcion.size(); ++i) m.Proporcion.data()[i] = v;
}

}  // namespace

int32_t EscribirDefMaqHidChicas() {
  const int32_t uh = UnidadEntradaSctd(EntradaSctd::Hyfic);
  // Opened before "hyfic" is looked at, so that a run without "hyfic" leaves an empty list instead
  // of the small plants of an earlier run.
  const int32_t uc = AbrirArchivoSilenciosoEscritura(kArchivoChicas);
  if (uc < 0) {
    EscribirLogSctd(std::string("Error abriendo archivo: ").append(kArchivoChicas));
    return 1;
  }
  int32_t st = 0;
  if (uh > 0 && SaltarEncabezadoSctd(uh)) {
    // Each pair once: a pair written again would make a second machine of its own that takes
    // its fictitious plant's energy a second time.
    std::vector<Texto<9>> escritos;
    RegistroHyfic r;
    for (;;) {
      const int leido = LeerRegistroHyfic(uh, r);
      // An unreadable record ends the loop but not the function: the output is still closed below,
      // and the status is 1.
      if (leido < 0) st = 1;
      if (leido <= 0) break;
      const Texto<9> par = ClaveDe(r.AHY, r.NEMO);
      bool visto = false;
      for (const auto& e : escritos) visto = visto || e == par;
      if (visto) continue;
      escritos.push_back(par);
      textio::EscribirLibre(uc, r.AHY, " ", r.NEMO);
    }
  }
  if (CerrarSalidaSctd(uc, kArchivoChicas) != 0) st = 1;
  return st;
}

int32_t LeerGenDefMaqHid() {
  DatosHidSctd& h = datosHidSctd;
  // Drops the availability and share tables too, as they are indexed by the machine positions
  // about to change.
  LiberarSctd();
  const int32_t u = UnidadEntradaSctd(EntradaSctd::GenDefMaqHid);
  if (u < 0) return 1;
  std::vector<MaquinaHid> leidas;
  if (!LeerDefiniciones(u, NombreEntradaSctd(EntradaSctd::GenDefMaqHid), true, leidas)) return 1;
  // Written by this program just before; without it there are no small plants.
  const int32_t uc = AbrirArchivoSilenciosoLectura(kArchivoChicas);
  if (uc > 0) {
    const bool bien = LeerDefiniciones(uc, kArchivoChicas, false, leidas);
    textio::Cerrar(uc);
    if (!bien) return 1;
  }
  // Counted after both lists are in, because the tables need the full number of machines: 12
  // plants and 5 small plants give NH = 17, with the small ones at 13 to 17.
  const auto nh = static_cast<int32_t>(leidas.size());
  const int32_t ny = listaAnios.Cantidad;
  const int32_t nzz = datosGvorda.NZZ;
  if (!ReservarTablaSctd(h.ClasifMaqHid, {1, ny, 1, kSemanasSctd, 1, nh}, -1, "ClasifMaqHid")) return 1;
  if (!h.MaquinasHid.Reservar({1, nh})) {
    LoguearFallaReserva("MaquinasHid");
    return 1;
  }
  for (int32_t i = 1; i <= nh; ++i) {
    MaquinaHid& m = h.MaquinasHid(i);
    // The move replaces the whole record, its share table included, so Indice and Proporcion can
    // only be set after it.
    m = std::move(leidas[static_cast<std::size_t>(i - 1)]);
    m.Indice = i;
    if (!ReservarTablaSctd(m.Proporcion, {1, nzz, 1, kSemanasSctd}, 0.0f, "Proporcion")) return 1;
  }
  // Set last: until here NH is 0, so after a failed allocation the lookups find no machine instead
  // of reading a half-built table.
  h.NH = nh;
  return 0;
}

int32_t LeerDispMaqHid() {
  DatosHidSctd& h = datosHidSctd;
  const int32_t ny = listaAnios.Cantidad;
  // An entry that no record sets has no availability.
  if (!ReservarTablaSctd(h.DisponibilidadHid, {1, ny, 1, kMesesSctd, 1, h.NH}, 0.0f, "DisponibilidadHid")) return 1;
  const std::string_view archivo = NombreEntradaSctd(EntradaSctd::DispMaqHid);
  const int32_t u = UnidadEntradaSctd(EntradaSctd::DispMaqHid);
  if (u < 0) return 1;
  // A file without its header leaves the zeros in place and still counts as success.
  if (!SaltarEncabezadoSctd(u)) return 0;
  for (;;) {
    Texto<6> nemo;
    int32_t anio = 0;
    float v[kMesesSctd];
    const int r = LeerRegistroMensualSctd(u, archivo, std::span<char>(nemo.data(), nemo.size()), anio, v);
    if (r < 0) return 1;
    if (r == 0) return 0;
    // With four study years, a record for the second fills years 2, 3 and 4, and a later one for
    // the third replaces 3 and 4. A machine's records therefore have to come in ascending years,
    // or an earlier year read afterwards overwrites the later ones.
    const int32_t y = BuscarIndiceAnio(anio);
    if (y < 0) continue;
    const int32_t i = BuscarMaqHidPorNemo(nemo);
    if (i < 0) {
      std::string s = "En ";
      s.append(Texto<30>(archivo).vista()).append(": Salteo la disp de ").append(nemo.vista()).append(". No la tengo.");
      EscribirLogSctd(s);
      continue;
    }
    // The record holds for its year and the later ones.
    for (int32_t p = y; p <= ny; ++p)
      for (int32_t m = 1; m <= kMesesSctd; ++m) h.DisponibilidadHid(p, m, i) = v[m - 1];
  }
}

// Works in two passes: the first stores the raw values of the small plants and adds them up in the
// fictitious plant, the second divides. Values of 30 and 10 in a week give a sum of 40 and shares
// of 0.75 and 0.25; the fictitious plant keeps the 40.
int32_t LeerHyficSctd() {
  DatosHidSctd& h = datosHidSctd;
  const int32_t nzz = datosGvorda.NZZ;
  for (int32_t i = 1; i <= h.NH; ++i) {
    MaquinaHid& m = h.MaquinasHid(i);
    // A fictitious plant keeps the zeros of its allocation, on which its sum is built. Running
    // this again without LeerGenDefMaqHid in between would add every value a second time.
    if (m.Ficticia) continue;
    LlenarProporcion(m, 1.0f);
    m.TipoProporcion = 1;
  }
  const int32_t u = UnidadEntradaSctd(EntradaSctd::Hyfic);
  if (u < 0 || !SaltarEncabezadoSctd(u)) return 0;
  RegistroHyfic r;
  for (;;) {
    const int leido = LeerRegistroHyfic(u, r);
    if (leido < 0) return 1;
    if (leido == 0) break;
    const int32_t p = BuscarMaqHidPorClave(ClaveDe(r.AHY, r.NEMO));
    const int32_t f = BuscarMaqHidPorClave(ClaveFicticia(r.AHY));
    int32_t desde = 0, hasta = 0;
    SeriesHyfic(r, desde, hasta);
    // A small plant whose code has no fictitious plant stays at type 1 with share 1.0, as a
    // machine of its own.
    if (p < 0 || f < 0 || desde > hasta) continue;
    MaquinaHid& chica = h.MaquinasHid(p);
    MaquinaHid& ficticia = h.MaquinasHid(f);
    // A series that "hyfic" does not give the small plant has no share of its plant.
    if (chica.TipoProporcion != 2) LlenarProporcion(chica, 0.0f);
    for (int32_t s = desde; s <= hasta; ++s)
      for (int32_t w = 1; w <= kSemanasSctd; ++w) {
        chica.Proporcion(s, w) = r.v(w);
        ficticia.Proporcion(s, w) = ficticia.Proporcion(s, w) + r.v(w);
      }
    // Marked once the first record is stored, so that further records of the same plant add their
    // series without clearing those already held.
    chica.TipoProporcion = 2;
  }
  for (int32_t i = 1; i <= h.NH; ++i) {
    MaquinaHid& m = h.MaquinasHid(i);
    // Fictitious plants have type 0 and are passed over here, so their sums stay whole as divisors
    // for the machines still to come.
    if (m.TipoProporcion != 2) continue;
    const int32_t f = BuscarMaqHidPorClave(ClaveFicticia(m.AHY));
    if (f < 0 || f == i) continue;
    const MaquinaHid& ficticia = h.MaquinasHid(f);
    for (int32_t s = 1; s <= nzz; ++s)
      for (int32_t w = 1; w <= kSemanasSctd; ++w) {
        const float suma = ficticia.Proporcion(s, w);
        // A week in which the small plants give nothing leaves each of them no share.
        m.Proporcion(s, w) = suma != 0.0f ? m.Proporcion(s, w) / suma : 0.0f;
      }
  }
  return 0;
}

// Gives the shares as (series, machine, week) tables and leaves the machine records untouched.
// Small plants are matched by NEMO alone here, where LeerHyficSctd uses code and NEMO together.
int32_t LeerHyficEnTablas() {
  DatosHidSctd& h = datosHidSctd;
  const int32_t nzz = datosGvorda.NZZ;
  if (!ReservarTablaSctd(h.SumaHyfic, {1, nzz, 1, h.NH, 1, kSemanasSctd}, 0.0f, "SumaHyfic") ||
      !ReservarTablaSctd(h.ProporcionHyfic, {1, nzz, 1, h.NH, 1, kSemanasSctd}, 1.0f, "ProporcionHyfic"))
    return 1;
  const int32_t u = UnidadEntradaSctd(EntradaSctd::Hyfic);
  if (u < 0 || !SaltarEncabezadoSctd(u)) return 0;
  // One element more than NH, so that the machine index, which starts at 1, can be used directly.
  std::vector<bool> conValores(static_cast<std::size_t>(h.NH) + 1, false);
  RegistroHyfic r;
  for (;;) {
    const int leido = LeerRegistroHyfic(u, r);
    if (leido < 0) return 1;
    if (leido == 0) break;
    const int32_t f = BuscarMaqHidFicticia(r.AHY);
    if (f < 0) {
      textio::EscribirLibre(6, "Falta NEMO de una Ficticia: ", r.AHY, ". Corregir PGENHY y correr Vorda de nuevo.");
      continue;
    }
    const int32_t i = BuscarMaqHidPorNemo(r.NEMO);
    int32_t desde = 0, hasta = 0;
    SeriesHyfic(r, desde, hasta);
    if (i < 0 || desde > hasta) continue;
    // The first record of a machine replaces its 1.0 defaults by zeros, so that series without a
    // record get no share; the flag keeps later records from wiping the series already stored.
    if (!conValores[static_cast<std::size_t>(i)]) {
      for (int32_t s = 1; s <= nzz; ++s)
        for (int32_t w = 1; w <= kSemanasSctd; ++w) h.ProporcionHyfic(s, i, w) = 0.0f;
      conValores[static_cast<std::size_t>(i)] = true;
    }
    for (int32_t s = desde; s <= hasta; ++s)
      for (int32_t w = 1; w <= kSemanasSctd; ++w) {
        h.ProporcionHyfic(s, i, w) = r.v(w);
        h.SumaHyfic(s, f, w) = h.SumaHyfic(s, f, w) + r.v(w);
      }
  }
  for (int32_t i = 1; i <= h.NH; ++i) {
    const int32_t f = BuscarMaqHidFicticia(h.MaquinasHid(i).AHY);
    // Machines whose code has no fictitious plant keep the value they have, 1.0 when no record
    // named them.
    if (f < 0) continue;
    for (int32_t s = 1; s <= nzz; ++s)
      for (int32_t w = 1; w <= kSemanasSctd; ++w) {
        const float suma = h.SumaHyfic(s, f, w);
        h.ProporcionHyfic(s, i, w) = suma != 0.0f ? h.ProporcionHyfic(s, i, w) / suma : 0.0f;
      }
  }
  return 0;
}

int32_t BuscarMaqHidPorNemo(const Texto<6>& nemo) {
  return PrimeraMaqHid([&](const MaquinaHid& m) { return m.NEMO == nemo; });
}

int32_t BuscarMaqHidFicticia(const Texto<3>& codigo) {
  std::string s("###");
  s.append(codigo.vista());
  return BuscarMaqHidPorNemo(Texto<6>(s));
}

int32_t BuscarMaqHidPorClave(const Texto<9>& clave) {
  return PrimeraMaqHid([&](const MaquinaHid& m) { return m.Clave == clave; });
}

// The result is separate from the table, so changes to it do not reach datosHidSctd. Indice 0
// tells an empty record from a found one, whose index is at least 1.
MaquinaHid CopiarMaqHidPorClave(const Texto<9>& clave) {
  const int32_t i = BuscarMaqHidPorClave(clave);
  return i < 0 ? MaquinaHid{} : datosHidSctd.MaquinasHid(i);
}

bool MismaCentralHid(int32_t i, int32_t j) {
  const DatosHidSctd& h = datosHidSctd;
  // A machine does not count as its own companion, and an index of -1 from a failed lookup gives
  // false instead of reaching the table.
  if (i == j || i < 1 || j < 1 || i > h.NH || j > h.NH) return false;
  return h.MaquinasHid(i).AHY == h.MaquinasHid(j).AHY;
}

void LiberarSctd() {
  DatosHidSctd& h = datosHidSctd;
  h.ClasifMaqHid.Liberar();
  h.MaquinasHid.Liberar();
  // Has to go to 0 together with the list, because the lookups run up to NH and would otherwise
  // read released records.
  h.NH = 0;
  h.DisponibilidadHid.Liberar();
  h.SumaHyfic.Liberar();
  h.ProporcionHyfic.Liberar();
}

}  // namespace vorda
