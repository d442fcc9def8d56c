// Conditions of the file system that tests need and that a plain call cannot set up: files
// that cannot be written, and a disk that fills. Each guard puts things back when it ends.
#pragma once

#include <cstdint>
#include <string>

namespace vorda::prueba {

// File permissions that hold for this process too. A user other than root has them already, and
// so has every user on Windows (a read-only file is read-only there); root ignores them, so for
// root the guard drops the capability that overrides them (its effective set only, put back at
// the end). Activo() is false, with the reason, when that cannot be done; the test then has no
// way to make a file unwritable and says so.
class PermisosDeArchivo {
 public:
  PermisosDeArchivo();
  ~PermisosDeArchivo();
  PermisosDeArchivo(const PermisosDeArchivo&) = delete;
  PermisosDeArchivo& operator=(const PermisosDeArchivo&) = delete;
  bool Activo() const { return activo_; }
  const std::string& Razon() const { return razon_; }

 private:
  bool activo_ = false;
  bool restaurar_ = false;
  std::string razon_;
};

// A full disk: no file of this process may grow past `bytes` (RLIMIT_FSIZE, which binds root
// too), and SIGXFSZ is ignored, so a write past the limit fails with EFBIG instead of ending
// the process. Where the platform has no such limit (Windows) it does nothing and Disponible()
// is false: the tests that need it skip.
class DiscoLleno {
 public:
  explicit DiscoLleno(std::int64_t bytes);
  ~DiscoLleno();
  DiscoLleno(const DiscoLleno&) = delete;
  DiscoLleno& operator=(const DiscoLleno&) = delete;
  static bool Disponible();

 private:
  std::uint64_t anterior_ = 0;  // the soft limit before
  bool puesto_ = false;
  void (*senal_)(int) = nullptr;
};

// A command run through the shell in a child process: its standard output and error together,
// and its exit status. `conPermisos`: file permissions hold for the child and what it starts,
// root included (the child drops the capability that overrides them from its bounding set before
// it starts the command; when that cannot be done, `permisos` is false and nothing runs).
// `limiteArchivos` > 0: a full disk at that many bytes for the child, where DiscoLleno is
// available.
struct Ejecucion {
  std::string salida;
  int estado = -1;
  bool permisos = true;
};
Ejecucion Ejecutar(const std::string& orden, bool conPermisos = false, std::int64_t limiteArchivos = 0);

}  // namespace vorda::prueba
