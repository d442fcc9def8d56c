// The basis exchange of one iteration (CHGTBA) and the re-sequencing of a block's tree after a
// tree arc leaves it (CDMUN).
#include <cmath>
#include <cstring>
#include <string>

#include "common/textio/formato.h"
#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

// Own vertex and parent vertex of a signed tree arc: +e hangs by its head, -e by its tail.
inline int32_t Propio(const ProblemaLP& P, int32_t s) { return s > 0 ? P.MG2(s) : P.MG1(-s); }
inline int32_t Padre(const ProblemaLP& P, int32_t s) { return s > 0 ? P.MG1(s) : P.MG2(-s); }

// Whether arc e joins the cut subtree (marked in IMARQ) to the rest of its block.
inline bool CruzaCorte(const ProblemaLP& P, int32_t e) {
  if (P.MG2(e) != 0) return P.IMARQ(P.MG2(e)) - P.IMARQ(P.MG1(e)) != 0;
  const int32_t m = P.MG1(e);
  return P.IMARQ(m < 0 ? -m : m) != 0;
}

// After a group enters, its column of the inverse is a unit vector in exact arithmetic: the
// entries are set to exactly 0 or 1, which keeps the row dual of a basic key group exact.
void LimpiarColumnaGrupo(ProblemaLP& P, int32_t t) {
  for (int32_t k = P.IPTDP(t - 1) + 1; k <= P.IPTDP(t); ++k) {
    P.DPRIM(k) = std::fabs(P.DPRIM(k)) >= 0.5 ? 1.0 : 0.0;
  }
}

// Replaces row k of the inverse by ABART (the leaving tree arc's inverse row), rewriting every
// column to the other end of the area. Room is tested before anything is written.
bool ReemplazarFila(ProblemaLP& P, ControlOrimal& C, int32_t k, int32_t& ISOM) {
  const int32_t NT = C.NT;
  const int32_t cap = CapacidadInversa();
  const double ETA = C.ETA;
  // Each column grows by one entry at most: with NT free entries to spare no written entry can
  // overtake one still to be read.
  if (EntradasInversa() + NT > cap) {
    // The count the rewrite would have reached, for the message only.
    int32_t cuenta = EntradasInversa();
    for (int32_t j = 1; j <= NT; ++j) {
      for (int32_t q = P.IPTDP(j - 1) + 1; q <= P.IPTDP(j); ++q) {
        if (P.IDL(q) >= k) {
          if (P.IDL(q) == k) --cuenta;
          break;
        }
      }
      if (std::fabs(P.ABART(j)) >= ETA) ++cuenta;
    }
    static const textio::Formato f(
        "(1X,'SP CHGTBA :LE NOMBRE D''ELEMENTS NON NULS DANS DPRIM :',I7,' DEPASSE LE "
        "DIMENSIONNEMENT :',I8)");
    std::string s;
    textio::ComponerFormato(s, f, cuenta, C.NDIM);
    ErrorGrave(s);
    inversaDesbordada = true;
    return false;
  }
  int16_t filas[290];
  double valores[290];
  auto Columna = [&](int32_t ini, int32_t fin, int32_t j) {
    int32_t n = 0;
    const double v = P.ABART(j);
    const bool guardar = std::fabs(v) >= ETA;
    bool puesto = false;
    for (int32_t q = ini; q <= fin; ++q) {
      const int32_t f = P.IDL(q);
      if (f == k) continue;
      if (f > k && !puesto) {
        if (guardar) {
          filas[n] = static_cast<int16_t>(k);
          valores[n++] = v;
        }
        puesto = true;
      }
      filas[n] = static_cast<int16_t>(f);
      valores[n++] = P.DPRIM(q);
    }
    if (!puesto && guardar) {
      filas[n] = static_cast<int16_t>(k);
      valores[n++] = v;
    }
    return n;
  };
  // A column that holds no entry in row k and gains none comes out as it was: runs of such
  // columns move as one block.
  bool cambia[287];
  for (int32_t j = 1; j <= NT; ++j) cambia[j] = std::fabs(P.ABART(j)) >= ETA;
  EntradasDeFila(k, [&](int32_t j, int32_t) { cambia[j] = true; });
  int16_t* idl = P.IDL.data() - 1;
  double* dprim = P.DPRIM.data() - 1;
  if (ISOM == -1) {
    int32_t fin = P.IPTDP(NT);
    int32_t wp = cap;
    P.IPTDP(NT) = static_cast<int16_t>(cap);
    for (int32_t j = NT; j >= 1; --j) {
      if (!cambia[j]) {
        const int32_t jl = MoverTramoIntactoHaciaArriba(cambia, j, fin, wp, idl, dprim);
        j = jl;
        continue;
      }
      const int32_t ini = P.IPTDP(j - 1) + 1;
      const int32_t n = Columna(ini, fin, j);
      for (int32_t q = n - 1; q >= 0; --q) {
        P.IDL(wp) = filas[q];
        P.DPRIM(wp) = valores[q];
        --wp;
      }
      fin = ini - 1;
      P.IPTDP(j - 1) = static_cast<int16_t>(wp);
    }
  } else {
    int32_t ini = P.IPTDP(0) + 1;
    int32_t wp = 1;
    P.IPTDP(0) = 0;
    for (int32_t j = 1; j <= NT; ++j) {
      if (!cambia[j]) {
        const int32_t jh = MoverTramoIntactoHaciaAbajo(cambia, j, ini, wp, idl, dprim);
        j = jh;
        continue;
      }
      const int32_t fin = P.IPTDP(j);
      const int32_t n = Columna(ini, fin, j);
      for (int32_t q = 0; q < n; ++q) {
        P.IDL(wp) = filas[q];
        P.DPRIM(wp) = valores[q];
        ++wp;
      }
      ini = fin + 1;
      P.IPTDP(j) = static_cast<int16_t>(wp - 1);
    }
  }
  ISOM = -ISOM;
  return true;
}

}  // namespace

int32_t CDMUN(int32_t E, int32_t r, int32_t nc, double x, int32_t base) {
  ProblemaLP& P = problemaLP;
  int32_t lado[508];
  double ladoX[508];
  bool puesto[508];
  int32_t L = 0;
  int32_t K = 0;
  int32_t u = P.MG1(E) < 0 ? -P.MG1(E) : P.MG1(E);
  int32_t v = P.MG2(E);
  const int32_t lim = r - 1 < nc ? r - 1 : nc;
  // The paths from E's ends upwards go to a side list; the other positions close the gap.
  for (int32_t p = 1; p <= lim; ++p) {
    const int32_t s = P.MUM(base + p);
    const int32_t o = Propio(P, s);
    if (o == u) {
      ++L;
      lado[L] = s;
      ladoX[L] = P.XH(base + p);
      puesto[L] = false;
      u = Padre(P, s);
    } else if (v != 0 && o == v) {
      ++L;
      lado[L] = s;
      ladoX[L] = P.XH(base + p);
      puesto[L] = false;
      v = Padre(P, s);
    } else {
      ++K;
      P.MUM(base + K) = s;
      P.XH(base + K) = P.XH(base + p);
    }
  }
  const int32_t saliente = P.MUM(base + r);
  int32_t w;
  if (r > nc) {
    ++nc;
    w = P.MG1(saliente) < 0 ? -P.MG1(saliente) : P.MG1(saliente);
    P.MUM(base + r) = P.MUM(base + nc);
    P.XH(base + r) = P.XH(base + nc);
  } else {
    w = Propio(P, saliente);
    if (P.MG2(E) == 0) {
      for (int32_t p = r + 1; p <= nc; ++p) {
        P.MUM(base + p - 1) = P.MUM(base + p);
        P.XH(base + p - 1) = P.XH(base + p);
      }
    }
  }
  // The cut subtree is re-hung from w down to E's inner end, each arc turned round.
  int32_t libre = K + 1;
  int32_t actual = w;
  for (int32_t i = L; i >= 1; --i) {
    if (Padre(P, lado[i]) != actual) continue;
    P.MUM(base + libre) = -lado[i];
    P.XH(base + libre) = ladoX[i];
    ++libre;
    actual = Propio(P, lado[i]);
    puesto[i] = true;
  }
  if (P.MG2(E) != 0) {
    P.MUM(base + libre) = actual == P.MG2(E) ? E : -E;
    P.XH(base + libre) = x;
    ++libre;
    for (int32_t i = 1; i <= L; ++i) {
      if (puesto[i]) continue;
      P.MUM(base + libre) = lado[i];
      P.XH(base + libre) = ladoX[i];
      ++libre;
    }
  } else {
    P.MUM(base + nc) = E;
    P.XH(base + nc) = x;
    --nc;
  }
  return nc;
}

void CHGTBA(int32_t NAB, int32_t& ISOM) {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  const int32_t IR = C.IR;
  const bool grupo = C.GROU_CAND != 0;
  double valor;
  if (grupo) {
    valor = C.SENS == 1 ? C.TETA : P.PMGROU(C.GROU_CAND) + C.TETA;
  } else {
    valor = C.SENS == 1 ? C.TETA : P.BSUP(P.MG4(C.CAN)) + C.TETA;
  }
  if (C.ITRACE == 1) TrazaCHGTBA("ENTREE", C.IRBLC);

  // After an overflow of the inverse the basis is still exchanged in full: the driver rebuilds
  // the inverse from it.
  if (C.IRBLC == 0) {
    EDPRI(NAB, ISOM, IR);
    if (Abandonado()) return;
    if (P.II(IR) > 0) P.JLIE(P.JNDGR(IR)) -= 1;
    if (!grupo) {
      P.JNDGR(IR) = C.BLOC;
      P.II(IR) = C.CAN;
      P.JLIE(C.BLOC) += 1;
      P.XGROU(IR) = valor;
    } else {
      const int32_t t = C.CAN;
      if (!inversaDesbordada) LimpiarColumnaGrupo(P, t);
      P.JNDGR(IR) = 0;
      P.II(IR) = -t;
      P.XGROU(IR) = valor;
      if (C.SENS == 1) P.JBGR(t) += 1;
    }
    if (C.ITRACE == 1) TrazaCHGTBA("DPRIM", 0);
    return;
  }

  const int32_t b = C.IRBLC;
  const int32_t base = P.JNDMUM(b - 1);
  if (!grupo && C.BLOC == b && CruzaCorte(P, C.CAN)) {
    // The entering arc takes the leaving arc's place in the tree.
    if (P.JLIE(b) != 0 && NAB != 0) {
      EDPRI(NAB, ISOM, 0);
      if (Abandonado()) return;
    }
    P.JNC(b) = base + CDMUN(C.CAN, IR - base, P.JNC(b) - base, valor, base);
    if (C.ITRACE == 1) TrazaCHGTBA("MUM", b);
    return;
  }

  // An S/R-basic arc of the block that crosses the cut moves into the tree, and its position
  // takes the entering variable.
  int32_t k = 0;
  for (int32_t i = 1; i <= C.NT; ++i) {
    if (P.II(i) > 0 && P.JNDGR(i) == b && CruzaCorte(P, P.II(i))) {
      k = i;
      break;
    }
  }
  if (k == 0) {
    static const textio::Formato f("(1X,'SP CHGTBA : AUCUN ARC DE LA BASE D/B NE TRAVERSE LA COUPE DU BLOC',I4)");
    std::string s;
    textio::ComponerFormato(s, f, b);
    ErrorGrave(s);
    MarcarBaseInvalida();
    return;
  }
  if (ReemplazarFila(P, C, k, ISOM) && NAB != 0) {
    EDPRI(NAB, ISOM, k);
    if (Abandonado()) return;
  }
  P.JNC(b) = base + CDMUN(P.II(k), IR - base, P.JNC(b) - base, P.XGROU(k), base);
  if (!grupo) {
    P.II(k) = C.CAN;
    P.XGROU(k) = valor;
    if (C.BLOC != b) {
      P.JNDGR(k) = C.BLOC;
      P.JLIE(C.BLOC) += 1;
      P.JLIE(b) -= 1;
    }
  } else {
    const int32_t t = C.CAN;
    if (!inversaDesbordada) LimpiarColumnaGrupo(P, t);
    P.JLIE(b) -= 1;
    P.JNDGR(k) = 0;
    P.II(k) = -t;
    P.XGROU(k) = valor;
    if (C.SENS == 1) P.JBGR(t) += 1;
  }
  if (C.ITRACE == 1) TrazaCHGTBA("MUM", b);
}

}  // namespace vorda
