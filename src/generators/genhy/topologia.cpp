// The hydro topology of a study year: the plants in service, plant groups, storage reservoirs,
// plant kinds, the links to the next groups downstream, reservoirs fed by others, valleys, the
// valleys to optimise and the marked reservoirs.
#include <string>

#include "common/ayudas.h"
#include "common/consola.h"
#include "common/textio/formato.h"
#include "generators/genhy/genhy_interno.h"

namespace vorda {

namespace {

using namespace unidades_genhy;
using textio::Formato;

int BuscarSitio(const Texto<3>& codigo) {
  const DatosHidro& d = datosHidro;
  for (int s = 1; s <= Acotar(d.NSH, kMaxSitiosHidro); ++s)
    if (d.ASH(s) == codigo) return s;
  return 0;
}

// The group of the first site that has one, walking down from `sitio` (itself first); 0 when
// the walk leaves the network. A loop of downstream links (reported when the sites were chained)
// ends the walk after every site has been passed once.
int PrimerGrupoDesde(int sitio) {
  const DatosHidro& d = datosHidro;
  const int nsh = Acotar(d.NSH, kMaxSitiosHidro);
  for (int pasos = 0; sitio != 0 && pasos <= nsh; ++pasos) {
    if (d.ISYSH(sitio) != 0) return d.ISYSH(sitio);
    sitio = d.ISHAVA(sitio);
  }
  return 0;
}

// A count past its table: the dimension line, then the program stops.
bool Excede(int32_t n, int limite, std::string_view nombre) {
  VerificarDimension(n, limite, nombre);
  return n > limite;
}

void LimpiarAnio() {
  DatosHidro& d = datosHidro;
  d.NHY = d.NSY = d.NSL = d.NHL = d.NHS = d.NHF = d.NVA = d.NVO = 0;
  d.NYY = 1;
  d.AHY.Llenar(Texto<3>());
  d.AHYNOM.Llenar(Texto<8>());
  d.ASHHY1.Llenar(Texto<3>());
  d.ASHHY2.Llenar(Texto<3>());
  d.ARGHY.Llenar(Texto<3>());
  d.AHYTYP.Llenar(Texto<3>());
  for (auto* t : {&d.NTU, &d.JHYMIN, &d.JHYMAX, &d.ISYHY, &d.ISYAVHY, &d.ISYINFHY, &d.ITYHY, &d.IHLHY, &d.IHSHY,
                  &d.IHFHY, &d.IVAHY, &d.IPOHY, &d.ISHSY, &d.ISLSY, &d.ISYINFSY, &d.IVASY, &d.IPOSY, &d.IHYORD,
                  &d.ISYORD})
    t->Llenar(0);
  for (auto* t : {&d.PTU, &d.QTUMAX, &d.PHYMAX, &d.PHYBAS, &d.ZHY, &d.XTUDIS, &d.XPEHY, &d.XHYARG, &d.XHYPOI,
                  &d.QDERIV})
    t->Llenar(0.0f);
  d.IHYSY.Llenar(0);
  d.ISYSH.Llenar(0);
  d.ISLSH.Llenar(0);
  for (auto* t : {&d.ISHSL, &d.ISYSL, &d.BSLALI}) t->Llenar(0);
  d.KSHSL.Llenar(0.0f);
  d.VSHSL.Llenar(0.0f);
  d.IHYHL.Llenar(0);
  d.ISLHL.Llenar(0);
  d.IHYHS.Llenar(0);
  d.XHSPOI.Llenar(0.0f);
  d.IHYHF.Llenar(0);
  for (auto* t : {&d.NHYVA, &d.NSYVA, &d.IVOVA}) t->Llenar(0);
  d.IVAVO.Llenar(0);
}

void CopiarUsina(int desde, int hacia) {
  const UsinasHidro& u = usinasHidro;
  DatosHidro& d = datosHidro;
  d.AHY(hacia) = u.AHY(desde);
  d.AHYNOM(hacia) = u.AHYNOM(desde);
  d.ASHHY1(hacia) = u.ASHHY1(desde);
  d.ASHHY2(hacia) = u.ASHHY2(desde);
  d.ARGHY(hacia) = u.ARGHY(desde);
  d.AHYTYP(hacia) = u.AHYTYP(desde);
  d.NTU(hacia) = u.NTU(desde);
  d.PTU(hacia) = u.PTU(desde);
  d.QTUMAX(hacia) = u.QTUMAX(desde);
  d.PHYMAX(hacia) = u.PHYMAX(desde);
  d.PHYBAS(hacia) = u.PHYBAS(desde);
  d.ZHY(hacia) = u.ZHY(desde);
  d.XTUDIS(hacia) = u.XTUDIS(desde);
  d.XPEHY(hacia) = u.XPEHY(desde);
  d.XHYARG(hacia) = u.XHYARG(desde);
  d.XHYPOI(hacia) = u.XHYPOI(desde);
  d.JHYMIN(hacia) = u.JHYMIN(desde);
  d.JHYMAX(hacia) = u.JHYMAX(desde);
  d.QDERIV(hacia) = u.QDERIV(desde);
}

}  // namespace

int32_t ArmarTopologiaAnual(int32_t anio) {
  DatosHidro& d = datosHidro;
  const UsinasHidro& u = usinasHidro;
  LimpiarAnio();

  // 1. Plants in service.
  Arreglo<int32_t, 1, kMaxUsinasLeidas> enServicio;
  int nsel = 0;
  for (int q = 1; q <= Acotar(u.NUS, kMaxUsinasLeidas); ++q)
    if (u.JANDEB(q) <= anio && anio <= u.JANFIN(q)) enServicio(++nsel) = q;

  // 2. Duplicate codes, every plant against every other (a pair is reported twice).
  static const Formato fDoble(
      "(' ERREUR EN LECTURE : NAMELIST USINA ',/,' UNITE LOGIQUE         : ',I4,/,"
      "' ANNEE                 : ',I4,/,' USINE DECLAREE 2 FOIS : ',A3)");
  for (int i = 1; i <= nsel; ++i)
    for (int j = 1; j <= nsel; ++j)
      if (i != j && u.AHY(enServicio(i)) == u.AHY(enServicio(j)))
        EscribirBloqueError(textio::TextoFormato(fDoble, kPgenhy, anio, u.AHY(enServicio(i))));

  // 3. Groups: a plant whose site is unknown has no place in the year's network and is left out.
  static const Formato fSitio(
      "(' ERREUR EN LECTURE : NAMELIST PARHYD',/,' ANNEE LUE         : ',I4,/,"
      "' NOM D USINE       : ',A3,/,' ',A6,' INCONNU    : ',A3)");
  static const Formato fMaximo(
      "(' ERREUR EN LECTURE : NAMELIST PARHYD',/,' NOMBRE MAXIMUM D USINES AUTORISE PAR SITE : ',I3,/,"
      "' ANNEE LUE         : ',I4,/,' NOM DU SITE       : ',A3,/,' NOMS DES USINES   : ',10(A3,1X))");
  int nhy = 0;
  for (int i = 1; i <= nsel; ++i) {
    const int q = enServicio(i);
    const int s = BuscarSitio(u.ASHHY1(q));
    if (s == 0) {
      EscribirBloqueError(textio::TextoFormato(fSitio, anio, u.AHY(q), std::string_view("ASHHY1"), u.ASHHY1(q)));
      continue;
    }
    ++nhy;
    if (Excede(nhy, kMaxUsinasAnio, "NHYDIM")) return kGenhyFalla;
    CopiarUsina(q, nhy);
    d.NHY = nhy;
    if (d.ISYSH(s) == 0) {
      const int g = ++d.NSY;
      d.ISYSH(s) = g;
      d.ISHSY(g) = s;
      d.IHYSY(1, g) = nhy;
      d.ISYHY(nhy) = g;
    } else {
      const int g = d.ISYSH(s);
      d.ISYHY(nhy) = g;
      std::string bloque;
      {
        textio::Escritor e(&bloque, fMaximo);
        e << d.NYY << anio << d.ASH(s);
        for (int k = 1; k <= Acotar(d.NYY, kMaxUsinasPorSitio); ++k) e << d.AHY(d.IHYSY(k, g));
      }
      EscribirBloqueError(bloque);
    }
  }

  // 4. Downstream group of each plant: the first group at or below its site ASHHY2.
  for (int p = 1; p <= nhy; ++p) {
    if (d.ASHHY2(p).EnBlanco()) continue;
    const int s = BuscarSitio(d.ASHHY2(p));
    if (s == 0) {
      EscribirBloqueError(textio::TextoFormato(fSitio, anio, d.AHY(p), std::string_view("ASHHY2"), d.ASHHY2(p)));
      continue;
    }
    d.ISYAVHY(p) = PrimerGrupoDesde(s);
  }
  // 5. Next group down of each plant: the first group strictly below its group's site.
  for (int p = 1; p <= nhy; ++p) d.ISYINFHY(p) = PrimerGrupoDesde(d.ISHAVA(d.ISHSY(d.ISYHY(p))));

  // 6. Storage reservoirs.
  for (int g = 1; g <= d.NSY; ++g) {
    const int s = d.ISHSY(g);
    if (d.BSHSTO(s) != 1) continue;
    const int r = d.NSL + 1;
    if (Excede(r, kMaxEmbalses, "NSL   ")) return kGenhyFalla;
    d.NSL = r;
    d.ISHSL(r) = s;
    d.ISLSH(s) = r;
    d.ISYSL(r) = g;
    d.ISLSY(g) = r;
    d.VSHSL(r) = d.VSHMAX(s);
  }

  // 7. Plant kinds. A plant of unknown type, or a pumping plant without storage on both sides,
  // is reported and takes kind 0 without a place in any list.
  static const Formato fBombeo(
      "(' ERREUR EN LECTURE : NAMELIST PARHYD',/,' ANNEE LUE         : ',I4,/,' NOM D USINE       : ',A3,/,"
      "' TYPE DE L USINE   : ',A3,/,' BSHSTO DOIT VALOIR 1 POUR LES SITES :',/,' ASHHY1            : ',A3,/,"
      "' ASHHY2            : ',A3)");
  static const Formato fTipo(
      "(' ERREUR EN LECTURE     : NAMELIST PARHYD',/,' ANNEE LUE             : ',I4,/,"
      "' NOM DE L USINE        : ',A3,/,' TYPE D USINE INCONNU  : ',A3,/,"
      "' TYPES AUTORISES       : ''POP'',''TUR'',''FIC''')");
  for (int p = 1; p <= nhy; ++p) {
    const int g = d.ISYHY(p);
    const int s = d.ISHSY(g);
    if (d.AHYTYP(p) == "POP") {
      const int ga = d.ISYAVHY(p);
      if (ga != 0 && d.BSHSTO(s) == 1 && d.BSHSTO(d.ISHSY(ga)) == 1) {
        const int h = d.NHL + 1;
        if (Excede(h, kMaxUsinasLago, "NHL   ")) return kGenhyFalla;
        d.NHL = h;
        d.ITYHY(p) = 3;
        d.IHLHY(p) = h;
        d.IHYHL(h) = p;
        d.ISLHL(h) = d.ISLSY(g);
      } else {
        EscribirBloqueError(textio::TextoFormato(fBombeo, anio, d.AHY(p), d.AHYTYP(p), d.ASHHY1(p), d.ASHHY2(p)));
      }
    } else if (!(d.AHYTYP(p) == "TUR") && !(d.AHYTYP(p) == "FIC")) {
      EscribirBloqueError(textio::TextoFormato(fTipo, anio, d.AHY(p), d.AHYTYP(p)));
    } else if (d.BSHSTO(s) == 1) {
      const int h = d.NHL + 1;
      if (Excede(h, kMaxUsinasLago, "NHL   ")) return kGenhyFalla;
      d.NHL = h;
      d.ITYHY(p) = 2;
      d.IHLHY(p) = h;
      d.IHYHL(h) = p;
      d.ISLHL(h) = 0;
    } else if (d.XHYPOI(p) >= 0.01f) {
      const int h = d.NHS + 1;
      if (Excede(h, kMaxUsinasPasada, "NHS   ")) return kGenhyFalla;
      d.NHS = h;
      d.ITYHY(p) = 1;
      d.IHSHY(p) = h;
      d.IHYHS(h) = p;
      d.XHSPOI(h) = d.XHYPOI(p);
    } else {
      const int h = d.NHF + 1;
      if (Excede(h, kMaxUsinasOtras, "NHF   ")) return kGenhyFalla;
      d.NHF = h;
      d.ITYHY(p) = 0;
      d.IHFHY(p) = h;
      d.IHYHF(h) = p;
    }
  }

  // 8. Next group down of each group.
  for (int g = 1; g <= d.NSY; ++g) d.ISYINFSY(g) = PrimerGrupoDesde(d.ISHAVA(d.ISHSY(g)));

  // 9. Reservoirs fed by other reservoirs: breadth-first from each reservoir's group through
  // the groups without storage; the group's own plant (the first of its list) gives the links.
  for (int r = 1; r <= d.NSL; ++r) {
    Arreglo<int32_t, 1, kMaxUsinasAnio> lista;
    int n = 1;
    lista(1) = d.ISYSL(r);
    for (int i = 1; i <= n; ++i) {
      const int p = d.IHYSY(1, lista(i));
      for (const int x : {d.ISYAVHY(p), d.ISYINFHY(p)}) {
        if (x == 0) continue;
        if (d.ISLSY(x) != 0) {
          d.BSLALI(d.ISLSY(x)) = 1;
          continue;
        }
        bool presente = false;
        for (int k = 1; k <= n; ++k)
          if (lista(k) == x) presente = true;
        if (!presente && n < kMaxUsinasAnio) lista(++n) = x;
      }
    }
  }

  // 10. Valleys: groups joined by a plant and its downstream group, closed transitively.
  const int nsy = d.NSY;
  Arreglo<int8_t, 1, kMaxUsinasAnio, 1, kMaxUsinasAnio> conexo;
  for (int g = 1; g <= nsy; ++g) conexo(g, g) = 1;
  for (int p = 1; p <= nhy; ++p) {
    const int ga = d.ISYAVHY(p);
    if (ga == 0) continue;
    conexo(d.ISYHY(p), ga) = 1;
    conexo(ga, d.ISYHY(p)) = 1;
  }
  for (int k = 1; k <= nsy; ++k)
    for (int i = 1; i <= nsy; ++i)
      if (conexo(i, k))
        for (int j = 1; j <= nsy; ++j)
          if (conexo(k, j)) conexo(i, j) = 1;
  int posicion = 0, posicionGrupo = 0;
  for (int p = 1; p <= nhy; ++p) {
    if (d.IPOHY(p) != 0) continue;
    const int v = d.NVA + 1;
    if (Excede(v, kMaxValles, "NVADIM")) return kGenhyFalla;
    d.NVA = v;
    for (int q = p; q <= nhy; ++q) {
      if (d.IPOHY(q) != 0 || !conexo(d.ISYHY(p), d.ISYHY(q))) continue;
      d.IPOHY(q) = ++posicion;
      d.IVAHY(q) = v;
      d.IHYORD(posicion) = q;
      const int g = d.ISYHY(q);
      if (d.IPOSY(g) == 0) {
        d.IPOSY(g) = ++posicionGrupo;
        d.IVASY(g) = v;
        d.ISYORD(posicionGrupo) = g;
      }
    }
    d.NHYVA(v) = posicion;
    d.NSYVA(v) = posicionGrupo;
  }
  estadoGenhy.GruposNumerados = posicionGrupo;

  // 11. Valleys to optimise: each counted once; codes that name no reservoir pass silently.
  for (int i = 1; i <= Acotar(d.NSLOPT, kMaxVallesOptimizados); ++i)
    for (int r = 1; r <= d.NSL; ++r) {
      if (!(d.ASH(d.ISHSL(r)) == d.ASLOPT(i))) continue;
      const int v = d.IVASY(d.ISYSL(r));
      if (d.IVOVA(v) == 0 && d.NVO < kMaxVallesOptimizados) {
        d.IVAVO(++d.NVO) = v;
        d.IVOVA(v) = d.NVO;
      }
      break;
    }

  // 12. Marked reservoirs: a marker stays for the rest of the run once set.
  for (int i = 1; i <= Acotar(d.NSLVAL, kMaxVallesOptimizados); ++i)
    for (int r = 1; r <= d.NSL; ++r)
      if (d.ASH(d.ISHSL(r)) == d.ASLAYU(i)) d.ASHMAR(d.ISHSL(r)) = d.ASLAYU(i);

  // 13.
  for (int r = 1; r <= d.NSL; ++r) d.KSHSL(r) = d.KSH(d.ISHSL(r));
  return 0;
}

}  // namespace vorda
