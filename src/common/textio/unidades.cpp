#include "common/textio/unidades.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/texto.h"
#include "common/textio/sistema.h"

namespace vorda::textio {

namespace {

struct Unidad {
  std::FILE* f = nullptr;
  std::string nombre;     // as given, trimmed
  std::string ruta;       // resolved path
  std::string absoluta;   // the same from the root, to recognise the file after a change of directory
  bool escribiendo = false;  // last operation was a write
  bool scratch = false;
  bool soloLectura = false;  // an open to read of a file that cannot be written
  int registros = 0;      // records read since open or rewind
  int escritos = 0;       // records written since open
  FallaUnidad falla;      // the first failure of a write, flush or close
};

// Units 0, 5 and 6 are the standard streams and never enter this table.
std::map<int, Unidad>& Tabla() {
  static std::map<int, Unidad> t;
  return t;
}

std::string Normalizar(std::string_view nombre) {
  std::string s(SinBlancosFinales(nombre));
  // Leading blanks are not part of a file name either.
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  s.erase(0, i);
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

bool IgualSinCaso(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x < 128) x = static_cast<unsigned char>(std::tolower(x));
    if (y < 128) y = static_cast<unsigned char>(std::tolower(y));
    if (x != y) return false;
  }
  return true;
}

// The entry of directory `dir` that matches `comp` ignoring case (`exacta` is the two
// joined); `comp` itself when it exists as written or when none matches.
std::string BuscarEntrada(const std::string& dir, const std::string& exacta, const std::string& comp) {
  if (comp == "." || comp == "..") return comp;
  if (sistema::HayEntradaExacta(exacta)) return comp;
  std::string hallada = comp;
  std::string mejor;  // entries sorted by name so the choice does not depend on the directory order
  for (const std::string& e : sistema::Entradas(dir)) {
    if (IgualSinCaso(e, comp)) {
      if (mejor.empty() || e < mejor) mejor = e;
    }
  }
  if (!mejor.empty()) hallada = mejor;
  return hallada;
}

using sistema::Absoluta;

std::FILE* StdStream(int unidad) {
  if (unidad == 6) return stdout;
  if (unidad == 0) return stderr;
  return nullptr;
}

bool EsEstado(std::string_view e, const char* w) { return IgualSinCaso(SinBlancosFinales(e), w); }

int AbrirEn(Unidad& u, const std::string& nombre, std::string_view estado, Para para) {
  const std::string ruta = ResolverRuta(nombre);
  const sistema::Tipo tipo = sistema::TipoDe(ruta);
  const bool existe = tipo != sistema::Tipo::Ninguno;
  if (tipo == sistema::Tipo::Directorio) return EstadoDeErrno(EISDIR);
  const char* modo = nullptr;
  if (EsEstado(estado, "old")) {
    if (!existe) return EstadoDeErrno(ENOENT);
    modo = "r+b";
  } else if (EsEstado(estado, "new")) {
    if (existe) return EstadoDeErrno(EEXIST);
    modo = "w+b";
  } else if (EsEstado(estado, "replace") || EsEstado(estado, "scratch")) {
    modo = "w+b";
  } else {  // "unknown" and anything else the platform would take as it
    modo = existe ? "r+b" : "w+b";
  }
  errno = 0;
  std::FILE* f = sistema::AbrirArchivo(ruta, modo);
  bool soloLectura = false;
  if (!f && para == Para::Leer && (std::strcmp(modo, "r+b") == 0) && (errno == EACCES || errno == EROFS)) {
    errno = 0;
    f = sistema::AbrirArchivo(ruta, "rb");  // read-only inputs can still be read
    soloLectura = true;
  }
  if (!f) return EstadoDeErrno(errno ? errno : EIO);
  u.f = f;
  u.nombre = nombre;
  u.ruta = ruta;
  u.absoluta = Absoluta(ruta);
  u.escribiendo = false;
  u.scratch = EsEstado(estado, "scratch");
  u.soloLectura = soloLectura;
  u.registros = 0;
  u.escritos = 0;
  u.falla = FallaUnidad{};
  return 0;
}

// The first failure is the one kept: what follows it is usually its consequence.
void Fallar(Unidad& u, int estado, int registro) {
  if (u.falla.estado != 0 || estado == 0) return;
  u.falla.estado = estado;
  u.falla.nombre = u.nombre;
  u.falla.registro = registro;
  u.falla.causa = CausaDeEstado(estado);
}

int EstadoDeEscritura() { return EstadoDeErrno(errno ? errno : EIO); }

// Closes the unit; the first failure of its writes, flush and close.
FallaUnidad CerrarUnidad(Unidad& u) {
  if (u.f) {
    errno = 0;
    if (std::fflush(u.f) != 0 && !u.soloLectura) Fallar(u, EstadoDeEscritura(), u.escritos);
    errno = 0;
    if (std::fclose(u.f) != 0 && !u.soloLectura) Fallar(u, EstadoDeEscritura(), u.escritos);
  }
  if (u.scratch) std::remove(u.ruta.c_str());
  FallaUnidad falla = std::move(u.falla);
  u = Unidad{};
  return falla;
}

// The unit for a write, connected to its default file when it holds nothing.
Unidad* ParaEscribir(int unidad, int& estado) {
  auto& t = Tabla();
  auto it = t.find(unidad);
  if (it == t.end() || !it->second.f) {
    Unidad u;
    estado = AbrirEn(u, "fort." + std::to_string(unidad), "replace", Para::Escribir);
    if (estado != 0) {
      // Nothing holds the unit, but its close must still tell what was not written.
      Unidad& fallida = t[unidad];
      if (fallida.nombre.empty()) fallida.nombre = "fort." + std::to_string(unidad);
      Fallar(fallida, estado, fallida.escritos + 1);
      return nullptr;
    }
    it = t.insert_or_assign(unidad, std::move(u)).first;
  }
  Unidad& u = it->second;
  if (u.soloLectura) {
    // Opened to be read: the file cannot be written, and nothing written may be lost unseen.
    estado = EstadoDeErrno(EACCES);
    Fallar(u, estado, u.escritos + 1);
    return nullptr;
  }
  if (!u.escribiendo) {
    // A sequential write ends the file after the record written.
    sistema::TruncarEnPosicion(u.f);
    u.escribiendo = true;
  }
  estado = 0;
  return &u;
}

}  // namespace

int EstadoDeErrno(int e) {
  if (e == 0) return 0;
  if (e == EBUSY || e == ETXTBSY) return 38;
  if (e == 38) return 1038;  // ENOSYS (ENAMETOOLONG on Windows): keep 38 for a file that another program holds
  return e;
}

std::string ResolverRuta(std::string_view nombre) {
  const std::string s = Normalizar(nombre);
  const std::size_t raiz = sistema::LargoRaiz(s);  // kept as given
  std::string resultado = s.substr(0, raiz);
  std::size_t i = raiz;
  while (i <= s.size()) {
    std::size_t j = s.find('/', i);
    if (j == std::string::npos) j = s.size();
    const std::string comp = s.substr(i, j - i);
    if (!comp.empty()) {
      const std::string dir = resultado;
      const std::string prefijo = dir.size() == raiz ? dir : dir + "/";  // a root ends in its own separator
      resultado = prefijo + BuscarEntrada(dir, prefijo + comp, comp);
    }
    i = j + 1;
  }
  return resultado;
}

bool Existe(std::string_view nombre) {
  const std::string r = ResolverRuta(nombre);
  if (r.empty()) return false;
  return sistema::TipoDe(r) != sistema::Tipo::Ninguno;
}

int CrearDirectorio(std::string_view nombre) {
  const std::string r = ResolverRuta(nombre);
  if (r.empty()) return EstadoDeErrno(ENOENT);
  const sistema::Tipo tipo = sistema::TipoDe(r);
  if (tipo != sistema::Tipo::Ninguno) return tipo == sistema::Tipo::Directorio ? 0 : EstadoDeErrno(EEXIST);
  return EstadoDeErrno(sistema::CrearUnDirectorio(r));
}

int Abrir(int unidad, std::string_view nombre, std::string_view estado, Para para) {
  if (StdStream(unidad) || unidad == 5) return 0;
  const std::string n = Normalizar(nombre);
  if (n.empty()) return EstadoDeErrno(ENOENT);
  auto& t = Tabla();
  auto it = t.find(unidad);
  if (it != t.end() && it->second.f) {
    if (it->second.absoluta == Absoluta(ResolverRuta(n))) return 0;  // the same file keeps its position
    CerrarUnidad(it->second);
  }
  Unidad u;
  const int st = AbrirEn(u, n, estado, para);
  if (st != 0) {
    t.erase(unidad);
    return st;
  }
  // The messages name the file as the program named it ("internos\gendm").
  const std::string_view dado = SinBlancosFinales(nombre);
  u.nombre.assign(dado.substr(std::min(dado.find_first_not_of(' '), dado.size())));
  t.insert_or_assign(unidad, std::move(u));
  return 0;
}

int Cerrar(int unidad, FallaUnidad* falla) {
  auto& t = Tabla();
  auto it = t.find(unidad);
  if (it == t.end()) {
    if (falla) *falla = FallaUnidad{};
    return 0;
  }
  FallaUnidad f = CerrarUnidad(it->second);
  t.erase(it);
  const int estado = f.estado;
  if (falla) *falla = std::move(f);
  return estado;
}

FallaUnidad FallaDeUnidad(int unidad) {
  auto& t = Tabla();
  auto it = t.find(unidad);
  return it == t.end() ? FallaUnidad{} : it->second.falla;
}

void MarcarFalla(int unidad, int estado) {
  auto& t = Tabla();
  auto it = t.find(unidad);
  if (it != t.end() && it->second.f) Fallar(it->second, estado, it->second.escritos);
}

int RegistrosEscritos(int unidad) {
  auto& t = Tabla();
  auto it = t.find(unidad);
  return it == t.end() ? 0 : it->second.escritos;
}

int Rebobinar(int unidad) {
  auto& t = Tabla();
  auto it = t.find(unidad);
  if (it == t.end() || !it->second.f) return 0;
  errno = 0;
  if (it->second.escribiendo && std::fflush(it->second.f) != 0)
    Fallar(it->second, EstadoDeEscritura(), it->second.escritos);
  std::rewind(it->second.f);
  it->second.escribiendo = false;
  it->second.registros = 0;
  return 0;
}

bool EstaConectada(int unidad) {
  if (StdStream(unidad) || unidad == 5) return true;
  auto& t = Tabla();
  auto it = t.find(unidad);
  return it != t.end() && it->second.f;
}

std::string NombreConectado(int unidad) {
  auto& t = Tabla();
  auto it = t.find(unidad);
  return it == t.end() || !it->second.f ? std::string() : it->second.nombre;
}

void VaciarYCerrarTodas() {
  std::fflush(stdout);
  std::fflush(stderr);
  auto& t = Tabla();
  for (auto& [n, u] : t) CerrarUnidad(u);
  t.clear();
}

int NumeroRegistro(int unidad) {
  auto& t = Tabla();
  auto it = t.find(unidad);
  return it == t.end() ? 0 : it->second.registros;
}

namespace {

inline int LeerCaracter(std::FILE* f) {
#if defined(_WIN32)
  return _getc_nolock(f);
#else
  return getc_unlocked(f);
#endif
}

}  // namespace

int LeerRegistro(int unidad, std::string& registro) {
  registro.clear();
  std::FILE* f = nullptr;
  Unidad* u = nullptr;
  if (unidad == 5) {
    f = stdin;
  } else {
    auto& t = Tabla();
    auto it = t.find(unidad);
    if (it == t.end() || !it->second.f) {
      Unidad nu;
      const int st = AbrirEn(nu, "fort." + std::to_string(unidad), "old", Para::Leer);
      if (st != 0) return st;
      it = t.insert_or_assign(unidad, std::move(nu)).first;
    }
    u = &it->second;
    if (u->escribiendo) {
      // Reading after writing: past the end of the file.
      std::fflush(u->f);
      u->escribiendo = false;
      return -1;
    }
    f = u->f;
  }
  int c;
  bool alguno = false;
  // The library runs on one thread: the unlocked read saves a lock per character, which is most
  // of the cost of reading a large file record by record.
  while ((c = LeerCaracter(f)) != EOF) {
    alguno = true;
    if (c == '\n') break;
    registro.push_back(static_cast<char>(c));
  }
  if (!alguno) {
    if (std::ferror(f)) {
      std::clearerr(f);
      return EstadoDeErrno(EIO);
    }
    return -1;
  }
  if (!registro.empty() && registro.back() == '\r') registro.pop_back();
  if (u) ++u->registros;
  return 0;
}

int EscribirRegistro(int unidad, std::string_view texto) {
  if (std::FILE* s = StdStream(unidad)) {
    std::fwrite(texto.data(), 1, texto.size(), s);
    std::fputc('\n', s);
    return 0;
  }
  int estado = 0;
  Unidad* u = ParaEscribir(unidad, estado);
  if (!u) return estado;
  errno = 0;
  if (std::fwrite(texto.data(), 1, texto.size(), u->f) != texto.size() || std::fputc('\n', u->f) == EOF) {
    estado = EstadoDeEscritura();
    Fallar(*u, estado, u->escritos + 1);
    return estado;
  }
  ++u->escritos;
  return 0;
}

int EscribirSinFin(int unidad, std::string_view texto) {
  if (std::FILE* s = StdStream(unidad)) {
    std::fwrite(texto.data(), 1, texto.size(), s);
    return 0;
  }
  int estado = 0;
  Unidad* u = ParaEscribir(unidad, estado);
  if (!u) return estado;
  errno = 0;
  if (std::fwrite(texto.data(), 1, texto.size(), u->f) != texto.size()) {
    estado = EstadoDeEscritura();
    Fallar(*u, estado, u->escritos + 1);
    return estado;
  }
  return 0;
}

}  // namespace vorda::textio
