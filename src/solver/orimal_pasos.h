// The steps of ORIMAL, one file each, and the state the solver keeps for the life of the process.
//
// Every step works on the process-wide records `problemaLP` and `controlOrimal`; the scalars that
// the driver owns (ISOM, NAB, IMR, JBR, IRER, IQUNU) travel as arguments. Each step returns at once
// while `estadoOrimal.EstadoOrimal` is above 10.
#pragma once

#include <bitset>
#include <cstdint>
#include <cstring>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/arreglo.h"
#include "solver/orimal.h"

namespace vorda {

// The pricing's kept list of arc candidates, shared by every solve of the process: entries in
// increasing CP order (most negative first; CP 0 = empty or dropped), and the sur-block the list
// was built for (9999 at load so that the first pricing rebuilds it; 0 = no valid list).
inline constexpr int32_t kCapacidadLista = 31;
struct ListaCandidatosArco {
  Arreglo<double, 1, kCapacidadLista> CP;
  Arreglo<int32_t, 1, kCapacidadLista> arco;
  Arreglo<int32_t, 1, kCapacidadLista> bloque;
  int32_t propietario;
};
inline ListaCandidatosArco listaCandidatosArco{{}, {}, {}, 9999};

// NAPPEL of the solve whose first pass ran the basis check; zero at load.
inline int32_t ContadorVerificacion = 0;

// Which blocks' vertex duals the driver must recompute. A block's duals depend only on its tree
// and on the S/R duals of the rows its tree arcs touch, so a block whose tree and rows did not
// change since its last computation would get the same values again and is passed over.
struct VigenciaDuales {
  bool sucio[39];
  std::bitset<286> filas[39];  // rows touched by the block's tree arcs at its last computation
  // The block's tree changed since its rows were noted: a block stale only through its rows
  // keeps the same tree arcs, and so the same rows.
  bool arbolCambiado[39];
};
inline VigenciaDuales vigenciaDuales{};
inline void EnsuciarTodos() {
  for (bool& s : vigenciaDuales.sucio) s = true;
  for (bool& s : vigenciaDuales.arbolCambiado) s = true;
}
// The tree of block b changed: its duals and the rows its tree touches must be found again.
inline void ArbolCambiado(int32_t b) {
  vigenciaDuales.sucio[b] = true;
  vigenciaDuales.arbolCambiado[b] = true;
}
// The S/R duals of the rows in `cambiadas` changed: the blocks whose trees touch them are stale.
inline void FilasCambiadas(const std::bitset<286>& cambiadas) {
  if (cambiadas.none()) return;
  for (int32_t b = 1; b <= 38; ++b) {
    if (!vigenciaDuales.sucio[b] && (vigenciaDuales.filas[b] & cambiadas).any()) vigenciaDuales.sucio[b] = true;
  }
}

// The artificial columns' cost and bound; recognised by these values in the results.
inline constexpr float kCosteArtificial = 998899.0f;
inline constexpr float kCotaArtificial = 9998999.0f;

inline bool Abandonado() { return estadoOrimal.EstadoOrimal > 10; }

// Set when an update of the inverse finds no room for it (the message written). The exchange
// then completes the basis without its inverse, and the driver rebuilds the inverse at that basis,
// which stores it packed; only a reinversion that does not fit, or a second overflow soon after,
// ends the solve as an invalid basis.
inline bool inversaDesbordada = false;
// An invalid basis: every later step returns at once and the caller may retry.
inline void MarcarBaseInvalida() { estadoOrimal.EstadoOrimal = 99; }

// prepare.cpp
void CONMAT();
void INITVA();

// primal.cpp
void PRIMAL();
void RINIT();
// The tree-basic arcs of a block that owns extra coefficients carry their tree position, by
// which those coefficients find the arc's flow.
void NumerarArbol(int32_t b);

// pricing.cpp
void QUNUUG();
// Vertex duals of the current sur-block B into U (K0P during the loop, ABARS for the results);
// with `soloVencidos` only the blocks marked stale in vigenciaDuales.
void QUNUU(Arreglo<double, 1, 507>& U, bool soloVencidos = false);
void CALCUU(int32_t IRER, int32_t& IQUNU);
void RECHIS(int32_t& IPIVOT);
// Reduced cost of arc a of block b under UG = KSR and the vertex duals U (indexed from the
// first vertex of the sur-block whose first vertex is `baseU`).
double CosteReducidoArco(int32_t a, int32_t b, const Arreglo<double, 1, 507>& U, int32_t baseU);

// basis.cpp
void CBARST(int32_t modo);

// ratio.cpp
void RECHIR(int32_t& NAB, int32_t& IMR, int32_t& JBR, int32_t& IRER);

// inverse.cpp
void EDPRI(int32_t NAB, int32_t& ISOM, int32_t r);
void PIVOT(int32_t& ISOM);
// Entries held by the inverse.
inline int32_t EntradasInversa() { return problemaLP.IPTDP(controlOrimal.NT) - problemaLP.IPTDP(0); }
// Calls f(j, k) for every stored entry k of the inverse that lies in row r (column j).
template <class F>
void EntradasDeFila(int32_t r, F f) {
  const ProblemaLP& P = problemaLP;
  const int32_t NT = controlOrimal.NT;
  const int32_t k0 = P.IPTDP(0) + 1;
  const int32_t k1 = P.IPTDP(NT);
  const int16_t* idl = P.IDL.data() - 1;
  const int16_t fila = static_cast<int16_t>(r);
  int32_t j = 1;
  int32_t k = k0;
  // The row is held by few entries: runs of 16 are tested at once and only a run that holds one
  // is walked entry by entry, so the calls come in the same order as from the plain walk.
#if defined(__SSE2__)
  const __m128i buscada = _mm_set1_epi16(fila);
  for (; k + 15 <= k1; k += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(idl + k));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(idl + k + 8));
    // Two mask bits per entry, in entry order.
    uint32_t m = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(a, buscada))) |
                 (static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(b, buscada))) << 16);
    while (m != 0) {
      const int32_t kk = k + (__builtin_ctz(m) >> 1);
      m &= m - 1;
      m &= m - 1;
      while (P.IPTDP(j) < kk) ++j;
      f(j, kk);
    }
  }
#endif
  for (; k <= k1; ++k) {
    if (idl[k] != fila) continue;
    while (P.IPTDP(j) < k) ++j;
    f(j, k);
  }
}
inline double Mayor(double a, double b) { return b > a ? b : a; }

// Where ABART may hold a non-zero value. The transformed column and the rows of the inverse are
// sparse: the loops over them visit these positions, in increasing order once sorted, and pass
// over zeros only, which change no sum, no ratio and no value.
struct SoporteABART {
  int16_t pos[286];
  int32_t n;
  bool en[286];
};
inline SoporteABART soporteABART{};
inline void AnotarABART(int32_t i) {
  SoporteABART& S = soporteABART;
  if (!S.en[i]) {
    S.en[i] = true;
    S.pos[S.n++] = static_cast<int16_t>(i);
  }
}
// ABART := 0 (it is zero outside its support).
inline void VaciarABART() {
  SoporteABART& S = soporteABART;
  for (int32_t q = 0; q < S.n; ++q) {
    problemaLP.ABART(S.pos[q]) = 0.0;
    S.en[S.pos[q]] = false;
  }
  S.n = 0;
}
void OrdenarABART();
// Usable capacity of DPRIM/IDL: NDIM, never beyond the arrays.
inline int32_t CapacidadInversa() {
  const int32_t n = controlOrimal.NDIM;
  return n < 32760 ? n : 32760;
}

// exchange.cpp
void CHGTBA(int32_t NAB, int32_t& ISOM);
// Re-sequences the tree of the block whose first vertex position is `base` + 1; positions are
// local (1..vertices), the tree part 1..nc. Returns the new nc.
int32_t CDMUN(int32_t E, int32_t r, int32_t nc, double x, int32_t base);

// check.cpp
void CHECK();
void VERUUG();

// results.cpp
void CALRES();

// listings.cpp
void HELP();
// A message line on NUERR followed by the error epilogue.
void ErrorGrave(std::string_view mensaje);
void ECRDON();
void ETRACE();
void BannerCONMAT();
void BannerINITVA();
void BannerPRIMAL();
void LineaPIVOT(int32_t antes, int32_t despues);
void LineaIteracion(int32_t IRER, int32_t ISOM);
void TrazaRINIT();
void TrazaCBARST();
void TrazaQUNUUG();
void TrazaQUNUU(const Arreglo<double, 1, 507>& U);
void TrazaCALCUU(int32_t IQUNU);
void TrazaRECHIS(double cpBasico, int32_t IPIVOT);
void TrazaRECHIR(int32_t NAB, int32_t JBR, int32_t IMR, int32_t IRER);
void TrazaCHGTBA(std::string_view que, int32_t bloque);

// The inverse's columns are rewritten in place, from the top down (ISOM -1) or from the bottom
// up; a run of columns that the update leaves as they are moves as one block. Both take the
// run that starts at column j, shift its entries and pointers, advance the write and read
// positions, and return the run's last column in the walking direction.
inline int32_t MoverTramoIntactoHaciaArriba(const bool* cambia, int32_t j, int32_t& fin, int32_t& wp, int16_t* idl,
                                            double* dprim) {
  ProblemaLP& P = problemaLP;
  int32_t jl = j;
  while (jl > 1 && !cambia[jl - 1]) --jl;
  const int32_t ini = P.IPTDP(jl - 1) + 1;
  const int32_t desp = wp - fin;
  const int32_t n = fin - ini + 1;
  if (n > 0) {
    std::memmove(idl + ini + desp, idl + ini, static_cast<std::size_t>(n) * sizeof(int16_t));
    std::memmove(dprim + ini + desp, dprim + ini, static_cast<std::size_t>(n) * sizeof(double));
  }
  for (int32_t c = jl; c <= j; ++c) P.IPTDP(c - 1) = static_cast<int16_t>(P.IPTDP(c - 1) + desp);
  wp -= n;
  fin = ini - 1;
  return jl;
}

inline int32_t MoverTramoIntactoHaciaAbajo(const bool* cambia, int32_t j, int32_t& ini, int32_t& wp, int16_t* idl,
                                           double* dprim) {
  ProblemaLP& P = problemaLP;
  const int32_t NT = controlOrimal.NT;
  int32_t jh = j;
  while (jh < NT && !cambia[jh + 1]) ++jh;
  const int32_t fin = P.IPTDP(jh);
  const int32_t desp = ini - wp;
  const int32_t n = fin - ini + 1;
  if (n > 0) {
    std::memmove(idl + wp, idl + ini, static_cast<std::size_t>(n) * sizeof(int16_t));
    std::memmove(dprim + wp, dprim + ini, static_cast<std::size_t>(n) * sizeof(double));
  }
  for (int32_t c = j; c <= jh; ++c) P.IPTDP(c) = static_cast<int16_t>(P.IPTDP(c) - desp);
  wp += n;
  ini = fin + 1;
  return jh;
}

}  // namespace vorda
