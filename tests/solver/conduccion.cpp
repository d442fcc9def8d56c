/*
 * Runs the solver's iteration one call at a time over the global records problemaLP and
 * controlOrimal, and compares the result with dense algebra. Preparar must come first, since it
 * loads the problem and builds the first basis; Iterar then refreshes the duals, prices, and
 * leaves the candidate in controlOrimal for IterarCandidato. That function records the leaving
 * block's state on both sides of CHGTBA, and Verificar can be called between iterations.
 */
#include "solver/conduccion.h"

#include <gtest/gtest.h>

#include "solver/algebra.h"

#include <cmath>
#include <cstdio>
#include "solver/orimal_pasos.h"

namespace vorda::prueba {

namespace {

// PIVOT in Preparar and CHGTBA in IterarCandidato are given this same variable; Preparar does not
// reset it.
int ISOM = -1;

// B^-1 of the entering column against ABART and ABARS (the blocks left unmarked must get zero).
std::string CompararColumna(double tol) {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  const int NT = C.NT;
  Densa B = MatrizBase();
  if (!Invertir(B)) return "the basis is singular";
  const std::vector<double> a = C.GROU_CAND != 0 ? ColumnaGrupo(C.CAN) : ColumnaArco(C.CAN);
  const std::vector<double> x = Resolver(B, a);
  char m[160];
  for (int i = 1; i <= NT; ++i) {
    // x counts from 0 and holds the NT S/R positions first, so tree position p is x[NT + p - 1].
    // The tolerance is relative above 1 and absolute below it.
    if (std::fabs(x[i - 1] - P.ABART(i)) > tol * std::fmax(1.0, std::fabs(x[i - 1]))) {
      std::snprintf(m, sizeof m, "ABART(%d): expected %.12g, found %.12g", i, x[i - 1], P.ABART(i));
      return m;
    }
  }
  for (int b = 1; b <= C.NBLOC; ++b) {
    for (int p = P.JNDMUM(b - 1) + 1; p <= P.JNDMUM(b); ++p) {
      const double hallado = P.IBLTOU(b) != 0 ? P.ABARS(p) : 0.0;
      if (std::fabs(x[NT + p - 1] - hallado) > tol * std::fmax(1.0, std::fabs(x[NT + p - 1]))) {
        std::snprintf(m, sizeof m, "ABARS(%d) of block %d: expected %.12g, found %.12g", p, b, x[NT + p - 1], hallado);
        return m;
      }
    }
  }
  return "";
}

}  // namespace

void Preparar(const ProblemaP& p) {
  Cargar(p);
  controlOrimal.NUIMP = 6;
  controlOrimal.NUERR = 6;
  CONMAT();
  INITVA();
  controlOrimal.ETA = 1e-9;
  controlOrimal.B = 1;
  controlOrimal.ITRACE = 0;
  for (int b = 1; b <= controlOrimal.NBLOC; ++b) {
    if (problemaLP.INDSP(b - 1) < problemaLP.INDSP(b)) NumerarArbol(b);
  }
  PIVOT(ISOM);
}

void Duales() {
  QUNUUG();
  QUNUU(problemaLP.K0P, false);
}

Paso IterarCandidato() {
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  Paso s;
  // Copied now because the ratio test in RECHIR can pass the entry to another group and change
  // GROU_CAND.
  s.CAN = C.CAN;
  s.GROU_CAND = C.GROU_CAND;
  s.BLOC = C.BLOC;
  s.SENS = C.SENS;
  CBARST(0);
  s.columna = CompararColumna(1e-7);
  RECHIR(s.NAB, s.IMR, s.JBR, s.IRER);
  s.IR = C.IR;
  s.IRBLC = C.IRBLC;
  if (C.IR == 0) {
    s.caso = Caso::Cambio;
    return s;
  }
  CALCUU(s.IRER, s.IQUNU);
  if (C.IRBLC == 0) {
    s.caso = Caso::FilaSR;
  } else {
    // A two-ended arc crosses the cut when its ends bear different marks, a single-ended one when
    // its vertex is marked: with only vertex 1 marked, (1, 2) and (-1, 0) both cross.
    bool cruza = false;
    if (C.GROU_CAND == 0 && C.BLOC == C.IRBLC) {
      const int e = C.CAN;
      cruza = P.MG2(e) != 0 ? P.IMARQ(P.MG2(e)) != P.IMARQ(P.MG1(e)) : P.IMARQ(std::abs(P.MG1(e))) != 0;
    }
    s.caso = cruza ? Caso::ArbolMismoBloque : Caso::ArbolPorFilaSR;
  }
  const int b = C.IRBLC;
  if (b != 0) {
    s.jncAntes = P.JNC(b);
    s.raizSale = C.IR > P.JNC(b);
    s.jlieAntesSale = P.JLIE(b);
    s.jlieAntesEntra = s.GROU_CAND == 0 ? P.JLIE(s.BLOC) : 0;
    if (s.caso == Caso::ArbolMismoBloque) {
      s.entraArbol = s.CAN;
    } else {
      // II is positive for an arc and negative for a group. The search must precede CHGTBA, which
      // changes the basis; entraArbol stays 0 if no arc crosses.
      for (int i = 1; i <= C.NT; ++i) {
        const int e = P.II(i);
        if (e <= 0 || P.JNDGR(i) != b) continue;
        const bool cruza =
            P.MG2(e) != 0 ? P.IMARQ(P.MG2(e)) != P.IMARQ(P.MG1(e)) : P.IMARQ(std::abs(P.MG1(e))) != 0;
        if (cruza) {
          s.entraArbol = e;
          break;
        }
      }
    }
  }
  CHGTBA(s.NAB, ISOM);
  if (b != 0) {
    s.jncDespues = P.JNC(b);
    s.jlieDespuesSale = P.JLIE(b);
    s.jlieDespuesEntra = s.GROU_CAND == 0 ? P.JLIE(s.BLOC) : 0;
  }
  if (s.JBR != 0) P.JBAS(s.JBR) = static_cast<int16_t>(s.IMR);
  if (C.IRBLC != 0) {
    const int b = C.IRBLC;
    for (int v = 1; v <= P.JNDMUM(b) - P.JNDMUM(b - 1); ++v) {
      P.ABARS(v) = 0.0;
      P.WSOM(v) = 0.0;
    }
    if (P.INDSP(b - 1) < P.INDSP(b)) NumerarArbol(b);
  }
  return s;
}

Paso Iterar() {
  Duales();
  int IPIVOT = 0;
  RECHIS(IPIVOT);
  if (controlOrimal.CAN == 0) return Paso{};
  return IterarCandidato();
}

std::string Verificar(double tol) {
  testing::internal::CaptureStdout();
  CHECK();
  const std::string salida = testing::internal::GetCapturedStdout();
  if (!salida.empty()) return "CHECK: " + salida;
  std::string e = CompararInversa(tol);
  if (!e.empty()) return e;
  return CompararValores(tol);
}

}  // namespace vorda::prueba
