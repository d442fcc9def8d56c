// The models' reader of "internos\geneo": the wind and solar parks of the wanted year and their
// weekly tables.
#include "modeldata/interface/lectores.h"
#include "modeldata/interface/lectura_bloques.h"
#include "records/renovables.h"

namespace vorda {

int32_t LeerGeneo(int32_t* unidad, int32_t* anio, int32_t* primerAnio, int32_t* ultimoAnio) {
  DatosRenovables& d = datosRenovables;
  interfaz::LecturaBloques b(*unidad, "LeerGeneo", "internos\\geneo", "GENEO", *anio);
  // The codes are written right-aligned in 4 columns: the blank before each one is dropped.
  static const textio::Formato a4("(20A4)");
  static const textio::Formato a8("(20A8)");
  static const textio::Formato a3("(20A3)");
  for (;;) {
    int32_t anioBloque = 0;
    if (!b.Cabecera(anioBloque, d.PrimerAnio, d.UltimoAnio)) return 1;
    b.Cobertura(d.PrimerAnio, d.UltimoAnio, *primerAnio, *ultimoAnio);
    const bool leido =
        b.Valores("NTEEO NEO NZV B", d.NTEEO, d.NEO, d.NZV, d.NumeroBloques) &&
        // Up to 70 parks pass the dimension line, but the park tables hold 30.
        b.Cuentas({{"NTEEO", d.NTEEO, 52, kEoSemanas},
                   {"NEO", d.NEO, 70, kEoParques},
                   {"NZV", d.NZV, 100, kEoSeries},
                   {"B", d.NumeroBloques, -1, kEoBloques}}) &&
        b.Codigos(a4, "CodigoParque", d.CodigoParque, d.NEO) && b.Codigos(a8, "AEO", d.AEO, d.NEO) &&
        b.Codigos(a3, "ARGEO", d.ARGEO, d.NEO) && b.Codigos(a3, "TIRNVBL", d.TIRNVBL, d.NEO) &&
        b.Lista("NAE", d.NAE, d.NEO) && b.Lista("PAE", d.PAE, d.NEO) && b.Lista("PREQ240", d.PREQ240, d.NEO) &&
        b.Lista("KEO", d.KEO, d.NEO) && b.Lista("KEOG", d.KEOG, d.NEO) && b.Lista("KEOC", d.KEOC, d.NEO) &&
        b.Lista("INCERTI", d.INCERTI, d.NEO) && b.Registro("E", [&](textio::LectorLibre& l) {
          for (int32_t s = 1; s <= d.NZV; ++s)
            for (int32_t p = 1; p <= d.NEO; ++p)
              for (int32_t k = 1; k <= d.NumeroBloques; ++k)
                for (int32_t w = 1; w <= d.NTEEO; ++w) l >> d.E(w, k, p, s);
        });
    if (!leido) return 1;
    if (anioBloque == *anio) break;
  }
  for (int32_t p = 1; p <= d.NEO; ++p) {
    for (int32_t w = 1; w <= kEoSemanas; ++w) {
      d.XCUP1EO(p, w) = d.KEO(p);
      d.XCUP2EO(p, w) = d.KEO(p);
      d.XCUP1MEO(p, w) = d.KEO(p);
      d.XCUP2MEO(p, w) = d.KEO(p);
      d.XPALEO(p, w) = d.KEOG(p);
    }
  }
  return 0;
}

}  // namespace vorda
