// Run parameters of a model run (keyword group PVORDA of "pvorda") and the shared counts that
// size every table of the system.
#pragma once

#include <cstdint>

#include "common/textio/grupos.h"
#include "records/corrida.h"

namespace vorda {

// Reads keyword group PVORDA from unit 90, which the caller has opened at the group and after
// setting ModoPrograma. Sets the defaults, reads the group, checks the counts against their
// limits, completes and normalises the series and class tables, turns initial levels into
// volumes, and prepares the solver's limits, the starting values of the yearly loader's groups
// and the main model's yearly accumulators. Status 0; 1 when the group is missing or cannot be
// read, or a count is above its limit (each reported in the run log): the model then ends.
int32_t LeerParametrosCorrida();

// The solver's capacities and controls as the run-parameter reader prepares them.
void FijarLimitesOrimal();

// Zeroes every member of acumuladosAnuales, as the reader does and the main model at each year
// start.
void BorrarAcumuladosAnuales();

// Binds the items of PVORDA, in the group's order, to where each lives: `p` holds the run's
// items, `x` the three that only a reader keeps (JANFOP, VSLDEBM, AVORDL) and `d` the counts and
// series tables. The demand generator binds its own copies through the same list.
template <class P, class X>
void VincularItemsPvorda(textio::GrupoClave& g, P& p, X& x, Dimensiones& d) {
  g.Con("AVORDA", p.AVORDA)
      .Con("BCORTE", p.BCORTE)
      .Con("BZZECR", p.BZZECR)
      .Con("BSKINI", p.BSKINI)
      .Con("BAPPRV", p.BAPPRV)
      .Con("JANDEB", p.JANDEB)
      .Con("JANFIN", p.JANFIN)
      .Con("JTEDEB", p.JTEDEB)
      .Con("JTEFIN", p.JTEFIN)
      .Con("JANFOP", x.JANFOP)
      .Con("TVOBLI", p.TVOBLI)
      .Con("SEMAYU", p.SEMAYU)
      .Con("ANOAYU", p.ANOAYU)
      .Con("NCN", d.NCN)
      .Con("ACN", p.ACN)
      .Con("SCNDEB", p.SCNDEB)
      .Con("NSL", d.NSL)
      .Con("ASL", p.ASL)
      .Con("VSLDEB", p.VSLDEB)
      .Con("VSLDEBM", x.VSLDEBM)
      .Con("JZKCB", p.JZKCB)
      .Con("JZKENT", p.JZKENT)
      .Con("JTRMAX", p.JTRMAX)
      .Con("NZZ", d.NZZ)
      .Con("FZZ", d.FZZ)
      .Con("JZZDM", d.JZZDM)
      .Con("JZZTH", d.JZZTH)
      .Con("JZZHY", d.JZZHY)
      .Con("JZZCN", d.JZZCN)
      .Con("JZZGA", d.JZZGA)
      .Con("JZZCX", d.JZZCX)
      .Con("JZZAP", d.JZZAP)
      .Con("JZZVI", d.JZZVI)
      .Con("NCL", d.NCL)
      .Con("FCL", d.FCL)
      .Con("NIT", d.NIT)
      .Con("NK", d.NK)
      .Con("ITEVER", p.ITEVER)
      .Con("IXXVER", p.IXXVER)
      .Con("IZHOPT", p.IZHOPT)
      .Con("IZZVER", p.IZZVER)
      .Con("AVORDL", x.AVORDL)
      .Con("NEM", d.NEM)
      .Con("AEM", p.AEM)
      .Con("NCBCB", p.NCBCB)
      .Con("ACBCB", p.ACBCB)
      .Con("JSECBD", p.JSECBD)
      .Con("JSECBH", p.JSECBH)
      .Con("JANCBD", p.JANCBD)
      .Con("JANCBH", p.JANCBH)
      .Con("XCBCB", p.XCBCB)
      .Con("ACBEXC", p.ACBEXC)
      .Con("KHIMP", p.KHIMP)
      .Con("K8IMP", p.K8IMP)
      .Con("K126IMP", p.K126IMP)
      .Con("KDECIMP", p.KDECIMP)
      .Con("KR8IMP", p.KR8IMP)
      .Con("K240IMP", p.K240IMP)
      .Con("HRPMINPI", p.HRPMINPI)
      .Con("KHIMP_GASFIRME", p.KHIMP_GASFIRME)
      .Con("KHIMP_ALL", p.KHIMP_ALL)
      .Con("KHIMP_ZLK", p.KHIMP_ZLK)
      .Con("KHIMPVAG", p.KHIMPVAG)
      .Con("KHIMPKVBO", p.KHIMPKVBO)
      .Con("KHRES", p.KHRES)
      .Con("KHRESE", p.KHRESE)
      .Con("KMES", p.KMES)
      .Con("KHSCLD", p.KHSCLD)
      .Con("KQVREPORT", p.KQVREPORT)
      .Con("KHIMPTOT", p.KHIMPTOT)
      .Con("KFRIESGO", p.KFRIESGO);
}

}  // namespace vorda
