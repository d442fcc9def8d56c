/*
 * Keeps the list of years and the per-machine and per-palier tables that pass from one stage to
 * another through a free-form text file. The writing side reserves the tables for a span of years,
 * loads names and weekly values, turns the values into shares of the palier sum, then writes the
 * file and releases the memory. The reading side rebuilds the same tables from the counts at the
 * head of the file. All of it works on the global objects defined here, so one hand-over exists at
 * a time, and the tables must be reserved before they are filled.
 */
#include "generators/handover/modulo_vorda.h"

#include <limits>
#include <string>
#include <string_view>

#include "common/archivos.h"
#include "common/consola.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

// constinit requires constant initialization, so these objects are ready before any dynamic
// initialization in the program can touch them.
constinit ListaAnios listaAnios;
constinit ModuloVorda moduloVorda;
constinit DatosGvorda datosGvorda;

namespace {

constexpr std::string_view kArchivoDatosLibres = "sctd/internos/sctdGenDatosLibres";

// Names are written between apostrophes (one doubled inside), each after a blank, so that a
// name of 12 characters or one holding blanks, commas or slashes reads back whole.
std::string NombreDelimitado(const Texto<12>& nombre) {
  // For a name seen as A'B the result is a blank followed by 'A''B', which a list-directed read
  // turns back into A'B.
  std::string s = " '";
  for (char c : nombre.vista()) {
    s += c;
    if (c == '\'') s += '\'';
  }
  s += '\'';
  return s;
}

// Writes the elements in storage order as one list, without bounds or size, so the reader must
// already have an array of the same shape. The const_cast serves only to reach data(); nothing is
// modified.
template <class T, int R>
void EscribirArreglo(int unidad, const ArregloDinamico<T, R>& a) {
  textio::EscritorLibre e(unidad);
  const T* p = const_cast<ArregloDinamico<T, R>&>(a).data();
  for (std::size_t i = 0; i < a.size(); ++i) e << p[i];
  e.Terminar();
}

// Reads exactly as many values as the array has room for. The array must therefore be reserved
// from the counts in the file beforehand, and a nonzero result means that the list could not be
// read in full.
template <class T, int R>
int LeerArreglo(int unidad, ArregloDinamico<T, R>& a) {
  textio::LectorLibre l(unidad);
  T* p = a.data();
  for (std::size_t i = 0; i < a.size(); ++i) l >> p[i];
  return l.Terminar();
}

int LeerNombres(int unidad, ArregloDinamico<Texto<12>, 1>& a) {
  textio::LectorLibre l(unidad);
  Texto<12>* p = a.data();
  for (std::size_t i = 0; i < a.size(); ++i) l >> p[i];
  return l.Terminar();
}

// The message stays in BufferMensaje, so that a caller whose run log is not open can write it
// where it reports.
void LoguearArchivo(std::string_view texto, std::string_view archivo) {
  std::string s(texto);
  s.append(archivo);
  BufferMensaje = s;
  EscribirLineaLog(BufferMensaje.vista());
}

}  // namespace

// ---- Year list --------------------------------------------------------------------------

int32_t CrearListaAnios(int32_t primero, int32_t ultimo) {
  LiberarListaAnios();
  listaAnios.AnioInicial = primero;
  listaAnios.AnioFinal = ultimo;
  // The subtraction is done in 64 bits so that extreme years cannot overflow. From 2020 to 2024
  // gives 5, and a last year before the first gives an empty list, which is not an error.
  const int64_t n = static_cast<int64_t>(ultimo) - primero + 1;
  listaAnios.Cantidad = n < 1 ? 0 : static_cast<int32_t>(n);
  if (listaAnios.Cantidad == 0) return 0;
  if (!listaAnios.Anios.Reservar({1, listaAnios.Cantidad})) {
    // Cantidad goes back to 0 so that the searches, which loop up to it, never touch an array that
    // was not reserved.
    listaAnios.Cantidad = 0;
    return 1;
  }
  for (int32_t i = 1; i <= listaAnios.Cantidad; ++i) listaAnios.Anios(i) = primero + i - 1;
  return 0;
}

// Returns the slot of the year, reusing the one it already has or else taking the first slot that
// holds 0. When there is no room the result is Cantidad + 1, and for an empty list it is 1; in
// both cases the slot is outside the list, so the caller must compare it with Cantidad.
int32_t AgregarAnio(int32_t anio) {
  if (listaAnios.Cantidad < 1) return 1;
  for (int32_t i = 1; i <= listaAnios.Cantidad; ++i)
    if (listaAnios.Anios(i) == anio) return i;
  for (int32_t i = 1; i <= listaAnios.Cantidad; ++i) {
    if (listaAnios.Anios(i) == 0) {
      listaAnios.Anios(i) = anio;
      return i;
    }
  }
  return listaAnios.Cantidad + 1;
}

// Slots count from 1, and -1 means that the year is not in the list.
int32_t BuscarIndiceAnio(int32_t anio) {
  for (int32_t i = 1; i <= listaAnios.Cantidad; ++i)
    if (listaAnios.Anios(i) == anio) return i;
  return -1;
}

int32_t ObtenerAnioIndice(int32_t indice) {
  if (indice < 1 || indice > listaAnios.Cantidad) return -1;
  return listaAnios.Anios(indice);
}

int32_t CalcularTipoAnio(int32_t anio) { return (anio % 4 == 0 && anio % 100 != 0) ? 2 : 1; }

// A slot outside the list has no year: it takes the calendar of an ordinary year instead of
// reading outside the list.
int32_t CalcularTipoAnioIndice(int32_t indice) { return CalcularTipoAnio(ObtenerAnioIndice(indice)); }

// AnioInicial and AnioFinal keep their values; only the array and the count are reset.
void LiberarListaAnios() {
  listaAnios.Anios.Liberar();
  listaAnios.Cantidad = 0;
}

// ---- Module -------------------------------------------------------------------------------

int32_t ReservarMemoriaModuloVorda(int32_t primero, int32_t ultimo, int32_t nmaq, int32_t npal) {
  // Tables of an earlier reservation are released first, so a second call starts afresh. A failure
  // returns 1 with the tables reserved up to then still held, until LiberarMemoriaModuloVorda or
  // another reservation releases them.
  LiberarMemoriaModuloVorda();
  if (CrearListaAnios(primero, ultimo) != 0) return 1;
  ModuloVorda& m = moduloVorda;
  m.NMAQ = nmaq;
  m.NPAL = npal;
  const int ny = listaAnios.Cantidad;
  // In the order of the hand-over's table; the first failure ends the allocation.
  if (!m.SumaSemanalPalier.Reservar({1, ny, 1, 52, 1, npal})) return 1;
  if (!m.ParticipacionMaquina.Reservar({1, ny, 1, 52, 1, nmaq})) return 1;
  if (!m.PalierDeMaquina.Reservar({1, nmaq})) return 1;
  if (!m.NombresMaquinas.Reservar({1, nmaq})) return 1;
  if (!m.NombresPaliers.Reservar({1, npal})) return 1;
  if (!m.ClasifMaqTer.Reservar({1, ny, 1, 52, 1, nmaq})) return 1;
  for (std::size_t i = 0; i < m.ClasifMaqTer.size(); ++i) m.ClasifMaqTer.data()[i] = -1;
  if (!m.HRP.Reservar({1, ny, 1, kMesesModulo})) return 1;
  // A year that "sctdHRP" does not give stays missing.
  for (std::size_t i = 0; i < m.HRP.size(); ++i) m.HRP.data()[i] = std::numeric_limits<float>::quiet_NaN();
  if (!m.PotenciaDisponibleMaquina.Reservar({1, ny, 1, 52, 1, nmaq})) return 1;
  if (!m.PDispSemTer.Reservar({1, ny, 1, 52, 1, nmaq})) return 1;
  if (!m.CoFijoSemTer.Reservar({1, ny, 1, 52, 1, nmaq})) return 1;
  if (!m.FijosSemTer.Reservar({1, ny, 1, 52, 1, nmaq})) return 1;
  if (!m.PDispMesTer.Reservar({1, ny, 1, kMesesModulo, 1, nmaq})) return 1;
  if (!m.CoFijoMesTer.Reservar({1, ny, 1, kMesesModulo, 1, nmaq})) return 1;
  if (!m.FijosMesTer.Reservar({1, ny, 1, kMesesModulo, 1, nmaq})) return 1;
  return 0;
}

int32_t CargarNombresModuloVorda(const Arreglo<int32_t, 1, kMaxGruposTermicos>& palierDeMaquina,
                                 const Arreglo<Texto<12>, 1, kMaxGruposTermicos>& nombresMaquinas,
                                 const Arreglo<Texto<12>, 1, kMaxPaliers>& nombresPaliers) {
  ModuloVorda& m = moduloVorda;
  // The limits come from the reserved arrays and not from NMAQ or NPAL, so nothing is written when
  // the tables have not been reserved. The second bound protects the source arrays, which have a
  // fixed size.
  const int32_t nmaq = static_cast<int32_t>(m.PalierDeMaquina.size());
  for (int32_t i = 1; i <= nmaq && i <= kMaxGruposTermicos; ++i) {
    m.PalierDeMaquina(i) = palierDeMaquina(i);
    m.NombresMaquinas(i) = nombresMaquinas(i);
  }
  const int32_t npal = static_cast<int32_t>(m.NombresPaliers.size());
  for (int32_t i = 1; i <= npal && i <= kMaxPaliers; ++i) m.NombresPaliers(i) = nombresPaliers(i);
  return 1;
}

// Stores the machine's 52 values and adds them to its palier's sums. valores52 must hold 52
// floats, with week 1 at position 0. Calling it again for the same machine and year replaces the
// machine's own values but adds to the sums a second time.
int32_t AcumularSemanasMaquina(int32_t indiceAnio, const float* valores52, int32_t maquina, int32_t palier) {
  ModuloVorda& m = moduloVorda;
  if (indiceAnio < 1 || indiceAnio > listaAnios.Cantidad) return 1;
  if (maquina < 1 || maquina > static_cast<int32_t>(m.PalierDeMaquina.size())) return 1;
  // A machine without a palier keeps its own values; there is no palier sum to add them to.
  const bool conPalier = palier >= 1 && palier <= static_cast<int32_t>(m.NombresPaliers.size());
  for (int w = 1; w <= 52; ++w) {
    if (conPalier) m.SumaSemanalPalier(indiceAnio, w, palier) += valores52[w - 1];
    m.ParticipacionMaquina(indiceAnio, w, maquina) = valores52[w - 1];
  }
  return 1;
}

// Replaces each weekly value by its share of the palier sum: machines with 30 and 10 under a sum
// of 40 get 0.75 and 0.25. It must run once, after every machine has been accumulated, because a
// second run would divide the shares again. The palier is taken from PalierDeMaquina, which has to
// agree with the one passed to AcumularSemanasMaquina.
void CalcularParticipacionMaquinas() {
  ModuloVorda& m = moduloVorda;
  const int32_t ny = listaAnios.Cantidad;
  const int32_t nmaq = static_cast<int32_t>(m.PalierDeMaquina.size());
  const int32_t npal = static_cast<int32_t>(m.NombresPaliers.size());
  if (ny < 1 || nmaq < 1) return;
  for (int32_t maq = 1; maq <= nmaq; ++maq) {
    const int32_t p = m.PalierDeMaquina(maq);
    for (int w = 1; w <= 52; ++w) {
      for (int32_t iy = 1; iy <= ny; ++iy) {
        const float suma = (p >= 1 && p <= npal) ? m.SumaSemanalPalier(iy, w, p) : 0.0f;
        float& b = m.ParticipacionMaquina(iy, w, maq);
        // A zero sum or a machine without a valid palier gives a share of 0, which avoids dividing
        // by zero.
        b = suma != 0.0f ? b / suma : 0.0f;
      }
    }
  }
}

int32_t BuscarMaquinaTermica(const Texto<12>& nombre) {
  ModuloVorda& m = moduloVorda;
  const int32_t nmaq = static_cast<int32_t>(m.NombresMaquinas.size());
  for (int32_t i = 1; i <= nmaq; ++i)
    if (m.NombresMaquinas(i) == nombre) return i;
  return -1;
}

void CopiarPotenciaDisponible(const Arreglo<float, 1, kMaxAniosTermicos, 1, 52, 1, kMaxGruposTermicos>& potencia) {
  ModuloVorda& m = moduloVorda;
  const int32_t ny = listaAnios.Cantidad;
  const int32_t nmaq = static_cast<int32_t>(m.PalierDeMaquina.size());
  // The year list outlives the release of the tables, so ny alone does not show that there is a
  // destination to write to.
  if (m.PotenciaDisponibleMaquina.size() == 0) return;
  for (int32_t maq = 1; maq <= nmaq && maq <= kMaxGruposTermicos; ++maq)
    for (int w = 1; w <= 52; ++w)
      for (int32_t iy = 1; iy <= ny && iy <= kMaxAniosTermicos; ++iy)
        m.PotenciaDisponibleMaquina(iy, w, maq) = potencia(iy, w, maq);
}

// This table is not among those reserved and released here, so it can be copied before or after
// the reservation.
void CopiarPesosSemanaMes(const Arreglo<float, 1, 52, 1, 12, 1, 2>& pesos) { moduloVorda.PesosSemanaMesCopia = pesos; }

void CrearDirectoriosSctd() {
  // The parent "sctd" comes first because the other four lie inside it.
  for (const char* d : {"sctd", "sctd\\input", "sctd\\output", "sctd\\internos", "sctd\\logs"})
    textio::CrearDirectorio(d);
}

// The sequence of records is the file's only structure, and LeerDatosLibres reads it back in the
// same order. A table added or moved here must be added or moved there too. The four scalars go
// first because the reader needs them to size everything else.
int32_t EscribirDatosLibres() {
  const int32_t u = AbrirArchivoSilenciosoEscritura(kArchivoDatosLibres);
  if (u < 0) {
    LoguearArchivo("Error abriendo archivo: ", kArchivoDatosLibres);
    return 1;
  }
  ModuloVorda& m = moduloVorda;
  textio::EscribirLibre(u, listaAnios.AnioInicial);
  textio::EscribirLibre(u, listaAnios.AnioFinal);
  textio::EscribirLibre(u, m.NMAQ);
  textio::EscribirLibre(u, m.NPAL);
  EscribirArreglo(u, m.PalierDeMaquina);
  {
    textio::EscritorLibre e(u);
    for (std::size_t i = 1; i <= m.NombresMaquinas.size(); ++i)
      e << NombreDelimitado(m.NombresMaquinas(static_cast<int>(i)));
    e.Terminar();
  }
  {
    textio::EscritorLibre e(u);
    for (std::size_t i = 1; i <= m.NombresPaliers.size(); ++i)
      e << NombreDelimitado(m.NombresPaliers(static_cast<int>(i)));
    e.Terminar();
  }
  EscribirArreglo(u, m.SumaSemanalPalier);
  EscribirArreglo(u, m.ParticipacionMaquina);
  EscribirArreglo(u, m.PotenciaDisponibleMaquina);
  {
    textio::EscritorLibre e(u);
    for (float w : m.PesosSemanaMesCopia) e << w;
    e.Terminar();
  }
  // The statuses of the individual writes are not looked at, so the result of closing the unit is
  // what decides between 0 and 1.
  return CerrarSalida(u) != 0 ? 1 : 0;
}

int32_t LeerDatosLibres() {
  const int32_t u = AbrirArchivoSilenciosoLectura(kArchivoDatosLibres);
  if (u < 0) {
    LoguearArchivo("Error abriendo archivo: ", kArchivoDatosLibres);
    return 1;
  }
  // Failures after the opening leave through here, so that the unit is closed and the message
  // logged. Tables already reserved are not released.
  auto falla = [&]() {
    LoguearArchivo("Error al querer leer datos de ", kArchivoDatosLibres);
    textio::Cerrar(u);
    return 1;
  };
  int32_t primero = 0, ultimo = 0, nmaq = 0, npal = 0;
  if (textio::LeerLibre(u, primero) != 0 || textio::LeerLibre(u, ultimo) != 0 || textio::LeerLibre(u, nmaq) != 0 ||
      textio::LeerLibre(u, npal) != 0)
    return falla();
  // The file comes from GENTH's tables; counts beyond them are not a hand-over of this system.
  if (nmaq < 0 || nmaq > kMaxGruposTermicos || npal < 0 || npal > kMaxPaliers ||
      static_cast<int64_t>(ultimo) - primero + 1 > kMaxAniosTermicos)
    return falla();
  // Reserving also rebuilds the year list and sets NMAQ and NPAL, and it gives the arrays the
  // sizes that the reads below rely on. Tables that the file does not carry, such as ClasifMaqTer
  // and HRP, stay at their initial values.
  if (ReservarMemoriaModuloVorda(primero, ultimo, nmaq, npal) != 0) return falla();
  ModuloVorda& m = moduloVorda;
  // The || operators run the reads from left to right and stop at the first failure, which keeps
  // them in step with the order of writing.
  if (LeerArreglo(u, m.PalierDeMaquina) != 0 || LeerNombres(u, m.NombresMaquinas) != 0 ||
      LeerNombres(u, m.NombresPaliers) != 0 || LeerArreglo(u, m.SumaSemanalPalier) != 0 ||
      LeerArreglo(u, m.ParticipacionMaquina) != 0 || LeerArreglo(u, m.PotenciaDisponibleMaquina) != 0)
    return falla();
  {
    textio::LectorLibre l(u);
    for (float& w : m.PesosSemanaMesCopia) l >> w;
    if (l.Terminar() != 0) return falla();
  }
  textio::Cerrar(u);
  return 0;
}

// Releases the reserved tables only. The year list, NMAQ, NPAL and the copy of the week-to-month
// weights stay as they are.
void LiberarMemoriaModuloVorda() {
  ModuloVorda& m = moduloVorda;
  m.SumaSemanalPalier.Liberar();
  m.ParticipacionMaquina.Liberar();
  m.PalierDeMaquina.Liberar();
  m.NombresMaquinas.Liberar();
  m.NombresPaliers.Liberar();
  m.ClasifMaqTer.Liberar();
  m.HRP.Liberar();
  m.PotenciaDisponibleMaquina.Liberar();
  m.PDispSemTer.Liberar();
  m.CoFijoSemTer.Liberar();
  m.FijosSemTer.Liberar();
  m.PDispMesTer.Liberar();
  m.CoFijoMesTer.Liberar();
  m.FijosMesTer.Liberar();
}

// The order matters: the directory has to exist before the file is opened, and the tables must be
// written before they are released. The memory is released even when the writing fails, so the
// call cannot simply be repeated to try again.
int32_t FinalizarModuloVorda() {
  CrearDirectoriosSctd();
  const int32_t st = EscribirDatosLibres();
  LiberarMemoriaModuloVorda();
  return st;
}

int32_t LeerGvorda() {
  const int32_t u = AbrirArchivoSilenciosoLectura("gvorda");
  if (u < 0) {
    LoguearArchivo("Error abriendo archivo: ", "gvorda");
    return 1;
  }
  DatosGvorda& g = datosGvorda;
  // Each value is the first of its own line.
  int st = textio::LeerLibre(u, g.AnioInicial);
  // Each read runs only if the previous one succeeded, and st keeps the first failure. The values
  // go straight into datosGvorda, so after an error the fields read before it already hold the new
  // data.
  if (st == 0) st = textio::LeerLibre(u, g.AnioFinal);
  if (st == 0) st = textio::LeerLibre(u, g.Caso);
  if (st == 0) st = textio::LeerLibre(u, g.NZZ);
  if (st == 0) st = textio::LeerLibre(u, g.RotarSeries);
  // The unit is closed before the status is examined, so both outcomes leave it closed.
  textio::Cerrar(u);
  if (st != 0) {
    LoguearArchivo("Error al querer leer datos de ", "gvorda");
    return 1;
  }
  return 0;
}

}  // namespace vorda
