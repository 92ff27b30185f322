#include "ledger/BotonesLedger.h"

#include "recordbar/BotonesBarra.h"

QStringList BotonesMaestroLedger(const QString& Listado, int Funcion, const QString& Hint, bool SinBorrar,
                                 bool SinListado) {
  QStringList funciones{
      QStringLiteral("Diskette*Grabar registro"), SinBorrar ? QString() : QStringLiteral("Borrado*Borrar registro"),
      QStringLiteral("Nuevo*Insertar nuevo registro"), SinListado ? QString() : QStringLiteral("Listado*") + Listado};
  if (Funcion == 5) funciones << QStringLiteral("Proceso*") + Hint;
  if (Funcion == 6) funciones << QString() << QStringLiteral("Proceso*") + Hint;
  return DescripcionBotones({QStringLiteral("1*"), SinBorrar ? QStringLiteral("0*") : QStringLiteral("2*"),
                             SinListado ? QStringLiteral("0*") : QStringLiteral("4*"), QStringLiteral("3*")},
                            funciones);
}

QStringList BotonesDetalleLedger(const QString& Borrar, const QString& Insertar) {
  return DescripcionBotones(
      {QStringLiteral("0*"), QStringLiteral("1*") + Borrar, QStringLiteral("0*"), QStringLiteral("2*") + Insertar},
      {QStringLiteral("Borrado*") + Borrar, QStringLiteral("Nuevo*") + Insertar});
}

QStringList BotonesFuncionesLedger(const QList<std::pair<int, QString>>& Iconos) {
  QStringList funciones;
  for (int i = 1; i <= 16; ++i) {
    QString linea;
    for (const auto& [n, texto] : Iconos)
      if (n == i) linea = texto;
    funciones << linea;
  }
  return BotonesFunciones(funciones);
}
