/*
 * Reads the fuel groups into gruposCombustible and writes one year of datosTermicos in two forms,
 * a block of bare lists and a labelled keyword text. LeerCombustibles goes through its unit from
 * the start and stores each group at the position in which it was read. The two writers compute no
 * results of their own: they print what datosTermicos and dimensiones hold at the call, so the
 * year's tables must be complete by then. Their loops are bounded by the shared counts, clipped to
 * the table sizes. The bare lists carry no names, so their order is the layout.
 */
#include "generators/genth/interfaz_genth.h"

#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/parametros.h"
#include "common/textio/formato.h"
#include "common/textio/grupos.h"
#include "common/textio/libre.h"
#include "common/textio/unidades.h"

namespace vorda {

namespace {

using textio::EscritorLibre;
using textio::Escritor;
using textio::Formato;

// A count as a loop bound: never below 0 nor past its table.
int Hasta(int32_t n, int limite) { return n < 0 ? 0 : (n > limite ? limite : n); }

}  // namespace

int32_t LeerCombustibles(int32_t unidad, int32_t& cuenta) {
  cuenta = 0;
  textio::Rebobinar(unidad);

  Texto<3> acb, acbtyp, reasig;
  Texto<6> ucb;
  Texto<2> clase;  // kept from one group to the next; blank before the first
  float wpci = 0.0f;
  Arreglo<int32_t, 1, kMaxPeriodosStock> janscb;
  Arreglo<float, 1, kMaxPeriodosStock> scbmax;
  textio::GrupoClave g("COMBUS");
  // Each keyword is tied to a local variable that g.Leer fills; the values are copied to
  // gruposCombustible only after the group has passed the checks below.
  g.Con("ACB", acb).Con("ACBTYP", acbtyp).Con("UCB", ucb).Con("WPCI", wpci).Con("JANSCB", janscb)
      .Con("SCBMAX", scbmax).Con("CLASE", clase).Con("REASIG", reasig);

  static const Formato orden(
      "(1X,'ERREUR EN LECTURE : UNITE LOGIQUE 73',/,1X,'ORDONNER JANSCB PAR ANNEES CROISSANTES ',/,"
      "1X,'CAPACITES DE STOCKAGE DU COMBUSTIBLE ',A3)");

  int32_t leidos = 0;
  int32_t resultado = 0;
  for (;;) {
    // Cleared before each read so that a keyword left out of a group does not keep the previous
    // group's value. CLASE is left alone on purpose: a group without it takes the last class
    // given.
    acb = "";
    acbtyp = "";
    reasig = "";
    ucb = "";
    wpci = 0.0f;
    janscb.Llenar(0);
    scbmax.Llenar(0.0f);
    const int st = g.Leer(unidad);
    if (st < 0) break;
    if (st != 0) {
      // What cannot be read (an index past JANSCB's 15 years, a bad value) ends the groups.
      EscribirLineaLog("Error al leer el grupo COMBUS de 'pgenth': " + g.Error());
      LoguearErrorPrograma();
      resultado = 1;
      break;
    }
    ++leidos;
    VerificarDimension(leidos, kMaxCombustibles, "NCBDIM");
    // Reading goes on so that every surplus group is counted and reported.
    if (leidos > kMaxCombustibles) continue;  // reported; there is no room to keep it

    int32_t n = 0;
    for (int k = 1; k <= kMaxPeriodosStock; ++k)
      if (janscb(k) != 0) ++n;
    for (int k = 2; k <= kMaxPeriodosStock; ++k) {
      // Zeros are unused periods and are not compared: 1995, 2000, 0 passes, while 2000, 1995 is
      // reported. The report changes neither the result nor the storing of the group.
      if (janscb(k) != 0 && janscb(k) < janscb(k - 1)) {
        textio::EscribirFormato(6, orden, acb);
        textio::EscribirFormato(0, orden, acb);
        LoguearErrorPrograma();
      }
    }
    GruposCombustible& c = gruposCombustible;
    const int j = leidos;
    c.NPERIODOS(j) = n;
    // The first n positions, whatever positions held the non-zero years; the rest cleared so
    // that the period after the last one opens nothing.
    for (int k = 1; k <= kMaxPeriodosStock; ++k) {
      c.JANSCB(k, j) = k <= n ? janscb(k) : 0;
      c.SCBMAX(k, j) = k <= n ? scbmax(k) : 0.0f;
    }
    c.ACB(j) = acb;
    c.UCB(j) = ucb;
    c.ACBTYP(j) = acbtyp;
    c.CLASE(j) = clase;
    // The scale is applied once, here: a WPCI of 10000 is held as 1.0e-5.
    c.WPCI(j) = wpci * 1.0e-9f;
    c.REASIG(j) = reasig;
  }
  // `leidos` also counts groups that found no room, so it is capped. After a read error it is the
  // number of groups read before the bad one.
  cuenta = leidos > kMaxCombustibles ? kMaxCombustibles : leidos;
  return resultado;
}

// Whatever reads this block must take the records in exactly this order and with these loop
// nestings; a change here needs the same change there.
void EscribirGenth(int32_t u, int32_t anio) {
  const DatosTermicos& d = datosTermicos;
  const Dimensiones& n = dimensiones;
  const int ncb = Hasta(n.NCB, kMaxCombustibles);
  const int ncn = Hasta(n.NCN, kMaxCombustiblesCN);
  const int nga = Hasta(n.NGA, kMaxCombustiblesGas);
  const int nth = Hasta(n.NTH, kMaxPaliers);
  const int ntc = Hasta(n.NTC, kMaxCuplas);
  const int nzo = Hasta(n.NZO, kMaxSeriesTermicas);
  const int ntt = Hasta(n.NTT, kMaxTiposPalier);
  const int nze = Hasta(n.NZE, kMaxRanurasSerie);
  const int nte = Hasta(n.NTETH, kSemanasTermicas);
  const int ntcm = Hasta(n.NTCM, kMaxClasesCombustible);

  static const Formato a3("(20A3)");
  static const Formato a6("(10A6)");
  static const Formato a1("(5A1)");
  static const Formato a2("(20A2)");
  static const Formato a4("(20A4)");
  static const Formato a12("(10A12)");

  // Writes entries 1 to `hasta` under a format whose repeat count sets the line length: 45 codes
  // under (20A3) fill lines of 20, 20 and 5.
  auto textos = [&](const Formato& f, auto& tabla, int hasta) {
    Escritor e(u, f);
    for (int i = 1; i <= hasta; ++i) e << tabla(i);
    e.Terminar();
  };
  // Takes a first index because some tables, such as KCUPTH, start at 0.
  auto lista = [&](auto& tabla, int desde, int hasta) {
    EscritorLibre e(u);
    for (int i = desde; i <= hasta; ++i) e << tabla(i);
    e.Terminar();
  };

  {
    EscritorLibre e(u);
    e << anio << d.JANDEB << d.JANFIN << d.JPAM;
  }
  {
    EscritorLibre e(u);
    // These counts tell a reader how long the following lists are. NZK is only passed on; no list
    // of this block uses it.
    e << n.NTETH << n.NCB << n.NCN << n.NGA << n.NTH << n.NTC << n.NZO << n.NTT << n.NZE << n.NZK;
  }
  textos(a3, d.ACB, ncb);
  textos(a3, d.ACBTYP, ncb);
  textos(a6, d.UCB, ncb);
  textos(a3, d.REASIG, ncb);
  // The length here is NTCM, which is not among the counts written above, so a reader has to know
  // it from elsewhere.
  textos(a1, d.ALCB, ntcm);
  lista(d.ILCB, 1, ncb);
  lista(d.WPCI, 1, ncb);
  lista(d.SCBMAXA, 1, ncn);
  lista(d.ITCB, 1, ncb);
  lista(d.KCBCN, 1, ncn);
  lista(d.KCBGA, 1, nga);
  lista(d.ICBCN, 1, ncb);
  lista(d.ICBGA, 1, ncb);
  textos(a3, d.ATT, ntt);
  textos(a2, d.TVPVAL, ntt);
  textos(a4, d.ATH, nth);
  textos(a3, d.ARGTH, nth);
  lista(d.ITTH, 1, nth);
  lista(d.NGP, 1, nth);
  lista(d.PGP, 1, nth);
  lista(d.PTHIMP, 1, nth);
  lista(d.PTH4, 1, nth);
  lista(d.RTH, 1, nth);
  lista(d.XGPDIS, 1, nth);
  lista(d.XTHUSO, 1, nth);
  lista(d.PREQ240, 1, nth);
  lista(d.XHEUSO, 1, nth);
  lista(d.XTHAUX, 1, nth);
  lista(d.IPCUP, 1, ntc);
  lista(d.ICBCUP, 1, ntc);
  // Each weekly cupla table twice: the loader keeps the first copy as the model's own table.
  for (const auto* t : {&d.XCUP1, &d.XCUP1, &d.XCUP2, &d.XCUP2, &d.XCUP3, &d.XCUP3}) {
    EscritorLibre e(u);
    // Week is the outer loop, so all cuplas of week 1 come first, then those of week 2.
    for (int w = 1; w <= nte; ++w)
      for (int c = 1; c <= ntc; ++c) e << (*t)(c, w);
    e.Terminar();
  }
  {
    EscritorLibre e(u);
    // The palier varies fastest, then the week, then the third index.
    for (int j = 1; j <= 3; ++j)
      for (int w = 1; w <= nte; ++w)
        for (int p = 1; p <= nth; ++p) e << d.XPAL(p, w, j);
  }
  // Entry 0 is included, which makes one value more than there are paliers.
  lista(d.KCUPTH, 0, nth);
  {
    EscritorLibre e(u);
    // Column 0 of KCBTH goes out here; the columns of the paliers themselves follow as index lists
    // at the end of the block.
    for (int j = 1; j <= ncb; ++j) e << d.KCBTH(j, 0);
  }
  // Unlike the cupla tables, the week varies fastest here, then the palier, then the slot.
  auto porSemana = [&](const auto& t) {
    EscritorLibre e(u);
    for (int s = 1; s <= nze; ++s)
      for (int p = 1; p <= nth; ++p)
        for (int w = 1; w <= nte; ++w) e << t(w, p, s);
  };
  porSemana(d.XTHMNT);
  {
    EscritorLibre e(u);
    // The series index starts at 0, so each slot holds NZO + 1 series.
    for (int s = 1; s <= nze; ++s)
      for (int z = 0; z <= nzo; ++z)
        for (int p = 1; p <= nth; ++p)
          for (int w = 1; w <= nte; ++w) e << d.PTHUSO(w, p, z, s);
  }
  porSemana(d.PTHMNT);
  {
    EscritorLibre e(u);
    for (int p = 1; p <= nth; ++p)
      for (int w = 1; w <= nte; ++w) e << d.PTHTD(w, p);
  }
  textos(a3, d.ARGTH2, nth);
  textos(a12, d.ANTH, nth);
  for (int p = 1; p <= nth; ++p) {
    // The fuels are counted first because the count precedes the list. A palier 3 with non-zero
    // entries at 2 and 5 gives the values 3, 2, 2, 5. The scan covers the whole table, not only
    // the first NCB rows.
    int32_t m = 0;
    for (int j = 1; j <= kMaxCombustibles; ++j)
      if (d.KCBTH(j, p) != 0) ++m;
    EscritorLibre e(u);
    e << static_cast<int32_t>(p) << m;
    for (int j = 1; j <= kMaxCombustibles; ++j)
      if (d.KCBTH(j, p) != 0) e << static_cast<int32_t>(j);
  }
}

// Writes one group from &PARTHE to &END, each table under its own keyword. Unlike EscribirGenth it
// turns scaled values back into input units.
void EscribirPARTHE(int32_t u, int32_t anio) {
  const DatosTermicos& d = datosTermicos;
  const int nth = Hasta(dimensiones.NTH, kMaxPaliers);

  static const Formato inicio("(' &PARTHE')");
  static const Formato janlu("('  JANLU  =',I4,',')");
  static const Formato nthlu("('  NTHLU  =',I4,',')");
  // Eight entries stand on the labelled line and eight on each further line, indented by ten
  // blanks to match the label: 20 paliers give 8, 8 and 4. Each entry takes three items, quote,
  // code and quote, so the format and `codigos` must change together.
  static const Formato ath("('  ATH    =',8(1X,A1,A3,A1,','),10(/,10X,8(1X,A1,A3,A1,',')))");
  static const Formato ngp("('  NGP    =',8(1X,I5,','),10(/,10X,8(1X,I5,',')))");
  static const Formato pgp("('  PGP    =',8(F6.1,','),10(/,10X,8(F6.1,',')))");
  static const Formato pthimp("('  PTHIMP =',8(F6.1,','),10(/,10X,8(F6.1,',')))");
  static const Formato rth("('  RTH    =',8(F6.1,','),10(/,10X,8(F6.1,',')))");
  static const Formato xgpdis("('  XGPDIS =',8(F6.2,','),10(/,10X,8(F6.2,',')))");
  static const Formato xheuso("('  XHEUSO =',8(F6.2,','),10(/,10X,8(F6.2,',')))");
  static const Formato xthuso("('  XTHUSO =',8(F6.2,','),10(/,10X,8(F6.2,',')))");
  static const Formato xthaux("('  XTHAUX =',8(F6.2,','),10(/,10X,8(F6.2,',')))");
  static const Formato preq("('  PREQ240=',8(1X,I5,','),10(/,10X,8(1X,I5,',')))");
  static const Formato argth("('  ARGTH  =',8(1X,A1,A3,A1,','),10(/,10X,8(1X,A1,A3,A1,',')))");
  static const Formato fin("(' &END')");

  textio::EscribirFormato(u, inicio);
  textio::EscribirFormato(u, janlu, anio);
  textio::EscribirFormato(u, nthlu, dimensiones.NTH);
  auto codigos = [&](const Formato& f, const auto& t) {
    Escritor e(u, f);
    for (int p = 1; p <= nth; ++p) e << "'" << t(p) << "'";
    e.Terminar();
  };
  // `kilo` marks the tables held multiplied by 0.001: 0.25 is printed as 250.0. Factors and counts
  // go out as they are.
  auto valores = [&](const Formato& f, const auto& t, bool kilo) {
    Escritor e(u, f);
    for (int p = 1; p <= nth; ++p) {
      if (kilo) e << t(p) / 0.001f;
      else e << t(p);
    }
    e.Terminar();
  };
  codigos(ath, d.ATH);
  valores(ngp, d.NGP, false);
  valores(pgp, d.PGP, true);
  valores(pthimp, d.PTHIMP, true);
  valores(rth, d.RTH, true);
  valores(xgpdis, d.XGPDIS, false);
  valores(xheuso, d.XHEUSO, false);
  valores(xthuso, d.XTHUSO, false);
  valores(xthaux, d.XTHAUX, false);
  valores(preq, d.PREQ240, false);
  codigos(argth, d.ARGTH);
  textio::EscribirFormato(u, fin);
}

}  // namespace vorda
