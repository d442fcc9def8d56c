// The keyword-group reader.
#include "common/textio/grupos.h"

#include <cstdint>
#include <limits>

#include "common/textio/valores.h"

namespace vorda::textio {

using detalle::Escaner;
using detalle::IgualSinCaso;
using detalle::Valor;

namespace {

// Plain ASCII ranges, so an accented byte is no letter and ends a name.
bool EsLetra(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool EsDeNombre(int c) { return EsLetra(c) || (c >= '0' && c <= '9') || c == '_'; }

// This is the stride in bytes that Asignar multiplies by the element offset; for texts it is the
// fixed length given at binding, so the elements must lie one after the other.
std::size_t TamanoElemento(const GrupoClave::Item& it) {
  switch (it.tipo) {
    case GrupoClave::Tipo::Entero32: return sizeof(int32_t);
    case GrupoClave::Tipo::Entero16: return sizeof(int16_t);
    case GrupoClave::Tipo::Real32: return sizeof(float);
    case GrupoClave::Tipo::Real64: return sizeof(double);
    case GrupoClave::Tipo::Texto: return static_cast<std::size_t>(it.largoTexto);
  }
  return 0;
}

// A scalar has no bounds and counts as 1 (the empty product). Bounds 1..2 and 1..3 give 2 * 3 = 6;
// a dimension with hi < lo makes the whole count 0.
std::size_t Elementos(const GrupoClave::Item& it) {
  std::size_t n = 1;
  for (const auto& [lo, hi] : it.limites) n *= hi >= lo ? static_cast<std::size_t>(hi - lo + 1) : 0;
  return n;
}

// "X(2,1)": the element at a storage offset, by its indices.
std::string NombreElemento(const GrupoClave::Item& it, std::size_t off) {
  if (it.limites.empty()) return it.nombre;
  std::string s = it.nombre + "(";
  for (std::size_t k = 0; k < it.limites.size(); ++k) {
    const auto [lo, hi] = it.limites[k];
    // An empty dimension has no index to show, and its extent of 0 would be a divisor below, so
    // the bare name is returned.
    if (hi < lo) return it.nombre;
    const std::size_t ext = static_cast<std::size_t>(hi - lo + 1);
    if (k) s += ",";
    // The first index varies fastest, the inverse of the offset sum in Leer. With bounds 1..2 and
    // 1..3, offset 5 gives 5 % 2 = 1, so index 2, then 5 / 2 = 2, so index 3: "X(2,3)".
    s += std::to_string(lo + static_cast<long>(off % ext));
    off /= ext;
  }
  return s + ")";
}

const char* NombreTipo(GrupoClave::Tipo t) {
  switch (t) {
    case GrupoClave::Tipo::Entero32: return "a 32-bit integer";
    case GrupoClave::Tipo::Entero16: return "a 16-bit integer";
    case GrupoClave::Tipo::Real32:
    case GrupoClave::Tipo::Real64: return "a real number";
    case GrupoClave::Tipo::Texto: return "a text";
  }
  return "";
}

// Stores a value into element `off` of the item; false when it is not of the item's type.
bool Asignar(const GrupoClave::Item& it, std::size_t off, const Valor& v) {
  // No bound is checked here: the caller must have made sure that `off` is below Elementos(it).
  char* p = static_cast<char*>(it.base) + off * TamanoElemento(it);
  int64_t n = 0;
  switch (it.tipo) {
    case GrupoClave::Tipo::Entero32:
      // The limits of the item's own type go into the conversion, and the element is written only
      // after it succeeds, so a refused value leaves the old one in place.
      if (!detalle::ConvertirEntero(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), n))
        return false;
      *reinterpret_cast<int32_t*>(p) = static_cast<int32_t>(n);
      return true;
    case GrupoClave::Tipo::Entero16:
      if (!detalle::ConvertirEntero(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max(), n))
        return false;
      *reinterpret_cast<int16_t*>(p) = static_cast<int16_t>(n);
      return true;
    case GrupoClave::Tipo::Real32: {
      float x = 0;
      if (!detalle::ConvertirReal(v, x)) return false;
      *reinterpret_cast<float*>(p) = x;
      return true;
    }
    case GrupoClave::Tipo::Real64: {
      double x = 0;
      if (!detalle::ConvertirReal(v, x)) return false;
      *reinterpret_cast<double*>(p) = x;
      return true;
    }
    case GrupoClave::Tipo::Texto:
      // A text item takes the characters of the value whether they were quoted or not, so this
      // case has no failure.
      detalle::CopiarTexto(v.texto, p, static_cast<std::size_t>(it.largoTexto));
      return true;
  }
  return false;
}

// "&END" or "$END" beginning at `p` of the record (a closer, not a longer name).
bool EsCierre(const std::string& r, std::size_t p) {
  if (p >= r.size() || (r[p] != '&' && r[p] != '$')) return false;
  if (r.size() < p + 4 || !IgualSinCaso(std::string_view(r).substr(p + 1, 3), "END")) return false;
  // "&END" counts at the end of the record or before a character that cannot continue a name;
  // "&ENDING" and "&END_1" are not closers.
  return p + 4 >= r.size() || !EsDeNombre(static_cast<unsigned char>(r[p + 4]));
}

// A group opener "&NAME" or "$NAME" as the first text of the record: its name and the position
// after it; empty when the record opens no group.
std::string_view Apertura(const std::string& r, std::size_t& despues) {
  std::size_t p = 0;
  while (p < r.size() && Escaner::EsBlanco(static_cast<unsigned char>(r[p]))) ++p;
  if (p >= r.size() || (r[p] != '&' && r[p] != '$')) return {};
  std::size_t q = p + 1;
  // `despues` is written only on success, so the caller may use it only when the returned name is
  // not empty.
  if (q >= r.size() || !EsLetra(static_cast<unsigned char>(r[q]))) return {};
  while (q < r.size() && EsDeNombre(static_cast<unsigned char>(r[q]))) ++q;
  if (q < r.size()) {
    // The name must be followed by a blank, "/", "!" or the end of the record: "&NAME/" opens an
    // empty group, while "&NAME=3" opens none.
    const char c = r[q];
    if (!Escaner::EsBlanco(static_cast<unsigned char>(c)) && c != '/' && c != '!') return {};
  }
  despues = q;
  // The view points into the record itself, so it must be used before the scanner reads another
  // one. A lone "&END" also comes out of here, as the name "END".
  return std::string_view(r).substr(p + 1, q - p - 1);
}

// Passes over the rest of another group, up to its closing "/" (or "&END"), quotes and comments
// minded. 0, or the status of the record read that failed.
int PasarGrupo(Escaner& e) {
  // The open quote is kept outside the record loop, so a quoted text that runs over several
  // records still hides any "/" or "!" inside it.
  char comilla = 0;
  for (;;) {
    const std::string& r = e.Registro();
    for (std::size_t p = e.Posicion(); p < r.size(); ++p) {
      const char c = r[p];
      if (comilla) {
        // A doubled quote closes and reopens: the text goes on either way.
        if (c == comilla) comilla = 0;
        continue;
      }
      if (c == '\'' || c == '"') {
        comilla = c;
        continue;
      }
      if (c == '!') break;
      if (c == '/') return 0;
      // The closer must start the record or follow a blank or a comma, so an ampersand in the
      // middle of a word does not end the group.
      if ((c == '&' || c == '$') && (p == 0 || Escaner::EsBlanco(static_cast<unsigned char>(r[p - 1])) ||
                                     r[p - 1] == ',') && EsCierre(r, p))
        return 0;
    }
    const int st = e.SiguienteRegistro();
    if (st != 0) return st;
  }
}

// Whether the scanner stands at "NAME =" or "NAME(i,...) =" (on one line): the next item.
bool EnNombreDeItem(const Escaner& e) {
  // This only looks ahead and never moves the scanner. It tells an unquoted value from the next
  // name: in "A = ABC B = 2", ABC is not followed by "=" and is a value, whereas B is the next
  // item. What stands between the parentheses is not examined, since Leer checks the index when it
  // reads the item.
  const std::string& r = e.Registro();
  std::size_t p = e.Posicion();
  if (p >= r.size() || !EsLetra(static_cast<unsigned char>(r[p]))) return false;
  while (p < r.size() && EsDeNombre(static_cast<unsigned char>(r[p]))) ++p;
  while (p < r.size() && Escaner::EsBlanco(static_cast<unsigned char>(r[p]))) ++p;
  if (p < r.size() && r[p] == '(') {
    const std::size_t cierre = r.find(')', p);
    if (cierre == std::string::npos) return false;
    p = cierre + 1;
    while (p < r.size() && Escaner::EsBlanco(static_cast<unsigned char>(r[p]))) ++p;
  }
  return p < r.size() && r[p] == '=';
}

std::string Mostrar(const Valor& v) {
  return v.entrecomillado ? "'" + v.texto + "'" : v.texto;
}

// One read of a group from a scanner.
struct Lectura {
  // All members are references: error and line are written straight into the GrupoClave, and so
  // remain after this short-lived object is gone.
  Escaner& e;
  const std::string& grupo;
  const std::vector<GrupoClave::Item>& items;
  std::string& error;
  int& lineaError;

  // Returns the status so that a caller can record the message and leave in one statement.
  int Fallo(const std::string& mensaje, int linea) {
    error = grupo + ": " + mensaje + " (line " + std::to_string(linea) + ")";
    lineaError = linea;
    return kErrorGrupo;
  }
  int Leer();
};

int Lectura::Leer() {
  error.clear();
  lineaError = 0;

  // The opener: records are passed over, and other groups whole, until "&NAME".
  for (;;) {
    const int st = e.SiguienteRegistro();
    // End of file before the opener is the normal end of a series of groups: -1, with the error
    // text left empty.
    if (st < 0) return -1;
    if (st > 0) return Fallo("read error " + std::to_string(st), e.Linea() + 1);
    std::size_t despues = 0;
    const std::string_view nombre = Apertura(e.Registro(), despues);
    if (nombre.empty()) continue;
    // Set before the names are compared, because both the item loop and PasarGrupo start from just
    // after the name.
    e.Situar(despues);
    if (IgualSinCaso(nombre, grupo)) break;
    // Without this test a stray "&END" would be taken for another group, and PasarGrupo would
    // swallow everything up to the next closer, possibly the wanted group.
    if (IgualSinCaso(nombre, "END")) continue;  // the closer of nothing
    const int sp = PasarGrupo(e);
    if (sp < 0) return -1;
    if (sp > 0) return Fallo("read error " + std::to_string(sp), e.Linea() + 1);
  }

  std::string ultimo;  // the item being read, for the messages
  // Once the group is open, end of file is an error and no longer -1, because the group was never
  // closed.
  auto finDeArchivo = [&](int st) {
    const std::string prefijo = ultimo.empty() ? std::string() : "item " + ultimo + ": ";
    if (st > 0) return Fallo(prefijo + "read error " + std::to_string(st), e.Linea() + 1);
    return Fallo(prefijo + "end of file before the end of the group", e.Linea());
  };

  for (;;) {
    // An item: its name, its index, "=".
    e.NuevaLista();
    int st = e.Avanzar();
    if (st != 0) return finDeArchivo(st);
    const std::string& r = e.Registro();
    std::size_t p = e.Posicion();
    // Reading r[p] unchecked relies on Avanzar leaving the position on a character whenever it
    // returns 0.
    if (r[p] == '/' || EsCierre(r, p)) return 0;
    const int linea = e.Linea();
    if (!EsLetra(static_cast<unsigned char>(r[p]))) {
      // Gathers the whole offending word, so that the message quotes more than its first
      // character.
      std::size_t q = p;
      while (q < r.size() && !e.TerminaTextoDesnudo(static_cast<unsigned char>(r[q]))) ++q;
      const std::string visto = r.substr(p, q - p);
      return Fallo((ultimo.empty() ? std::string() : "after item " + ultimo + ": ") + "\"" + visto +
                       "\" where an item name was expected",
                   linea);
    }
    std::size_t q = p;
    while (q < r.size() && EsDeNombre(static_cast<unsigned char>(r[q]))) ++q;
    const std::string nombre = detalle::Mayusculas(std::string_view(r).substr(p, q - p));
    ultimo = nombre;
    const GrupoClave::Item* item = nullptr;
    // Plain equality is enough because Agregar stores names in upper case, and at most one item
    // can match because it replaces a repeated name.
    for (const auto& it : items)
      if (it.nombre == nombre) item = &it;
    if (!item) return Fallo("item " + nombre + ": unknown item", linea);

    while (q < r.size() && Escaner::EsBlanco(static_cast<unsigned char>(r[q]))) ++q;
    std::size_t inicio = 0;  // storage offset of the first element given
    const std::size_t total = Elementos(*item);
    if (q < r.size() && r[q] == '(') {
      const std::size_t cierre = r.find(')', q);
      std::string escrito =
          nombre + (cierre == std::string::npos ? r.substr(q) : r.substr(q, cierre - q + 1));
      std::vector<long> indices;
      bool bien = cierre != std::string::npos;
      std::size_t k = q + 1;
      while (bien) {
        while (k < cierre && Escaner::EsBlanco(static_cast<unsigned char>(r[k]))) ++k;
        const std::size_t ini = k;
        if (k < cierre && (r[k] == '+' || r[k] == '-')) ++k;
        long v = 0;
        std::size_t digitos = 0;
        while (k < cierre && r[k] >= '0' && r[k] <= '9') {
          // From 1000000000 on, further digits are counted but no longer added, so a long run of
          // digits cannot keep growing v; the bounds test below judges what was kept.
          if (v < 1000000000L) v = v * 10 + (r[k] - '0');
          ++k;
          ++digitos;
        }
        // Catches "X()", "X(1,)" and a sign without digits.
        if (digitos == 0) {
          bien = false;
          break;
        }
        indices.push_back(r[ini] == '-' ? -v : v);
        while (k < cierre && Escaner::EsBlanco(static_cast<unsigned char>(r[k]))) ++k;
        if (k == cierre) break;
        // After an index only a comma or the closing parenthesis may follow, so "X(1 2)" is
        // malformed.
        if (r[k] != ',') bien = false;
        ++k;
      }
      if (!bien) return Fallo("item " + escrito + ": malformed index", linea);
      // Rebuilt from the parsed numbers, so messages show "X( +2 , 1)" as "X(2,1)".
      escrito = nombre + "(";
      for (std::size_t d = 0; d < indices.size(); ++d) escrito += (d ? "," : "") + std::to_string(indices[d]);
      escrito += ")";
      if (item->limites.empty()) return Fallo("item " + escrito + ": " + nombre + " is not an array", linea);
      const std::size_t rango = item->limites.size();
      if (indices.size() != rango)
        return Fallo("item " + escrito + ": " + std::to_string(rango) + (rango == 1 ? " index" : " indices") +
                         " expected",
                     linea);
      std::size_t paso = 1;
      for (std::size_t d = 0; d < rango; ++d) {
        const auto [lo, hi] = item->limites[d];
        // An empty dimension (hi < lo) refuses every index here, so the extent multiplied into
        // `paso` below is at least 1.
        if (indices[d] < lo || indices[d] > hi) {
          std::string m = "item " + escrito + ": index outside " + std::to_string(lo) + ".." + std::to_string(hi);
          if (rango > 1) m += " in dimension " + std::to_string(d + 1);
          return Fallo(m, linea);
        }
        // `paso` is the number of elements spanned by one step in this dimension. With bounds 1..2
        // and 1..3, X(2,3) gives 1 * 1 + 2 * 2 = 5, the last of 6.
        inicio += static_cast<std::size_t>(indices[d] - lo) * paso;
        paso *= static_cast<std::size_t>(hi - lo + 1);
      }
      ultimo = escrito;
      q = cierre + 1;
      while (q < r.size() && Escaner::EsBlanco(static_cast<unsigned char>(r[q]))) ++q;
    }
    if (q >= r.size() || r[q] != '=') return Fallo("item " + ultimo + ": \"=\" expected", linea);
    e.Situar(q + 1);

    // Its values, up to the next item or the end of the group. Nulls past the last element
    // change nothing and are let pass; a value there is an error.
    std::size_t k = inicio;
    for (;;) {
      // While a repeat such as "3*1.0" is being counted out, the text ahead must not be examined:
      // in "A = 3*1.0 B = 2" the name B would end the list after the first copy.
      if (e.RepeticionesPendientes() == 0) {
        st = e.Avanzar();
        if (st != 0) return finDeArchivo(st);
        const std::string& rv = e.Registro();
        const std::size_t pv = e.Posicion();
        // Tested before a value is taken, or the next item's name would be consumed as one. The
        // break leaves the position there, and the outer loop then reads the closer or the name.
        if (rv[pv] == '/' || EsCierre(rv, pv) || EnNombreDeItem(e)) break;
        if (rv[pv] == '&' || rv[pv] == '$') {
          std::size_t fin = pv + 1;
          while (fin < rv.size() && EsDeNombre(static_cast<unsigned char>(rv[fin]))) ++fin;
          return Fallo("item " + ultimo + ": \"" + rv.substr(pv, fin - pv) + "\" before the end of the group",
                       e.Linea());
        }
      }
      const Valor v = e.SiguienteValor();
      if (v.clase == Valor::Clase::Fin) return finDeArchivo(v.estado);
      if (v.clase == Valor::Clase::Error)
        return Fallo("item " + NombreElemento(*item, k < total ? k : total - 1) + ": malformed value \"" +
                         Mostrar(v) + "\"",
                     v.linea);
      if (v.clase == Valor::Clase::Barra) break;  // not reached: "/" is seen above
      if (v.clase == Valor::Clase::Nulo) {
        // A null keeps the element's old value but uses up its place: "1,,3" sets the first and
        // third elements.
        if (k < total) ++k;
        else e.OlvidarRepeticiones();  // "999999999*" must not be counted out one by one
        continue;
      }
      if (k >= total) {
        // The room is counted from the starting element: for ten elements, a list starting at the
        // third may hold 8 values. Those already stored stay stored.
        const std::size_t cabe = total - inicio;
        return Fallo("item " + ultimo + ": more than " + std::to_string(cabe) + (cabe == 1 ? " value" : " values"),
                     v.linea);
      }
      if (!Asignar(*item, k, v))
        return Fallo("item " + NombreElemento(*item, k) + ": value \"" + Mostrar(v) + "\" is not " +
                         NombreTipo(item->tipo),
                     v.linea);
      ++k;
    }
  }
}

}  // namespace

GrupoClave::GrupoClave(std::string_view nombre) : nombre_(detalle::Mayusculas(nombre)) {}

// Only the address is kept, so the variable must outlive every later read; the empty bounds mark a
// scalar.
GrupoClave& GrupoClave::Con(std::string_view item, int32_t& v) { return Agregar(item, Tipo::Entero32, &v, 0, {}); }
GrupoClave& GrupoClave::Con(std::string_view item, int16_t& v) { return Agregar(item, Tipo::Entero16, &v, 0, {}); }
GrupoClave& GrupoClave::Con(std::string_view item, float& v) { return Agregar(item, Tipo::Real32, &v, 0, {}); }
GrupoClave& GrupoClave::Con(std::string_view item, double& v) { return Agregar(item, Tipo::Real64, &v, 0, {}); }

GrupoClave& GrupoClave::Agregar(std::string_view item, Tipo t, void* base, int largo,
                                std::vector<std::pair<int, int>> lim) {
  Item it{detalle::Mayusculas(item), t, base, largo, std::move(lim)};
  for (auto& existente : items_) {
    // The new binding takes the old one's place in the list, so the order of Items() does not
    // change.
    if (existente.nombre == it.nombre) {  // bound again: the later binding holds
      existente = std::move(it);
      return *this;
    }
  }
  items_.push_back(std::move(it));
  return *this;
}

int GrupoClave::Leer(int unidad) {
  // The scanner lives for this one call; what carries over to the next Leer is the position of the
  // unit.
  Escaner e(unidad, true);
  return Lectura{e, nombre_, items_, error_, lineaError_}.Leer();
}

int GrupoClave::LeerTexto(std::string_view texto) {
  // A new scanner starts at the beginning of the text, so calling this again with the same text
  // finds the same first group.
  Escaner e(texto, Escaner::Origen::TextoEnLineas, true);
  return Lectura{e, nombre_, items_, error_, lineaError_}.Leer();
}

}  // namespace vorda::textio
