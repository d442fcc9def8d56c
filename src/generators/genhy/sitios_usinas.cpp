// The hydro sites and plants of "pgenhy": repeated keyword groups SITIO and USINA, the chain of
// downstream sites, the plant listing "REPORT/DES_HID.CSV" and the hydro machine list of the
// over-cost program.
#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/textio/formato.h"
#include "common/textio/grupos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"
#include "generators/genhy/genhy_interno.h"

namespace vorda {

namespace {

using namespace unidades_genhy;
using textio::Formato;

// The "NON CROISSANT" blocks show two lines of 8 points, and go on 8 a line for a longer table.
template <class A>
void AgregarPuntos(textio::Escritor& e, const A& tabla, int32_t n) {
  // Points are shown up to 16 even when n is smaller: a table of 5 prints its 5 points and then 11
  // entries that normally still hold the reset value, while a table of 20 prints 20 if the
  // dimension allows it. The tables passed in must therefore have at least 16 elements.
  const int hasta = Acotar(n, kMaxPuntosCurva) > 16 ? Acotar(n, kMaxPuntosCurva) : 16;
  for (int i = 1; i <= hasta; ++i) e << tabla(i);
}

// The format f must take one three-character code first and the points after it, since they are
// sent to the writer in that order.
template <class A>
void BloquePuntos(const Formato& f, std::string_view codigo, const A& tabla, int32_t n) {
  std::string s;
  {
    // The writer lives in its own scope so that it is finished before s is handed to the error
    // block.
    textio::Escritor e(&s, f);
    e << codigo;
    AgregarPuntos(e, tabla, n);
  }
  EscribirBloqueError(s);
}

// A malformed group ends the reading: the values after the error are not the user's.
int32_t GrupoIlegible(const textio::GrupoClave& g) {
  // The failure code is returned from here so that both readers can pass it straight on to their
  // caller.
  static const Formato f("(' ERREUR EN LECTURE : NAMELIST ',A,/,' FICHIER           : pgenhy',/,1X,A)");
  EscribirBloqueError(textio::TextoFormato(f, g.Nombre(), g.Error()));
  return kGenhyFalla;
}

}  // namespace

// Returns kGenhyFalla when a group is malformed or a count exceeds its dimension, and 0 otherwise.
// Bad curve values, and even an empty park, are reported but still return 0, so the return value
// alone does not say that the data are good.
int32_t LeerSitios(int32_t unidad) {
  DatosHidro& d = datosHidro;
  d.NEV = 0;
  d.NSH = 0;
  // Zero in IEVSH means that a site has no evaporation table. Site and table numbers both start at
  // 1, so 0 cannot be mistaken for a real one.
  d.IEVSH.Llenar(0);
  d.ISHEV.Llenar(0);
  d.NFCEVA.Llenar(0);
  d.VSLEVA.Llenar(0.0f);
  d.SSLEVA.Llenar(0.0f);
  d.EVAPOR.Llenar(0.0f);
  textio::Rebobinar(unidad);

  Texto<3> ASH, ASHAVA;
  int32_t BSHSTO = 0, NSK = 1, NFCEVA = 0, NTEEVA = 0;
  float KSH = 0.0f, VSHMAX = 0.0f;
  Arreglo<float, 1, kMaxPuntosCurva> VSLEVA, SSLEVA;
  Arreglo<float, 1, kSemanasHidro> EVAPOR;
  // The group is bound once to these locals and each Leer fills them in place, so they must stay
  // alive and keep their types as long as g is used.
  textio::GrupoClave g("SITIO");
  g.Con("ASH", ASH).Con("ASHAVA", ASHAVA).Con("BSHSTO", BSHSTO).Con("NSK", NSK).Con("KSH", KSH)
      .Con("VSHMAX", VSHMAX).Con("NFCEVA", NFCEVA).Con("VSLEVA", VSLEVA).Con("SSLEVA", SSLEVA)
      .Con("NTEEVA", NTEEVA).Con("EVAPOR", EVAPOR);

  static const Formato fNegativo(
      "(' ERREUR - NAMELIST SITIO  : VSLEVA NEGATIF ',/,' NOM DU SITE HYDRAULIQUE  : ',A3,/,"
      "' VSLEVA  NEGATIF          : ',E9.3)");
  static const Formato fVolumen(
      "(' ERREUR - NAMELIST SITIO  : VSLEVA NON CROISSANT ',/,' NOM DU SITE HYDRAULIQUE  : ',A3,/,"
      "' VSLEVA EN HM**3          : ',/,(8E9.3))");
  static const Formato fSuperficie(
      "(' ERREUR - NAMELIST SITIO  : SSLEVA NON CROISSANT ',/,' NOM DU SITE HYDRAULIQUE  : ',A3,/,"
      "' SSLEVA  EN KM**2          : ',/,(8E9.3))");

  int32_t nsh = 0, nev = 0;
  for (;;) {
    // Every bound variable is reset before each group. Without this, a keyword left out of one
    // SITIO would keep the value given for the previous site.
    ASH = "???";
    ASHAVA = "";
    BSHSTO = 0;
    NSK = 1;
    KSH = 0.0f;
    VSHMAX = 0.0f;
    NFCEVA = 0;
    VSLEVA.Llenar(0.0f);
    SSLEVA.Llenar(0.0f);
    NTEEVA = 0;
    EVAPOR.Llenar(0.0f);
    const int st = g.Leer(unidad);
    // A negative status is the normal end of the groups; any other nonzero status is a reading
    // error.
    if (st < 0) break;
    if (st != 0) return GrupoIlegible(g);

    ++nsh;
    VerificarDimension(nsh, kMaxSitiosHidro, "NSHDIM");
    // This test must come before the stores below, which use nsh as an index.
    if (nsh > kMaxSitiosHidro) return kGenhyFalla;
    d.NSH = nsh;
    d.ASH(nsh) = ASH;
    d.ASHAVA(nsh) = ASHAVA;
    d.BSHSTO(nsh) = static_cast<int16_t>(BSHSTO);
    VerificarDimension(NSK, kMaxNSK, "NSKDIM");
    d.NSK(nsh) = NSK;
    d.KSH(nsh) = KSH;
    d.VSHMAX(nsh) = VSHMAX;
    VerificarDimension(NFCEVA, kMaxPuntosCurva, "NFCDIM");
    if (NFCEVA > kMaxPuntosCurva || NFCEVA < 0) return kGenhyFalla;

    // Only a site with BSHSTO equal to 1 and a non-empty curve gets an evaporation table, numbered
    // apart from the sites. If sites 1 and 3 of three qualify, IEVSH holds 1, 0, 2 and ISHEV holds
    // 1, 3, so each array undoes the other.
    if (BSHSTO == 1 && NFCEVA != 0) {
      VerificarDimension(NTEEVA, kSemanasHidro, "NTEDIM");
      if (NTEEVA > kSemanasHidro || NTEEVA < 0) return kGenhyFalla;
      FijarOVerificarParametro(unidad, 0, d.NTE, NTEEVA, "NTEDIM");
      ++nev;
      VerificarDimension(nev, kMaxSitiosEvaporacion, "NSLDIM");
      if (nev > kMaxSitiosEvaporacion) return kGenhyFalla;
      d.NEV = nev;
      d.IEVSH(nsh) = nev;
      d.ISHEV(nev) = nsh;
      if (VSLEVA(1) < 0.0f) {
        EscribirBloqueError(textio::TextoFormato(fNegativo, ASH, VSLEVA(1)));
      }
      // Volumes must rise strictly, while surfaces may stay level. Each offending point prints the
      // whole table again: volumes 10, 10, 9 give two blocks. The curve is stored all the same.
      for (int i = 2; i <= NFCEVA; ++i) {
        if (VSLEVA(i) <= VSLEVA(i - 1)) BloquePuntos(fVolumen, ASH.vista(), VSLEVA, NFCEVA);
        if (SSLEVA(i) < SSLEVA(i - 1)) BloquePuntos(fSuperficie, ASH.vista(), SSLEVA, NFCEVA);
      }
      d.NFCEVA(nev) = NFCEVA;
      for (int i = 1; i <= NFCEVA; ++i) {
        d.VSLEVA(i, nev) = VSLEVA(i);
        // The surface is read in km2 and stored multiplied by 100, so 2.5 becomes 250. The checks
        // above run before this, and their messages show the values as the user wrote them.
        d.SSLEVA(i, nev) = SSLEVA(i) * 100.0f;
      }
      for (int w = 1; w <= NTEEVA; ++w) d.EVAPOR(w, nev) = EVAPOR(w) * 4.167e-07f;
    }
  }
  d.NSH = nsh;
  d.NEV = nev;
  if (nsh == 0) {
    static constexpr std::string_view kVacio = " PARC HYDRAULIQUE VIDE : NSH = 0";
    textio::EscribirLibre(6, kVacio);
    EscribirDirectoLog(textio::TextoLibre(kVacio));
    LoguearErrorPrograma();
  }
  return 0;
}

// Turns the downstream names into site numbers in ISHAVA, then checks that every chain ends.
// LeerSitios must have run first, because a name may refer to a site that comes later in the
// input.
void EncadenarSitios() {
  DatosHidro& d = datosHidro;
  const int nsh = Acotar(d.NSH, kMaxSitiosHidro);
  static const Formato fInconnu(
      "(' ERREUR EN LECTURE : NAMELIST PARHYD',/,' ANNEE LUE         : ',I4,/,"
      "' NOM DU SITE       : ',A3,/,' ASHAVA INCONNU    : ',A3)");
  for (int s = 1; s <= nsh; ++s) {
    // Zero marks the end of a chain. A site with a blank name keeps it, and so does one whose
    // downstream name is unknown, after the error is reported.
    d.ISHAVA(s) = 0;
    if (d.ASHAVA(s).EnBlanco()) continue;
    // The first site bearing the name wins if two share it.
    for (int t = 1; t <= nsh; ++t) {
      if (d.ASH(t) == d.ASHAVA(s)) {
        d.ISHAVA(s) = t;
        break;
      }
    }
    // The sites are read before any study year: the block shows year 0.
    if (d.ISHAVA(s) == 0) EscribirBloqueError(textio::TextoFormato(fInconnu, 0, d.ASH(s), d.ASHAVA(s)));
  }
  for (int s = 1; s <= nsh; ++s) {
    int actual = s;
    // With nsh sites, a chain without a loop has at most nsh - 1 links, so finding link number nsh
    // proves a loop. For 3 sites, 1 to 2 to 3 reaches 0 on the third step and passes, while 1 to 2
    // to 1 is still on a site at that step and is reported. The links are left as they are, and
    // each site leading into the loop reports it again.
    for (int enlaces = 1;; ++enlaces) {
      actual = d.ISHAVA(actual);
      if (actual == 0) break;
      if (enlaces >= nsh) {
        BufferMensaje = textio::TextoLibre(" ERREUR DE CHAINAGE DES USINES");
        EscribirConsolaYLog(BufferMensaje.vista());
        LoguearErrorPrograma();
        break;
      }
    }
  }
}

// LeerSitios must come first, since the storage column of the listing is looked up among the
// sites. cuenta stays 0 on a failing return, while u.NUS then tells how many plants had been
// stored.
int32_t LeerUsinas(int32_t unidad, int32_t& cuenta) {
  DatosHidro& d = datosHidro;
  UsinasHidro& u = usinasHidro;
  EstadoGenhy& e = estadoGenhy;
  u.NUS = 0;
  cuenta = 0;
  textio::Rebobinar(unidad);

  int32_t JANDEB = 0, JANFIN = 0, NTU = 0, JHYMIN = 0, JHYMAX = 0, NFCVSL = 0, NFCQAP = 0;
  Texto<3> AHY, ASHHY1, ASHHY2, ARGHY, AHYTYP;
  float PTU = 0, QTUMAX = 0, PHYMAX = 0, PHYBAS = 0, XTUDIS = 0, XHYARG = 0, XPEHY = 0, XHYPOI = 0, ZHY = 0,
        QDERIV = 0, FR = 0;
  Arreglo<float, 1, kMaxPuntosCurva> VFCZHY, QFCZHY, ZFCZHY;
  Texto<8> ACENTRAL;
  Texto<34> AEMPRESA;
  Texto<2> ATIPO;
  Arreglo<Texto<3>, 1, 5> AREPORTE;
  Texto<6> NEMO;
  textio::GrupoClave g("USINA");
  g.Con("JANDEB", JANDEB).Con("JANFIN", JANFIN).Con("AHY", AHY).Con("ASHHY1", ASHHY1).Con("ASHHY2", ASHHY2)
      .Con("ARGHY", ARGHY).Con("AHYTYP", AHYTYP).Con("NTU", NTU).Con("PTU", PTU).Con("QTUMAX", QTUMAX)
      .Con("PHYMAX", PHYMAX).Con("PHYBAS", PHYBAS).Con("XTUDIS", XTUDIS).Con("XHYARG", XHYARG)
      .Con("XPEHY", XPEHY).Con("XHYPOI", XHYPOI).Con("ZHY", ZHY).Con("JHYMIN", JHYMIN).Con("JHYMAX", JHYMAX)
      .Con("NFCVSL", NFCVSL).Con("NFCQAP", NFCQAP).Con("VFCZHY", VFCZHY).Con("QFCZHY", QFCZHY)
      .Con("ZFCZHY", ZFCZHY).Con("ACENTRAL", ACENTRAL).Con("AEMPRESA", AEMPRESA).Con("ATIPO", ATIPO)
      .Con("AREPORTE", AREPORTE).Con("QDERIV", QDERIV).Con("NEMO", NEMO).Con("FR", FR);

  static const Formato fRango(
      "(' ERREUR EN LECTURE  - NAMELIST USINA ',/,' FICHIER NO         : ',I4,/,"
      "' ANNEE DE DEBUT     : ',I4,/,' ANNEE DE FIN       : ',I4,/,' NOM D USINE        : ',A3,/,"
      "' NOM DE LA VARIABLE : ',A6,/,' VALEUR MINIMALE    :    0.',/,' VALEUR MAXIMALE    :    1.',/,"
      "' VALEUR LUE         : ',E10.3)");
  static const Formato fAviso(
      "(' WARNING  - NAMELIST USINA ',/,' FICHIER NO         : ',I4,/,' ANNEE DE DEBUT     : ',I4,/,"
      "' ANNEE DE FIN       : ',I4,/,' NOM D USINE        : ',A3,/,"
      "' NFCVSL ET NFCQAP SONT NON NULS SIMULTANEMENT :',/,' QFCZHY EST IGNORE')");
  static const Formato fVNegativo(
      "(' ERREUR - NAMELIST USINA  : VFCZHY NEGATIF ',/,' NOM DU SITE HYDRAULIQUE  : ',A3,/,"
      "' VFCZHY  NEGATIF          : ',E9.3)");
  static const Formato fVCreciente(
      "(' ERREUR - NAMELIST USINA : VFCZHY NON CROISSANT ',/,' NOM DU SITE HYDRAULIQUE  : ',A3,/,"
      "' VFCZHY EN HM**3          : ',/,(8E9.3))");
  static const Formato fZCreciente(
      "(' ERREUR - NAMELIST USINA : ZFCZHY NON CROISSANT ',/,' NOM DU SITE HYDRAULIQUE  : ',A3,/,"
      "' ZFCZHY EN KWH/M**3       : ',/,(8E9.3))");
  static const Formato fQNegativo(
      "(' ERREUR - NAMELIST USINA  : QFCZHY NEGATIF ',/,' NOM DU SITE HYDRAULIQUE  : ',A3,/,"
      "' QFCZHY  NEGATIF          : ',E9.3)");
  static const Formato fQCreciente(
      "(' ERREUR - NAMELIST USINA  : QFCZHY NON CROISSANT ',/,' NOM DU SITE HYDRAULIQUE  : ',A3,/,"
      "' QFCZHY EN M**3/S         : ',/,(8E9.3))");
  // The eleven fields follow the argument order of the write at the end of the loop, so the two
  // must be changed together.
  static const Formato fListado("(A3,';',A8,';',A8,';',A34,';',A3,';',A2,';',A3,';',A3,';',A3,';',A3,';',A3,';')");
  static const Formato fApertura(
      "(' ERREUR: IMPOSSIBLE D OUVRIR LE FICHIER REPORT/DES_HID.CSV',/,' UNITE LOGIQUE     : ',I4,/,"
      "' STATUT D OUVERTURE: ',I6)");

  int32_t nus = 0;
  for (;;) {
    JANDEB = 0;
    JANFIN = 0;
    AHY = "";
    ASHHY1 = "";
    ASHHY2 = "";
    ARGHY = "???";
    AHYTYP = "TUR";
    NTU = 0;
    PTU = 0.0f;
    QTUMAX = 0.0f;
    // A negative PHYMAX means not given, and the maximum is then worked out from the units. An
    // explicit 0 is kept as a real limit.
    PHYMAX = -1.0f;
    PHYBAS = 0.0f;
    XTUDIS = 1.0f;
    XHYARG = 1.0f;
    XPEHY = 0.0f;
    XHYPOI = 1.0f;
    ZHY = 1.0e-5f;
    JHYMIN = 0;
    JHYMAX = 0;
    NFCVSL = 0;
    NFCQAP = 0;
    VFCZHY.Llenar(0.0f);
    QFCZHY.Llenar(0.0f);
    ZFCZHY.Llenar(1.0e-5f);
    ACENTRAL = "";
    AEMPRESA = "";
    ATIPO = "--";
    AREPORTE.Llenar(Texto<3>("---"));
    QDERIV = 0.0f;
    // The dashes mark a NEMO that was not given; it is then derived from ACENTRAL further down.
    NEMO = "------";
    FR = 0.0f;
    // Reopening the unit on the file it holds keeps its position: the listing is written from
    // its start once per run.
    if (!e.ListadoAbierto && !e.ListadoFallido) {
      const int sa = textio::Abrir(kDesHid, "REPORT/DES_HID.CSV", "unknown", textio::Para::Escribir);
      if (sa == 0) {
        e.ListadoAbierto = true;
      } else {
        e.ListadoFallido = true;
        e.EstadoDiferido = kGenhyFalla;
        EscribirBloqueError(textio::TextoFormato(fApertura, kDesHid, sa));
      }
    }
    const int st = g.Leer(unidad);
    if (st < 0) break;
    if (st != 0) return GrupoIlegible(g);

    // FR is a percentage taken off the unit power: PTU 50000 with FR 10 becomes 45000. It is
    // applied before any use, so the power limits of a fictitious plant are reduced too.
    PTU = (1.0f - FR / 100.0f) * PTU;

    // The entries refer to the variables themselves, and the names are padded to six characters
    // for the A6 field. Both 0 and 1 are accepted; a value outside is reported but stored
    // unchanged.
    const struct {
      const float& v;
      const char* nombre;
    } factores[] = {{XTUDIS, "XTUDIS"}, {XPEHY, "XPEHY "}, {XHYPOI, "XHYPOI"}, {XHYARG, "XHYARG"}};
    for (const auto& f : factores)
      if (f.v < 0.0f || f.v > 1.0f) EscribirBloqueError(textio::TextoFormato(fRango, unidad, JANDEB, JANFIN, AHY, f.nombre, f.v));

    VerificarDimension(NFCVSL, kMaxPuntosCurva, "NFCDIM");
    VerificarDimension(NFCQAP, kMaxPuntosCurva, "NFCDIM");
    if (NFCVSL > kMaxPuntosCurva || NFCQAP > kMaxPuntosCurva || NFCVSL < 0 || NFCQAP < 0) return kGenhyFalla;
    if (NFCVSL != 0) {
      if (NFCQAP != 0) {
        // A warning only: to the console, without log line or note.
        EscribirBloqueConsola(textio::TextoFormato(fAviso, unidad, JANDEB, JANFIN, AHY));
        // The volume curve takes precedence; clearing the count also skips the flow checks below.
        NFCQAP = 0;
      }
      if (NFCVSL > 0) {
        if (VFCZHY(1) < 0.0f) EscribirBloqueError(textio::TextoFormato(fVNegativo, AHY, VFCZHY(1)));
        for (int i = 2; i <= NFCVSL; ++i) {
          // As for the sites, volumes must rise strictly while the second column may repeat a
          // value.
          if (VFCZHY(i) <= VFCZHY(i - 1)) BloquePuntos(fVCreciente, AHY.vista(), VFCZHY, NFCVSL);
          if (ZFCZHY(i) < ZFCZHY(i - 1)) BloquePuntos(fZCreciente, AHY.vista(), ZFCZHY, NFCVSL);
        }
      }
    }
    if (NFCQAP > 0) {
      if (QFCZHY(1) < 0.0f) EscribirBloqueError(textio::TextoFormato(fQNegativo, AHY, QFCZHY(1)));
      for (int i = 2; i <= NFCQAP; ++i)
        if (QFCZHY(i) <= QFCZHY(i - 1)) BloquePuntos(fQCreciente, AHY.vista(), QFCZHY, NFCQAP);
    }

    ++nus;
    VerificarDimension(nus, kMaxUsinasLeidas, "NUSDIM");
    if (nus > kMaxUsinasLeidas) return kGenhyFalla;
    const int p = nus;
    u.NUS = nus;
    u.JANDEB(p) = JANDEB;
    u.JANFIN(p) = JANFIN;
    u.AHY(p) = AHY;
    u.AHYNOM(p) = NEMO;
    u.ASHHY1(p) = ASHHY1;
    u.ASHHY2(p) = ASHHY2;
    u.ARGHY(p) = ARGHY;
    u.AHYTYP(p) = AHYTYP;
    u.QDERIV(p) = QDERIV;
    u.NTU(p) = NTU;
    // PTU is stored in MW, a thousandth of the value read: 45000 becomes 45.
    u.PTU(p) = PTU * 0.001f;
    if (AHYTYP == "FIC") {
      // A fictitious plant's "flow" is its power: it turbines MW, not m3/s.
      u.QTUMAX(p) = PTU * 0.001f;
      // Two units of 45000 give a plant maximum of 90.
      u.PHYMAX(p) = static_cast<float>(NTU) * 0.001f * PTU;
      u.PHYBAS(p) = PHYBAS * 0.001f;
      u.ZHY(p) = 1.0f;
    } else {
      // One m3/s makes 3600 m3 in an hour, or 0.0036 hm3, so a flow of 100 is stored as 0.36.
      u.QTUMAX(p) = QTUMAX * 0.0036f;
      // Without a PHYMAX, 3 units of 50 m3/s give 3 * 0.0036 * 50 = 0.54.
      u.PHYMAX(p) = PHYMAX >= 0.0f ? PHYMAX * 0.0036f : static_cast<float>(NTU) * 0.0036f * QTUMAX;
      u.PHYBAS(p) = PHYBAS * 0.0036f;
      // The floor keeps the coefficient above zero even when the input gives 0 or a negative
      // value.
      u.ZHY(p) = ZHY > 1.0e-5f ? ZHY : 1.0e-5f;
    }
    u.XHYARG(p) = XHYARG;
    u.JHYMIN(p) = JHYMIN;
    u.XTUDIS(p) = XTUDIS;
    u.XPEHY(p) = XPEHY;
    u.XHYPOI(p) = XHYPOI;
    u.JHYMAX(p) = JHYMAX;

    // The current plant is already in the table, so a count of 1 means that its name appears for
    // the first time. Later groups with the same name are stored as plants of their own but not
    // listed again.
    int veces = 0;
    for (int q = 1; q <= nus; ++q)
      if (u.AHY(q) == AHY) ++veces;
    std::string_view almacenamiento = "Pas";
    // Only the first site, ASHHY1, is looked up; a name that matches no site leaves the plant
    // listed without storage.
    for (int s = 1; s <= Acotar(d.NSH, kMaxSitiosHidro); ++s) {
      if (d.ASH(s) == ASHHY1) {
        if (d.BSHSTO(s) == 1) almacenamiento = "Emb";
        break;
      }
    }
    // ACENTRAL must be completed before NEMO, which takes its first six characters. A plant ABC
    // with neither name given gets HABC for both; with ACENTRAL CENTRAL1 and no NEMO, the short
    // name is CENTRA.
    if (ACENTRAL.EnBlanco()) ACENTRAL = "H" + std::string(AHY.vista());
    if (NEMO == "------") NEMO = ACENTRAL.Sub(1, 6);
    u.AHYNOM(p) = NEMO;

    if (veces == 1) {
      if (e.ListadoAbierto)
        textio::EscribirFormato(kDesHid, fListado, std::string_view("HID"), AHY, ACENTRAL, AEMPRESA, ARGHY, ATIPO,
                                AREPORTE(1), AHYTYP, almacenamiento, AREPORTE(4), AREPORTE(5));
      // The machine line does not depend on the listing having opened. Its unit is not opened
      // here, so it must be ready before the call.
      textio::EscribirLibre(kMaquinas, AHY, " ", NEMO);
    }
  }
  cuenta = nus;
  return 0;
}

}  // namespace vorda
