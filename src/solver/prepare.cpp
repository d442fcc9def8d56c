// Problem preparation: the input check and the compact arc form (CONMAT), the artificial columns
// and the first basis (INITVA).
#include <cmath>
#include <string>

#include "common/textio/formato.h"
#include "solver/orimal_pasos.h"

namespace vorda {

namespace {

std::string Componer(const char* formato, int32_t v) {
  // The layouts are few and fixed; each is parsed once.
  std::string s;
  textio::ComponerFormato(s, textio::Formato(formato), v);
  return s;
}

}  // namespace

// Two passes: the first shares out the sorted extra coefficients arc by arc, the second goes block
// by block, checks the vertices and makes the kept columns local. Each early return leaves the
// state above 10, so the INITVA call that follows in ORIMAL does nothing.
void CONMAT() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  if (C.IMP >= 1) BannerCONMAT();

  C.NBTYP = C.NBGH;
  if (C.NBGH > C.NBGHDIM) {
    ErrorGrave("   SP CONMAT : NBGH DEPASSE SA DIM.");
    MarcarBaseInvalida();
    return;
  }

  // One forward pass over the sorted list serves all arcs; kept entries are compacted in place.
  const int32_t nLista = C.NBSUP;
  int32_t k = 1;
  int32_t guardadas = 0;
  // A row is marked for arc a by holding a: one clearing serves every arc.
  for (int32_t t = 1; t <= C.NT; ++t) P.IMARQ(t) = 0;
  for (int32_t a = 1; a <= C.NBGH; ++a) {
    P.MG3(a) = 0;
    P.MG5(a) = 0;
    P.MG6(a) = 0;
    // Types start out numbered like the arcs. INITVA moves arcs but carries MG4 along, so the
    // cost, bound and ALAMBD tables, indexed by type, can stay where they are.
    P.MG4(a) = static_cast<int16_t>(a);
    P.ALAMBD(a) = 0.0f;
    for (; k <= nLista; ++k) {
      const int32_t c = P.ICSUP(k);
      const int32_t r = P.ILSUP(k);
      const float x = P.COSUP(k);
      // Order is checked against the next entry before this one is used, because the single pass
      // depends on it: columns must not decrease, nor rows within a column.
      if (k < nLista) {
        if (P.ICSUP(k + 1) < c) {
          ErrorGrave("   SP CONMAT : LES ICSUPS NE SONT PAS RANGES DS L'ORDRE CROISSANT");
          MarcarBaseInvalida();
          return;
        }
        if (P.ICSUP(k + 1) == c && P.ILSUP(k + 1) < r) {
          ErrorGrave(Componer("('   SP CONMAT : LES ILSUPS DE LA COL.',I8,' NE SONT PAS',"
                              "' RANGES DS L''ORDRE CROISSANT')",
                              c));
          MarcarBaseInvalida();
          return;
        }
      }
      // The entry belongs to a later arc; k is not advanced, so that arc starts from it.
      if (c > a) break;
      if (c < a) {
        // Only a column below 1 can be met here: the list is sorted and earlier arcs took theirs.
        ErrorGrave(Componer("('   SP CONMAT : INCOHERENCE DES VALEURS DE ICSUP',' SUR LA COL.',I7,"
                            "' DE LA MAT.R')",
                            c));
        MarcarBaseInvalida();
        return;
      }
      // A row already holding this arc's mark is a duplicate coefficient, refused like a row
      // outside 1..NT.
      if (r < 1 || r > C.NT || P.IMARQ(r) == a) {
        ErrorGrave(Componer("('   SP CONMAT : INCOHERENCE DES VALEURS DE ILSUP',' SUR LA COL.',I7,"
                            "' DE LA MAT.R')",
                            a));
        MarcarBaseInvalida();
        return;
      }
      P.IMARQ(r) = a;
      // The first -1 and the first +1 get their own fields, the next coefficient of whatever value
      // goes to MG3 with ALAMBD, and the rest stay in the list. With -1, 1, 1, 0.5 on rows 2, 5,
      // 7, 9: MG5 = 2, MG6 = 5, MG3 = 7 with ALAMBD 1, and 0.5 is kept for row 9.
      if (std::fabs(x + 1.0f) <= 0.0001f && P.MG5(a) == 0) {
        P.MG5(a) = static_cast<int16_t>(r);
      } else if (std::fabs(x - 1.0f) <= 0.0001f && P.MG6(a) == 0) {
        P.MG6(a) = static_cast<int16_t>(r);
      } else if (P.MG3(a) == 0) {
        P.MG3(a) = static_cast<int16_t>(r);
        P.ALAMBD(a) = x;
      } else {
        // guardadas never exceeds k, so the compaction overwrites only entries already read.
        ++guardadas;
        P.ICSUP(guardadas) = static_cast<int16_t>(c);
        P.ILSUP(guardadas) = static_cast<int16_t>(r);
        P.COSUP(guardadas) = x;
      }
    }
  }
  if (k <= nLista) {
    // Entries left over name columns beyond the last arc; dropping them would change the problem.
    ErrorGrave(Componer("('   SP CONMAT : INCOHERENCE DES VALEURS DE ICSUP',' SUR LA COL.',I7,"
                        "' DE LA MAT.R')",
                        P.ICSUP(k)));
    MarcarBaseInvalida();
    return;
  }
  C.NBSUP = guardadas;
  P.INDSP(0) = 0;

  int32_t kp = 1;
  for (int32_t s = 1; s <= C.NSBLOC; ++s) {
    for (int32_t b = P.LN(s - 1) + 1; b <= P.LN(s); ++b) {
      const int32_t n = P.JNDMUM(b) - P.JNDMUM(b - 1);
      for (int32_t v = 1; v <= n; ++v) P.IMARQ(v) = 0;
      int32_t simples = 0;
      const int32_t primero = P.JN(b - 1) + 1;
      const int32_t kInicio = kp;
      for (int32_t a = primero; a <= P.JN(b); ++a) {
        const int32_t t = P.MG1(a);
        const int32_t h = P.MG2(a);
        // Vertices are local to the block, 1..n, and 0 means no vertex at that end; an arc needs
        // at least one end.
        if (t < 0 || t > n || h > n || h < 0 || (t == 0 && h == 0)) {
          ErrorGrave(Componer("('   SP CONMAT : INCOHERENCE DES VALEURS DE MG1,MG2',' SUR LA COL.',"
                              "I7,' DE LA MAT.P')",
                              a));
          MarcarBaseInvalida();
          return;
        }
        if (t != 0) P.IMARQ(t) = 1;
        if (h != 0) P.IMARQ(h) = 1;
        // A single-ended arc is reduced to MG1 alone, its sign telling the end: tail 4 without a
        // head gives -4, head 4 without a tail gives +4.
        if (t == 0 || h == 0) {
          ++simples;
          P.MG2(a) = 0;
          P.MG1(a) = static_cast<int16_t>(t == 0 ? h : -t);
        }
        while (kp <= C.NBSUP && P.ICSUP(kp) <= a) {
          // Columns become relative to the block's first arc: with primero 11, column 13 becomes
          // 3. They stay right when INITVA shifts whole blocks, since artificial arcs go after the
          // block's own.
          P.ICSUP(kp) = static_cast<int16_t>(P.ICSUP(kp) - primero + 1);
          ++kp;
        }
      }
      P.INDSP(b) = P.INDSP(b - 1) + (kp - kInicio);
      // The two vertex checks report and go on: the vertex's artificial arc covers it and the
      // result flag tells the caller.
      for (int32_t v = 1; v <= n; ++v) {
        if (P.IMARQ(v) == 0) {
          ErrorGrave(Componer("('   SP CONMAT : EXISTENCE DE LIGNE NULLE',' AU BLOC',I7,' DE LA MAT.P')", b));
          break;
        }
      }
      // With both ends on every arc, each column adds -1 and +1, so the vertex rows sum to zero
      // and the right-hand sides must too: 5, -3, -2 passes, 5, -3, -1 is reported.
      if (simples == 0) {
        double suma = 0.0;
        for (int32_t v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) suma += P.PCUM(v);
        if (std::fabs(suma) > 0.001) {
          std::string s2;
          textio::ComponerFormato(s2,
                                  textio::Formato("('   SP CONMAT : BLOC',I5,' SANS BOUCLE AVEC',"
                                                  "' SOMME DES SEC.MEMB.',F9.3,' NON NULLE')"),
                                  b, suma);
          ErrorGrave(s2);
        }
      }
    }
  }
}

namespace {

// Levels 0 to 3 loosen the value step by step, 4 and 5 take the tightest, and the rest take 9e-5.
// INITVA passes EstadoOrimal, which is at most 10 by then.
double EpsPorNivel(int32_t nivel) {
  switch (nivel) {
    case 0: return 1e-9;
    case 1: return 1e-7;
    case 2: return 1e-5;
    case 3: return 5e-5;
    case 4:
    case 5: return 1e-11;
    default: return 9e-5;
  }
}

void ErrorINITVA(std::string_view mensaje) {
  ErrorGrave(mensaje);
  MarcarBaseInvalida();
}

}  // namespace

// Builds a first basis with no real arc in it: one artificial arc per vertex and one key group per
// S/R row, with ZED accumulating the cost. It needs the arc form left by CONMAT and enlarges NBGH,
// NBGT, JN and IPTGT in place.
void INITVA() {
  if (Abandonado()) return;
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  if (C.IMP >= 1) BannerINITVA();

  C.EPS = EpsPorNivel(estadoOrimal.EstadoOrimal);
  C.JBASNB = 32000;
  C.NPERIO = 1000;
  C.NAPPEL = 0;
  C.IT = 0;
  C.NECHAN = 0;
  // The same two numbers as kCosteArtificial and kCotaArtificial, and the cost is written out
  // again in the ZED sum below; they must change together.
  C.CVA = 998899;
  C.BVA = 9998999;
  C.NBGTPR = C.NBGT;
  C.NBGHPR = C.NBGH;
  C.ZED = 0.0;
  for (int32_t s = 1; s <= C.NSBLOC; ++s) P.NITB(s) = 0;

  C.NBTYP = C.NBTYP + 1;
  if (C.NBTYP > C.NBGHDIM || C.NBTYP > 3570) {
    ErrorINITVA("   SP INITVA : NBGH DEPASSE SA DIM.");
    return;
  }
  const int32_t tipoVA = C.NBTYP;
  P.CCOUT(tipoVA) = kCosteArtificial;
  P.BSUP(tipoVA) = kCotaArtificial;
  P.ALAMBD(tipoVA) = 0.0f;

  const int32_t nVertices = P.JNDMUM(C.NBLOC);
  const int32_t ndarc = C.NDARC < 3570 ? C.NDARC : 3570;
  // Room for one artificial arc per vertex also keeps the move below sound: the write position na
  // is at most a + nVertices, which never passes the source at arriba + a.
  if (ndarc < C.NBGH + nVertices) {
    ErrorINITVA("   SP INITVA : DIM. NDARC INSUFFISANTE.");
    return;
  }

  // The arcs go to the top of their arrays and come back down in their new order, with the
  // artificial arcs of each block after the block's own: no other storage is needed.
  const int32_t arriba = ndarc - C.NBGH;
  // Runs downwards because source and target may overlap.
  for (int32_t a = C.NBGH; a >= 1; --a) {
    P.MG1(arriba + a) = P.MG1(a);
    P.MG2(arriba + a) = P.MG2(a);
    P.MG3(arriba + a) = P.MG3(a);
    P.MG4(arriba + a) = P.MG4(a);
    P.MG5(arriba + a) = P.MG5(a);
    P.MG6(arriba + a) = P.MG6(a);
  }
  int32_t na = 0;
  for (int32_t s = 1; s <= C.NSBLOC; ++s) {
    for (int32_t b = P.LN(s - 1) + 1; b <= P.LN(s); ++b) {
      for (int32_t a = P.JN(b - 1) + 1; a <= P.JN(b); ++a) {
        ++na;
        P.MG1(na) = P.MG1(arriba + a);
        P.MG2(na) = P.MG2(arriba + a);
        P.MG3(na) = P.MG3(arriba + a);
        P.MG4(na) = P.MG4(arriba + a);
        P.MG5(na) = P.MG5(arriba + a);
        P.MG6(na) = P.MG6(arriba + a);
        P.JBAS(na) = -32000;
      }
      for (int32_t v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) {
        const int32_t w = v - P.JNDMUM(b - 1);
        ++na;
        P.MG2(na) = 0;
        P.MG3(na) = 0;
        P.MG5(na) = 0;
        P.MG6(na) = 0;
        P.MG4(na) = static_cast<int16_t>(tipoVA);
        P.JBAS(na) = static_cast<int16_t>(v);
        P.MUM(v) = na;
        const float pc = P.PCUM(v);
        // The sign of MG1 follows the right-hand side so that the starting value is never
        // negative: -5 at local vertex 3 gives MG1 = -3 and XH = 5.
        P.XH(v) = std::fabs(pc);
        P.MG1(na) = static_cast<int16_t>(pc >= 0.0f ? w : -w);
        C.ZED += std::fabs(static_cast<double>(pc)) * 998899.0;
        // A right-hand side beyond the artificial bound, of either sign, cannot be covered.
        if (std::fabs(pc) > kCotaArtificial) {
          ErrorINITVA("   SP INITVA : PCUM SUPERIEURE A LA B.SUP D'UNE V.A.");
          return;
        }
      }
      // One position before the block's first vertex: the tree part starts empty.
      P.JNC(b) = P.JNDMUM(b - 1);
      P.JLIE(b) = 0;
      P.IBLTOU(b) = 0;
    }
  }
  int32_t acumulados = 0;
  // JN is shifted only now because the loop above still read the old pointers. Blocks of 10 and 20
  // arcs with 3 and 4 vertices turn JN 10, 30 into 13, 37.
  for (int32_t b = 1; b <= C.NBLOC; ++b) {
    acumulados += P.JNDMUM(b) - P.JNDMUM(b - 1);
    P.JN(b) += acumulados;
  }
  if (P.JN(C.NBLOC) != na) {
    C.NBGH = na;
    ErrorINITVA("   SP INITVA : LE NB. DE VA. N'EST PAS CELUI PREVU.");
    return;
  }
  C.NBGH = na;

  const int32_t nbgtdim = C.NBGTDIM < 1475 ? C.NBGTDIM : 1475;
  // A row can gain two artificial groups, as 0.0005 does over bounds summing to 0, hence 2 * NT;
  // the same margin keeps writes from passing unread groups.
  if (nbgtdim < C.NBGT + 2 * C.NT) {
    ErrorINITVA("   SP INITVA : NBGT DEPASSE SA DIM.");
    return;
  }
  const int32_t arribaG = nbgtdim - C.NBGT;
  for (int32_t g = C.NBGT; g >= 1; --g) {
    P.PMGROU(arribaG + g) = P.PMGROU(g);
    P.CGROU(arribaG + g) = P.CGROU(g);
  }
  // IPTDP is borrowed to hold the old group pointers while IPTGT is rewritten; on return it does
  // not yet describe an inverse.
  for (int32_t t = 0; t <= C.NT; ++t) P.IPTDP(t) = static_cast<int16_t>(P.IPTGT(t));
  P.IPTGT(0) = 0;
  int32_t ng = 0;
  for (int32_t t = 1; t <= C.NT; ++t) {
    P.CONS(t) = P.SECMEM(t);
    double suma = 0.0;
    for (int32_t g = P.IPTDP(t - 1) + 1; g <= P.IPTDP(t); ++g) suma += P.PMGROU(arribaG + g);
    // Such a row gets a leading artificial group, and its right-hand side is raised by that
    // group's bound. For -50, CONS is 9998949, so the group starts 50 below its bound; its
    // negative cost makes that gap expensive.
    if (P.SECMEM(t) < 0.001f) {
      ++ng;
      P.PMGROU(ng) = kCotaArtificial;
      P.CGROU(ng) = -kCosteArtificial;
      ++C.NBGT;
      P.CONS(t) = P.SECMEM(t) + kCotaArtificial;
    }
    for (int32_t g = P.IPTDP(t - 1) + 1; g <= P.IPTDP(t); ++g) {
      ++ng;
      P.PMGROU(ng) = P.PMGROU(arribaG + g);
      P.CGROU(ng) = P.CGROU(arribaG + g);
    }
    // Real groups fall short, so an expensive last group covers the rest: bounds 30 and 40 against
    // 100 leave it 30.
    if (suma < P.SECMEM(t)) {
      ++ng;
      P.PMGROU(ng) = kCotaArtificial;
      P.CGROU(ng) = kCosteArtificial;
      ++C.NBGT;
    }
    P.IPTGT(t) = ng;
  }
  if (C.NBGT != P.IPTGT(C.NT)) {
    ErrorINITVA("   SP INITVA : NBGT N'EST PAS CELUI PREVU.");
    return;
  }

  for (int32_t t = 1; t <= C.NT; ++t) {
    P.II(t) = -t;
    P.JNDGR(t) = 0;
    double x = P.CONS(t);
    int32_t g = P.IPTGT(t - 1) + 1;
    // Groups are filled in order and the first not exceeded becomes the key: bounds 30, 40, 50
    // against 60 give group 2 with value 30. The strict test keeps an exactly filled group as key,
    // at its bound.
    while (g <= P.IPTGT(t) && x > P.PMGROU(g)) {
      x -= P.PMGROU(g);
      C.ZED += static_cast<double>(P.PMGROU(g) * P.CGROU(g));
      ++g;
    }
    if (g > P.IPTGT(t) || x < 0.0) {
      // The row cannot be met even by its artificial groups: no first basis exists for it.
      ErrorINITVA(Componer("('   SP INITVA : PAS DE GROUPE CLE POUR LA CONTRAINTE',I7)", t));
      return;
    }
    P.JBGR(t) = g;
    P.XGROU(t) = x;
    C.ZED += x * P.CGROU(g);
  }
}

}  // namespace vorda
