/*
 * Gives tests file permissions that bind even root and a cap on file size, for the test process or
 * for one child command. On Linux the guards change process state in their constructors and undo
 * it in their destructors, so overlapping guards must end in reverse order. Ejecutar makes its
 * changes between fork and exec, which leaves the parent's own limits alone. On Windows a probe
 * file decides whether permissions hold, and there is no size cap.
 */
#include "support/limites.h"

#include <array>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <cstring>

#ifndef _WIN32
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace vorda::prueba {

#ifndef _WIN32

namespace {

// The effective bit of CAP_DAC_OVERRIDE, on or off; false when the kernel refuses.
bool CambiarCapacidad(bool encendida, std::string& razon) {
  // Pid 0 is the calling thread, so a guard must end on the thread that created it. Version 3
  // spreads the capabilities over two 32-bit words, hence two entries; CAP_DAC_OVERRIDE lies in
  // the first.
  __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct datos[2]{};
  if (::syscall(SYS_capget, &cabecera, datos) != 0) {
    razon = std::string("capget: ") + std::strerror(errno);
    return false;
  }
  const unsigned bit = 1u << CAP_DAC_OVERRIDE;
  // The permitted set goes back as it was read, which is what lets a later call raise the
  // effective bit again.
  if (encendida) datos[0].effective |= bit;
  else datos[0].effective &= ~bit;
  if (::syscall(SYS_capset, &cabecera, datos) != 0) {
    razon = std::string("capset: ") + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

PermisosDeArchivo::PermisosDeArchivo() {
  if (::geteuid() != 0) {
    activo_ = true;
    return;
  }
  if (!CambiarCapacidad(false, razon_)) {
    razon_ = "running as root, and the capability that overrides file permissions cannot be dropped (" +
             razon_ + ")";
    return;
  }
  activo_ = true;
  restaurar_ = true;
}

PermisosDeArchivo::~PermisosDeArchivo() {
  std::string r;
  if (restaurar_) CambiarCapacidad(true, r);
}

bool DiscoLleno::Disponible() { return true; }

DiscoLleno::DiscoLleno(std::int64_t bytes) {
  senal_ = std::signal(SIGXFSZ, SIG_IGN);
  rlimit l{};
  ::getrlimit(RLIMIT_FSIZE, &l);
  // Only the soft limit moves. The hard one stays, so the destructor can raise the soft limit
  // again without privilege.
  anterior_ = l.rlim_cur;
  l.rlim_cur = static_cast<rlim_t>(bytes);
  puesto_ = ::setrlimit(RLIMIT_FSIZE, &l) == 0;
}

DiscoLleno::~DiscoLleno() {
  if (puesto_) {
    rlimit l{};
    ::getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = static_cast<rlim_t>(anterior_);
    ::setrlimit(RLIMIT_FSIZE, &l);
  }
  std::signal(SIGXFSZ, senal_);
}

Ejecucion Ejecutar(const std::string& orden, bool conPermisos, std::int64_t limiteArchivos) {
  // What the child could not do before the command, as its exit status.
  constexpr int kSinPermisos = 125;
  Ejecucion r;
  int tubo[2];
  if (::pipe(tubo) != 0) return r;
  std::fflush(nullptr);
  const pid_t hijo = ::fork();
  if (hijo < 0) return r;
  if (hijo == 0) {
    ::close(tubo[0]);
    ::dup2(tubo[1], 1);
    ::dup2(tubo[1], 2);
    ::close(tubo[1]);
    // Clearing the effective bit would not last here, because root regains its capabilities at
    // exec; dropping from the bounding set does.
    if (conPermisos && ::geteuid() == 0 && ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0)
      ::_exit(kSinPermisos);
    if (limiteArchivos > 0) {
      // An ignored signal stays ignored across exec, so the command sees EFBIG instead of being
      // killed.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit l{};
      ::getrlimit(RLIMIT_FSIZE, &l);
      l.rlim_cur = static_cast<rlim_t>(limiteArchivos);
      ::setrlimit(RLIMIT_FSIZE, &l);
    }
    ::execl("/bin/sh", "sh", "-c", orden.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(tubo[1]);
  // Reading to end of file before waitpid matters: a child that fills the pipe would otherwise
  // block while the parent waits for it.
  char buf[4096];
  ssize_t n;
  while ((n = ::read(tubo[0], buf, sizeof buf)) > 0) r.salida.append(buf, static_cast<std::size_t>(n));
  ::close(tubo[0]);
  int st = 0;
  ::waitpid(hijo, &st, 0);
  // A child ended by a signal has no exit status and reports -1.
  r.estado = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  // Status 125 together with some output is taken as the command's own result, since the failed
  // drop prints nothing.
  if (conPermisos && r.estado == kSinPermisos && r.salida.empty()) r.permisos = false;
  return r;
}

#else  // Windows: a read-only file is read-only for every user; the file size cannot be limited.

namespace {

// Whether a read-only file refuses to be opened for writing here: it does on Windows, but not
// under wine run by root on a Linux file system, where the attribute is a permission root ignores.
bool PermisosSeRespetan(std::string& razon) {
  namespace fs = std::filesystem;
  const fs::path sonda = fs::temp_directory_path() / "vorda-sonda-permisos";
  std::error_code ec;
  fs::remove(sonda, ec);
  if (FILE* f = std::fopen(sonda.string().c_str(), "wb")) std::fclose(f);
  fs::permissions(sonda, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, ec);
  // Mode "r+b" asks for write access without creating or truncating the file.
  FILE* f = std::fopen(sonda.string().c_str(), "r+b");
  const bool respetan = f == nullptr;
  if (f) std::fclose(f);
  // Write permission returns before the removal, since Windows can refuse to delete a read-only
  // file.
  fs::permissions(sonda, fs::perms::owner_all, ec);
  fs::remove(sonda, ec);
  if (!respetan) razon = "a read-only file can be written by this process (run by an administrator or root?)";
  return respetan;
}

}  // namespace

PermisosDeArchivo::PermisosDeArchivo() { activo_ = PermisosSeRespetan(razon_); }
PermisosDeArchivo::~PermisosDeArchivo() = default;

bool DiscoLleno::Disponible() { return false; }
DiscoLleno::DiscoLleno(std::int64_t) {}
DiscoLleno::~DiscoLleno() = default;

Ejecucion Ejecutar(const std::string& orden, bool conPermisos, std::int64_t) {
  Ejecucion r;
  std::string razon;
  if (conPermisos && !PermisosSeRespetan(razon)) {
    r.permisos = false;
    return r;
  }
  FILE* p = ::popen((orden + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  std::size_t n;
  while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) r.salida.append(buf.data(), n);
  r.estado = ::pclose(p);
  return r;
}

#endif

}  // namespace vorda::prueba
