/*
 * Gives the listing screens a bar of five output buttons and runs their report, setting its e-mail
 * fields by the function number before handing it on.
 */
#include "ledger/banking/SalidaListado.h"

#include "accounting/ParametrosEmpresa.h"
#include "ledger/ListadoLedger.h"
#include "listings/data/Informe.h"
#include "recordbar/BotonesBarra.h"

QStringList BotonesSalidaListado(const QString& Pantalla, const QString& Impresora) {
  return BotonesFunciones({QStringLiteral("Pantalla*") + Pantalla, QStringLiteral("Listado*") + Impresora,
                           QStringLiteral("Adobe*Generación de Fichero PDF"),
                           QStringLiteral("Excel*Generación de Fichero Excel"),
                           QStringLiteral("Mail*Envío por Correo Electrónico")});
}

void ListarTablaSalida(TInforme& Informe, int Funcion, TClientDataSet* Tabla, const QString& Orden) {
  if (Funcion == 5) {
    Informe.EMail = ParametrosActual().EMail;
    Informe.Asunto = Informe.Titulo;
  } else {
    // Cleared so that a report already run by e-mail doesn't carry its old address into another
    // output; the subject stays as it was.
    Informe.EMail.clear();
  }
  ListarTablaLedger(Informe, Funcion, Tabla, Orden);
}
