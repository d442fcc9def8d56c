// The driver's steps run one at a time, for tests that look at the basis between them.
#pragma once

#include <string>

#include "solver/problema_prueba.h"

namespace vorda::prueba {

// Loads p, prepares it (CONMAT, INITVA), sets the zero tolerance and reinverts: the first basis.
void Preparar(const ProblemaP& p);
// Fresh duals (QUNUUG, QUNUU over the whole sur-block).
void Duales();

enum class Caso { Ninguno, Cambio, FilaSR, ArbolMismoBloque, ArbolPorFilaSR };

struct Paso {
  Caso caso = Caso::Ninguno;  // Cambio: a bound flip of the entering variable
  int IR = 0, IRBLC = 0, CAN = 0, GROU_CAND = 0, BLOC = 0, SENS = 0;
  int IRER = 0, IQUNU = 0, JBR = 0, IMR = 0, NAB = 0;
  // The transformed column against dense algebra (empty when they agree).
  std::string columna;
  // The forest of the leaving block before the exchange: its tree part and what entered it.
  int jncAntes = 0, jncDespues = 0, entraArbol = 0;
  bool raizSale = false;
  int jlieAntesSale = 0, jlieAntesEntra = 0, jlieDespuesSale = 0, jlieDespuesEntra = 0;
};

// Prices (after fresh duals) and, when a candidate exists, carries out one iteration as the
// driver does: CBARST, RECHIR, CALCUU, CHGTBA and the status renumbering.
Paso Iterar();
// Carries out the iteration of a candidate already set in controlOrimal.
Paso IterarCandidato();
// The checks of the representation after a step: CHECK silent, inverse and values as dense
// algebra gives them; the text of the first disagreement (empty when none).
std::string Verificar(double tol = 1e-7);

}  // namespace vorda::prueba
