// GENDM's own read of keyword group PVORDA: the series tables and the shared counts go straight
// into Dimensiones, as read, without the model reader's limits and normalisations; the other
// items go to GENDM's copies. No default is set before the read.
#include "common/parametros.h"
#include "common/textio/grupos.h"
#include "generators/gendm/gendm_interno.h"

namespace vorda {

PvordaGendm pvordaGendm;

void VincularPvorda(textio::GrupoClave& g) {
  PvordaGendm& p = pvordaGendm;
  Dimensiones& d = dimensiones;
  g.Con("AVORDA", p.AVORDA)
      .Con("BCORTE", p.BCORTE)
      .Con("BZZECR", p.BZZECR)
      .Con("BSKINI", p.BSKINI)
      .Con("BAPPRV", p.BAPPRV)
      .Con("JANDEB", p.JANDEB)
      .Con("JANFIN", p.JANFIN)
      .Con("JTEDEB", p.JTEDEB)
      .Con("JTEFIN", p.JTEFIN)
      .Con("JANFOP", p.JANFOP)
      .Con("TVOBLI", p.TVOBLI)
      .Con("SEMAYU", p.SEMAYU)
      .Con("ANOAYU", p.ANOAYU)
      .Con("NCN", d.NCN)
      .Con("ACN", p.ACN)
      .Con("SCNDEB", p.SCNDEB)
      .Con("NSL", d.NSL)
      .Con("ASL", p.ASL)
      .Con("VSLDEB", p.VSLDEB)
      .Con("VSLDEBM", p.VSLDEBM)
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
      .Con("AVORDL", p.AVORDL)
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

int32_t NumeroSeriesModelo() { return dimensiones.NZZ; }

}  // namespace vorda
