// The models' reader of "internos\genhy": the hydro data of the wanted year.
#include <string>

#include "common/textio/unidades.h"
#include "modeldata/interface/lectores.h"
#include "modeldata/interface/lectura_bloques.h"
#include "records/corrida.h"
#include "records/hidro.h"

namespace vorda {

namespace {

using interfaz::LecturaBloques;
using textio::LectorLibre;

// Reads the block from record 3 on into the shared hydro data. The counts of record 2 must already
// have passed Cuentas, because they bound every loop here. The file is sequential and each call
// takes the next record, so the order of the calls is the file's layout; the numbers beside them
// are the ones Fin reports, and a call added or moved shifts all that follow. The && chains stop
// at the first fault, which leaves the later tables as they were.
bool LeerBloque(LecturaBloques& b, int32_t anioBloque) {
  DatosHidro& d = datosHidro;
  const int32_t nte = d.NTE, nshap = d.NSHAP, nsh = d.NSH, nsy = d.NSY, nsl = d.NSL, nhy = d.NHY, nhl = d.NHL,
                nhs = d.NHS, nhf = d.NHF, nva = d.NVA, nzh = d.NZH, nzt = d.NZT, nyy = d.NYY, nvo = d.NVO;
  static const textio::Formato a3("(20A3)");
  // Ten codes to a line instead of twenty: with 25 sites ASH takes two lines and ASHMAR three.
  // Each still counts as one record, since Fin counts read statements and not lines.
  static const textio::Formato a3diez("(10A3)");

  bool leido = b.Codigos(a3, "ASH", d.ASH, nsh) && b.Codigos(a3, "AHY", d.AHY, nhy) &&  // 3, 4
               b.Codigos(a3, "AHYTYP", d.AHYTYP, nhy) && b.Codigos(a3, "ARGHY", d.ARGHY, nhy) &&  // 5, 6
               b.Lista("ITYHY", d.ITYHY, nhy) && b.Lista("KSHSL", d.KSHSL, nsl) &&  // 7, 8
               b.Lista("NSK", d.NSK, nsh) && b.Lista("VSHSL", d.VSHSL, nsl) &&  // 9, 10
               b.Lista("ISHSL", d.ISHSL, nsl) && b.Lista("ISLSH", d.ISLSH, nsh);  // 11, 12
  // The site's reservoir gives its storage values below.
  for (int32_t s = 1; leido && s <= nsh; ++s) leido = b.Dentro("ISLSH(" + std::to_string(s) + ")", d.ISLSH(s), 0, nsl);
  leido = leido && b.Lista("ISYSL", d.ISYSL, nsl) && b.Lista("ISLSY", d.ISLSY, nsy) &&  // 13, 14
          b.Lista("ISYSH", d.ISYSH, nsh) && b.Lista("ISHSY", d.ISHSY, nsy) &&  // 15, 16
          b.Lista("ISHAVA", d.ISHAVA, nsh) && b.Lista("ISYINFSY", d.ISYINFSY, nsy) &&  // 17, 18
          b.Registro("IHYSY",
                     [&](LectorLibre& l) {  // 19
                       // The plant position k runs fastest: with NSY = 3 and NYY = 2 the values
                       // come as (1,1), (2,1), (1,2), (2,2), (1,3), (2,3).
                       for (int32_t g = 1; g <= nsy; ++g)
                         for (int32_t k = 1; k <= nyy; ++k) l >> d.IHYSY(k, g);
                     }) &&
          b.Lista("BSLALI", d.BSLALI, nsl) && b.Lista("ISLHL", d.ISLHL, nhl) &&  // 20, 21
          b.Lista("IVAVO", d.IVAVO, nvo) && b.Lista("IVOVA", d.IVOVA, nva) &&  // 22, 23
          b.Codigos(a3diez, "ASHMAR", d.ASHMAR, nsh) && b.Lista("IVAHY", d.IVAHY, nhy) &&  // 24, 25
          b.Lista("IVASY", d.IVASY, nsy) && b.Lista("ISYHY", d.ISYHY, nhy) &&  // 26, 27
          b.Lista("ISYAVHY", d.ISYAVHY, nhy) && b.Lista("ISYINFHY", d.ISYINFHY, nhy) &&  // 28, 29
          b.Lista("NTU", d.NTU, nhy) && b.Lista("PTU", d.PTU, nhy) &&  // 30, 31
          b.Lista("QDERIV", d.QDERIV, nhy) && b.Lista("QTUMAX", d.QTUMAX, nhy) &&  // 32, 33
          b.Lista("PHYMAX", d.PHYMAX, nhy) && b.Lista("PHYBAS", d.PHYBAS, nhy) &&  // 34, 35
          b.Lista("ZHY", d.ZHY, nhy) && b.Lista("XTUDIS", d.XTUDIS, nhy) &&  // 36, 37
          b.Lista("XPEHY", d.XPEHY, nhy) && b.Lista("XHYARG", d.XHYARG, nhy) &&  // 38, 39
          b.Lista("XHSPOI", d.XHSPOI, nhs) && b.Lista("IHLHY", d.IHLHY, nhy) &&  // 40, 41
          b.Lista("IHSHY", d.IHSHY, nhy) && b.Lista("IHFHY", d.IHFHY, nhy) &&  // 42, 43
          b.Lista("IPOHY", d.IPOHY, nhy) && b.Lista("IPOSY", d.IPOSY, nsy) &&  // 44, 45
          b.Lista("IHYHL", d.IHYHL, nhl) && b.Lista("IHYHS", d.IHYHS, nhs) &&  // 46, 47
          b.Lista("IHYHF", d.IHYHF, nhf) && b.Lista("IHYORD", d.IHYORD, nhy) &&  // 48, 49
          b.Lista("ISYORD", d.ISYORD, nsy) && b.Lista("NHYVA", d.NHYVA, nva) &&  // 50, 51
          b.Lista("NSYVA", d.NSYVA, nva) && b.Lista("JHYMIN", d.JHYMIN, nhy) &&  // 52, 53
          b.Lista("JHYMAX", d.JHYMAX, nhy) && b.Valores("NEV", d.NEV) &&  // 54, 55
          b.Cuentas({{"NEVDIM", d.NEV, 10, kMaxSitiosEvaporacion}});
  // NEV is read and checked inside the chain above, so it may be used only once the chain has
  // succeeded; after an earlier fault it would still hold an old value.
  if (!leido) return false;
  const int32_t nev = d.NEV;
  leido = b.Lista("ISHEV", d.ISHEV, nev) && b.Lista("IEVSH", d.IEVSH, nsh) &&  // 56, 57
          b.Lista("NFCEVA", d.NFCEVA, nev);                                    // 58
  // Each point count must fit a column of the curve tables before the curves are read, because it
  // bounds the row index in the loops below.
  for (int32_t k = 1; leido && k <= nev; ++k) leido = b.Cuentas({{"NFCDIM", d.NFCEVA(k), 40, kMaxPuntosCurva}});
  // The curves one after the other, each with its own point count.
  auto curvas = [&](const char* nombre, auto& tabla) {
    return b.Registro(nombre, [&](LectorLibre& l) {
      // Nothing in the record separates the curves, so the counts alone split it: counts of 3 and
      // 2 make five values, the first three for column 1 and the last two for column 2.
      for (int32_t k = 1; k <= nev; ++k)
        for (int32_t i = 1; i <= d.NFCEVA(k); ++i) l >> tabla(i, k);
    });
  };
  // Each limit group comes as a count, its check, an index list and a weekly table with one column
  // per entity. The count is taken from the record as d.NENVSL and the like, not from a copy made
  // beforehand: && evaluates the Semanal call only after the count has been read and accepted. A
  // limit of -1 leaves out the dimension line, so only the table size is checked.
  leido = leido && curvas("VSLEVA", d.VSLEVA) && curvas("SSLEVA", d.SSLEVA) &&  // 59, 60
          b.Semanal("EVAPOR", d.EVAPOR, nev, nte) &&                            // 61
          // The entities of the weekly limit files and of the maintenance file.
          b.Valores("NENVSL", d.NENVSL) && b.Cuentas({{"NENVSL", d.NENVSL, -1, kMaxEntidadesLimite}}) &&  // 62
          b.Lista("IENVSL", d.IENVSL, nsl) && b.Semanal("VSLSEM", d.VSLSEM, d.NENVSL, nte) &&      // 63, 64
          b.Valores("NENQMN", d.NENQMN) && b.Cuentas({{"NENQMN", d.NENQMN, -1, kMaxEntidadesLimite}}) &&  // 65
          b.Lista("IENQMN", d.IENQMN, nhl) && b.Semanal("QHLMIN", d.QHLMIN, d.NENQMN, nte) &&      // 66, 67
          b.Valores("NENQMX", d.NENQMX) && b.Cuentas({{"NENQMX", d.NENQMX, -1, kMaxEntidadesLimite}}) &&  // 68
          b.Lista("IENQMX", d.IENQMX, nhl) && b.Semanal("QHLMAX", d.QHLMAX, d.NENQMX, nte) &&      // 69, 70
          b.Valores("NENTUE", d.NENTUE) &&                                                         // 71
          b.Cuentas({{"NENTUE", d.NENTUE, -1, kMaxEntidadesEntretenimiento}}) &&
          b.Lista("IENTUE", d.IENTUE, nhy) && b.Semanal("NTUENT", d.NTUENT, d.NENTUE, nte) &&  // 72, 73
          b.Registro("XNTUDI", [&](LectorLibre& l) {                                           // 74
            // The series slots start at 0, so there are NZT + 1 of them: with NZT = 1, two plants
            // and 52 weeks the record holds 2 * 2 * 52 = 208 values.
            for (int32_t z = 0; z <= nzt; ++z)
              for (int32_t p = 1; p <= nhy; ++p)
                for (int32_t w = 1; w <= nte; ++w) l >> d.XNTUDI(w, p, z);
          });
  if (!leido) return false;
  // The inflows come only in the block of the file's first year.
  if (anioBloque != d.JANDEB) return true;
  // These tables are filled by the first block and then stay as they are while later blocks
  // replace the rest. For a file that starts in 2025 and a wanted year of 2027, the inflows come
  // from the 2025 block and the other tables from the 2027 one. NSHAP and NZH, however, are read
  // again with every block.
  return b.Codigos(a3, "ASHAP", d.ASHAP, nshap) && b.Lista("ISHAP", d.ISHAP, nsh) &&  // 75, 76
         b.Valores("JANDZH", d.JANDZH) && b.Registro("QAP", [&](LectorLibre& l) {    // 77, 78
           for (int32_t z = 1; z <= nzh; ++z)
             for (int32_t k = 1; k <= nshap; ++k)
               for (int32_t w = 1; w <= nte; ++w) l >> d.QAP(w, k, z);
         });
}

}  // namespace

// Reads block after block into the same records until the wanted year's block has been read whole,
// so that block's values are the ones that remain. Earlier blocks cannot be skipped, as the file
// is sequential. On a fault it returns 1 with the records partly overwritten and the per-site
// values below not set.
int32_t LeerGenhy(int32_t* unidad, int32_t* anio, int32_t* primerAnio, int32_t* ultimoAnio) {
  DatosHidro& d = datosHidro;
  interfaz::LecturaBloques b(*unidad, "LeerGenhy", "internos\\genhy", "GENHY", *anio);
  // The inflows are only in the first block, so every year's search starts from the top.
  textio::Rebobinar(*unidad);
  // Ends at the wanted year or when Cabecera finds no further block, which it reports itself.
  for (;;) {
    int32_t anioBloque = 0;
    if (!b.Cabecera(anioBloque, d.JANDEB, d.JANFIN)) return 1;
    // The result is not used: a file that does not cover the model's years is reported at each
    // block read, and the search for the wanted year goes on.
    b.Cobertura(d.JANDEB, d.JANFIN, *primerAnio, *ultimoAnio);
    // NTE is the hydro data's week count, which the loader compares with the models' one.
    const bool leido = b.Valores("NTE NSHAP NSH NSY NSL NHY NHL NHS NHF NVA NZH NZT NYY NVO", d.NTE, d.NSHAP, d.NSH,
                                 d.NSY, d.NSL, d.NHY, d.NHL, d.NHS, d.NHF, d.NVA, d.NZH, d.NZT, d.NYY, d.NVO) &&
                       b.Cuentas({{"NTE", d.NTE, 52, kSemanasHidro},
                                  {"NSHAP", d.NSHAP, 36, kMaxSitiosAporte},
                                  {"NSH", d.NSH, 36, kMaxSitiosHidro},
                                  {"NSY", d.NSY, 36, kMaxUsinasAnio},
                                  {"NSL", d.NSL, 10, kMaxEmbalses},
                                  {"NHY", d.NHY, 36, kMaxUsinasAnio},
                                  {"NHL", d.NHL, 10, kMaxUsinasLago},
                                  {"NHS", d.NHS, 23, kMaxUsinasPasada},
                                  {"NHF", d.NHF, 29, kMaxUsinasOtras},
                                  {"NVA", d.NVA, 36, kMaxValles},
                                  {"NZH", d.NZH, 100, kMaxSeriesAporte},
                                  {"NZT", d.NZT, 1, kMaxSeriesTurbinas},
                                  {"NYY", d.NYY, 1, kMaxUsinasPorSitio},
                                  {"NVO", d.NVO, 10, kMaxVallesOptimizados}}) &&
                       LeerBloque(b, anioBloque);
    if (!leido) return 1;
    if (anioBloque == *anio) break;
  }
  // The file carries the storage values per reservoir; each site takes those of its reservoir,
  // as the hydro generator sets them, so that a model run without it holds the same.
  for (int32_t s = 1; s <= d.NSH; ++s) {
    // LeerBloque has held ISLSH to 0..NSL, so r is either 0, for a site without a reservoir, or a
    // valid reservoir position. A site with ISLSH = 3 gets the mark 1 and the values KSHSL(3) and
    // VSHSL(3); one with 0 gets zeros.
    const int32_t r = d.ISLSH(s);
    d.BSHSTO(s) = r != 0 ? 1 : 0;
    d.KSH(s) = r != 0 ? d.KSHSL(r) : 0.0f;
    d.VSHMAX(s) = r != 0 ? d.VSHSL(r) : 0.0f;
  }
  // The shared dimensions take the reservoir count only after a complete read; a failed one leaves
  // the earlier count there.
  dimensiones.NSL = d.NSL;
  return 0;
}

}  // namespace vorda
