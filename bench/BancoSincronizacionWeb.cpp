// The web outbox benchmark: the installation's company with the working
// year's entry headers (34 per block of 100 lines, 34,000 by default) and
// 600 subaccounts, queued whole into the outbox of the common database as
// screen 93 does it, in one transaction, beside the floor of one SQL pass
// reading the same headers and subaccounts and one prepared insert of as
// many rows into the outbox in one transaction. Prints the time, the
// floor and the ratio. It measures; it judges nothing.
//
//   banco_sincronizacion_web [local|firebird] [blocks of 100 lines]

#include <QElapsedTimer>
#include <cstdio>
#include <memory>

#include "ArnesBanco.h"
#include "accounting/Asientos.h"
#include "accounting/SincronizacionWeb.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "data/AccesoRegistros.h"
#include "data/TransaccionAsiento.h"
#include "platform/db/ConexionBD.h"
#include "support/MensajesGuionados.h"

namespace {

constexpr int kSubcuentas = 600;
constexpr int kAsientosBloque = 34;
constexpr int kColaSubidaWeb = 45034;

TAccesoFichero Acceso(int Fichero) {
  TAccesoFichero a;
  Exigir(AccesoFichero(Fichero, a), "No se encuentra el fichero");
  return a;
}

void Vaciar(const TAccesoFichero& f) {
  f.ConexionSentencias()->Ejecutar(QStringLiteral("DELETE FROM ") + f.NombreSQL());
}

// The subaccounts and the entry headers of period 2015, in one transaction.
void Llenar(int Asientos) {
  TransaccionAsiento guarda(true);
  const TAccesoFichero subcuentas = Acceso(415);
  const TAccesoFichero cabeceras = Acceso(6);
  Vaciar(subcuentas);
  Vaciar(cabeceras);
  const QString altaSubcuenta =
      QStringLiteral("INSERT INTO %1 (COD, NOM) VALUES (?, ?)").arg(subcuentas.NombreSQL());
  for (int s = 0; s < kSubcuentas; ++s)
    subcuentas.ConexionSentencias()->Ejecutar(
        altaSubcuenta, {QStringLiteral("43%1").arg(s, 6, 10, QLatin1Char('0')), QStringLiteral("SUBCUENTA %1").arg(s)});
  const QString altaAsiento =
      QStringLiteral("INSERT INTO %1 (EJE, SER, COD, FEC) VALUES ('2015', 'A', ?, ?)").arg(cabeceras.NombreSQL());
  for (int i = 0; i < Asientos; ++i)
    cabeceras.ConexionSentencias()->Ejecutar(altaAsiento, {i + 1, 20150101 + (i % 12) * 100 + i % 28});
  guarda.Confirmar();
}

// The floor: the headers and subaccounts read in the refill's order, then
// as many outbox rows written with one prepared insert in one transaction
// and removed again. The rows written.
int Suelo(TAplicacion& a) {
  const TAccesoFichero cabeceras = Acceso(6);
  const TAccesoFichero subcuentas = Acceso(415);
  const TAccesoFichero cola = Acceso(kColaSubidaWeb);
  const TResultadoSQL s = subcuentas.ConexionSentencias()->EjecutarLectura(
      QStringLiteral("SELECT COD FROM %1 ORDER BY COD").arg(subcuentas.NombreSQL()));
  const TResultadoSQL c = cabeceras.ConexionSentencias()->EjecutarLectura(
      QStringLiteral("SELECT EJE, SER, COD, FEC FROM %1 WHERE EJE = ? AND FEC >= ? AND FEC <= ? ORDER BY EJE, FEC")
          .arg(cabeceras.NombreSQL()),
      {QStringLiteral("2015"), 20150101, 20151231});
  TConexionBD* comun = cola.ConexionSentencias();
  TransaccionAsiento guarda(TFicheroTransaccion{kColaSubidaWeb});
  const QString alta = QStringLiteral("INSERT INTO %1 (COD, APL, BDATOS, FIC, CLA1, CLA2, CLA3, OPE) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, 'G')")
                           .arg(cola.NombreSQL());
  int n = 0;
  for (const QVariantList& f : s.Filas) comun->Ejecutar(alta, {++n, a.Aplicacion, a.BDatos, 415, f.at(0), {}, {}});
  for (const QVariantList& f : c.Filas)
    comun->Ejecutar(alta, {++n, a.Aplicacion, a.BDatos, 6, f.at(0), f.at(1), f.at(2)});
  guarda.Confirmar();
  Vaciar(cola);
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  return EjecutarBanco(argc, argv, [&](const TArgumentosBanco& argumentos) {
    const int asientos = argumentos.Bloques * kAsientosBloque;
    TInstalacionBanco instalacion(argumentos.MotorBD());
    TAplicacion& a = instalacion.Abrir();
    // The common database beside the installation, as a program that
    // found it keeps it.
    if (!a.HayVZKComun) {
      a.HayVZKComun = true;
      a.BuscarAplicacion(QStringLiteral("VZKVZK"), a.DiscoPrograma, QStringLiteral("VZK"));
    }
    Exigir(a.HayVZKComun, "No se encuentra la base de datos común");
    Exigir(!a.AbrirFicheroAplicacion(kColaSubidaWeb), "No se puede abrir la cola de subida");
    a.SubiraWeb = false;
    QElapsedTimer t;
    t.start();
    Llenar(asientos);
    TValoresAsiento().Texto("NOM", QStringLiteral("2015")).Entero("INI", 20150101).Entero("FIN", 20151231)
        .GrabarConClave(20, {QStringLiteral("2015")});
    Vaciar(Acceso(kColaSubidaWeb));
    std::printf("%s: %d asientos y %d subcuentas creados en %.1f s\n", qPrintable(argumentos.Motor), asientos,
                kSubcuentas, Segundos(t));

    a.SubiraWeb = true;
    Mensajes().Limpiar();
    t.restart();
    Exigir(RellenarColaSubidaWeb({QStringLiteral("2015"), 20150101, 20151231}, {}), "La sincronización no ha terminado");
    const double programa = Segundos(t);
    const TAccesoFichero cola = Acceso(kColaSubidaWeb);
    const int encoladas = cola.ConexionSentencias()
                              ->EjecutarLectura(QStringLiteral("SELECT COUNT(*) FROM %1").arg(cola.NombreSQL()))
                              .Filas.value(0)
                              .value(0)
                              .toInt();
    a.SubiraWeb = false;
    Vaciar(cola);
    t.restart();
    const int filas = Suelo(a);
    const double suelo = Segundos(t);
    LineaBanco("Cola de subida web", programa, suelo, filas, QStringLiteral("%1 filas encoladas").arg(encoladas));
  });
}
