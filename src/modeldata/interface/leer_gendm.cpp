// The models' reader of "internos\gendm": the demand of the wanted year.
#include "modeldata/interface/lectores.h"
#include "modeldata/interface/lectura_bloques.h"
#include "records/demanda.h"

namespace vorda {

int32_t LeerGendm(int32_t* unidad, int32_t* anio, int32_t* primerAnio, int32_t* ultimoAnio) {
  DatosDemanda& d = datosDemanda;
  interfaz::LecturaBloques b(*unidad, "LeerGendm", "internos\\gendm", "GENDM", *anio);
  static const textio::Formato codigos("(20A3)");
  for (;;) {
    int32_t anioBloque = 0;
    int32_t corte = 0;  // the generator's BCOUPE, which the models do not use
    if (!b.Cabecera(anioBloque, d.PrimerAnio, d.UltimoAnio, corte)) return 1;
    // Without every study year in the file the models cannot run: nothing more is read.
    if (!b.Cobertura(d.PrimerAnio, d.UltimoAnio, *primerAnio, *ultimoAnio)) return 1;
    const bool leido =
        b.Valores("NRG NTEDM NPO NZD", d.NRG, d.NTEDM, d.NPO, d.NZD) &&
        b.Cuentas({{"NRG", d.NRG, 30, 30}, {"NTEDM", d.NTEDM, 52, 52}, {"NPO", d.NPO, 5, 5}, {"NZD", d.NZD, 100, 100}}) &&
        b.Lista("NHE", d.NHE, d.NPO) && b.Valores("HorasPaso", d.HorasPaso) &&
        b.Codigos(codigos, "ARG", d.ARG, 0, d.NRG) && b.Lista("DesvioRegion", d.DesvioRegion, d.NRG) &&
        b.Registro("DemandaBloque", [&](textio::LectorLibre& l) {
          for (int32_t s = 0; s <= d.NZD; ++s)
            for (int32_t r = 1; r <= d.NRG; ++r)
              for (int32_t p = 1; p <= d.NPO; ++p)
                for (int32_t w = 1; w <= d.NTEDM; ++w) l >> d.DemandaBloque(w, p, r, s);
        });
    if (!leido) return 1;
    if (anioBloque == *anio) return 0;
  }
}

}  // namespace vorda
