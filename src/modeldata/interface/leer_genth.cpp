// The models' reader of "internos\genth": the thermal park of the wanted year.
#include <string>

#include "modeldata/interface/lectores.h"
#include "modeldata/interface/lectura_bloques.h"
#include "records/corrida.h"
#include "records/termicos.h"

namespace vorda {

namespace {

using interfaz::LecturaBloques;
using textio::LectorLibre;

// Record 48, one per palier: its number, the count m of its marked fuels and their group
// numbers. The file lists the marked fuels only, so the palier's other marks are cleared.
bool LeerMarcasPalier(LecturaBloques& b, int32_t nth) {
  DatosTermicos& d = datosTermicos;
  b.SiguienteEs(48);
  int32_t p = 0, m = 0;
  Arreglo<int32_t, 1, kMaxCombustibles> grupos;
  LectorLibre l(b.Unidad());
  l >> p >> m;
  if (l.Estado() != 0) return b.Fin(l.Terminar(), "KCBTH");
  if (!b.Dentro("palier del registro 48", p, 1, nth)) return false;
  if (!b.Dentro("combustibles del palier " + std::to_string(p), m, 0, kMaxCombustibles)) return false;
  for (int32_t i = 1; i <= m; ++i) l >> grupos(i);
  if (!b.Fin(l.Terminar(), "KCBTH del palier " + std::to_string(p))) return false;
  for (int32_t i = 1; i <= m; ++i)
    if (!b.Dentro("combustible del palier " + std::to_string(p), grupos(i), 1, kMaxCombustibles)) return false;
  for (int32_t j = 1; j <= kMaxCombustibles; ++j) d.KCBTH(j, p) = 0;
  for (int32_t i = 1; i <= m; ++i) d.KCBTH(grupos(i), p) = 1;
  return true;
}

bool LeerBloque(LecturaBloques& b) {
  DatosTermicos& d = datosTermicos;
  const Dimensiones& n = dimensiones;
  const int32_t ncb = n.NCB, ncn = n.NCN, nga = n.NGA, nth = n.NTH, ntc = n.NTC, nzo = n.NZO, ntt = n.NTT,
                nze = n.NZE, nte = n.NTETH, ntcm = n.NTCM;
  static const textio::Formato a3("(20A3)");
  static const textio::Formato a6("(10A6)");
  static const textio::Formato a1("(5A1)");
  static const textio::Formato a2("(20A2)");
  static const textio::Formato a4("(20A4)");
  static const textio::Formato a12("(10A12)");

  // The weekly cupla tables, cupla fastest.
  auto cuplas = [&](const char* nombre, auto& tabla) {
    return b.Registro(nombre, [&](LectorLibre& l) {
      for (int32_t w = 1; w <= nte; ++w)
        for (int32_t c = 1; c <= ntc; ++c) l >> tabla(c, w);
    });
  };
  // A weekly palier table by series slot, week fastest.
  auto porSerie = [&](const char* nombre, auto& tabla) {
    return b.Registro(nombre, [&](LectorLibre& l) {
      for (int32_t s = 1; s <= nze; ++s)
        for (int32_t p = 1; p <= nth; ++p)
          for (int32_t w = 1; w <= nte; ++w) l >> tabla(w, p, s);
    });
  };

  const bool leido =
      b.Codigos(a3, "ACB", d.ACB, ncb) && b.Codigos(a3, "ACBTYP", d.ACBTYP, ncb) && b.Codigos(a6, "UCB", d.UCB, ncb) &&
      b.Codigos(a3, "REASIG", d.REASIG, ncb) && b.Codigos(a1, "ALCB", d.ALCB, ntcm) && b.Lista("ILCB", d.ILCB, ncb) &&
      b.Lista("WPCI", d.WPCI, ncb) && b.Lista("SCBMAXA", d.SCBMAXA, ncn) && b.Lista("ITCB", d.ITCB, ncb) &&
      b.Lista("KCBCN", d.KCBCN, ncn) && b.Lista("KCBGA", d.KCBGA, nga) && b.Lista("ICBCN", d.ICBCN, ncb) &&
      b.Lista("ICBGA", d.ICBGA, ncb) && b.Codigos(a3, "ATT", d.ATT, ntt) && b.Codigos(a2, "TVPVAL", d.TVPVAL, ntt) &&
      b.Codigos(a4, "ATH", d.ATH, nth) && b.Codigos(a3, "ARGTH", d.ARGTH, nth) && b.Lista("ITTH", d.ITTH, nth) &&
      b.Lista("NGP", d.NGP, nth) && b.Lista("PGP", d.PGP, nth) && b.Lista("PTHIMP", d.PTHIMP, nth) &&
      b.Lista("PTH4", d.PTH4, nth) && b.Lista("RTH", d.RTH, nth) && b.Lista("XGPDIS", d.XGPDIS, nth) &&
      b.Lista("XTHUSO", d.XTHUSO, nth) && b.Lista("PREQ240", d.PREQ240, nth) && b.Lista("XHEUSO", d.XHEUSO, nth) &&
      b.Lista("XTHAUX", d.XTHAUX, nth) && b.Lista("IPCUP", d.IPCUP, ntc) && b.Lista("ICBCUP", d.ICBCUP, ntc) &&
      // Each table twice: the first copy is the models' own, which the weekly dispatch changes.
      cuplas("XCUP1M", d.XCUP1M) && cuplas("XCUP1", d.XCUP1) && cuplas("XCUP2M", d.XCUP2M) &&
      cuplas("XCUP2", d.XCUP2) && cuplas("XCUP3M", d.XCUP3M) && cuplas("XCUP3", d.XCUP3) &&
      b.Registro("XPAL",
                 [&](LectorLibre& l) {
                   for (int32_t j = 1; j <= 3; ++j)
                     for (int32_t w = 1; w <= nte; ++w)
                       for (int32_t p = 1; p <= nth; ++p) l >> d.XPAL(p, w, j);
                 }) &&
      b.Lista("KCUPTH", d.KCUPTH, 0, nth) &&
      // The fuel marks of column 0, which stay 0; the cupla count of each fuel is derived below.
      b.Registro("KCBTH(j, 0)",
                 [&](LectorLibre& l) {
                   for (int32_t j = 1; j <= ncb; ++j) l >> d.KCBTH(j, 0);
                 }) &&
      porSerie("XTHMNT", d.XTHMNT) &&
      b.Registro("PTHUSO",
                 [&](LectorLibre& l) {
                   for (int32_t s = 1; s <= nze; ++s)
                     for (int32_t z = 0; z <= nzo; ++z)
                       for (int32_t p = 1; p <= nth; ++p)
                         for (int32_t w = 1; w <= nte; ++w) l >> d.PTHUSO(w, p, z, s);
                 }) &&
      porSerie("PTHMNT", d.PTHMNT) && b.Semanal("PTHTD", d.PTHTD, nth, nte) &&
      b.Codigos(a3, "ARGTH2", d.ARGTH2, nth) && b.Codigos(a12, "ANTH", d.ANTH, nth);
  if (!leido) return false;
  for (int32_t p = 1; p <= nth; ++p)
    if (!LeerMarcasPalier(b, nth)) return false;

  for (int32_t k = 1; k <= ncb; ++k) d.NCUPCB(k) = 0;
  for (int32_t c = 1; c <= ntc; ++c) {
    const int32_t k = d.ICBCUP(c);
    if (k >= 1 && k <= ncb) d.NCUPCB(k) += 1;
  }
  return true;
}

}  // namespace

int32_t LeerGenth(int32_t* unidad, int32_t* anio, int32_t* primerAnio, int32_t* ultimoAnio) {
  DatosTermicos& d = datosTermicos;
  Dimensiones& n = dimensiones;
  LecturaBloques b(*unidad, "LeerGenth", "internos\\genth", "GENTH", *anio);
  for (;;) {
    int32_t anioBloque = 0;
    if (!b.Cabecera(anioBloque, d.JANDEB, d.JANFIN, d.JPAM)) return 1;
    b.Cobertura(d.JANDEB, d.JANFIN, *primerAnio, *ultimoAnio);
    // NZE is the file's series-slot count from here on, whatever GENEO left in it.
    const bool leido =
        b.Valores("NTETH NCB NCN NGA NTH NTC NZO NTT NZE NZK", n.NTETH, n.NCB, n.NCN, n.NGA, n.NTH, n.NTC, n.NZO,
                  n.NTT, n.NZE, n.NZK) &&
        // The class letters are not in the file: their count is the one GENTH left in memory.
        b.Cuentas({{"NTETH", n.NTETH, 52, kSemanasTermicas},
                   {"NCB", n.NCB, 70, kMaxCombustibles},
                   {"NCN", n.NCN, 20, kMaxCombustiblesCN},
                   {"NGA", n.NGA, 25, kMaxCombustiblesGas},
                   {"NTH", n.NTH, 200, kMaxPaliers},
                   {"NTC", n.NTC, 600, kMaxCuplas},
                   {"NZO", n.NZO, 10, kMaxSeriesTermicas},
                   {"NTT", n.NTT, 5, kMaxTiposPalier},
                   {"NZE", n.NZE, 1, kMaxRanurasSerie},
                   {"NZK", n.NZK, 1, 1},
                   {"NTCM", n.NTCM, -1, kMaxClasesCombustible}}) &&
        LeerBloque(b);
    if (!leido) return 1;
    if (anioBloque == *anio) return 0;
  }
}

}  // namespace vorda
