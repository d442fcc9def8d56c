#include "overcost/maquinas_ter.h"

#include <string>

#include "common/archivos.h"
#include "common/textio/formato.h"
#include "common/textio/unidades.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/archivos_sctd.h"

namespace vorda {

constinit DatosTerSctd datosTerSctd;

int32_t LeerGenDefMaqTer() {
  // The generator writes a blank, the 12 characters of the name, the fuel, a blank and the column;
  // only the name's first 8 characters are read.
  static const textio::Formato f("(1X,A8,4X,A3,1X,A4)");
  DatosTerSctd& d = datosTerSctd;
  LiberarMaquinasTer();
  const std::string_view archivo = NombreEntradaSctd(EntradaSctd::GenDefMaqTer);
  const int32_t u = UnidadEntradaSctd(EntradaSctd::GenDefMaqTer);
  if (u < 0) return 1;
  const int32_t n = ContarLineas(u);
  if (!ReservarTablaSctd(d.MaquinasTer, {1, n}, MaquinaTer{}, "MaquinasTer")) return 1;
  for (int32_t i = 1; i <= n; ++i) {
    Texto<8> nombre;
    MaquinaTer& m = d.MaquinasTer(i);
    const int st = textio::LeerFormato(u, f, nombre, m.Combustible, m.ColumnaCV);
    if (st != 0) {
      LoguearRegistroIlegible(archivo, i, st);
      return 1;
    }
    // The 8 characters and 4 blanks, against the whole 12-character names.
    m.IndiceMaquina = BuscarMaquinaTermica(Texto<12>(nombre));
  }
  d.N = n;
  return 0;
}

void LiberarMaquinasTer() {
  datosTerSctd.MaquinasTer.Liberar();
  datosTerSctd.N = 0;
}

}  // namespace vorda
