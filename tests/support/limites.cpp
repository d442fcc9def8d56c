#include "support/limites.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vorda::prueba {

namespace {

// The effective bit of CAP_DAC_OVERRIDE, on or off; false when the kernel refuses.
bool CambiarCapacidad(bool encendida, std::string& razon) {
  __user_cap_header_struct cabecera{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct datos[2]{};
  if (::syscall(SYS_capget, &cabecera, datos) != 0) {
    razon = std::string("capget: ") + std::strerror(errno);
    return false;
  }
  const unsigned bit = 1u << CAP_DAC_OVERRIDE;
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

DiscoLleno::DiscoLleno(std::int64_t bytes) {
  senal_ = std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &anterior_);
  rlimit l = anterior_;
  l.rlim_cur = static_cast<rlim_t>(bytes);
  ::setrlimit(RLIMIT_FSIZE, &l);
}

DiscoLleno::~DiscoLleno() {
  ::setrlimit(RLIMIT_FSIZE, &anterior_);
  std::signal(SIGXFSZ, senal_);
}

}  // namespace vorda::prueba
