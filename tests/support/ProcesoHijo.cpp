#include "support/ProcesoHijo.h"

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void SenalesPorDefecto() {
  // Only calls that are safe between fork and exec.
  for (int s = 1; s < NSIG; ++s)
    if (s != SIGKILL && s != SIGSTOP) signal(s, SIG_DFL);
  sigset_t ninguna;
  sigemptyset(&ninguna);
  sigprocmask(SIG_SETMASK, &ninguna, nullptr);
}

void PrepararProcesoHijo(QProcess& Proceso) {
  const pid_t padre = getpid();
  Proceso.setChildProcessModifier([padre] {
    SenalesPorDefecto();
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The test process may have gone before the line above.
    if (getppid() != padre) _exit(127);
  });
}
