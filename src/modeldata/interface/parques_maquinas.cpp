// The wind and solar parks of the year taken into the thermal tables, each as one palier with
// one machine behind the thermal ones, burning a fuel of their own.
#include <string>

#include "common/consola.h"
#include "modeldata/interface/lectores.h"
#include "records/corrida.h"
#include "records/renovables.h"
#include "records/termicos.h"

namespace vorda {

namespace {

bool Cabe(std::string_view que, int32_t valor, int32_t limite) {
  if (valor >= 0 && valor <= limite) return true;
  EscribirConsolaYLog("AgregarParquesComoMaquinas: " + std::string(que) + " = " + std::to_string(valor) +
                      " fuera de 0 a " + std::to_string(limite) + "; no se agregan los parques.");
  LoguearErrorPrograma();
  return false;
}

}  // namespace

int32_t AgregarParquesComoMaquinas() {
  DatosTermicos& d = datosTermicos;
  const DatosRenovables& r = datosRenovables;
  Dimensiones& n = dimensiones;
  const int32_t nth = n.NTH, ntc = n.NTC, neo = r.NEO;
  // The readers leave the counts within their tables; what is appended must fit there too.
  if (!Cabe("NTH", nth, kMaxPaliers) || !Cabe("NTC", ntc, kMaxCuplas) || !Cabe("NCB", n.NCB, kMaxCombustibles) ||
      !Cabe("NEO", neo, kEoParques) || !Cabe("NTH + NEO", nth + neo, kMaxPaliers) ||
      !Cabe("NTC + NEO", ntc + neo, kMaxCuplas) || !Cabe("NCB + 1", n.NCB + 1, kMaxCombustibles))
    return 1;
  // Weeks of the models and series slots, as far as the tables reach.
  const int32_t nte = n.NTE < 0 ? 0 : (n.NTE > kSemanasTermicas ? kSemanasTermicas : n.NTE);
  const int32_t nze = n.NZE < 0 ? 0 : (n.NZE > kMaxRanurasSerie ? kMaxRanurasSerie : n.NZE);

  // The park paliers take the first palier type "TG"; none at all (0) when no type has that code.
  int32_t tipo = 0;
  for (int32_t t = 1; t <= n.NTT && t <= kMaxTiposPalier && tipo == 0; ++t)
    if (d.ATT(t) == Texto<3>("TG")) tipo = t;

  d.KEOTH.Llenar(0);
  d.ATIRTH.Llenar(Texto<3>());
  for (int32_t i = 1; i <= neo; ++i) {
    const int32_t p = nth + i;
    d.ATH(p) = r.CodigoParque(i);
    d.ANTH(p) = r.AEO(i);
    d.ARGTH(p) = r.ARGEO(i);
    d.NGP(p) = r.NAE(i);
    d.PGP(p) = r.PAE(i);
    d.PREQ240(p) = r.PREQ240(i);
    d.PTHIMP(p) = 0.0f;
    d.PTH4(p) = 0.0f;
    d.RTH(p) = 1.0f;
    d.XGPDIS(p) = 1.0f;
    d.XTHUSO(p) = 1.0f;
    d.XHEUSO(p) = 1.0f;
    d.XTHAUX(p) = 0.0f;
    d.KEOTH(p) = i;
    d.ATIRTH(p) = r.TIRNVBL(i);
    for (int32_t w = 1; w <= nte; ++w) {
      for (int32_t e = 1; e <= nze; ++e) {
        d.XTHMNT(w, p, e) = 0.0f;
        d.PTHMNT(w, p, e) = 0.0f;
      }
    }
    for (int32_t w = 1; w <= nte; ++w) d.XPAL(p, w, 3) = r.XPALEO(i, w);
    d.ITTH(p) = tipo;
  }

  n.NCB += 1;
  const int32_t f = n.NCB;
  d.ITCB(f) = 0;
  d.ACB(f) = "UEO";
  d.ACBTYP(f) = "";
  d.UCB(f) = "VNT";
  d.WPCI(f) = 1.0f;
  for (int32_t p = nth + 1; p <= nth + neo; ++p) DigitoCombustiblePalier(f, p) = 1;

  n.NPARKMAQ = neo;
  for (int32_t i = 1; i <= neo; ++i) {
    const int32_t m = ntc + i;
    d.IPCUP(m) = nth + i;
    d.ICBCUP(m) = f;
    for (int32_t w = 1; w <= nte; ++w) {
      d.XCUP1(m, w) = r.XCUP1EO(i, w);
      d.XCUP2(m, w) = r.XCUP2EO(i, w);
      d.XCUP1M(m, w) = r.XCUP1MEO(i, w);
      d.XCUP2M(m, w) = r.XCUP2MEO(i, w);
    }
  }
  return 0;
}

}  // namespace vorda
