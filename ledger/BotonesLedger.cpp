#include "ledger/BotonesLedger.h"

#include "recordbar/BotonesBarra.h"

QStringList BotonesMaestroLedger(const QString& Listado, int Funcion, const QString& Hint, bool SinBorrar,
                                 bool SinListado) {
  QStringList l{QStringLiteral("1*"), SinBorrar ? QStringLiteral("0*") : QStringLiteral("2*"),
                SinListado ? QStringLiteral("0*") : QStringLiteral("4*"), QStringLiteral("3*")};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Diskette*Grabar registro") << (SinBorrar ? QString() : QStringLiteral("Borrado*Borrar registro"))
    << QStringLiteral("Nuevo*Insertar nuevo registro") << (SinListado ? QString() : QStringLiteral("Listado*") + Listado);
  if (Funcion == 5) l << QStringLiteral("Proceso*") + Hint;
  if (Funcion == 6) l << QString() << QStringLiteral("Proceso*") + Hint;
  while (l.size() < 36) l.append(QString());
  return l;
}

QStringList BotonesDetalleLedger(const QString& Borrar, const QString& Insertar) {
  QStringList l{QStringLiteral("0*"), QStringLiteral("1*") + Borrar, QStringLiteral("0*"),
                QStringLiteral("2*") + Insertar};
  while (l.size() < 20) l.append(QString());
  l << QStringLiteral("Borrado*") + Borrar << QStringLiteral("Nuevo*") + Insertar;
  while (l.size() < 36) l.append(QString());
  return l;
}

QStringList BotonesFuncionesLedger(const QStringList& Estandar, const QStringList& Funciones) {
  return DescripcionBotones(Estandar, Funciones);
}

QStringList BotonesProcesoLedger(const QStringList& Funciones) {
  return BotonesFuncionesLedger({QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*"), QStringLiteral("0*")},
                                Funciones);
}

QStringList BotonesFuncionesLedger(const QList<std::pair<int, QString>>& Iconos) {
  QStringList funciones;
  for (int i = 1; i <= 16; ++i) {
    QString linea;
    for (const auto& [n, texto] : Iconos)
      if (n == i) linea = texto;
    funciones << linea;
  }
  return BotonesProcesoLedger(funciones);
}
