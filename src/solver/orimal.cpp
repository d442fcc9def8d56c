// ORIMAL: the order of work of one solve, and the entry checks that keep a problem beyond the
// solver's tables from being read or written outside them.
#include <string>

#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

void FueraDeLimite(const char* mensaje) {
  ErrorGrave(mensaje);
  MarcarBaseInvalida();
}

// Pointers that must start at a value within [0, tope], never decrease and end within tope.
template <class A>
bool PunterosValidos(const A& v, int32_t n, int32_t tope) {
  if (v(0) < 0 || v(0) > tope) return false;
  for (int32_t i = 1; i <= n; ++i) {
    if (v(i) < v(i - 1) || v(i) > tope) return false;
  }
  return true;
}

int32_t Menor(int32_t a, int32_t b) { return a < b ? a : b; }

// The counts and pointers against the limits and the tables; false after the message.
bool VerificarEntrada() {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  if (C.NT < 0 || C.NT > Menor(C.NTDIM, 285)) {
    FueraDeLimite("   SP ORIMAL : NT DEPASSE SA DIM.");
    return false;
  }
  if (C.NBLIQP < 0 || C.NBLIQP > Menor(C.NBLIQPDIM, 507)) {
    FueraDeLimite("   SP ORIMAL : NBLIQP DEPASSE SA DIM.");
    return false;
  }
  if (C.NSBLOC < 0 || C.NSBLOC > Menor(C.NSBLOCDIM, 1)) {
    FueraDeLimite("   SP ORIMAL : NSBLOC DEPASSE SA DIM.");
    return false;
  }
  if (C.NBLOC < 0 || C.NBLOC > Menor(C.NBLOCDIM, 38)) {
    FueraDeLimite("   SP ORIMAL : NBLOC DEPASSE SA DIM.");
    return false;
  }
  if (C.NBSUP < 0 || C.NBSUP > Menor(C.NBSUPDIM, 5205)) {
    FueraDeLimite("   SP ORIMAL : NBSUP DEPASSE SA DIM.");
    return false;
  }
  // Beyond the tables the input dump could not even be printed: the preparation's own messages
  // are given at once.
  if (C.NBGH < 0 || C.NBGH > Menor(C.NBGHDIM, 3570)) {
    FueraDeLimite("   SP CONMAT : NBGH DEPASSE SA DIM.");
    return false;
  }
  if (C.NBGT < 0 || C.NBGT > Menor(C.NBGTDIM, 1475)) {
    FueraDeLimite("   SP INITVA : NBGT DEPASSE SA DIM.");
    return false;
  }
  if (!PunterosValidos(P.LN, C.NSBLOC, C.NBLOC)) {
    FueraDeLimite("   SP ORIMAL : POINTEURS LN INCOHERENTS.");
    return false;
  }
  if (!PunterosValidos(P.JN, C.NBLOC, C.NBGH)) {
    FueraDeLimite("   SP ORIMAL : POINTEURS JN INCOHERENTS.");
    return false;
  }
  if (!PunterosValidos(P.JNDMUM, C.NBLOC, C.NBLIQP) || P.JNDMUM(C.NBLOC) != C.NBLIQP) {
    FueraDeLimite("   SP ORIMAL : POINTEURS JNDMUM INCOHERENTS.");
    return false;
  }
  if (!PunterosValidos(P.IPTGT, C.NT, C.NBGT)) {
    FueraDeLimite("   SP ORIMAL : POINTEURS IPTGT INCOHERENTS.");
    return false;
  }
  return true;
}

}  // namespace

void ORIMAL() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  C.NUERR = 6;
  C.NUIMP = 6;
  P.BER = 0;
  C.NBTYP = C.NBGH;
  if (!VerificarEntrada()) return;
  if (C.IMP >= 2) ECRDON();
  if (C.IPREP == 0) {
    CONMAT();
    INITVA();
  }
  PRIMAL();
  if (Abandonado()) return;
  for (int32_t s = 1; s <= C.NSBLOC; ++s) {
    C.B = s;
    QUNUU(P.ABARS);
    if (Abandonado()) return;
    const int32_t v0 = P.JNDMUM(P.LN(s - 1));
    for (int32_t v = v0 + 1; v <= P.JNDMUM(P.LN(s)); ++v) P.K0P(v) = P.ABARS(v - v0);
  }
  CALRES();
}

}  // namespace vorda
