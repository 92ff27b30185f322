#pragma once
// The application's dialogs for tests: record what was run and answer
// what the test queued beforehand.

#include <QList>
#include <QPair>
#include <QStringList>

#include "app/DialogosAplicacion.h"

class TDialogosGuionados final : public TDialogosAplicacion {
 public:
  // The login window types the queued (user, password) attempts in order
  // and gives the first user whose password is accepted; -1 when none is
  // (an empty queue is a cancelled window).
  int FormularioUsuario(const TPeticionUsuario& p,
                        const std::function<bool(int, const QString&)>& Comprobar) override {
    peticionesUsuario.append(p);
    while (!intentos.isEmpty()) {
      const QPair<int, QString> i = intentos.takeFirst();
      if (Comprobar(i.first, i.second)) return i.first;
    }
    return -1;
  }
  TRespuestaSaaS FormularioSaaS(const TPeticionSaaS& p) override {
    peticionesSaaS.append(p);
    return respuestasSaaS.isEmpty() ? TRespuestaSaaS() : respuestasSaaS.takeFirst();
  }
  void EjecutarDialogo(const QString& c) override { ejecutados.append(c); }
  bool DialogoDisponible(const QString& c) const override { return !noDisponibles.contains(c); }
  void MostrarVisorPDF(const QString& f) override { ejecutados.append(QStringLiteral("PDF ") + f); }

  QList<QPair<int, QString>> intentos;
  QList<TPeticionUsuario> peticionesUsuario;
  QList<TRespuestaSaaS> respuestasSaaS;
  QList<TPeticionSaaS> peticionesSaaS;
  QStringList ejecutados;
  // Dialogs that are not built.
  QStringList noDisponibles;
};
