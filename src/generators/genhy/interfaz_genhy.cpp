// The year's block of "internos\genhy". The models' yearly loader reads it back record by record
// in this order, so every record is written even when its count is 0 (an empty line).
#include "common/textio/formato.h"
#include "common/textio/libre.h"
#include "generators/genhy/genhy_interno.h"

namespace vorda {

namespace {

using textio::EscritorLibre;
using textio::Formato;

}  // namespace

// Only reads `datosHidro`, so it must run after the year's topology, limits, availability and
// turbines have been filled in. The numbers at the line ends give each record's place in the
// block; moving one shifts everything the loader reads after it.
void EscribirGenhy(int32_t u, int32_t anio) {
  const DatosHidro& d = datosHidro;
  // These clamped copies bound the loops below, so a count outside its table cannot walk past the
  // array.
  const int nte = Acotar(d.NTE, kSemanasHidro);
  const int nshap = Acotar(d.NSHAP, kMaxSitiosAporte);
  const int nsh = Acotar(d.NSH, kMaxSitiosHidro);
  const int nsy = Acotar(d.NSY, kMaxUsinasAnio);
  const int nsl = Acotar(d.NSL, kMaxEmbalses);
  const int nhy = Acotar(d.NHY, kMaxUsinasAnio);
  const int nhl = Acotar(d.NHL, kMaxUsinasLago);
  const int nhs = Acotar(d.NHS, kMaxUsinasPasada);
  const int nhf = Acotar(d.NHF, kMaxUsinasOtras);
  const int nva = Acotar(d.NVA, kMaxValles);
  const int nzh = Acotar(d.NZH, kMaxSeriesAporte);
  const int nzt = Acotar(d.NZT, kMaxSeriesTurbinas);
  const int nyy = Acotar(d.NYY, kMaxUsinasPorSitio);
  const int nvo = Acotar(d.NVO, kMaxVallesOptimizados);
  const int nev = Acotar(d.NEV, kMaxSitiosEvaporacion);

  static const Formato codigos20("(20A3)");
  static const Formato codigos10("(10A3)");
  auto codigos = [&](const Formato& f, const auto& tabla, int hasta) {
    // The format is reused when its 20 or 10 fields run out, so 45 codes under "(20A3)" take three
    // lines: 20, 20 and 5.
    textio::Escritor e(u, f);
    for (int i = 1; i <= hasta; ++i) e << tabla(i);
  };
  auto lista = [&](const auto& tabla, int hasta) {
    EscritorLibre e(u);
    for (int i = 1; i <= hasta; ++i) e << tabla(i);
  };
  // A weekly table: for each of its `n` columns the weeks 1..NTE (the weeks vary fastest).
  auto semanal = [&](const auto& tabla, int n) {
    // One writer spans both loops, so the table is a single record: with 52 weeks, value 53 is
    // week 1 of column 2.
    EscritorLibre e(u);
    for (int j = 1; j <= n; ++j)
      for (int w = 1; w <= nte; ++w) e << tabla(w, j);
  };

  {
    // The braces end the writer's life, and with it the record, before the next writer starts on
    // the same unit.
    EscritorLibre e(u);  // 1
    e << anio << d.JANDEB << d.JANFIN;
  }
  {
    EscritorLibre e(u);  // 2
    // The counts go ahead of the tables because they fix the lengths of the later records. NEV is
    // not among them and comes as record 55.
    e << d.NTE << d.NSHAP << d.NSH << d.NSY << d.NSL << d.NHY << d.NHL << d.NHS << d.NHF << d.NVA << d.NZH << d.NZT
      << d.NYY << d.NVO;
  }
  codigos(codigos20, d.ASH, nsh);     // 3
  codigos(codigos20, d.AHY, nhy);     // 4
  codigos(codigos20, d.AHYTYP, nhy);  // 5
  codigos(codigos20, d.ARGHY, nhy);   // 6
  lista(d.ITYHY, nhy);                // 7
  lista(d.KSHSL, nsl);                // 8
  lista(d.NSK, nsh);                  // 9
  lista(d.VSHSL, nsl);                // 10
  lista(d.ISHSL, nsl);                // 11
  lista(d.ISLSH, nsh);                // 12
  lista(d.ISYSL, nsl);                // 13
  lista(d.ISLSY, nsy);                // 14
  lista(d.ISYSH, nsh);                // 15
  lista(d.ISHSY, nsy);                // 16
  lista(d.ISHAVA, nsh);               // 17
  lista(d.ISYINFSY, nsy);             // 18
  {
    EscritorLibre e(u);  // 19
    // All `nyy` slots are written for every `g`, used or not, so entry (k, g) is value (g - 1) *
    // nyy + k.
    for (int g = 1; g <= nsy; ++g)
      for (int k = 1; k <= nyy; ++k) e << d.IHYSY(k, g);
  }
  lista(d.BSLALI, nsl);               // 20
  lista(d.ISLHL, nhl);                // 21
  lista(d.IVAVO, nvo);                // 22
  lista(d.IVOVA, nva);                // 23
  codigos(codigos10, d.ASHMAR, nsh);  // 24
  lista(d.IVAHY, nhy);                // 25
  lista(d.IVASY, nsy);                // 26
  lista(d.ISYHY, nhy);                // 27
  lista(d.ISYAVHY, nhy);              // 28
  lista(d.ISYINFHY, nhy);             // 29
  lista(d.NTU, nhy);                  // 30
  lista(d.PTU, nhy);                  // 31
  lista(d.QDERIV, nhy);               // 32
  lista(d.QTUMAX, nhy);               // 33
  lista(d.PHYMAX, nhy);               // 34
  lista(d.PHYBAS, nhy);               // 35
  lista(d.ZHY, nhy);                  // 36
  lista(d.XTUDIS, nhy);               // 37
  lista(d.XPEHY, nhy);                // 38
  lista(d.XHYARG, nhy);               // 39
  lista(d.XHSPOI, nhs);               // 40
  lista(d.IHLHY, nhy);                // 41
  lista(d.IHSHY, nhy);                // 42
  lista(d.IHFHY, nhy);                // 43
  lista(d.IPOHY, nhy);                // 44
  lista(d.IPOSY, nsy);                // 45
  lista(d.IHYHL, nhl);                // 46
  lista(d.IHYHS, nhs);                // 47
  lista(d.IHYHF, nhf);                // 48
  lista(d.IHYORD, nhy);               // 49
  lista(d.ISYORD, nsy);               // 50
  lista(d.NHYVA, nva);                // 51
  lista(d.NSYVA, nva);                // 52
  lista(d.JHYMIN, nhy);               // 53
  lista(d.JHYMAX, nhy);               // 54
  {
    EscritorLibre e(u);  // 55
    e << d.NEV;
  }
  lista(d.ISHEV, nev);   // 56
  lista(d.IEVSH, nsh);   // 57
  lista(d.NFCEVA, nev);  // 58
  // Both curve tables have the same ragged shape, set by record 58: with NFCEVA of 3 and 5, each
  // record holds 8 values and the second curve starts at the fourth.
  for (const auto* t : {&d.VSLEVA, &d.SSLEVA}) {
    EscritorLibre e(u);  // 59, 60
    for (int k = 1; k <= nev; ++k)
      for (int i = 1; i <= Acotar(d.NFCEVA(k), kMaxPuntosCurva); ++i) e << (*t)(i, k);
  }
  semanal(d.EVAPOR, nev);  // 61
  {
    EscritorLibre e(u);  // 62
    e << d.NENVSL;
  }
  // Column of VSLSEM for each reservoir, or 0 when "vslmax" has no entity with its site's code.
  lista(d.IENVSL, nsl);                                       // 63
  semanal(d.VSLSEM, Acotar(d.NENVSL, kMaxEntidadesLimite));   // 64
  {
    EscritorLibre e(u);  // 65
    e << d.NENQMN;
  }
  // Indexed by lake plant, not by plant. It is 0 where no minimum is asked for or no entity
  // matches, and only this map tells whether a column applies: in a year that needs no limits the
  // table is not refreshed.
  lista(d.IENQMN, nhl);                                       // 66
  semanal(d.QHLMIN, Acotar(d.NENQMN, kMaxEntidadesLimite));   // 67
  {
    EscritorLibre e(u);  // 68
    e << d.NENQMX;
  }
  lista(d.IENQMX, nhl);                                       // 69
  semanal(d.QHLMAX, Acotar(d.NENQMX, kMaxEntidadesLimite));   // 70
  {
    EscritorLibre e(u);  // 71
    e << d.NENTUE;
  }
  // All zeros when JPAM is not 0, since "ntuent" is then not read.
  lista(d.IENTUE, nhy);                                                // 72
  semanal(d.NTUENT, Acotar(d.NENTUE, kMaxEntidadesEntretenimiento));  // 73
  {
    EscritorLibre e(u);  // 74
    // Starts at 0 because series 0 holds the expected turbines and 1..nzt the draws: 2 draws, 3
    // plants and 52 weeks give 3 * 3 * 52 = 468 values.
    for (int z = 0; z <= nzt; ++z)
      for (int p = 1; p <= nhy; ++p)
        for (int w = 1; w <= nte; ++w) e << d.XNTUDI(w, p, z);
  }
  // The inflows are read once, before the year loop, so only the first study year's block carries
  // records 75 to 78.
  if (anio != d.JANDEB) return;
  codigos(codigos20, d.ASHAP, nshap);  // 75
  lista(d.ISHAP, nsh);                 // 76
  {
    EscritorLibre e(u);  // 77
    // Historical year of inflow series 1; series z belongs to JANDZH + z - 1, so with 1980 series
    // 3 is 1982.
    e << d.JANDZH;
  }
  {
    EscritorLibre e(u);  // 78
    // Sites follow the order of ASHAP, which ISHAP points into. The flows were already multiplied
    // by 0.0036 when read, so they are written as held.
    for (int z = 1; z <= nzh; ++z)
      for (int k = 1; k <= nshap; ++k)
        for (int w = 1; w <= nte; ++w) e << d.QAP(w, k, z);
  }
}

}  // namespace vorda
