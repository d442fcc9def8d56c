// The sparse inverse of the working basis: the eta and rank-one updates (EDPRI) and the
// reinversion (PIVOT). Each rewrite reads the columns from one end of DPRIM/IDL and writes them
// at the other, so the area needs no second copy.
#include <cmath>
#include <cstring>
#include <string>

#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

// The message goes to unit 6, the error unit and the log before HELP adds its epilogue. The number
// printed is the dimension NDIM, not the entry count that was reached.
void DesbordeEDPRI() {
  static const textio::Formato f(
      "(5X,'SP EDPRI: LE NB D''ELEMENTS NON NULS DANS DPRIM DEPASSE LE DIMENSIONNEMENT:',I10)");
  std::string s;
  textio::ComponerFormato(s, f, controlOrimal.NDIM);
  textio::EscribirRegistro(6, s);
  textio::EscribirRegistro(controlOrimal.NUERR, s);
  EscribirDirectoLog(s);
  HELP();
  // The columns are half rewritten: nothing more can be read from them until a reinversion.
  inversaDesbordada = true;
}

}  // namespace

// Applies one elementary update to the columns of the inverse. With r > 0 it pivots on row r: a
// column whose entry there is d gets d * ALPHA in row r and loses d * ABARC in the other listed
// rows, so ABARC must come already scaled, as PIVOT does. With r = 0 the multiplier d is ABART(j)
// and no row is singled out. Example: pivot 4, other entry 3 and d = 2 give ALPHA 0.25 and ABARC
// 0.75; an old 5 becomes 3.5 and row r holds 0.5.
void EDPRI(int32_t NAB, int32_t& ISOM, int32_t r) {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t NT = C.NT;
  const int32_t cap = CapacidadInversa();
  const double ETA = C.ETA;
  const double alpha = C.ALPHA;
  int16_t filas[290];
  double valores[290];

  // New column j, merged in increasing row order into the buffer; the entry count, or -1 when
  // the column is copied unchanged.
  auto Columna = [&](int32_t ini, int32_t fin, int32_t j) -> int32_t {
    double d = 0.0;
    if (r > 0) {
      // Binary search for row r. It depends on the column's rows being in increasing order, which
      // the merge below preserves.
      int32_t lo = ini;
      int32_t hi = fin;
      bool hay = false;
      while (lo <= hi) {
        const int32_t mid = (lo + hi) / 2;
        const int32_t f = P.IDL(mid);
        if (f == r) {
          d = P.DPRIM(mid);
          hay = true;
          break;
        }
        if (f < r) {
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      if (!hay) return -1;
    } else {
      d = P.ABART(j);
      if (NAB == 0 || std::fabs(d) < ETA) return -1;
    }
    int32_t n = 0;
    int32_t io = ini;
    int32_t ia = 1;
    for (;;) {
      // 1 << 20 marks an exhausted list: rows are stored as 16-bit numbers, so it sorts after
      // them, and the merge ends when both sides show it.
      const int32_t fo = io <= fin ? P.IDL(io) : 1 << 20;
      int32_t fa = ia <= NAB ? P.IABARC(ia) : 1 << 20;
      // The pivot row's ABARC entry is passed over because that row is replaced by d * alpha, not
      // reduced.
      if (fa == r) {
        ++ia;
        continue;
      }
      if (fo == (1 << 20) && fa == (1 << 20)) break;
      double v;
      int32_t fila;
      bool calculado = true;
      if (fo < fa) {
        fila = fo;
        if (fo == r) {
          v = d * alpha;
        } else {
          v = P.DPRIM(io);
          calculado = false;
        }
        ++io;
      } else if (fa < fo) {
        fila = fa;
        v = -d * P.ABARC(ia);
        ++ia;
      } else {
        fila = fo;
        v = P.DPRIM(io) - d * P.ABARC(ia);
        ++io;
        ++ia;
      }
      // Computed values below ETA are dropped to keep the column sparse; entries merely carried
      // over are not tested.
      if (calculado && std::fabs(v) < ETA) continue;
      filas[n] = static_cast<int16_t>(fila);
      valores[n] = v;
      ++n;
    }
    return n;
  };

  // Columns the update leaves as they are; runs of them move as one block.
  bool cambia[287];
  if (r > 0) {
    for (int32_t j = 1; j <= NT; ++j) cambia[j] = false;
    EntradasDeFila(r, [&](int32_t j, int32_t) { cambia[j] = true; });
  } else {
    for (int32_t j = 1; j <= NT; ++j) cambia[j] = NAB != 0 && !(std::fabs(P.ABART(j)) < ETA);
  }
  int16_t* idl = P.IDL.data() - 1;
  double* dprim = P.DPRIM.data() - 1;

  if (ISOM == -1) {
    // The old end of column NT is saved before its pointer is overwritten. Further down, fin
    // carries the old end of the next column for the same reason.
    int32_t fin = P.IPTDP(NT);
    int32_t wp = cap;
    P.IPTDP(NT) = static_cast<int16_t>(cap);
    int32_t j = NT;
    while (j >= 1) {
      // A column holds at most NT entries, so a gap of NT keeps the write clear of unread columns.
      // With NT = 3 and fin = 10, wp = 13 can fill 11 to 13; wp = 12 stops the update even if the
      // column would be short.
      if (wp - fin < NT) {
        DesbordeEDPRI();
        return;
      }
      if (!cambia[j]) {
        const int32_t jl = MoverTramoIntactoHaciaArriba(cambia, j, fin, wp, idl, dprim);
        j = jl - 1;
        continue;
      }
      const int32_t ini = P.IPTDP(j - 1) + 1;
      const int32_t n = Columna(ini, fin, j);
      if (n < 0) {
        for (int32_t k = fin; k >= ini; --k) {
          idl[wp] = idl[k];
          dprim[wp] = dprim[k];
          --wp;
        }
      } else {
        for (int32_t q = n - 1; q >= 0; --q) {
          idl[wp] = filas[q];
          dprim[wp] = valores[q];
          --wp;
        }
      }
      fin = ini - 1;
      P.IPTDP(j - 1) = static_cast<int16_t>(wp);
      --j;
    }
  } else {
    int32_t ini = P.IPTDP(0) + 1;
    int32_t wp = 1;
    P.IPTDP(0) = 0;
    int32_t j = 1;
    while (j <= NT) {
      // Mirror case: the free positions run from wp to ini - 1.
      if (ini - wp < NT) {
        DesbordeEDPRI();
        return;
      }
      if (!cambia[j]) {
        const int32_t jh = MoverTramoIntactoHaciaAbajo(cambia, j, ini, wp, idl, dprim);
        j = jh + 1;
        continue;
      }
      const int32_t fin = P.IPTDP(j);
      const int32_t n = Columna(ini, fin, j);
      if (n < 0) {
        for (int32_t k = ini; k <= fin; ++k) {
          idl[wp] = idl[k];
          dprim[wp] = dprim[k];
          ++wp;
        }
      } else {
        for (int32_t q = 0; q < n; ++q) {
          idl[wp] = filas[q];
          dprim[wp] = valores[q];
          ++wp;
        }
      }
      ini = fin + 1;
      P.IPTDP(j) = static_cast<int16_t>(wp - 1);
      ++j;
    }
  }
  // The sign tells the next rewrite which end holds the columns. It stays unchanged when the
  // update stops on overflow.
  ISOM = -ISOM;
}

// Rebuilds the inverse from the identity, one eta update per basic arc, then reorders the basis so
// that position r holds the variable pivoted in row r.
void PIVOT(int32_t& ISOM) {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t NT = C.NT;
  const double ETA = C.ETA;
  ISOM = -1;
  const int32_t antes = EntradasInversa();
  P.IPTDP(0) = 0;
  for (int32_t j = 1; j <= NT; ++j) {
    P.IPTDP(j) = static_cast<int16_t>(j);
    P.IDL(j) = static_cast<int16_t>(j);
    P.DPRIM(j) = 1.0;
  }
  // The tail of IPTDP serves as a row map: IPTDP(NT + r) is the basis position pivoted in row r,
  // and 0 means the row is free.
  for (int32_t r = 1; r <= NT; ++r) P.IPTDP(NT + r) = 0;
  // A basic group, II(i) = -t, takes row t at once without an eta update. With NT = 5, II(3) = -2
  // stores 3 in IPTDP(7).
  for (int32_t i = 1; i <= NT; ++i) {
    if (P.II(i) < 0) P.IPTDP(NT - P.II(i)) = static_cast<int16_t>(i);
  }
  int32_t mayor = 0;
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    const int32_t n = P.JNDMUM(b) - P.JNDMUM(b - 1);
    if (n > mayor) mayor = n;
  }
  C.NSOMAX = mayor;
  for (int32_t v = 1; v <= mayor; ++v) P.WSOM(v) = 0.0;

  for (int32_t i = 1; i <= NT; ++i) {
    if (P.II(i) <= 0) continue;
    for (int32_t t = 1; t <= NT; ++t) {
      P.SMWORK(t) = 0.0;
      P.ABART(t) = 0.0;
    }
    // CBARST takes its column from these control fields, so PIVOT overwrites BLOC and CAN, and
    // later ALPHA.
    C.BLOC = P.JNDGR(i);
    C.CAN = P.II(i);
    CBARST(1);
    int32_t NAB = 0;
    int32_t fila = 0;
    double mejor = 0.0;
    const SoporteABART& S = soporteABART;
    for (int32_t q = 0; q < S.n; ++q) {
      const int32_t k = S.pos[q];
      const double a = P.ABART(k);
      const double m = std::fabs(a);
      // The negated test also rejects NaN. EDPRI merges IABARC by row, so the support must list
      // its positions in increasing order.
      if (!(m >= ETA)) continue;
      ++NAB;
      P.ABARC(NAB) = a;
      P.IABARC(NAB) = static_cast<int16_t>(k);
      // A row already taken stays in ABARC for the update but cannot be the pivot. Sizes 4 and 0.5
      // score 0.25 and 0.5, so 0.5 wins.
      if (P.IPTDP(NT + k) == 0) {
        // Closest to 1 in size keeps the eta factors moderate; a later row wins a tie.
        const double puntaje = m < 1.0 ? m : 1.0 / m;
        if (puntaje >= mejor) {
          mejor = puntaje;
          fila = k;
        }
      }
    }
    if (fila == 0) continue;  // no pivot: the row check below finds the basis singular
    C.ALPHA = 1.0 / P.ABART(fila);
    for (int32_t q = 1; q <= NAB; ++q) P.ABARC(q) *= C.ALPHA;
    EDPRI(NAB, ISOM, fila);
    if (Abandonado()) return;
    if (inversaDesbordada) {
      // The inverse of this basis does not fit at all.
      MarcarBaseInvalida();
      return;
    }
    P.IPTDP(NT + fila) = static_cast<int16_t>(i);
  }

  // Copies are needed because the reordering is a permutation: writing in place would destroy
  // entries still to be read. A row without a pivot returns before the basis arrays are touched.
  int32_t ii[286];
  int32_t jndgr[286];
  double xgrou[286];
  for (int32_t r = 1; r <= NT; ++r) {
    const int32_t i = P.IPTDP(NT + r);
    if (i < 1) {
      MarcarBaseInvalida();
      return;
    }
    ii[r] = P.II(i);
    jndgr[r] = P.JNDGR(i);
    xgrou[r] = P.XGROU(i);
  }
  for (int32_t r = 1; r <= NT; ++r) {
    P.II(r) = ii[r];
    P.JNDGR(r) = jndgr[r];
    P.XGROU(r) = xgrou[r];
  }
  if (C.IMP > 0) LineaPIVOT(antes, EntradasInversa());
  for (int32_t v = 1; v <= P.JNDMUM(C.NBLOC); ++v) {
    P.ABARS(v) = 0.0;
    P.WSOM(v) = 0.0;
  }
}

}  // namespace vorda
