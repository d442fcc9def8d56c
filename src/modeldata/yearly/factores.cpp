/*
 * Reads the requested year's records from three input units into shared weekly tables. The readers
 * pass over the header, then loop until a negative status; a positive one is a lost record,
 * already reported and counted, so they go on with the next. Paliers, plants and interconnections
 * are found by comparing names with the thermal, hydro and interconnection data, which must be
 * loaded first. When two records fill the same entry, the one later in the file wins.
 */
#include "modeldata/yearly/factores.h"

#include <span>
#include <string>
#include <string_view>

#include "common/consola.h"
#include "modeldata/yearly/lectura_anual.h"
#include "records/corrida.h"
#include "records/hidro.h"
#include "records/sistema.h"
#include "records/tablas_anuales.h"
#include "records/termicos.h"

namespace vorda {

namespace {

using Semana52 = Arreglo<float, 1, 52>;

std::span<float> Valores(Semana52& v) { return std::span<float>(v.data(), 52); }

// The table of a key and sub-key, compared as 3-character texts; 0 for none.
int32_t TablaDeClave(const Texto<3>& clave, const Texto<3>& subclave) {
  // Tables are numbered from 1 while kClavesFact starts at 0, so table 1 is compared with entry 0
  // and the result 0 stays free for a miss.
  for (int32_t t = 1; t <= kTablasFact; ++t)
    if (clave == kClavesFact[t - 1].clave && subclave == kClavesFact[t - 1].subclave) return t;
  return 0;
}

// The first blank-delimited word of a name, as a plant code.
Texto<3> PrimeraPalabra(const Texto<8>& nombre) {
  std::string_view s = nombre.vista();
  const std::size_t ini = s.find_first_not_of(' ');
  // An all-blank name must leave here, because remove_prefix with npos is undefined. Otherwise "
  // ABC X" gives "ABC", and a word with no blank after it is taken to its end.
  if (ini == std::string_view::npos) return Texto<3>();
  s.remove_prefix(ini);
  return Texto<3>(s.substr(0, s.find(' ')));
}

}  // namespace

void LeerFact(int32_t anio) {
  if (!RebobinarYSaltarCabecera(kUnidadFact)) return;
  for (;;) {
    Texto<3> clave, subclave;
    int32_t a = 0;
    Arreglo<float, 0, 52> v;
    const int32_t st = LeerRegistroAnual(kUnidadFact, clave, subclave, a, std::span<float>(v.data(), 53));
    if (st < 0) break;
    // The demand generator's records (DEM) share the file.
    if (st > 0 || a != anio || clave == "DEM") continue;
    const int32_t t = TablaDeClave(clave, subclave);
    if (t == 0) continue;
    for (int32_t k = 0; k <= 52; ++k) factoresFact.FACT(k, t) = v(k);
  }
}

int32_t LeerTrcont(int32_t anio) {
  TablaTrcont& t = tablaTrcont;
  t.XTRCONT.Llenar(0.0f);
  for (int32_t w = 1; w <= 52; ++w)
    for (int32_t j = 1; j <= 15; ++j) t.XTRCONT(0, j, w) = 900000.0f;
  if (!RebobinarYSaltarCabecera(kUnidadTrcont)) return 0;
  const DatosTermicos& th = datosTermicos;
  const DatosInterconexion& x = datosInterconexion;
  const int32_t nth = HastaTabla(dimensiones.NTH, kMaxPaliers);
  for (;;) {
    Texto<8> nombre;
    Texto<3> codigo;
    int32_t a = 0;
    Semana52 v;
    const int32_t st = LeerRegistroAnual(kUnidadTrcont, nombre, codigo, a, Valores(v));
    if (st < 0) break;
    if (st > 0 || a != anio) continue;
    int32_t m = 0, j = 0;
    for (int32_t p = 1; p <= nth && m == 0; ++p)
      if (th.ANTH(p) == nombre) m = p;
    for (int32_t i = 1; i <= x.NCX && j == 0; ++i)
      if (x.ACX(i) == codigo) j = i;
    // The year was tested above, so only a record of this year can end the read here; what earlier
    // records stored stays in the table.
    if (m == 0 || j == 0) {
      LoguearErrorConMensaje("error al leer TRCONT " + nombre.str() + " " + codigo.str());
      return 1;
    }
    for (int32_t w = 1; w <= 52; ++w) t.XTRCONT(m, j, w) = v(w) * 0.001f;
  }
  return 0;
}

void LeerInter(int32_t anio) {
  TablaInter& t = tablaInter;
  t.XINTTH.Llenar(-1.0f);
  t.XINTHY.Llenar(-1.0f);
  if (!RebobinarYSaltarCabecera(kUnidadInter)) return;
  const DatosTermicos& th = datosTermicos;
  const DatosHidro& h = datosHidro;
  const int32_t nth = HastaTabla(dimensiones.NTH, kMaxPaliers);
  const int32_t nhy = HastaTabla(h.NHY, kMaxUsinasAnio);
  for (;;) {
    Texto<3> tipo;
    Texto<8> nombre;
    int32_t a = 0;
    Semana52 v;
    const int32_t st = LeerRegistroAnual(kUnidadInter, tipo, nombre, a, Valores(v));
    if (st < 0) break;
    if (st > 0 || a != anio) continue;
    if (tipo == "HID") {
      const Texto<3> codigo = PrimeraPalabra(nombre);
      // There is no break: the values go to every plant with this code, whereas LeerTrcont takes
      // the first match. A value of 1500 is stored as 1.5.
      for (int32_t p = 1; p <= nhy; ++p)
        if (h.AHY(p) == codigo)
          for (int32_t w = 1; w <= 52; ++w) t.XINTHY(p, w) = v(w) * 0.001f;
    } else if (tipo == "TER") {
      for (int32_t p = 1; p <= nth; ++p)
        if (th.ANTH(p) == nombre)
          for (int32_t w = 1; w <= 52; ++w) t.XINTTH(p, w) = v(w) * 0.001f;
    }
  }
}

}  // namespace vorda
