// The text import benchmark: an entry file of plain two-line entries
// (12,000 by default) and a subaccount file of 600 subaccounts, in the
// fixed-position lines of screen 137, read, staged and saved into a fresh
// company's chart and ledger, beside the floor of one prepared insert per
// subaccount, entry and line of the same rows in one transaction. Prints
// the time, the floor and the ratio. It measures; it judges nothing.
//
//   banco_importacion_texto [local|firebird] [entries]

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "ArnesBanco.h"
#include "accounting/Asientos.h"
#include "accounting/CopiaEntreEmpresas.h"
#include "accounting/ImportacionTexto.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/Condiciones.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/MensajesGuionados.h"

namespace {

constexpr int kSubcuentas = 600;

// Texto written into Linea at position Desde (1-based), Longitud wide.
void Poner(QString& Linea, int Desde, int Longitud, const QString& Texto) {
  if (Linea.size() < Desde - 1 + Longitud) Linea = Linea.leftJustified(Desde - 1 + Longitud, QLatin1Char(' '));
  Linea.replace(Desde - 1, Longitud, Texto.leftJustified(Longitud, QLatin1Char(' '), true));
}

// Entry k: its customer's subaccount in the debit, the bank in the credit.
QByteArray FicheroAsientos(int Asientos) {
  QByteArray f;
  for (int k = 1; k <= Asientos; ++k) {
    const QString importe = QString::number(10.0 + k % 90, 'f', 2);
    for (int l = 0; l < 2; ++l) {
      QString linea;
      Poner(linea, 1, 6, QString::number(k));
      if (l == 0) Poner(linea, 7, 8, QString::number(20150101 + (k % 12) * 100 + k % 28));
      Poner(linea, 15, 3, l == 0 ? QStringLiteral("430") : QStringLiteral("572"));
      Poner(linea, 18, 9, QString::number(l == 0 ? k % kSubcuentas + 1 : 1));
      Poner(linea, 55, 25, QStringLiteral("COBRO %1").arg(k));
      Poner(linea, l == 0 ? 239 : 255, 16, importe);
      f += linea.toLatin1() + "\r\n";
    }
  }
  return f;
}

QByteArray FicheroSubcuentas() {
  QByteArray f;
  for (int i = 1; i <= kSubcuentas; ++i) {
    QString linea;
    Poner(linea, 1, 3, QStringLiteral("430"));
    Poner(linea, 4, 9, QString::number(i));
    Poner(linea, 13, 40, QStringLiteral("CLIENTE %1").arg(i));
    Poner(linea, 53, 15, QStringLiteral("B12345674"));
    Poner(linea, 68, 35, QStringLiteral("Calle Mayor 1"));
    Poner(linea, 103, 25, QStringLiteral("Burgos"));
    Poner(linea, 128, 20, QStringLiteral("Burgos"));
    Poner(linea, 148, 5, QStringLiteral("09001"));
    f += linea.toLatin1() + "\r\n";
  }
  return f;
}

// The rows the run wrote (subaccounts, headers, lines), read back, then
// written again into the emptied files by one prepared insert per table
// in one transaction. The rows written.
int Suelo() {
  int filas = 0;
  TransaccionAsiento guarda(true);
  for (int n : {415, 6, 7}) {
    const TTablaCopia t = TablaCopia(n);
    const TResultadoSQL lectura = t.Conexion->EjecutarLectura(QStringLiteral("SELECT * FROM ") + t.Nombre);
    VaciarFichero(n, TCadenaFiltro());
    filas += InsertarFilasBanco(t, lectura.Filas);
  }
  guarda.Confirmar();
  return filas;
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const int asientos = argc > 2 ? argumentos.Bloques : 12000;
    TInstalacionBanco instalacion(argumentos.MotorBD());
    instalacion.Abrir();
    {
      TransaccionAsiento guarda(true);
      for (int n : {6, 7, 415}) VaciarFichero(n, TCadenaFiltro());
      TValoresAsiento().Entero("INI", 20150101).Entero("FIN", 20151231).Texto("NOM", QStringLiteral("2015"))
          .GrabarConClave(20, {QStringLiteral("2015")});
      guarda.Confirmar();
    }
    const QByteArray entradas = FicheroAsientos(asientos);
    const QByteArray cuentas = FicheroSubcuentas();
    // A chart of 8 digits in the company's parameters, read as the screens
    // find them.
    TValoresAsiento().Entero("DIG", 8).GrabarConClave(12, {QStringLiteral("1")});
    Exigir(LeerParametrosEmpresa(), "No se han leído los parámetros de la empresa");
    const int digitos = ParametrosActual().DigitosPlan;
    Mensajes().Limpiar();
    QElapsedTimer t;
    t.start();
    QList<TSubcuentaTexto> tabla;
    RecogerSubcuentasTexto(tabla, LineasTextoImportacion(cuentas, false), digitos);
    TLecturaAsientos lectura = LeerAsientosTexto(LineasTextoImportacion(entradas, false), digitos);
    MarcarSubcuentasUsadas(tabla, lectura.Asientos);
    const int subcuentas = GrabarSubcuentasImportadas(tabla);
    const TResultadoTraspaso r = GrabarAsientosImportados(lectura.Asientos, QStringLiteral("TR"));
    const double programa = Segundos(t);
    // Only the subaccounts a line uses are marked and written.
    Exigir(subcuentas == std::min(asientos, kSubcuentas), "No se han grabado todas las subcuentas");
    Exigir(r.Grabados == asientos && r.Rechazados.isEmpty(), "No se han grabado todos los asientos");
    t.restart();
    const int filas = Suelo();
    const double suelo = Segundos(t);
    LineaBanco("Importación de texto", programa, suelo, filas,
               QStringLiteral("%1 asientos, %2 subcuentas").arg(asientos).arg(subcuentas));
  });
}
